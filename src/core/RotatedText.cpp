// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RotatedText.h"

#include "core/Fonts.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace core {

QFont rotatedTextFont(const RotatedTextElement& e) {
    return elementFont(e.fontName, e.fontSize, e.fontBold, e.fontItalic, e.fontUnderline);
}

QFont rotatedTextFont(const RotatedTextElement& e, double unitsPerPoint) {
    QFont f = rotatedTextFont(e);
    const double pt = std::isfinite(e.fontSize) ? std::clamp(double(e.fontSize), 1.0, 1000.0) : 9.0;
    const double units = std::isfinite(unitsPerPoint) && unitsPerPoint > 0 ? unitsPerPoint : 1.0;
    f.setPixelSize(std::max(1, int(std::lround(pt * units))));
    return f;
}

int quarterAngle(int angle) {
    int a = ((angle % 360) + 360) % 360;
    int q = int(std::lround(a / 90.0)) % 4;
    return q * 90;
}

void drawRotatedText(QPainter& painter, const RotatedTextElement& e, const QRectF& rect, const QFont& font) {
    painter.save();
    if (e.backStyle != 0)
        painter.fillRect(rect, toQColor(e.backColor));
    painter.setFont(font);
    painter.setPen(toQColor(e.foreColor));
    const int a = quarterAngle(e.angle);
    // Work in a frame where the text runs left to right: (w, h) are the rectangle's extents
    // along and across the reading direction.
    painter.translate(rect.center());
    // Qt rotates clockwise for positive angles; reading upward (90) is a counter-clockwise turn.
    painter.rotate(-a);
    const bool across = (a == 90 || a == 270);
    const double w = across ? rect.height() : rect.width();
    const double h = across ? rect.width() : rect.height();
    QRectF local(-w / 2.0, -h / 2.0, w, h);
    painter.drawText(local, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, e.caption);
    painter.restore();
}

} // namespace core
