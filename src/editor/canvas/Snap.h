// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three snap commands of the property panels on the current object; the arithmetic that
// aligns a position to the grid is the command layer's (document/Geometry.h).
//
// A grid size of zero or below has no grid to align to: the snap commands leave the object as
// it is, and the grid-step keys step by the small 12-twip step instead (see gridStep).

#include <cstdint>

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class Snap {
public:
    // The Snap-to-Grid commands on the current object. Each first gives the keyboard focus to
    // Utility. No current object, or a grid size of zero or below: nothing else happens.
    //
    // Text, rotated text and image: Left and Top snap down; syncAnchor, showHandles.
    static void snapObject(EditorContext& ctx);
    // Square and circle, on the anchor: Width, Height, Left, Top snap down; syncAnchor,
    // showHandles, and the shape takes the anchor's bounds.
    static void snapShape(EditorContext& ctx);
    // Line: X1, X2, Y1, Y2 snap to the nearer line as snapLineEnd says; the markers go onto the
    // ends and the anchor is refitted to the line. The form counts as changed.
    static void snapLine(EditorContext& ctx);
};

} // namespace editor::canvas
