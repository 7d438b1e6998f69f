// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/XmlGuard.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace print {

// Checks the raw bytes of an XML part before a parser sees them, refusing markup that begins with
// "<!" and overlong stretches between one "<" and the next. scan() settles the encoding from the
// first bytes, reduces UTF-16 to one byte per unit and leaves the search to scanNarrow(). The
// state carries over from chunk to chunk, so each part needs a reset first and its chunks in
// order. After a refusal scan() keeps returning false.
void XmlGuard::reset(const QString& entry) {
    m_entry = entry;
    m_afterLt = false;
    m_run = 0;
    m_error.clear();
    m_width = Width::Unknown;
    m_pendingByte = -1;
    m_narrow.clear();
}

bool XmlGuard::scan(const char* data, qint64 n) {
    if (!m_error.isEmpty())
        return false;
    if (m_width == Width::Unknown && n > 0) {
        const int b0 = uchar(data[0]);
        const int b1 = n > 1 ? uchar(data[1]) : -1;
        // UTF-16 shows by its byte order mark or, without one, by a zero byte beside the first
        // "<".
        m_width = (b0 == 0xFF && b1 == 0xFE) || (b0 == '<' && b1 == 0)   ? Width::Utf16LE
                  : (b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 == '<') ? Width::Utf16BE
                                                                         : Width::Narrow;
    }
    if (m_width == Width::Narrow)
        return scanNarrow(data, n, 1);
    // UTF-16: each character as one byte, its ASCII or 'x' beyond.
    m_narrow.resize(0);
    m_narrow.reserve((n + 1) / 2);
    const bool little = m_width == Width::Utf16LE;
    for (qint64 i = 0; i < n; ++i) {
        const auto b = uchar(data[i]);
        // A chunk may end in the middle of a unit; its first byte then waits here for the next
        // chunk.
        if (m_pendingByte < 0) {
            m_pendingByte = b;
            continue;
        }
        const unsigned unit = little ? (unsigned(b) << 8 | unsigned(m_pendingByte))
                                     : (unsigned(m_pendingByte) << 8 | unsigned(b));
        m_pendingByte = -1;
        // Units beyond ASCII become 'x' so that half of one is not taken for markup: U+013C
        // contains the byte of "<".
        m_narrow.append(unit < 0x80 && unit != 0 ? char(unit) : 'x');
    }
    return scanNarrow(m_narrow.constData(), m_narrow.size(), 2);
}

bool XmlGuard::scanNarrow(const char* data, qint64 n, int unitBytes) {
    const char* p = data;
    const char* end = data + n;
    while (p < end) {
        // The "<" may have been the last byte of the chunk before, hence a member and not a look
        // ahead.
        if (m_afterLt) {
            m_afterLt = false;
            if (*p == '!') {
                // Near the end of a chunk fewer than eight bytes may be left. That affects only
                // the message, as both cases are refused.
                const QByteArray rest(p, std::min<qint64>(8, end - p));
                m_error = rest.startsWith("!DOCTYPE") || rest.startsWith("!ENTITY")
                              ? declarationRefusal(m_entry)
                              : commentRefusal(m_entry);
                return false;
            }
        }
        const void* lt = std::memchr(p, '<', std::size_t(end - p));
        const qint64 upTo = lt ? static_cast<const char*>(lt) - p : end - p;
        // A tag and the text after it count as one run, in bytes of the file: ten UTF-16 units add
        // 20.
        m_run += upTo * unitBytes;
        if (m_run > kMaxRunBytes) {
            m_error = QCoreApplication::translate(
                          "Import", "Its part %1 holds a cell or tag of more than %2 MiB: it is too large "
                                    "to be read.")
                          .arg(m_entry)
                          .arg(kMaxRunBytes >> 20);
            return false;
        }
        if (!lt)
            break;
        p = static_cast<const char*>(lt) + 1;
        m_run = 0;
        m_afterLt = true;
    }
    return true;
}

QString XmlGuard::declarationRefusal(const QString& entry) {
    return QCoreApplication::translate(
               "Import",
               "Its part %1 declares a document type or entities: it is refused before they are read.")
        .arg(entry);
}

QString XmlGuard::commentRefusal(const QString& entry) {
    return QCoreApplication::translate(
               "Import",
               "Its part %1 holds a comment or CDATA section, which no spreadsheet writes: it is refused.")
        .arg(entry);
}

} // namespace print
