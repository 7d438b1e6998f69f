// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Geometry.h"

#include <QCoreApplication>

#include "core/EditorState.h"
#include "core/Numbers.h"
#include "document/Anchors.h"
#include "document/FormDocument.h"
#include "document/History.h"

#include <algorithm>
#include <cmath>

namespace document {

namespace {

// Moves, resizes, snaps, locks and removes the elements of a form by rewriting their fields
// through FormDocument::update inside named undo steps. A shape or line is a pair sharing one slot
// number: a textbox tagged "square", "circle" or "line" is the anchor, and the drawn element has
// the same index in its own family. An operation therefore changes one half and then brings the
// other into line: shapes copy their anchor's bounds, while an anchor is fitted round its line or,
// in a drop, takes the line along. Existence tests come before the History::Step is built, and
// that local spans the follow-up calls, whose own steps join it.
std::int16_t whole16(double v) {
    return std::int16_t(std::clamp<std::int64_t>(core::roundHalfEven(v), -32768, 32767));
}

float place(double v) {
    return core::finiteFloat(v);
}

bool isTag(const core::ElementBase* e, const char* tag) {
    return e && e->tag == QLatin1String(tag);
}

// The family test matters because only textboxes share their slot numbers with shapes. Images and
// rotated texts have counters of their own, so the index of one of those would name an unrelated
// shape.
bool isShapeAnchor(const core::ElementRef& ref, const core::ElementBase* e) {
    return ref.family == core::FamilyId::Textbox && (isTag(e, "square") || isTag(e, "circle"));
}

void stepValue(float& v, bool forward, int step) {
    v = place(forward ? stepForward(v, step) : stepBack(v, step));
}

} // namespace

// --- the grid and keyboard arithmetic ---

double snapDown(double value, int grid) {
    // The test is written as a negation so that NaN also comes back unchanged. Leaving values up
    // to one grid step alone keeps a small width or height from collapsing to 0: with grid 100, 80
    // stays 80 while 250 becomes 200.
    if (grid <= 0 || !(value > grid))
        return value;
    return double(core::intDiv(value, grid)) * grid;
}

double snapLineEnd(double value, int grid) {
    if (grid <= 0)
        return value;
    // With grid 100 a fifth is 20: 285 has remainder 85, and 305 div 100 gives 300; 270 has
    // remainder 70, but 290 div 100 still gives 200. A negative value has a negative remainder, so
    // it takes the last return and truncates toward zero: -150 becomes -100.
    const double fifth = grid / 5.0;
    const auto r = core::intMod(value, grid);
    if (double(r) > fifth)
        return double(core::intDiv(value + fifth, grid)) * grid;
    return double(core::intDiv(value, grid)) * grid;
}

double stepBack(double value, int step) {
    if (step <= 0)
        return value;
    // Subtracting before the division makes a value off the raster pass the nearest multiple: with
    // step 12, 100 becomes 88, 88 div 12 is 7, and the result is 84, not 96. Truncation toward
    // zero makes 5 land on 0 rather than -12.
    return double(core::intDiv(value - step, step)) * step;
}

double stepForward(double value, int step) {
    if (step <= 0)
        return value;
    // With step 12, 100 becomes 112, 112 div 12 is 9, and the result is 108. From a multiple the
    // step is exact, so 96 also gives 108.
    return double(core::intDiv(value + step, step)) * step;
}

int gridStep(std::int16_t gridSize) {
    return gridSize > 0 ? gridSize : kSmallStep;
}

// --- moving ---

bool dropObject(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref,
                const QPointF& topLeft) {
    const core::ElementBase* s = doc.element(ref);
    if (!s)
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Move"), Merge::Move, ref);
    // s points at the live element, so the old place has to be saved before the update overwrites
    // it.
    state.oldLeft = whole16(s->left);
    state.oldTop = whole16(s->top);
    doc.update(ref, [&topLeft](core::ElementBase& e) {
        e.left = place(topLeft.x());
        e.top = place(topLeft.y());
    });
    if (isTag(s, "line")) {
        // The line moves with its anchor.
        const int slot = state.currentObject ? state.currentObject->index : ref.index;
        // s now reads the new place. An anchor dragged from left 300 to 450 gives dx 150, and
        // adding the same offset to both ends keeps the line's length and slope.
        const float dx = s->left - state.oldLeft, dy = s->top - state.oldTop;
        doc.update<core::LineElement>(slot, [dx, dy](core::LineElement& l) {
            l.x1 += dx;
            l.x2 += dx;
            l.y1 += dy;
            l.y2 += dy;
        });
    } else {
        setBand(state, QRectF(s->left, s->top, s->width, s->height));
        if (isTag(s, "square") || isTag(s, "circle")) {
            // The shape of the current object (the dropped one, unless a grab at its very corner
            // let another object take hold) takes its anchor's bounds.
            if (state.currentObject)
                fitShapeToAnchor(doc, *state.currentObject);
            if (const core::ElementBase* c =
                    state.currentObject ? doc.element(*state.currentObject) : nullptr)
                state.aspectRatio = c->aspectRatio();
            // Each bringToFront puts its element above all others, so the shape has to be raised
            // before ref is; the other order would leave the shape covering its anchor.
            doc.bringToFront({core::FamilyId::Shapebox, ref.index});
        }
    }
    // The anchor stays in front of its shape.
    doc.bringToFront(ref);
    return true;
}

bool nudgeObject(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref,
                 Nudge direction, int step) {
    if (!doc.exists(ref))
        return false;
    History::Step undoStep(doc, QCoreApplication::translate("Edit", "Move"), Merge::Keys, ref);
    doc.update(ref, [direction, step](core::ElementBase& e) {
        switch (direction) {
        case Nudge::Left:
            stepValue(e.left, false, step);
            break;
        case Nudge::Right:
            stepValue(e.left, true, step);
            break;
        case Nudge::Up:
            stepValue(e.top, false, step);
            break;
        case Nudge::Down:
            stepValue(e.top, true, step);
            break;
        }
    });
    // Runs after the update so that it works from the new position, and while undoStep is still
    // open so that one undo takes back both.
    syncAnchor(doc, state, ref);
    return true;
}

bool nudgeLine(document::FormDocument& doc, const core::ElementRef& anchor, Nudge direction, int step) {
    if (!doc.line(anchor.index))
        return false;
    History::Step undoStep(doc, QCoreApplication::translate("Edit", "Move"), Merge::Keys, anchor);
    // Each end is aligned on its own, so the first key press can change the length slightly: with
    // step 12 to the right, ends at 100 and 205 go to 108 and 216. Once both ends are multiples of
    // the step, further presses keep the length.
    doc.update<core::LineElement>(anchor.index, [direction, step](core::LineElement& l) {
        switch (direction) {
        case Nudge::Left:
            stepValue(l.x1, false, step), stepValue(l.x2, false, step);
            break;
        case Nudge::Right:
            stepValue(l.x1, true, step), stepValue(l.x2, true, step);
            break;
        case Nudge::Up:
            stepValue(l.y1, false, step), stepValue(l.y2, false, step);
            break;
        case Nudge::Down:
            stepValue(l.y1, true, step), stepValue(l.y2, true, step);
            break;
        }
    });
    fitAnchorToLine(doc, anchor);
    return true;
}

// --- sizes and line ends ---

bool resizeObject(document::FormDocument& doc, const core::ElementRef& ref, const QRectF& bounds) {
    const core::ElementBase* e = doc.element(ref);
    if (!e)
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Resize"), Merge::Resize, ref);
    doc.update(ref, [&bounds](core::ElementBase& el) {
        el.left = float(bounds.left());
        el.top = float(bounds.top());
        el.width = float(bounds.width());
        el.height = float(bounds.height());
    });
    // The update changes only the bounds, so the tag read through e is still the one that decides
    // whether a shape has to follow.
    if (isShapeAnchor(ref, e))
        fitShapeToAnchor(doc, ref);
    return true;
}

bool setLineEnds(document::FormDocument& doc, const core::ElementRef& anchor, const QPointF& from,
                 const QPointF& to) {
    if (!doc.line(anchor.index))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Move Line End"), Merge::LineEnd, anchor);
    return doc.update<core::LineElement>(anchor.index, [&](core::LineElement& l) {
        l.x1 = place(from.x());
        l.y1 = place(from.y());
        l.x2 = place(to.x());
        l.y2 = place(to.y());
    });
}

bool fitAnchorToLine(document::FormDocument& doc, const core::ElementRef& anchor) {
    if (anchor.family != core::FamilyId::Textbox)
        return false;
    const core::LineElement* l = doc.line(anchor.index);
    if (!l || !doc.text(anchor.index))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Move Line End"), Merge::LineEnd, anchor);
    return doc.update<core::TextElement>(anchor.index, [l](core::TextElement& a) {
        // The ends may come in either order, so the smaller coordinate becomes the left or top: x1
        // 500 and x2 100 give left 100 and width 400. Equal coordinates match neither branch and
        // are settled by the checks below.
        if (l->x2 > l->x1) {
            a.left = l->x1;
            a.width = l->x2 - l->x1;
        } else if (l->x1 > l->x2) {
            a.left = l->x2;
            a.width = l->x1 - l->x2;
        }
        if (l->y2 > l->y1) {
            a.top = l->y1;
            a.height = l->y2 - l->y1;
        } else if (l->y1 > l->y2) {
            a.top = l->y2;
            a.height = l->y1 - l->y2;
        }
        // These checks come last because they override the extents set above. A line level at y
        // 200 gets top 104 and height 192, a strip centred on it that can still be grabbed. The
        // strip is centred on the first end, and a spread under 96 still fits inside it. A spread
        // of 96 or more keeps its exact extent.
        if (std::fabs(l->y1 - l->y2) < 96) {
            a.top = l->y1 - 96;
            a.height = 192;
        }
        if (std::fabs(l->x1 - l->x2) < 96) {
            a.left = l->x1 - 96;
            a.width = 192;
        }
    });
}

bool fitShapeToAnchor(document::FormDocument& doc, const core::ElementRef& anchor) {
    if (anchor.family != core::FamilyId::Textbox)
        return false;
    const core::TextElement* a = doc.text(anchor.index);
    if (!a)
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Resize"), Merge::Resize, anchor);
    // update returns false when the slot holds no shape, so callers need not check the tag first;
    // a plain text simply has nothing to fit.
    return doc.update<core::ShapeElement>(anchor.index, [a](core::ShapeElement& s) {
        s.left = a->left;
        s.top = a->top;
        s.width = a->width;
        s.height = a->height;
    });
}

// --- snapping ---

bool snapObject(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref,
                int grid) {
    if (grid <= 0 || !doc.exists(ref))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Snap to Grid"));
    doc.update(ref, [grid](core::ElementBase& e) {
        e.left = place(snapDown(e.left, grid));
        e.top = place(snapDown(e.top, grid));
    });
    syncAnchor(doc, state, ref);
    return true;
}

bool snapShape(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& anchor,
               int grid) {
    if (grid <= 0 || !doc.exists(anchor))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Snap to Grid"));
    // Each value snaps by itself. With grid 100, left 130 and width 250 become 100 and 200, which
    // puts the right edge on the line at 300.
    doc.update(anchor, [grid](core::ElementBase& a) {
        a.width = place(snapDown(a.width, grid));
        a.height = place(snapDown(a.height, grid));
        a.left = place(snapDown(a.left, grid));
        a.top = place(snapDown(a.top, grid));
    });
    syncAnchor(doc, state, anchor);
    // Comes last so that the shape copies the anchor's final bounds, size included.
    fitShapeToAnchor(doc, anchor);
    return true;
}

bool snapLine(document::FormDocument& doc, const core::ElementRef& anchor, int grid) {
    if (grid <= 0 || anchor.family != core::FamilyId::Textbox || !doc.line(anchor.index))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Snap to Grid"));
    doc.update<core::LineElement>(anchor.index, [grid](core::LineElement& l) {
        l.x1 = place(snapLineEnd(l.x1, grid));
        l.x2 = place(snapLineEnd(l.x2, grid));
        l.y1 = place(snapLineEnd(l.y1, grid));
        l.y2 = place(snapLineEnd(l.y2, grid));
    });
    // The anchor is derived from the snapped ends and not snapped itself, so its edges can lie off
    // the grid, as with the 96 twips either side of a level line.
    fitAnchorToLine(doc, anchor);
    return true;
}

// --- locking and removal ---

bool setLocked(document::FormDocument& doc, const core::ElementRef& ref, bool locked) {
    if (!doc.exists(ref))
        return false;
    History::Step step(doc, locked ? QCoreApplication::translate("Edit", "Lock")
                                   : QCoreApplication::translate("Edit", "Unlock"));
    // dragMode 0 means locked and 1 means draggable. The moving and snapping functions above do
    // not test it, so honouring the lock is up to their callers.
    return doc.update(ref, [locked](core::ElementBase& e) { e.dragMode = locked ? 0 : 1; });
}

bool removeObject(document::FormDocument& doc, const core::ElementRef& ref) {
    if (!doc.exists(ref))
        return false;
    History::Step step(doc, QCoreApplication::translate("Edit", "Remove Object"));
    doc.removeObject(ref);
    return true;
}

} // namespace document
