/*
 * Holds a design's elements in five indexed families and tells views through signals what changed.
 * An index comes from one of the counters, then a create call puts a copy of the family's template
 * there with a fresh stacking number. Creating emits nothing, so the caller sets the element up
 * and then calls touch() or touchAll(). Text, shape and line elements share slot numbers, which
 * ties a shape or line to its anchor. One stacking counter serves all families, so their elements
 * can be sorted into a single order.
 */
#include "core/FormDocument.h"

#include "core/Units.h"

#include <algorithm>
#include <utility>

namespace core {

FormDocument::FormDocument(QObject* parent) : QObject(parent) {
    // Templates: what a new element copies before its creation command sets it up.
    textboxes.templ().fontName = QStringLiteral("Arial");
    textboxes.templ().fontSize = 9;
    // The templates stay hidden, but Family::create sets visible on each copy, so new elements do
    // show.
    textboxes.templ().visible = false;
    shapeboxes.templ().visible = false;
    lineboxes.templ().visible = false;
    graphicsboxes.templ().visible = false;
    rotextboxes.templ().visible = false;
}

void FormDocument::setFormat(const SheetFormat& f) {
    m_format = f;
    emit formatChanged();
}

void FormDocument::setCounters(int slotCounter, int images, int rotated) {
    // Clamping keeps a count from outside within the range the next... functions work in, so the
    // following index is at least 1.
    m_slotCount = std::clamp(slotCounter, 0, kMaxElementIndex);
    m_imageCount = std::clamp(images, 0, kMaxElementIndex);
    m_rotatedCount = std::clamp(rotated, 0, kMaxElementIndex);
}

// The 0 returned on exhaustion is the template's index, which Family::create must not be given, so
// callers test for it first.
int FormDocument::nextSlot() { return m_slotCount < kMaxElementIndex ? ++m_slotCount : 0; }
int FormDocument::nextImage() { return m_imageCount < kMaxElementIndex ? ++m_imageCount : 0; }
int FormDocument::nextRotated() { return m_rotatedCount < kMaxElementIndex ? ++m_rotatedCount : 0; }

// An element already in the slot is replaced, which ends pointers to it. The reference returned
// survives later growth of the family.
TextElement& FormDocument::createText(int slot) {
    auto& e = textboxes.create(slot);
    e.stacking = nextStacking();
    return e;
}
ShapeElement& FormDocument::createShape(int slot) {
    auto& e = shapeboxes.create(slot);
    e.stacking = nextStacking();
    return e;
}
LineElement& FormDocument::createLine(int slot) {
    auto& e = lineboxes.create(slot);
    e.stacking = nextStacking();
    return e;
}
ImageElement& FormDocument::createImage(int index) {
    auto& e = graphicsboxes.create(index);
    e.stacking = nextStacking();
    return e;
}
RotatedTextElement& FormDocument::createRotated(int index) {
    auto& e = rotextboxes.create(index);
    e.stacking = nextStacking();
    return e;
}

void FormDocument::removeElement(const ElementRef& ref) {
    // The area has to be read before the removal, since bounds() gives an empty rectangle for a
    // missing element.
    QRectF before = bounds(ref);
    bool gone = false;
    switch (ref.family) {
    case FamilyId::Textbox: gone = textboxes.remove(ref.index); break;
    case FamilyId::Shapebox: gone = shapeboxes.remove(ref.index); break;
    case FamilyId::Linebox: gone = lineboxes.remove(ref.index); break;
    case FamilyId::Graphicsbox: gone = graphicsboxes.remove(ref.index); break;
    case FamilyId::Rotextbox: gone = rotextboxes.remove(ref.index); break;
    }
    if (gone)
        emit elementRemoved(ref, before);
}

void FormDocument::removeObject(const ElementRef& ref) {
    // The visible shape or line has the same index as its anchor. Both families are tried without
    // asking the kind, as removing a missing element does nothing and emits nothing.
    if (ref.family == FamilyId::Textbox) {
        removeElement({FamilyId::Shapebox, ref.index});
        removeElement({FamilyId::Linebox, ref.index});
    }
    removeElement(ref);
}

void FormDocument::clearForm() {
    textboxes.clear();
    shapeboxes.clear();
    lineboxes.clear();
    graphicsboxes.clear();
    rotextboxes.clear();
    // The stacking counter is left running; only the index counters restart, so the next slot is 1
    // again.
    m_slotCount = m_imageCount = m_rotatedCount = 0;
    emit everythingChanged();
}

void FormDocument::swapContents(FormDocument& other) {
    std::swap(textboxes, other.textboxes);
    std::swap(shapeboxes, other.shapeboxes);
    std::swap(lineboxes, other.lineboxes);
    std::swap(graphicsboxes, other.graphicsboxes);
    std::swap(rotextboxes, other.rotextboxes);
    std::swap(m_slotCount, other.m_slotCount);
    std::swap(m_imageCount, other.m_imageCount);
    std::swap(m_rotatedCount, other.m_rotatedCount);
    // The stacking counter travels with its elements; otherwise a new element could get a number
    // below theirs and land behind them.
    std::swap(m_stacking, other.m_stacking);
    // A copy is needed because setFormat overwrites m_format. Both formats go through setFormat so
    // that each document emits formatChanged, by which time the elements are already exchanged.
    const SheetFormat mine = m_format;
    setFormat(other.m_format);
    other.setFormat(mine);
    emit everythingChanged();
    other.touchAll();
}

ElementBase* FormDocument::element(const ElementRef& ref) {
    switch (ref.family) {
    case FamilyId::Textbox: return textboxes.find(ref.index);
    case FamilyId::Shapebox: return shapeboxes.find(ref.index);
    case FamilyId::Linebox: return lineboxes.find(ref.index);
    case FamilyId::Graphicsbox: return graphicsboxes.find(ref.index);
    case FamilyId::Rotextbox: return rotextboxes.find(ref.index);
    }
    return nullptr;
}

const ElementBase* FormDocument::element(const ElementRef& ref) const {
    return const_cast<FormDocument*>(this)->element(ref);
}

ObjectKind FormDocument::objectKind(const ElementRef& ref) const {
    const ElementBase* e = element(ref);
    if (!e)
        return ObjectKind::None;
    // Rotated text and images are known by their family; the others are told apart by their tag.
    switch (ref.family) {
    case FamilyId::Rotextbox: return ObjectKind::RotatedText;
    case FamilyId::Graphicsbox: return ObjectKind::Image;
    default: return kindFromTag(e->tag);
    }
}

int FormDocument::elementCount() const {
    return textboxes.size() + shapeboxes.size() + lineboxes.size() + graphicsboxes.size() +
           rotextboxes.size();
}

void FormDocument::bringToFront(const ElementRef& ref) {
    if (ElementBase* e = element(ref)) {
        e->stacking = nextStacking();
        // The place stays the same, so the current bounds serve as the area before the change.
        emit elementChanged(ref, bounds(ref));
    }
}

std::vector<ElementRef> FormDocument::stackingOrder() const {
    std::vector<std::pair<std::uint64_t, ElementRef>> all;
    all.reserve(static_cast<std::size_t>(elementCount()));
    auto add = [&](FamilyId f) {
        // The family is captured by value because it is a parameter of add, gone by the time
        // forEach runs the visitor.
        return [&all, f](int i, const ElementBase& e) { all.push_back({e.stacking, ElementRef{f, i}}); };
    };
    textboxes.forEach(add(FamilyId::Textbox));
    shapeboxes.forEach(add(FamilyId::Shapebox));
    lineboxes.forEach(add(FamilyId::Linebox));
    graphicsboxes.forEach(add(FamilyId::Graphicsbox));
    rotextboxes.forEach(add(FamilyId::Rotextbox));
    // The sort is not stable, so a definite order relies on stacking numbers being distinct, as
    // those from nextStacking() are.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ElementRef> out;
    out.reserve(all.size());
    for (const auto& p : all)
        out.push_back(p.second);
    return out;
}

QRectF FormDocument::bounds(const ElementRef& ref) const {
    if (ref.family == FamilyId::Linebox) {
        const LineElement* l = lineboxes.find(ref.index);
        if (!l)
            return QRectF();
        // A line's area comes from its end points, not left and top. Normalizing allows any
        // direction: (300, 200) to (100, 500) gives left 100, top 200, width 200, height 300.
        return QRectF(QPointF(l->x1, l->y1), QPointF(l->x2, l->y2)).normalized();
    }
    const ElementBase* e = element(ref);
    if (!e)
        return QRectF();
    return QRectF(e->left, e->top, e->width, e->height);
}

void FormDocument::touch(const ElementRef& ref, const QRectF& before) { emit elementChanged(ref, before); }

void FormDocument::touchAll() { emit everythingChanged(); }

} // namespace core
