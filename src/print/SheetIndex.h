// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each sheet of a job with an import file begins in that file, found in one pass over its
// records (no record kept): the byte offset of the record that the sheet's first label prints,
// how many labels of that record the sheets before printed (a record that fills several labels
// may run over a sheet's end), and its number. With it the print job starts at any sheet without
// reading or drawing the sheets before it (PrintJob::startAt), as the preview does.

#include "print/PrintJob.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <vector>

namespace print {

class SheetIndex {
public:
    // Reads path as the job reads it (separator forced or detected, the first record as field
    // names, the quantity field's copies) for sheets of labelsPerSheet labels. Stops early when
    // cancel becomes true. false, with the reader's reason in *error, when the file cannot be read.
    bool build(const QString& path, char separator, bool header, const QString& quantityField,
               int labelsPerSheet, const std::atomic<bool>* cancel = nullptr, QString* error = nullptr);
    // The job's first sheet begins at this label (1 to labelsPerSheet, as "Start at label" says):
    // it holds the labels from there on. Set before build; 1 unless set.
    void setStartLabel(int label) { m_startLabel = label; }
    // The sheet of a spreadsheet import file (a name or a number; empty for the first).
    void setSheet(const QString& sheet) { m_sheet = sheet; }

    // Sheets that have a record for their first label.
    std::int64_t sheetCount() const { return std::int64_t(m_starts.size()); }
    // Where sheet (1 to sheetCount()) begins; a sheet past the records gets no record offset.
    PrintJob::SheetStart start(std::int64_t sheet) const;
    int labelsPerSheet() const { return m_labels; }

private:
    struct Entry {
        qint64 offset;
        std::int64_t record;
        int copiesDone;
    };
    // The labels before sheet (the first sheet may begin past its first label).
    std::int64_t labelsBefore(std::int64_t sheet) const;

    std::vector<Entry> m_starts;
    int m_labels = 1;
    int m_startLabel = 1;
    QString m_sheet;
};

} // namespace print
