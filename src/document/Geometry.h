// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations that place and size objects on the label: moving (a drag, the arrow keys),
// resizing, the ends of a line, snapping to the grid, locking and removal. Each is one undoable
// step of the form's history named as the Edit menu shows it ("Move", "Resize", "Move Line End",
// "Snap to Grid", "Lock", "Unlock", "Remove Object"); called inside another step it joins that
// one. Positions are twips in label coordinates. What the canvas draws round the object
// (handles, markers) is not changed here.
//
// Whole-number arithmetic: a div b rounds both operands to whole numbers (halves to even) and
// truncates the quotient toward zero; a mod b is the remainder with the sign of a.

#include "core/ObjectKind.h"

#include <QPointF>
#include <QRectF>
#include <cstdint>

namespace core {
class EditorState;
} // namespace core
namespace document {
class FormDocument;
}

namespace document {

// --- the grid and keyboard arithmetic ---

// The small keyboard step, twips.
inline constexpr int kSmallStep = 12;

// A value above the first grid line moves back to the grid line at or before it; a value at or
// before the first line stays. Unchanged for grid <= 0.
double snapDown(double value, int grid);
// A line end moves down to the grid line at or below it, unless it lies within a fifth of a step
// below the next line, which it then moves up to. Unchanged for grid <= 0.
double snapLineEnd(double value, int grid);
// One keyboard step back (left, up) or forward (right, down), aligning the value to a multiple of
// the step: ((value -/+ step) div step) * step. Unchanged for step <= 0.
double stepBack(double value, int step);
double stepForward(double value, int step);
// The step of the grid-step keys: gridSize, or the small step when gridSize <= 0.
int gridStep(std::int16_t gridSize);

// The direction of one arrow-key step.
enum class Nudge { Left, Right, Up, Down };

// --- moving ---

// Drops ref with its top-left corner at topLeft ("Move"; the moves of one drag merge). The
// editor state keeps the place it had (oldLeft, oldTop, whole twips). A line's anchor takes the
// line of the current object's slot along by as much; otherwise the band follows the object, and
// a square's or circle's anchor gives the current object's shape its bounds and brings that shape
// to the front. The dropped object then comes to the front. False when ref does not exist.
bool dropObject(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref,
                const QPointF& topLeft);

// One arrow-key step of ref ("Move"; a run of keys on one object merges), aligned to multiples
// of step; the anchor's shape or old-style line follows (syncAnchor).
bool nudgeObject(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref,
                 Nudge direction, int step);
// One arrow-key step of the line whose anchor is ref: both ends move, then the anchor is fitted
// to the line.
bool nudgeLine(document::FormDocument& doc, const core::ElementRef& anchor, Nudge direction, int step);

// --- sizes and line ends ---

// Gives ref the bounds (twips) of a resize ("Resize"); a square's or circle's anchor gives its
// shape the same bounds.
bool resizeObject(document::FormDocument& doc, const core::ElementRef& ref, const QRectF& bounds);
// The line whose anchor is ref runs from `from` to `to` ("Move Line End"; one drag of an end
// merges).
bool setLineEnds(document::FormDocument& doc, const core::ElementRef& anchor, const QPointF& from,
                 const QPointF& to);
// The anchor ref of a line takes the line's bounds, at least 192 twips each way, centred on a
// line that runs along one axis. Nothing happens for an anchor without a line.
bool fitAnchorToLine(document::FormDocument& doc, const core::ElementRef& anchor);
// The shape of a square's or circle's anchor ref takes the anchor's bounds.
bool fitShapeToAnchor(document::FormDocument& doc, const core::ElementRef& anchor);

// --- snapping (grid <= 0 leaves everything as it is) ---

// Text, rotated text and image: Left and Top snap down; syncAnchor.
bool snapObject(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref, int grid);
// Square and circle, on the anchor: Width, Height, Left, Top snap down; the shape follows.
bool snapShape(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& anchor,
               int grid);
// Line: both ends snap as snapLineEnd says; the anchor is fitted to the line.
bool snapLine(document::FormDocument& doc, const core::ElementRef& anchor, int grid);

// --- locking and removal ---

// Locks ref against dragging ("Lock") or unlocks it ("Unlock").
bool setLocked(document::FormDocument& doc, const core::ElementRef& ref, bool locked);
// Removes the object ref with what belongs to it ("Remove Object"): a shape or line goes with its
// anchor.
bool removeObject(document::FormDocument& doc, const core::ElementRef& ref);

} // namespace document
