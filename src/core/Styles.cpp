// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Styles.h"

namespace core {

// Turns integer style codes into Qt pens and brushes. stylePen and fillBrush first look the code
// up through penStyleFor or brushStyleFor, return an empty pen or brush when the answer is none,
// and add colour and width otherwise. Unknown codes fall back differently: a line turns solid and
// stays visible, while a fill turns into no fill.
Qt::PenStyle penStyleFor(int s) {
    switch (s) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine; // 1, 6 and anything unknown
    }
}

Qt::BrushStyle brushStyleFor(int p) {
    switch (p) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern; // upward diagonal: bottom-left to top-right
    case 5:
        return Qt::FDiagPattern; // downward diagonal
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush; // 1 transparent and anything unknown
    }
}

QPen stylePen(int styleCode, double width, const QColor& colour) {
    Qt::PenStyle ps = penStyleFor(styleCode);
    if (ps == Qt::NoPen)
        return QPen(Qt::NoPen);
    QPen pen(colour);
    // Qt draws a pen of width 0 as a one-pixel hairline whatever the scale, so zero and negative
    // widths become 1.
    pen.setWidthF(width > 0 ? width : 1);
    pen.setStyle(ps);
    pen.setCapStyle(ps == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush fillBrush(int fillPattern, const QColor& colour) {
    Qt::BrushStyle bs = brushStyleFor(fillPattern);
    if (bs == Qt::NoBrush)
        return QBrush(Qt::NoBrush);
    return QBrush(colour, bs);
}

QRectF insideStrokeRect(const QRectF& bounds, double w) {
    double h = w / 2.0;
    QRectF r = bounds.adjusted(h, h, -h, -h);
    // A border wider than the shape would give a negative size: a height of 3 with w = 4 comes to
    // -1 and is set to 0.
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

} // namespace core
