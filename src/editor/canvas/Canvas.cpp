#include "editor/canvas/Canvas.h"

#include "core/Colour.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "editor/EditorContext.h"
#include "editor/objects/ElementPainter.h"
#include "editor/canvas/Grid.h"
#include "editor/canvas/GridSurface.h"
#include "editor/objects/Handles.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace editor::canvas {

namespace {

// Pixel coordinates are kept well inside the int range whatever a label size holds.
constexpr double kPixelLimit = 1.0e6;

int clampPixel(double v) {
    if (!std::isfinite(v))
        return v > 0 ? int(kPixelLimit) : v < 0 ? -int(kPixelLimit) : 0;
    return int(std::lround(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

// The canvas's drawing colour (&H00008000) and font.
const QColor kGridColour(0, 128, 0);

// Draws the grid into the persistent image and passes it on to a recorder.
class ImageGridSurface : public GridSurface {
public:
    ImageGridSurface(QPainter& painter, GridSurface* recorder) : m_painter(painter), m_recorder(recorder) {}
    void line(const QPointF& a, const QPointF& b) override {
        m_painter.drawLine(Canvas::pixelPoint(a), Canvas::pixelPoint(b));
        if (m_recorder)
            m_recorder->line(a, b);
    }
    void text(const QPointF& topLeft, const QString& text) override {
        const QPoint p = Canvas::pixelPoint(topLeft);
        m_painter.drawText(QRect(p, QSize(4000, 400)), int(Qt::AlignLeft | Qt::AlignTop), text);
        if (m_recorder)
            m_recorder->text(topLeft, text);
    }

private:
    QPainter& m_painter;
    GridSurface* m_recorder;
};

// The hourglass for the length of a redraw, restored on every way out.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

void yieldOnce() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

Canvas::Canvas(EditorContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("Bizcardimage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    // Every family draws through the objects' painter, which also tells what an element covers
    // so that elements hidden under opaque ones in front can be left out.
    auto paint = [](QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref) {
        const auto& m = core::ScreenMetrics::instance();
        objects::ElementPainter(m.twipsPerPixelX(), m.twipsPerPixelY()).paint(p, doc, ref);
    };
    auto areas = [](const core::FormDocument& doc, const core::ElementRef& ref) {
        const auto& m = core::ScreenMetrics::instance();
        const objects::ElementPainter::Area a =
            objects::ElementPainter(m.twipsPerPixelX(), m.twipsPerPixelY()).area(doc, ref);
        return ElementArea{a.reach, a.opaque};
    };
    for (int f = 0; f < 5; ++f) {
        m_painters[f] = paint;
        m_areas[f] = areas;
    }

    core::FormDocument& doc = m_context.document();
    connect(&doc, &core::FormDocument::elementChanged, this, &Canvas::elementChanged);
    connect(&doc, &core::FormDocument::elementRemoved, this, &Canvas::elementChanged);
    connect(&doc, &core::FormDocument::everythingChanged, this, qOverload<>(&Canvas::update));
}

QRect Canvas::pixelRect(const QRectF& twips) {
    const auto& m = core::ScreenMetrics::instance();
    const int l = clampPixel(twips.left() / m.twipsPerPixelX());
    const int t = clampPixel(twips.top() / m.twipsPerPixelY());
    const int r = clampPixel(twips.right() / m.twipsPerPixelX());
    const int b = clampPixel(twips.bottom() / m.twipsPerPixelY());
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

QPoint Canvas::pixelPoint(const QPointF& twips) {
    const auto& m = core::ScreenMetrics::instance();
    return QPoint(clampPixel(twips.x() / m.twipsPerPixelX()), clampPixel(twips.y() / m.twipsPerPixelY()));
}

QPointF Canvas::twipsPoint(const QPoint& pixels) {
    const auto& m = core::ScreenMetrics::instance();
    return QPointF(m.pixelsToTwipsX(pixels.x()), m.pixelsToTwipsY(pixels.y()));
}

double Canvas::widthTwips(int pixels) { return core::ScreenMetrics::instance().pixelsToTwipsX(pixels); }
double Canvas::heightTwips(int pixels) { return core::ScreenMetrics::instance().pixelsToTwipsY(pixels); }

void Canvas::setElementPainter(core::FamilyId family, ElementPainter painter, ElementAreas areas) {
    m_painters[int(family)] = std::move(painter);
    m_areas[int(family)] = std::move(areas);
    update();
}

void Canvas::redrawCanvas() {
    // A yield inside the redraw may deliver another request: run it once the current one ends.
    if (m_redrawing) {
        m_redrawAgain = true;
        return;
    }
    m_redrawing = true;
    do {
        m_redrawAgain = false;
        drawGrid();
    } while (m_redrawAgain);
    m_redrawing = false;
}

void Canvas::drawGrid() {
    WaitCursor wait;
    const QSize size = this->size().expandedTo(QSize(1, 1));
    m_grid = QImage(size, QImage::Format_RGB32);
    m_grid.fill(Qt::white);
    {
        QPainter p(&m_grid);
        p.setPen(QPen(kGridColour, 0));
        p.setFont(core::elementFont(QStringLiteral("MS Sans Serif"), 9.75, true, false, false));
        ImageGridSurface surface(p, m_recorder);
        const core::SheetFormat& f = m_context.document().format();
        Grid::draw(surface, f.labelWidth, f.labelHeight, m_context.state().gridSize,
                   widthTwips(size.width()), heightTwips(size.height()), yieldOnce);
    }
    update();
    yieldOnce();
}

void Canvas::elementChanged(const core::ElementRef& ref, const QRectF& before) {
    // Room for wide borders, italic overhang and anti-aliasing round the element; the old and
    // the new place are repainted, not the space between them.
    constexpr int kMargin = 24;
    QRegion area(pixelRect(m_context.document().bounds(ref)).adjusted(-kMargin, -kMargin, kMargin, kMargin));
    if (!before.isNull())
        area += pixelRect(before).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    update(area.intersected(rect()));
}

QRegion Canvas::decorationArea() const {
    Decorations& d = m_context.decorations();
    QRegion area;
    auto add = [&area](const QRect& r) { area += r.normalized().adjusted(-2, -2, 2, 2); };
    for (const auto& h : d.handles)
        if (h.visible)
            add(pixelRect(h.rect));
    for (const auto& m : d.markers)
        if (m.visible)
            add(pixelRect(m.rect));
    if (d.bandVisible) {
        // The band is a frame: its four edges.
        const QRect b = d.band.normalized();
        add(QRect(b.left(), b.top(), b.width(), 1));
        add(QRect(b.left(), b.bottom(), b.width(), 1));
        add(QRect(b.left(), b.top(), 1, b.height()));
        add(QRect(b.right(), b.top(), 1, b.height()));
    }
    return area;
}

void Canvas::decorationsChanged() {
    const QRegion now = decorationArea();
    const QRegion area = now + m_lastDecorations;
    m_lastDecorations = now;
    if (!area.isEmpty())
        update(area.intersected(rect()));
}

void Canvas::setDragOutline(const QRect& outline) {
    // Only the outline's frame is repainted, where it was and where it is.
    auto frame = [](const QRect& r) {
        QRegion f;
        if (!r.isEmpty()) {
            f += QRect(r.left() - 1, r.top() - 1, r.width() + 2, 3);
            f += QRect(r.left() - 1, r.bottom() - 1, r.width() + 2, 3);
            f += QRect(r.left() - 1, r.top() - 1, 3, r.height() + 2);
            f += QRect(r.right() - 1, r.top() - 1, 3, r.height() + 2);
        }
        return f;
    };
    const QRegion dirty = frame(m_outline) + frame(outline);
    m_outline = outline;
    update(dirty);
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    // The grid image is opaque: white only where it does not reach, and of the image only the
    // part to repaint.
    const QRect gridRect = m_grid.isNull() ? QRect() : QRect(QPoint(0, 0), m_grid.size());
    for (const QRect& r : QRegion(event->rect()).subtracted(QRegion(gridRect)))
        p.fillRect(r, Qt::white);
    if (const QRect shown = event->rect() & gridRect; !shown.isEmpty())
        p.drawImage(shown.topLeft(), m_grid, shown);

    const core::FormDocument& doc = m_context.document();
    const QRegion& dirty = event->region();
    const QRect dirtyBounds = dirty.boundingRect();
    const bool simpleDirty = dirty.rectCount() <= 1;
    const std::vector<core::ElementRef> order = doc.stackingOrder();

    // From the front to the back: an element is left out when what it would repaint lies
    // under the opaque areas of elements in front of it.
    std::vector<char> draw(order.size(), 0);
    std::vector<QRect> covers;
    QRegion covered;
    constexpr std::size_t kMaxCovers = 32;
    for (std::size_t i = order.size(); i-- > 0;) {
        const core::ElementRef& ref = order[i];
        const core::ElementBase* e = doc.element(ref);
        if (!e || !e->visible || !m_painters[int(ref.family)])
            continue;
        // Lines and wide borders reach a little beyond their bounds.
        const QRect margin = pixelRect(doc.bounds(ref)).adjusted(-24, -24, 24, 24);
        if (!dirty.intersects(margin))
            continue;
        const ElementAreas& areas = m_areas[int(ref.family)];
        if (!areas) {
            draw[i] = 1;
            continue;
        }
        const ElementArea a = areas(doc, ref);
        if (a.reach.isEmpty())
            continue;
        // The part of the element's reach that is to be repainted.
        bool hidden = false;
        if (simpleDirty) {
            const QRect part = a.reach & dirtyBounds;
            hidden = part.isEmpty() || std::any_of(covers.begin(), covers.end(),
                                                   [&part](const QRect& c) { return c.contains(part); });
            if (!hidden && covers.size() > 1)
                hidden = QRegion(part).subtracted(covered).isEmpty();
        } else {
            const QRegion part = dirty.intersected(a.reach);
            const QRect pb = part.boundingRect();
            hidden =
                part.isEmpty() ||
                std::any_of(covers.begin(), covers.end(), [&pb](const QRect& c) { return c.contains(pb); }) ||
                (covers.size() > 1 && part.subtracted(covered).isEmpty());
        }
        if (hidden)
            continue;
        draw[i] = 1;
        if (!a.opaque.isEmpty() && a.opaque.intersects(dirtyBounds) && covers.size() < kMaxCovers &&
            std::none_of(covers.begin(), covers.end(),
                         [&a](const QRect& c) { return c.contains(a.opaque); })) {
            covers.push_back(a.opaque);
            covered += a.opaque;
        }
    }
    m_painted = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!draw[i])
            continue;
        m_painters[int(order[i].family)](p, doc, order[i]);
        ++m_painted;
    }
    paintDecorations(p);
}

void Canvas::paintDecorations(QPainter& p) {
    Decorations& d = m_context.decorations();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Drawn in the order they are brought to the front, so that on a small object the handle
    // that takes the mouse is the one on top.
    for (int k : objects::kHandleFrontOrder) {
        const auto& h = d.handles[k];
        if (!h.visible)
            continue;
        const QRect r = pixelRect(h.rect);
        // Red handles resize; white ones only mark the selection.
        p.fillRect(r, h.enabled ? QColor(255, 0, 0) : QColor(255, 255, 255));
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    for (const auto& m : d.markers) {
        if (!m.visible)
            continue;
        p.fillRect(pixelRect(m.rect), core::toQColor(m.colour));
    }
    if (!m_outline.isEmpty()) {
        // The dragged object's outline follows the pointer.
        p.setPen(QPen(QColor(96, 96, 96), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_outline.adjusted(0, 0, -1, -1));
    }
    if (d.bandVisible) {
        // The resize band: a dotted black pen, inverted against what lies below.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(d.band.normalized());
    }
    p.restore();
}

void Canvas::mousePressEvent(QMouseEvent* event) { emit mousePressed(event); }
void Canvas::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }
void Canvas::mouseReleaseEvent(QMouseEvent* event) { emit mouseReleased(event); }

} // namespace editor::canvas
