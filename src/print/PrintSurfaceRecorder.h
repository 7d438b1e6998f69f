// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print surface that records every primitive in page twips, for tests: the exact lines,
// boxes, texts, bars, images and rotated texts a job draws, page by page.

#include "print/PrintSurface.h"

#include <QList>
#include <QPainterPath>

namespace print {

struct Primitive {
    // Clip: what a label's drawing is confined to from here (rect: its cell, area: its outline
    // within the cell, empty for the cell alone), page twips; Unclip: the label's end.
    // Path: an outline (area), unfilled, with its stroke.
    enum Kind { Text, Line, Box, Ellipse, FillRect, Image, Rotated, NewPage, Clip, Unclip, Path };
    Kind kind = Text;
    int page = 0; // 1-based page the primitive lies on
    QRectF rect;  // page twips: line from topLeft to bottomRight (not normalised); text: top-left
    QString text; // text line, image path or rotated caption
    QString fontName;
    double fontTwips = 0; // pixel size of the font in twips (points * 20)
    bool bold = false;
    QColor colour; // text or fill-rect colour
    Stroke stroke;
    Fill fill;
    int angle = 0; // rotated text
    QPainterPath area;
    int batch = 0; // fill rects handed over in one batch share its number (1, 2, ...); 0: alone
};

class PrintSurfaceRecorder : public PrintSurface {
public:
    double paperW = 12240; // Letter, twips
    double paperH = 15840;
    double dpi = 1200;
    bool openFails = false;   // the device refuses to open
    QPointF offset{360, 360}; // printable area from the paper's corner

    QList<Primitive> primitives;
    int opened = 0; // times the device was opened
    int closed = 0;

    double paperWidth() const override { return paperW; }
    double paperHeight() const override { return paperH; }
    double resolution() const override { return dpi; }
    QPointF printableOffset() const override { return offset; }

    // Primitives of one kind, optionally on one page (0: any page).
    QList<Primitive> of(Primitive::Kind kind, int page = 0) const;
    // Texts that are not blank, in order.
    QStringList texts(int page = 0) const;

protected:
    bool deviceOpen(QString* error) override;
    void deviceNewPage() override;
    void deviceClose() override;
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
    void deviceClip(const QPointF& pageCorner, const QRectF& cell, const QPainterPath* area) override;
    void deviceUnclip() override;
    void devicePath(const QPainterPath& path, const Stroke& stroke) override;

private:
    // Appends a primitive of the kind on the current page and returns it to be filled in.
    Primitive& record(Primitive::Kind kind, const QRectF& rect = QRectF());

    int m_page = 0;
    int m_batches = 0;
};

} // namespace print
