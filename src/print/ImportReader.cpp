// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ImportReader.h"

#include "core/Charset.h"
#include "core/RegularFile.h"
#include "print/ImportSpool.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace print {

namespace {

constexpr qsizetype kChunkBytes = 64 * 1024;

// Drops an incomplete UTF-8 sequence at the end of bytes (left by cutting an over-long record).
void dropPartialUtf8Tail(QByteArray& bytes) {
    const qsizetype size = bytes.size();
    qsizetype k = size - 1;
    while (k >= 0 && size - k < 4 && (static_cast<unsigned char>(bytes[k]) & 0xC0) == 0x80)
        --k;
    if (k < 0)
        return;
    const unsigned char lead = static_cast<unsigned char>(bytes[k]);
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (k + length > size)
        bytes.truncate(k);
}

} // namespace

ImportReader::ImportReader() = default;
ImportReader::~ImportReader() = default;

bool ImportReader::open(const QString& path, QString* error) {
    close();
    if (ImportSpool::handles(path)) {
        const std::optional<QString> records = ImportSpool::recordFile(path, m_sheet, error);
        if (!records)
            return false;
        auto file = std::make_unique<QFile>(*records);
        if (!file->open(QIODevice::ReadOnly)) {
            if (error)
                *error = file->errorString();
            return false;
        }
        m_device = std::move(file);
        m_recordFile = true;
        const char forced = m_forcedSeparator;
        m_forcedSeparator = ',';
        start();
        m_forcedSeparator = forced;
        return true;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        if (error)
            *error = QCoreApplication::translate("Import", "The file does not exist.");
        return false;
    }
    // Only regular files: a FIFO would block the open, a device never ends.
    if (info.isDir()) {
        if (error)
            *error = QCoreApplication::translate("Import", "It is a folder, not a file.");
        return false;
    }
    if (!info.isFile()) {
        if (error)
            *error = QCoreApplication::translate("Import", "It is not a regular file (a device or a pipe).");
        return false;
    }
    auto file = std::make_unique<QFile>();
    QString reason;
    if (core::openRegularFile(*file, path, -1, &reason) != core::FileOpen::Opened) {
        if (error)
            *error =
                reason.isEmpty()
                    ? QCoreApplication::translate("Import", "It is not a regular file (a device or a pipe).")
                    : reason;
        return false;
    }
    m_device = std::move(file);
    start();
    return true;
}

void ImportReader::setData(const QByteArray& bytes) {
    close();
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_device = std::move(buffer);
    start();
}

void ImportReader::close() {
    m_device.reset();
    m_recordFile = false;
    m_chunk.clear();
    m_pos = 0;
    m_eof = true;
    m_afterCR = false;
    m_record.clear();
    m_truncated = false;
}

void ImportReader::start() {
    m_encoding = Encoding::Utf8;
    m_chunk.resize(0);
    m_pos = 0;
    m_eof = false;
    m_afterCR = false;
    // A byte order mark is no text, whatever the rest of the file holds.
    if (fill() && m_chunk.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
    detectSeparator();
}

void ImportReader::detectSeparator() {
    m_separator = ',';
    if (m_forcedSeparator == ',' || m_forcedSeparator == ';' || m_forcedSeparator == '\t') {
        m_separator = m_forcedSeparator;
        return;
    }
    // The first line, up to its first line break outside quotes, looked at in the chunk at hand
    // (64 KB: far more than a header line of any spreadsheet).
    qsizetype semicolons = 0, tabs = 0;
    bool quoted = false;
    for (qsizetype i = m_pos; i < m_chunk.size(); ++i) {
        const char c = m_chunk[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == ',') {
            return;
        } else if (c == ';') {
            ++semicolons;
        } else if (c == '\t') {
            ++tabs;
        } else if (c == '\r' || c == '\n') {
            break;
        }
    }
    if (semicolons > 0 || tabs > 0)
        m_separator = semicolons >= tabs ? ';' : '\t';
}

bool ImportReader::fill() {
    if (m_pos < m_chunk.size())
        return true;
    if (m_eof || !m_device)
        return false;
    m_chunk.resize(kChunkBytes);
    const qint64 n = m_device->read(m_chunk.data(), kChunkBytes);
    if (n <= 0) {
        m_eof = true;
        m_chunk.resize(0);
        m_pos = 0;
        return false;
    }
    m_chunk.resize(n);
    m_pos = 0;
    return true;
}

bool ImportReader::skipEmptyLines() {
    for (;;) {
        if (!fill())
            return false;
        const char c = m_chunk[m_pos];
        if (c == '\n') {
            ++m_pos;
            m_afterCR = false; // an LF right after a CR belongs to that line end
            continue;
        }
        m_afterCR = false;
        if (c == '\r') {
            ++m_pos;
            m_afterCR = true;
            continue;
        }
        return true;
    }
}

qint64 ImportReader::nextRecordStart() {
    if (!m_device || !skipEmptyLines())
        return -1;
    return m_device->pos() - (m_chunk.size() - m_pos);
}

bool ImportReader::seekRecord(qint64 offset) {
    if (!m_device || offset < 0 || offset > m_device->size() || !m_device->seek(offset))
        return false;
    m_chunk.resize(0);
    m_pos = 0;
    m_eof = false;
    m_afterCR = false;
    return true;
}

bool ImportReader::atEnd() {
    if (!m_device)
        return true;
    return !skipEmptyLines();
}

qint64 ImportReader::position() const {
    if (!m_device)
        return -1;
    return m_device->pos() - (m_chunk.size() - m_pos);
}

qint64 ImportReader::size() const {
    return m_device ? m_device->size() : 0;
}

bool ImportReader::seek(qint64 offset) {
    if (!m_device || offset < 0 || !m_device->seek(offset))
        return false;
    m_chunk.resize(0);
    m_pos = 0;
    m_eof = false;
    m_afterCR = false;
    m_record.clear();
    m_truncated = false;
    return true;
}

bool ImportReader::readRecord(QString& record) {
    record.resize(0);
    m_record.resize(0);
    m_truncated = false;
    if (!m_device || !skipEmptyLines())
        return false;

    // Where the record's last field stands, as the splitter will see it.
    enum State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = FieldStart;
    const char sep = m_separator;

    const auto append = [this](const char* p, qsizetype n) {
        const qsizetype room = kMaxRecordBytes - m_record.size();
        if (n > room) {
            m_truncated = true;
            n = room;
        }
        if (n > 0)
            m_record.append(p, n);
    };

    for (;;) {
        // One line: up to CR, LF or the end of the file.
        char last = 0;
        bool lineEnded = false;
        if (m_afterCR) {
            if (fill() && m_chunk[m_pos] == '\n')
                ++m_pos;
            m_afterCR = false;
        }
        while (!lineEnded && fill()) {
            const char* data = m_chunk.constData();
            const qsizetype n = m_chunk.size();
            const qsizetype begin = m_pos;
            qsizetype i = begin;
            for (; i < n; ++i) {
                const char c = data[i];
                if (c == '\r' || c == '\n')
                    break;
                switch (state) {
                case FieldStart:
                    state = c == '"' ? Quoted : c == sep ? FieldStart : Unquoted;
                    break;
                case Unquoted:
                    if (c == sep)
                        state = FieldStart;
                    break;
                case Quoted:
                    if (c == '"')
                        state = QuoteInQuoted;
                    break;
                case QuoteInQuoted:
                    // A doubled quote is text and the field goes on.
                    state = c == sep ? FieldStart : Quoted;
                    break;
                }
            }
            append(data + begin, i - begin);
            if (i > begin)
                last = data[i - 1];
            if (i < n) {
                m_afterCR = data[i] == '\r';
                m_pos = i + 1;
                lineEnded = true;
            } else {
                m_pos = n;
            }
        }
        // Only a quoted field still open carries the record on, and only to a line that exists.
        // In an import file a line that ends with a quote ends the record, whatever that quote
        // is; in a record file a field's opening quote or a doubled quote may end a line (a cell
        // that begins with a line break, or whose line ends in a quoted word) and the field goes
        // on.
        const bool carry = lineEnded && state == Quoted && (m_recordFile || last != '"');
        if (!carry)
            break;
        if (m_afterCR) {
            if (fill() && m_chunk[m_pos] == '\n')
                ++m_pos;
            m_afterCR = false;
        }
        if (!fill())
            break;
        append("\r\n", 2);
    }
    decode(record);
    return true;
}

bool ImportReader::validUtf8(const QByteArray& bytes) {
    return core::isValidUtf8(bytes);
}

void ImportReader::decode(QString& record) {
    // Each record on its own: a few damaged bytes make only their own record Windows-1252.
    bool utf8 = validUtf8(m_record);
    if (!utf8 && m_truncated) {
        // The cut may have split the last character of a UTF-8 record.
        QByteArray whole = m_record;
        dropPartialUtf8Tail(whole);
        if (whole.size() < m_record.size() && validUtf8(whole)) {
            m_record = whole;
            utf8 = true;
        }
    }
    m_encoding = utf8 ? Encoding::Utf8 : Encoding::Windows1252;
    if (m_encoding == Encoding::Utf8) {
        record.resize(m_utf8.requiredSpace(m_record.size()));
        QChar* end = m_utf8.appendToBuffer(record.data(), m_record);
        record.resize(end - record.constData());
        m_utf8.resetState();
        return;
    }
    record = core::fromWindows1252(m_record);
}

} // namespace print
