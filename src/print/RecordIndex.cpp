// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/RecordIndex.h"

namespace print {

RecordIndex::RecordIndex() = default;

RecordIndex::~RecordIndex() {
    stop();
}

void RecordIndex::stop() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_stop = false;
    m_reader.close();
    m_names.clearNames();
    m_header.clear();
    m_count = 0;
    m_complete = false;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_starts.clear();
    m_path.clear();
}

bool RecordIndex::start(const QString& path, char separator, bool header, std::function<void()> done,
                        QString* error) {
    stop();
    m_reader.setSeparator(separator);
    if (!m_reader.open(path, error))
        return false;
    m_path = path;
    if (header && m_reader.readRecord(m_record)) {
        splitFields(m_record, m_header, QChar::fromLatin1(m_reader.separator()));
        m_names.setNames(m_header);
    }
    m_thread = std::thread(&RecordIndex::run, this, path, m_reader.separator(), header, std::move(done));
    return true;
}

void RecordIndex::run(QString path, char separator, bool header, std::function<void()> done) {
    ImportReader reader;
    reader.setSeparator(separator);
    reader.setSheet(m_reader.sheet());
    if (reader.open(path)) {
        QString record;
        if (header)
            reader.readRecord(record);
        std::int64_t n = 0;
        while (!m_stop) {
            const qint64 at = reader.nextRecordStart();
            if (at < 0)
                break;
            if (n % kStride == 0) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_starts.push_back(at);
            }
            reader.readRecord(record);
            m_count = ++n;
        }
    }
    if (m_stop)
        return;
    m_complete = true;
    if (done)
        done();
}

bool RecordIndex::read(std::int64_t n, Fields& fields) {
    if (n < 1 || n > m_count.load() || !m_reader.isOpen())
        return false;
    const std::size_t k = std::size_t((n - 1) / kStride);
    qint64 at = -1;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (k < m_starts.size())
            at = m_starts[k];
    }
    if (at < 0 || !m_reader.seekRecord(at))
        return false;
    for (std::int64_t skip = (n - 1) % kStride; skip >= 0; --skip)
        if (!m_reader.readRecord(m_record))
            return false;
    splitFields(m_record, fields, QChar::fromLatin1(m_reader.separator()));
    if (m_names.hasNames())
        fields.setNames(m_header);
    else
        fields.clearNames();
    return true;
}

} // namespace print
