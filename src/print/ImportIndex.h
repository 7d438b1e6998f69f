// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One index of an import file, built once for each file and choice (separator, header, quantity
// field) on a background thread and shared by everyone who asks for the same: the print-true
// view steps and jumps through its records with it, the preview starts the job at any sheet.
//
// It keeps the start of every kStride-th record with the number of labels the records before it
// fill (each record one label, or as many as its quantity field says), so memory stays small:
// record n, or the record that label L prints, is reached by reading at most kStride - 1 records
// past the nearest kept start. What a sheet holds is the print job's to say
// (PrintJob::labelsBeforeSheet); the index only counts labels.
//
// A file that changes (its size or time of change) gets a new index on the next request.

#include "print/Fields.h"
#include "print/ImportReader.h"
#include "print/PrintJob.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace print {

class ImportIndex {
public:
    static constexpr int kStride = 16;

    struct Choice {
        QString path;
        char separator = 0; // 0: from the file's first line
        bool header = false;
        QString quantityField; // empty: one label a record
        QString sheet;         // a spreadsheet's sheet: a name or a number; empty for the first
    };

    // The index of choice, shared while anyone holds it; a new one starts indexing at once.
    // nullptr, with the reason in *error, when the file cannot be opened.
    static std::shared_ptr<ImportIndex> of(const Choice& choice, QString* error = nullptr);

    ~ImportIndex();
    ImportIndex(const ImportIndex&) = delete;
    ImportIndex& operator=(const ImportIndex&) = delete;

    const Choice& choice() const { return m_choice; }
    // The file's field separator and, with a header, the field names.
    char separator() const { return m_separator; }
    const Fields& names() const { return m_names; }

    // Records and labels found so far (all of them once complete()).
    std::int64_t count() const { return m_count.load(); }
    std::int64_t labels() const { return m_labels.load(); }
    bool complete() const { return m_complete.load(); }
    // Calls done once the whole file has been read: at once (on the caller's thread) when it has,
    // else on the indexing thread. Not called for an index that is dropped before.
    void whenComplete(std::function<void()> done);
    // Waits until complete or until milliseconds have passed; true when complete.
    bool waitComplete(int milliseconds) const;

    // Reads record n (1-based, after the names) and splits it into fields (named as the header
    // says); false when n is not among the records found so far.
    bool read(std::int64_t n, Fields& fields);

    // Sheets of a job (labelsPerSheet labels a sheet, its first sheet from startLabel on) that
    // have a record for their first label; and where such a sheet (from 1) begins in the file.
    // Meaningful once complete().
    std::int64_t sheetCount(int labelsPerSheet, int startLabel) const;
    PrintJob::SheetStart sheetStart(std::int64_t sheet, int labelsPerSheet, int startLabel);

private:
    ImportIndex() = default;
    void run();
    // The copies record fields ask for (1 without a quantity field).
    int copiesOf(const QString& record, Fields& fields) const;

    struct Entry {
        qint64 offset;
        std::int64_t labelsBefore;
    };

    Choice m_choice;
    QDateTime m_modified;
    qint64 m_size = 0;
    char m_separator = ',';
    Fields m_header; // the first record's fields, when it holds the names
    Fields m_names;
    int m_quantity = 0; // the quantity field's number, 0 for none

    ImportReader m_reader; // reads records for read() and sheetStart(), under m_readMutex
    std::mutex m_readMutex;
    QString m_record;

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_count{0};
    std::atomic<std::int64_t> m_labels{0};
    std::atomic<bool> m_complete{false};
    mutable std::mutex m_mutex;   // guards m_entries and m_done
    std::vector<Entry> m_entries; // record k * kStride + 1
    std::vector<std::function<void()>> m_done;
};

} // namespace print
