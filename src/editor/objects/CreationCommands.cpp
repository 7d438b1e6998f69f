// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/CreationCommands.h"

#include "core/Symbology.h"
#include "document/Creation.h"
#include "document/FormDocument.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/ObjectCommands.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/SymbolPanel.h"
#include "editor/objects/TextPanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace editor::objects {

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;

namespace {

// A restored pointer whatever way the image command ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

bool CreationCommands::failCreation(const QString& text) {
    m_objects.context().dialogs().message(text, QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
    return false;
}

// --- creation ---

void CreationCommands::create(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        createText();
        break;
    case ObjectKind::RotatedText:
        createRotatedText();
        break;
    case ObjectKind::Image:
        createImage();
        break;
    case ObjectKind::Line:
        createLine();
        break;
    case ObjectKind::Square:
        createSquare();
        break;
    case ObjectKind::Circle:
        createCircle();
        break;
    case ObjectKind::BarCode:
        createBarcode();
        break;
    case ObjectKind::Postnet:
        createPostnet();
        break;
    case ObjectKind::Symbol:
        createSymbol(lastSymbology);
        break;
    default:
        break;
    }
}

namespace {
QString fullForm() {
    return QCoreApplication::translate("Objects", "No more objects of this kind can be added to the form.");
}
} // namespace

// The new object brought up: front, handles; drawn: the element drawn for the object.
void CreationCommands::bringUpWithHandles(document::Creation& creation, const ElementRef& ref,
                                          const ElementRef& drawn) {
    creation.bringUp(ref, drawn);
    hideHandlesAndMarkers(m_objects.context());
    m_objects.context().showHandles();
}

namespace {

// How the creation command of a kind that lives in a text label slot shows its new object.
struct SlotPanel {
    PanelId panel;
    bool textControls; // the Text Panel kinds: style, alignment, font and colour controls
    bool numbering;    // the Text Panel kinds: the Numbering button
};

SlotPanel slotPanel(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        return {PanelId::Text, true, true};
    case ObjectKind::BarCode:
        return {PanelId::Text, false, true};
    case ObjectKind::Postnet:
        return {PanelId::Text, false, false};
    case ObjectKind::Line:
        return {PanelId::Line, false, false};
    default:
        return {PanelId::Shape, false, false};
    }
}

} // namespace

void CreationCommands::createText() {
    createInSlot(ObjectKind::Text);
}
void CreationCommands::createBarcode() {
    createInSlot(ObjectKind::BarCode);
}
void CreationCommands::createPostnet() {
    createInSlot(ObjectKind::Postnet);
}
void CreationCommands::createLine() {
    createInSlot(ObjectKind::Line);
}
void CreationCommands::createSquare() {
    createInSlot(ObjectKind::Square);
}
void CreationCommands::createCircle() {
    createInSlot(ObjectKind::Circle);
}

void CreationCommands::createInSlot(ObjectKind kind) {
    // The panel's setting up for the new object belongs to the creation's step.
    document::Creation creation(m_objects.context().document(), m_objects.context().state(), kind);
    const auto ref = creation.newLabel();
    if (!ref) {
        failCreation(fullForm());
        return;
    }
    const SlotPanel p = slotPanel(kind);
    m_objects.context().setInstructionsVisible(false);
    m_objects.context().showPanel(p.panel);
    if (p.panel == PanelId::Text)
        m_objects.showTextFrame(false);
    switch (p.panel) {
    case PanelId::Text:
        showNewOnTextPanel(creation, *ref, kind);
        break;
    case PanelId::Line:
        createLineOf(creation, *ref);
        break;
    default:
        createShapeOf(creation, *ref);
        break;
    }
}

// The rest of the text, bar code and POSTNET commands: the Text Panel set for the new object.
void CreationCommands::showNewOnTextPanel(document::Creation& creation, const ElementRef& ref,
                                          ObjectKind kind) {
    const SlotPanel p = slotPanel(kind);
    const bool plainText = kind == ObjectKind::Text;
    if (plainText) {
        m_objects.textPanel()->importList->setCurrentRow(-1);
        m_objects.textPanel()->importList->clearSelection();
    } else {
        m_objects.textPanel()->closeImportList();
    }
    m_objects.textPanel()->setTextControlsEnabled(p.textControls);
    m_objects.textPanel()->numberingButton->setEnabled(p.numbering);
    for (int i = 0; i < 3; ++i)
        m_objects.textPanel()->setStyle(i, false);
    m_objects.textPanel()->setAlignment(0);
    if (plainText)
        m_objects.rotatedTextPanel()->setRotationEntry(0);
    m_objects.textPanel()->setFieldText(QString());
    m_objects.context().setEditMenuEnabled(true);
    bringUpWithHandles(creation, ref, ref);
    m_objects.textPanel()->field->setFocus();
}

void CreationCommands::createSymbol(int entry) {
    if (entry < 0 || entry >= core::symbologyCount())
        return;
    document::Creation creation(m_objects.context().document(), m_objects.context().state(),
                                ObjectKind::Symbol);
    const auto ref = creation.newSymbol(entry, &SymbolPanel::fitToSymbol);
    if (!ref) {
        failCreation(fullForm());
        return;
    }
    lastSymbology = entry;
    m_objects.context().setInstructionsVisible(false);
    m_objects.textPanel()->closeImportList();
    m_objects.showTextFrame(true);
    if (const core::TextElement* e = m_objects.context().document().text(ref->index))
        m_objects.symbolPanel()->load(*e);
    m_objects.context().setEditMenuEnabled(true);
    bringUpWithHandles(creation, *ref, *ref);
    m_objects.symbolPanel()->field->setFocus();
}

void CreationCommands::createRotatedText() {
    auto& doc = m_objects.context().document();
    document::Creation creation(doc, m_objects.context().state(), ObjectKind::RotatedText);
    const auto ref = creation.newRotatedText();
    if (!ref)
        return; // failures of this command are not reported
    m_objects.measuringFont.name = QStringLiteral("Arial");
    m_objects.measuringFont.size = 12;
    m_objects.measuringFont.bold = false;
    m_objects.measuringFont.underline = false;

    m_objects.context().setInstructionsVisible(false);
    m_objects.context().showPanel(PanelId::RotatedText);
    m_objects.rotatedTextPanel()->importList->setCurrentRow(-1);
    m_objects.rotatedTextPanel()->importList->clearSelection();
    m_objects.rotatedTextPanel()->setRotationEntry(1); // "Down": angle 270, sized from the caption
    for (int i = 0; i < 3; ++i)
        m_objects.rotatedTextPanel()->setStyle(i, false);
    m_objects.rotatedTextPanel()->setFieldText(QString());
    m_objects.context().setEditMenuEnabled(true);
    if (const core::RotatedTextElement* r = doc.rotated(ref->index))
        m_objects.context().state().aspectRatio = r->aspectRatio();
    bringUpWithHandles(creation, *ref, *ref);
    m_objects.rotatedTextPanel()->field->setFocus();
}

void CreationCommands::createImage() {
    createImageWith(QString(), QPointF(100, 100));
}

void CreationCommands::createImageFrom(const QString& file, const QPointF& at) {
    if (!file.isEmpty())
        createImageWith(file, at);
}

void CreationCommands::createImageWith(const QString& file, const QPointF& at) {
    auto& doc = m_objects.context().document();
    document::Creation creation(doc, m_objects.context().state(), ObjectKind::Image);
    const auto ref = creation.newImage(at);
    if (!ref) {
        failCreation(fullForm());
        return;
    }
    m_objects.loadImageFile(ref->index, file);
    // The hourglass from the loaded file to the end of the command.
    WaitCursor wait;
    const core::ImageElement* img = doc.image(ref->index);
    if (!img || img->viewer.picture().isEmpty()) {
        // No file chosen: the index stays empty and nothing is current.
        creation.discard(*ref);
        return;
    }
    m_objects.context().state().aspectRatio = img->aspectRatio();
    m_objects.context().setInstructionsVisible(false);
    m_objects.context().showPanel(PanelId::Graphics);
    m_objects.graphicsPanel()->setFileName(img->tag);
    m_objects.context().setEditMenuEnabled(false);
    bringUpWithHandles(creation, *ref, *ref);
}

// The rest of the line command: the visible line in the anchor's slot.
void CreationCommands::createLineOf(document::Creation& creation, const ElementRef& ref) {
    const int slot = ref.index;
    m_objects.context().setEditMenuEnabled(false);
    creation.addLine(slot);
    m_objects.linePanel()->setWidthEntry(0);
    m_objects.linePanel()->setStyleEntry(0);
    // The anchor takes the mouse: it lies in front of its line.
    creation.bringUpLine(slot);
    showLineMarkers(m_objects.context(), slot);
}

// The rest of the square and circle commands: the visible shape in the anchor's slot.
void CreationCommands::createShapeOf(document::Creation& creation, const ElementRef& ref) {
    m_objects.context().setEditMenuEnabled(false);
    creation.addShape(ref.index);
    m_objects.shapePanel()->setFillStyleEntry(1);   // "Transparent"
    m_objects.shapePanel()->setBorderStyleEntry(0); // "Solid"
    m_objects.shapePanel()->setThicknessEntry(0);   // "1", which enables the border style list
    bringUpWithHandles(creation, ref, {FamilyId::Shapebox, ref.index});
}

} // namespace editor::objects
