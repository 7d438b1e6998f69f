// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace editor::canvas {

namespace {

// Pixel coordinates are kept well inside the int range whatever a label size holds.
constexpr double kPixelLimit = 1.0e6;

// NaN becomes 0 and an infinity the limit of its sign, because lround has no defined result for
// them.
int clampPixel(double v) {
    if (!std::isfinite(v))
        return v > 0 ? int(kPixelLimit) : v < 0 ? -int(kPixelLimit) : 0;
    // Clamped before rounding, so the result fits an int; halves go away from zero (2.5 gives 3,
    // -2.5 gives -3).
    return int(std::lround(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

} // namespace

// A zero, negative or non-finite scale falls back to 15 twips per pixel, which is 96 dpi (1440 /
// 15).
ViewTransform::ViewTransform(double twipsPerPixelX, double twipsPerPixelY, double zoom)
    : m_tx(std::isfinite(twipsPerPixelX) && twipsPerPixelX > 0 ? twipsPerPixelX : 15),
      m_ty(std::isfinite(twipsPerPixelY) && twipsPerPixelY > 0 ? twipsPerPixelY : 15),
      m_zoom(boundZoom(zoom)) {}

int ViewTransform::zoomPercent() const {
    return int(std::lround(m_zoom * 100));
}

double ViewTransform::boundZoom(double zoom) {
    // std::clamp would let NaN through, so it is caught first.
    if (!std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

double ViewTransform::zoomIn(double zoom) {
    const double z = boundZoom(zoom) * 100;
    for (int step : kZoomSteps)
        if (step > z + 1e-6)
            return step / 100.0;
    return kMaxZoom;
}

double ViewTransform::zoomOut(double zoom) {
    // 1.1 * 100 comes out slightly above 110 in floating point; without the 1e-6 margin a step of
    // 110 would count as smaller and the zoom would stay put.
    const double z = boundZoom(zoom) * 100;
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < z - 1e-6)
            return *it / 100.0;
    return kMinZoom;
}

// Each edge is rounded by itself, not the width, so rectangles sharing an edge in twips also meet
// in pixels.
QRect ViewTransform::pixelRect(const QRectF& t) const {
    // Divided by the twips per pixel, so that 100 % gives exactly the screen's pixels.
    const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const int l = clampPixel(t.left() / tx);
    const int top = clampPixel(t.top() / ty);
    const int r = clampPixel(t.right() / tx);
    const int b = clampPixel(t.bottom() / ty);
    // QRect's corner points are inclusive: l = 1 and r = 3 cover pixels 1 and 2, a width of r - l.
    return QRect(QPoint(l, top), QPoint(r - 1, b - 1));
}

QPoint ViewTransform::pixelPoint(const QPointF& t) const {
    return QPoint(clampPixel(t.x() / twipsPerPixelX()), clampPixel(t.y() / twipsPerPixelY()));
}

int ViewTransform::pixelsX(double twips) const {
    return clampPixel(twips / twipsPerPixelX());
}
int ViewTransform::pixelsY(double twips) const {
    return clampPixel(twips / twipsPerPixelY());
}

// Nothing is rounded or clamped here, so fractions of a twip survive.
QPointF ViewTransform::twipsPoint(const QPointF& p) const {
    return QPointF(p.x() * twipsPerPixelX(), p.y() * twipsPerPixelY());
}

} // namespace editor::canvas
