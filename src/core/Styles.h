// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one mapping from the style codes of lines, borders and fills to pens and brushes, used by
// the canvas and the print renderers alike.
//
// Line and border styles: 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot,
// 6 inside solid (a solid border drawn inside the shape's bounds).
// Fill patterns: 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 upward diagonal,
// 5 downward diagonal, 6 cross, 7 diagonal cross.

#include <QBrush>
#include <QPen>

namespace core {

Qt::PenStyle penStyleFor(int styleCode);
Qt::BrushStyle brushStyleFor(int fillPattern);

// A pen for a line or border of the given style, width in device units, and colour.
// Style 0 gives Qt::NoPen. Dashed styles use flat caps so dashes keep their length.
QPen stylePen(int styleCode, double width, const QColor& colour);
// A brush for a fill pattern in the given colour; pattern 1 gives Qt::NoBrush.
QBrush fillBrush(int fillPattern, const QColor& colour);

// For style 6 the border lies inside the bounds: the rectangle to stroke, inset by half the width.
QRectF insideStrokeRect(const QRectF& bounds, double penWidth);

} // namespace core
