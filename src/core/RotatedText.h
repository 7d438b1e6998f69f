#pragma once
// Draws a one-line caption turned by 0, 90, 180 or 270 degrees (reading upward at 90, downward at
// 270) into a rectangle of any painter: the canvas, a printer or a PDF.

#include "core/Elements.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace core {

// The font of a rotated text element (screen metrics apply).
QFont rotatedTextFont(const RotatedTextElement& e);

// Draws e's caption into rect (painter coordinates) with font, turned by e.angle (any other angle
// is taken modulo 360 and rounded to the nearest quarter turn). An opaque element fills rect
// with its back colour first. The caption is centred across the line direction and starts at
// the reading start of the rectangle.
void drawRotatedText(QPainter& painter, const RotatedTextElement& e, const QRectF& rect, const QFont& font);

// The quarter-turn angle (0, 90, 180, 270) that an angle value draws as.
int quarterAngle(int angle);

} // namespace core
