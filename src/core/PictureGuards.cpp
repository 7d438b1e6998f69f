// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureGuards.h"

#include <QIODevice>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace core {

namespace {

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

} // namespace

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
bool gifCanvasTooLarge(const ReadAt& at, qint64 maxPixels) {
    const QByteArray h = at(0, 13);
    if (h.size() < 13)
        return false;
    const auto u16 = [](const QByteArray& b, int i) {
        return qint64(quint8(b[i])) | (qint64(quint8(b[i + 1])) << 8);
    };
    if (u16(h, 6) * u16(h, 8) > maxPixels)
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
            return d.size() == 10 && (u16(d, 1) + u16(d, 5)) * (u16(d, 3) + u16(d, 7)) > maxPixels;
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

// Inflates a gzip-compressed SVG (".svgz") into out, refusing more than limit bytes: Qt's own
// inflater takes whatever the stream holds, and a 1.5 MB file can hold gigabytes.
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
static bool pngChunkKept(const char* type) {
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

} // namespace core
