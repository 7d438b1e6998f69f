// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight sizing handles round the current object and the two end markers of a line. They are
// editor decorations (editor::Decorations) that the canvas draws over the document.

#include "core/ObjectKind.h"

#include <QRectF>
#include <Qt>
#include <array>
#include <optional>

namespace editor {
class EditorContext;
}

namespace editor {

// Side of a handle and of a line-end marker, in twips.
inline constexpr double kHandleSize = 96;

// The Left/Top/Width/Height of the eight handles round an object's bounds (twips), in handle
// order: 0 top middle, 1 top right, 2 right middle, 3 bottom right, 4 bottom middle,
// 5 bottom left, 6 left middle, 7 top left. They lie outside the object, touching its edges.
std::array<QRectF, 8> handleRects(const QRectF& bounds);

// Handle k (rect as handleRects gives it) as it shows and takes the mouse at a zoom: the same
// size on screen at every zoom (kHandleSize at 100 %), touching the object where it touches it.
QRectF handleOnScreen(int k, const QRectF& rect, double zoom);
// A line-end marker (rect centred on the line's end) as it shows at a zoom: the same size on
// screen at every zoom, centred on the end.
QRectF markerOnScreen(const QRectF& rect, double zoom);

// The pointer shown over a handle: 0/4 north-south, 1/5 north-east-south-west, 2/6 west-east,
// 3/7 north-west-south-east.
Qt::CursorShape handleCursor(int handle);

// The order in which the handles are brought to the front (the last drawn is on top).
inline constexpr std::array<int, 8> kHandleFrontOrder = {1, 3, 5, 7, 0, 2, 4, 6};

// Whether the handles of an object with this tag resize it (images, shapes, line anchors) or
// only mark the selection (text, bar code, POSTNET, rotated text). The tag is compared in capitals.
bool handlesResize(const QString& tag);

// Places and shows the eight handles round the object, enables them by its kind, hides the
// line-end markers and marks the form as changed. Nothing happens for no object or a missing one.
void showHandles(EditorContext& ctx, const std::optional<core::ElementRef>& object);

// Moves the visible handles to the object's current bounds without touching `changed` (used when
// an object re-sizes itself, for instance a text label following its font).
void followHandles(EditorContext& ctx, const core::ElementRef& object);

// Hides the eight handles and the two markers.
void hideHandlesAndMarkers(EditorContext& ctx);

// Shows the two end markers centred on the ends of the line at a slot (each marker's Left and Top
// are the end point less 48 twips) and hides the handles.
void showLineMarkers(EditorContext& ctx, int slot);

} // namespace editor
