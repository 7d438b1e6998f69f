// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print surface on a painter someone else holds (the canvas's, an image's): the primitives in
// twips go to the painter through a transformation that the caller sets (twips to its pixels).
// Nothing is opened or ejected: there are no pages. The canvas draws its symbols through it, so
// they are drawn by the very code that prints them.

#include "print/PrintSurface.h"

class QPainter;

namespace print {

class PainterSurface : public PrintSurface {
public:
    // pixelsPerTwip: the painter's scale, for the device resolution that pixel-fine work uses.
    PainterSurface(QPainter& painter, double pixelsPerTwip);

    double paperWidth() const override { return 1.0e7; }
    double paperHeight() const override { return 1.0e7; }
    double resolution() const override { return m_resolution; }
    QPointF printableOffset() const override { return QPointF(0, 0); }

protected:
    bool deviceOpen(QString* error) override;
    void deviceNewPage() override {}
    void deviceClose() override {}
    void deviceText(const QPointF& topLeft, double ascent, const QString& line, const QFont& font,
                    const QColor& colour) override;
    void deviceLine(const QPointF& a, const QPointF& b, const Stroke& stroke) override;
    void deviceBox(const QRectF& rect, const Stroke& stroke, const Fill& fill) override;
    void deviceEllipse(const QRectF& rect, const Stroke& stroke, const Fill& fill) override;
    void deviceFillRect(const QRectF& rect, const QColor& colour) override;
    void deviceFillRects(const QRectF* rects, std::size_t count, const QColor& colour) override;
    void deviceImage(const core::Picture& viewer, const QRectF& rect) override;
    void deviceRotated(const core::RotatedTextElement& element, const QString& text, const QRectF& rect,
                       const QFont& font) override;

private:
    QPainter& m_painter;
    double m_resolution = 96;
};

} // namespace print
