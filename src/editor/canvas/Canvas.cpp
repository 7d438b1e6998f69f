// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/Canvas.h"

#include "core/Colour.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "core/SheetGeometry.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/canvas/ElementIndex.h"
#include "editor/canvas/ElementPainter.h"
#include "editor/canvas/Grid.h"
#include "editor/canvas/GridSurface.h"

#include <QBackingStore>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace editor::canvas {

namespace {

// The canvas's drawing colour (&H00008000) and font.
const QColor kGridColour(0, 128, 0);
// The true outline of round and elliptic labels, drawn over the grid as a guide.
const QColor kLabelOutlineColour(0, 0, 192);
// Where a shaped stock prints nothing: past its outline, inside a CD's hole.
const QColor kUnprintedShade(110, 110, 130, 80);

// Draws the grid into the persistent image and passes it on to a recorder.
// The painter's origin is the canvas's; the grid numbers keep the screen's size at every zoom.
// Zoomed out, lines closer than a few pixels to the last one drawn and numbers that would
// overlap the last one are left out of the image (the recorder still gets every one).
class ImageGridSurface : public GridSurface {
public:
    ImageGridSurface(QPainter& painter, const ViewTransform& view, GridSurface* recorder)
        : m_painter(painter), m_view(view), m_recorder(recorder) {}
    void line(const QPointF& a, const QPointF& b) override {
        const QPoint pa = m_view.pixelPoint(a), pb = m_view.pixelPoint(b);
        bool draw = true;
        if (m_view.zoom() < 1.0) {
            if (pa.x() == pb.x())
                draw = keep(m_lastColumn, pa.x());
            else if (pa.y() == pb.y())
                draw = keep(m_lastRow, pa.y());
        }
        if (draw)
            m_painter.drawLine(pa, pb);
        if (m_recorder)
            m_recorder->line(a, b);
    }
    void text(const QPointF& topLeft, const QString& text) override {
        const QPoint p = m_view.pixelPoint(topLeft);
        bool draw = true;
        if (m_view.zoom() < 1.0) {
            const QSize size = m_painter.fontMetrics().size(0, text);
            // Numbers along the top run right, those down the left side run down.
            if (p.y() <= 0 && p.x() > 0) {
                draw = p.x() >= m_textRight;
                if (draw)
                    m_textRight = p.x() + size.width();
            } else {
                draw = p.y() >= m_textBottom;
                if (draw)
                    m_textBottom = p.y() + size.height();
            }
        }
        if (draw)
            m_painter.drawText(QRect(p, QSize(4000, 400)), int(Qt::AlignLeft | Qt::AlignTop), text);
        if (m_recorder)
            m_recorder->text(topLeft, text);
    }

private:
    static bool keep(std::optional<int>& last, int at) {
        constexpr int kMinGap = 6;
        if (last && std::abs(at - *last) < kMinGap)
            return false;
        last = at;
        return true;
    }

    QPainter& m_painter;
    const ViewTransform& m_view;
    GridSurface* m_recorder;
    std::optional<int> m_lastColumn, m_lastRow;
    int m_textRight = std::numeric_limits<int>::min();
    int m_textBottom = std::numeric_limits<int>::min();
};

// A rectangle of pixels at 100 % as the canvas pixels it covers at zoom z: outward for what an
// element may reach, inward for what it surely covers.
QRect scaledOutward(const QRect& r, double z) {
    if (r.isEmpty() || z == 1.0)
        return r;
    const int l = int(std::floor(r.left() * z)), t = int(std::floor(r.top() * z));
    const int rr = int(std::ceil((r.right() + 1) * z)), b = int(std::ceil((r.bottom() + 1) * z));
    return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}
QRect scaledInward(const QRect& r, double z) {
    if (r.isEmpty() || z == 1.0)
        return r;
    const int l = int(std::ceil(r.left() * z)), t = int(std::ceil(r.top() * z));
    const int rr = int(std::floor((r.right() + 1) * z)), b = int(std::floor((r.bottom() + 1) * z));
    return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}

// Room round an element's bounds for wide borders, italic overhang and anti-aliasing: 24
// pixels at 100 %, growing with the zoom.
int elementMargin(const ViewTransform& v) {
    return int(std::ceil(24 * std::max(1.0, v.zoom())));
}

// The hourglass for the length of a redraw, restored on every way out.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

void yieldOnce() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Canvas::Canvas(EditorContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("Bizcardimage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    const auto& metrics = core::ScreenMetrics::instance();
    m_view = ViewTransform(metrics.twipsPerPixelX(), metrics.twipsPerPixelY());
    // Every family draws through the element painter, which also tells what an element covers
    // so that elements hidden under opaque ones in front can be left out.
    auto paint = [this](QPainter& p, const document::FormDocument& doc, const core::ElementRef& ref) {
        canvas::ElementPainter(m_view.screenTwipsPerPixelX(), m_view.screenTwipsPerPixelY())
            .paint(p, doc, ref);
    };
    auto areas = [this](const document::FormDocument& doc, const core::ElementRef& ref) {
        const canvas::ElementPainter::Area a =
            canvas::ElementPainter(m_view.screenTwipsPerPixelX(), m_view.screenTwipsPerPixelY())
                .area(doc, ref);
        return ElementArea{a.reach, a.opaque};
    };
    for (int f = 0; f < 5; ++f) {
        m_painters[f] = paint;
        m_areas[f] = areas;
    }

    document::FormDocument& doc = m_context.document();
    // Made before the canvas connects to the document, so that it has heard of a change by the
    // time the canvas asks for the change's repaint.
    m_index = new ElementIndex(doc, this);
    connect(&doc, &document::FormDocument::elementChanged, this, &Canvas::elementChanged);
    connect(&doc, &document::FormDocument::elementRemoved, this, &Canvas::elementChanged);
    connect(&doc, &document::FormDocument::everythingChanged, this, [this] { redrawAll(); });
    connect(&doc, &document::FormDocument::formatChanged, this, [this] { redrawAll(); });
}

void Canvas::setScreenMetrics(double twipsPerPixelX, double twipsPerPixelY) {
    const ViewTransform v(twipsPerPixelX, twipsPerPixelY, m_view.zoom());
    if (v == m_view)
        return;
    m_view = v;
    redrawAll();
}

void Canvas::redrawAll() {
    m_kept.clear();
    invalidateLayer();
    update();
}

void Canvas::setZoom(double zoom) {
    const ViewTransform v = m_view.withZoom(zoom);
    if (v == m_view)
        return;
    // The drawing of the view left is kept, should the zoom come back to it.
    if (!m_layerValid.isEmpty() && !m_grid.isNull() && m_gridKey == gridKey() && !m_printView) {
        constexpr std::size_t kKeptViews = 2;
        if (m_kept.size() >= kKeptViews)
            m_kept.erase(m_kept.begin());
        m_kept.push_back(
            KeptView{std::move(m_layer), m_layerOrigin, m_layerValid, m_grid, m_gridOrigin, m_gridKey});
        m_layer = QImage();
    }
    m_view = v;
    invalidateLayer();
    update();
    emit zoomChanged(m_view.zoom());
}

bool Canvas::takeKeptView() {
    const GridKey key = gridKey();
    const QRect part = shownPart();
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (!(it->key == key) || QRect(it->gridOrigin, it->grid.size()) != part)
            continue;
        m_grid = std::move(it->grid);
        m_gridOrigin = it->gridOrigin;
        m_gridKey = it->key;
        m_layer = std::move(it->layer);
        m_layerOrigin = it->layerOrigin;
        m_layerValid = it->valid;
        m_kept.erase(it);
        return true;
    }
    return false;
}

void Canvas::setElementPainter(core::FamilyId family, ElementPainter painter, ElementAreas areas) {
    m_kept.clear();
    m_painters[int(family)] = std::move(painter);
    m_areas[int(family)] = std::move(areas);
    invalidateLayer();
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

QRect Canvas::shownPart() const {
    // Only the part of the canvas that its parent shows: scrolled far at a high zoom, the canvas
    // is many times the screen's size.
    QRect shown = rect();
    if (const QWidget* parent = parentWidget())
        shown &= QRect(mapFromParent(QPoint(0, 0)), parent->size());
    if (shown.isEmpty())
        shown = QRect(0, 0, 1, 1);
    return shown;
}

Canvas::GridKey Canvas::gridKey() const {
    return GridKey{m_view, m_context.document().format(), int(m_context.state().gridSize)};
}

QImage Canvas::makeGrid(const QRect& shown, GridSurface* recorder, const std::function<void()>& yield) const {
    QImage grid(shown.size(), QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter p(&grid);
    p.translate(-shown.topLeft());
    p.setPen(QPen(kGridColour, 0));
    p.setFont(core::elementFont(QStringLiteral("MS Sans Serif"), 9.75, true, false, false));
    ImageGridSurface surface(p, m_view, recorder);
    const core::SheetFormat& f = m_context.document().format();
    // The room of the widest number the label can show, with a gap, at this zoom: numbers
    // that would lie closer are thinned out.
    const int unit = Grid::numberingUnit(m_context.state().gridSize);
    double room = 0;
    if (unit > 0) {
        const double longest = std::max({0.0, double(f.labelWidth), double(f.labelHeight)});
        const qint64 widest = std::isfinite(longest) ? qint64(std::min(longest / unit, 1e12)) : 0;
        room = m_view.widthTwips(p.fontMetrics().horizontalAdvance(QStringLiteral(" %1 ").arg(widest)));
    }
    Grid::draw(surface, f.labelWidth, f.labelHeight, m_context.state().gridSize,
               m_view.widthTwips(shown.right() + 1), m_view.heightTwips(shown.bottom() + 1), yield, room);
    // A shaped stock: where nothing will print (past the outline, inside a CD's hole) is
    // shaded, and the outline drawn over the grid as a guide.
    const bool shaped = f.labelShape != core::SheetFormat::LabelShape::Rectangle || f.cornerRadius > 0;
    if (shaped && f.labelWidth > 0 && f.labelHeight > 0) {
        const QRectF box = m_view.pixelRect(QRectF(0, 0, f.labelWidth, f.labelHeight));
        QTransform toPixels;
        toPixels.translate(box.x(), box.y());
        toPixels.scale(box.width() / f.labelWidth, box.height() / f.labelHeight);
        const QPainterPath outline = toPixels.map(core::SheetGeometry(f).outline());
        QPainterPath away;
        away.addRect(QRectF(shown).adjusted(-1, -1, 1, 1));
        away.addPath(outline);
        away.setFillRule(Qt::OddEvenFill);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(away, kUnprintedShade);
        p.setPen(QPen(kLabelOutlineColour, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }
    return grid;
}

QRegion Canvas::movedGridChange(const QRect& before, const QRect& shown) {
    // Only what was not shown before changes, and the lines and numbers that ran out of the
    // former image's right and bottom edges.
    constexpr int kCutNumber = 64;
    QRegion changed = QRegion(shown) - before;
    if (shown.right() > before.right())
        changed += QRect(before.right() - kCutNumber, before.top(), kCutNumber + 1, before.height());
    if (shown.bottom() > before.bottom())
        changed += QRect(before.left(), before.bottom() - kCutNumber, before.width(), kCutNumber + 1);
    return changed;
}

QRegion Canvas::takeGrid(QImage grid, const QRect& shown, const GridKey& key) {
    // The same grid shown from elsewhere changes only in part.
    const QRect before = gridRect();
    QRegion changed;
    if (key == m_gridKey && !before.isEmpty()) {
        changed = movedGridChange(before, shown);
        invalidateLayer(changed);
    } else {
        changed = QRegion(rect()) + shown;
        invalidateLayer();
    }
    m_grid = std::move(grid);
    m_gridOrigin = shown.topLeft();
    m_gridKey = key;
    return changed;
}

void Canvas::drawGrid() {
    WaitCursor wait;
    const QRect shown = shownPart();
    const GridKey key = gridKey();
    // A paint since the view last changed may have made this very image already (a scroll
    // step paints before its redraw comes here); it is made again only for a recorder.
    if (!m_recorder && !m_grid.isNull() && key == m_gridKey && shown == gridRect()) {
        yieldOnce();
        return;
    }
    // Zoomed back to a view just left before any paint: its grid and drawing come back.
    if (!m_recorder && !m_grid.isNull() && takeKeptView()) {
        update();
        yieldOnce();
        return;
    }
    // Made aside and shown once it is whole: a repaint while it is being drawn shows the
    // previous one.
    QImage grid = makeGrid(shown, m_recorder, yieldOnce);
    const QRegion changed = takeGrid(std::move(grid), shown, key);
    update(changed.intersected(rect()));
    yieldOnce();
}

void Canvas::shownPartMoved() {
    // Moved or resized under its parent (a scroll step): the paint that shows the new part
    // also repaints what of the grid changes, so that it is the step's only paint.
    if (m_grid.isNull() || gridKey() != m_gridKey || m_printView)
        return;
    const QRect before(m_gridOrigin, m_grid.size());
    const QRect shown = shownPart();
    if (shown != before)
        update(movedGridChange(before, shown).intersected(rect()));
}

void Canvas::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    shownPartMoved();
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shownPartMoved();
}

void Canvas::elementChanged(const core::ElementRef& ref, const QRectF& before) {
    m_kept.clear();
    // The old and the new place are repainted, not the space between them.
    const int m = elementMargin(m_view);
    QRegion area(m_view.pixelRect(m_context.document().bounds(ref)).adjusted(-m, -m, m, m));
    if (!before.isNull())
        area += m_view.pixelRect(before).adjusted(-m, -m, m, m);
    invalidateLayer(area);
    update(area.intersected(rect()));
}

QRect Canvas::decorationRect(const QRectF& twips) const {
    // Handles and markers keep their size on screen (handleOnScreen, markerOnScreen); never
    // less than a few pixels whatever a screen's metrics.
    constexpr int kMinSide = 3;
    QRect r = m_view.pixelRect(twips);
    if (r.width() < kMinSide)
        r = QRect(r.center().x() - kMinSide / 2, r.top(), kMinSide, r.height());
    if (r.height() < kMinSide)
        r = QRect(r.left(), r.center().y() - kMinSide / 2, r.width(), kMinSide);
    return r;
}

QRect Canvas::bandPixels(const QRect& band) const {
    // The band counts the screen's pixels at 100 %.
    const QRect b = band.normalized();
    const double tx = m_view.screenTwipsPerPixelX(), ty = m_view.screenTwipsPerPixelY();
    if (m_view.zoom() == 1.0)
        return b;
    return m_view.pixelRect(QRectF(b.left() * tx, b.top() * ty, (b.width()) * tx, (b.height()) * ty));
}

QRegion Canvas::decorationArea() const {
    Decorations& d = m_context.decorations();
    QRegion area;
    auto add = [&area](const QRect& r) { area += r.normalized().adjusted(-2, -2, 2, 2); };
    for (int k = 0; k < 8; ++k)
        if (d.handles[k].visible)
            add(decorationRect(handleOnScreen(k, d.handles[k].rect, m_view.zoom())));
    for (const auto& m : d.markers)
        if (m.visible)
            add(decorationRect(markerOnScreen(m.rect, m_view.zoom())));
    // The marks of a large selection repaint their common area at once.
    auto frame = [&add](const QRect& b) {
        add(QRect(b.left(), b.top(), b.width(), 1));
        add(QRect(b.left(), b.bottom(), b.width(), 1));
        add(QRect(b.left(), b.top(), 1, b.height()));
        add(QRect(b.right(), b.top(), 1, b.height()));
    };
    constexpr std::size_t kSeparateMarks = 64;
    if (d.marks.size() + d.endMarks.size() > kSeparateMarks) {
        QRect all;
        for (const QRectF& m : d.marks)
            all |= m_view.pixelRect(m);
        for (const QRectF& m : d.endMarks)
            all |= decorationRect(m);
        add(all);
    } else {
        for (const QRectF& m : d.marks)
            frame(m_view.pixelRect(m));
        for (const QRectF& m : d.endMarks)
            add(decorationRect(m));
    }
    if (d.selectBandVisible)
        frame(d.selectBand.normalized());
    if (d.bandVisible) {
        // The band is a frame: its four edges.
        const QRect b = bandPixels(d.band);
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

void Canvas::setPrintView(PrintView view) {
    m_printView = std::move(view);
    update();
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
    if (m_printView && m_printView(p, event->region())) {
        paintDecorations(p);
        return;
    }
    m_painted = 0;
    m_visited = 0;
    // The view changed and the grid has not been redrawn yet (the window yields on its way to
    // the redraw): the grid of this view, so that the elements are not drawn twice.
    // Likewise when the canvas moved under its parent (a scroll step) and the grid image is
    // still that of the part shown before.
    // Zoomed back to a view just left: its grid and its drawing come back as they were.
    if (!m_grid.isNull() && (gridKey() != m_gridKey || shownPart() != gridRect()) && !takeKeptView()) {
        const QRect part = shownPart();
        takeGrid(makeGrid(part, nullptr, {}), part, gridKey());
    }
    // On the screen the design comes from the layer, drawn where it is out of date; a paint
    // elsewhere (grab, render) draws it afresh.
    QBackingStore* store = backingStore();
    const bool onScreen = store && p.paintEngine() &&
                          p.paintEngine()->paintDevice() == store->paintDevice() &&
                          store->paintDevice()->devType() == QInternal::Image && devicePixelRatioF() == 1.0;
    const QRect shown = gridRect();
    if (!onScreen || shown.isEmpty()) {
        paintDesign(p, event->region());
        paintDecorations(p);
        return;
    }
    if (m_layer.size() != shown.size() || m_layerOrigin != shown.topLeft() ||
        m_layer.format() != static_cast<const QImage*>(store->paintDevice())->format()) {
        // What the canvas shows moved: the part still shown is kept.
        QImage next(shown.size(), static_cast<const QImage*>(store->paintDevice())->format());
        const QRegion kept = m_layerValid & QRect(m_layerOrigin, m_layer.size()) & shown;
        if (!kept.isEmpty() && next.format() == m_layer.format()) {
            QPainter np(&next);
            np.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& r : kept)
                np.drawImage(r.topLeft() - shown.topLeft(), m_layer, r.translated(-m_layerOrigin));
            m_layerValid = kept;
        } else {
            m_layerValid = QRegion();
        }
        m_layer = std::move(next);
        m_layerOrigin = shown.topLeft();
    }
    const QRegion inLayer = event->region() & shown;
    if (const QRegion stale = inLayer - m_layerValid; !stale.isEmpty()) {
        QPainter lp(&m_layer);
        lp.translate(-m_layerOrigin);
        lp.setClipRegion(stale);
        paintDesign(lp, stale);
        m_layerValid += stale;
    }
    for (const QRect& r : inLayer)
        p.drawImage(r.topLeft(), m_layer, r.translated(-m_layerOrigin));
    if (const QRegion outside = event->region() - shown; !outside.isEmpty()) {
        p.save();
        p.setClipRegion(outside);
        paintDesign(p, outside);
        p.restore();
    }
    paintDecorations(p);
}

void Canvas::invalidateLayer(const QRegion& area) {
    m_layerValid -= area;
}

void Canvas::invalidateLayer() {
    m_layerValid = QRegion();
}

void Canvas::paintDesign(QPainter& p, const QRegion& dirty) {
    // The grid image is opaque: white only where it does not reach, and of the image only the
    // part to repaint.
    const QRect grid = gridRect();
    const QRect dirtyBounds = dirty.boundingRect();
    for (const QRect& r : QRegion(dirtyBounds).subtracted(QRegion(grid)))
        p.fillRect(r, Qt::white);
    if (const QRect part = dirtyBounds & grid; !part.isEmpty())
        p.drawImage(part.topLeft(), m_grid, part.translated(-m_gridOrigin));

    const document::FormDocument& doc = m_context.document();
    if (&m_index->document() != &doc) {
        delete m_index;
        m_index = new ElementIndex(doc, this);
    }
    const bool simpleDirty = dirty.rectCount() <= 1;
    const double zoom = m_view.zoom();
    const int margin = elementMargin(m_view);
    // Only the elements near the area to repaint, in stacking order; two pixels more than the
    // margin make up for the rounding of bounds to pixels.
    const QPointF dirtyTopLeft = m_view.twipsPoint(QPointF(dirtyBounds.topLeft()));
    const QPointF dirtyBottomRight = m_view.twipsPoint(QPointF(dirtyBounds.bottomRight() + QPoint(1, 1)));
    const std::vector<core::ElementRef> order =
        m_index->near(QRectF(dirtyTopLeft, dirtyBottomRight), m_view.widthTwips(margin + 2),
                      m_view.heightTwips(margin + 2));
    m_visited += int(order.size());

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
        const QRect around = m_view.pixelRect(doc.bounds(ref)).adjusted(-margin, -margin, margin, margin);
        if (!dirty.intersects(around))
            continue;
        const ElementAreas& areas = m_areas[int(ref.family)];
        if (!areas) {
            draw[i] = 1;
            continue;
        }
        ElementArea a = areas(doc, ref);
        a.reach = scaledOutward(a.reach, zoom);
        a.opaque = scaledInward(a.opaque, zoom);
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
    // The painters draw in the screen's pixels at 100 %; the painter scales them to the zoom.
    p.save();
    if (zoom != 1.0)
        p.scale(zoom, zoom);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!draw[i])
            continue;
        m_painters[int(order[i].family)](p, doc, order[i]);
        ++m_painted;
    }
    p.restore();
}

void Canvas::paintDecorations(QPainter& p) {
    Decorations& d = m_context.decorations();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Drawn in the order they are brought to the front, so that on a small object the handle
    // that takes the mouse is the one on top.
    for (int k : kHandleFrontOrder) {
        const auto& h = d.handles[k];
        if (!h.visible)
            continue;
        const QRect r = decorationRect(handleOnScreen(k, h.rect, m_view.zoom()));
        // Red handles resize; white ones only mark the selection.
        p.fillRect(r, h.enabled ? QColor(255, 0, 0) : QColor(255, 255, 255));
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    for (const auto& m : d.markers) {
        if (!m.visible)
            continue;
        p.fillRect(decorationRect(markerOnScreen(m.rect, m_view.zoom())), core::toQColor(m.colour));
    }
    // The other selected objects: a thin blue frame round each, hollow squares on line ends.
    if (!d.marks.empty() || !d.endMarks.empty()) {
        const QRect clip = p.clipBoundingRect().toAlignedRect();
        p.setBrush(Qt::NoBrush);
        // A solid pen: dotted frames cost far more to draw, and a selection may hold thousands.
        p.setPen(QPen(QColor(80, 150, 230), 1));
        for (const QRectF& m : d.marks) {
            const QRect r = m_view.pixelRect(m).adjusted(-1, -1, 0, 0);
            if (clip.isEmpty() || clip.intersects(r.adjusted(-1, -1, 1, 1)))
                p.drawRect(r);
        }
        p.setPen(QPen(QColor(0, 102, 204), 1));
        for (const QRectF& m : d.endMarks)
            p.drawRect(decorationRect(m).adjusted(0, 0, -1, -1));
    }
    if (d.selectBandVisible) {
        // The selection band: a dotted frame over a light tint.
        const QRect b = d.selectBand.normalized();
        p.fillRect(b, QColor(0, 102, 204, 32));
        p.setPen(QPen(QColor(0, 102, 204), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(b.adjusted(0, 0, -1, -1));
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
        p.drawRect(bandPixels(d.band));
    }
    p.restore();
}

void Canvas::contextMenuEvent(QContextMenuEvent* event) {
    emit contextMenuRequested(event->pos(), event->globalPos());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
}
void Canvas::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}
void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event);
}

void Canvas::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        m_wheelAngle = 0;
        event->ignore();
        return;
    }
    event->accept();
    // Touchpads send many small deltas: they add up to whole notches of 120. A delta of any
    // size moves at most the length of the ladder, whose ends stay where they are.
    const int delta = std::clamp(event->angleDelta().y(), -120 * 16, 120 * 16);
    if ((delta > 0 && m_wheelAngle < 0) || (delta < 0 && m_wheelAngle > 0))
        m_wheelAngle = 0;
    m_wheelAngle += delta;
    const int steps = m_wheelAngle / 120;
    if (steps == 0)
        return;
    m_wheelAngle -= steps * 120;
    emit zoomWheel(
        std::clamp(steps, -int(ViewTransform::kZoomSteps.size()), int(ViewTransform::kZoomSteps.size())),
        event->position().toPoint());
}

} // namespace editor::canvas
