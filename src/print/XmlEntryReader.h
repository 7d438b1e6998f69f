// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An XML part of a spreadsheet file, read as a stream of tokens (QXmlStreamReader) while it is
// unpacked, in chunks, so that a large sheet never sits in memory whole. The bytes are looked at
// before the XML reader sees them:
//
// - "<!" (a document type with its entity declarations, a comment or a CDATA section, none of
//   which a spreadsheet file holds) is refused before any of it is parsed, so no entity is ever
//   declared, let alone expanded;
// - no more than kMaxRunBytes may stand between one "<" and the next: the XML reader keeps a
//   text or a tag whole in memory, and this bounds it (a cell of a gigabyte is refused after its
//   first few megabytes).

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace print {

class ZipArchive;

class XmlEntryReader {
public:
    static constexpr qint64 kMaxRunBytes = qint64(8) << 20; // 8 MiB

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
    // The text of the element just started, all of its descendants' text joined, the text of
    // elements named skip (e.g. phonetic runs) left out; ends at the element's end. false on an
    // error. The text is cut at maxChars (truncated set).
    bool elementText(QString& out, qsizetype maxChars, bool* truncated, QStringView skip = {});

private:
    bool feed();
    bool scan(const char* data, qint64 n);

    QXmlStreamReader m_xml;
    ZipArchive* m_zip = nullptr;
    QString m_entry;
    bool m_ended = false;
    bool m_afterLt = false;
    qint64 m_run = 0;
    QString m_error;
};

} // namespace print
