// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An XML part of a spreadsheet file, read as a stream of tokens (QXmlStreamReader) while it is
// unpacked, in chunks, so that a large sheet never sits in memory whole. The bytes pass XmlGuard
// (no declarations, no over-long runs) before the XML reader sees them.

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include "print/XmlGuard.h"

namespace print {

class ZipArchive;

class XmlEntryReader {
public:
    // Reads entry of zip (which must stay open while this reads); false with a message when the
    // entry cannot be opened.
    bool start(ZipArchive& zip, const QString& entry);
    // Reads bytes held in memory (a part read whole).
    void startData(const QByteArray& bytes, const QString& entry);

    // The next token; NoToken at the end of the part or on an error (failed() tells which).
    QXmlStreamReader::TokenType next();
    QXmlStreamReader& xml() { return m_xml; }
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    // Reads past the element just started, to its end; false on an error.
    bool skipElement();

private:
    bool feed();
    bool scan(const char* data, qint64 n);

    QXmlStreamReader m_xml;
    ZipArchive* m_zip = nullptr;
    QString m_entry;
    bool m_ended = false;
    XmlGuard m_guard;
    QString m_error;
};

} // namespace print
