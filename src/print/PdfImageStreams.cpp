// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfImageStreams.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <cstring>
#include <map>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <vector>

namespace print {

// The streams' new bytes. On Linux the temporary file has no name at all (its name is never
// asked for), so nothing is left behind however the program ends.
struct PdfImageStreams::Spool {
    QMutex mutex;
    QTemporaryFile file;
};

namespace {

QByteArray encodeJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

QByteArray digest(const char* data, qsizetype size) {
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha256);
}

// The only filter of a stream is DCTDecode (a name, or an array of that one name).
bool dctOnly(QPDFObjectHandle filter) {
    if (filter.isArray() && filter.getArrayNItems() == 1)
        filter = filter.getArrayItem(0);
    return filter.isNameAndEquals("/DCTDecode");
}

// Points every reference to a key of moved at its value instead, in object and whatever it holds
// directly (dictionaries, arrays and stream dictionaries inside it).
void redirect(QPDFObjectHandle object, const std::map<QPDFObjGen, QPDFObjectHandle>& moved, int depth = 0) {
    if (depth > 64)
        return;
    const auto target = [&moved](const QPDFObjectHandle& h) -> const QPDFObjectHandle* {
        if (!h.isIndirect())
            return nullptr;
        const auto it = moved.find(h.getObjGen());
        return it == moved.end() ? nullptr : &it->second;
    };
    if (object.isStream())
        object = object.getDict();
    if (object.isDictionary()) {
        for (const std::string& key : object.getKeys()) {
            QPDFObjectHandle value = object.getKey(key);
            if (const QPDFObjectHandle* to = target(value))
                object.replaceKey(key, *to);
            else if (!value.isIndirect() && (value.isDictionary() || value.isArray()))
                redirect(value, moved, depth + 1);
        }
    } else if (object.isArray()) {
        const int n = object.getArrayNItems();
        for (int i = 0; i < n; ++i) {
            QPDFObjectHandle value = object.getArrayItem(i);
            if (const QPDFObjectHandle* to = target(value))
                object.setArrayItem(i, *to);
            else if (!value.isIndirect() && (value.isDictionary() || value.isArray()))
                redirect(value, moved, depth + 1);
        }
    }
}

} // namespace

PdfImageStreams::PdfImageStreams() = default;
PdfImageStreams::~PdfImageStreams() = default;

QByteArray PdfImageStreams::engineJpeg(const QImage& image) {
    // As Qt's engine does it: every picture that is no 32-bit RGB one becomes ARGB32 first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return encodeJpeg(image.convertToFormat(QImage::Format_ARGB32), kEngineQuality);
    return encodeJpeg(image, kEngineQuality);
}

PdfImageStreams::JpegHeader PdfImageStreams::jpegHeader(const QByteArray& jpeg) {
    const auto* p = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return {};
    JpegHeader h;
    bool frame = false;
    qsizetype i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF)
            return {};
        const uchar marker = p[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no segment follows
        if (marker == 0xD8 || marker == 0xD9)
            return {}; // a second start, or the end before any scan
        const int length = (p[i] << 8) | p[i + 1];
        if (length < 2 || i + length > n)
            return {};
        const uchar* s = p + i + 2;
        const int size = length - 2;
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            if (frame || size < 6 || s[0] != 8)
                return {};
            h.height = (s[1] << 8) | s[2];
            h.width = (s[3] << 8) | s[4];
            h.components = s[5];
            if (size < 6 + 3 * h.components || !(h.components == 1 || h.components == 3 || h.components == 4))
                return {};
            frame = true;
        } else if (marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return {}; // lossless, hierarchical or arithmetic coding
        } else if (marker == 0xEE && size >= 12 && std::memcmp(s, "Adobe", 5) == 0) {
            h.adobe = true;
        } else if (marker == 0xDA) {
            // The size must be known by now (a height of 0 is given later, in a DNL marker).
            return frame && h.valid() ? h : JpegHeader();
        }
        i += length;
    }
    return {};
}

void PdfImageStreams::addPhoto(const QImage& drawn, const QByteArray& original) {
    if (drawn.isNull())
        return;
    const qint64 key = drawn.cacheKey();
    {
        const QMutexLocker lock(&m_mutex);
        if (m_seen.contains(key))
            return;
    }
    // Encoded outside the lock: several threads that draw pages may record photos at once.
    const QByteArray engine = engineJpeg(drawn);
    if (engine.isEmpty())
        return;
    const QByteArray sum = digest(engine.constData(), engine.size());
    JpegHeader header = jpegHeader(original);
    QByteArray data;
    if (header.valid() && QSize(header.width, header.height) == drawn.size()) {
        data = original;
    } else {
        data = encodeJpeg(drawn, kQuality);
        header = jpegHeader(data);
        if (!header.valid())
            return;
    }
    const QMutexLocker lock(&m_mutex);
    m_seen.insert(key);
    if (m_photos.contains(sum))
        return;
    if (!m_spool) {
        auto spool = std::make_shared<Spool>();
        if (!spool->file.open())
            return; // no room for a file: the engine's own streams stay
        m_spool = std::move(spool);
    }
    const QMutexLocker spoolLock(&m_spool->mutex);
    Entry entry;
    entry.offset = m_spool->file.size();
    entry.size = data.size();
    entry.header = header;
    if (!m_spool->file.seek(entry.offset) || m_spool->file.write(data) != data.size() ||
        !m_spool->file.flush()) {
        m_spool->file.resize(entry.offset);
        return;
    }
    m_photos.insert(sum, entry);
}

bool PdfImageStreams::isEmpty() const {
    const QMutexLocker lock(&m_mutex);
    return m_photos.isEmpty();
}

void PdfImageStreams::clear() {
    const QMutexLocker lock(&m_mutex);
    m_seen.clear();
    m_photos.clear();
    m_spool.reset(); // a document still being written keeps its own hold on the file
}

int PdfImageStreams::apply(QPDF& pdf) const {
    const QMutexLocker lock(&m_mutex);
    if (m_photos.isEmpty())
        return 0;
    struct Found {
        QPDFObjectHandle stream;
        const Entry* entry;
        QByteArray sum;
    };
    std::vector<Found> found;
    try {
        // Everything is read before anything changes: a document that cannot be read stays as it was.
        for (QPDFObjectHandle& object : pdf.getAllObjects()) {
            if (!object.isStream())
                continue;
            QPDFObjectHandle dict = object.getDict();
            // The engine writes a photo with no mask or decode array of its own.
            if (!dict.getKey("/Subtype").isNameAndEquals("/Image") || !dctOnly(dict.getKey("/Filter")) ||
                dict.hasKey("/SMask") || dict.hasKey("/Mask") || dict.hasKey("/Decode"))
                continue;
            const std::shared_ptr<Buffer> raw = object.getRawStreamData();
            const QByteArray sum =
                digest(reinterpret_cast<const char*>(raw->getBuffer()), qsizetype(raw->getSize()));
            const auto it = m_photos.constFind(sum);
            if (it != m_photos.constEnd())
                found.push_back({object, &*it, sum});
        }
    } catch (const std::exception&) {
        return -1;
    }
    // One stream for each photo, however many documents were joined into this one.
    QHash<QByteArray, QPDFObjectHandle> first;
    std::map<QPDFObjGen, QPDFObjectHandle> moved;
    int set = 0;
    for (const Found& f : found) {
        if (const auto it = first.constFind(f.sum); it != first.constEnd()) {
            moved.emplace(f.stream.getObjGen(), *it);
            continue;
        }
        first.insert(f.sum, f.stream);
        const std::shared_ptr<Spool> spool = m_spool;
        const qint64 offset = f.entry->offset, size = f.entry->size;
        QPDFObjectHandle stream = f.stream;
        stream.replaceStreamData(
            [spool, offset, size](Pipeline* out) {
                const QMutexLocker lock(&spool->mutex);
                if (!spool->file.seek(offset))
                    throw std::runtime_error("photo spool unreadable");
                const QByteArray data = spool->file.read(size);
                if (data.size() != size)
                    throw std::runtime_error("photo spool cut short");
                out->write(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
                out->finish();
            },
            QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
        QPDFObjectHandle dict = stream.getDict();
        const JpegHeader& h = f.entry->header;
        dict.replaceKey("/Width", QPDFObjectHandle::newInteger(h.width));
        dict.replaceKey("/Height", QPDFObjectHandle::newInteger(h.height));
        dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(h.components == 1   ? "/DeviceGray"
                                                                 : h.components == 3 ? "/DeviceRGB"
                                                                                     : "/DeviceCMYK"));
        if (h.components == 4 && h.adobe) {
            QPDFObjectHandle decode = QPDFObjectHandle::newArray();
            for (int c = 0; c < 4; ++c) {
                decode.appendItem(QPDFObjectHandle::newInteger(1));
                decode.appendItem(QPDFObjectHandle::newInteger(0));
            }
            dict.replaceKey("/Decode", decode);
        }
        ++set;
    }
    if (!moved.empty()) {
        for (QPDFObjectHandle& object : pdf.getAllObjects())
            redirect(object, moved);
        redirect(pdf.getTrailer(), moved);
    }
    return set;
}

bool PdfImageStreams::rewrite(const QString& path, const QString& out) const {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(false); // a document that is not whole is never mended into one
        pdf.processFile(QFile::encodeName(path).constData());
        if (apply(pdf) <= 0)
            return false;
        // The writer keeps the name's pointer until it writes (it seeds the document's /ID).
        const QByteArray name = QFile::encodeName(out);
        QPDFWriter writer(pdf, name.constData());
        writer.setStreamDataMode(qpdf_s_preserve); // every other stream as the engine wrote it
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace print
