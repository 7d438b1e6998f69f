// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSurfaceRecorder.h"

#include <QCoreApplication>
#include <QStringList>

namespace print {

// Keeps a print job as a list of primitives instead of drawing it, so that a test can query what
// was drawn. Each device call goes through record(), which stamps the current page and appends an
// entry for the caller to fill in. deviceOpen() starts a fresh list at page 1 and deviceNewPage()
// moves the page on. deviceClose() leaves the list alone, so it can still be read after the job.
QList<Primitive> PrintSurfaceRecorder::of(Primitive::Kind kind, int page) const {
    QList<Primitive> out;
    for (const Primitive& p : primitives)
        if (p.kind == kind && (page == 0 || p.page == page))
            out.append(p);
    return out;
}

QStringList PrintSurfaceRecorder::texts(int page) const {
    QStringList out;
    // Only the blank test trims: a kept text retains its spaces. Rotated captions are a kind of
    // their own and are not returned here.
    for (const Primitive& p : primitives)
        if (p.kind == Primitive::Text && (page == 0 || p.page == page) && !p.text.trimmed().isEmpty())
            out.append(p.text);
    return out;
}

// The reference points into the list, so it must be filled in before the next append, which may
// move the entries.
Primitive& PrintSurfaceRecorder::record(Primitive::Kind kind, const QRectF& rect) {
    Primitive p;
    p.kind = kind;
    p.page = m_page;
    p.rect = rect;
    primitives.append(p);
    return primitives.last();
}

bool PrintSurfaceRecorder::deviceOpen(QString* error) {
    // A refused open returns before anything is reset, so the primitives of the job before it
    // stay.
    if (openFails) {
        *error = QCoreApplication::translate("Print", "The recording device refuses to open.");
        return false;
    }
    ++opened;
    m_page = 1;
    primitives.clear();
    return true;
}

void PrintSurfaceRecorder::deviceNewPage() {
    // Recorded before the page advances, so the marker carries the number of the page it ends: 1
    // for the first break, with what follows on page 2.
    record(Primitive::NewPage);
    ++m_page;
}

void PrintSurfaceRecorder::deviceClose() {
    ++closed;
}

void PrintSurfaceRecorder::deviceText(const QPointF& topLeft, double, const QString& line, const QFont& font,
                                      const QColor& colour) {
    Primitive& p = record(Primitive::Text, QRectF(topLeft, QSizeF(0, 0)));
    p.text = line;
    p.fontName = font.family();
    p.fontTwips = font.pixelSize();
    p.bold = font.bold();
    p.colour = colour;
}

void PrintSurfaceRecorder::deviceLine(const QPointF& a, const QPointF& b, const Stroke& stroke) {
    // The corners keep the direction: a line from (100, 50) to (40, 50) is stored with width -60.
    Primitive& p = record(Primitive::Line, QRectF(a, b));
    p.stroke = stroke;
}

void PrintSurfaceRecorder::deviceBox(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    Primitive& p = record(Primitive::Box, rect);
    p.stroke = stroke;
    p.fill = fill;
}

void PrintSurfaceRecorder::deviceEllipse(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    Primitive& p = record(Primitive::Ellipse, rect);
    p.stroke = stroke;
    p.fill = fill;
}

void PrintSurfaceRecorder::deviceFillRect(const QRectF& rect, const QColor& colour) {
    Primitive& p = record(Primitive::FillRect, rect);
    p.colour = colour;
}

void PrintSurfaceRecorder::deviceFillRects(const QRectF* rects, std::size_t count, const QColor& colour) {
    // Not reset by deviceOpen(), so batch numbers run on across jobs; an empty batch uses one up
    // too.
    ++m_batches;
    for (std::size_t i = 0; i < count; ++i) {
        Primitive& p = record(Primitive::FillRect, rects[i]);
        p.colour = colour;
        p.batch = m_batches;
    }
}

void PrintSurfaceRecorder::deviceImage(const core::Picture& viewer, const QRectF& rect) {
    Primitive& p = record(Primitive::Image, rect);
    p.text = viewer.picture();
}

void PrintSurfaceRecorder::deviceRotated(const core::RotatedTextElement& element, const QString& text,
                                         const QRectF& rect, const QFont& font) {
    Primitive& p = record(Primitive::Rotated, rect);
    p.text = text;
    p.fontName = font.family();
    p.fontTwips = font.pixelSize();
    p.angle = element.angle;
}

void PrintSurfaceRecorder::deviceClip(const QPointF& pageCorner, const QRectF& cell,
                                      const QPainterPath* area) {
    // Cell and area come relative to the label's corner and are stored in page coordinates like
    // everything else.
    Primitive& p = record(Primitive::Clip, cell.translated(pageCorner));
    if (area)
        p.area = area->translated(pageCorner);
}

void PrintSurfaceRecorder::devicePath(const QPainterPath& path, const Stroke& stroke) {
    Primitive& p = record(Primitive::Path, path.boundingRect());
    p.area = path;
    p.stroke = stroke;
}

void PrintSurfaceRecorder::deviceUnclip() {
    record(Primitive::Unclip);
}

} // namespace print
