// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/Grid.h"

#include "core/Numbers.h"
#include "editor/canvas/GridSurface.h"

#include <algorithm>
#include <cmath>

namespace editor::canvas {

int Grid::numberingUnit(int g) {
    switch (g) {
    case 180:
    case 360:
    case 720:
        // Each unit is a whole multiple of its steps (1440 / 180 = 8, 576 / 144 = 4), so every
        // numbered position falls exactly on a grid line.
        return 1440;
    case 72:
    case 144:
    case 288:
    case 576:
        return 576;
    default:
        return 0;
    }
}

namespace {

// A label length as the whole twips the loops count with; NaN and absurd values are kept
// inside a range whose products with the step stay exact in a double.
std::int64_t wholeTwips(double v) {
    // NaN fails the comparison and gives 0, as does negative infinity.
    if (!std::isfinite(v))
        return v > 0 ? (std::int64_t(1) << 40) : 0;
    return std::clamp<std::int64_t>(core::roundHalfEven(v), -(std::int64_t(1) << 40), std::int64_t(1) << 40);
}

QString numberText(std::int64_t n) {
    return QStringLiteral(" ") + QString::number(n);
}

} // namespace

std::int64_t Grid::numberStep(int unit, double numberRoom) {
    // Written as a negation so that a NaN room also ends here with 1.
    if (unit <= 0 || !(numberRoom > unit))
        return 1;
    // The cap lets the search below end before decade can overflow, even for an infinite room.
    // With unit 576 and room 1500, needed is about 2.6, so 1 and 2 fail and 5 is returned.
    const double needed = std::min(numberRoom / unit, 1e12);
    for (std::int64_t decade = 1;; decade *= 10)
        for (std::int64_t m : {1, 2, 5})
            if (double(m * decade) >= needed)
                return m * decade;
}

void Grid::draw(GridSurface& surface, double labelWidth, double labelHeight, int g, double limitX,
                double limitY, const std::function<void()>& yield, double numberRoom) {
    const double W = std::isfinite(labelWidth) ? labelWidth : 0;
    const double H = std::isfinite(labelHeight) ? labelHeight : 0;
    // This branch also keeps a zero g away from the divisions below.
    if (g < 72) {
        surface.line(QPointF(0, H), QPointF(W, H));
        surface.line(QPointF(W, 0), QPointF(W, H));
        if (yield)
            yield();
        return;
    }
    const int unit = numberingUnit(g);
    const std::int64_t every = numberStep(unit, numberRoom);

    // Columns: lines beyond what the surface shows are not drawn.
    std::int64_t columns = wholeTwips(W) / g;
    // With limitX 1300 and g 360 this allows 3 + 1 columns: the last line is at 1440, but its
    // number starts at 1260, inside the limit.
    if (std::isfinite(limitX))
        columns = std::min<std::int64_t>(columns, std::max<std::int64_t>(0, std::int64_t(limitX) / g + 1));
    for (std::int64_t i = 1; i <= columns; ++i) {
        const std::int64_t x = std::int64_t(g) * i;
        // For g 360 the unit is 1440, so the fourth line gets number 1; when every is 2, the
        // eighth is the first numbered.
        if (unit && x % unit == 0 && (x / unit) % every == 0)
            surface.text(QPointF(double(x - 180), 0), numberText(x / unit));
        surface.line(QPointF(double(x), 0), QPointF(double(x), H));
    }
    // Calling an empty std::function would throw, hence the test.
    if (yield)
        yield();

    // The division truncates: H 1000 with g 360 gives rows at 360 and 720, and no line at the
    // bottom edge.
    std::int64_t rows = wholeTwips(H) / g;
    if (std::isfinite(limitY))
        rows = std::min<std::int64_t>(rows, std::max<std::int64_t>(0, std::int64_t(limitY) / g + 1));
    for (std::int64_t i = 1; i <= rows; ++i) {
        const std::int64_t y = std::int64_t(g) * i;
        surface.line(QPointF(0, double(y)), QPointF(W, double(y)));
        if (unit && y % unit == 0 && (y / unit) % every == 0)
            surface.text(QPointF(0, double(y - 180)), numberText(y / unit));
    }
}

} // namespace editor::canvas
