// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FormDocument.h"

#include "core/Units.h"

#include <algorithm>
#include <utility>

namespace document {

// Keeps the elements of a two-sided form in one family per element type and announces changes by
// signals. The shown side lives in this object and the other in m_hidden, a second FormDocument
// whose own m_hidden stays null, which ends the nesting. showSide exchanges the two designs, so
// code that reads the families meets the shown side. Changing calls such as setFormat and
// removeElement warn m_recorder before they touch the data and emit afterwards, while restore and
// restoreFormat leave the recorder out.
FormDocument::FormDocument(QObject* parent) : FormDocument(HiddenSide{}) {
    setParent(parent);
    m_hidden = std::unique_ptr<FormDocument>(new FormDocument(HiddenSide{}));
}

FormDocument::~FormDocument() = default;

FormDocument::FormDocument(HiddenSide) : QObject(nullptr) {
    // Templates: what a new element copies before its creation command sets it up.
    m_textboxes.templ().fontName = QStringLiteral("Arial");
    m_textboxes.templ().fontSize = 9;
    // New elements start invisible, so whoever creates one must set visible, as each creating
    // method of Creation does.
    m_textboxes.templ().visible = false;
    m_shapeboxes.templ().visible = false;
    m_lineboxes.templ().visible = false;
    m_graphicsboxes.templ().visible = false;
    m_rotextboxes.templ().visible = false;
}

void FormDocument::setFormat(const SheetFormat& f) {
    // Has to come before the assignment, while the old format can still be read.
    if (m_recorder)
        m_recorder->aboutToChangeFormat();
    // Both sides share one format, so the hidden side gets a copy at once and showSide need not
    // exchange it.
    m_format = f;
    if (m_hidden)
        m_hidden->m_format = f;
    emit formatChanged();
}

// Does the same as setFormat without telling the recorder, so that putting an earlier format back
// is not itself recorded.
void FormDocument::restoreFormat(const SheetFormat& f) {
    m_format = f;
    if (m_hidden)
        m_hidden->m_format = f;
    emit formatChanged();
}

// Does nothing when the side is already shown or the document has no hidden side. The signals come
// after both the designs and m_side have changed, so a listener reads the new side.
void FormDocument::showSide(Side side) {
    if (side == m_side || !m_hidden)
        return;
    if (m_recorder)
        m_recorder->aboutToSwitchSide();
    swapDesign(*m_hidden);
    m_side = side;
    emit sideChanged();
    emit everythingChanged();
}

// While the back is shown, the front's design lies in m_hidden: design(Side::Back) is then this
// object and design(Side::Front) the hidden one.
const FormDocument& FormDocument::design(Side side) const {
    return side == m_side || !m_hidden ? *this : *m_hidden;
}

// The counters travel with their families, or nextSlot could hand out an index already in use on
// the other side. Format, side and recorder stay where they are, and nothing is emitted, which is
// left to the caller.
void FormDocument::swapDesign(FormDocument& other) {
    std::swap(m_textboxes, other.m_textboxes);
    std::swap(m_shapeboxes, other.m_shapeboxes);
    std::swap(m_lineboxes, other.m_lineboxes);
    std::swap(m_graphicsboxes, other.m_graphicsboxes);
    std::swap(m_rotextboxes, other.m_rotextboxes);
    std::swap(m_slotCount, other.m_slotCount);
    std::swap(m_imageCount, other.m_imageCount);
    std::swap(m_rotatedCount, other.m_rotatedCount);
    std::swap(m_stacking, other.m_stacking);
}

// Each counter is the last number handed out, so after 0 the next is 1, and a negative value is
// raised to 0. A counter below an index in use would let that index be handed out again.
void FormDocument::setCounters(int slotCounter, int images, int rotated) {
    m_slotCount = std::clamp(slotCounter, 0, core::kMaxElementIndex);
    m_imageCount = std::clamp(images, 0, core::kMaxElementIndex);
    m_rotatedCount = std::clamp(rotated, 0, core::kMaxElementIndex);
}

// A counter at 4 gives 5. At kMaxElementIndex the result is 0, meaning full, and the counter
// stays. Numbers of removed elements are not reused.
int FormDocument::nextSlot() {
    return m_slotCount < core::kMaxElementIndex ? ++m_slotCount : 0;
}
int FormDocument::nextImage() {
    return m_imageCount < core::kMaxElementIndex ? ++m_imageCount : 0;
}
int FormDocument::nextRotated() {
    return m_rotatedCount < core::kMaxElementIndex ? ++m_rotatedCount : 0;
}

// The recorder is told before the element exists, so it can note that there was none. The signal
// carries an empty rectangle because nothing was covered before, and it goes out before the caller
// has filled in the element.
template <class T> T& FormDocument::createIn(int index) {
    const ElementRef ref{familyOf<T>(), index};
    if (m_recorder)
        m_recorder->aboutToChange(ref);
    auto& e = family<T>().create(index);
    e.stacking = nextStacking();
    emit elementChanged(ref, QRectF());
    return e;
}

TextElement& FormDocument::createText(int slot) {
    return createIn<TextElement>(slot);
}
ShapeElement& FormDocument::createShape(int slot) {
    return createIn<ShapeElement>(slot);
}
LineElement& FormDocument::createLine(int slot) {
    return createIn<LineElement>(slot);
}
ImageElement& FormDocument::createImage(int index) {
    return createIn<ImageElement>(index);
}
RotatedTextElement& FormDocument::createRotated(int index) {
    return createIn<RotatedTextElement>(index);
}

void FormDocument::removeElement(const ElementRef& ref) {
    if (!exists(ref))
        return;
    if (m_recorder)
        m_recorder->aboutToChange(ref);
    // Taken before the removal, since bounds() is empty for an element that no longer exists;
    // listeners need the old area to repaint it.
    QRectF before = bounds(ref);
    bool gone = false;
    visitFamily(*this, ref.family, [&](auto& family) { gone = family.remove(ref.index); });
    if (gone)
        emit elementRemoved(ref, before);
}

// Returns a copy, or monostate when there is no such element. Handing the result to restore brings
// back either state, as monostate makes restore remove the element.
ElementValue FormDocument::value(const ElementRef& ref) const {
    ElementValue out = std::monostate{};
    visitFamily(*this, ref.family, [&](const auto& family) {
        if (const auto* e = family.find(ref.index))
            out = *e;
    });
    return out;
}

void FormDocument::restore(const ElementRef& ref, const ElementValue& v) {
    if (ref.index <= 0)
        return;
    const QRectF before = bounds(ref);
    const bool existed = exists(ref);
    // The value becomes the element when it is one of ref's family.
    bool matched = false;
    // T is the element type of ref's family, so get_if succeeds only when v holds that very type;
    // a shape's value given with a Textbox ref leaves matched false.
    visitFamily(*this, ref.family, [&]<class T>(Family<T>& family) {
        if (const T* e = std::get_if<T>(&v)) {
            family.create(ref.index) = *e;
            matched = true;
        }
    });
    if (matched) {
        if (const ElementBase* e = element(ref))
            m_stacking = std::max(m_stacking, e->stacking);
        emit elementChanged(ref, before);
        return;
    }
    // No value (or one of another family): the element goes.
    if (!existed)
        return;
    visitFamily(*this, ref.family, [&](auto& family) { family.remove(ref.index); });
    emit elementRemoved(ref, before);
}

// A line or shape shares its anchor's index and goes with it. removeElement ignores what does not
// exist, so a plain text passes through the same calls, and each real removal is recorded and
// announced by itself.
void FormDocument::removeObject(const ElementRef& ref) {
    if (ref.family == FamilyId::Textbox) {
        removeElement({FamilyId::Shapebox, ref.index});
        removeElement({FamilyId::Linebox, ref.index});
    }
    removeElement(ref);
}

void FormDocument::clearForm() {
    if (m_recorder)
        m_recorder->aboutToClear();
    m_textboxes.clear();
    m_shapeboxes.clear();
    m_lineboxes.clear();
    m_graphicsboxes.clear();
    m_rotextboxes.clear();
    m_slotCount = m_imageCount = m_rotatedCount = 0;
    // Remembered before m_side is reset, so that sideChanged goes out only if the side really
    // changed, and only after both sides are empty.
    const bool wasBack = m_side == Side::Back;
    if (m_hidden) {
        // The shown families are emptied above; the other side's go too, and the front shows.
        m_hidden->clearDesign();
        m_side = Side::Front;
    }
    if (wasBack)
        emit sideChanged();
    emit everythingChanged();
}

// Empties one design without recorder or signals; clearForm calls it on the hidden side and
// announces the result for the whole document.
void FormDocument::clearDesign() {
    m_textboxes.clear();
    m_shapeboxes.clear();
    m_lineboxes.clear();
    m_graphicsboxes.clear();
    m_rotextboxes.clear();
    m_slotCount = m_imageCount = m_rotatedCount = 0;
    m_stacking = 0;
}

void FormDocument::swapContents(FormDocument& other) {
    // Everything is replaced: for the undo history as good as a new form.
    if (m_recorder)
        m_recorder->aboutToClear();
    if (other.m_recorder)
        other.m_recorder->aboutToClear();
    swapDesign(other);
    const bool sideChanges = m_side != other.m_side;
    std::swap(m_side, other.m_side);
    // The hidden designs change places only when both documents have one.
    if (m_hidden && other.m_hidden)
        m_hidden->swapDesign(*other.m_hidden);
    // A copy is needed because the next line overwrites m_format. restoreFormat is used as both
    // recorders have already been told above.
    const SheetFormat mine = m_format;
    restoreFormat(other.m_format);
    other.restoreFormat(mine);
    if (sideChanges) {
        emit sideChanged();
        emit other.sideChanged();
    }
    emit everythingChanged();
    other.touchAll();
}

namespace {
// Indexes are kept, gaps included: elements 1 and 4 stay 1 and 4, so anchors still match their
// lines and shapes.
template <class T> void copyFamily(Family<T>& to, const Family<T>& from) {
    to.clear();
    to.templ() = from.templ();
    from.forEach([&to](int index, const T& e) { to.create(index) = e; });
}
} // namespace

// Neither tells the recorder nor emits anything; touchAll can announce the new contents. The side
// is taken over only together with the hidden design, since it says which design is the hidden
// one.
void FormDocument::copyContentsOf(const FormDocument& other) {
    copyDesign(other);
    m_format = other.m_format;
    if (m_hidden && other.m_hidden) {
        m_hidden->copyDesign(*other.m_hidden);
        m_hidden->m_format = other.m_format;
        m_side = other.m_side;
    }
}

void FormDocument::copyDesign(const FormDocument& other) {
    copyFamily(m_textboxes, other.m_textboxes);
    copyFamily(m_shapeboxes, other.m_shapeboxes);
    copyFamily(m_lineboxes, other.m_lineboxes);
    copyFamily(m_graphicsboxes, other.m_graphicsboxes);
    copyFamily(m_rotextboxes, other.m_rotextboxes);
    m_slotCount = other.m_slotCount;
    m_imageCount = other.m_imageCount;
    m_rotatedCount = other.m_rotatedCount;
    m_stacking = other.m_stacking;
}

ElementBase* FormDocument::mutableElement(const ElementRef& ref) {
    ElementBase* out = nullptr;
    visitFamily(*this, ref.family, [&](auto& family) { out = family.find(ref.index); });
    return out;
}

const ElementBase* FormDocument::element(const ElementRef& ref) const {
    // The const_cast changes nothing: mutableElement only looks the element up, and the result is
    // const again.
    return const_cast<FormDocument*>(this)->mutableElement(ref);
}

// Labels, shapes and lines are told apart by their tag, not their family, so a text label tagged
// as a line counts as a line.
ObjectKind FormDocument::objectKind(const ElementRef& ref) const {
    const ElementBase* e = element(ref);
    if (!e)
        return ObjectKind::None;
    switch (ref.family) {
    case FamilyId::Rotextbox:
        return ObjectKind::RotatedText;
    case FamilyId::Graphicsbox:
        return ObjectKind::Image;
    default:
        return core::kindFromTag(e->tag);
    }
}

int FormDocument::elementCount() const {
    return textboxes.size() + shapeboxes.size() + lineboxes.size() + graphicsboxes.size() +
           rotextboxes.size();
}

// Only the order of the numbers counts, so the gap left by the old number does no harm.
void FormDocument::bringToFront(const ElementRef& ref) {
    update(ref, [this](ElementBase& e) { e.stacking = nextStacking(); });
}

// Lists the shown side from back to front: numbers 3, 1 and 2 on a text, a line and an image give
// line, image, text. std::sort is not stable, so elements with equal numbers come in no fixed
// order.
std::vector<ElementRef> FormDocument::stackingOrder() const {
    std::vector<std::pair<std::uint64_t, ElementRef>> all;
    all.reserve(static_cast<std::size_t>(elementCount()));
    auto add = [&](FamilyId f) {
        // f is captured by value because the returned lambda outlives this call of add.
        return [&all, f](int i, const ElementBase& e) { all.push_back({e.stacking, ElementRef{f, i}}); };
    };
    m_textboxes.forEach(add(FamilyId::Textbox));
    m_shapeboxes.forEach(add(FamilyId::Shapebox));
    m_lineboxes.forEach(add(FamilyId::Linebox));
    m_graphicsboxes.forEach(add(FamilyId::Graphicsbox));
    m_rotextboxes.forEach(add(FamilyId::Rotextbox));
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
        // Ends may be given in either direction: (1280, 200) to (200, 500) becomes left 200, top
        // 200, width 1080, height 300. A horizontal line has height 0, so an empty rectangle does
        // not prove that the line is missing.
        return QRectF(QPointF(l->x1, l->y1), QPointF(l->x2, l->y2)).normalized();
    }
    const ElementBase* e = element(ref);
    if (!e)
        return QRectF();
    return QRectF(e->left, e->top, e->width, e->height);
}

void FormDocument::touchAll() {
    emit everythingChanged();
}

} // namespace document
