// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SheetGeometry.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// How far a cell side without a neighbour reaches: past any paper (twips).
constexpr double kFar = 1.0e7;
// Layouts of a shaped stock hold a few labels; beyond this many the cells of further layouts are
// the label boxes alone rather than a search over every pair.
constexpr int kMaxNeighbourSearch = 4096;

// A NaN or infinite length would otherwise spread through the sums into label corners and cells.
double finiteOr(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

} // namespace

// The order of the steps matters: labelCount() is the size of m_corners, and clipFor() reads
// m_size and m_area, so all of these must be set before computeCells() runs. Nothing is recomputed
// later; the object keeps its own copy of the format for the outline methods.
SheetGeometry::SheetGeometry(const SheetFormat& format) : m_format(format) {
    const double w = std::max(0.0, finiteOr(format.labelWidth, 0));
    const double h = std::max(0.0, finiteOr(format.labelHeight, 0));
    m_size = QSizeF(w, h);
    const int columns = std::max<int>(1, format.columnCount);
    const int rows = std::max<int>(1, format.rowCount);
    m_gridCount = columns * rows;
    const double hp = w + finiteOr(format.columnGap, 0);
    const double vp = h + finiteOr(format.rowGap, 0);
    const double left = finiteOr(format.leftMargin, 0), top = finiteOr(format.topMargin, 0);
    m_corners.reserve(std::size_t(m_gridCount));
    // Row by row, so index i lies in column i % columns and row i / columns, which computeCells()
    // relies on. With a left margin of 720, a width of 5040 and a gap of 180, the second column
    // starts at 720 + 5220 = 5940.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            m_corners.emplace_back(left + c * hp, top + r * vp);
    for (const SheetFormat::Layout& l : format.moreLayouts) {
        const int lc = std::max<int>(1, l.columnCount), lr = std::max<int>(1, l.rowCount);
        for (int r = 0; r < lr; ++r)
            for (int c = 0; c < lc; ++c)
                m_corners.emplace_back(finiteOr(l.left, 0) + c * finiteOr(l.columnPitch, 0),
                                       finiteOr(l.top, 0) + r * finiteOr(l.rowPitch, 0));
    }

    // Written as !(x > 0) so that a NaN radius or bleed counts as none. Further layouts alone do
    // not make a label shaped.
    const bool plain = format.labelShape == SheetFormat::LabelShape::Rectangle &&
                       !(format.cornerRadius > 0) && !(format.bleed > 0);
    if (!plain && w > 0 && h > 0)
        m_area =
            std::make_shared<const QPainterPath>(outlineGrownBy(std::max(0.0, finiteOr(format.bleed, 0))));
    computeCells();
}

QPointF SheetGeometry::labelCorner(int n) const {
    if (m_corners.empty())
        return {};
    // Labels count from 1 while the vector counts from 0. A number out of range is clamped, so 0
    // gives the first label and one past the end gives the last.
    return m_corners[std::size_t(std::clamp(n, 1, labelCount()) - 1)];
}

// Goes from label to clip through m_clipOf, because labels with equal cells share one entry. The
// reference points into this object and must not outlive it.
const LabelClip& SheetGeometry::clip(int n) const {
    return m_clips[std::size_t(m_clipOf[std::size_t(std::clamp(n, 1, labelCount()) - 1)])];
}

QRectF SheetGeometry::hole() const {
    if (m_format.labelShape != SheetFormat::LabelShape::Disc)
        return {};
    // Limited to half the shorter side, so the hole never reaches past the label's box.
    const double r =
        std::clamp(finiteOr(m_format.holeRadius, 0), 0.0, std::min(m_size.width(), m_size.height()) / 2);
    const QPointF c(m_size.width() / 2, m_size.height() / 2);
    return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
}

QPainterPath SheetGeometry::outlineGrownBy(double d) const {
    const QRectF box = QRectF(QPointF(0, 0), m_size).adjusted(-d, -d, d, d);
    QPainterPath p;
    switch (m_format.labelShape) {
    case SheetFormat::LabelShape::Round:
    case SheetFormat::LabelShape::Ellipse:
        p.addEllipse(box);
        break;
    case SheetFormat::LabelShape::Disc: {
        // A disc around the box's centre; where the box is narrower than the disc (a business-card
        // CD) its sides are cut straight along the box.
        const double radius =
            std::max(finiteOr(m_format.discRadius, 0), std::max(m_size.width(), m_size.height()) / 2) + d;
        const QPointF c = box.center();
        QPainterPath disc;
        disc.addEllipse(c, radius, radius);
        // Box and radius both include d already. A 5000 x 3400 box with no disc radius given and d
        // = 0 has radius 2500, and 3400 < 4999.5, so it is cut; a 5000 x 5000 box stays a whole
        // disc. The half twip keeps rounding from causing a needless cut.
        if (box.width() < 2 * radius - 0.5 || box.height() < 2 * radius - 0.5) {
            QPainterPath cut;
            cut.addRect(box);
            // The clipper's figures may end short of where they began: each is closed again, so
            // that an outline drawn of it has its straight sides too.
            const QPainterPath within = disc.intersected(cut);
            disc = QPainterPath();
            for (const QPolygonF& figure : within.toSubpathPolygons()) {
                disc.addPolygon(figure);
                disc.closeSubpath();
            }
        }
        p = disc;
        const QRectF h = hole();
        // Growing the printable area narrows the hole: radius 400 with a bleed of 90 leaves 310. A
        // bleed as large as the radius closes it.
        const double hr = h.width() / 2 - d;
        if (hr > 0)
            p.addEllipse(c, hr, hr);
        p.setFillRule(Qt::OddEvenFill);
        break;
    }
    case SheetFormat::LabelShape::Rectangle: {
        // Past half the shorter side the corner arcs would overlap. Adding d to the radius below
        // keeps the arcs' centres in place while the box grows.
        const double r = std::clamp(finiteOr(m_format.cornerRadius, 0), 0.0,
                                    std::min(m_size.width(), m_size.height()) / 2);
        if (r > 0)
            p.addRoundedRect(box, r + d, r + d);
        else
            p.addRect(box);
        break;
    }
    }
    return p;
}

// Builds the clip for one cell: the rectangle where drawing needs no clipping, and the outline to
// clip to elsewhere. A null area tells the caller that the cell alone is the bound.
LabelClip SheetGeometry::clipFor(const QRectF& cell) const {
    LabelClip c;
    c.cell = cell;
    if (!m_area) {
        c.unclipped = cell;
        return c;
    }
    const double w = m_size.width(), h = m_size.height();
    const double b = std::max(0.0, finiteOr(m_format.bleed, 0));
    QRectF inner;
    switch (m_format.labelShape) {
    case SheetFormat::LabelShape::Round:
    case SheetFormat::LabelShape::Ellipse: {
        // The largest rectangle inside an ellipse has half-sides a/sqrt 2 and b/sqrt 2.
        const double ax = (w / 2 + b) / std::sqrt(2.0), ay = (h / 2 + b) / std::sqrt(2.0);
        inner = QRectF(w / 2 - ax, h / 2 - ay, 2 * ax, 2 * ay);
        break;
    }
    case SheetFormat::LabelShape::Rectangle: {
        // The inset reaches the arc's 45 degree point: a radius of 100 gives 100 * (1 - 0.7071),
        // about 29.3 on each side. With square corners and a bleed, r is the bleed alone and the
        // rectangle is merely smaller than it could be.
        const double r = std::clamp(finiteOr(m_format.cornerRadius, 0), 0.0, std::min(w, h) / 2) + b;
        const double in = r * (1 - 1 / std::sqrt(2.0));
        inner = QRectF(-b + in, -b + in, w + 2 * b - 2 * in, h + 2 * b - 2 * in);
        break;
    }
    case SheetFormat::LabelShape::Disc:
        break; // the hole lies in the middle: every drawing is clipped
    }
    c.unclipped = inner.isValid() ? inner.intersected(cell) : QRectF();
    // When the cell cuts nothing off, the clip shares m_area instead of holding a path of its own.
    if (cell.contains(m_area->boundingRect())) {
        c.area = m_area;
    } else {
        QPainterPath cellPath;
        cellPath.addRect(cell);
        QPainterPath within = m_area->intersected(cellPath);
        // The intersection is a new path, so the rule that keeps a disc's hole open is carried
        // over.
        within.setFillRule(m_area->fillRule());
        c.area = std::make_shared<const QPainterPath>(std::move(within));
    }
    return c;
}

// Gives each label its cell relative to its own corner, then makes one clip per distinct cell.
void SheetGeometry::computeCells() {
    const int n = labelCount();
    const double w = m_size.width(), h = m_size.height();
    std::vector<QRectF> cells(static_cast<std::size_t>(n));
    if (m_format.moreLayouts.empty()) {
        // One grid: half the gaps between columns and rows.
        const int columns = std::max<int>(1, m_format.columnCount);
        const int rows = std::max<int>(1, m_format.rowCount);
        // Each neighbour gets half the gap, so a gap of 180 adds 90 to either side. A negative gap
        // counts as 0 here, though it still shifts the corners.
        const double cg = std::max(0.0, finiteOr(m_format.columnGap, 0)) / 2;
        const double rg = std::max(0.0, finiteOr(m_format.rowGap, 0)) / 2;
        for (int i = 0; i < n; ++i) {
            const int c = i % columns, r = i / columns;
            // The outer columns and rows have no neighbour on one side, so their cells run on past
            // the paper there.
            const double l = c == 0 ? kFar : cg, rt = c == columns - 1 ? kFar : cg;
            const double t = r == 0 ? kFar : rg, b = r == rows - 1 ? kFar : rg;
            cells[std::size_t(i)] = QRectF(-l, -t, w + l + rt, h + t + b);
        }
    } else {
        // Several layouts: each side reaches halfway to the nearest label beside it on that side.
        std::vector<QRectF> boxes(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            boxes[std::size_t(i)] = QRectF(m_corners[std::size_t(i)], m_size);
        for (int i = 0; i < n; ++i) {
            const QRectF& a = boxes[std::size_t(i)];
            double l = kFar, r = kFar, t = kFar, b = kFar;
            if (n <= kMaxNeighbourSearch) {
                for (int j = 0; j < n; ++j) {
                    if (j == i)
                        continue;
                    const QRectF& o = boxes[std::size_t(j)];
                    // The comparisons are strict, so boxes that meet only at a corner or lie
                    // diagonally apart do not limit each other. Boxes that touch along an edge
                    // give a distance of 0, and overlapping boxes set no limit.
                    const bool besideH = o.top() < a.bottom() && o.bottom() > a.top();
                    const bool besideV = o.left() < a.right() && o.right() > a.left();
                    if (besideH && o.left() >= a.right())
                        r = std::min(r, (o.left() - a.right()) / 2);
                    if (besideH && o.right() <= a.left())
                        l = std::min(l, (a.left() - o.right()) / 2);
                    if (besideV && o.top() >= a.bottom())
                        b = std::min(b, (o.top() - a.bottom()) / 2);
                    if (besideV && o.bottom() <= a.top())
                        t = std::min(t, (a.top() - o.bottom()) / 2);
                }
            } else {
                l = r = t = b = 0;
            }
            cells[std::size_t(i)] = QRectF(-l, -t, w + l + r, h + t + b);
        }
    }
    m_clipOf.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const QRectF& c = cells[std::size_t(i)];
        // Ten rows of three columns need only nine clips (first, middle and last in each
        // direction), which spares repeated path intersections.
        auto it =
            std::find_if(m_clips.begin(), m_clips.end(), [&](const LabelClip& k) { return k.cell == c; });
        if (it == m_clips.end()) {
            m_clips.push_back(clipFor(c));
            // push_back may move the entries, so the iterator is taken afresh; m_clipOf stores
            // indexes for the same reason.
            it = m_clips.end() - 1;
        }
        m_clipOf[std::size_t(i)] = int(it - m_clips.begin());
    }
}

} // namespace core
