// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/ShapePanel.h"

#include "document/FormDocument.h"
#include "document/History.h"
#include "document/Properties.h"
#include "editor/objects/ObjectCommands.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace editor::objects {

namespace {
// Builds the Shape Panel and writes each choice into the current square or circle. A row change,
// by the user or through a set...Entry method, ends in a ...Chosen handler, which finds the shape
// with currentShape and calls the document's setter; without a current shape the controls still
// change but nothing is written. Some choices pull others along: a thicker border chooses the
// Inside style, and a fill colour can turn the pattern solid. Each of these pairs runs inside one
// History step.
constexpr int kBorderCodes[7] = {1, 2, 3, 4, 5, 0, 6};
// This and the next constant are row numbers in the lists that the constructor fills, so they must
// follow any change in the order of the entries.
constexpr int kTransparentEntry = 1;
constexpr int kInsideEntry = 6;

// The current object is asked for as a Textbox, and its index is then used for the shape too, so
// both families share slot numbers. shapeRef is written only on success; callers must test the
// result before they use it.
const core::ShapeElement* currentShape(ObjectCommands& objects, core::ElementRef* shapeRef) {
    if (auto ref = objects.current(core::FamilyId::Textbox)) {
        if (const core::ShapeElement* s = objects.context().document().shape(ref->index)) {
            *shapeRef = {core::FamilyId::Shapebox, ref->index};
            return s;
        }
    }
    return nullptr;
}
} // namespace

int ShapePanel::borderStyleOfEntry(int entry) {
    // A row outside 0 to 6, such as the -1 of an empty selection, gives 1, the code of Solid.
    return entry >= 0 && entry < 7 ? kBorderCodes[entry] : 1;
}

int ShapePanel::entryOfBorderStyle(int style) {
    // Undoes the table above: code 0 (None) is row 5 and codes 1 to 5 are rows 0 to 4, so 3 gives
    // row 2. Code 6 and unknown codes give row 6, Inside.
    if (style == 0)
        return 5;
    if (style >= 1 && style <= 5)
        return style - 1;
    return 6;
}

ShapePanel::ShapePanel(ObjectCommands& objects, QWidget* parent)
    : PanelFrame(QStringLiteral("Shapepanel"), QCoreApplication::translate("Objects", "Shape Panel"), parent),
      m_objects(objects) {
    borderHeading = new QLabel(QCoreApplication::translate("Objects", "Border Width and Style"), this);
    borderHeading->setObjectName(QStringLiteral("Label2"));
    place(borderHeading, 420, 480, 2115, 195);

    thicknessList = new QListWidget(this);
    thicknessList->setObjectName(QStringLiteral("Thicknesslist"));
    thicknessList->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("10"),
                             QStringLiteral("15"), QStringLiteral("20")});
    setGrey(thicknessList);
    place(thicknessList, 420, 720, 615, 1590);

    borderStyleList = new QListWidget(this);
    borderStyleList->setObjectName(QStringLiteral("Borderstylelist"));
    borderStyleList->addItems({QCoreApplication::translate("Objects", "Solid", "line style"),
                               QCoreApplication::translate("Objects", "Dash"),
                               QCoreApplication::translate("Objects", "Dot"),
                               QCoreApplication::translate("Objects", "Dash-Dot"),
                               QCoreApplication::translate("Objects", "Dash-Dot-Dot"),
                               QCoreApplication::translate("Objects", "None", "border style"),
                               QCoreApplication::translate("Objects", "Inside", "border style")});
    setGrey(borderStyleList);
    place(borderStyleList, 1200, 720, 1215, 1590);
    // Chosen before the signals are connected below, so this first selection runs no handler. The
    // other two lists get no row here, which is why a row below 0 must be expected later.
    borderStyleList->setCurrentRow(0);

    fillHeading = new QLabel(QCoreApplication::translate("Objects", "Fill Pattern"), this);
    fillHeading->setObjectName(QStringLiteral("Label3"));
    place(fillHeading, 420, 2460, 1215, 195);

    fillStyleList = new QListWidget(this);
    fillStyleList->setObjectName(QStringLiteral("Fillstylelist"));
    fillStyleList->addItems({QCoreApplication::translate("Objects", "Solid", "fill pattern"),
                             QCoreApplication::translate("Objects", "Transparent"),
                             QCoreApplication::translate("Objects", "Horizontal Lines"),
                             QCoreApplication::translate("Objects", "Vertical Lines"),
                             QCoreApplication::translate("Objects", "Upward Diagonal"),
                             QCoreApplication::translate("Objects", "Downward Diagonal"),
                             QCoreApplication::translate("Objects", "Cross"),
                             QCoreApplication::translate("Objects", "Diagonal Cross")});
    setGrey(fillStyleList);
    place(fillStyleList, 420, 2700, 1995, 1200);

    snapButton = new QPushButton(QCoreApplication::translate("Objects", "Snap-to-&Grid"), this);
    snapButton->setObjectName(QStringLiteral("Snapbutton2"));
    place(snapButton, 660, 4140, 1515, 315);
    borderColorButton = new QPushButton(QCoreApplication::translate("Objects", "&Border Color"), this);
    borderColorButton->setObjectName(QStringLiteral("Colorbutton3"));
    place(borderColorButton, 660, 4500, 1515, 315);
    fillColorButton = new QPushButton(QCoreApplication::translate("Objects", "&Fill Color"), this);
    fillColorButton->setObjectName(QStringLiteral("Colorbutton4"));
    place(fillColorButton, 660, 4860, 1515, 315);

    connect(thicknessList, &QListWidget::currentRowChanged, this, &ShapePanel::thicknessChosen);
    connect(borderStyleList, &QListWidget::currentRowChanged, this, &ShapePanel::borderStyleChosen);
    connect(fillStyleList, &QListWidget::currentRowChanged, this, &ShapePanel::fillStyleChosen);
    connect(borderColorButton, &QPushButton::clicked, this, &ShapePanel::borderColourClicked);
    connect(fillColorButton, &QPushButton::clicked, this, &ShapePanel::fillColourClicked);
}

void ShapePanel::setThicknessEntry(int entry) {
    // QListWidget reports a row only when it changes, so the handler is called directly for the
    // current row. Doing both in each case would run it twice.
    if (thicknessList->currentRow() == entry)
        thicknessChosen(entry);
    else
        thicknessList->setCurrentRow(entry);
}

void ShapePanel::setBorderStyleEntry(int entry) {
    // thicknessChosen also comes through here to force Inside. That works while the list is
    // disabled, since disabling stops the user's input, not calls from code.
    if (borderStyleList->currentRow() == entry)
        borderStyleChosen(entry);
    else
        borderStyleList->setCurrentRow(entry);
}

void ShapePanel::setFillStyleEntry(int entry) {
    // fillColourClicked relies on this to show Solid after it has coloured a transparent fill.
    if (fillStyleList->currentRow() == entry)
        fillStyleChosen(entry);
    else
        fillStyleList->setCurrentRow(entry);
}

void ShapePanel::thicknessChosen(int entry) {
    if (entry < 0)
        return;
    // One step for the width and the style it brings with it, so that undo puts back both.
    const document::History::Step step(m_objects.context().document(),
                                       QCoreApplication::translate("Edit", "Border Width"));
    // A border thicker than one pixel is always drawn solid inside the shape.
    if (entry == 0) {
        // Row 0 is width 1. The style list opens again but keeps its row, so after a thicker
        // border Inside stays chosen until another style is picked.
        borderStyleList->setEnabled(true);
    } else {
        // This runs borderStyleChosen even when Inside is already current, so style code 6 is
        // written to the shape within the step opened above.
        setBorderStyleEntry(kInsideEntry);
        borderStyleList->setEnabled(false);
    }
    core::ElementRef sref;
    // The width comes from the entry's text: row 4 writes 7. The texts must therefore stay plain
    // integers; loadPanelFor compares with them as well.
    if (currentShape(m_objects, &sref))
        document::setBorderWidth(m_objects.context().document(), sref.index,
                                 thicknessList->item(entry)->text().toInt());
    m_objects.context().focusUtility();
}

void ShapePanel::borderStyleChosen(int entry) {
    if (entry < 0)
        return;
    core::ElementRef sref;
    // Rows are not codes here: row 5, None, is stored as 0. No step is opened, unlike in
    // thicknessChosen, which calls this inside its own.
    if (currentShape(m_objects, &sref))
        document::setBorderStyle(m_objects.context().document(), sref.index, borderStyleOfEntry(entry));
    m_objects.context().focusUtility();
}

void ShapePanel::fillStyleChosen(int entry) {
    if (entry < 0)
        return;
    core::ElementRef sref;
    // The row is stored as it is, so the order of the entries in the constructor is also the
    // meaning of the stored fill style.
    if (currentShape(m_objects, &sref))
        document::setFillStyle(m_objects.context().document(), sref.index, entry);
    m_objects.context().focusUtility();
}

void ShapePanel::borderColourClicked() {
    // Without a chosen colour the method ends before it touches the shape.
    const auto colour = m_objects.chooseColour();
    if (!colour)
        return;
    core::ElementRef sref;
    if (currentShape(m_objects, &sref))
        document::setBorderColour(m_objects.context().document(), sref.index, *colour);
}

void ShapePanel::fillColourClicked() {
    // The colour is asked for before the step is opened, so a dialog left without a choice opens
    // no step.
    const auto colour = m_objects.chooseColour();
    if (!colour)
        return;
    // A fill colour shows only with a pattern: a transparent fill turns solid, in the same step.
    const document::History::Step step(m_objects.context().document(),
                                       QCoreApplication::translate("Edit", "Fill Colour"));
    const int row = fillStyleList->currentRow();
    // No chosen pattern counts as transparent. With row 3, Vertical Lines, solid is false and the
    // pattern stays.
    const bool solid = row == kTransparentEntry || row < 0;
    core::ElementRef sref;
    if (currentShape(m_objects, &sref))
        document::setFillColour(m_objects.context().document(), sref.index, *colour, solid);
    // The list follows the document: its handler stores fill style 0 as well, still inside the
    // step. It moves even when there is no current shape.
    if (solid)
        setFillStyleEntry(0);
}

} // namespace editor::objects
