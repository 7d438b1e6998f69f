#pragma once
// The one design the Form Editor holds: the sheet format and five element families with their
// counters. Commands change elements through this API and call touch() (or the specific
// notifications) so the canvas repaints what changed. No widget code lives here.

#include "core/Elements.h"
#include "core/Family.h"
#include "core/ObjectKind.h"
#include "core/SheetFormat.h"

#include <QObject>
#include <QRectF>

namespace core {

class FormDocument : public QObject {
    Q_OBJECT
public:
    explicit FormDocument(QObject* parent = nullptr);

    // --- sheet format ---
    const SheetFormat& format() const { return m_format; }
    void setFormat(const SheetFormat& f);

    // --- families ---
    Family<TextElement> textboxes;
    Family<ShapeElement> shapeboxes;
    Family<LineElement> lineboxes;
    Family<ImageElement> graphicsboxes;
    Family<RotatedTextElement> rotextboxes;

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
    // The counters are not touched: allocation is nextSlot() and friends.
    TextElement& createText(int slot);
    ShapeElement& createShape(int slot);
    LineElement& createLine(int slot);
    ImageElement& createImage(int index);
    RotatedTextElement& createRotated(int index);

    // Destroys the elements of an object (for a shape or line anchor also its Shapebox/Linebox).
    void removeObject(const ElementRef& ref);
    // Destroys one element only; missing is no error.
    void removeElement(const ElementRef& ref);

    // Empties every family and sets the counters to 0; the sheet format stays.
    void clearForm();
    // Takes over the sheet format, elements, counters and stacking of other, which is left with
    // this document's former contents (Open reads a file aside and takes it only once it is read).
    // Views hear of the new format and of everything.
    void swapContents(FormDocument& other);

    // --- lookup ---
    ElementBase* element(const ElementRef& ref);
    const ElementBase* element(const ElementRef& ref) const;
    TextElement* text(int slot) { return textboxes.find(slot); }
    ShapeElement* shape(int slot) { return shapeboxes.find(slot); }
    LineElement* line(int slot) { return lineboxes.find(slot); }
    ImageElement* image(int index) { return graphicsboxes.find(index); }
    RotatedTextElement* rotated(int index) { return rotextboxes.find(index); }
    bool exists(const ElementRef& ref) const { return element(ref) != nullptr; }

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
    // One element changed (place, size or look); before is its area before the change, so a
    // view can repaint both the old and the new place.
    void touch(const ElementRef& ref, const QRectF& before = QRectF());
    // Many changes at once: views redraw everything.
    void touchAll();

signals:
    void elementChanged(core::ElementRef ref, QRectF before);
    void elementRemoved(core::ElementRef ref, QRectF before);
    void everythingChanged();
    void formatChanged();

private:
    std::uint64_t nextStacking() { return ++m_stacking; }

    SheetFormat m_format;
    int m_slotCount = 0;
    int m_imageCount = 0;
    int m_rotatedCount = 0;
    std::uint64_t m_stacking = 0;
};

} // namespace core
