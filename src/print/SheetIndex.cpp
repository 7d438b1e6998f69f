// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetIndex.h"

#include "print/Fields.h"
#include "print/ImportReader.h"
#include "print/Quantity.h"

#include <algorithm>

namespace print {

// Finds, in one pass over the import file, the record and the copy within it at which each sheet
// begins. build adds up the copies of the records and stores an entry whenever the running total
// passes the first label of another sheet; start turns an entry into a starting point for the job.
// The separator, start label and sheet size must match the job's, or the entries point to the
// wrong labels.
bool SheetIndex::build(const QString& path, char separator, bool header, const QString& quantityField,
                       int labelsPerSheet, const std::atomic<bool>* cancel, QString* error) {
    m_starts.clear();
    m_labels = std::max(1, labelsPerSheet);
    ImportReader reader;
    reader.setSeparator(separator);
    reader.setSheet(m_sheet);
    if (!reader.open(path, error))
        return false;
    const QChar sep = QChar::fromLatin1(reader.separator());
    QString record;
    Fields fields;
    if (header && !reader.atEnd()) {
        Fields names;
        reader.readRecord(record);
        splitFields(record, names, sep);
        fields.setNames(names);
    }
    const int quantity = quantityField.trimmed().isEmpty() ? 0 : quantityFieldIndex(quantityField, fields);

    std::int64_t filled = 0;         // labels the records read so far fill
    std::int64_t nextSheetLabel = 0; // the first label of the next sheet, counted from 0
    std::int64_t number = 0;
    while (!reader.atEnd()) {
        // Looked at once every 1024 records; a cancelled build returns true with the sheets found
        // so far.
        if (cancel && (number & 1023) == 0 && cancel->load(std::memory_order_relaxed))
            return true;
        // Taken before the read, which moves the reader past the record.
        const qint64 offset = reader.position();
        reader.readRecord(record);
        ++number;
        int copies = 1;
        if (quantity > 0) {
            splitFields(record, fields, sep);
            copies = std::max(1, copiesFor(fields.field(quantity)));
        }
        const std::int64_t end = filled + copies;
        // With 10 labels a sheet from label 1, a first record of 25 copies starts sheets 1 to 3
        // with copiesDone 0, 10 and 20.
        for (; nextSheetLabel < end; nextSheetLabel = labelsBefore(sheetCount() + 1))
            m_starts.push_back({offset, number, int(nextSheetLabel - filled)});
        filled = end;
    }
    return true;
}

std::int64_t SheetIndex::labelsBefore(std::int64_t sheet) const {
    return PrintJob::labelsBeforeSheet(sheet, m_labels, m_startLabel);
}

PrintJob::SheetStart SheetIndex::start(std::int64_t sheet) const {
    PrintJob::SheetStart s;
    s.sheet = std::max<std::int64_t>(1, sheet);
    s.labelsBefore = labelsBefore(s.sheet);
    if (s.sheet <= sheetCount()) {
        const Entry& e = m_starts[std::size_t(s.sheet - 1)];
        s.recordOffset = e.offset;
        s.recordNumber = e.record;
        s.copiesDone = e.copiesDone;
    }
    return s;
}

} // namespace print
