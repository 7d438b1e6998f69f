#include "editor/canvas/Snap.h"

#include "core/FormDocument.h"
#include "core/Numbers.h"
#include "editor/EditorContext.h"
#include "editor/canvas/Dragging.h"
#include "editor/canvas/Resizing.h"
#include "editor/commands/History.h"

namespace editor::canvas {

double Snap::snapDown(double value, int grid) {
    if (grid <= 0 || !(value > grid))
        return value;
    return double(core::intDiv(value, grid)) * grid;
}

double Snap::snapLineEnd(double value, int grid) {
    if (grid <= 0)
        return value;
    const double fifth = grid / 5.0;
    const auto r = core::intMod(value, grid);
    if (double(r) > fifth)
        return double(core::intDiv(value + fifth, grid)) * grid;
    return double(core::intDiv(value, grid)) * grid;
}

double Snap::stepBack(double value, int step) {
    if (step <= 0)
        return value;
    return double(core::intDiv(value - step, step)) * step;
}

double Snap::stepForward(double value, int step) {
    if (step <= 0)
        return value;
    return double(core::intDiv(value + step, step)) * step;
}

int Snap::gridStep(std::int16_t gridSize) {
    return gridSize > 0 ? gridSize : kSmallStep;
}

namespace {

float place(double v) {
    return core::finiteFloat(v);
}

} // namespace

void Snap::snapObject(EditorContext& ctx) {
    ctx.focusUtility();
    const auto cur = ctx.state().currentObject;
    const int g = ctx.state().gridSize;
    core::FormDocument& doc = ctx.document();
    if (!cur || !doc.exists(*cur) || g <= 0)
        return;
    commands::History::Step step(doc, QStringLiteral("Snap to Grid"));
    doc.update(*cur, [g](core::ElementBase& e) {
        e.left = place(snapDown(e.left, g));
        e.top = place(snapDown(e.top, g));
    });
    ctx.syncAnchor(*cur);
    ctx.showHandles();
}

void Snap::snapShape(EditorContext& ctx) {
    ctx.focusUtility();
    const auto cur = ctx.state().currentObject;
    const int g = ctx.state().gridSize;
    core::FormDocument& doc = ctx.document();
    if (!cur || !doc.exists(*cur) || g <= 0)
        return;
    commands::History::Step step(doc, QStringLiteral("Snap to Grid"));
    doc.update(*cur, [g](core::ElementBase& a) {
        a.width = place(snapDown(a.width, g));
        a.height = place(snapDown(a.height, g));
        a.left = place(snapDown(a.left, g));
        a.top = place(snapDown(a.top, g));
    });
    ctx.syncAnchor(*cur);
    ctx.showHandles();
    Dragging::fitShapeToAnchor(ctx);
}

void Snap::snapLine(EditorContext& ctx) {
    ctx.focusUtility();
    const auto cur = ctx.state().currentObject;
    const int g = ctx.state().gridSize;
    core::FormDocument& doc = ctx.document();
    if (!cur || cur->family != core::FamilyId::Textbox || g <= 0)
        return;
    if (!doc.line(cur->index))
        return;
    commands::History::Step step(doc, QStringLiteral("Snap to Grid"));
    doc.update<core::LineElement>(cur->index, [g](core::LineElement& l) {
        l.x1 = place(snapLineEnd(l.x1, g));
        l.x2 = place(snapLineEnd(l.x2, g));
        l.y1 = place(snapLineEnd(l.y1, g));
        l.y2 = place(snapLineEnd(l.y2, g));
    });
    Dragging::placeMarkers(ctx, cur->index);
    Resizing::fitAnchorToLine(ctx);
    // A line gets no handles, so nothing else marks the move as a change to save.
    ctx.state().setChanged(true);
}

} // namespace editor::canvas
