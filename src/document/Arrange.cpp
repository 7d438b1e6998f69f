// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Arrange.h"

#include "core/EditorState.h"
#include "core/Numbers.h"
#include "document/Anchors.h"
#include "document/FormDocument.h"
#include "document/History.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace document {

namespace {

using core::ElementRef;
using core::FamilyId;
using core::ObjectKind;

// Applies edits to groups of objects, such as moving, aligning, spacing, resizing and restacking,
// as single undo steps. Group edits resolve their refs through existingObjects, open a
// History::Step that stays in scope until the method returns, and then change the objects one by
// one. Moves end in shift, and new bounds go through reshape or resizeObject. An object may
// consist of a text anchor and a shape or line with the same index, and the helpers here keep the
// two together.
quint64 keyOf(const ElementRef& ref) {
    // The family fills the high 32 bits and the index the low ones. The quint32 cast keeps a
    // negative index from spreading its sign bits over the family.
    return (quint64(int(ref.family)) << 32) | quint32(ref.index);
}

// The object an element belongs to, as it is selected.
ElementRef objectOf(const ElementRef& ref) {
    // A shape or line is selected through the text element of the same index: Shapebox 7 stands
    // for Textbox 7.
    if (ref.family == FamilyId::Shapebox || ref.family == FamilyId::Linebox)
        return {FamilyId::Textbox, ref.index};
    return ref;
}

bool isLineObject(const FormDocument& doc, const ElementRef& ref) {
    // The last test also makes sure that the line element exists, so callers can use
    // doc.line(ref.index) without a null check.
    return ref.family == FamilyId::Textbox && doc.objectKind(ref) == ObjectKind::Line && doc.line(ref.index);
}

float place(double v) {
    return core::finiteFloat(v);
}

// Moves one object by (dx, dy) with what belongs to it.
void shift(FormDocument& doc, core::EditorState& state, const ElementRef& ref, double dx, double dy) {
    // An object already in place is not touched at all, for example one that is aligned already.
    if (dx == 0 && dy == 0)
        return;
    const ObjectKind kind = doc.objectKind(ref);
    if (isLineObject(doc, ref)) {
        // For a line object the ends are moved first and the anchor is then fitted to them. For
        // the other kinds below it is the reverse: the anchor moves and its shape or line follows.
        doc.update<core::LineElement>(ref.index, [dx, dy](core::LineElement& l) {
            l.x1 = place(l.x1 + dx);
            l.x2 = place(l.x2 + dx);
            l.y1 = place(l.y1 + dy);
            l.y2 = place(l.y2 + dy);
        });
        fitAnchorToLine(doc, ref);
        return;
    }
    doc.update(ref, [dx, dy](core::ElementBase& e) {
        e.left = place(e.left + dx);
        e.top = place(e.top + dy);
    });
    // The shape or line follows only after the anchor has its new place. syncAnchor also sets the
    // editor's band to this object.
    if (core::isShapeKind(kind))
        fitShapeToAnchor(doc, ref);
    else if (kind == ObjectKind::HorizontalLine || kind == ObjectKind::VerticalLine)
        syncAnchor(doc, state, ref);
}

// Gives one object new bounds: sizable objects and lines take them whole, the others move to
// their top-left corner.
void reshape(FormDocument& doc, core::EditorState& state, const ElementRef& ref, const QRectF& from,
             const QRectF& to) {
    if (isLineObject(doc, ref)) {
        const core::LineElement* l = doc.line(ref.index);
        // Each end keeps its relative place: going from left 100, width 200 to left 0, width 400,
        // an x of 150 becomes 100. A vertical line has no width to divide by, so its x is only
        // shifted.
        auto mapX = [&](double x) {
            return from.width() > 0 ? to.left() + (x - from.left()) * to.width() / from.width()
                                    : to.left() + (x - from.left());
        };
        auto mapY = [&](double y) {
            return from.height() > 0 ? to.top() + (y - from.top()) * to.height() / from.height()
                                     : to.top() + (y - from.top());
        };
        setLineEnds(doc, ref, QPointF(mapX(l->x1), mapY(l->y1)), QPointF(mapX(l->x2), mapY(l->y2)));
        fitAnchorToLine(doc, ref);
        return;
    }
    // With the size unchanged a plain move is enough, so the object goes to shift like those that
    // cannot be resized.
    if (sizable(doc, ref) && to.size() != from.size()) {
        resizeObject(doc, ref, to);
        return;
    }
    shift(doc, state, ref, to.left() - from.left(), to.top() - from.top());
}

} // namespace

QString objectsText(const QString& verb, int n) {
    // One object leaves the verb bare; "Move" with n = 3 gives "Move 3 Objects".
    if (n <= 1)
        return verb;
    //: An undo step over several objects: %1 the step's name ("Move"), %n how many objects.
    return QCoreApplication::translate("Edit", "%1 %n Objects", nullptr, n).arg(verb);
}

QRectF objectBounds(const FormDocument& doc, const ElementRef& ref) {
    if (!doc.exists(ref))
        return QRectF();
    // A line object is measured by its line, not by its anchor, so aligning and spacing follow
    // what the line covers.
    if (isLineObject(doc, ref))
        return doc.bounds({FamilyId::Linebox, ref.index});
    return doc.bounds(ref);
}

QRectF objectsBounds(const FormDocument& doc, const Objects& refs) {
    QRectF all;
    bool first = true;
    for (const ElementRef& r : refs) {
        if (!doc.exists(r))
            continue;
        const QRectF b = objectBounds(doc, r);
        // QRectF::united ignores empty rectangles; a line along one axis has no area but counts.
        if (first) {
            // The first object is taken as it is. Starting from the empty rectangle at (0, 0)
            // would stretch the result to the label's origin.
            all = b;
            first = false;
        } else {
            const double l = std::min(all.left(), b.left()), t = std::min(all.top(), b.top());
            const double r2 = std::max(all.right(), b.right()), b2 = std::max(all.bottom(), b.bottom());
            all = QRectF(QPointF(l, t), QPointF(r2, b2));
        }
    }
    return all;
}

// Keeps the order of refs and the first of any repeats. Shapebox 4 and Textbox 4 both become
// Textbox 4 and count once; otherwise a move would be applied to that object twice.
Objects existingObjects(const FormDocument& doc, const Objects& refs) {
    Objects out;
    out.reserve(refs.size());
    QHash<quint64, bool> seen;
    seen.reserve(qsizetype(refs.size()));
    for (const ElementRef& r : refs) {
        const ElementRef o = objectOf(r);
        if (!doc.exists(o) || seen.contains(keyOf(o)))
            continue;
        seen.insert(keyOf(o), true);
        out.push_back(o);
    }
    return out;
}

bool moveObjects(FormDocument& doc, core::EditorState& state, const Objects& refs, const QPointF& offset,
                 const QString& text, Merge merge, ElementRef on) {
    const Objects objs = existingObjects(doc, refs);
    if (objs.empty())
        return false;
    History::Step step(
        doc,
        text.isEmpty() ? objectsText(QCoreApplication::translate("Edit", "Move"), int(objs.size())) : text,
        merge, on);
    for (const ElementRef& r : objs)
        shift(doc, state, r, offset.x(), offset.y());
    return true;
}

bool nudgeObjects(FormDocument& doc, core::EditorState& state, const Objects& refs, const ElementRef& current,
                  Nudge direction, int step) {
    if (!doc.exists(current))
        return false;
    // Where the current object's moved edge goes, as the single-object step puts it.
    double from = 0;
    if (isLineObject(doc, current)) {
        const core::LineElement* l = doc.line(current.index);
        from = (direction == Nudge::Left || direction == Nudge::Right) ? l->x1 : l->y1;
    } else {
        const core::ElementBase* e = doc.element(current);
        from = (direction == Nudge::Left || direction == Nudge::Right) ? e->left : e->top;
    }
    const bool forward = direction == Nudge::Right || direction == Nudge::Down;
    // Only the current object's edge is stepped. The target is narrowed to a float, as it will be
    // stored, before the distance is taken; the whole group then moves by that same distance and
    // keeps its spacing.
    const double to = double(place(forward ? stepForward(from, step) : stepBack(from, step)));
    const double d = to - double(from);
    const QPointF offset =
        (direction == Nudge::Left || direction == Nudge::Right) ? QPointF(d, 0) : QPointF(0, d);
    const Objects objs = existingObjects(doc, refs);
    // Passing Merge::Keys and the current object lets the step be treated as part of a run of key
    // presses.
    return moveObjects(doc, state, objs, offset,
                       objectsText(QCoreApplication::translate("Edit", "Move"), int(objs.size())),
                       Merge::Keys, current);
}

bool snapObjects(FormDocument& doc, core::EditorState& state, const Objects& refs, const ElementRef& current,
                 int grid) {
    if (grid <= 0 || !doc.exists(current))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Snap to Grid"));
    // Must be measured before the snap: the offset below is how far the top-left corner went. If
    // it goes from 103 to 120, the others move by 17 too and need not land on the grid themselves.
    const QRectF before = objectBounds(doc, current);
    const ObjectKind kind = doc.objectKind(current);
    if (isLineObject(doc, current))
        snapLine(doc, current, grid);
    else if (core::isShapeKind(kind))
        snapShape(doc, state, current, grid);
    else
        snapObject(doc, state, current, grid);
    const QPointF offset = objectBounds(doc, current).topLeft() - before.topLeft();
    Objects others;
    for (const ElementRef& r : existingObjects(doc, refs))
        if (!(r == current))
            others.push_back(r);
    for (const ElementRef& r : others)
        shift(doc, state, r, offset.x(), offset.y());
    return true;
}

bool removeObjects(FormDocument& doc, const Objects& refs) {
    const Objects objs = existingObjects(doc, refs);
    if (objs.empty())
        return false;
    History::Step step(
        doc, objs.size() == 1 ? QCoreApplication::translate("Edit", "Remove Object")
                              : objectsText(QCoreApplication::translate("Edit", "Delete"), int(objs.size())));
    for (const ElementRef& r : objs)
        doc.removeObject(r);
    return true;
}

bool setObjectsLocked(FormDocument& doc, const Objects& refs, bool locked) {
    const Objects objs = existingObjects(doc, refs);
    if (objs.empty())
        return false;
    History::Step step(doc, objectsText(locked ? QCoreApplication::translate("Edit", "Lock")
                                               : QCoreApplication::translate("Edit", "Unlock"),
                                        int(objs.size())));
    // Locked is stored as dragMode 0 and unlocked as 1, on the element the object is selected by.
    for (const ElementRef& r : objs)
        doc.update(r, [locked](core::ElementBase& e) { e.dragMode = locked ? 0 : 1; });
    return true;
}

QString alignText(Align how) {
    switch (how) {
    case Align::Left:
        return QCoreApplication::translate("Edit", "Align Left Edges");
    case Align::HCentre:
        return QCoreApplication::translate("Edit", "Align Centres");
    case Align::Right:
        return QCoreApplication::translate("Edit", "Align Right Edges");
    case Align::Top:
        return QCoreApplication::translate("Edit", "Align Top Edges");
    case Align::VMiddle:
        return QCoreApplication::translate("Edit", "Align Middles");
    case Align::Bottom:
        return QCoreApplication::translate("Edit", "Align Bottom Edges");
    }
    return QString();
}

bool alignObjects(FormDocument& doc, core::EditorState& state, const Objects& refs, Align how,
                  const QRectF& to) {
    const Objects objs = existingObjects(doc, refs);
    if (objs.empty())
        return false;
    History::Step step(doc, alignText(how));
    // Every object is measured against the same rectangle and moves along one axis only. For
    // Align::Right, with to.right() at 1000 and an object ending at 940, dx is 60.
    for (const ElementRef& r : objs) {
        const QRectF b = objectBounds(doc, r);
        double dx = 0, dy = 0;
        switch (how) {
        case Align::Left:
            dx = to.left() - b.left();
            break;
        case Align::HCentre:
            dx = to.center().x() - b.center().x();
            break;
        case Align::Right:
            dx = to.right() - b.right();
            break;
        case Align::Top:
            dy = to.top() - b.top();
            break;
        case Align::VMiddle:
            dy = to.center().y() - b.center().y();
            break;
        case Align::Bottom:
            dy = to.bottom() - b.bottom();
            break;
        }
        shift(doc, state, r, dx, dy);
    }
    return true;
}

bool distributeObjects(FormDocument& doc, core::EditorState& state, const Objects& refs,
                       Qt::Orientation along) {
    Objects objs = existingObjects(doc, refs);
    // The two outer objects stay where they are, so it takes a third for anything to move.
    if (objs.size() < 3)
        return false;
    const bool h = along == Qt::Horizontal;
    struct Item {
        ElementRef ref;
        QRectF b;
    };
    std::vector<Item> items;
    for (const ElementRef& r : objs)
        items.push_back({r, objectBounds(doc, r)});
    // Ordered by left or top edge; objects with equal edges keep their order in the selection. The
    // bounds were copied beforehand, so later moves do not disturb the calculation.
    std::stable_sort(items.begin(), items.end(), [h](const Item& a, const Item& b) {
        return h ? a.b.left() < b.b.left() : a.b.top() < b.b.top();
    });
    auto start = [h](const QRectF& b) { return h ? b.left() : b.top(); };
    auto length = [h](const QRectF& b) { return h ? b.width() : b.height(); };
    double lengths = 0;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        lengths += length(items[i].b);
    const double first = start(items.front().b);
    // The last object's length is left out because only its start matters. Starts 0, 300 and 900
    // with lengths 100, 200 and 50 give (900 - 0 - 300) / 2 = 300, so the middle object goes to
    // 400 and ends at 600. Crowded objects give a negative gap and overlap evenly.
    const double gap = (start(items.back().b) - first - lengths) / double(items.size() - 1);
    History::Step step(doc, h ? QCoreApplication::translate("Edit", "Distribute Horizontally")
                              : QCoreApplication::translate("Edit", "Distribute Vertically"));
    double before = 0;
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        before += length(items[i - 1].b);
        // Whole twips: each place is rounded from the exact one, so errors do not add up.
        const double at = double(core::roundHalfEven(first + before + gap * double(i)));
        const double d = at - start(items[i].b);
        shift(doc, state, items[i].ref, h ? d : 0, h ? 0 : d);
    }
    return true;
}

// Only shapes and images take a new size here. Line objects answer false and are scaled through
// their ends in reshape instead.
bool sizable(const FormDocument& doc, const ElementRef& ref) {
    const ObjectKind k = doc.objectKind(ref);
    return core::isShapeKind(k) || k == ObjectKind::Image;
}

bool sameSize(FormDocument& doc, core::EditorState& state, const Objects& refs, Qt::Orientation along,
              double size) {
    (void)state;
    const Objects objs = existingObjects(doc, refs);
    // The negated comparison refuses NaN as well as zero and negative sizes; isfinite refuses
    // infinity.
    if (objs.empty() || !(size > 0) || !std::isfinite(size))
        return false;
    History::Step step(doc, along == Qt::Horizontal ? QCoreApplication::translate("Edit", "Same Width")
                                                    : QCoreApplication::translate("Edit", "Same Height"));
    for (const ElementRef& r : objs) {
        // Objects that cannot be resized are skipped without failing the call for the rest.
        if (!sizable(doc, r))
            continue;
        // setWidth and setHeight keep the left and top edges, so the object grows or shrinks to
        // the right or downwards.
        QRectF b = doc.bounds(r);
        if (along == Qt::Horizontal)
            b.setWidth(size);
        else
            b.setHeight(size);
        resizeObject(doc, r, b);
    }
    return true;
}

bool centreOnLabel(FormDocument& doc, core::EditorState& state, const Objects& refs, Qt::Orientation along,
                   const QSizeF& labelSize) {
    const Objects objs = existingObjects(doc, refs);
    if (objs.empty())
        return false;
    // The selection is centred as one block, so its inner spacing stays. On a label 4000 wide, a
    // block at left 500 and 1000 wide moves by (4000 - 1000) / 2 - 500 = 1000, to left 1500.
    const QRectF b = objectsBounds(doc, objs);
    QPointF offset;
    if (along == Qt::Horizontal)
        offset.setX((labelSize.width() - b.width()) / 2 - b.left());
    else
        offset.setY((labelSize.height() - b.height()) / 2 - b.top());
    return moveObjects(doc, state, objs, offset,
                       along == Qt::Horizontal ? QCoreApplication::translate("Edit", "Centre Horizontally")
                                               : QCoreApplication::translate("Edit", "Centre Vertically"));
}

// Works on a list of whole objects from back to front, rearranges that list, and writes it back
// only if the order has changed.
bool reorderObjects(FormDocument& doc, const Objects& refs, Order order) {
    const Objects objs = existingObjects(doc, refs);
    if (objs.empty())
        return false;
    QHash<quint64, bool> selected;
    for (const ElementRef& r : objs)
        selected.insert(keyOf(r), true);
    // The objects back to front, each where its front-most element stands.
    const std::vector<ElementRef> elements = doc.stackingOrder();
    QHash<quint64, std::size_t> last;
    std::vector<ElementRef> units;
    // Collects each object once and notes the last position of its elements. Shape 3, text 5, text
    // 3 gives object 3 position 2 and object 5 position 1, so the sort below puts 5 behind 3.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ElementRef o = objectOf(elements[i]);
        if (!last.contains(keyOf(o)))
            units.push_back(o);
        last.insert(keyOf(o), i);
    }
    std::stable_sort(units.begin(), units.end(), [&last](const ElementRef& a, const ElementRef& b) {
        return last.value(keyOf(a)) < last.value(keyOf(b));
    });
    auto isSel = [&selected](const ElementRef& r) { return selected.contains(keyOf(r)); };
    std::vector<ElementRef> next = units;
    switch (order) {
    case Order::Front:
        // The end of the list is the front, so the unselected objects go first. A stable partition
        // keeps the order within both groups.
        std::stable_partition(next.begin(), next.end(), [&](const ElementRef& r) { return !isSel(r); });
        break;
    case Order::Back:
        std::stable_partition(next.begin(), next.end(), isSel);
        break;
    case Order::Forward:
    case Order::Backward: {
        const bool fwd = order == Order::Forward;
        const auto n = std::ptrdiff_t(next.size());
        // From the end the objects move towards, so that a block keeps its order.
        for (std::ptrdiff_t k = 0; k < n; ++k) {
            // Forward runs from the front down and Backward from the back up, so moving an object
            // does not change the positions still to be visited.
            const std::ptrdiff_t i = fwd ? n - 1 - k : k;
            if (!isSel(next[std::size_t(i)]))
                continue;
            const QRectF b = objectBounds(doc, next[std::size_t(i)]);
            std::ptrdiff_t target = -1, firstOther = -1;
            for (std::ptrdiff_t j = fwd ? i + 1 : i - 1; fwd ? j < n : j >= 0; j += fwd ? 1 : -1) {
                if (isSel(next[std::size_t(j)]))
                    break; // a selected object moved already stands there
                if (firstOther < 0)
                    firstOther = j;
                // The nearest unselected object that overlaps is the one to pass, so that the step
                // shows on the label. If none overlaps before a selected object or the end is
                // reached, the nearest neighbour is passed instead.
                if (objectBounds(doc, next[std::size_t(j)]).intersects(b)) {
                    target = j;
                    break;
                }
            }
            if (target < 0)
                target = firstOther;
            // Nothing to pass: the object is at the end already or right next to a selected one.
            if (target < 0)
                continue;
            const ElementRef moving = next[std::size_t(i)];
            next.erase(next.begin() + i);
            // The same index suits both directions once the object is taken out. Moving A past C
            // in A B C D has target 2: erasing leaves B C D, and inserting at 2 gives B C A D.
            // Going backward, the object lands just behind its target.
            next.insert(next.begin() + target, moving);
        }
        break;
    }
    }
    // Checked before the step is opened, so an unchanged order leaves no undo step.
    if (next == units)
        return false;
    History::Step step(doc,
                       order == Order::Front     ? QCoreApplication::translate("Edit", "Bring to Front")
                       : order == Order::Back    ? QCoreApplication::translate("Edit", "Send to Back")
                       : order == Order::Forward ? QCoreApplication::translate("Edit", "Bring Forward")
                                                 : QCoreApplication::translate("Edit", "Send Backward"),
                       Merge::Order);
    // Bringing every object to the front in turn rebuilds the whole stacking order; the last one
    // handled ends on top.
    for (const ElementRef& o : next) {
        if (o.family == FamilyId::Textbox) {
            // The shape or line right behind its anchor.
            if (doc.shape(o.index))
                doc.bringToFront({FamilyId::Shapebox, o.index});
            if (doc.line(o.index))
                doc.bringToFront({FamilyId::Linebox, o.index});
        }
        doc.bringToFront(o);
    }
    return true;
}

bool setObjectsBounds(FormDocument& doc, core::EditorState& state, const Objects& refs, const QRectF& to) {
    const Objects objs = existingObjects(doc, refs);
    // NaN, infinite and negative values would spread into every object's coordinates, so they are
    // refused before anything changes. A width or height of 0 is allowed.
    if (objs.empty() || !std::isfinite(to.left()) || !std::isfinite(to.top()) || !std::isfinite(to.width()) ||
        !std::isfinite(to.height()) || to.width() < 0 || to.height() < 0)
        return false;
    const QRectF from = objectsBounds(doc, objs);
    // A selection without extent on an axis, such as a single horizontal line, has nothing to
    // divide by; the factor 1 leaves its size on that axis alone.
    const double sx = from.width() > 0 ? to.width() / from.width() : 1;
    const double sy = from.height() > 0 ? to.height() / from.height() : 1;
    History::Step step(doc, QCoreApplication::translate("Edit", "Position and Size"));
    for (const ElementRef& r : objs) {
        const QRectF b = objectBounds(doc, r);
        // Places scale with the group: going from left 100, width 400 to left 0, width 800, an
        // object at 300 moves to 400.
        const QPointF tl(to.left() + (b.left() - from.left()) * sx, to.top() + (b.top() - from.top()) * sy);
        // Other objects keep their size and only take the scaled position, so the group may not
        // fill the target rectangle exactly.
        const bool scales = sizable(doc, r) || isLineObject(doc, r);
        const QSizeF size = scales ? QSizeF(b.width() * sx, b.height() * sy) : b.size();
        reshape(doc, state, r, b, QRectF(tl, size));
    }
    return true;
}

// Gives the offset that brings bounds back onto the label. On a label 1000 wide, an object from
// 900 to 1100 gets dx = -100.
QPointF insideLabel(const QRectF& bounds, const QSizeF& labelSize) {
    double dx = 0, dy = 0;
    if (bounds.right() > labelSize.width())
        dx = labelSize.width() - bounds.right();
    if (bounds.bottom() > labelSize.height())
        dy = labelSize.height() - bounds.bottom();
    // Tested last so that the left and top edges win when the object is larger than the label.
    // From 100 to 1300 on a width of 1000, dx is first -300, which would put the left edge at
    // -200, and so becomes -100.
    if (bounds.left() + dx < 0)
        dx = -bounds.left();
    if (bounds.top() + dy < 0)
        dy = -bounds.top();
    return QPointF(dx, dy);
}

} // namespace document
