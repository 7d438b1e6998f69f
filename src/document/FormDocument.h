// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one design the Form Editor holds: the sheet format and five element families with their
// counters. Readers get the families const; every change goes through the entries below
// (create, update, remove, restore, setFormat), which tell a change recorder (the editor's undo
// history) what an element was before it changes and emit the change so that views repaint.
// No widget code lives here.
//
// A form has two sides, a front and a back design of the same label on the same sheet format.
// The families below are always those of the side shown (showSide switches), so every
// operation works unchanged on the side the editor shows; the other side waits in a document of
// its own (design()). A form whose back holds no element is single-sided.

#include "core/Elements.h"
#include "core/Family.h"
#include "core/ObjectKind.h"
#include "core/SheetFormat.h"

#include <QObject>
#include <QRectF>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace document {

// The element types are core's plain values; the document is what holds and changes them.
using core::ElementBase;
using core::ElementRef;
using core::Family;
using core::FamilyId;
using core::ImageElement;
using core::LineElement;
using core::ObjectKind;
using core::RotatedTextElement;
using core::ShapeElement;
using core::SheetFormat;
using core::TextElement;

// The whole value of one element, or monostate where there is none.
using ElementValue =
    std::variant<std::monostate, TextElement, ShapeElement, LineElement, ImageElement, RotatedTextElement>;

// The two designs of a form.
enum class Side { Front, Back };

// Told before the document changes (the undo history implements it).
class ChangeRecorder {
public:
    virtual ~ChangeRecorder() = default;
    // ref is about to be created, changed or removed.
    virtual void aboutToChange(const ElementRef& ref) = 0;
    // The sheet format is about to change.
    virtual void aboutToChangeFormat() = 0;
    // Every element is about to go (a new form, a form read from a file).
    virtual void aboutToClear() = 0;
    // The document is about to show its other side (nothing of the form changes).
    virtual void aboutToSwitchSide() {}
};

class FormDocument : public QObject {
    Q_OBJECT
public:
    explicit FormDocument(QObject* parent = nullptr);
    ~FormDocument() override;

    // --- sides ---
    // The side whose design the families hold (and the operations change).
    Side side() const { return m_side; }
    // Shows the other design: the families become that side's, the sheet format stays. Not a
    // change of the form (nothing is recorded); views hear sideChanged and everythingChanged.
    void showSide(Side side);
    // A side's design as a document of its own (this one for the side shown), with the shared
    // sheet format. The reference lasts as long as this document; which object holds which side
    // changes with showSide.
    const FormDocument& design(Side side) const;
    // The back holds at least one element: the form is two-sided.
    bool hasBack() const { return design(Side::Back).elementCount() > 0; }

    // --- sheet format ---
    const SheetFormat& format() const { return m_format; }
    void setFormat(const SheetFormat& f);

    // --- families (const: a change goes through update) ---
private:
    Family<TextElement> m_textboxes;
    Family<ShapeElement> m_shapeboxes;
    Family<LineElement> m_lineboxes;
    Family<ImageElement> m_graphicsboxes;
    Family<RotatedTextElement> m_rotextboxes;

public:
    const Family<TextElement>& textboxes = m_textboxes;
    const Family<ShapeElement>& shapeboxes = m_shapeboxes;
    const Family<LineElement>& lineboxes = m_lineboxes;
    const Family<ImageElement>& graphicsboxes = m_graphicsboxes;
    const Family<RotatedTextElement>& rotextboxes = m_rotextboxes;

    // The templates new elements copy (the form file reader sets them up).
    TextElement& textTemplate() { return m_textboxes.templ(); }

    // --- counters: highest index handed out; only grow until clearForm ---
    int slotCount() const { return m_slotCount; }
    int imageCount() const { return m_imageCount; }
    int rotatedCount() const { return m_rotatedCount; }
    // Set by the form file reader from the last record of each family.
    void setCounters(int slotCounter, int images, int rotated);

    // Hands out the next index of a family (counter + 1); 0 when the 16-bit counter is exhausted.
    int nextSlot();
    int nextImage();
    int nextRotated();

    // Creates elements at an index from their family's template and brings them to the front.
    // The counters are not touched: allocation is nextSlot() and friends. The reference is for
    // setting up the new element at once (its change signal follows at the end of the step
    // that records it, or with the first update).
    TextElement& createText(int slot);
    ShapeElement& createShape(int slot);
    LineElement& createLine(int slot);
    ImageElement& createImage(int index);
    RotatedTextElement& createRotated(int index);

    // Destroys the elements of an object (for a shape or line anchor also its Shapebox/Linebox).
    void removeObject(const ElementRef& ref);
    // Destroys one element only; missing is no error.
    void removeElement(const ElementRef& ref);

    // Empties every family of both sides and sets the counters to 0; the front is shown and the
    // sheet format stays.
    void clearForm();
    // Takes over the sheet format, elements, counters and stacking of other (both sides, and the
    // side it shows), which is left with this document's former contents (Open reads a file
    // aside and takes it only once it is read).
    // Views hear of the new format and of everything.
    void swapContents(FormDocument& other);
    // Becomes a copy of other's sheet format, elements, counters and stacking (both sides, and the
    // side it shows), without signals and not recorded: a snapshot to read elsewhere (texts and
    // pictures are shared, not copied).
    void copyContentsOf(const FormDocument& other);

    // --- the one way to change an element ---
    // Runs change on element ref (of type T, which must match ref's family), tells the recorder
    // first and emits elementChanged with the old bounds after; false (and no call) when the
    // element does not exist.
    template <class T, class F> bool update(int index, F&& change) {
        return changeElement(ElementRef{familyOf<T>(), index}, family<T>().find(index),
                             std::forward<F>(change));
    }
    // The same for the properties every element has, whatever its family.
    template <class F> bool update(const ElementRef& ref, F&& change) {
        return changeElement(ref, mutableElement(ref), std::forward<F>(change));
    }

    // For the form file reader, which builds a whole form in one go (into a document of its own
    // or right after clearForm, where the undo history starts afresh): a mutable element,
    // not recorded. Nothing else writes through it.
    template <class T> T* readerElement(int index) { return family<T>().find(index); }
    // The same reader's placing of an element in front of all others, not announced either.
    void readerBringToFront(const ElementRef& ref) {
        if (ElementBase* e = mutableElement(ref))
            e->stacking = nextStacking();
    }

    // --- values, for the undo history ---
    ElementValue value(const ElementRef& ref) const;
    // Puts ref back to value (monostate removes it), stacking number included; not recorded.
    void restore(const ElementRef& ref, const ElementValue& value);
    // Puts the sheet format back; not recorded.
    void restoreFormat(const SheetFormat& f);
    void setRecorder(ChangeRecorder* recorder) { m_recorder = recorder; }
    ChangeRecorder* recorder() const { return m_recorder; }

    // --- lookup ---
    const ElementBase* element(const ElementRef& ref) const;
    const TextElement* text(int slot) const { return m_textboxes.find(slot); }
    const ShapeElement* shape(int slot) const { return m_shapeboxes.find(slot); }
    const LineElement* line(int slot) const { return m_lineboxes.find(slot); }
    const ImageElement* image(int index) const { return m_graphicsboxes.find(index); }
    const RotatedTextElement* rotated(int index) const { return m_rotextboxes.find(index); }
    bool exists(const ElementRef& ref) const { return element(ref) != nullptr; }

    template <class T> static constexpr FamilyId familyOf() {
        if constexpr (std::is_same_v<T, TextElement>)
            return FamilyId::Textbox;
        else if constexpr (std::is_same_v<T, ShapeElement>)
            return FamilyId::Shapebox;
        else if constexpr (std::is_same_v<T, LineElement>)
            return FamilyId::Linebox;
        else if constexpr (std::is_same_v<T, ImageElement>)
            return FamilyId::Graphicsbox;
        else
            return FamilyId::Rotextbox;
    }

    ObjectKind objectKind(const ElementRef& ref) const;

    // Number of existing elements over all families.
    int elementCount() const;

    // --- stacking order ---
    void bringToFront(const ElementRef& ref);
    // Every existing element in stacking order (back to front).
    std::vector<ElementRef> stackingOrder() const;

    // The area an element covers on the label, in twips (lines: their bounding box).
    QRectF bounds(const ElementRef& ref) const;

    // --- notifications ---
    // Many changes at once: views redraw everything.
    void touchAll();
    // A new element has been set up through the reference its create call gave: views show
    // it (the undo history calls this at the end of the step that created it).
    void created(const ElementRef& ref) { emit elementChanged(ref, QRectF()); }

signals:
    void elementChanged(core::ElementRef ref, QRectF before);
    void elementRemoved(core::ElementRef ref, QRectF before);
    void everythingChanged();
    void formatChanged();
    // The other side is shown now (showSide, or undo of a step made on it).
    void sideChanged();

private:
    std::uint64_t nextStacking() { return ++m_stacking; }
    ElementBase* mutableElement(const ElementRef& ref);
    template <class T> Family<T>& family() {
        if constexpr (std::is_same_v<T, TextElement>)
            return m_textboxes;
        else if constexpr (std::is_same_v<T, ShapeElement>)
            return m_shapeboxes;
        else if constexpr (std::is_same_v<T, LineElement>)
            return m_lineboxes;
        else if constexpr (std::is_same_v<T, ImageElement>)
            return m_graphicsboxes;
        else
            return m_rotextboxes;
    }
    template <class T> T& createIn(int index);
    // Calls f with self's family of elements that id names (const for a const self).
    template <class Self, class F> static void visitFamily(Self& self, FamilyId id, F&& f) {
        switch (id) {
        case FamilyId::Textbox:
            f(self.m_textboxes);
            break;
        case FamilyId::Shapebox:
            f(self.m_shapeboxes);
            break;
        case FamilyId::Linebox:
            f(self.m_lineboxes);
            break;
        case FamilyId::Graphicsbox:
            f(self.m_graphicsboxes);
            break;
        case FamilyId::Rotextbox:
            f(self.m_rotextboxes);
            break;
        }
    }
    // What both update calls do once they have found element e (of ref; null: none).
    template <class E, class F> bool changeElement(const ElementRef& ref, E* e, F&& change) {
        if (!e)
            return false;
        const QRectF before = bounds(ref);
        if (m_recorder)
            m_recorder->aboutToChange(ref);
        change(*e);
        emit elementChanged(ref, before);
        return true;
    }
    // The side not shown: a document without a side of its own.
    struct HiddenSide {};
    FormDocument(HiddenSide);
    // Exchanges elements, counters and stacking (not the format) with other.
    void swapDesign(FormDocument& other);
    void copyDesign(const FormDocument& other);
    void clearDesign();

    ChangeRecorder* m_recorder = nullptr;

    SheetFormat m_format;
    int m_slotCount = 0;
    int m_imageCount = 0;
    int m_rotatedCount = 0;
    std::uint64_t m_stacking = 0;
    Side m_side = Side::Front;
    // The design of the side not shown (null in that document itself).
    std::unique_ptr<FormDocument> m_hidden;
};

} // namespace document
