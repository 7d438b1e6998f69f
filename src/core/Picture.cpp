// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Picture.h"
#include "core/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <mutex>

namespace core {

namespace {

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

void setAllocationLimitOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QImageReader::allocationLimit() < Picture::kAllocationLimitMB)
            QImageReader::setAllocationLimit(Picture::kAllocationLimitMB);
    });
}

} // namespace

QString Picture::fileFilter() {
    //: A file dialog's filters, separated by ";;": the names shown and in brackets the patterns
    //: (keep the patterns as they are).
    return QCoreApplication::translate("Files", "Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp "
                                                "*.svg *.svgz);;All files (*)");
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
    m_jpeg.clear();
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
        const bool tooLarge = gifCanvasTooLarge(at, kMaxPixels);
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
    if (format == "jpeg" && reader.transformation() == QImageIOHandler::TransformationNone)
        if (const auto* buffer = qobject_cast<const QBuffer*>(&device))
            m_jpeg = buffer->data();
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
    m_jpeg.clear(); // the file's bytes show the picture unturned
}

void Picture::draw(QPainter& painter, const QRectF& rect) const {
    const QRectF target = rect.normalized();
    if (isEmpty() || target.isEmpty())
        return;
    painter.save();
    if (m_svg) {
        // The renderer is shared by every copy of the picture and keeps drawing state of its own
        // while it draws: the canvas and the threads that print parts of a job draw with it one
        // at a time.
        static std::mutex oneAtATime;
        const std::lock_guard lock(oneAtATime);
        m_svg->render(&painter, target);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, m_image);
    }
    painter.restore();
}

} // namespace core
