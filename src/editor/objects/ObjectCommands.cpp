// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/ObjectCommands.h"

#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "core/UserState.h"
#include "document/Anchors.h"
#include "document/FormDocument.h"
#include "document/Properties.h"
#include "editor/objects/CharacterPicker.h"
#include "editor/objects/FieldMenu.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/Hints.h"
#include "editor/objects/InsertCommands.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/SymbolPanel.h"
#include "editor/objects/TextPanel.h"
#include "editor/objects/ToolBar.h"
#include "print/ImportSource.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace editor::objects {

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;

namespace {

// Joins the panels, tool bar, character picker and field menu of an editor window to its document.
// The constructor builds them, connects their signals and hints, and then enters the object in
// this registry, where it is found by its EditorContext. Commands that change an object take a
// value from a dialog or panel, look the object up and pass the change to a document function.
// lastColour carries the latest colour between the colour and font dialogs; measuringFont supplies
// the font that sizing() hands out, so it has to be up to date before that call.
QHash<const EditorContext*, ObjectCommands*>& registry() {
    static QHash<const EditorContext*, ObjectCommands*> r;
    return r;
}

// Puts a field reference into a text box at its selection, in one change of the box.
void putReference(QWidget* target, const QString& reference, bool rotated) {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(target)) {
        QTextCursor cursor = edit->textCursor();
        const InsertedReference r = insertFieldReference(edit->toPlainText(), cursor.selectionStart(),
                                                         cursor.selectionEnd(), reference, rotated);
        // Replacing the text through a cursor keeps the box's undo history, which setPlainText()
        // would clear. The edit block makes the removal and the insertion one undo step.
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(r.caption);
        cursor.endEditBlock();
        // characterCount() includes the closing paragraph mark: a text of 16 characters counts 17,
        // and 16 is its last valid position. A greater r.cursor is cut back to it.
        cursor.setPosition(std::min(r.cursor, int(edit->document()->characterCount() - 1)));
        edit->setTextCursor(cursor);
        edit->setFocus();
    } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // Without a selection selectionStart() is -1, so the cursor position then serves as both
        // ends and nothing is replaced.
        const int from = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const int to = line->hasSelectedText() ? from + int(line->selectedText().size()) : from;
        const InsertedReference r = insertFieldReference(line->text(), from, to, reference, rotated);
        line->setText(r.caption);
        // setText() leaves the cursor at the end, so the position has to be set after it.
        line->setCursorPosition(r.cursor);
        line->setFocus();
    }
}

} // namespace

ObjectCommands::ObjectCommands(EditorContext& ctx, const ObjectCommandsHost& host, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_host(host) {
    m_hints = new Hints(ctx, host.window, this);
    m_text = new TextPanel(*this, host.panelFrames[0]);
    m_rotated = new RotatedTextPanel(*this, host.panelFrames[1]);
    m_graphics = new GraphicsPanel(*this, host.panelFrames[2]);
    m_line = new LinePanel(*this, host.panelFrames[3]);
    m_shape = new ShapePanel(*this, host.panelFrames[4]);
    // The symbol panel shares the first frame with the text panel and starts hidden. panelShown()
    // has no case for it, so the code below asks the widget itself whether it is shown.
    m_symbol = new SymbolPanel(*this, host.panelFrames[0]);
    m_symbol->hide();
    m_toolBar = new ToolBar(host.toolBarArea, host.toolButtons, this);
    m_picker = new CharacterPicker(host.window);
    m_fieldMenu = new FieldMenu(host.window);
    connect(m_fieldMenu, &FieldMenu::chosen, this, [this](const QString& reference) {
        // insertField() sets m_fieldTarget before it opens the menu. The box may have been hidden
        // by the time an entry is chosen, so its visibility is tested again here. A rotated text
        // is recognised by its field, since its marker is looked for differently. Clearing the
        // target makes it serve for one insertion.
        if (m_fieldTarget && m_fieldTarget->isVisibleTo(m_fieldTarget->window()))
            putReference(m_fieldTarget, reference, m_fieldTarget == m_rotated->field);
        m_fieldTarget.clear();
    });

    // The field lists name the fields of the form's import file once one has been chosen.
    print::ImportSource& source = print::ImportSource::of(ctx.document());
    const auto nameLists = [this, &source] {
        for (QListWidget* list :
             {m_text->importList, m_rotated->importList, m_graphics->importList, m_symbol->importList})
            nameImportList(list, source.names());
    };
    connect(&source, &print::ImportSource::changed, this, nameLists);
    // The signal reports later changes, so the lists are named once here for a source that has
    // names already.
    nameLists();

    connect(m_toolBar, &ToolBar::createRequested, this, &ObjectCommands::create);
    // A code outside kFirstCode to kLastCode gives an empty string: nothing is inserted, but the
    // text box still gets the focus back and the picker closes. The panels are tried in the order
    // text, symbol, rotated text, and the first one shown takes the character.
    connect(m_picker, &CharacterPicker::picked, this, [this](int code) {
        const QString ch = code >= CharacterPicker::kFirstCode && code <= CharacterPicker::kLastCode
                               ? QString(singleByteCharacter(code))
                               : QString();
        if (panelShown(PanelId::Text)) {
            if (!ch.isEmpty())
                m_text->field->insertPlainText(ch);
            m_text->field->setFocus();
        } else if (m_symbol->isVisibleTo(m_host.window ? m_host.window : m_symbol->window())) {
            if (!ch.isEmpty())
                m_symbol->field->insertPlainText(ch);
            m_symbol->field->setFocus();
        } else if (panelShown(PanelId::RotatedText)) {
            if (!ch.isEmpty())
                m_rotated->field->insert(ch);
            m_rotated->field->setFocus();
        }
        m_picker->hide();
    });

    // Hints of the panel controls; the other controls keep the last hint.
    Hints& h = *m_hints;
    const QString fieldHint = QCoreApplication::translate("Objects", "Type the text for the text object. ");
    const QString fontHint =
        QCoreApplication::translate("Objects", "Press this button for a selection of fonts.");
    const QString ansiHint = QCoreApplication::translate(
        "Objects", "Press this button for a selection of ASCII characters and symbols.");
    const QString propHint =
        QCoreApplication::translate("Objects", "Select a property (bold, underline, italic).");
    const QString numberingHint =
        QCoreApplication::translate("Objects", "Press this button for auto-incrementing serial numbers.");
    const QString importHint =
        QCoreApplication::translate("Objects", "Select the field from the text import file.");
    const QString snapHint = QCoreApplication::translate("Objects", "Snap-to-Grid");
    const QString colourHint = QCoreApplication::translate("Objects", "To select a color, click this box.");
    h.addHint(m_text->field, fieldHint);
    h.addHint(m_rotated->field, fieldHint);
    h.addHint(m_text->fontButton, fontHint);
    h.addHint(m_rotated->fontButton, fontHint);
    h.addHint(m_text->ansiButton, ansiHint);
    h.addHint(m_rotated->ansiButton, ansiHint);
    for (int i = 0; i < 3; ++i) {
        h.addHint(m_text->fontProp[i], propHint);
        h.addHint(m_rotated->fontProp[i], propHint);
        // These boxes are silent although alignmentPanel has a hint of its own: a move over one of
        // them neither sets a hint nor clears the last one.
        h.addSilent(m_text->alignCheck[i]);
    }
    h.addHint(
        m_text->alignmentPanel,
        QCoreApplication::translate("Objects", "For multi-line text object, select the alignment method."));
    h.addHint(m_text->numberingButton, numberingHint);
    h.addHint(m_rotated->numberingButton, numberingHint);
    // The casts give the braces one element type; from a mix of buttons and lists the compiler
    // could not deduce one.
    for (QWidget* w :
         {static_cast<QWidget*>(m_text->importButton), static_cast<QWidget*>(m_graphics->importButton),
          static_cast<QWidget*>(m_rotated->importButton), static_cast<QWidget*>(m_text->importList),
          static_cast<QWidget*>(m_graphics->importList), static_cast<QWidget*>(m_rotated->importList)})
        h.addHint(w, importHint);
    h.addHint(m_text->snapButton, snapHint);
    h.addHint(m_rotated->snapButton, snapHint);
    h.addHint(m_graphics->snapButton, snapHint);
    h.addHint(m_shape->snapButton, QCoreApplication::translate(
                                       "Objects", "Snap the object UP and LEFT to the nearest grid line."));
    h.addHint(m_line->snapButton,
              QCoreApplication::translate(
                  "Objects", "Press this button to stretch the line to the next grid line at both ends."));
    h.addHint(m_text->colorButton, colourHint);
    h.addHint(m_rotated->colorButton, colourHint);
    h.addHint(m_line->colorButton,
              QCoreApplication::translate("Objects", "Click this box to select a color."));
    h.addHint(m_shape->borderColorButton, QCoreApplication::translate("Objects", "Select a BORDER color."));
    h.addHint(
        m_shape->fillColorButton,
        QCoreApplication::translate("Objects", "Select a FILLER color.  Set the Fill Pattern to Solid."));
    h.addHint(m_rotated->rotationHeading,
              QCoreApplication::translate("Objects", "The text can be rotated 90, 180 and 270 degrees. "));
    h.addHint(m_graphics->pictureFile,
              QCoreApplication::translate("Objects", "Click here to change the graphics file name"));
    h.addHint(m_graphics->reproportionButton,
              QCoreApplication::translate(
                  "Objects", "Click this button to re-adjust the image to its proper proportions."));
    h.addHint(m_graphics->rotateButton,
              QCoreApplication::translate("Objects",
                                          "Press this button to rotate a raster type image by 90 degrees."));
    h.addHint(m_line->lineWidthList, QCoreApplication::translate("Objects", "Select the width of the line."));
    h.addHint(m_line->lineStyleList, QCoreApplication::translate("Objects", "Select the style of the line."));
    h.addHint(m_shape->thicknessList,
              QCoreApplication::translate("Objects", "Select the thickness of the border."));
    h.addHint(m_shape->borderStyleList,
              QCoreApplication::translate(
                  "Objects",
                  "Select the line style of the border.  This option is available only for thin borders."));
    h.addHint(
        m_shape->fillStyleList,
        QCoreApplication::translate("Objects", "Select the fill pattern.  Choose 'Solid' for plain color."));
    h.addHint(m_symbol->symbologyList,
              QCoreApplication::translate("Objects", "Select the kind of bar code."));
    h.addHint(m_symbol->field, QCoreApplication::translate("Objects", "Type the data for the bar code. "));
    h.addHint(m_symbol->numberingButton, numberingHint);
    h.addHint(m_symbol->importButton, importHint);
    h.addHint(m_symbol->importList, importHint);
    h.addHint(m_symbol->ansiButton, ansiHint);
    const QString insertFieldHint = QCoreApplication::translate(
        "Objects",
        "Insert a field of the import file at the cursor, by its name; the text is marked for import.");
    h.addHint(m_text->insertFieldButton, insertFieldHint);
    h.addHint(m_symbol->insertFieldButton, insertFieldHint);
    h.addHint(m_symbol->showText,
              QCoreApplication::translate("Objects", "Print the data in plain text under the bars."));
    h.addHint(m_symbol->moduleSize,
              QCoreApplication::translate(
                  "Objects", "The width of the narrowest bar, or of one square, in millimetres."));
    h.addHint(m_symbol->levelList,
              QCoreApplication::translate(
                  "Objects",
                  "QR Code error correction: a higher level reads through more damage; the symbol grows."));
    // The canvas is optional; without one the hints of the panels work just the same.
    if (m_host.canvas)
        h.addCanvas(m_host.canvas, m_host.instructionsShown);
    h.addSilent(m_rotated->rotateList);
    // The picker is built on the editor window, so mouse moves that it ignores could otherwise
    // reach the window and clear the hint.
    h.addSilent(m_picker);
    // The tool bar reports a button's number; the widget, which decides the position, and the text
    // of the tool tip are looked up from it here.
    connect(m_toolBar, &ToolBar::buttonMoved, this,
            [this](int i) { m_hints->toolButtonMoved(m_toolBar->button(i), m_toolBar->toolTipText(i)); });
    connect(m_toolBar, &ToolBar::buttonPressed, m_hints, &Hints::toolButtonPressed);

    wireMenu();
    // Comes last, so that of() does not hand out a half-built object. An entry already held for
    // the same context is replaced.
    registry().insert(&m_ctx, this);
}

ObjectCommands::~ObjectCommands() {
    // The entry is removed only while it is this object's own. When a second ObjectCommands has
    // taken over the context, destroying the first leaves the second in place.
    if (registry().value(&m_ctx) == this)
        registry().remove(&m_ctx);
}

ObjectCommands* ObjectCommands::of(const EditorContext& ctx) {
    return registry().value(&ctx, nullptr);
}

void ObjectCommands::wireMenu() {
    // m_host.action turns a menu name into its action. Without it no menu entry is connected, and
    // the commands are still reached through the tool bar and the panels.
    if (!m_host.action)
        return;
    const struct {
        const char* name;
        ObjectKind kind;
        const char* shortcut;
    } items[] = {
        {"mnuText", ObjectKind::Text, "Ctrl+T"},      {"mnuRotated", ObjectKind::RotatedText, "Ctrl+R"},
        {"mnuGraphics", ObjectKind::Image, "Ctrl+G"}, {"mnuLine", ObjectKind::Line, "Ctrl+L"},
        {"mnuSquare", ObjectKind::Square, "Ctrl+Q"},  {"mnuCircle", ObjectKind::Circle, "Ctrl+I"},
        {"mnuPostnet", ObjectKind::Postnet, nullptr}, {"mnuBarcode", ObjectKind::BarCode, nullptr},
    };
    for (const auto& item : items) {
        QAction* a = m_host.action(QLatin1String(item.name));
        // A name for which the host returns no action is skipped, so a menu may offer fewer
        // commands than the table lists.
        if (!a)
            continue;
        // A shortcut that the action has already wins over the one in the table.
        if (item.shortcut && a->shortcut().isEmpty())
            a->setShortcut(QKeySequence(QLatin1String(item.shortcut)));
        a->setEnabled(true);
        // Copied because the connection outlives the local table that item refers to.
        const ObjectKind kind = item.kind;
        connect(a, &QAction::triggered, this, [this, kind] { create(kind); });
    }
    // The number in the action's name is the index handed to createSymbol(): "mnuSymbol0" creates
    // symbology 0. Renumbering the menu therefore changes what its entries create.
    for (int i = 0; i < core::symbologyCount(); ++i) {
        QAction* a = m_host.action(QStringLiteral("mnuSymbol%1").arg(i));
        if (!a)
            continue;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, i] { createSymbol(i); });
    }
    if (QAction* a = m_host.action(QStringLiteral("mnuInsertField"))) {
        a->setEnabled(true);
        // The lambda drops the checked flag that triggered() carries, which is no anchor for
        // insertField().
        connect(a, &QAction::triggered, this, [this] { insertField(); });
    }
    if (QAction* a = m_host.action(QStringLiteral("mnuAscii"))) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &ObjectCommands::toggleCharacterPicker);
    }
}

// --- shared helpers ---

bool ObjectCommands::panelShown(PanelId panel) const {
    QWidget* w = nullptr;
    switch (panel) {
    case PanelId::Text:
        w = m_text;
        break;
    case PanelId::RotatedText:
        w = m_rotated;
        break;
    case PanelId::Graphics:
        w = m_graphics;
        break;
    case PanelId::Line:
        w = m_line;
        break;
    case PanelId::Shape:
        w = m_shape;
        break;
    case PanelId::None:
        return false;
    }
    if (!w)
        return false;
    // isVisibleTo() also takes hidden frames around the panel into account, and it answers rightly
    // before the editor window itself is on screen. Without a window, the panel's own hidden flag
    // has to do.
    return m_host.window ? w->isVisibleTo(m_host.window) : !w->isHidden();
}

std::optional<ElementRef> ObjectCommands::current(FamilyId family) const {
    // Gives the current object when it belongs to the family asked for and still exists in the
    // document, and nothing otherwise. Callers can therefore use the index without testing the
    // kind or existence themselves.
    const auto& cur = m_ctx.state().currentObject;
    if (!cur || cur->family != family || !m_ctx.document().exists(*cur))
        return std::nullopt;
    return cur;
}

void ObjectCommands::showCurrentHandles() {
    // The family is not tested here: any current object will do.
    if (m_ctx.state().currentObject)
        m_ctx.showHandles();
}

void ObjectCommands::chooseTextColour(FamilyId family) {
    // The dialog runs first and the object is looked up afterwards, so the colour goes to the
    // object that is current when the dialog closes. With none of this family, the document stays
    // as it is, but lastColour keeps the choice.
    const auto colour = chooseColour();
    if (!colour)
        return;
    if (auto ref = current(family))
        document::setTextColour(m_ctx.document(), *ref, *colour);
}

QString ObjectCommands::askNumbering() {
    const auto answer = m_ctx.dialogs().input(numberingPrompt(), numberingTitle(), QString());
    // A cancelled box and a blank answer both come back as an empty string, so a caller cannot
    // tell them apart.
    return answer ? numberingPlaceholder(*answer) : QString();
}

// --- images ---

void ObjectCommands::loadImageFile(int index, const QString& given) {
    // Asks for a file, loads it into the image at index, reports a file that could not be read and
    // shows the resulting name in the panel. A non-empty given takes the place of the dialog. An
    // index without an image ends the method before the dialog opens.
    auto& doc = m_ctx.document();
    const core::ImageElement* e = doc.image(index);
    if (!e)
        return;
    core::FileRequest request;
    request.title = QCoreApplication::translate("Objects", "Graphics File Name");
    request.filter = QCoreApplication::translate(
        "Objects", "Images (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg)|"
                   "*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg|All Files (*.*)|*.*");
    // The dialog starts at the folder and name of the present picture. Without a picture it starts
    // in the folder kept for images if the program has userFolders, and otherwise with no folder
    // preset.
    const QString old = e->viewer.picture();
    if (!old.isEmpty()) {
        const QFileInfo fi(old);
        request.directory = fi.absolutePath();
        request.fileName = fi.fileName();
    } else if (m_ctx.program().userFolders) {
        request.directory = core::dialogDirectory(m_ctx.program(), core::FileKind::Images);
    }
    // Stays empty when the dialog is cancelled. The steps below run all the same: loadImage() gets
    // the empty path, and the message about an unreadable file is left out because no file was
    // named.
    QString path;
    if (const auto chosen =
            given.isEmpty() ? m_ctx.dialogs().openFile(request) : std::optional<QString>(given);
        chosen && !chosen->isEmpty()) {
        path = *chosen;
        core::UserState::instance().rememberFolderOf(core::FileKind::Images, path);
    }
    document::loadImage(doc, index, path);
    // Looked up again, since the pointer from before the load is not relied on once the document
    // has changed.
    if (!(e = doc.image(index)))
        return;
    if (!path.isEmpty() && e->viewer.isEmpty())
        m_ctx.dialogs().message(
            QCoreApplication::translate("Objects", "The file \"%1\" could not be read as an image.")
                .arg(QFileInfo(path).fileName()),
            QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
    // The box shows the tag that the element holds after the load, not the path that was asked
    // for.
    m_graphics->setFileName(e->tag);
}

// --- font and colour dialogs ---

std::optional<core::Colour> ObjectCommands::chooseColour() {
    m_ctx.focusUtility();
    // The dialog opens with the latest colour, and cancelling leaves that colour as it was.
    // chooseFont() shares lastColour, so a colour picked there is the next one offered here.
    const auto c = m_ctx.dialogs().chooseColour(lastColour);
    if (c)
        lastColour = *c;
    return c;
}

void ObjectCommands::chooseFont() {
    const auto& cur = m_ctx.state().currentObject;
    if (!cur)
        return;
    auto& doc = m_ctx.document();
    // The family decides which lookup is made, so at most one of the two pointers is set. With an
    // object of another family both stay null and the method ends without a dialog.
    const core::TextElement* text = cur->family == FamilyId::Textbox ? doc.text(cur->index) : nullptr;
    const core::RotatedTextElement* rot =
        cur->family == FamilyId::Rotextbox ? doc.rotated(cur->index) : nullptr;
    if (!text && !rot)
        return;
    core::FontChoice initial;
    initial.name = text ? text->fontName : rot->fontName;
    initial.size = text ? text->fontSize : rot->fontSize;
    initial.bold = text ? text->fontBold : rot->fontBold;
    initial.underline = text ? text->fontUnderline : rot->fontUnderline;
    initial.italic = text ? text->fontItalic : rot->fontItalic;
    // The colour offered is the latest one chosen, not the object's own, unlike the name, size and
    // styles above.
    initial.colour = lastColour;
    const auto choice =
        m_ctx.dialogs().chooseFont(initial, core::ScreenFonts | core::PrinterFonts | core::FontEffects);
    if (!choice)
        return;
    lastColour = choice->colour;
    // A copy, because cur refers to the live state: the steps below go on with this object even if
    // the state should change under them.
    const core::ElementRef ref = *cur;
    // Italic comes through the style boxes of the object's own panel, when it is shown.
    const bool textShown = panelShown(PanelId::Text),
               rotatedShown = !textShown && panelShown(PanelId::RotatedText);
    // italic is filled in only when the panel shown is the one for this object's family; otherwise
    // it keeps the default of FontValues. When the text panel is shown, rotatedShown is false, so
    // the two cases exclude each other.
    document::FontValues values;
    values.name = choice->name;
    values.size = document::fontPointSize(choice->size);
    values.bold = choice->bold;
    values.underline = choice->underline;
    values.colour = choice->colour;
    if ((textShown && ref.family == FamilyId::Textbox) || (rotatedShown && ref.family == FamilyId::Rotextbox))
        values.italic = choice->italic;
    // These fields are set before setFont() below, because sizing() builds its font from them; set
    // later, the text would be measured with the previous font. The size is taken from values,
    // after fontPointSize(), so that the measuring font and the object get the same one.
    measuringFont.size = values.size;
    measuringFont.name = choice->name;
    measuringFont.bold = choice->bold;
    measuringFont.underline = choice->underline;
    if (rotatedShown)
        measuringFont.italic = choice->italic;
    document::setFont(doc, ref, values, sizing(m_rotated->rotationAngle()));
    // The style boxes of the visible panel show the choice (the font step has applied it).
    if (textShown) {
        // Index 0 is bold, 1 underline and 2 italic, for the rotated panel below as well.
        m_text->setStyle(0, choice->bold);
        m_text->setStyle(1, choice->underline);
        m_text->setStyle(2, choice->italic);
    } else if (rotatedShown) {
        m_rotated->setStyle(0, choice->bold);
        m_rotated->setStyle(1, choice->underline);
        m_rotated->setStyle(2, choice->italic);
    }
}

document::TextSizing ObjectCommands::sizing(int angle) const {
    // The font is built anew from measuringFont at each call, so the caller gets the values of
    // that moment.
    return {measuringFont.font(), angle};
}

QString ObjectCommands::textPanelText() const {
    return m_text ? m_text->fieldText() : QString();
}

QString ObjectCommands::graphicsPanelFile() const {
    return m_graphics ? m_graphics->pictureFile->text() : QString();
}

void ObjectCommands::formCleared() {
    m_text->setAlignment(0);
}

void ObjectCommands::toggleCharacterPicker() {
    // isHidden() asks for the picker's own flag, so the toggle does not depend on the window
    // around it being on screen.
    if (!m_picker->isHidden()) {
        m_picker->hide();
        return;
    }
    m_picker->move(core::ScreenMetrics::instance().toPixelsX(720), 0);
    // The picker lies over other children of the window and has to be in front of them to be seen
    // whole.
    m_picker->raise();
    m_picker->show();
    m_picker->update();
}

// Opens the field menu for the text box of the panel shown. Nothing is inserted here: the box is
// kept in m_fieldTarget, and the handler of the menu's chosen signal, connected in the
// constructor, does the insertion. With no such panel shown, a message says what to select first.
void ObjectCommands::insertField(QWidget* anchor) {
    // The text box of the panel shown, as the character picker finds it.
    QWidget* target = nullptr;
    if (panelShown(PanelId::Text))
        target = m_text->field;
    else if (m_symbol->isVisibleTo(m_host.window ? m_host.window : m_symbol->window()))
        target = m_symbol->field;
    else if (panelShown(PanelId::RotatedText))
        target = m_rotated->field;
    if (!target) {
        m_ctx.dialogs().message(
            QCoreApplication::translate("Objects",
                                        "Select a text, bar code or rotated text first: Insert Field puts "
                                        "a field of the import file into its text."),
            QCoreApplication::translate("Objects", "Insert Field"), core::MsgButtons::Ok,
            core::MsgIcon::Information);
        return;
    }
    m_fieldTarget = target;
    // Filled at each call, so the menu offers the fields of the import source as it is now.
    m_fieldMenu->fill(print::ImportSource::of(m_ctx.document()));
    // The menu opens under the anchor if there is one, else under the text cursor of a multi-line
    // box, else under the box. cursorRect() is given in viewport coordinates, so the viewport has
    // to map it; mapped by the edit, the point would be off by the frame.
    QPoint at;
    if (anchor)
        at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
        at = edit->viewport()->mapToGlobal(edit->cursorRect().bottomLeft());
    else
        at = target->mapToGlobal(QPoint(0, target->height()));
    m_fieldMenu->popup(at);
}

bool loadPanelFor(EditorContext& ctx, const ElementRef& ref) {
    // Serves callers that hold just the context. When no ObjectCommands is registered for it, no
    // panel is loaded and the answer is false.
    ObjectCommands* o = ObjectCommands::of(ctx);
    return o ? o->loadPanelFor(ref) : false;
}

} // namespace editor::objects
