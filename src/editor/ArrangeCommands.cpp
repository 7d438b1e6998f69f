// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ArrangeCommands.h"

#include "document/Arrange.h"
#include "document/Creation.h"
#include "document/History.h"
#include "editor/FormEditorWindow.h"
#include "editor/PositionSizeDialog.h"
#include "editor/Selection.h"
#include "editor/canvas/Canvas.h"
#include "editor/objects/ObjectCommands.h"
#include "editor/objects/ToolBar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>

namespace editor {

namespace {

// Builds the Align and Order submenus and the position entry of the Objects menu and runs them on
// the selection. A triggered entry reads the selection at that moment, calls one operation of the
// document layer and ends in done(), which brings the window up to date. refresh() sets which
// entries are enabled, while a double click on the status label and a drop from the tool bar lead
// in by other ways. The Objects menu, the status label and the tool bar must exist before the
// constructor runs, because it looks them up just once.
constexpr char kName[] = "ArrangeCommands";

// name becomes the object name of the action; caption is the untranslated text, which item()
// translates when the menu is built.
struct AlignEntry {
    const char* name;
    const char* caption;
    document::Align how;
};
// The table order is the menu order. The separator is added after Right, so entries for horizontal
// alignment must stay above it and vertical ones below.
constexpr AlignEntry kAlign[] = {
    {"mnuAlignLeft", QT_TRANSLATE_NOOP("Menus", "&Left Edges"), document::Align::Left},
    {"mnuAlignCentre", QT_TRANSLATE_NOOP("Menus", "&Centres"), document::Align::HCentre},
    {"mnuAlignRight", QT_TRANSLATE_NOOP("Menus", "&Right Edges"), document::Align::Right},
    {"mnuAlignTop", QT_TRANSLATE_NOOP("Menus", "&Top Edges"), document::Align::Top},
    {"mnuAlignMiddle", QT_TRANSLATE_NOOP("Menus", "&Middles"), document::Align::VMiddle},
    {"mnuAlignBottom", QT_TRANSLATE_NOOP("Menus", "&Bottom Edges"), document::Align::Bottom},
};

struct OrderEntry {
    const char* name;
    const char* caption;
    document::Order order;
};
constexpr OrderEntry kOrder[] = {
    {"mnuFront", QT_TRANSLATE_NOOP("Menus", "Bring to &Front"), document::Order::Front},
    {"mnuBack", QT_TRANSLATE_NOOP("Menus", "Send to &Back"), document::Order::Back},
    {"mnuForward", QT_TRANSLATE_NOOP("Menus", "Bring F&orward"), document::Order::Forward},
    {"mnuBackward", QT_TRANSLATE_NOOP("Menus", "Send Back&ward"), document::Order::Backward},
};

// The context "Menus" must match the one in the QT_TRANSLATE_NOOP marks, or the translation is not
// found. refresh() recognises some actions by the object name set here.
QAction* item(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QCoreApplication::translate("Menus", caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

ArrangeCommands* ArrangeCommands::install(FormEditorWindow& window) {
    return new ArrangeCommands(window);
}

// Finds the instance by the object name set in the constructor; null when none was installed.
ArrangeCommands* ArrangeCommands::of(const FormEditorWindow& window) {
    return window.findChild<ArrangeCommands*>(QString::fromLatin1(kName));
}

// Without an Objects menu the constructor stops early: the menu pointers stay null, and neither
// the event filter nor the drop handler is set. refresh() checks m_align for this case.
ArrangeCommands::ArrangeCommands(FormEditorWindow& window) : QObject(&window), m_window(window) {
    setObjectName(QString::fromLatin1(kName));
    QMenu* objects = window.findChild<QMenu*>(QStringLiteral("mnuObjects"));
    QAction* remove = window.action(QStringLiteral("mnuRemove"));
    if (!objects)
        return;
    m_align = new QMenu(QCoreApplication::translate("Menus", "&Align"), objects);
    m_align->setObjectName(QStringLiteral("mnuAlign"));
    m_order = new QMenu(QCoreApplication::translate("Menus", "Ord&er"), objects);
    m_order->setObjectName(QStringLiteral("mnuOrder"));
    // The handlers below capture ctx by reference. It refers to the window, the parent of this
    // object, so it stays valid as long as the connections do.
    EditorContext& ctx = window;

    for (const AlignEntry& e : kAlign) {
        connect(item(m_align, e.name, e.caption), &QAction::triggered, this, [this, &ctx, how = e.how] {
            const document::Objects objs = selectedObjects(ctx);
            if (objs.empty())
                return;
            // Several objects line up with the current one; one object with the label.
            const QRectF to = objs.size() == 1 ? QRectF(0, 0, ctx.document().format().labelWidth,
                                                        ctx.document().format().labelHeight)
                                               : document::objectBounds(ctx.document(), objs.back());
            document::alignObjects(ctx.document(), ctx.state(), objs, how, to);
            done();
        });
        if (e.how == document::Align::Right)
            m_align->addSeparator();
    }
    m_align->addSeparator();
    for (const auto& [name, caption, along] :
         {std::tuple{"mnuDistributeH", QT_TRANSLATE_NOOP("Menus", "Distribute &Horizontally"),
                     Qt::Horizontal},
          std::tuple{"mnuDistributeV", QT_TRANSLATE_NOOP("Menus", "Distribute &Vertically"), Qt::Vertical}}) {
        // along = along makes a copy for the handler, which runs long after the list of tuples is
        // gone; a structured binding could not be captured by plain name before C++20.
        connect(item(m_align, name, caption), &QAction::triggered, this, [this, &ctx, along = along] {
            document::distributeObjects(ctx.document(), ctx.state(), selectedObjects(ctx), along);
            done();
        });
    }
    m_align->addSeparator();
    for (const auto& [name, caption, along] :
         {std::tuple{"mnuSameWidth", QT_TRANSLATE_NOOP("Menus", "Same &Width"), Qt::Horizontal},
          std::tuple{"mnuSameHeight", QT_TRANSLATE_NOOP("Menus", "Same H&eight"), Qt::Vertical}}) {
        connect(item(m_align, name, caption), &QAction::triggered, this, [this, &ctx, along = along] {
            const document::Objects objs = selectedObjects(ctx);
            // The size comes from the last object, so at least one other is needed to receive it.
            // With widths 1000, 2000 and 1500 in selection order, 1500 is passed on.
            if (objs.size() < 2)
                return;
            const QRectF b = document::objectBounds(ctx.document(), objs.back());
            document::sameSize(ctx.document(), ctx.state(), objs, along,
                               along == Qt::Horizontal ? b.width() : b.height());
            done();
        });
    }
    m_align->addSeparator();
    for (const auto& [name, caption, along] :
         {std::tuple{"mnuCentreH", QT_TRANSLATE_NOOP("Menus", "Centre on Label Hori&zontally"),
                     Qt::Horizontal},
          std::tuple{"mnuCentreV", QT_TRANSLATE_NOOP("Menus", "Centre on Label Verticall&y"),
                     Qt::Vertical}}) {
        connect(item(m_align, name, caption), &QAction::triggered, this, [this, &ctx, along = along] {
            const core::SheetFormat& f = ctx.document().format();
            document::centreOnLabel(ctx.document(), ctx.state(), selectedObjects(ctx), along,
                                    QSizeF(f.labelWidth, f.labelHeight));
            done();
        });
    }
    for (const OrderEntry& e : kOrder) {
        connect(item(m_order, e.name, e.caption), &QAction::triggered, this, [this, &ctx, order = e.order] {
            document::reorderObjects(ctx.document(), selectedObjects(ctx), order);
            done();
        });
    }
    m_position = new QAction(QCoreApplication::translate("Menus", "Position and &Size…"), objects);
    m_position->setObjectName(QStringLiteral("mnuPositionSize"));
    connect(m_position, &QAction::triggered, this, &ArrangeCommands::openPositionSize);

    // Each insertion goes directly before the same action, so the order is Align, Order, position
    // entry, separator, Remove. When remove is null, Qt appends the entries at the end of the
    // menu.
    objects->insertMenu(remove ? remove : nullptr, m_align);
    objects->insertMenu(remove ? remove : nullptr, m_order);
    objects->insertAction(remove ? remove : nullptr, m_position);
    objects->insertSeparator(remove ? remove : nullptr);
    // The selection can change at any time without notice to this class, so the entries are set
    // again each time the menu opens.
    connect(objects, &QMenu::aboutToShow, this, &ArrangeCommands::refresh);
    if (QLabel* size = window.statusObject())
        size->installEventFilter(this);
    // A tool bar button dragged onto the canvas places its object at the drop point.
    if (objects::ObjectCommands* o = objects::ObjectCommands::of(window); o && o->toolBar())
        o->toolBar()->setDropHandler(
            [this](core::ObjectKind kind, const QPoint& global) { return placeDropped(kind, global); });
    refresh();
}

// Returning false lets the label handle the event as well.
bool ArrangeCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_window.statusObject())
        openPositionSize();
    return false;
}

// The pointer is a QPointer, so it turns null by itself once the closed dialog is deleted.
PositionSizeDialog* ArrangeCommands::positionDialog() const {
    return m_dialog;
}

void ArrangeCommands::refresh() {
    if (!m_align)
        return;
    EditorContext& ctx = m_window;
    const document::Objects objs = selectedObjects(ctx);
    const int n = int(objs.size());
    // Counts the selected objects whose size can be changed; the Same entries need at least one.
    int sizable = 0;
    for (const core::ElementRef& r : objs)
        sizable += document::sizable(ctx.document(), r) ? 1 : 0;
    for (QAction* a : m_align->actions()) {
        const QString name = a->objectName();
        // Default for the align and centre entries. Three objects of which none is sizable enable
        // Distribute but leave Same Width and Same Height off.
        bool on = n >= 1;
        if (name.startsWith(QLatin1String("mnuDistribute")))
            on = n >= 3;
        else if (name.startsWith(QLatin1String("mnuSame")))
            on = n >= 2 && sizable > 0;
        a->setEnabled(on);
    }
    m_align->menuAction()->setEnabled(n >= 1);
    for (QAction* a : m_order->actions())
        a->setEnabled(n >= 1);
    m_order->menuAction()->setEnabled(n >= 1);
    m_position->setEnabled(n >= 1);
}

// Returns false only when the drop does not land on the canvas or no creating commands exist. A
// creation that makes nothing still counts as a handled drop.
bool ArrangeCommands::placeDropped(core::ObjectKind kind, const QPoint& global) {
    canvas::Canvas* c = m_window.canvas();
    if (!c || !c->isVisible())
        return false;
    const QPoint at = c->mapFromGlobal(global);
    // A point can lie within the canvas rectangle and yet on another widget that covers it; such a
    // drop is refused. Children of the canvas count as canvas.
    QWidget* top = QApplication::widgetAt(global);
    if (!c->rect().contains(at) || (top && top != c && !c->isAncestorOf(top)))
        return false;
    objects::ObjectCommands* o = objects::ObjectCommands::of(m_window);
    if (!o)
        return false;
    EditorContext& ctx = m_window;
    const QPointF drop = c->view().twipsPoint(at);
    // An earlier selection can remain current after a cancelled creation, so the element count is
    // compared too. Without it the old object would be moved to the drop point.
    const int before = ctx.document().elementCount();
    {
        // One step: the creation and the move to the drop point.
        document::History::Step step(ctx.document(), document::creationText(kind));
        o->create(kind);
        const auto cur = ctx.state().currentObject;
        if (!cur || ctx.document().elementCount() == before)
            return true; // nothing was made (a dialog was cancelled): the drop is done
        const QRectF b = document::objectBounds(ctx.document(), *cur);
        const core::SheetFormat& f = ctx.document().format();
        // The rectangle the new object would fill at the drop point, from which insideLabel works
        // out its correction.
        const QRectF placed(drop, b.size());
        // moveObjects takes a shift and not a position. An object made at (1000, 1000) and dropped
        // at (5000, 300) moves by (4000, -700), plus the correction that insideLabel returns.
        const QPointF offset =
            drop - b.topLeft() + document::insideLabel(placed, QSizeF(f.labelWidth, f.labelHeight));
        document::moveObjects(ctx.document(), ctx.state(), {*cur}, offset);
    }
    // Runs after the block, when the undo step has gone out of scope.
    showSelection(ctx);
    ctx.state().setChanged(true);
    m_window.updateStatus();
    return true;
}

// Common end of the menu commands and the dialog. The drop handler repeats these calls except for
// the focus change.
void ArrangeCommands::done() {
    EditorContext& ctx = m_window;
    showSelection(ctx);
    ctx.state().setChanged(true);
    ctx.focusUtility();
    m_window.updateStatus();
}

void ArrangeCommands::openPositionSize() {
    EditorContext& ctx = m_window;
    const document::Objects objs = selectedObjects(ctx);
    if (objs.empty())
        return;
    // Only one dialog is kept, so an open one is closed before m_dialog is pointed at the new one.
    if (m_dialog)
        m_dialog->close();
    const QRectF b = document::objectsBounds(ctx.document(), objs);
    // One resizable object is enough. Lines are asked for by kind, in addition to the sizable
    // test.
    bool resizable = false;
    for (const core::ElementRef& r : objs)
        resizable = resizable || document::sizable(ctx.document(), r) ||
                    ctx.document().objectKind(r) == core::ObjectKind::Line;
    m_dialog = new PositionSizeDialog(b, ctx.document().format().mmUnits, resizable, &m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // objs is captured by value, so the new bounds go to the objects selected when the dialog
    // opened, whatever is selected later.
    connect(m_dialog, &PositionSizeDialog::accepted, this, [this, objs] {
        EditorContext& c = m_window;
        if (!m_dialog)
            return;
        document::setObjectsBounds(c.document(), c.state(), objs, m_dialog->bounds());
        done();
    });
    // open() returns at once, so the result can be applied only in the accepted handler above.
    m_dialog->open();
}

} // namespace editor
