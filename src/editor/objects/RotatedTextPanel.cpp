// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/RotatedTextPanel.h"

#include "document/FormDocument.h"
#include "document/Properties.h"
#include "editor/Handles.h"
#include "editor/objects/InsertCommands.h"
#include "editor/objects/ObjectCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace editor::objects {

// Lets the user edit the current rotated text: its caption, font styles, rotation, colour and
// import placeholder. Control signals lead to handlers that write to the document, with sizes
// worked out by ObjectCommands from the shared measuring font. Numbering and import write through
// setFieldText, so their text takes the same way through fieldChanged as typed text. The list
// entry stands for the angle, and the two conversion functions must stay each other's inverse for
// the four angles offered.
int RotatedTextPanel::angleOfEntry(int entry) {
    switch (entry) {
    case 1:
        return 270;
    case 2:
        return 90;
    case 3:
        return 180;
    default:
        return 0;
    }
}

// An angle without an entry falls back to "None": 45 gives entry 0, which angleOfEntry turns into
// 0, not back into 45.
int RotatedTextPanel::entryOfAngle(int angle) {
    switch (angle) {
    case 270:
        return 1;
    case 90:
        return 2;
    case 180:
        return 3;
    default:
        return 0;
    }
}

RotatedTextPanel::RotatedTextPanel(ObjectCommands& objects, QWidget* parent)
    : PanelFrame(QStringLiteral("Rotatepanel"), QCoreApplication::translate("Objects", "Rotated Text Panel"),
                 parent),
      m_objects(objects) {
    textEditHeading = new QLabel(QCoreApplication::translate("Objects", "Text Edit"), this);
    textEditHeading->setObjectName(QStringLiteral("Label7"));
    place(textEditHeading, 180, 360, 1695, 195);

    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("Field1"));
    setUpInputField(field);
    place(field, 120, 600, 2595, 345);

    fontButton = button(this, "Fontbutton2", QCoreApplication::translate("Objects", "&Fonts"));
    place(fontButton, 180, 1320, 672, 312);
    ansiButton = button(this, "Ansibutton2", QCoreApplication::translate("Objects", "&ASCII Char"));
    place(ansiButton, 1560, 1320, 1155, 315);

    addStyleBoxes(fontProp, QStringLiteral("Fontprop2_%1"), [this](int i, bool on) { styleToggled(i, on); });

    numberingButton = button(this, "Numberingbutton2", QCoreApplication::translate("Objects", "&Numbering"));
    place(numberingButton, 180, 3030, 1092, 312);
    importButton = button(this, "Importbutton3", QCoreApplication::translate("Objects", "&Import "));
    place(importButton, 1620, 3030, 1092, 312);
    importList = addImportList("Importlist3", QAbstractItemView::MultiSelection, 2100, 3420, 615, 810);

    rotationHeading = new QLabel(QCoreApplication::translate("Objects", "Rotation"), this);
    rotationHeading->setObjectName(QStringLiteral("Label6"));
    place(rotationHeading, 180, 3510, 1335, 255);
    rotateList = new QComboBox(this);
    rotateList->setObjectName(QStringLiteral("Rotatelist"));
    // The order is tied to angleOfEntry: "Down" is entry 1 and 270 degrees, "Up" entry 2 and 90,
    // "Upside" entry 3 and 180.
    rotateList->addItems(
        {QCoreApplication::translate("Objects", "None"), QCoreApplication::translate("Objects", "Down"),
         QCoreApplication::translate("Objects", "Up"), QCoreApplication::translate("Objects", "Upside")});
    rotateList->setCurrentIndex(0);
    place(rotateList, 180, 3720, 1095, 315);

    snapButton = button(this, "Command3", QCoreApplication::translate("Objects", "Snap-to-&Grid"));
    place(snapButton, 660, 4500, 1455, 315);
    colorButton = button(this, "Command2", QCoreApplication::translate("Objects", "&Color"));
    place(colorButton, 660, 4860, 1455, 315);

    // Connected only after the list is filled, since adding the first entries already changes the
    // current index and would run rotationChosen on the current object.
    connect(field, &QLineEdit::textChanged, this, &RotatedTextPanel::fieldChanged);
    connect(rotateList, &QComboBox::currentIndexChanged, this, &RotatedTextPanel::rotationChosen);
    connect(fontButton, &QPushButton::clicked, this, &RotatedTextPanel::fontClicked);
    connect(colorButton, &QPushButton::clicked, this, &RotatedTextPanel::colourClicked);
    connect(importButton, &QPushButton::clicked, this, &RotatedTextPanel::importClicked);
    onImportEntry(importList, [this](int row) { importListChosen(row); });
    connect(numberingButton, &QPushButton::clicked, this, &RotatedTextPanel::numberingClicked);
    connect(ansiButton, &QPushButton::clicked, this, [this] { m_objects.toggleCharacterPicker(); });
}

// Setting even an equal text would move the cursor to the end and drop the undo history, hence the
// test. A different text sends textChanged, and fieldChanged then writes it to the current object.
void RotatedTextPanel::setFieldText(const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

// Only a real change of the box sends toggled and so reaches styleToggled.
void RotatedTextPanel::setStyle(int i, bool on) {
    fontProp[i]->setChecked(on);
}

// The combo box sends no signal when the index stays the same, so rotationChosen is called
// directly then. Either way the rotation is applied once for a valid entry.
void RotatedTextPanel::setRotationEntry(int entry) {
    if (rotateList->currentIndex() == entry)
        rotationChosen(entry);
    else
        rotateList->setCurrentIndex(entry);
}

int RotatedTextPanel::rotationAngle() const {
    return angleOfEntry(rotateList->currentIndex());
}

void RotatedTextPanel::fieldChanged() {
    auto& ctx = m_objects.context();
    const auto ref = ctx.state().currentObject;
    if (!ref)
        return;
    // The caption's length runs along the reading direction while the panel shows the rotation.
    std::optional<document::TextSizing> sizing;
    if (m_objects.panelShown(PanelId::RotatedText))
        sizing = m_objects.sizing(rotationAngle());
    // Without a shown panel the sizing stays empty, and the rotation entry has no part in the
    // change.
    if (document::typeRotatedText(ctx.document(), ctx.state(), *ref, field->text(), sizing))
        m_objects.showCurrentHandles();
}

void RotatedTextPanel::styleToggled(int i, bool on) {
    // The measuring font must change first, because the sizing below measures the caption with it.
    // It changes even when no rotated text is current. Index 2, for instance, is neither 0 nor 1
    // and sets italic.
    auto& mf = m_objects.measuringFont;
    (i == 0 ? mf.bold : i == 1 ? mf.underline : mf.italic) = on;
    if (auto ref = m_objects.current(core::FamilyId::Rotextbox))
        document::setFontStyle(m_objects.context().document(), *ref, document::FontStyle(i), on,
                               m_objects.sizing(rotationAngle()));
}

void RotatedTextPanel::rotationChosen(int entry) {
    auto& ctx = m_objects.context();
    const auto ref = ctx.state().currentObject;
    // The angle comes from the entry passed in: entry 2 gives 90, and the caption is sized for 90.
    // An entry of -1, an empty choice, counts as 0 degrees.
    if (ref && document::setRotation(ctx.document(), *ref, m_objects.sizing(angleOfEntry(entry))))
        m_objects.showCurrentHandles();
}

void RotatedTextPanel::fontClicked() {
    auto& ctx = m_objects.context();
    m_objects.chooseFont();
    ctx.decorations().hideHandles();
    ctx.decorationsChanged();
    ctx.state().setChanged(true);
    ctx.focusUtility();
}

void RotatedTextPanel::colourClicked() {
    m_objects.chooseTextColour(core::FamilyId::Rotextbox);
}

void RotatedTextPanel::importClicked() {
    auto& ctx = m_objects.context();
    // The button works in two steps: the first click opens the list and returns, the next one
    // takes the placeholder for what the list holds and closes it.
    if (!importListOpen(importButton)) {
        openImportList(importList, importButton, true);
        return;
    }
    setFieldText(textImportPlaceholder(importList));
    closeImportList(importList, importButton);
    // Needed here too, because an unchanged text does not run fieldChanged, which otherwise shows
    // the handles.
    m_objects.showCurrentHandles();
    ctx.focusUtility();
}

void RotatedTextPanel::importListChosen(int row) {
    // Only the first row acts at once; other rows wait for the next click on the import button.
    // The hidden test ignores row changes while the list is closed, and a second report of the
    // same click.
    if (row != 0 || importList->isHidden())
        return;
    closeImportList(importList, importButton);
    setFieldText(QStringLiteral("Text Placeholder"));
}

void RotatedTextPanel::numberingClicked() {
    auto& ctx = m_objects.context();
    // The answer replaces the whole caption; an empty one leaves it as it was. The focus moves on
    // in both cases.
    if (const QString text = m_objects.askNumbering(); !text.isEmpty())
        setFieldText(text);
    ctx.focusUtility();
}

} // namespace editor::objects
