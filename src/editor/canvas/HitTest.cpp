// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/HitTest.h"

#include "editor/EditorContext.h"
#include "editor/Handles.h"

namespace editor::canvas {

namespace {
// Handles come to the front in this order, so the last one lies on top.
constexpr int kFrontOrder[8] = {1, 3, 5, 7, 0, 2, 4, 6};

bool holds(const QRectF& r, const QPointF& p) {
    // Left and top edges count as inside, right and bottom do not, so a point on the shared edge
    // of two adjoining rectangles belongs to one only.
    const QRectF n = r.normalized();
    return p.x() >= n.left() && p.x() < n.right() && p.y() >= n.top() && p.y() < n.bottom();
}
} // namespace

std::optional<core::ElementRef> HitTest::objectAt(const document::FormDocument& doc, const QPointF& p) {
    const std::vector<core::ElementRef> order = doc.stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (it->family == core::FamilyId::Shapebox || it->family == core::FamilyId::Linebox)
            continue;
        const core::ElementBase* e = doc.element(*it);
        if (e && e->visible && holds(doc.bounds(*it), p))
            return *it;
    }
    return std::nullopt;
}

int HitTest::handleAt(const Decorations& d, const QPointF& p, double zoom) {
    for (int i = 7; i >= 0; --i) {
        const int k = kFrontOrder[i];
        if (d.handles[k].visible && holds(handleOnScreen(k, d.handles[k].rect, zoom), p))
            return k;
    }
    return -1;
}

int HitTest::markerAt(const Decorations& d, const QPointF& p, double zoom) {
    for (int k = 1; k >= 0; --k)
        if (d.markers[k].visible && holds(markerOnScreen(d.markers[k].rect, zoom), p))
            return k;
    return -1;
}

} // namespace editor::canvas
