// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/Snap.h"

#include "document/Arrange.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/Selection.h"

namespace editor::canvas {

namespace {

// With several objects selected, the current one snaps and the others move as far as it did.
bool snapSelection(EditorContext& ctx) {
    const auto cur = ctx.state().currentObject;
    const int g = ctx.state().gridSize;
    if (!cur || g <= 0 || selectionCount(ctx) < 2)
        return false;
    document::snapObjects(ctx.document(), ctx.state(), selectedObjects(ctx), *cur, g);
    showSelection(ctx);
    ctx.state().setChanged(true);
    return true;
}

} // namespace

void Snap::snapObject(EditorContext& ctx) {
    ctx.focusUtility();
    if (snapSelection(ctx))
        return;
    const auto cur = ctx.state().currentObject;
    const int g = ctx.state().gridSize;
    document::FormDocument& doc = ctx.document();
    if (!cur || !doc.exists(*cur) || g <= 0)
        return;
    document::snapObject(doc, ctx.state(), *cur, g);
    ctx.showHandles();
}

void Snap::snapShape(EditorContext& ctx) {
    ctx.focusUtility();
    if (snapSelection(ctx))
        return;
    const auto cur = ctx.state().currentObject;
    const int g = ctx.state().gridSize;
    document::FormDocument& doc = ctx.document();
    if (!cur || !doc.exists(*cur) || g <= 0)
        return;
    document::snapShape(doc, ctx.state(), *cur, g);
    ctx.showHandles();
}

void Snap::snapLine(EditorContext& ctx) {
    ctx.focusUtility();
    if (snapSelection(ctx))
        return;
    const auto cur = ctx.state().currentObject;
    const int g = ctx.state().gridSize;
    document::FormDocument& doc = ctx.document();
    if (!cur || cur->family != core::FamilyId::Textbox || g <= 0)
        return;
    if (!doc.line(cur->index))
        return;
    // The operation refits the anchor; the markers go onto the new ends.
    document::snapLine(doc, *cur, g);
    showLineMarkers(ctx, cur->index);
    // A line gets no handles, so nothing else marks the move as a change to save.
    ctx.state().setChanged(true);
}

} // namespace editor::canvas
