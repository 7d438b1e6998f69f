// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/TextPanel.h"

#include "document/Anchors.h"
#include "document/FormDocument.h"
#include "document/History.h"
#include "document/Properties.h"
#include "editor/Handles.h"
#include "editor/objects/InsertCommands.h"
#include "editor/objects/ObjectCommands.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace editor::objects {

// Lays out the text controls at fixed places and turns what happens in them into operations on the
// current object, reached through ObjectCommands. Text has one path whether typed or set by code:
// the box changes, fieldChanged runs, and document::typeText receives the text with CR LF line
// breaks. The style and alignment setters likewise end in the handlers of the buttons' toggled
// signals, so code and clicks are treated alike. Import takes two clicks: the first opens the
// field list, the second writes the selected fields into the text box.
TextPanel::TextPanel(ObjectCommands& objects, QWidget* parent)
    : PanelFrame(QStringLiteral("Textpanel"), QCoreApplication::translate("Objects", "Text Panel"), parent),
      m_objects(objects) {
    textEditHeading = new QLabel(QCoreApplication::translate("Objects", "Text Edit"), this);
    textEditHeading->setObjectName(QStringLiteral("Label1"));
    place(textEditHeading, 180, 360, 1695, 195);

    field = new QPlainTextEdit(this);
    field->setObjectName(QStringLiteral("Field0"));
    setUpInputField(field);
    field->setTabChangesFocus(true);
    place(field, 120, 600, 2595, 615);

    fontButton = button(this, "Fontbutton", QCoreApplication::translate("Objects", "&Fonts"));
    place(fontButton, 180, 1320, 672, 312);
    ansiButton = button(this, "Ansibutton", QCoreApplication::translate("Objects", "&ASCII Char"));
    place(ansiButton, 1500, 1320, 1215, 315);

    addStyleBoxes(fontProp, QStringLiteral("Fontprop%1"), [this](int i, bool on) { styleToggled(i, on); });

    alignmentPanel = new QGroupBox(QCoreApplication::translate("Objects", "Alignment"), this);
    alignmentPanel->setObjectName(QStringLiteral("Alignmentpanel"));
    place(alignmentPanel, 1620, 1800, 1095, 1095);
    const QString alignCaptions[3] = {QCoreApplication::translate("Objects", "Left"),
                                      QCoreApplication::translate("Objects", "Right"),
                                      QCoreApplication::translate("Objects", "Center")};
    // Rows are 240 apart for buttons 225 high; the last one ends at 780 + 225 = 1005, inside the
    // group box's height of 1095.
    const int alignTops[3] = {300, 540, 780};
    for (int i = 0; i < 3; ++i) {
        alignCheck[i] = new QRadioButton(alignCaptions[i], alignmentPanel);
        alignCheck[i]->setObjectName(QStringLiteral("Aligncheck%1").arg(i));
        place(alignCheck[i], 120, alignTops[i], 915, 225);
        connect(alignCheck[i], &QRadioButton::toggled, this, [this, i](bool on) { alignmentToggled(i, on); });
    }
    // The loop has already connected toggled, so this runs alignmentToggled(0, true) during
    // construction: ObjectCommands must be able to answer context() and current() by then.
    alignCheck[0]->setChecked(true);

    numberingButton = button(this, "Numberingbutton", QCoreApplication::translate("Objects", "&Numbering"));
    place(numberingButton, 180, 3030, 1092, 312);
    importButton = button(this, "Importbutton", QCoreApplication::translate("Objects", "&Import "));
    place(importButton, 1620, 3030, 1092, 312);
    importList = addImportList("Importlist", QAbstractItemView::MultiSelection, 2100, 3420, 615, 810);
    // Between the style boxes and the Numbering row, clear of the field list's rows so that the
    // list can widen for the fields' names.
    insertFieldButton =
        button(this, "Insertfieldbutton", QCoreApplication::translate("Objects", "Insert Fiel&d…"));
    place(insertFieldButton, 180, 2670, 1380, 312);

    snapButton = button(this, "Snapbutton4", QCoreApplication::translate("Objects", "Snap-to-&Grid"));
    place(snapButton, 660, 4500, 1455, 315);
    colorButton = button(this, "Colorbutton", QCoreApplication::translate("Objects", "&Color"));
    place(colorButton, 660, 4860, 1455, 315);

    connect(field, &QPlainTextEdit::textChanged, this, &TextPanel::fieldChanged);
    connect(fontButton, &QPushButton::clicked, this, &TextPanel::fontClicked);
    connect(colorButton, &QPushButton::clicked, this, &TextPanel::colourClicked);
    connect(importButton, &QPushButton::clicked, this, &TextPanel::importClicked);
    onImportEntry(importList, [this](int row) { importListChosen(row); });
    connect(numberingButton, &QPushButton::clicked, this, &TextPanel::numberingClicked);
    connect(insertFieldButton, &QPushButton::clicked, this,
            [this] { m_objects.insertField(insertFieldButton); });
    connect(ansiButton, &QPushButton::clicked, this, [this] { m_objects.toggleCharacterPicker(); });
}

// The box works with bare line feeds, so CR LF is reduced first: "A\r\nB" becomes "A\nB". Without
// that, unchanged text of several lines would compare as different and be set again.
void TextPanel::setFieldText(const QString& text) {
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Equal text is not set again, so textChanged is not emitted and the object is not touched.
    if (field->toPlainText() != plain)
        field->setPlainText(plain);
}

QString TextPanel::fieldText() const {
    QString t = field->toPlainText();
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return t;
}

void TextPanel::setStyle(int i, bool on) {
    fontProp[i]->setChecked(on);
}

// A radio button that is already selected emits no toggled signal, so the handler is called
// directly in that case. Either way the alignment is applied once to the current object, even when
// the panel already showed it.
void TextPanel::setAlignment(int i) {
    if (alignCheck[i]->isChecked())
        alignmentToggled(i, true);
    else
        alignCheck[i]->setChecked(true);
}

void TextPanel::closeImportList() {
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    editor::objects::closeImportList(importList, importButton);
}

// The text box and the Numbering, Import, Insert Field and Snap-to-Grid buttons are not covered
// and keep their state.
void TextPanel::setTextControlsEnabled(bool enabled) {
    alignmentPanel->setEnabled(enabled);
    for (int i = 0; i < 3; ++i) {
        fontProp[i]->setEnabled(enabled);
        alignCheck[i]->setEnabled(enabled);
    }
    fontButton->setEnabled(enabled);
    ansiButton->setEnabled(enabled);
    colorButton->setEnabled(enabled);
}

void TextPanel::fieldChanged() {
    auto& ctx = m_objects.context();
    // Unlike the style and alignment handlers, this one does not ask for the Textbox family;
    // typeText gets whatever object is current. With none, the typing stays in the box.
    const auto ref = ctx.state().currentObject;
    if (ref && document::typeText(ctx.document(), ctx.state(), *ref, fieldText()))
        m_objects.showCurrentHandles();
}

void TextPanel::styleToggled(int i, bool on) {
    // The flag swallows a single toggle and drops back to 0, so code that fills the panel has to
    // set it again for every box it changes. A box that already has the wanted state emits nothing
    // and leaves the flag at 1 for the next toggle.
    if (m_objects.panelLoading == 1) {
        m_objects.panelLoading = 0;
        return;
    }
    auto& ctx = m_objects.context();
    if (auto ref = m_objects.current(core::FamilyId::Textbox)) {
        // The box's index is cast straight to FontStyle, so the order of fontProp must match the
        // enumerators' values.
        document::setFontStyle(ctx.document(), *ref, document::FontStyle(i), on, {});
        followHandles(ctx, *ref);
    }
    ctx.focusUtility();
}

void TextPanel::alignmentToggled(int i, bool on) {
    // Changing the selection toggles two buttons. Going from Left to Center calls this with (0,
    // false) and (2, true); the first is dropped and the second stores alignment 2.
    if (!on)
        return;
    auto& ctx = m_objects.context();
    if (auto ref = m_objects.current(core::FamilyId::Textbox))
        document::setAlignment(ctx.document(), ref->index, i);
    ctx.focusUtility();
}

void TextPanel::fontClicked() {
    auto& ctx = m_objects.context();
    // The font and the anchor that follows it are one step.
    const document::History::Step step(ctx.document(), QCoreApplication::translate("Edit", "Font"));
    m_objects.chooseFont();
    // The current object is looked up after chooseFont has run, and its anchor and handles are
    // brought up to date whatever was chosen there.
    if (ctx.state().currentObject) {
        document::syncAnchor(ctx.document(), ctx.state(), *ctx.state().currentObject);
        m_objects.showCurrentHandles();
    }
    ctx.focusUtility();
}

void TextPanel::colourClicked() {
    m_objects.chooseTextColour(core::FamilyId::Textbox);
}

void TextPanel::importClicked() {
    auto& ctx = m_objects.context();
    // The first click just opens the list; the code below runs on the next click, while the list
    // is open.
    if (!importListOpen(importButton)) {
        openImportList(importList, importButton, true);
        return;
    }
    // Must be read before closeImportList, which clears the selection.
    const QString part = importFieldPart(importList);
    if (auto ref = m_objects.current(core::FamilyId::Textbox)) {
        const QString tag = ctx.document().text(ref->index)->tag;
        // A line feed in part means that more than one field is selected, which these two kinds
        // refuse. Returning here leaves the list open and the text box unchanged, so the selection
        // can be corrected.
        if ((tag == QLatin1String("barcode") || tag == QLatin1String("postnet")) && part.contains(u'\n')) {
            ctx.dialogs().message(QCoreApplication::translate("Objects", "Select only one field."), QString(),
                                  core::MsgButtons::Ok, core::MsgIcon::None);
            return;
        }
    }
    setFieldText(QStringLiteral("*Import*") + part);
    closeImportList();
    m_objects.showCurrentHandles();
    ctx.focusUtility();
}

void TextPanel::importListChosen(int row) {
    // Row 0 acts at once and puts in the placeholder text; other rows merely stay selected until
    // the Import button is clicked again. Calls that arrive while the list is hidden are ignored.
    if (row != 0 || importList->isHidden())
        return;
    closeImportList();
    setFieldText(QStringLiteral("Text Placeholder"));
}

void TextPanel::numberingClicked() {
    auto& ctx = m_objects.context();
    // An empty answer leaves the present text alone.
    if (const QString text = m_objects.askNumbering(); !text.isEmpty())
        setFieldText(text);
    ctx.focusUtility();
}

} // namespace editor::objects
