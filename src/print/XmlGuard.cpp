// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/XmlGuard.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace print {

void XmlGuard::reset(const QString& entry) {
    m_entry = entry;
    m_afterLt = false;
    m_run = 0;
    m_error.clear();
}

bool XmlGuard::scan(const char* data, qint64 n) {
    if (!m_error.isEmpty())
        return false;
    const char* p = data;
    const char* end = data + n;
    while (p < end) {
        if (m_afterLt) {
            m_afterLt = false;
            if (*p == '!') {
                const QByteArray rest(p, std::min<qint64>(8, end - p));
                m_error =
                    rest.startsWith("!DOCTYPE") || rest.startsWith("!ENTITY")
                        ? QCoreApplication::translate(
                              "Import", "Its part %1 declares a document type or entities: it is refused "
                                        "before they are read.")
                              .arg(m_entry)
                        : QCoreApplication::translate(
                              "Import", "Its part %1 holds a comment or CDATA section, which no "
                                        "spreadsheet writes: it is refused.")
                              .arg(m_entry);
                return false;
            }
        }
        const void* lt = std::memchr(p, '<', std::size_t(end - p));
        const qint64 upTo = lt ? static_cast<const char*>(lt) - p : end - p;
        m_run += upTo;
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

} // namespace print
