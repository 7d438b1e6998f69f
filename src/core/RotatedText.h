// SPDX-License-Identifier: GPL-3.0-or-later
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
// The same font sized for a painter whose unit is unitsPerPoint of a point (20 for a painter
// in page twips), for printing.
QFont rotatedTextFont(const RotatedTextElement& e, double unitsPerPoint);

// Draws e's caption into rect (painter coordinates) with font, turned by e.angle (any other angle
// is taken modulo 360 and rounded to the nearest quarter turn): at 90 it reads upward from the
// bottom edge, at 270 downward from the top edge, at 180 upside down from the right edge. An
// opaque element (backStyle non-zero) fills rect with its back colour first. The caption is
// centred across the line direction and starts at the reading start of the rectangle. The
// painter's state is restored afterwards.
void drawRotatedText(QPainter& painter, const RotatedTextElement& e, const QRectF& rect, const QFont& font);

// The quarter-turn angle (0, 90, 180, 270) that an angle value draws as.
int quarterAngle(int angle);

} // namespace core
