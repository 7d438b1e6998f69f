// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Handles.h"

#include "editor/EditorContext.h"

namespace editor {

// Places the selection marks round an object or on a line's ends and works out how they look on
// screen. showHandles and followHandles both go through place(), which turns the element's bounds
// into eight rectangles with handleRects and stores them in the context's Decorations;
// showLineMarkers does the same for its two markers. Handles and markers exclude each other, so
// showing one kind hides the other. The stored rectangles are for 100 %; handleOnScreen and
// markerOnScreen adapt them to the zoom.
std::array<QRectF, 8> handleRects(const QRectF& b) {
    const double L = b.left(), T = b.top(), W = b.width(), H = b.height();
    const double s = kHandleSize, half = kHandleSize / 2;
    const QPointF at[8] = {
        {L + W / 2 - half, T - s}, {L + W, T - s}, {L + W, T + H / 2 - half}, {L + W, T + H},
        {L + W / 2 - half, T + H}, {L - s, T + H}, {L - s, T + H / 2 - half}, {L - s, T - s},
    };
    std::array<QRectF, 8> out;
    for (int i = 0; i < 8; ++i)
        out[static_cast<std::size_t>(i)] = QRectF(at[i], QSizeF(s, s));
    return out;
}

namespace {

// rect scaled by 1 / zoom about the point at.
QRectF scaledAbout(const QRectF& rect, const QPointF& at, double zoom) {
    // A zoom that is zero, negative or not a number fails the first test and leaves the rectangle
    // as it is, so the division below is never by zero.
    if (!(zoom > 0) || zoom == 1.0)
        return rect;
    const double f = 1.0 / zoom;
    // At zoom 2 a 96 twip handle becomes 48 twips, which the doubled scale shows at its former
    // size; the point at does not move.
    return QRectF(at + (rect.topLeft() - at) * f, rect.size() * f);
}

} // namespace

QRectF handleOnScreen(int k, const QRectF& r, double zoom) {
    // The point where handle k touches the object: the middle of its inner edge, or its inner corner.
    const double cx = r.center().x(), cy = r.center().y();
    QPointF at;
    switch (k) {
    case 0:
        at = {cx, r.bottom()};
        break;
    case 1:
        at = r.bottomLeft();
        break;
    case 2:
        at = {r.left(), cy};
        break;
    case 3:
        at = r.topLeft();
        break;
    case 4:
        at = {cx, r.top()};
        break;
    case 5:
        at = r.topRight();
        break;
    case 6:
        at = {r.right(), cy};
        break;
    default:
        at = r.bottomRight();
        break;
    }
    return scaledAbout(r, at, zoom);
}

QRectF markerOnScreen(const QRectF& r, double zoom) {
    return scaledAbout(r, r.center(), zoom);
}

Qt::CursorShape handleCursor(int handle) {
    // Opposite handles share a cursor, so only the remainder by 4 counts; adding 4 keeps it within
    // 0 to 3 for negative numbers too: -1 gives 3.
    switch (((handle % 4) + 4) % 4) {
    case 0:
        return Qt::SizeVerCursor;
    case 1:
        return Qt::SizeBDiagCursor;
    case 2:
        return Qt::SizeHorCursor;
    default:
        return Qt::SizeFDiagCursor;
    }
}

bool handlesResize(const QString& tag) {
    const QString t = tag.toUpper();
    // A symbol's size follows its data and module size, as a text's follows its caption.
    return !(t == QLatin1String("BARCODE") || t == QLatin1String("POSTNET") || t == QLatin1String("TEXT") ||
             t == QLatin1String("ROTATE") || t == QLatin1String("SYMBOL"));
}

namespace {

void place(EditorContext& ctx, const core::ElementRef& ref) {
    const core::ElementBase* e = ctx.document().element(ref);
    if (!e)
        return;
    auto& deco = ctx.decorations();
    const auto rects = handleRects(QRectF(e->left, e->top, e->width, e->height));
    // Handles that cannot resize are still shown, as a mark of the selection, but are not enabled.
    const bool live = handlesResize(e->tag);
    for (int i = 0; i < 8; ++i) {
        auto& h = deco.handles[i];
        h.rect = rects[static_cast<std::size_t>(i)];
        h.enabled = live;
        h.visible = true;
    }
    deco.hideMarkers();
}

} // namespace

void showHandles(EditorContext& ctx, const std::optional<core::ElementRef>& object) {
    if (!object || !ctx.document().exists(*object))
        return;
    ctx.state().setChanged(true);
    place(ctx, *object);
    ctx.decorationsChanged();
}

void followHandles(EditorContext& ctx, const core::ElementRef& object) {
    auto& deco = ctx.decorations();
    // Handle 0 stands for all eight, since place() shows them together; hidden handles stay hidden
    // when their object changes size.
    if (!deco.handles[0].visible || !ctx.document().exists(object))
        return;
    place(ctx, object);
    ctx.decorationsChanged();
}

void hideHandlesAndMarkers(EditorContext& ctx) {
    ctx.decorations().hideHandles();
    ctx.decorations().hideMarkers();
    ctx.decorationsChanged();
}

void showLineMarkers(EditorContext& ctx, int slot) {
    const core::LineElement* l = ctx.document().line(slot);
    if (!l)
        return;
    auto& deco = ctx.decorations();
    deco.hideHandles();
    const double half = kHandleSize / 2;
    deco.markers[0].rect = QRectF(l->x1 - half, l->y1 - half, kHandleSize, kHandleSize);
    deco.markers[1].rect = QRectF(l->x2 - half, l->y2 - half, kHandleSize, kHandleSize);
    deco.markers[0].visible = deco.markers[1].visible = true;
    ctx.decorationsChanged();
}

} // namespace editor
