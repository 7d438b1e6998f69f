// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Code 39 bar codes as data: the bars of "*" + text + "*" as rectangles in twips.

#include "print/BarSymbol.h"

#include <QStringView>

namespace print {

// Bar and space widths in twips, fixed by the settings value barcodeSize: 66 gives two thirds and
// 75 three quarters of the full size; every other value the full size.
struct Code39Geometry {
    double module = 19.2;
    double adjust = 4.8;
    double narrowBar = 14;     // module - adjust, rounded
    double wideBar = 43;       // 2.5 * module - adjust, rounded
    double narrowSpace = 23.6; // narrowBar + 9.6
    double wideSpace = 52.6;   // wideBar + 9.6
    double gap = 24;           // adjust + module, rounded; after every character
    double barHeight = 480;

    static Code39Geometry forBarcodeSize(int barcodeSize);
    // How far one character (start and stop included) moves the pen: 6 narrow bars, 3 wide bars,
    // 4 x 9.6 and the gap; 275.4 twips at full size.
    double characterAdvance() const;
};

// The nine-element pattern ('1' wide, '0' narrow; bar, space, ..., bar) of character code 0..99,
// or nullptr for a code that Code 39 does not have (and for every code outside 0..99).
const char* code39Pattern(int code);

// The bars of text (lower-case a-z are taken as upper case) from the object's top-left corner:
// nothing when the text is empty after trimming blanks; otherwise start "*", the text, stop "*".
// A character without a pattern draws no bars and moves on by the gap only; a character whose
// code is 100 or more ends the drawing there (no stop character). Bars hang down from y = 0.
//
// outlineTwips is the printer pen's width in twips (one printer pixel as the renderers leave it):
// each rectangle is the box the printer fills plus its outline, covering the box's first corner
// to its far corner inclusive, so it is outlineTwips wider and taller than the bar (pass 0 for
// the bare boxes). The boxes are
// filled black and outlined in the pen colour; with a black pen each is one black rectangle.
void code39Symbol(QStringView text, const Code39Geometry& geometry, double outlineTwips, BarSymbol& symbol);

} // namespace print
