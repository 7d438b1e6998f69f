// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print-true view's hold on the shared index of an import file (ImportIndex): record n of a
// large file is read at once without reading the whole file, and the index is the one the
// preview uses for the same file and choice, built once in the background.

#include "print/Fields.h"
#include "print/ImportIndex.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace print {

class RecordIndex {
public:
    static constexpr int kStride = ImportIndex::kStride;

    RecordIndex() = default;
    RecordIndex(const RecordIndex&) = delete;
    RecordIndex& operator=(const RecordIndex&) = delete;

    // Takes the index of the file (an earlier one is let go). separator: as ImportReader's;
    // header: the first record holds the field names and is no record of the count. done, when
    // given, is called once the whole file has been read: on the indexing thread, or at once when
    // the shared index is complete already. false when the file cannot be opened (*error says
    // why).
    bool start(const QString& path, char separator, bool header, std::function<void()> done = {},
               QString* error = nullptr);
    // The sheet of the spreadsheets started next (a name or a number; empty for the first).
    void setSheet(const QString& sheet) { m_sheet = sheet; }
    // Lets the index go.
    void stop() { m_index.reset(); }

    bool isOpen() const { return m_index != nullptr; }
    QString path() const { return m_index ? m_index->choice().path : QString(); }
    // Records found so far (all of them once complete()).
    std::int64_t count() const { return m_index ? m_index->count() : 0; }
    bool complete() const { return m_index && m_index->complete(); }
    // The file's field separator and, with a header, the field names.
    char separator() const { return m_index ? m_index->separator() : ','; }
    const Fields& names() const { return m_index ? m_index->names() : m_noNames; }

    // Reads record n (1-based, after the names) and splits it into fields (named as the header
    // says); false when n is not among the records found so far.
    bool read(std::int64_t n, Fields& fields) { return m_index && m_index->read(n, fields); }

private:
    std::shared_ptr<ImportIndex> m_index;
    Fields m_noNames;
    QString m_sheet;
};

} // namespace print
