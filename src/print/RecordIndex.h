// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the records of an import file begin, found once in the background as the file is read,
// so that record n of a large file can be read at once without reading the whole file (the
// print-true canvas steps and jumps through the records so). Only every kStride-th start is
// kept: memory stays small, and record n is reached by reading at most kStride - 1 records past
// the nearest kept start.

#include "print/Fields.h"
#include "print/ImportReader.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace print {

class RecordIndex {
public:
    static constexpr int kStride = 16;

    RecordIndex();
    ~RecordIndex();
    RecordIndex(const RecordIndex&) = delete;
    RecordIndex& operator=(const RecordIndex&) = delete;

    // Starts indexing the file (an earlier index is dropped). separator: as ImportReader's;
    // header: the first record holds the field names and is no record of the count. done, when
    // given, is called on the indexing thread once the whole file has been read.
    // false when the file cannot be opened (*error says why); nothing runs then.
    bool start(const QString& path, char separator, bool header, std::function<void()> done = {},
               QString* error = nullptr);
    // The sheet of the spreadsheets started next (a name or a number; empty for the first).
    void setSheet(const QString& sheet) { m_reader.setSheet(sheet); }
    // Stops the indexing and closes the file.
    void stop();

    bool isOpen() const { return m_reader.isOpen(); }
    QString path() const { return m_path; }
    // Records found so far (all of them once complete()).
    std::int64_t count() const { return m_count.load(); }
    bool complete() const { return m_complete.load(); }
    // The file's field separator and, with a header, the field names.
    char separator() const { return m_reader.separator(); }
    const Fields& names() const { return m_names; }

    // Reads record n (1-based, after the names) and splits it into fields (named as the header
    // says); false when n is not among the records found so far.
    bool read(std::int64_t n, Fields& fields);

private:
    void run(QString path, char separator, bool header, std::function<void()> done);

    QString m_path;
    ImportReader m_reader; // reads records for read(), on the caller's thread
    Fields m_header;       // the first record's fields, when it holds the names
    Fields m_names;
    QString m_record;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_count{0};
    std::atomic<bool> m_complete{false};
    mutable std::mutex m_mutex;
    std::vector<qint64> m_starts; // start of record k * kStride + 1
};

} // namespace print
