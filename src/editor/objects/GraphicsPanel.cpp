// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/GraphicsPanel.h"

#include "document/FormDocument.h"
#include "document/Properties.h"
#include "editor/objects/InsertCommands.h"
#include "editor/objects/ObjectCommands.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace editor::objects {

// Lets the user change the current image object: choose its file, tie it to an import field,
// restore its proportions or turn it. The constructor builds the controls and connects the
// buttons, while clicks on the two labels arrive through eventFilter. Each handler asks
// ObjectCommands for the current Graphicsbox and leaves the document alone when there is none;
// otherwise a document function makes the change. The import button works in two clicks with its
// caption as the state: the first opens the list, the second takes the choice.
GraphicsPanel::GraphicsPanel(ObjectCommands& objects, QWidget* parent)
    : PanelFrame(QStringLiteral("Graphicspanel"), QCoreApplication::translate("Objects", "Graphics Panel"),
                 parent),
      m_objects(objects) {
    theLabel = new QLabel(QCoreApplication::translate("Objects", "Graphics File Name"), this);
    theLabel->setObjectName(QStringLiteral("Thelabel1"));
    place(theLabel, 180, 600, 2175, 255);
    pictureFile = new QLabel(this);
    pictureFile->setObjectName(QStringLiteral("Picturefile"));
    pictureFile->setFrameStyle(QFrame::Box | QFrame::Plain);
    pictureFile->setTextFormat(Qt::PlainText);
    setGrey(pictureFile);
    place(pictureFile, 180, 900, 2475, 315);
    // QLabel has no clicked signal, so the panel watches both labels and makes its own click out
    // of the mouse release.
    theLabel->installEventFilter(this);
    pictureFile->installEventFilter(this);

    importButton = button(this, "Importbutton2", QCoreApplication::translate("Objects", "&Import "));
    place(importButton, 660, 1380, 1515, 315);
    importList = addImportList("Importlist2", QAbstractItemView::SingleSelection, 1140, 1770, 615, 1395);

    snapButton = button(this, "Snapbutton3", QCoreApplication::translate("Objects", "Snap-to-&Grid"));
    place(snapButton, 660, 4140, 1515, 315);
    reproportionButton =
        button(this, "Reproportionbutton", QCoreApplication::translate("Objects", "Re&proportion"));
    place(reproportionButton, 660, 4500, 1515, 315);
    rotateButton = button(this, "Rotatebutton", QCoreApplication::translate("Objects", "R&otate"));
    place(rotateButton, 660, 4860, 1515, 315);

    connect(importButton, &QPushButton::clicked, this, &GraphicsPanel::importClicked);
    connect(reproportionButton, &QPushButton::clicked, this, [this] {
        m_objects.context().focusUtility();
        reproportion();
    });
    connect(rotateButton, &QPushButton::clicked, this, &GraphicsPanel::rotateImage);
}

bool GraphicsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        (watched == theLabel || watched == pictureFile)) {
        auto* w = static_cast<QWidget*>(watched);
        // The label that took the press also gets the release when the mouse has left it
        // meanwhile; a release outside its area is no click and goes on unhandled.
        if (!w->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        if (auto ref = m_objects.current(core::FamilyId::Graphicsbox)) {
            m_objects.loadImageFile(ref->index);
            if (watched == pictureFile)
                m_objects.showCurrentHandles();
        }
        // The click is used up even when no image is current.
        return true;
    }
    return PanelFrame::eventFilter(watched, event);
}

void GraphicsPanel::setFileName(const QString& name) {
    pictureFile->setText(name);
    pictureFile->setToolTip(name);
    // With 160 pixels inside the frame and no margin, room is 156: a name 156 wide is aligned
    // left, one of 157 is aligned right, which cuts off its beginning instead of its end.
    const int room = pictureFile->contentsRect().width() - 2 * pictureFile->margin() - 4;
    const bool fits = pictureFile->fontMetrics().horizontalAdvance(name) <= room;
    pictureFile->setAlignment((fits ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void GraphicsPanel::reproportion() {
    auto ref = m_objects.current(core::FamilyId::Graphicsbox);
    if (!ref)
        return;
    auto& ctx = m_objects.context();
    document::reproportion(ctx.document(), ctx.state(), ref->index);
    m_objects.showCurrentHandles();
}

void GraphicsPanel::rotateImage() {
    auto& ctx = m_objects.context();
    ctx.focusUtility();
    auto ref = m_objects.current(core::FamilyId::Graphicsbox);
    if (!ref)
        return;
    const core::ImageElement* e = ctx.document().image(ref->index);
    // A vector image is turned away before the document is touched, so its size and handles stay
    // as they are.
    if (e->viewer.imageFlags() == core::Picture::kVectorFlag) {
        ctx.dialogs().message(
            QCoreApplication::translate("Objects", "Only raster images (not vector images) can be rotated."),
            QString(), core::MsgButtons::Ok, core::MsgIcon::None);
        return;
    }
    document::rotateImage(ctx.document(), ctx.state(), ref->index);
    m_objects.showCurrentHandles();
}

void GraphicsPanel::importClicked() {
    if (!importListOpen(importButton)) {
        // The earlier choice stays.
        openImportList(importList, importButton, false);
        return;
    }
    // With no entry chosen n stays 0 and the name becomes "*Import*[0]"; row 3 gives
    // "*Import*[3]". The box shows the name even when no image is current to receive it.
    int n = 0;
    const auto chosen = importList->selectedItems();
    if (!chosen.isEmpty())
        n = importList->row(chosen.first());
    const QString name = imageImportPlaceholder(n);
    setFileName(name);
    if (auto ref = m_objects.current(core::FamilyId::Graphicsbox))
        document::importImage(m_objects.context().document(), ref->index, name);
    // closeImportList would also clear the selection; closing by hand keeps the chosen row for the
    // next opening.
    importButton->setText(QCoreApplication::translate("Objects", "&Import"));
    importList->hide();
}

} // namespace editor::objects
