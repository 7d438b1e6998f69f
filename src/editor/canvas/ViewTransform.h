// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the canvas shows the label: the screen's twips per pixel and the zoom. The canvas owns one
// and passes it to whatever draws or hit-tests; positions stay twips everywhere else, so the
// zoom never changes the arithmetic of a drag, a resize or a snap. Pixel results are bounded
// well inside the int range whatever a label size or a zoom holds.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <array>

namespace editor::canvas {

class ViewTransform {
public:
    // The zoom ladder, in per cent.
    static constexpr std::array<int, 10> kZoomSteps{25, 50, 75, 100, 150, 200, 300, 400, 600, 800};
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 8.0;

    ViewTransform() = default;
    ViewTransform(double twipsPerPixelX, double twipsPerPixelY, double zoom = 1.0);

    // The screen's twips per pixel at 100 %.
    double screenTwipsPerPixelX() const { return m_tx; }
    double screenTwipsPerPixelY() const { return m_ty; }
    // Twips per canvas pixel at this zoom.
    double twipsPerPixelX() const { return m_tx / m_zoom; }
    double twipsPerPixelY() const { return m_ty / m_zoom; }
    double zoom() const { return m_zoom; }
    int zoomPercent() const;

    ViewTransform withZoom(double zoom) const { return ViewTransform(m_tx, m_ty, zoom); }
    // The next step of the ladder above or below a zoom (the ends stay where they are).
    static double zoomIn(double zoom);
    static double zoomOut(double zoom);
    // The zoom bounded to the ladder's ends; not a number gives 100 %.
    static double boundZoom(double zoom);

    // Twips (label coordinates) to canvas pixels: rectangles cover the pixels whose edges the
    // rounded edges enclose, as QRect counts them.
    QRect pixelRect(const QRectF& twips) const;
    QPoint pixelPoint(const QPointF& twips) const;
    int pixelsX(double twips) const;
    int pixelsY(double twips) const;
    // Canvas pixels to twips.
    QPointF twipsPoint(const QPointF& pixels) const;
    double widthTwips(double pixels) const { return pixels * twipsPerPixelX(); }
    double heightTwips(double pixels) const { return pixels * twipsPerPixelY(); }

    bool operator==(const ViewTransform& o) const = default;

private:
    double m_tx = 15;
    double m_ty = 15;
    double m_zoom = 1.0;
};

} // namespace editor::canvas
