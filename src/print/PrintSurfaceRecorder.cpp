#include "print/PrintSurfaceRecorder.h"

#include <QStringList>

namespace print {

QList<Primitive> PrintSurfaceRecorder::of(Primitive::Kind kind, int page) const {
    QList<Primitive> out;
    for (const Primitive& p : primitives)
        if (p.kind == kind && (page == 0 || p.page == page))
            out.append(p);
    return out;
}

QStringList PrintSurfaceRecorder::texts(int page) const {
    QStringList out;
    for (const Primitive& p : primitives)
        if (p.kind == Primitive::Text && (page == 0 || p.page == page) && !p.text.trimmed().isEmpty())
            out.append(p.text);
    return out;
}

bool PrintSurfaceRecorder::deviceOpen(QString* error) {
    if (openFails) {
        *error = QStringLiteral("The recording device refuses to open.");
        return false;
    }
    ++opened;
    m_page = 1;
    primitives.clear();
    return true;
}

void PrintSurfaceRecorder::deviceNewPage() {
    Primitive p;
    p.kind = Primitive::NewPage;
    p.page = m_page;
    primitives.append(p);
    ++m_page;
}

void PrintSurfaceRecorder::deviceClose() { ++closed; }

void PrintSurfaceRecorder::deviceText(const QPointF& topLeft, double, const QString& line, const QFont& font,
                                  const QColor& colour) {
    Primitive p;
    p.kind = Primitive::Text;
    p.page = m_page;
    p.rect = QRectF(topLeft, QSizeF(0, 0));
    p.text = line;
    p.fontName = font.family();
    p.fontTwips = font.pixelSize();
    p.bold = font.bold();
    p.colour = colour;
    primitives.append(p);
}

void PrintSurfaceRecorder::deviceLine(const QPointF& a, const QPointF& b, const Stroke& stroke) {
    Primitive p;
    p.kind = Primitive::Line;
    p.page = m_page;
    p.rect = QRectF(a, b);
    p.stroke = stroke;
    primitives.append(p);
}

void PrintSurfaceRecorder::deviceBox(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    Primitive p;
    p.kind = Primitive::Box;
    p.page = m_page;
    p.rect = rect;
    p.stroke = stroke;
    p.fill = fill;
    primitives.append(p);
}

void PrintSurfaceRecorder::deviceEllipse(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    Primitive p;
    p.kind = Primitive::Ellipse;
    p.page = m_page;
    p.rect = rect;
    p.stroke = stroke;
    p.fill = fill;
    primitives.append(p);
}

void PrintSurfaceRecorder::deviceFillRect(const QRectF& rect, const QColor& colour) {
    Primitive p;
    p.kind = Primitive::FillRect;
    p.page = m_page;
    p.rect = rect;
    p.colour = colour;
    primitives.append(p);
}

void PrintSurfaceRecorder::deviceImage(const core::ImageViewer& viewer, const QRectF& rect) {
    Primitive p;
    p.kind = Primitive::Image;
    p.page = m_page;
    p.rect = rect;
    p.text = viewer.picture();
    primitives.append(p);
}

void PrintSurfaceRecorder::deviceRotated(const core::RotatedTextElement& element, const QString& text,
                                     const QRectF& rect, const QFont& font) {
    Primitive p;
    p.kind = Primitive::Rotated;
    p.page = m_page;
    p.rect = rect;
    p.text = text;
    p.fontName = font.family();
    p.fontTwips = font.pixelSize();
    p.angle = element.angle;
    primitives.append(p);
}

} // namespace print
