// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/RecordIndex.h"

namespace print {

// Takes the shared index for the file and the sheet set beforehand. A failed start drops the
// earlier index and does not register done.
bool RecordIndex::start(const QString& path, char separator, bool header, std::function<void()> done,
                        QString* error) {
    m_index = ImportIndex::of({path, separator, header, QString(), m_sheet}, error);
    if (!m_index)
        return false;
    m_index->whenComplete(std::move(done));
    return true;
}

} // namespace print
