// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operations on several objects at once: moving, nudging and snapping a selection as a
// block, removing and locking all of it, aligning, distributing, sizing alike, centring on the
// label, the stacking order, and giving a selection exact bounds. Each is one undoable step named
// for what it did ("Move 3 Objects", "Align Left Edges"); called inside another step it joins it.
// An object is given as it is selected: a shape or line by its anchor label. Positions are twips
// in label coordinates.

#include "core/ObjectKind.h"
#include "document/Geometry.h"
#include "document/History.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace core {
class EditorState;
} // namespace core

namespace document {

class FormDocument;

using Objects = std::vector<core::ElementRef>;

// "Move", or "Move 3 Objects" for more than one: a step's name for n objects.
QString objectsText(const QString& verb, int n);

// The area an object covers as the canvas shows it: a line's own bounds (not its anchor's), any
// other object's element bounds. Empty for an object that does not exist.
QRectF objectBounds(const FormDocument& doc, const core::ElementRef& ref);
// The united bounds of the objects that exist.
QRectF objectsBounds(const FormDocument& doc, const Objects& refs);
// The objects that exist, each once, in the given order (a shape or line element is taken as
// its anchor).
Objects existingObjects(const FormDocument& doc, const Objects& refs);

// Moves every object by offset (twips): shapes and old-style lines follow their anchors, a
// line's ends move and its anchor is fitted to them. One step, named text (empty: "Move" /
// "Move N Objects"); merge lets a run of keys on one selection be one step. False when nothing
// exists to move.
bool moveObjects(FormDocument& doc, core::EditorState& state, const Objects& refs, const QPointF& offset,
                 const QString& text = QString(), Merge merge = Merge::None, core::ElementRef on = {});

// One arrow-key step of a selection: the current object moves as nudgeObject or nudgeLine moves
// it (aligned to multiples of step) and the others by the same offset; a run merges on current.
bool nudgeObjects(FormDocument& doc, core::EditorState& state, const Objects& refs,
                  const core::ElementRef& current, Nudge direction, int step);
// Snap to Grid of a selection: the current object snaps as its kind snaps, the others move by the
// offset its top-left corner moved.
bool snapObjects(FormDocument& doc, core::EditorState& state, const Objects& refs,
                 const core::ElementRef& current, int grid);

// Removes every object with what belongs to it ("Delete 3 Objects").
bool removeObjects(FormDocument& doc, const Objects& refs);
// Locks ("Lock 3 Objects") or unlocks every object.
bool setObjectsLocked(FormDocument& doc, const Objects& refs, bool locked);

enum class Align { Left, HCentre, Right, Top, VMiddle, Bottom };
// The name of an alignment step: "Align Left Edges", ..., "Align Bottom Edges".
QString alignText(Align how);
// Moves every object so that its edge or centre lines up with that of to (twips): the current
// object's bounds, or the label's when one object is aligned. Objects already in line stay.
bool alignObjects(FormDocument& doc, core::EditorState& state, const Objects& refs, Align how,
                  const QRectF& to);
// Three or more objects: the first and the last (by left or top edge) stay, the others are
// placed between them with equal gaps, in whole twips ("Distribute Horizontally" /
// "Distribute Vertically"). False for fewer than three.
bool distributeObjects(FormDocument& doc, core::EditorState& state, const Objects& refs,
                       Qt::Orientation along);
// The shapes and images among refs take width (or height) of `size`; the others are left as
// they are ("Same Width" / "Same Height").
bool sameSize(FormDocument& doc, core::EditorState& state, const Objects& refs, Qt::Orientation along,
              double size);
// Whether an object's size can be set (squares, circles, images).
bool sizable(const FormDocument& doc, const core::ElementRef& ref);
// Moves the selection as a block so that its bounds are centred on the label (labelSize, twips)
// horizontally or vertically ("Centre Horizontally" / "Centre Vertically").
bool centreOnLabel(FormDocument& doc, core::EditorState& state, const Objects& refs, Qt::Orientation along,
                   const QSizeF& labelSize);

enum class Order { Front, Back, Forward, Backward };
// The stacking order of every object of the form is renumbered with the selection brought to
// the front or sent to the back as a block, or each object one place forward or backward past
// the next object it overlaps ("Bring to Front", "Send to Back", "Bring Forward",
// "Send Backward"). A shape or line stays right behind its anchor label.
bool reorderObjects(FormDocument& doc, const Objects& refs, Order order);

// Gives the selection the bounds `to` (twips) as one step ("Position and Size"): the block moves
// to to's top-left corner; where to's size differs, every object that can be sized (sizable) is
// scaled with the block, and the others keep their size and move with their share of it.
bool setObjectsBounds(FormDocument& doc, core::EditorState& state, const Objects& refs, const QRectF& to);

// The offset that brings bounds inside a label of labelSize (twips): right and down edges past
// the label first move back, then a left or top edge before 0 moves to 0.
QPointF insideLabel(const QRectF& bounds, const QSizeF& labelSize);

} // namespace document
