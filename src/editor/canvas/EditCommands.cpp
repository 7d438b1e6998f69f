// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/EditCommands.h"

#include "document/Arrange.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "document/History.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/Selection.h"
#include "editor/canvas/ObjectClipboard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace editor::canvas {

using core::ObjectKind;

EditCommands::EditCommands(EditorContext& ctx, QWidget* window, const Menu& menu, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_window(window), m_menu(menu) {
    if (m_menu.edit)
        connect(m_menu.edit, &QMenu::aboutToShow, this, &EditCommands::refreshEditMenu);
    if (m_menu.objects)
        connect(m_menu.objects, &QMenu::aboutToShow, this, &EditCommands::refreshObjectsMenu);
    if (m_menu.undo)
        connect(m_menu.undo, &QAction::triggered, this, &EditCommands::undo);
    if (m_menu.redo)
        connect(m_menu.redo, &QAction::triggered, this, &EditCommands::redo);
    // The entries follow the history at once, not only when the menu opens.
    if (document::History* h = document::History::of(m_ctx.document())) {
        connect(&h->stack(), &QUndoStack::indexChanged, this, &EditCommands::refreshHistoryEntries);
        connect(&h->stack(), &QUndoStack::cleanChanged, this, &EditCommands::refreshHistoryEntries);
    }
    if (m_menu.cut)
        connect(m_menu.cut, &QAction::triggered, this, &EditCommands::cut);
    if (m_menu.copy)
        connect(m_menu.copy, &QAction::triggered, this, &EditCommands::copy);
    if (m_menu.paste)
        connect(m_menu.paste, &QAction::triggered, this, &EditCommands::paste);
    if (m_menu.remove)
        connect(m_menu.remove, &QAction::triggered, this, &EditCommands::removeObject);
    if (m_menu.duplicate)
        connect(m_menu.duplicate, &QAction::triggered, this, &EditCommands::duplicate);
    if (m_menu.selectAll)
        connect(m_menu.selectAll, &QAction::triggered, this, &EditCommands::selectAll);

    // A shortcut acts on the entries' enabled state: refresh it for the control that has the
    // focus now, just before the shortcut is looked up (the override query of a key press with
    // Ctrl or Alt), not only when the menu was last opened.
    QCoreApplication::instance()->installEventFilter(this);
    // Undo, Cut, Copy, Paste and ASCII Char start enabled; the Edit menu works out their state
    // for the focused control each time it opens.
    for (QAction* a : {m_menu.undo, m_menu.cut, m_menu.copy, m_menu.paste, m_menu.ascii})
        if (a)
            a->setEnabled(true);
    refreshObjectsMenu();
    refreshHistoryEntries();
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && m_window && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            (w == m_window || m_window->isAncestorOf(w))) {
            refreshEditMenu();
            // Undo and redo keys belong to the form everywhere but in a panel's text field
            // (the focus holder, a line edit, would take them for its own undo).
            const bool historyKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                                    (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
            // So do the clipboard keys and Duplicate while the canvas has the focus: the focus
            // holder would take them for its own text.
            const bool objectKey = key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
                                   key->matches(QKeySequence::Paste) ||
                                   (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier);
            if ((historyKey && !isInputField(QApplication::focusWidget())) ||
                (objectKey && objectsFocused())) {
                event->ignore();
                return true;
            }
        }
    }
    return false;
}

bool EditCommands::isTextBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// The "input" tag tells a panel's text field from other text boxes, such as the line edit that
// merely holds the focus. Null is allowed and gives false.
bool EditCommands::isInputField(const QWidget* w) {
    return w && isTextBox(w) && w->property("tag").toString() == QLatin1String("input");
}

QString EditCommands::textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLineEdit*>(w))
        return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    return QString();
}

QWidget* EditCommands::focusedControl() const {
    if (!m_window)
        return nullptr;
    QWidget* f = QApplication::focusWidget();
    // While a menu of the window is open (or just closing) the focus may sit in its popup or in
    // the menu bar: the entries act on the control the window gives the focus back to, the one
    // the keys would reach.
    if (!f || qobject_cast<QMenu*>(f) || qobject_cast<QMenuBar*>(f))
        f = m_window->focusWidget();
    if (!f)
        return nullptr;
    return (f == m_window || m_window->isAncestorOf(f)) ? f : nullptr;
}

namespace {

// The defaults are the answer for no widget or one that isn't a text box: nothing selected,
// nothing to undo or redo.
struct FieldState {
    bool selection = false;
    bool canUndo = false;
    bool canRedo = false;
};

// Accepts null: qobject_cast passes it through, no branch matches and the defaults are returned.
// cut and copy rely on this when nothing has the focus.
FieldState fieldState(const QWidget* w) {
    FieldState s;
    if (auto* l = qobject_cast<const QLineEdit*>(w)) {
        s.selection = l->selectedText().length() > 0;
        s.canUndo = l->isUndoAvailable();
        s.canRedo = l->isRedoAvailable();
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
        s.selection = p->textCursor().hasSelection();
        s.canUndo = p->document()->isUndoAvailable();
        s.canRedo = p->document()->isRedoAvailable();
    } else if (auto* t = qobject_cast<const QTextEdit*>(w)) {
        s.selection = t->textCursor().hasSelection();
        s.canUndo = t->document()->isUndoAvailable();
        s.canRedo = t->document()->isRedoAvailable();
    }
    return s;
}

void setEnabled(QAction* a, bool on) {
    if (a)
        a->setEnabled(on);
}

} // namespace

void EditCommands::refreshHistoryEntries() {
    QWidget* f = focusedControl();
    const FieldState s = isInputField(f) ? fieldState(f) : FieldState{};
    const document::History* h = document::History::of(m_ctx.document());
    if (m_menu.undo) {
        const bool form = !s.canUndo && h && h->canUndo();
        m_menu.undo->setEnabled(s.canUndo || form);
        //: The Edit menu's Undo with the name of the step it undoes (%1: "Move", "New Line", ...)
        m_menu.undo->setText(form && !h->undoText().isEmpty()
                                 ? QCoreApplication::translate("Menus", "&Undo %1").arg(h->undoText())
                                 : QCoreApplication::translate("Menus", "&Undo"));
    }
    if (m_menu.redo) {
        const bool form = !s.canRedo && h && h->canRedo();
        m_menu.redo->setEnabled(s.canRedo || form);
        //: The Edit menu's Redo with the name of the step it redoes (%1: "Move", "New Line", ...)
        m_menu.redo->setText(form && !h->redoText().isEmpty()
                                 ? QCoreApplication::translate("Menus", "&Redo %1").arg(h->redoText())
                                 : QCoreApplication::translate("Menus", "&Redo"));
    }
}

void EditCommands::setTextCommandsAllowed(bool allowed) {
    m_textCommands = allowed;
    if (m_menu.edit)
        m_menu.edit->menuAction()->setEnabled(true);
    refreshEditMenu();
}

void EditCommands::refreshEditMenu() {
    for (QAction* a : {m_menu.copy, m_menu.cut, m_menu.paste, m_menu.ascii})
        setEnabled(a, false);
    refreshHistoryEntries();
    QWidget* f = focusedControl();
    setEnabled(m_menu.selectAll, m_ctx.document().elementCount() > 0);
    setEnabled(m_menu.duplicate, false);
    if (!isInputField(f)) {
        // The canvas has the focus: the entries act on the selected objects.
        if (objectsFocused()) {
            const bool any = m_objects->canCopy();
            setEnabled(m_menu.cut, any);
            setEnabled(m_menu.copy, any);
            setEnabled(m_menu.duplicate, any);
            setEnabled(m_menu.paste, m_objects->canPaste());
        }
        return;
    }
    // In a panel's text field, the text entries follow the object shown (none for shapes,
    // lines and images).
    if (!m_textCommands)
        return;
    setEnabled(m_menu.ascii, true);
    const FieldState s = fieldState(f);
    setEnabled(m_menu.copy, s.selection);
    setEnabled(m_menu.cut, s.selection);
    const QClipboard* clip = QGuiApplication::clipboard();
    setEnabled(m_menu.paste, clip && !clip->text().isEmpty());
}

// Remove follows what is drawn, not the current object: the first handle stands for the whole set
// of handles and the first marker for both line ends. Callers must therefore change the
// decorations before they refresh.
void EditCommands::refreshObjectsMenu() {
    const Decorations& d = m_ctx.decorations();
    setEnabled(m_menu.remove, d.handles[0].visible || d.markers[0].visible);
}

void EditCommands::undo() {
    QWidget* f = focusedControl();
    // The field's own typing first, as long as it has some to take back.
    if (isInputField(f) && fieldState(f).canUndo) {
        if (auto* l = qobject_cast<QLineEdit*>(f))
            l->undo();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(f))
            p->undo();
        else if (auto* t = qobject_cast<QTextEdit*>(f))
            t->undo();
    } else if (document::History* h = document::History::of(m_ctx.document())) {
        h->undo();
    }
    refreshEditMenu();
}

void EditCommands::redo() {
    QWidget* f = focusedControl();
    if (isInputField(f) && fieldState(f).canRedo) {
        if (auto* l = qobject_cast<QLineEdit*>(f))
            l->redo();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(f))
            p->redo();
        else if (auto* t = qobject_cast<QTextEdit*>(f))
            t->redo();
    } else if (document::History* h = document::History::of(m_ctx.document())) {
        h->redo();
    }
    refreshEditMenu();
}

void EditCommands::setObjectClipboard(ObjectClipboard* clipboard) {
    m_objects = clipboard;
    m_objectsOwner = clipboard;
}

ObjectClipboard* EditCommands::objectClipboard() const {
    return m_objectsOwner ? m_objects : nullptr;
}

bool EditCommands::objectsFocused() const {
    // The canvas side: the focus holder (Utility, which keeps no text), the canvas, a list or a
    // button of a panel; never a text box, whose text the commands are for.
    const QWidget* f = focusedControl();
    return objectClipboard() && (!isTextBox(f) || f->objectName() == QLatin1String("Utility"));
}

void EditCommands::duplicate() {
    if (objectsFocused())
        m_objects->duplicate();
}

void EditCommands::selectAll() {
    selectAllObjects(m_ctx);
    m_ctx.focusUtility();
}

void EditCommands::cut() {
    if (objectsFocused()) {
        m_objects->cut();
        return;
    }
    QWidget* f = focusedControl();
    if (!fieldState(f).selection)
        return;
    // The text box's change handling then updates the object.
    if (auto* l = qobject_cast<QLineEdit*>(f))
        l->cut();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(f))
        p->cut();
    else if (auto* t = qobject_cast<QTextEdit*>(f))
        t->cut();
}

void EditCommands::copy() {
    if (objectsFocused()) {
        m_objects->copy();
        return;
    }
    QWidget* f = focusedControl();
    if (!fieldState(f).selection)
        return;
    if (auto* l = qobject_cast<QLineEdit*>(f))
        l->copy();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(f))
        p->copy();
    else if (auto* t = qobject_cast<QTextEdit*>(f))
        t->copy();
}

void EditCommands::paste() {
    if (objectsFocused()) {
        m_objects->paste();
        return;
    }
    QWidget* f = focusedControl();
    if (auto* l = qobject_cast<QLineEdit*>(f))
        l->paste();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(f))
        p->paste();
    else if (auto* t = qobject_cast<QTextEdit*>(f))
        t->insertPlainText(QGuiApplication::clipboard()->text());
}

QString EditCommands::removalQuestion() const {
    const auto& cur = m_ctx.state().currentObject;
    if (!cur)
        return QString();
    switch (m_ctx.document().objectKind(*cur)) {
    case ObjectKind::Image: {
        const QString file = m_ctx.panelText(PanelId::Graphics);
        return QCoreApplication::translate("Canvas",
                                           "Are you sure you want to delete this graphics object (%1)?")
            .arg(file);
    }
    case ObjectKind::Text: {
        QString text = m_ctx.panelText(PanelId::Text);
        if (text.isEmpty())
            //: Stands for the text of a text object that has none, in the question before it is deleted
            text = QCoreApplication::translate("Canvas", "empty");
        return QCoreApplication::translate("Canvas", "Are you sure you want to delete this text object (%1)?")
            .arg(text);
    }
    case ObjectKind::BarCode:
    case ObjectKind::Symbol:
        return QCoreApplication::translate("Canvas", "Are you sure you want to delete this bar code object?");
    case ObjectKind::Postnet:
        return QCoreApplication::translate("Canvas", "Are you sure you want to delete this Postnet object?");
    case ObjectKind::Circle:
        return QCoreApplication::translate("Canvas",
                                           "Are you sure you want to delete this Circle/Oval object?");
    case ObjectKind::Square:
        return QCoreApplication::translate("Canvas",
                                           "Are you sure you want to delete this Square/Rectangle object?");
    // The older horizontal and vertical lines of earlier form files are lines too: they can be
    // removed like the lines made now.
    case ObjectKind::Line:
    case ObjectKind::HorizontalLine:
    case ObjectKind::VerticalLine:
        return QCoreApplication::translate("Canvas", "Are you sure you want to delete this Line object?");
    case ObjectKind::RotatedText:
        return QCoreApplication::translate("Canvas",
                                           "Are you sure you want to delete this Rotatable Text object?");
    case ObjectKind::None:
        break;
    }
    return QString();
}

void EditCommands::removeObject() {
    document::FormDocument& doc = m_ctx.document();
    if (const document::Objects all = selectedObjects(m_ctx); all.size() > 1) {
        // Several objects: one question for all of them, one step.
        const auto answer = m_ctx.dialogs().message(
            QCoreApplication::translate("Canvas", "Are you sure you want to delete these %1 objects?")
                .arg(all.size()),
            QString(), core::MsgButtons::OkCancel, core::MsgIcon::Question);
        if (answer != core::MsgResult::Ok)
            return;
        document::removeObjects(doc, all);
        clearSelected(m_ctx);
        cleanUp();
        return;
    }
    const auto cur = m_ctx.state().currentObject;
    if (cur && !doc.exists(*cur))
        m_ctx.state().clearSelection(); // a hole: nothing to remove
    const QString question = removalQuestion();
    if (cur && doc.exists(*cur) && !question.isEmpty()) {
        const bool image = doc.objectKind(*cur) == ObjectKind::Image;
        const auto answer =
            m_ctx.dialogs().message(question, QString(), core::MsgButtons::OkCancel, core::MsgIcon::Question);
        if (answer != core::MsgResult::Ok) {
            if (!image)
                return;
        } else {
            // Shapes and lines lose their Shapebox or Linebox first, then the anchor.
            document::removeObject(doc, *cur);
            m_ctx.state().clearSelection();
        }
    }
    cleanUp();
}

// The order matters at both ends: the focus moves after the panel is hidden, and the Objects menu
// is refreshed last because it reads the visibility of the handles and markers hidden at the
// start.
void EditCommands::cleanUp() {
    hideHandlesAndMarkers(m_ctx);
    m_ctx.showPanel(PanelId::None);
    m_ctx.setEditMenuEnabled(false);
    // The hidden panel took the focus with it: the keys act on the canvas again.
    m_ctx.focusUtility();
    refreshObjectsMenu();
}

} // namespace editor::canvas
