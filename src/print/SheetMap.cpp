// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetMap.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

namespace print {

// Draws the sheet scaled to fit the widget and turns a left click into the choice of a start
// label. Positions come in twips from core::SheetGeometry; scale() and sheetOrigin() turn them
// into centred pixels. Painting and hit testing both go through labelRect(), so a click lands on
// the label that is seen there. The geometry is built from m_format and has to be replaced
// whenever the format changes, since labels() and thereby the range of m_start depend on it.
SheetMap::SheetMap(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("Preview", "Click the first free label of the sheet"));
}

void SheetMap::setFormat(const core::SheetFormat& format) {
    m_format = format;
    m_geometry = std::make_unique<core::SheetGeometry>(format);
    // Clamped after the new geometry is in place, because labels() reads it: a start of 30 becomes
    // 24 when the new format has 24 labels.
    m_start = std::clamp(m_start, 1, labels());
    update();
}

void SheetMap::setStart(int label) {
    const int s = std::clamp(label, 1, labels());
    // An unchanged start costs no repaint. No signal is sent from here either; labelClicked comes
    // from the mouse alone.
    if (s == m_start)
        return;
    m_start = s;
    update();
}

int SheetMap::labels() const {
    return geometry().labelCount();
}

const core::SheetGeometry& SheetMap::geometry() const {
    // Built on first use when setFormat() has not run yet, hence mutable in a const method.
    if (!m_geometry)
        m_geometry = std::make_unique<core::SheetGeometry>(m_format);
    return *m_geometry;
}

QSizeF SheetMap::sheetSize() const {
    const int columns = std::max(1, int(m_format.columnCount)), rows = std::max(1, int(m_format.rowCount));
    // The stock's paper when it has one; else just the labels with their margins around them.
    const double gridW = m_format.leftMargin + columns * double(m_format.labelWidth) +
                         (columns - 1) * double(m_format.columnGap);
    const double gridH =
        m_format.topMargin + rows * double(m_format.labelHeight) + (rows - 1) * double(m_format.rowGap);
    // The left margin is repeated on the right, a negative one adding nothing there. Margin 100,
    // three columns of 1000 and gaps of 50 give 3200, then 3300 with the right margin. The floor
    // of 1 keeps scale() from dividing by zero.
    double w = std::max(gridW + std::max(0.0f, m_format.leftMargin), 1.0);
    double h = std::max(gridH + std::max(0.0f, m_format.topMargin), 1.0);
    // The further layouts of a stock lie on its paper; they are counted in all the same.
    for (int n = geometry().gridCount() + 1; n <= labels(); ++n) {
        const QPointF c = geometry().labelCorner(n);
        w = std::max(w, c.x() + m_format.labelWidth);
        h = std::max(h, c.y() + m_format.labelHeight);
    }
    if (m_format.hasStockPaper()) {
        w = std::max(w, double(m_format.paperWidth));
        h = std::max(h, double(m_format.paperHeight));
    }
    return QSizeF(w, h);
}

double SheetMap::scale() const {
    const QSizeF s = sheetSize();
    // The smaller ratio lets the whole sheet fit; the 4 pixels leave 2 on either side in the
    // tighter direction for the border line.
    return std::min((width() - 4) / s.width(), (height() - 4) / s.height());
}

QPointF SheetMap::sheetOrigin() const {
    const QSizeF s = sheetSize() * scale();
    return QPointF((width() - s.width()) / 2, (height() - s.height()) / 2);
}

QRectF SheetMap::labelRect(int n) const {
    const double k = scale();
    const QPointF o = sheetOrigin() + geometry().labelCorner(n) * k;
    return QRectF(o.x(), o.y(), std::max(1.0, m_format.labelWidth * k),
                  std::max(1.0, m_format.labelHeight * k));
}

int SheetMap::labelAt(const QPoint& p) const {
    // QRectF::contains() counts the edges, so a point on an edge shared by two labels goes to the
    // lower number.
    for (int n = 1; n <= labels(); ++n)
        if (labelRect(n).contains(p))
            return n;
    return 0;
}

void SheetMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double k = scale();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(sheetOrigin(), sheetSize() * k));
    QFont f = font();
    f.setBold(false);
    f.setPixelSize(9);
    p.setFont(f);
    const int n = labels();
    // A shaped stock's labels in their outline (a CD with its hole), scaled to the map.
    const bool shaped =
        m_format.labelShape != core::SheetFormat::LabelShape::Rectangle || m_format.cornerRadius > 0;
    const QPainterPath outline = shaped ? geometry().outline() : QPainterPath();
    for (int i = 1; i <= n; ++i) {
        const QRectF r = labelRect(i);
        // Used labels grey, the first free one marked, the rest white.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(i < m_start ? QColor(170, 170, 170)
                               : (i == m_start ? QColor(120, 200, 120) : QColor(Qt::white)));
        if (shaped && m_format.labelWidth > 0 && m_format.labelHeight > 0) {
            QTransform t;
            t.translate(r.x(), r.y());
            // The outline is in the label's own units. Qt applies the scaling to the points first
            // and the translation after it, although the calls stand the other way round.
            t.scale(r.width() / m_format.labelWidth, r.height() / m_format.labelHeight);
            p.drawPath(t.map(outline));
        } else {
            p.drawRect(r);
        }
        if (r.height() >= 10 && r.width() >= 14) {
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter, QString::number(i));
        }
    }
}

void SheetMap::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    if (const int n = labelAt(e->position().toPoint())) {
        // The start is set before the signal, so a slot that asks start() gets the new label. A
        // click on the current start still emits.
        setStart(n);
        emit labelClicked(n);
    }
}

} // namespace print
