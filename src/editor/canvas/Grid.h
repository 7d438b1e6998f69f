// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas grid: which lines and numbers the redraw draws for a label of W x H twips and a
// grid step g (twips). Pure arithmetic over a GridSurface, no widgets.

#include <cstdint>
#include <functional>

namespace editor::canvas {

class GridSurface;

class Grid {
public:
    // 1440 (inch numbers) for g = 180, 360, 720; 576 (centimetre numbers) for g = 72, 144,
    // 288, 576; 0 (no numbers) for any other step.
    static int numberingUnit(int g);

    // Draws the grid of a W x H label: for g < 72 (also zero and negative steps) only the
    // bottom and right edges; otherwise every g-th vertical line from x = g with its number
    // along the top, then every g-th horizontal line from y = g with its number along the left
    // edge. Lines that start beyond limitX / limitY (twips, the extent the surface can show)
    // are left out, so an absurd label size cannot make the loop run for ever. yield runs
    // between the columns and the rows. numberRoom (twips) is the room a number takes: where
    // numbers would lie closer, only every 2nd, 5th, 10th ... is written, so that none overlap.
    static void draw(GridSurface& surface, double labelWidth, double labelHeight, int g, double limitX,
                     double limitY, const std::function<void()>& yield = {}, double numberRoom = 0);
    // Which numbers are written: every numberStep(unit, room)-th (1, 2, 5, 10, 20, 50 ...).
    static std::int64_t numberStep(int unit, double numberRoom);
};

} // namespace editor::canvas
