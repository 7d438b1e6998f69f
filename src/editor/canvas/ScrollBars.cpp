#include "editor/canvas/ScrollBars.h"

#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "editor/EditorContext.h"
#include "editor/canvas/Canvas.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>

namespace editor::canvas {

namespace {

constexpr double kVScrollWidth = 255; // twips
constexpr double kHScrollHeight = 240;

void yieldOnce() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

int px(double twips) { return core::ScreenMetrics::instance().toPixelsX(twips); }
int py(double twips) { return core::ScreenMetrics::instance().toPixelsY(twips); }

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
    if (f.labelHeight > Canvas::heightTwips(m_canvas.height())) {
        m_v->show();
        const int max = scrollRange(f.labelHeight);
        m_v->setMaximum(max);
        m_v->setSingleStep(std::max(1, int(core::roundHalfEven(max / 10.0))));
        yieldOnce();
    } else {
        m_v->hide();
    }
    if (f.labelWidth > Canvas::widthTwips(m_canvas.width())) {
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
    m_canvas.move(0, 0);
    m_v->setValue(0);
    m_h->setValue(0);
}

void ScrollBars::verticalChanged(int value) {
    m_canvas.move(m_canvas.x(), -py(value));
    m_canvas.resize(m_canvas.width(), std::max(1, py(m_editorHeight - 1200 + value)));
    m_context.redrawCanvas();
    yieldOnce();
}

void ScrollBars::horizontalChanged(int value) {
    m_canvas.move(-px(value), m_canvas.y());
    m_canvas.resize(std::max(1, px(m_editorWidth - 3600 + value)), m_canvas.height());
    m_context.redrawCanvas();
    yieldOnce();
}

} // namespace editor::canvas
