// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every XML part of a spreadsheet file is checked for before an XML parser sees its bytes,
// chunk by chunk as it is unpacked:
//
// - "<!" (a document type with its entity declarations, a comment or a CDATA section, none of
//   which a spreadsheet file holds) is refused before any of it is parsed, so no entity is ever
//   declared, let alone expanded;
// - no more than kMaxRunBytes may stand between one "<" and the next: a parser keeps a text or
//   a tag whole in memory, and this bounds it (a cell of a gigabyte is refused after its first
//   few megabytes).
//
// A part in UTF-16 (a byte order mark, or "<" as its first character, as XML parsers detect it)
// is checked by its characters, not its bytes: a byte 0x3C stands in many characters there and
// "<!" in none.

#include <QByteArray>
#include <QString>

namespace print {

class XmlGuard {
public:
    static constexpr qint64 kMaxRunBytes = qint64(8) << 20; // 8 MiB

    // A new part named entry (for the messages).
    void reset(const QString& entry);
    // The next n bytes of the part; false with a message (error()) when they are refused.
    bool scan(const char* data, qint64 n);
    QString error() const { return m_error; }
    // The refusals of part entry: a document type or entity declaration; a comment or CDATA section.
    static QString declarationRefusal(const QString& entry);
    static QString commentRefusal(const QString& entry);

private:
    // Checks n characters of one byte each; a character stands for unitBytes bytes of the part.
    bool scanNarrow(const char* data, qint64 n, int unitBytes);

    QString m_entry;
    bool m_afterLt = false;
    qint64 m_run = 0;
    QString m_error;
    // How the part is encoded, known from its first two bytes.
    enum class Width { Unknown, Narrow, Utf16LE, Utf16BE } m_width = Width::Unknown;
    int m_pendingByte = -1; // a UTF-16 part's odd byte at the end of the last chunk
    QByteArray m_narrow;    // a UTF-16 chunk's characters, each as ASCII or 'x'
};

} // namespace print
