// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ImportIndex.h"

#include "print/Quantity.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <map>

namespace print {

namespace {

// The indexes that someone still holds, by file and choice.
struct Registry {
    std::mutex mutex;
    // Weak pointers, so the registry keeps no index alive: the last holder's release destroys it
    // and leaves an expired entry, which of() erases.
    std::map<QString, std::weak_ptr<ImportIndex>> indexes;
};
Registry& registry() {
    static Registry r;
    return r;
}

// Size and time of change are part of the key, so a changed file misses the map and gets an index
// of its own. The quantity field and the sheet are trimmed, so stray blanks around them do not
// make a second index.
QString keyOf(const ImportIndex::Choice& c, const QFileInfo& info) {
    return QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6\n%7")
        .arg(info.absoluteFilePath())
        .arg(int(c.separator))
        .arg(c.header ? 1 : 0)
        .arg(c.quantityField.trimmed())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(c.sheet.trimmed());
}

} // namespace

std::shared_ptr<ImportIndex> ImportIndex::of(const Choice& choice, QString* error) {
    const QFileInfo info(choice.path);
    const QString key = keyOf(choice, info);
    Registry& r = registry();
    // Held while the file is opened and its header read, so a second caller with the same choice
    // waits here and then finds the entry.
    const std::lock_guard<std::mutex> lock(r.mutex);
    if (auto it = r.indexes.find(key); it != r.indexes.end()) {
        if (std::shared_ptr<ImportIndex> held = it->second.lock())
            return held;
        // The expired entry has to go, as emplace() below would not replace it.
        r.indexes.erase(it);
    }
    std::shared_ptr<ImportIndex> index(new ImportIndex);
    index->m_choice = choice;
    index->m_size = info.size();
    index->m_modified = info.lastModified();
    index->m_reader.setSeparator(choice.separator);
    index->m_reader.setSheet(choice.sheet);
    if (!index->m_reader.open(choice.path, error))
        return nullptr;
    // The separator as the reader settled it, never 0, so run() and the field splitting use the
    // same one.
    index->m_separator = index->m_reader.separator();
    if (choice.header && index->m_reader.readRecord(index->m_record)) {
        splitFields(index->m_record, index->m_header, QChar::fromLatin1(index->m_separator));
        index->m_names.setNames(index->m_header);
    }
    if (!choice.quantityField.trimmed().isEmpty())
        index->m_quantity = quantityFieldIndex(choice.quantityField, index->m_names);
    // Started last: run() reads the choice, separator and quantity field without a lock, so they
    // must be set by now and stay unchanged.
    index->m_thread = std::thread(&ImportIndex::run, index.get());
    // Drop the entries of indexes nobody holds any more.
    for (auto it = r.indexes.begin(); it != r.indexes.end();)
        it = it->second.expired() ? r.indexes.erase(it) : std::next(it);
    r.indexes.emplace(key, index);
    return index;
}

ImportIndex::~ImportIndex() {
    // Set before the join, so run() leaves its loop after the record at hand instead of reading to
    // the file's end.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

int ImportIndex::copiesOf(const QString& record, Fields& fields) const {
    if (m_quantity <= 0)
        return 1;
    splitFields(record, fields, QChar::fromLatin1(m_separator));
    // At least 1, so the label totals grow with every record; sheetStart() searches the entries by
    // them.
    return std::max(1, copiesFor(fields.field(m_quantity)));
}

// Uses a reader of its own, so read() and sheetStart() can seek in m_reader while indexing goes
// on.
void ImportIndex::run() {
    ImportReader reader;
    reader.setSeparator(m_separator);
    reader.setSheet(m_choice.sheet);
    if (reader.open(m_choice.path)) {
        QString record;
        Fields fields;
        if (m_choice.header)
            reader.readRecord(record);
        std::int64_t n = 0;
        std::int64_t labels = 0;
        while (!m_stop) {
            const qint64 at = reader.nextRecordStart();
            if (at < 0)
                break;
            // Taken before the record is counted: n = 0 keeps record 1, n = 16 record 17, each
            // with the labels before it.
            if (n % kStride == 0) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_entries.push_back({at, labels});
            }
            reader.readRecord(record);
            labels += copiesOf(record, fields);
            m_labels = labels;
            // Raised after the entry is stored, so a record number that read() accepts has its
            // kept start.
            m_count = ++n;
        }
    }
    if (m_stop)
        return;
    std::vector<std::function<void()>> done;
    {
        // Completion and the swap share one lock with whenComplete(), so a callback is either
        // taken here or called there, not lost. The calls come after the lock is released, so a
        // callback may use the index.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_complete = true;
        done.swap(m_done);
    }
    for (const auto& f : done)
        f();
}

void ImportIndex::whenComplete(std::function<void()> done) {
    if (!done)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_complete) {
            m_done.push_back(std::move(done));
            return;
        }
    }
    done();
}

bool ImportIndex::waitComplete(int milliseconds) const {
    for (int waited = 0; !m_complete && waited < milliseconds; waited += 2)
        QThread::msleep(2);
    return m_complete;
}

bool ImportIndex::read(std::int64_t n, Fields& fields) {
    if (n < 1 || n > m_count.load())
        return false;
    // For n = 35, k is 2, the entry of record 33; the loop below then reads records 33, 34 and 35,
    // and the last stays in m_record.
    const std::size_t k = std::size_t((n - 1) / kStride);
    qint64 at = -1;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (k < m_entries.size())
            at = m_entries[k].offset;
    }
    // The reader's position and m_record are shared by all callers, so seek, reads and split form
    // one step.
    const std::lock_guard<std::mutex> lock(m_readMutex);
    if (at < 0 || !m_reader.seekRecord(at))
        return false;
    for (std::int64_t skip = (n - 1) % kStride; skip >= 0; --skip)
        if (!m_reader.readRecord(m_record))
            return false;
    splitFields(m_record, fields, QChar::fromLatin1(m_separator));
    if (m_names.hasNames())
        fields.setNames(m_header);
    else
        fields.clearNames();
    return true;
}

std::int64_t ImportIndex::sheetCount(int labelsPerSheet, int startLabel) const {
    const std::int64_t total = m_labels.load();
    if (total <= 0)
        return 0;
    // The last sheet whose first label has a record: labelsBeforeSheet grows with the sheet.
    std::int64_t lo = 1, hi = total;
    while (lo < hi) {
        // Rounded up: with lo = 1 and hi = 2 a mid of 1 could leave lo unchanged and loop forever.
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (PrintJob::labelsBeforeSheet(mid, labelsPerSheet, startLabel) < total)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

PrintJob::SheetStart ImportIndex::sheetStart(std::int64_t sheet, int labelsPerSheet, int startLabel) {
    PrintJob::SheetStart s;
    s.sheet = std::max<std::int64_t>(1, sheet);
    s.labelsBefore = PrintJob::labelsBeforeSheet(s.sheet, labelsPerSheet, startLabel);
    const std::int64_t label = s.labelsBefore; // the sheet's first label, counted from 0
    if (label >= m_labels.load())
        return s; // a sheet past the records
    Entry from{-1, 0};
    std::int64_t number = 1;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Finds the first entry that starts after the label; the one before it is the nearest
        // start at or before the label.
        const auto it = std::upper_bound(m_entries.begin(), m_entries.end(), label,
                                         [](std::int64_t l, const Entry& e) { return l < e.labelsBefore; });
        if (it == m_entries.begin())
            return s;
        from = *std::prev(it);
        number = std::int64_t(std::prev(it) - m_entries.begin()) * kStride + 1;
    }
    const std::lock_guard<std::mutex> lock(m_readMutex);
    if (!m_reader.seekRecord(from.offset))
        return s;
    Fields fields;
    if (m_names.hasNames())
        fields.setNames(m_header);
    std::int64_t before = from.labelsBefore;
    for (;; ++number) {
        // Noted before the read, which moves past the record.
        const qint64 at = m_reader.nextRecordStart();
        if (at < 0 || !m_reader.readRecord(m_record))
            return s;
        const int copies = copiesOf(m_record, fields);
        // With before = 18, 5 copies and label 20, the record spans labels 18 to 22 and copiesDone
        // is 2: two copies belong to earlier sheets.
        if (label < before + copies) {
            s.recordOffset = at;
            s.recordNumber = number;
            s.copiesDone = int(label - before);
            return s;
        }
        before += copies;
    }
}

} // namespace print
