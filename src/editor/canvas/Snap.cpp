// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/Snap.h"

#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"

namespace editor::canvas {

void Snap::snapObject(EditorContext& ctx) {
    ctx.focusUtility();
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
