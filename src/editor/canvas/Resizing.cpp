// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/Resizing.h"

#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "document/Anchors.h"
#include "document/Geometry.h"
#include "editor/EditorContext.h"
#include "editor/canvas/Dragging.h"

#include <algorithm>
#include <cmath>

namespace editor::canvas {

namespace {

// Clamping comes before the narrowing, so a far drag stops at the limit instead of wrapping: 40000
// gives 32767, not a negative edge.
std::int16_t px16(double v) {
    return std::int16_t(std::clamp<std::int64_t>(core::roundHalfEven(v), -32768, 32767));
}

// The band's right and bottom edges are exclusive, while QRect's corner constructor takes the last
// pixel inside. Edges 20 and 80 thus give pixels 20 to 79, a width of 60.
QRect bandOf(const core::EditorState& s) {
    return QRect(QPoint(s.bandLeft, s.bandTop), QPoint(s.bandRight - 1, s.bandBottom - 1));
}

void showBand(EditorContext& ctx, bool visible) {
    Decorations& d = ctx.decorations();
    d.band = bandOf(ctx.state());
    d.bandVisible = visible;
    ctx.decorationsChanged();
}

} // namespace

void Resizing::handlePress(int k) {
    Decorations& d = m_context.decorations();
    // Text-like objects show handles that do not respond.
    if (k < 0 || k > 7 || !d.handles[k].enabled)
        return;
    const auto& cur = m_context.state().currentObject;
    const core::ElementBase* e = cur ? m_context.document().element(*cur) : nullptr;
    if (!e)
        return;
    d.hideHandles();
    // The band starts from the object's bounds as they are now.
    document::setBand(m_context.state(), QRectF(e->left, e->top, e->width, e->height));
    m_resizing = true;
    showBand(m_context, true);
}

// Edges are worked out from the object's stored bounds plus the pointer offset, not from the
// previous band, so successive moves do not add up. Even k moves one edge; odd k is a corner,
// where only x counts and the height follows from the aspect ratio.
void Resizing::handleMove(int k, const QPointF& p, Qt::MouseButtons buttons) {
    if (!m_resizing || buttons != Qt::LeftButton || m_context.decorations().handles[0].visible)
        return;
    core::EditorState& s = m_context.state();
    const auto& cur = s.currentObject;
    const core::ElementBase* e = cur ? m_context.document().element(*cur) : nullptr;
    if (!e || e->tag == QLatin1String("text"))
        return;
    const auto& m = core::ScreenMetrics::instance();
    const double tx = m.twipsPerPixelX(), ty = m.twipsPerPixelY();
    const double L = e->left, T = e->top, W = e->width, H = e->height;
    const double x = p.x(), y = p.y();
    const double ratio = s.aspectRatio;
    switch (k) {
    case 0:
        s.bandTop = px16((T + y) / ty);
        break;
    // The side edge is set first because the height is derived from it; the corner opposite the
    // dragged one stays fixed.
    case 1:
        s.bandRight = px16((L + W + x) / tx);
        s.bandTop = px16(s.bandBottom - (s.bandRight - s.bandLeft) * ratio);
        break;
    case 2:
        s.bandRight = px16((L + W + x) / tx);
        break;
    case 3:
        // With L 300, W 720, x 180 and 15 twips per pixel, the right edge is 1200 / 15 = 80. If
        // the band's left is 20, its top 7 and the ratio 1, the bottom becomes 7 + 60 = 67.
        s.bandRight = px16((L + W + x) / tx);
        s.bandBottom = px16(s.bandTop + (s.bandRight - s.bandLeft) * ratio);
        break;
    case 4:
        s.bandBottom = px16((T + H + y) / ty);
        break;
    case 5:
        s.bandLeft = px16((L + x) / tx);
        s.bandBottom = px16(s.bandTop + (s.bandRight - s.bandLeft) * ratio);
        break;
    case 6:
        s.bandLeft = px16((L + x) / tx);
        break;
    case 7:
        s.bandLeft = px16((L + x) / tx);
        s.bandTop = px16(s.bandBottom - (s.bandRight - s.bandLeft) * ratio);
        break;
    default:
        return;
    }
    showBand(m_context, true);
}

void Resizing::handleRelease(int k) {
    Q_UNUSED(k);
    if (!m_resizing)
        return;
    m_resizing = false;
    showBand(m_context, false);
    core::EditorState& s = m_context.state();
    document::FormDocument& doc = m_context.document();
    const auto cur = s.currentObject;
    const core::ElementBase* e = cur ? doc.element(*cur) : nullptr;
    if (!e)
        return;
    // An inverted band is turned round; an empty one keeps one pixel.
    int l = std::min(s.bandLeft, s.bandRight), r = std::max(s.bandLeft, s.bandRight);
    int t = std::min(s.bandTop, s.bandBottom), b = std::max(s.bandTop, s.bandBottom);
    if (r == l)
        r = l + 1;
    if (b == t)
        b = t + 1;
    s.bandLeft = std::int16_t(l);
    s.bandTop = std::int16_t(t);
    s.bandRight = std::int16_t(std::min(r, 32767));
    s.bandBottom = std::int16_t(std::min(b, 32767));
    const auto& m = core::ScreenMetrics::instance();
    document::resizeObject(doc, *cur,
                           QRectF(s.bandLeft * m.twipsPerPixelX(), s.bandTop * m.twipsPerPixelY(),
                                  (s.bandRight - s.bandLeft) * m.twipsPerPixelX(),
                                  (s.bandBottom - s.bandTop) * m.twipsPerPixelY()));
    s.aspectRatio = e->aspectRatio();
    m_context.showHandles();
}

void Resizing::markerMove(int k, const QPointF& p, Qt::MouseButtons buttons) {
    if (buttons != Qt::LeftButton)
        return;
    Decorations& d = m_context.decorations();
    d.hideMarkers();
    m_context.decorationsChanged();
    if (k != 0 && k != 1)
        return;
    const auto& cur = m_context.state().currentObject;
    if (!cur)
        return;
    document::FormDocument& doc = m_context.document();
    if (!doc.line(cur->index))
        return;
    // The line runs from the other marker's centre to the pointer; one drag of a line end is one
    // step.
    const QRectF& fixed = d.markers[1 - k].rect;
    const QRectF& dragged = d.markers[k].rect;
    document::setLineEnds(doc, *cur, fixed.topLeft() + QPointF(48, 48), dragged.topLeft() + p);
}

void Resizing::markerRelease(int k, const QPointF& p, Qt::MouseButton button) {
    if (button == Qt::LeftButton && (k == 0 || k == 1)) {
        Decorations::Marker& m = m_context.decorations().markers[k];
        m.colour = 0x000080u;
        // Centres the marker on the pointer, 48 being the distance from its corner to its centre:
        // a release at offset (60, 48) shifts it 12 twips to the right.
        m.rect.translate(p.x() - 48, p.y() - 48);
        fitAnchorToLine(m_context);
    }
    m_context.state().setChanged(true);
}

void Resizing::fitAnchorToLine(EditorContext& context) {
    if (const auto& cur = context.state().currentObject)
        document::fitAnchorToLine(context.document(), *cur);
    Decorations& d = context.decorations();
    d.markers[0].visible = true;
    d.markers[1].visible = true;
    context.decorationsChanged();
}

} // namespace editor::canvas
