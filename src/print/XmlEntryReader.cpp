// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/XmlEntryReader.h"

#include <QCoreApplication>

#include "print/ZipArchive.h"

namespace print {

namespace {
// Feeds QXmlStreamReader in chunks of this size and hands out its tokens one by one. next() asks
// for a token; when the bytes run out, feed() unpacks a chunk, lets the guard scan it and only
// then passes it on. An error stays in m_error and ends the reading until start() or startData()
// begins another part.
constexpr qint64 kChunkBytes = 256 * 1024;
}

bool XmlEntryReader::start(ZipArchive& zip, const QString& entry) {
    m_xml.clear();
    m_zip = &zip;
    m_entry = entry;
    m_ended = false;
    m_guard.reset(entry);
    m_error.clear();
    if (!zip.openEntry(entry)) {
        m_error = zip.error();
        return false;
    }
    return true;
}

void XmlEntryReader::startData(const QByteArray& bytes, const QString& entry) {
    m_xml.clear();
    m_zip = nullptr;
    m_entry = entry;
    // Nothing follows these bytes, so a part cut short is reported as damaged and feed() never
    // reaches the null m_zip.
    m_ended = true;
    m_guard.reset(entry);
    m_error.clear();
    // Refused bytes are not added; next() then returns NoToken at once because m_error is set.
    if (scan(bytes.constData(), bytes.size()))
        m_xml.addData(bytes);
}

bool XmlEntryReader::scan(const char* data, qint64 n) {
    if (m_guard.scan(data, n))
        return true;
    m_error = m_guard.error();
    return false;
}

bool XmlEntryReader::feed() {
    if (m_ended || !m_zip)
        return false;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    const qint64 n = m_zip->read(chunk.data(), kChunkBytes);
    if (n < 0) {
        m_error = m_zip->error();
        return false;
    }
    // No error is set here: whether the end came too early is for next() to judge.
    if (n == 0) {
        m_ended = true;
        return false;
    }
    chunk.truncate(n);
    if (!scan(chunk.constData(), n))
        return false;
    m_xml.addData(chunk);
    return true;
}

QXmlStreamReader::TokenType XmlEntryReader::next() {
    if (failed())
        return QXmlStreamReader::NoToken;
    for (;;) {
        const QXmlStreamReader::TokenType t = m_xml.readNext();
        if (!m_xml.hasError()) {
            if (t == QXmlStreamReader::DTD) {
                m_error = QCoreApplication::translate("Import",
                                                      "Its part %1 declares a document type: it is refused.")
                              .arg(m_entry);
                return QXmlStreamReader::NoToken;
            }
            if (t == QXmlStreamReader::EndDocument)
                return QXmlStreamReader::NoToken;
            return t;
        }
        // This error only means that more bytes are needed, and QXmlStreamReader resumes after
        // addData(). When feed() brings none and sets no error itself, the part really is cut
        // short and is reported below.
        if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            if (feed())
                continue;
            if (failed())
                return QXmlStreamReader::NoToken;
        }
        m_error = QCoreApplication::translate("Import", "Its part %1 is damaged (line %2: %3).")
                      .arg(m_entry)
                      .arg(m_xml.lineNumber())
                      .arg(m_xml.errorString());
        return QXmlStreamReader::NoToken;
    }
}

bool XmlEntryReader::skipElement() {
    // The element already started counts as 1: for <a><b/></a> the depth goes 1, 2, 1, 0.
    int depth = 1;
    while (depth > 0) {
        const QXmlStreamReader::TokenType t = next();
        if (t == QXmlStreamReader::NoToken)
            return false;
        if (t == QXmlStreamReader::StartElement)
            ++depth;
        else if (t == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

} // namespace print
