// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Form Editor's selection of several objects: the current object of the editor state with
// the others selected beside it (core::EditorState::others). The current object keeps its panel
// and its sizing handles (or line-end markers); the others get the quieter marks of the
// decorations. Everything here changes the selection only, never the form.

#include "core/ObjectKind.h"
#include "document/Arrange.h"

#include <QRectF>
#include <optional>

namespace editor {

class EditorContext;

// The selected objects that exist, the others in the order they were added and the current
// object last; empty when nothing is selected.
document::Objects selectedObjects(EditorContext& ctx);
// How many objects are selected.
int selectionCount(EditorContext& ctx);
bool isSelected(EditorContext& ctx, const core::ElementRef& ref);

// Selects objs (those that exist); current (or else the last of them) becomes the current object
// with its panel and handles. An empty objs clears the selection as a click on the empty
// canvas does.
void selectObjects(EditorContext& ctx, const document::Objects& objs,
                   std::optional<core::ElementRef> current = std::nullopt);
// Shift or Ctrl+click: ref joins the selection as its current object, or, when selected already,
// leaves it (the last of the others then becomes current).
void toggleSelected(EditorContext& ctx, const core::ElementRef& ref);
// No object selected: no panel, no handles, marks or markers.
void clearSelected(EditorContext& ctx);
// Every object of the form, the front-most one current.
void selectAllObjects(EditorContext& ctx);
// The objects whose bounds (objectBounds) lie wholly inside area (twips), back to front.
document::Objects objectsWithin(EditorContext& ctx, const QRectF& area);

// After the selected objects moved or changed: the current object's handles (or markers) and the
// others' marks are placed again.
void showSelection(EditorContext& ctx);
// Places the others' marks from their bounds and repaints the decorations.
void updateMarks(EditorContext& ctx);

} // namespace editor
