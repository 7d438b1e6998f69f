// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Picture.h"
#include "core/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <zlib.h>

namespace core {

namespace {

// Reads length bytes at offset; fewer (or none) at the end of the data.
using ReadAt = std::function<QByteArray(qint64 offset, qint64 length)>;

quint32 u32(const QByteArray& b, qsizetype i, bool little) {
    const auto c = [&](qsizetype k) { return quint32(quint8(b[i + k])); };
    return little ? c(0) | (c(1) << 8) | (c(2) << 16) | (c(3) << 24)
                  : (c(0) << 24) | (c(1) << 16) | (c(2) << 8) | c(3);
}
quint16 u16(const QByteArray& b, qsizetype i, bool little) {
    const auto c = [&](qsizetype k) { return quint16(quint8(b[i + k])); };
    return little ? quint16(c(0) | (c(1) << 8)) : quint16((c(0) << 8) | c(1));
}

// A density stored per metre (or centimetre) as dots per inch. Per-metre integers cannot hold a
// whole number of dots per inch; within their rounding (0.0127 dpi) the whole number is meant.
double perMetreToDpi(double perMetre) {
    const double dpi = perMetre * 0.0254;
    const double whole = std::round(dpi);
    return std::abs(dpi - whole) <= 0.02 ? whole : dpi;
}

// TIFF structure (a TIFF file, or the EXIF block of a JPEG): XResolution (282) in the unit of
// ResolutionUnit (296: 1 none, 2 inch, the default, 3 centimetre) of the first directory.
double tiffResolution(const ReadAt& at, qint64 base) {
    const QByteArray head = at(base, 8);
    if (head.size() < 8)
        return 0;
    bool little;
    if (head.startsWith("II*\0"))
        little = true;
    else if (head.startsWith(QByteArray("MM\0*", 4)))
        little = false;
    else
        return 0; // BigTIFF and anything else
    const qint64 ifd = base + u32(head, 4, little);
    const QByteArray countBytes = at(ifd, 2);
    if (countBytes.size() < 2)
        return 0;
    const int count = qMin<int>(u16(countBytes, 0, little), 1024);
    const QByteArray entries = at(ifd + 2, qint64(count) * 12);
    double value = -1;
    int unit = 2;
    for (int k = 0; k + 1 <= count && (k + 1) * 12 <= entries.size(); ++k) {
        const qsizetype e = k * 12;
        const quint16 tag = u16(entries, e, little);
        const quint16 type = u16(entries, e + 2, little);
        if (tag == 296 && type == 3) {
            unit = u16(entries, e + 8, little);
        } else if (tag == 282) {
            if (type == 5) { // RATIONAL: two LONGs at the offset
                const QByteArray r = at(base + u32(entries, e + 8, little), 8);
                if (r.size() == 8) {
                    const quint32 num = u32(r, 0, little), den = u32(r, 4, little);
                    value = den ? double(num) / den : 0;
                }
            } else if (type == 3) {
                value = u16(entries, e + 8, little);
            } else if (type == 4) {
                value = u32(entries, e + 8, little);
            }
        }
    }
    if (value <= 0 || !std::isfinite(value))
        return 0;
    if (unit == 2)
        return value;
    if (unit == 3)
        return perMetreToDpi(value * 100.0);
    return 0;
}

double pngResolution(const ReadAt& at) {
    qint64 i = 8;
    for (int chunks = 0; chunks < 1000; ++chunks) {
        const QByteArray h = at(i, 8);
        if (h.size() < 8)
            return 0;
        const quint32 len = u32(h, 0, false);
        const QByteArray type = h.mid(4, 4);
        if (type == "pHYs") {
            const QByteArray d = at(i + 8, 9);
            if (len < 9 || d.size() < 9)
                return 0;
            const quint32 perUnitX = u32(d, 0, false);
            return quint8(d[8]) == 1 && perUnitX > 0 ? perMetreToDpi(perUnitX) : 0;
        }
        if (type == "IDAT" || type == "IEND")
            return 0; // pHYs comes before the image data
        i += 12 + qint64(len);
    }
    return 0;
}

double jpegResolution(const ReadAt& at) {
    qint64 i = 2;
    double exif = 0;
    for (int markers = 0; markers < 1000; ++markers) {
        const QByteArray h = at(i, 4);
        if (h.size() < 4 || quint8(h[0]) != 0xFF)
            break;
        const quint8 marker = quint8(h[1]);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            i += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // image data or end: no more headers
            break;
        const quint16 len = u16(h, 2, false);
        if (len < 2)
            break;
        if (marker == 0xE0) {
            const QByteArray d = at(i + 4, 12);
            if (d.size() >= 12 && d.startsWith(QByteArray("JFIF\0", 5))) {
                const quint8 units = quint8(d[7]);
                const quint16 density = u16(d, 8, false);
                if (density > 0 && units == 1)
                    return density;
                if (density > 0 && units == 2)
                    return perMetreToDpi(density * 100.0);
            }
        } else if (marker == 0xE1 && exif == 0) {
            const QByteArray d = at(i + 4, qMin<qint64>(len - 2, 6));
            if (d == QByteArray("Exif\0\0", 6))
                exif = tiffResolution(at, i + 10);
        }
        i += 2 + len;
    }
    return exif;
}

double bmpResolution(const ReadAt& at) {
    const QByteArray h = at(0, 46);
    if (h.size() < 46 || u32(h, 14, true) < 40) // the old 12-byte header stores none
        return 0;
    const qint32 perMetre = qint32(u32(h, 38, true));
    return perMetre > 0 ? perMetreToDpi(perMetre) : 0;
}

double resolutionOf(const ReadAt& at) {
    const QByteArray magic = at(0, 8);
    if (magic.startsWith("\x89PNG\r\n\x1a\n"))
        return pngResolution(at);
    if (magic.size() >= 3 && quint8(magic[0]) == 0xFF && quint8(magic[1]) == 0xD8)
        return jpegResolution(at);
    if (magic.startsWith("BM"))
        return bmpResolution(at);
    if (magic.startsWith("II*\0") || magic.startsWith(QByteArray("MM\0*", 4)))
        return tiffResolution(at, 0);
    return 0;
}

// Qt decodes the part of a truncated JPEG or GIF that is there and reports success; a picture
// with a grey or missing lower part is no picture. A JPEG is complete when an end-of-image
// marker follows its first scan (the coded data never holds FF D9: FF is stuffed as FF 00).
bool jpegComplete(const ReadAt& at, qint64 size) {
    qint64 i = 2;
    for (int markers = 0; markers < 1000; ++markers) {
        const QByteArray h = at(i, 4);
        if (h.size() < 4 || quint8(h[0]) != 0xFF)
            return false;
        const quint8 marker = quint8(h[1]);
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9)
            return false;
        const quint16 len = u16(h, 2, false);
        if (len < 2)
            return false;
        i += 2 + len;
        if (marker == 0xDA)
            break;
    }
    constexpr qint64 kChunk = 1 << 20;
    for (qint64 at0 = i; at0 < size; at0 += kChunk) {
        if (at(at0, kChunk + 1).contains("\xFF\xD9"))
            return true;
    }
    return false;
}

// A GIF is complete when the data blocks of its first image end with their terminator.
bool gifComplete(const ReadAt& at) {
    const QByteArray h = at(0, 13);
    if (h.size() < 13)
        return false;
    qint64 i = 13;
    if (quint8(h[10]) & 0x80)
        i += 3LL << ((quint8(h[10]) & 7) + 1);
    auto skipSubBlocks = [&at](qint64& pos) {
        for (;;) {
            const QByteArray n = at(pos, 1);
            if (n.isEmpty())
                return false;
            pos += 1 + quint8(n[0]);
            if (quint8(n[0]) == 0)
                return true;
        }
    };
    for (int blocks = 0; blocks < 100000; ++blocks) {
        const QByteArray b = at(i, 1);
        if (b.isEmpty())
            return false;
        if (b[0] == 0x21) { // extension: label, then data blocks
            i += 2;
            if (!skipSubBlocks(i))
                return false;
        } else if (b[0] == 0x2C) { // image descriptor
            const QByteArray d = at(i, 10);
            if (d.size() < 10)
                return false;
            i += 10;
            if (quint8(d[9]) & 0x80)
                i += 3LL << ((quint8(d[9]) & 7) + 1);
            i += 1; // LZW minimum code size
            return skipSubBlocks(i);
        } else {
            return false; // the trailer or garbage before any image
        }
    }
    return false;
}

// Qt's GIF reader draws the frames on one canvas of the logical screen's size, or of the first
// frame's extent (left + width, top + height) where it does not believe the screen, and its
// size() may report neither: a 136-byte file with an 8481 x 8481 screen decodes into 288 MB.
// True when either could pass the pixel limit.
bool gifCanvasTooLarge(const ReadAt& at) {
    const QByteArray h = at(0, 13);
    if (h.size() < 13)
        return false;
    const auto u16 = [](const QByteArray& b, int i) {
        return qint64(quint8(b[i])) | (qint64(quint8(b[i + 1])) << 8);
    };
    if (u16(h, 6) * u16(h, 8) > Picture::kMaxPixels)
        return true;
    qint64 i = 13;
    if (quint8(h[10]) & 0x80)
        i += 3LL << ((quint8(h[10]) & 7) + 1);
    for (int blocks = 0; blocks < 100000; ++blocks) {
        const QByteArray b = at(i, 2);
        if (b.size() < 2 || b[0] != 0x21) {
            if (b.isEmpty() || b[0] != 0x2C)
                return false; // no frame: nothing is drawn
            const QByteArray d = at(i, 10);
            return d.size() == 10 && (u16(d, 1) + u16(d, 5)) * (u16(d, 3) + u16(d, 7)) > Picture::kMaxPixels;
        }
        i += 2; // an extension: its label, then data blocks
        for (;;) {
            const QByteArray n = at(i, 1);
            if (n.isEmpty())
                return false;
            i += 1 + quint8(n[0]);
            if (quint8(n[0]) == 0)
                break;
        }
    }
    return false;
}

// An SVG length in 96-dpi pixels; physical tells whether it carried an absolute unit.
double svgLength(QString t, double fallback, bool& physical) {
    t = t.trimmed();
    physical = false;
    if (t.isEmpty() || t.endsWith(u'%'))
        return fallback;
    static const struct {
        const char* unit;
        double pxPerUnit;
        bool physical;
    } units[] = {{"px", 1.0, false},        {"pt", 96.0 / 72.0, true}, {"pc", 16.0, true},
                 {"mm", 96.0 / 25.4, true}, {"cm", 96.0 / 2.54, true}, {"in", 96.0, true}};
    double factor = 1.0;
    for (const auto& u : units) {
        if (t.endsWith(QLatin1String(u.unit))) {
            factor = u.pxPerUnit;
            physical = u.physical;
            t.chop(2);
            break;
        }
    }
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok || !(v > 0) || !std::isfinite(v)) {
        physical = false;
        return fallback;
    }
    return v * factor;
}

// The SVG's size in 96-dpi pixels from its root width/height (physical units converted), else
// its view box, else what the renderer says; each side kept within [1, 1e6].
QSize svgPixelSize(const QByteArray& data, const QSvgRenderer& r, bool& physical) {
    physical = false;
    const QRectF vb = r.viewBoxF();
    double w = vb.width(), h = vb.height();
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const auto a = xml.attributes();
            bool pw = false, ph = false;
            w = svgLength(a.value(QLatin1String("width")).toString(), vb.width(), pw);
            h = svgLength(a.value(QLatin1String("height")).toString(), vb.height(), ph);
            physical = pw && ph;
            break;
        }
    }
    if (!(w > 0 && h > 0 && w <= 1e6 && h <= 1e6)) {
        physical = false;
        const QSize d = r.defaultSize();
        w = d.width();
        h = d.height();
    }
    if (!(w > 0 && h > 0)) {
        w = 100;
        h = 100;
    }
    return QSize(int(qBound(1.0, std::round(w), 1e6)), int(qBound(1.0, std::round(h), 1e6)));
}

// Inflates a gzip-compressed SVG (".svgz") into out, refusing more than limit bytes: Qt's own
// inflater takes whatever the stream holds, and a 1.5 MB file can hold gigabytes.
enum class Inflate { Ok, TooLarge, Broken };
Inflate inflateGzip(const QByteArray& in, QByteArray& out, qint64 limit) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return Inflate::Broken;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    out.clear();
    char buffer[64 * 1024];
    int rc = Z_OK;
    Inflate result = Inflate::Ok;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            result = Inflate::Broken;
            break;
        }
        const qsizetype produced = qsizetype(sizeof buffer - z.avail_out);
        if (out.size() + produced > limit) {
            result = Inflate::TooLarge;
            break;
        }
        out.append(buffer, produced);
        if (rc == Z_OK && produced == 0 && z.avail_in == 0) {
            result = Inflate::Broken; // the stream ends early
            break;
        }
    }
    inflateEnd(&z);
    if (result != Inflate::Ok)
        out.clear();
    return result;
}

// The chunks of a PNG file that are handed to the decoder: the image itself, its palette and
// transparency, and the small fixed-size chunks that describe it. Everything else (texts, the
// compressed colour profile, private chunks) is dropped before decoding: the decoder would
// allocate what a text or profile chunk claims, up to gigabytes for a damaged length, before
// finding that the file does not hold it.
bool pngChunkKept(const char* type) {
    static const char* const kept[] = {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA",
                                       "cHRM", "sRGB", "sBIT", "bKGD", "pHYs", "tIME"};
    for (const char* k : kept)
        if (std::memcmp(type, k, 4) == 0)
            return true;
    return false;
}

// The PNG file with only the kept chunks. A chunk whose length runs past the end of the file
// ends the copy there, so the decoder meets a cut file (and fails) instead of allocating the
// length.
QByteArray pngForDecoding(const QByteArray& file) {
    constexpr qsizetype kSignature = 8;
    QByteArray out = file.left(kSignature);
    qsizetype at = kSignature;
    while (at + 12 <= file.size()) {
        const quint32 length = u32(file, at, false);
        if (length > quint32(file.size() - at - 12)) // past the end: a cut or damaged file
            break;
        const qsizetype whole = 12 + qsizetype(length);
        if (pngChunkKept(file.constData() + at + 4))
            out.append(file.constData() + at, whole);
        at += whole;
        if (std::memcmp(file.constData() + at - whole + 4, "IEND", 4) == 0)
            break;
    }
    return out;
}

void setAllocationLimitOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QImageReader::allocationLimit() < Picture::kAllocationLimitMB)
            QImageReader::setAllocationLimit(Picture::kAllocationLimitMB);
    });
}

} // namespace

double storedResolution(const QByteArray& bytes) {
    return resolutionOf([&bytes](qint64 offset, qint64 length) {
        if (offset < 0 || length <= 0 || offset >= bytes.size())
            return QByteArray();
        return bytes.mid(offset, length);
    });
}

double storedResolution(QIODevice& device) {
    const qint64 size = device.size();
    const qint64 where = device.pos();
    const double dpi = resolutionOf([&device, size](qint64 offset, qint64 length) {
        if (offset < 0 || length <= 0 || offset >= size || !device.seek(offset))
            return QByteArray();
        return device.read(qMin<qint64>(length, 1 << 20));
    });
    device.seek(where);
    return dpi;
}

QString Picture::fileFilter() {
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.svg *.svgz);;"
                          "All files (*)");
}

// The picture an SVG's <image> names, as the bytes of a raster file: a data: URL's own bytes,
// or, for an SVG read from a file, a file inside that file's folder (resolved there, links
// followed, and still inside it); never a folder, device or FIFO, nothing above kMaxFileBytes.
QByteArray Picture::svgImageBytes(const QString& href, const QString& folder) {
    const QString ref = href.trimmed();
    if (ref.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        const qsizetype comma = ref.indexOf(u',');
        if (comma < 0)
            return {};
        const QString meta = ref.mid(5, comma - 5);
        const QByteArray payload = ref.mid(comma + 1).toLatin1();
        if (meta.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
            QByteArray compact = payload;
            compact.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
            return QByteArray::fromBase64(compact);
        }
        return QByteArray::fromPercentEncoding(payload);
    }
    if (folder.isEmpty() || ref.isEmpty())
        return {};
    QString path = ref;
    if (ref.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        path = QUrl(ref).toLocalFile();
    } else if (ref.contains(QLatin1String("://"))) {
        return {}; // nothing is fetched from elsewhere
    } else {
        path = QUrl::fromPercentEncoding(ref.toUtf8());
    }
    const QString home = QFileInfo(folder).canonicalFilePath();
    const QFileInfo fi(QDir(folder).absoluteFilePath(path));
    const QString real = fi.canonicalFilePath();
    if (home.isEmpty() || real.isEmpty() || !real.startsWith(home + u'/'))
        return {};
    const QFileInfo target(real);
    if (!target.isFile() || target.size() > kMaxFileBytes)
        return {};
    QFile f(real);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // As much as the file holds: a buffer of kMaxFileBytes for a small file would cost 256 MB.
    return f.read(target.size());
}

namespace {

// A reference that stays inside the drawing: a fragment (#id) or an embedded data: resource.
bool embeddedReference(QStringView ref) {
    const QStringView r = ref.trimmed();
    return r.startsWith(u'#') || r.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// CSS (a <style> element or a style or presentation attribute) without anything that reaches
// outside the drawing: @import rules go, and a url() that is not a fragment or data: becomes
// none. Backslash escapes go first, so that no escaped "@import" or "url(" slips past.
QString cssWithoutOutsideReferences(QString css) {
    if (!css.contains(u'@') && !css.contains(QLatin1String("url"), Qt::CaseInsensitive))
        return css;
    css.remove(u'\\');
    static const QRegularExpression import(QStringLiteral("@import[^;]*;?"),
                                           QRegularExpression::CaseInsensitiveOption);
    css.remove(import);
    static const QRegularExpression url(QStringLiteral("url\\s*\\(\\s*(['\"]?)([^)]*?)\\1\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    for (auto it = url.globalMatch(css); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(css).mid(from, m.capturedStart() - from);
        out += embeddedReference(m.capturedView(2)) ? m.capturedView(0) : QStringView(u"none");
        from = m.capturedEnd();
    }
    out += QStringView(css).mid(from);
    return out;
}

bool isHref(QStringView attribute) {
    return attribute == QLatin1String("href") || attribute.endsWith(QLatin1String(":href"));
}

QStringView localName(QStringView qualified) {
    return qualified.mid(qualified.lastIndexOf(u':') + 1);
}

} // namespace

// The SVG made safe before the renderer sees it: the renderer opens whatever file the drawing
// names (an <image> names the SVG itself, over and over; a style sheet names a FIFO, forever, or
// /dev/zero, until memory runs out; any file, from the working folder). Each <image> is loaded
// here through the guards of every picture, as a raster picture only (no SVG inside an SVG),
// and handed on as an embedded PNG; an image that does not load, and images past kMaxPixels in
// all, are left out. Everything else that could name a file goes: processing instructions
// (xml-stylesheet), the document type (entities), XInclude elements, xml:base, references to
// anything but a fragment (#id) or data: (<use>, gradients, patterns, filters), and CSS @import
// and url() of files. The rest is copied as it is. Empty when the XML does not parse.
QByteArray Picture::svgWithSafeImages(const QByteArray& data, const QString& folder) {
    QXmlStreamReader in(data);
    in.setNamespaceProcessing(false); // names and namespace declarations are copied as written
    QByteArray out;
    QXmlStreamWriter w(&out);
    qint64 pixels = 0;
    int depth = 0;
    int styleDepth = 0; // depth of the <style> element being copied, 0 outside one
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::EndElement && --depth == 0) {
            // The renderer reads no further than the end of the root element either.
            w.writeCurrentToken(in);
            return out;
        }
        switch (token) {
        case QXmlStreamReader::StartDocument:
            // The copy is UTF-8 whatever the file said; a file without a declaration gets one too.
            w.writeStartDocument();
            continue;
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference: // an entity the reader did not expand
            continue;
        case QXmlStreamReader::EndElement:
            if (depth < styleDepth)
                styleDepth = 0;
            w.writeCurrentToken(in);
            continue;
        case QXmlStreamReader::Characters:
            if (styleDepth > 0) {
                if (in.isCDATA())
                    w.writeCDATA(cssWithoutOutsideReferences(in.text().toString())
                                     .replace(QLatin1String("]]>"), QLatin1String("]] >")));
                else
                    w.writeCharacters(cssWithoutOutsideReferences(in.text().toString()));
                continue;
            }
            w.writeCurrentToken(in);
            continue;
        case QXmlStreamReader::StartElement:
            break;
        default:
            w.writeCurrentToken(in);
            continue;
        }
        const QStringView name = in.qualifiedName();
        const QStringView local = localName(name);
        const QXmlStreamAttributes attributes = in.attributes();
        if (local == QLatin1String("include") && depth > 0) {
            in.skipCurrentElement(); // XInclude
            continue;
        }
        if ((local == QLatin1String("set") || local.startsWith(QLatin1String("animate"))) &&
            isHref(attributes.value(QLatin1String("attributeName")))) {
            in.skipCurrentElement(); // an animation that would point a reference elsewhere
            continue;
        }
        ++depth;
        if (local == QLatin1String("style"))
            styleDepth = depth;
        w.writeStartElement(name.toString());
        for (const QXmlStreamNamespaceDeclaration& d : in.namespaceDeclarations())
            w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
        const bool image = local == QLatin1String("image");
        QString href;
        for (const QXmlStreamAttribute& a : attributes) {
            const QStringView n = a.qualifiedName();
            if (n == QLatin1String("xml:base"))
                continue;
            if (isHref(n)) {
                if (image)
                    href = a.value().toString();
                else if (embeddedReference(a.value()))
                    w.writeAttribute(n.toString(), a.value().toString());
                continue;
            }
            if (image && n == QLatin1String("xmlns:xlink"))
                continue;
            w.writeAttribute(n.toString(), cssWithoutOutsideReferences(a.value().toString()));
        }
        if (!image)
            continue;
        Picture picture;
        picture.m_rasterOnly = true;
        picture.loadData(svgImageBytes(href, folder));
        const qint64 size = qint64(picture.m_image.width()) * picture.m_image.height();
        if (picture.m_err == NoError && !picture.m_image.isNull() && pixels + size <= kMaxPixels) {
            pixels += size;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            picture.m_image.save(&buffer, "PNG");
            w.writeAttribute(QStringLiteral("xmlns:xlink"), QStringLiteral("http://www.w3.org/1999/xlink"));
            w.writeAttribute(QStringLiteral("xlink:href"),
                             QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
        }
    }
    if (in.hasError())
        return {};
    return out;
}

void Picture::clear() {
    m_image = QImage();
    m_svg.reset();
    m_svgSize = QSize();
    m_dpi = 0;
    m_err = NoError;
}

void Picture::setPicture(const QString& path) {
    m_path = path;
    clear();
    if (path.isEmpty())
        return;
    const QFileInfo fi(path);
    // Only regular files: a directory, device or FIFO would block or never end.
    if (!fi.isFile()) {
        m_err = NotAFile;
        return;
    }
    if (fi.size() > kMaxFileBytes) {
        m_err = TooLarge;
        return;
    }
    QFile f;
    switch (openRegularFile(f, path, kMaxFileBytes)) {
    case FileOpen::Opened:
        break;
    case FileOpen::NotRegular:
        m_err = NotAFile;
        return; // swapped for something else meanwhile
    case FileOpen::TooLarge:
        m_err = TooLarge;
        return;
    default:
        m_err = CannotOpen;
        return;
    }
    // A file decodes exactly as its bytes do from memory: Qt's readers treat a file and a buffer
    // differently at the edges (seeking past the end, mapping), and a picture must not load from
    // one and fail from the other. kMaxFileBytes bounds what is held.
    // (QIODevice::read allocates what it is asked for: the file's size, not the limit.)
    QBuffer bytes;
    bytes.setData(f.read(qMin(f.size(), kMaxFileBytes)));
    if (f.error() != QFileDevice::NoError) {
        m_err = CannotOpen;
        return;
    }
    bytes.open(QIODevice::ReadOnly);
    load(bytes, fi.suffix().toLower(), bytes.size(), fi.absolutePath());
}

void Picture::loadData(const QByteArray& bytes, const QString& nameHint) {
    m_path = nameHint;
    clear();
    if (bytes.size() > kMaxFileBytes) {
        m_err = TooLarge;
        return;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    load(buffer, QFileInfo(nameHint).suffix().toLower(), bytes.size(), QString());
}

void Picture::load(QIODevice& device, const QString& suffix, qint64 size, const QString& folder) {
    setAllocationLimitOnce();
    const QByteArray head = device.peek(4096);
    const QByteArray format = QImageReader::imageFormat(&device);
    const bool svgSuffix = suffix == QLatin1String("svg") || suffix == QLatin1String("svgz");
    const bool looksSvg =
        format == "svg" || format == "svgz" || (format.isEmpty() && (svgSuffix || head.contains("<svg")));
    if (looksSvg) {
        if (m_rasterOnly) {
            m_err = NotAnImage;
            return;
        }
        if (size > kMaxSvgBytes) {
            m_err = TooLarge;
            return;
        }
        QByteArray data = device.readAll();
        if (data.startsWith("\x1f\x8b")) {
            QByteArray plain;
            const Inflate inflated = inflateGzip(data, plain, kMaxSvgBytes);
            if (inflated != Inflate::Ok) {
                m_err = inflated == Inflate::TooLarge ? TooLarge : NotAnImage;
                return;
            }
            data = plain;
        }
        data = svgWithSafeImages(data, folder);
        if (data.isEmpty()) {
            m_err = NotAnImage;
            return;
        }
        auto r = std::make_shared<QSvgRenderer>(data);
        if (!r->isValid()) {
            m_err = NotAnImage;
            return;
        }
        bool physical = false;
        m_svgSize = svgPixelSize(data, *r, physical);
        m_dpi = physical ? 96 : 0;
        m_svg = std::move(r);
        return;
    }
    if (format.isEmpty()) {
        m_err = NotAnImage;
        return;
    }
    QBuffer png;
    if (format == "png") {
        png.setData(pngForDecoding(device.readAll()));
        png.open(QIODevice::ReadOnly);
        device.seek(0);
    }
    if (format == "gif") {
        const qint64 total = device.size();
        const ReadAt at = [&device, total](qint64 offset, qint64 length) {
            if (offset < 0 || length <= 0 || offset >= total || !device.seek(offset))
                return QByteArray();
            return device.read(length);
        };
        const bool tooLarge = gifCanvasTooLarge(at);
        device.seek(0);
        if (tooLarge) {
            m_err = TooLarge;
            return;
        }
    }
    QImageReader reader(format == "png" ? static_cast<QIODevice*>(&png) : &device, format);
    reader.setAutoTransform(true);
    const QSize claimed = reader.size();
    if (claimed.isValid()) {
        if (claimed.isEmpty()) {
            m_err = NotAnImage;
            return;
        }
        if (qint64(claimed.width()) * claimed.height() > kMaxPixels) {
            m_err = TooLarge;
            return;
        }
    }
    QImage img;
    if (!reader.read(&img) || img.isNull()) {
        m_err = DecodeFailed;
        return;
    }
    if (qint64(img.width()) * img.height() > kMaxPixels) {
        m_err = TooLarge;
        return;
    }
    const qint64 total = device.size();
    const ReadAt at = [&device, total](qint64 offset, qint64 length) {
        if (offset < 0 || length <= 0 || offset >= total || !device.seek(offset))
            return QByteArray();
        return device.read(qMin<qint64>(length, 2 << 20));
    };
    if ((format == "jpeg" && !jpegComplete(at, total)) || (format == "gif" && !gifComplete(at))) {
        m_err = DecodeFailed;
        return;
    }
    m_image = img;
    m_dpi = resolutionOf(at);
}

int Picture::imageWidth() const {
    return m_svg ? m_svgSize.width() : m_image.width();
}
int Picture::imageHeight() const {
    return m_svg ? m_svgSize.height() : m_image.height();
}

void Picture::rotate(int quarterTurns) {
    if (m_svg || m_image.isNull())
        return;
    const int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0)
        return;
    QTransform t;
    t.rotate(90.0 * q);
    m_image = m_image.transformed(t);
}

void Picture::draw(QPainter& painter, const QRectF& rect) const {
    const QRectF target = rect.normalized();
    if (isEmpty() || target.isEmpty())
        return;
    painter.save();
    if (m_svg) {
        m_svg->render(&painter, target);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, m_image);
    }
    painter.restore();
}

} // namespace core
