#pragma once
// Snap-to-grid and the keyboard steps: the whole-number arithmetic that aligns a position to the
// grid (twips), and the three snap commands of the property panels on the current object.
//
// Whole-number arithmetic: a div b rounds both operands to whole numbers (halves to even) and
// truncates the quotient toward zero; a mod b is the remainder with the sign of a.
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
    // The small keyboard step, twips.
    static constexpr int kSmallStep = 12;

    // A value above the first grid line moves back to the grid line at or before it; a value at
    // or before the first line stays. Unchanged for grid <= 0.
    static double snapDown(double value, int grid);
    // A line end moves down to the grid line at or below it, unless it lies within a fifth of a
    // step below the next line, which it then moves up to. Unchanged for grid <= 0.
    static double snapLineEnd(double value, int grid);
    // One keyboard step back (left, up) or forward (right, down), aligning the value to a
    // multiple of the step: ((value -/+ step) div step) * step. Unchanged for step <= 0.
    static double stepBack(double value, int step);
    static double stepForward(double value, int step);
    // The step of the grid-step keys: gridSize, or the small step when gridSize <= 0.
    static int gridStep(std::int16_t gridSize);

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
