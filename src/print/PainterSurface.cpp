// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PainterSurface.h"

#include "core/RotatedText.h"
#include "core/Styles.h"

#include <QCoreApplication>
#include <QPainter>

namespace print {

namespace {
// Turns device primitives into calls on a borrowed painter, setting the pen, brush or font a call
// needs just before it draws. Coordinates pass through in twips, so the caller's transformation
// must already be set. Nothing here saves or restores the painter's settings, so they stay changed
// afterwards.
int styleCodeFor(int drawStyle) {
    // 5 becomes 0, 6 stays 6 and the rest move up by one, so 0 gives 1.
    return drawStyle == 5 ? 0 : drawStyle == 6 ? 6 : drawStyle + 1;
}
} // namespace

// An inch has 1440 twips, so 1/15 pixel per twip gives 96, which is also the fallback for zero or
// less.
PainterSurface::PainterSurface(QPainter& painter, double pixelsPerTwip)
    : m_painter(painter), m_resolution(pixelsPerTwip > 0 ? pixelsPerTwip * 1440.0 : 96) {}

bool PainterSurface::deviceOpen(QString* error) {
    if (!m_painter.isActive()) {
        *error = QCoreApplication::translate("Print", "The painter is not active.");
        return false;
    }
    return true;
}

void PainterSurface::deviceText(const QPointF& topLeft, double ascent, const QString& line, const QFont& font,
                                const QColor& colour) {
    m_painter.setFont(font);
    m_painter.setPen(colour);
    // drawText wants the baseline, so the ascent is added to the top: 100 and 180 give 280.
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), line);
}

void PainterSurface::deviceLine(const QPointF& a, const QPointF& b, const Stroke& stroke) {
    // The width comes in pixels but the painter counts in twips, hence the factor.
    m_painter.setPen(
        core::stylePen(styleCodeFor(stroke.drawStyle), stroke.widthPixels * twipsPerPixel(), stroke.colour));
    m_painter.drawLine(a, b);
}

void PainterSurface::deviceBox(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    m_painter.setPen(
        core::stylePen(styleCodeFor(stroke.drawStyle), stroke.widthPixels * twipsPerPixel(), stroke.colour));
    m_painter.setBrush(core::fillBrush(fill.fillStyle, fill.colour));
    m_painter.drawRect(rect);
}

void PainterSurface::deviceEllipse(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    m_painter.setPen(
        core::stylePen(styleCodeFor(stroke.drawStyle), stroke.widthPixels * twipsPerPixel(), stroke.colour));
    m_painter.setBrush(core::fillBrush(fill.fillStyle, fill.colour));
    m_painter.drawEllipse(rect);
}

void PainterSurface::deviceFillRect(const QRectF& rect, const QColor& colour) {
    m_painter.fillRect(rect, colour);
}

void PainterSurface::deviceFillRects(const QRectF* rects, std::size_t count, const QColor& colour) {
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    // drawRects takes an int count, so the rectangles go in batches: 150000 make 65536, 65536 and
    // 18928.
    for (std::size_t i = 0; i < count; i += 1 << 16)
        m_painter.drawRects(rects + i, int(std::min<std::size_t>(1 << 16, count - i)));
}

void PainterSurface::deviceImage(const core::Picture& viewer, const QRectF& rect) {
    viewer.draw(m_painter, rect);
}

void PainterSurface::deviceRotated(const core::RotatedTextElement& element, const QString& text,
                                   const QRectF& rect, const QFont& font) {
    // A copy, so that the caller's element keeps its own caption.
    core::RotatedTextElement e = element;
    e.caption = text;
    core::drawRotatedText(m_painter, e, rect, font);
}

} // namespace print
