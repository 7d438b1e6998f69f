// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Transfer.h"

#include "core/Numbers.h"
#include "core/Units.h"
#include "document/FormDocument.h"
#include "document/History.h"

#include <QHash>
#include <algorithm>

namespace document {

namespace {

using core::ElementRef;
using core::FamilyId;

// Carries whole objects between forms. extractObjects copies chosen objects into an emptied form,
// shifted to the origin, and insertObjects copies the objects of such a form into another under
// new numbers. Both walk objectsInOrder from back to front and hand each object to copyObject,
// which creates the target element and then overwrites it through this template. The template
// keeps the stacking value of the target element, so a copy takes its depth from its creation in
// the target form and not from its source.
template <class T> void copyInto(T& into, const T& value, const QPointF& by) {
    const std::uint64_t stacking = into.stacking;
    into = value;
    into.stacking = stacking;
    into.left = core::finiteFloat(into.left + by.x());
    into.top = core::finiteFloat(into.top + by.y());
}

void moveLine(core::LineElement& l, const QPointF& by) {
    l.x1 = core::finiteFloat(l.x1 + by.x());
    l.x2 = core::finiteFloat(l.x2 + by.x());
    l.y1 = core::finiteFloat(l.y1 + by.y());
    l.y2 = core::finiteFloat(l.y2 + by.y());
}

// The objects of a form back to front, each by where its front-most element stands.
Objects objectsInOrder(const FormDocument& doc) {
    // Shapes and lines are listed as the text element of the same index, so one object can appear
    // several times here.
    Objects all;
    for (const ElementRef& e : doc.stackingOrder()) {
        if (e.family == FamilyId::Shapebox || e.family == FamilyId::Linebox)
            all.push_back({FamilyId::Textbox, e.index});
        else
            all.push_back(e);
    }
    // The last place of each object counts.
    Objects out;
    QHash<quint64, bool> seen;
    // Walking from the front keeps the front-most place of each object. With shape 3, image 1,
    // text 3 from back to front, text 3 is kept first, then image 1, and shape 3 is dropped as a
    // repeat; inserting at the beginning gives image 1, text 3.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        // The family fills the high 32 bits and the index the low 32, so text 2 and image 2 get
        // different keys. extractObjects builds its keys the same way.
        const quint64 k = (quint64(int(it->family)) << 32) | quint32(it->index);
        if (seen.contains(k))
            continue;
        seen.insert(k, true);
        out.insert(out.begin(), *it);
    }
    return out;
}

// Copies object o of `from` into `to` at the index of its family given, moved by `by`.
void copyObject(const FormDocument& from, const ElementRef& o, FormDocument& to, int index,
                const QPointF& by) {
    // A slot can hold a shape, a line and a text under one index, so each one present is copied to
    // the same new index.
    switch (o.family) {
    case FamilyId::Textbox:
        if (const core::ShapeElement* s = from.shape(o.index))
            copyInto(to.createShape(index), *s, by);
        if (const core::LineElement* l = from.line(o.index)) {
            core::LineElement& n = to.createLine(index);
            copyInto(n, *l, by);
            // copyInto shifts only left and top; without this the end points would stay at the
            // source position.
            moveLine(n, by);
        }
        if (const core::TextElement* t = from.text(o.index))
            copyInto(to.createText(index), *t, by);
        break;
    case FamilyId::Graphicsbox:
        if (const core::ImageElement* i = from.image(o.index))
            copyInto(to.createImage(index), *i, by);
        break;
    case FamilyId::Rotextbox:
        if (const core::RotatedTextElement* r = from.rotated(o.index))
            copyInto(to.createRotated(index), *r, by);
        break;
    default:
        break;
    }
}

} // namespace

QRectF extractObjects(const FormDocument& doc, const Objects& refs, FormDocument& out) {
    out.clearForm();
    const Objects objs = existingObjects(doc, refs);
    const QRectF bounds = objectsBounds(doc, objs);
    QHash<quint64, bool> wanted;
    for (const ElementRef& r : objs)
        wanted.insert((quint64(int(r.family)) << 32) | quint32(r.index), true);
    int slotObjects = 0, images = 0, rotated = 0;
    // The walk follows the stacking order of doc and not the order of refs, so the new numbers
    // rise from back to front.
    for (const ElementRef& o : objectsInOrder(doc)) {
        if (!wanted.contains((quint64(int(o.family)) << 32) | quint32(o.index)))
            continue;
        int& counter = o.family == FamilyId::Graphicsbox ? images
                       : o.family == FamilyId::Rotextbox ? rotated
                                                         : slotObjects;
        copyObject(doc, o, out, ++counter, -bounds.topLeft());
    }
    out.setCounters(slotObjects, images, rotated);
    return bounds;
}

Insertion insertObjects(FormDocument& doc, const FormDocument& from, const QPointF& offset,
                        const QString& text) {
    Insertion result;
    const Objects objs = objectsInOrder(from);
    int slotObjects = 0, images = 0, rotated = 0;
    for (const ElementRef& o : objs)
        ++(o.family == FamilyId::Graphicsbox ? images
           : o.family == FamilyId::Rotextbox ? rotated
                                             : slotObjects);
    // Gives how many of a family do not fit. With room for 3 more and 5 needed it gives 2; with
    // enough room it gives 0, so spare room in one family never offsets a shortage in another.
    auto over = [](int count, int need) { return std::max(0, need - (core::kMaxElementIndex - count)); };
    result.unplaced = over(doc.slotCount(), slotObjects) + over(doc.imageCount(), images) +
                      over(doc.rotatedCount(), rotated);
    // Returning before the step is opened leaves doc untouched.
    if (result.unplaced > 0 || objs.empty())
        return result;
    History::Step step(doc, text);
    for (const ElementRef& o : objs) {
        const int index = o.family == FamilyId::Graphicsbox ? doc.nextImage()
                          : o.family == FamilyId::Rotextbox ? doc.nextRotated()
                                                            : doc.nextSlot();
        if (index <= 0)
            continue; // counted above: cannot happen
        copyObject(from, o, doc, index, offset);
        result.placed.push_back({o.family, index});
    }
    return result;
}

} // namespace document
