// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/ScrollBars.h"

#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "editor/EditorContext.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/ViewTransform.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace editor::canvas {

namespace {

constexpr double kVScrollWidth = 255; // twips
constexpr double kHScrollHeight = 240;

void yieldOnce() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int px(double twips) {
    return core::ScreenMetrics::instance().toPixelsX(twips);
}
int py(double twips) {
    return core::ScreenMetrics::instance().toPixelsY(twips);
}

// A label length as a scroll range: whole twips within 0 .. kMaxRange.
int scrollRange(double length) {
    const double v = core::finiteFloat(length);
    return int(std::clamp<std::int64_t>(core::roundHalfEven(v), 0, ScrollBars::kMaxRange));
}

} // namespace

ScrollBars::ScrollBars(EditorContext& context, Canvas& canvas, QWidget* client)
    : QObject(client), m_context(context), m_canvas(canvas) {
    m_v = new QScrollBar(Qt::Vertical, client);
    m_v->setObjectName(QStringLiteral("VScroll1"));
    m_h = new QScrollBar(Qt::Horizontal, client);
    m_h->setObjectName(QStringLiteral("HScroll1"));
    for (QScrollBar* bar : {m_v, m_h}) {
        bar->setRange(0, 0);
        bar->setPageStep(1); // the large step is never set
        bar->hide();
    }
    connect(m_v, &QScrollBar::valueChanged, this, &ScrollBars::verticalChanged);
    connect(m_h, &QScrollBar::valueChanged, this, &ScrollBars::horizontalChanged);
}

void ScrollBars::layout(double editorWidth, double editorHeight) {
    m_editorWidth = editorWidth;
    m_editorHeight = editorHeight;
    const double w = editorWidth - 3600, h = editorHeight - 1440;
    m_canvas.setGeometry(0, 0, std::max(1, px(w)), std::max(1, py(h)));
    m_v->setGeometry(px(w), 0, px(kVScrollWidth), std::max(1, py(h)));
    m_h->setGeometry(0, py(h), std::max(1, px(w)), py(kHScrollHeight));
    // The bars stay above the canvas when scrolling makes it reach under them.
    m_v->raise();
    m_h->raise();
}

void ScrollBars::setupScrollBars() {
    const core::SheetFormat& f = m_context.document().format();
    const ViewTransform& view = m_canvas.view();
    if (f.labelHeight > view.heightTwips(m_canvas.height())) {
        m_v->show();
        const int max = scrollRange(f.labelHeight);
        m_v->setMaximum(max);
        m_v->setSingleStep(std::max(1, int(core::roundHalfEven(max / 10.0))));
        yieldOnce();
    } else {
        m_v->hide();
    }
    if (f.labelWidth > view.widthTwips(m_canvas.width())) {
        m_h->show();
        const int max = scrollRange(f.labelWidth);
        m_h->setMaximum(max);
        m_h->setSingleStep(std::max(1, int(core::roundHalfEven(max / 10.0))));
        yieldOnce();
    } else {
        m_h->hide();
    }
}

void ScrollBars::resetToOrigin() {
    // The whole client again, also after centreLabel made the canvas the label's size.
    m_centred = false;
    m_canvas.setGeometry(0, 0, std::max(1, px(m_editorWidth - 3600)), std::max(1, py(m_editorHeight - 1440)));
    m_v->setValue(0);
    m_h->setValue(0);
}

// The canvas's extent for a scroll value: what the client shows (screen twips, the same at
// every zoom) plus the scrolled-out part of the label, in the view's pixels.
int ScrollBars::scrolledHeight(int value) const {
    const ViewTransform& v = m_canvas.view();
    return std::max(1, v.pixelsY((m_editorHeight - 1200) / v.zoom() + value));
}

int ScrollBars::scrolledWidth(int value) const {
    const ViewTransform& v = m_canvas.view();
    return std::max(1, v.pixelsX((m_editorWidth - 3600) / v.zoom() + value));
}

void ScrollBars::verticalChanged(int value) {
    m_canvas.move(m_canvas.x(), -m_canvas.view().pixelsY(value));
    m_canvas.resize(m_canvas.width(), scrolledHeight(value));
    m_context.redrawCanvas();
    yieldOnce();
}

void ScrollBars::horizontalChanged(int value) {
    m_canvas.move(-m_canvas.view().pixelsX(value), m_canvas.y());
    m_canvas.resize(scrolledWidth(value), m_canvas.height());
    m_context.redrawCanvas();
    yieldOnce();
}

void ScrollBars::zoomTo(double zoom, std::optional<QPoint> anchor) {
    m_centred = false;
    const ViewTransform before = m_canvas.view();
    const double visibleW = std::max(1, px(m_editorWidth - 3600));
    const double visibleH = std::max(1, py(m_editorHeight - 1440));
    // The label point that stays under the anchor (client pixels; the client's top-left corner,
    // so that a label shown from its origin stays so).
    const QPoint at = anchor.value_or(QPoint(0, 0));
    const QPointF tw = before.twipsPoint(QPointF(at - m_canvas.pos()));
    m_canvas.setZoom(zoom);
    const ViewTransform& view = m_canvas.view();
    // The bars follow the label's size at the new zoom, measured on the canvas at its origin.
    m_canvas.setGeometry(0, 0, int(visibleW), int(visibleH));
    setupScrollBars();
    auto valueFor = [](QScrollBar* bar, double twips) {
        if (bar->isHidden())
            return 0;
        const double v = std::isfinite(twips) ? twips : 0;
        return int(std::clamp<std::int64_t>(core::roundHalfEven(v), 0, bar->maximum()));
    };
    const int h = valueFor(m_h, tw.x() - view.widthTwips(at.x()));
    const int v = valueFor(m_v, tw.y() - view.heightTwips(at.y()));
    for (QScrollBar* bar : {m_v, m_h})
        bar->blockSignals(true);
    m_h->setValue(h);
    m_v->setValue(v);
    for (QScrollBar* bar : {m_v, m_h})
        bar->blockSignals(false);
    m_canvas.move(-view.pixelsX(h), -view.pixelsY(v));
    m_canvas.resize(h ? scrolledWidth(h) : int(visibleW), v ? scrolledHeight(v) : int(visibleH));
    m_context.redrawCanvas();
}

void ScrollBars::centreLabel() {
    if (!m_v->isHidden() || !m_h->isHidden())
        return;
    const core::SheetFormat& f = m_context.document().format();
    const ViewTransform& view = m_canvas.view();
    if (!(f.labelWidth > 0) || !(f.labelHeight > 0) || !std::isfinite(f.labelWidth) ||
        !std::isfinite(f.labelHeight))
        return;
    const int visibleW = std::max(1, px(m_editorWidth - 3600));
    const int visibleH = std::max(1, py(m_editorHeight - 1440));
    // The label and its right and bottom edge lines.
    const int w = view.pixelsX(f.labelWidth) + 1, h = view.pixelsY(f.labelHeight) + 1;
    if (w > visibleW || h > visibleH)
        return;
    m_canvas.setGeometry((visibleW - w) / 2, (visibleH - h) / 2, w, h);
    m_centred = true;
    m_context.redrawCanvas();
}

void ScrollBars::followFormat() {
    if (!m_centred)
        return;
    resetToOrigin();
    setupScrollBars();
    centreLabel();
    m_context.redrawCanvas();
}

double ScrollBars::fitZoom() const {
    const core::SheetFormat& f = m_context.document().format();
    const ViewTransform& v = m_canvas.view();
    // The label and a 120-twip margin in what the client shows at the origin.
    const double w = std::max(1, px(m_editorWidth - 3600)) * v.screenTwipsPerPixelX();
    const double h = std::max(1, py(m_editorHeight - 1440)) * v.screenTwipsPerPixelY();
    const double lw = std::isfinite(f.labelWidth) ? std::max(1.0, double(f.labelWidth) + 120) : 1.0;
    const double lh = std::isfinite(f.labelHeight) ? std::max(1.0, double(f.labelHeight) + 120) : 1.0;
    // Whole per cents, downwards, so that the label fits.
    return ViewTransform::boundZoom(std::floor(std::min(w / lw, h / lh) * 100) / 100);
}

} // namespace editor::canvas
