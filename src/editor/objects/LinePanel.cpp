// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/LinePanel.h"

#include "document/FormDocument.h"
#include "document/History.h"
#include "document/Properties.h"
#include "editor/objects/ObjectCommands.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace editor::objects {

// Offers the width, style and colour of the current line and writes a choice into the document at
// once. A row change in either list, made by the user or by setWidthEntry and setStyleEntry, ends
// in widthChosen or styleChosen, which look up the current object and apply the value. Width
// governs style: a row other than the first forces Solid and locks the style list. Lines are
// addressed through the Textbox family here, so no line changes while an object of another family
// is current.
LinePanel::LinePanel(ObjectCommands& objects, QWidget* parent)
    : PanelFrame(QStringLiteral("Linepanel"), QCoreApplication::translate("Objects", "Line Panel"), parent),
      m_objects(objects) {
    widthHeading = new QLabel(QCoreApplication::translate("Objects", "Line Width and Style"), this);
    widthHeading->setObjectName(QStringLiteral("Label4"));
    place(widthHeading, 420, 960, 1995, 255);

    lineWidthList = new QListWidget(this);
    lineWidthList->setObjectName(QStringLiteral("Linewidthlist"));
    lineWidthList->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    setGrey(lineWidthList);
    place(lineWidthList, 420, 1260, 615, 1785);

    lineStyleList = new QListWidget(this);
    lineStyleList->setObjectName(QStringLiteral("Linestylelist"));
    // The order matters: styleChosen stores the row plus 1, so Solid is 1, Dash 2 and Dash-Dot-Dot
    // 5.
    lineStyleList->addItems({QCoreApplication::translate("Objects", "Solid", "line style"),
                             QCoreApplication::translate("Objects", "Dash"),
                             QCoreApplication::translate("Objects", "Dot"),
                             QCoreApplication::translate("Objects", "Dash-Dot"),
                             QCoreApplication::translate("Objects", "Dash-Dot-Dot")});
    setGrey(lineStyleList);
    place(lineStyleList, 1140, 1260, 1275, 1785);
    // Chosen before the signals are connected, so building the panel does not run styleChosen.
    lineStyleList->setCurrentRow(0);

    snapButton = new QPushButton(QCoreApplication::translate("Objects", "Snap-to-&Grid"), this);
    snapButton->setObjectName(QStringLiteral("Snapbutton"));
    place(snapButton, 660, 4500, 1515, 315);
    colorButton = new QPushButton(QCoreApplication::translate("Objects", "&Color"), this);
    colorButton->setObjectName(QStringLiteral("Colorbutton2"));
    place(colorButton, 660, 4860, 1515, 315);

    connect(lineWidthList, &QListWidget::currentRowChanged, this, &LinePanel::widthChosen);
    connect(lineStyleList, &QListWidget::currentRowChanged, this, &LinePanel::styleChosen);
    connect(colorButton, &QPushButton::clicked, this, &LinePanel::colourClicked);
}

void LinePanel::setWidthEntry(int entry) {
    // setCurrentRow emits no signal when the row is current already, so the handler is called
    // directly then; otherwise the signal calls it.
    if (lineWidthList->currentRow() == entry)
        widthChosen(entry);
    else
        lineWidthList->setCurrentRow(entry);
}

void LinePanel::setStyleEntry(int entry) {
    // widthChosen relies on this split to have Solid written even when the list stands on Solid
    // already.
    if (lineStyleList->currentRow() == entry)
        styleChosen(entry);
    else
        lineStyleList->setCurrentRow(entry);
}

void LinePanel::widthChosen(int entry) {
    // Qt reports row -1 when a list has no current row any more.
    if (entry < 0)
        return;
    // One step for the width and the style it brings with it, so that undo puts back both.
    const document::History::Step step(m_objects.context().document(),
                                       QCoreApplication::translate("Edit", "Line Width"));
    // A line wider than one pixel is always solid.
    if (entry == 0) {
        // The list can be used again, but a style that Solid replaced earlier does not come back.
        lineStyleList->setEnabled(true);
    } else {
        // The style is written first, within the step opened above: row 2 stores style 1 and then,
        // further down, width 3. The list is locked after that.
        setStyleEntry(0);
        lineStyleList->setEnabled(false);
    }
    auto& ctx = m_objects.context();
    if (auto ref = m_objects.current(core::FamilyId::Textbox)) {
        const int width = lineWidthList->item(entry)->text().toInt();
        document::setLineWidth(ctx.document(), ref->index, width);
    }
    // The focus moves even when there was no line to change.
    ctx.focusUtility();
}

void LinePanel::styleChosen(int entry) {
    if (entry < 0)
        return;
    auto& ctx = m_objects.context();
    if (auto ref = m_objects.current(core::FamilyId::Textbox))
        document::setLineStyle(ctx.document(), ref->index, entry + 1);
    ctx.focusUtility();
}

void LinePanel::colourClicked() {
    const auto colour = m_objects.chooseColour();
    if (!colour)
        return;
    // chooseColour has remembered the colour by now, also when no line is current to take it.
    if (auto ref = m_objects.current(core::FamilyId::Textbox))
        document::setLineColour(m_objects.context().document(), ref->index, *colour);
}

} // namespace editor::objects
