// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Creation.h"

#include "core/EditorState.h"
#include "core/Numbers.h"
#include "core/Symbology.h"
#include "document/Anchors.h"
#include "document/FormDocument.h"

#include <QCoreApplication>

namespace document {

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;

namespace {

// Creates new objects on a form with the defaults of their kind, inside the undo step that the
// constructor opens. For text, codes, lines and shapes, newLabel takes the next slot number, and
// addLine or addShape then makes the visible element under that same number. newSymbol,
// newRotatedText and newImage set up their object in one call. The new object becomes the current
// one straight away, and bringUp or bringUpLine comes last, since it lifts the anchor above the
// line or shape made after it.
const QString kPlaceholder = QStringLiteral("Text Placeholder");

// What the creation command of a kind that lives in a text label slot puts into the label: the
// text, bar code and POSTNET objects themselves, the invisible anchors of lines and shapes.
struct SlotDefaults {
    float left;
    float width; // 0: fitted to the caption in its font (the plain text kind)
    float height;
    const char* caption; // nullptr: empty
    const char* tag;
    std::int16_t backStyle;
    // With nullopt, newLabel leaves the colour that the element was created with.
    std::optional<core::Colour> backColor;
    // When false, newLabel sets the border style to 0 instead and leaves alignment and link item
    // alone.
    bool textKind;        // the kinds of the Text Panel: alignment and field link
    const char* linkItem; // the Text Panel kinds; nullptr: empty
    // addShape copies this into the visible shape; the anchor itself does not carry it.
    std::int16_t shapeKind;
};

// The entries are function statics, so the returned pointer stays valid and callers need no copy.
// A kind missing from the switch, such as Symbol or Image, gives nullptr, which newLabel turns
// into nullopt.
const SlotDefaults* slotDefaults(ObjectKind kind) {
    // left, width, height, caption, tag, backStyle, backColor, textKind, linkItem, shapeKind
    static const SlotDefaults text{300, 0, 0, nullptr, "text", 0, std::nullopt, true, nullptr, 0};
    static const SlotDefaults barcode{300,  2880, 480, "Barcode", "barcode", 1, core::rgbColour(255, 255, 0),
                                      true, "1",  0};
    static const SlotDefaults postnet{300,  2880, 240, "Postnet", "postnet", 1, core::rgbColour(0, 128, 0),
                                      true, "2",  0};
    // Must agree with the ends in addLine: left 200 plus width 1080 gives 1280, and with
    // newLabel's top of 100 and this height of 200 the line at y 200 runs through the middle of
    // its anchor.
    static const SlotDefaults line{200, 1080, 200, nullptr, "line", 0, std::nullopt, false, nullptr, 0};
    static const SlotDefaults square{300, 720, 720, nullptr, "square", 0, std::nullopt, false, nullptr, 0};
    static const SlotDefaults circle{300, 720, 720, nullptr, "circle", 0, std::nullopt, false, nullptr, 2};
    switch (kind) {
    case ObjectKind::Text:
        return &text;
    case ObjectKind::BarCode:
        return &barcode;
    case ObjectKind::Postnet:
        return &postnet;
    case ObjectKind::Line:
        return &line;
    case ObjectKind::Square:
        return &square;
    case ObjectKind::Circle:
        return &circle;
    default:
        return nullptr;
    }
}

QString latin1OrNull(const char* s) {
    return s ? QString::fromLatin1(s) : QString();
}

} // namespace

QString creationText(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        return QCoreApplication::translate("Edit", "New Text Object");
    case ObjectKind::BarCode:
    case ObjectKind::Symbol:
        return QCoreApplication::translate("Edit", "New Bar Code");
    case ObjectKind::Postnet:
        return QCoreApplication::translate("Edit", "New PostNet Code");
    case ObjectKind::Square:
        return QCoreApplication::translate("Edit", "New Rectangle");
    case ObjectKind::Circle:
        return QCoreApplication::translate("Edit", "New Oval");
    case ObjectKind::Line:
        return QCoreApplication::translate("Edit", "New Line");
    case ObjectKind::RotatedText:
        return QCoreApplication::translate("Edit", "New Rotated Text");
    case ObjectKind::Image:
        return QCoreApplication::translate("Edit", "New Image");
    // With these kinds listed and no default label, a compiler can warn when a kind is added to
    // the enum without a name here.
    case ObjectKind::None:
    case ObjectKind::HorizontalLine:
    case ObjectKind::VerticalLine:
        break;
    }
    return QCoreApplication::translate("Edit", "New Object"); // made by no command
}

// Only references to doc and state are kept, so both must outlive the Creation. The kind fixes the
// step's name and is what newLabel and addShape look up their defaults by; the other creating
// methods do not check it.
Creation::Creation(document::FormDocument& doc, core::EditorState& state, ObjectKind kind)
    : m_doc(doc), m_state(state), m_kind(kind), m_step(doc, creationText(kind)) {}

// The other selected objects are dropped too, or the next command on the selection would still act
// on them.
void Creation::selectAlone(const ElementRef& ref) {
    m_state.currentObject = ref;
    m_state.others.clear();
}

// The kind is checked before nextSlot, because nextSlot uses up a number even when no element
// follows.
std::optional<ElementRef> Creation::newLabel() {
    const SlotDefaults* d = slotDefaults(m_kind);
    if (!d)
        return std::nullopt;
    const int slot = m_doc.nextSlot();
    if (slot == 0)
        return std::nullopt;
    const bool plainText = m_kind == ObjectKind::Text;
    const ElementRef ref{FamilyId::Textbox, slot};
    // createText has already announced the element when it returns, while it still holds the
    // template's values; the fields are filled in through the reference afterwards.
    core::TextElement& e = m_doc.createText(slot);
    selectAlone(ref);
    e.left = d->left;
    e.top = 100;
    if (plainText) { // sized from its caption in this font below
        e.fontName = QStringLiteral("Arial");
        e.fontSize = 12;
        e.fontBold = e.fontUnderline = e.fontItalic = false;
    } else {
        e.width = d->width;
        e.height = d->height;
    }
    e.caption = plainText ? kPlaceholder : latin1OrNull(d->caption);
    e.backStyle = d->backStyle;
    if (d->backColor)
        e.backColor = *d->backColor;
    if (d->textKind) {
        e.alignment = 0;
        e.linkItem = latin1OrNull(d->linkItem);
    } else {
        e.borderStyle = 0;
    }
    e.autoSize = plainText;
    e.tag = QString::fromLatin1(d->tag);
    e.visible = true;
    // Needs the font and caption set above, and has to run before the aspect ratio is taken, since
    // it changes the size.
    if (plainText)
        fitToCaption(e);
    m_state.aspectRatio = e.aspectRatio();
    return ref;
}

// Valid entries run from 0 to symbologyCount() - 1. A bad entry is turned away before nextSlot, so
// it costs no slot number.
std::optional<ElementRef> Creation::newSymbol(int entry, const SymbolFit& fit) {
    if (entry < 0 || entry >= core::symbologyCount())
        return std::nullopt;
    const int slot = m_doc.nextSlot();
    if (slot == 0)
        return std::nullopt;
    const core::Symbology& kind = core::symbologyAt(entry);
    const ElementRef ref{FamilyId::Textbox, slot};
    core::TextElement& e = m_doc.createText(slot);
    selectAlone(ref);
    e.left = 300;
    e.top = 100;
    e.caption = QString::fromLatin1(kind.sampleData);
    e.tag = QStringLiteral("symbol");
    e.linkItem = core::symbolLinkItem(kind.zint);
    // Starts from default options, so that only ean8 and the module width differ from them.
    e.symbol = core::SymbolOptions();
    e.symbol.ean8 = kind.ean8;
    // EAN's nominal module for the linear codes; half a millimetre reads well for the others.
    e.symbol.moduleMm = kind.linear ? 0.33f : 0.5f;
    e.backStyle = 0;
    e.borderStyle = 0;
    e.alignment = 0;
    e.autoSize = false;
    e.visible = true;
    // Runs once caption, link item and symbol options are in place, so fit can measure the
    // finished symbol. An empty fit is skipped and the size stays as created.
    if (fit)
        fit(e);
    m_state.aspectRatio = e.aspectRatio();
    return ref;
}

// Rotated texts are numbered by their own counter, so a full set of text slots does not stop this.
std::optional<ElementRef> Creation::newRotatedText() {
    const int index = m_doc.nextRotated();
    if (index == 0)
        return std::nullopt;
    const ElementRef ref{FamilyId::Rotextbox, index};
    core::RotatedTextElement& e = m_doc.createRotated(index);
    selectAlone(ref);
    e.left = 300;
    e.top = 100;
    e.caption = kPlaceholder;
    e.fontName = QStringLiteral("Arial");
    e.fontSize = 12;
    e.fontBold = e.fontUnderline = e.fontItalic = false;
    e.backStyle = 0;
    e.tag = QStringLiteral("rotate");
    e.visible = true;
    return ref;
}

std::optional<ElementRef> Creation::newImage(const QPointF& at) {
    const int index = m_doc.nextImage();
    if (index == 0)
        return std::nullopt;
    const ElementRef ref{FamilyId::Graphicsbox, index};
    core::ImageElement& e = m_doc.createImage(index);
    selectAlone(ref);
    e.left = core::finiteFloat(at.x(), 1.0e7f, 100);
    e.top = core::finiteFloat(at.y(), 1.0e7f, 100);
    e.width = 720;
    e.height = 720;
    // An image needs no tag: FormDocument::objectKind knows it by its family.
    e.tag.clear();
    e.visible = true;
    return ref;
}

// The slot must be the one newLabel returned, since line and anchor belong together by index
// alone.
void Creation::addLine(int slot) {
    core::LineElement& l = m_doc.createLine(slot);
    l.x1 = 200;
    l.y1 = 200;
    l.x2 = 1280;
    l.y2 = 200;
    l.borderColor = core::kWindowTextColour;
    l.borderWidth = 1;
    l.borderStyle = 1;
    l.visible = true;
}

// Has to follow newLabel: without an anchor in the slot nothing is made. The anchor gives the tag
// and the top-left corner, while width and height are not set here.
void Creation::addShape(int slot) {
    const core::TextElement* a = m_doc.text(slot);
    if (!a)
        return;
    const SlotDefaults* d = slotDefaults(m_kind);
    core::ShapeElement& s = m_doc.createShape(slot);
    s.shape = d ? d->shapeKind : 0;
    // The same tag makes objectKind report the same kind for the shape as for its anchor.
    s.tag = a->tag;
    s.left = a->left;
    s.top = a->top;
    s.borderColor = core::kBlack;
    s.borderStyle = 1;
    s.borderWidth = 1;
    s.fillColor = core::kWhite;
    s.fillStyle = 1;
    s.visible = true;
}

// The shape was created after its anchor and so got the later stacking number; giving the anchor a
// new one puts it in front again.
void Creation::bringUp(const ElementRef& ref, const ElementRef& drawn) {
    m_doc.bringToFront(ref);
    syncAnchor(m_doc, m_state, ref);
    m_doc.update(ref, [](core::ElementBase& e) { e.dragMode = 1; });
    // When the object draws itself, drawn equals ref and the update above is enough. Otherwise the
    // empty change is there only to have the drawn element repainted.
    if (!(drawn == ref))
        m_doc.update(drawn, [](core::ElementBase&) {});
}

// The anchor is not synchronised as in bringUp, because newLabel's defaults already fit the ends
// that addLine sets.
void Creation::bringUpLine(int slot) {
    m_doc.bringToFront({FamilyId::Textbox, slot});
    m_doc.update<core::TextElement>(slot, [](core::TextElement& a) { a.dragMode = 1; });
    m_doc.update<core::LineElement>(slot, [](core::LineElement&) {});
}

// Removes this one element only, not a line or shape in the same slot. Its number is not given
// back, so the next image gets a higher one.
void Creation::discard(const ElementRef& ref) {
    m_doc.removeElement(ref);
    m_state.clearSelection();
}

} // namespace document
