/*
 * Loads a picture from a path as either a decoded raster image or an SVG renderer, then measures,
 * turns and paints whichever is held. Loading first clears the old state, then fills either m_svg
 * and m_svgSize or m_image and m_dpi, so later calls can tell the two apart by m_svg alone. A
 * failed load leaves both empty and a code in m_err. The free functions work out an SVG's size and
 * a raster file's resolution straight from the bytes.
 */
#include "core/ImageViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>

namespace core {

namespace {

// The caller must make sure that i + 3 is inside the array. Bytes pass through quint8 because
// plain char may be signed, and a byte such as 0xFF would then set all the higher bits too.
quint32 be32(const QByteArray& b, qsizetype i) {
    return (quint32(quint8(b[i])) << 24) | (quint32(quint8(b[i + 1])) << 16) |
           (quint32(quint8(b[i + 2])) << 8) | quint32(quint8(b[i + 3]));
}
quint16 be16(const QByteArray& b, qsizetype i) { return quint16((quint8(b[i]) << 8) | quint8(b[i + 1])); }
quint32 le32(const QByteArray& b, qsizetype i) {
    return quint32(quint8(b[i])) | (quint32(quint8(b[i + 1])) << 8) | (quint32(quint8(b[i + 2])) << 16) |
           (quint32(quint8(b[i + 3])) << 24);
}

double svgLength(const QString& text, double viewFallback) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return viewFallback;
    static const struct {
        const char* unit;
        double pxPerUnit; // at 96 px per inch
    } units[] = {{"px", 1.0}, {"pt", 96.0 / 72.0}, {"pc", 16.0}, {"mm", 96.0 / 25.4},
                 {"cm", 96.0 / 2.54}, {"in", 96.0}};
    double factor = 1.0;
    // The units all have two letters, which is why chop(2) fits each of them. "10mm" leaves 10
    // with the factor 96 / 25.4, about 37.8 pixels; a bare number keeps the factor 1.
    for (const auto& u : units) {
        if (t.endsWith(QLatin1String(u.unit))) {
            factor = u.pxPerUnit;
            t.chop(2);
            break;
        }
    }
    if (t.endsWith(u'%'))
        return viewFallback;
    bool ok = false;
    double v = t.toDouble(&ok);
    return ok && v > 0 ? v * factor : viewFallback;
}

// The SVG's size in 96-dpi pixels from its root width/height (physical units converted),
// falling back to the view box.
QSize svgPixelSize(const QByteArray& data, const QSvgRenderer& r) {
    QXmlStreamReader xml(data);
    // Only the root element counts, so the loop ends at the first start tag. Compressed SVG data
    // is not XML: the reader stops with an error and the renderer's default size is used.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const auto a = xml.attributes();
            QRectF vb = r.viewBoxF();
            double w = svgLength(a.value(QLatin1String("width")).toString(), vb.width());
            double h = svgLength(a.value(QLatin1String("height")).toString(), vb.height());
            if (w > 0 && h > 0 && w < 1e6 && h < 1e6)
                return QSize(qMax(1, qRound(w)), qMax(1, qRound(h)));
            break;
        }
    }
    QSize d = r.defaultSize();
    return d.isValid() ? d : QSize(100, 100);
}

} // namespace

double storedResolution(const QByteArray& h) {
    const qsizetype n = h.size();
    if (n >= 8 && h.startsWith("\x89PNG\r\n\x1a\n")) {
        qsizetype i = 8;
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence the 12.
        // After a 13-byte chunk at offset 8 the next one starts at 33.
        while (i + 12 <= n) {
            quint32 len = be32(h, i);
            QByteArray type = h.mid(i + 4, 4);
            if (type == "pHYs" && len >= 9 && i + 8 + 9 <= n) {
                quint32 ppuX = be32(h, i + 8);
                quint8 unit = quint8(h[i + 16]);
                // Unit 1 means dots per metre: 11811 gives 299.9994 dpi. Any other unit gives only
                // an aspect ratio, so 0 is returned.
                if (unit == 1 && ppuX > 0)
                    return ppuX * 0.0254;
                return 0;
            }
            if (type == "IDAT" || type == "IEND" || len > quint32(n))
                break;
            i += 12 + qsizetype(len);
        }
        return 0;
    }
    if (n >= 18 && quint8(h[0]) == 0xFF && quint8(h[1]) == 0xD8) {
        qsizetype i = 2;
        while (i + 4 <= n && quint8(h[i]) == 0xFF) {
            quint8 marker = quint8(h[i + 1]);
            quint16 len = be16(h, i + 2);
            // The identifier ends in a zero byte, so its length is passed explicitly; a plain
            // literal would stop before the zero and never match.
            if (marker == 0xE0 && i + 4 + 12 <= n && h.mid(i + 4, 5) == QByteArray("JFIF\0", 5)) {
                quint8 units = quint8(h[i + 4 + 7]);
                quint16 dx = be16(h, i + 4 + 8);
                if (dx == 0)
                    return 0;
                if (units == 1)
                    return dx;
                if (units == 2)
                    return dx * 2.54;
                return 0;
            }
            if (marker == 0xDA || len < 2)
                break;
            // The length counts its own two bytes but not the marker's, so a segment at 2 with
            // length 16 is followed by one at 20.
            i += 2 + len;
        }
        return 0;
    }
    if (n >= 42 && h.startsWith("BM")) {
        qint32 ppm = qint32(le32(h, 38));
        return ppm > 0 ? ppm * 0.0254 : 0;
    }
    return 0;
}

void ImageViewer::setPicture(const QString& path) {
    m_path = path;
    m_image = QImage();
    m_svg.reset();
    m_svgSize = QSize();
    m_dpi = 0;
    m_err = 0;

    QFileInfo fi(path);
    // Only regular files: a directory, device or FIFO would block or never end.
    if (path.isEmpty() || !fi.exists() || !fi.isFile() || fi.size() > kMaxFileBytes) {
        // An empty path just clears the picture and is no error.
        m_err = path.isEmpty() ? 0 : 1;
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_err = 2;
        return;
    }
    // Peeking leaves the file at its start, so the SVG and raster branches below still read it
    // whole.
    QByteArray head = f.peek(64 * 1024);
    const QString suffix = fi.suffix().toLower();
    const bool looksSvg = suffix == QLatin1String("svg") || suffix == QLatin1String("svgz") ||
                          head.left(512).contains("<svg");
    if (looksSvg) {
        QByteArray data = f.readAll();
        auto r = std::make_shared<QSvgRenderer>(data);
        if (!r->isValid()) {
            m_err = 3;
            return;
        }
        m_svgSize = svgPixelSize(data, *r);
        m_svg = std::move(r);
        return;
    }
    QImageReader reader(&f);
    reader.setAutoTransform(false);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        m_err = 3;
        return;
    }
    // The size comes from the header, so an oversized image is refused before its pixels are
    // allocated. The product is taken in 64 bits because two int sides can overflow; 8192 x 8192
    // is exactly the limit and passes.
    if (qint64(size.width()) * size.height() > kMaxPixels) {
        m_err = 4;
        return;
    }
    QImage img;
    if (!reader.read(&img) || img.isNull()) {
        m_err = 5;
        return;
    }
    m_image = img;
    m_dpi = storedResolution(head);
}

int ImageViewer::imageWidth() const { return m_svg ? m_svgSize.width() : m_image.width(); }
int ImageViewer::imageHeight() const { return m_svg ? m_svgSize.height() : m_image.height(); }

void ImageViewer::rotate(int quarterTurns) {
    if (m_svg || m_image.isNull())
        return;
    // Maps any count, negative ones included, to 0..3: -1 becomes 3 and 5 becomes 1.
    int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0)
        return;
    QTransform t;
    t.rotate(90.0 * q);
    m_image = m_image.transformed(t);
}

void ImageViewer::draw(QPainter& painter, const QRectF& rect) const {
    if (m_svg) {
        m_svg->render(&painter, rect);
    } else if (!m_image.isNull()) {
        painter.drawImage(rect, m_image);
    }
}

} // namespace core
