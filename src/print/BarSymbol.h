// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bars of one Code 39 or POSTNET symbol as data: filled rectangles in page twips, relative to
// the object's top-left corner (x to the right, y downward), for the print surface to draw as one
// filled rectangle each.

#include <QPointF>
#include <QRectF>
#include <vector>

namespace print {

struct BarSymbol {
    // Each bar as drawn on the printer, its pen outline included (see the drawer's comment).
    std::vector<QRectF> bars;
    // Where the printer's pen stands after the drawing, twips from the object's top-left corner.
    QPointF penEnd;

    void clear() {
        bars.clear();
        penEnd = QPointF();
    }
};

} // namespace print
