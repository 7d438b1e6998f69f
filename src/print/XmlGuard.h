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

private:
    QString m_entry;
    bool m_afterLt = false;
    qint64 m_run = 0;
    QString m_error;
};

} // namespace print
