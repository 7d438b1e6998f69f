// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ImportSpool.h"

#include "print/ImportReader.h"
#include "print/TableReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace print {

namespace {

std::mutex g_mutex; // guards everything below
std::condition_variable g_converted;
std::unique_ptr<QTemporaryDir> g_folder;
QHash<QString, QString> g_files;      // key -> record file
QHash<QString, QString> g_latest;     // file and sheet -> the key of its newest record file
QHash<QString, QStringList> g_sheets; // file key (no sheet) -> its sheets
QSet<QString> g_converting;           // keys being converted now
int g_serial = 0;
int g_generation = 0; // counts clear(): a conversion from before is not kept

QString fileKeyOf(const QFileInfo& info) {
    return info.absoluteFilePath() + u'\n' + QString::number(info.size()) + u'\n' +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

QString keyOf(const QFileInfo& info, const QString& sheet) {
    return fileKeyOf(info) + u'\n' + sheet;
}

// What the records of one sheet may come to in all: cells repeated (an .ods row or cell
// standing many times, an .xlsx shared text named by many cells) would otherwise make a few
// kilobytes of file into terabytes of records.
constexpr qint64 kMaxRecordFileBytes = qint64(1) << 30; // 1 GiB
// A reader may leave out the cells past kMaxRowChars: the record is cut before them anyway.
static_assert(TableReader::kMaxRowChars >= ImportReader::kMaxRecordBytes);

// One record: every field quoted (a quote doubled), a line break as CR LF. A record is written
// only up to just past what ImportReader keeps of it (kMaxRecordBytes): the cells and the part
// of a cell beyond are never read, and a row of sixty cells of a million characters each would
// take sixty times that.
void appendRecord(QByteArray& out, const QStringList& cells) {
    if (cells.isEmpty()) {
        out.append("\"\"\n");
        return;
    }
    const qsizetype recordStart = out.size();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out.append(',');
        out.append('"');
        // Each character takes a byte at least: the cell cut one past the room left still
        // makes the record longer than the reader keeps, so it is cut there as before.
        const qsizetype room = ImportReader::kMaxRecordBytes - (out.size() - recordStart);
        const QStringView cell = QStringView(cells[i]).left(std::max<qsizetype>(0, room + 1));
        const qsizetype from = out.size();
        // Appended in place: at most three bytes for each UTF-16 unit.
        out.resize(from + cell.size() * 3);
        char* start = out.data() + from;
        char* p = start;
        bool quote = false;
        for (const QChar ch : cell) {
            const char16_t u = ch.unicode();
            if (u < 0x80) {
                if (u == '"') {
                    quote = true;
                    break;
                }
                *p++ = char(u);
            } else {
                quote = true; // anything beyond ASCII goes through Qt's encoder
                break;
            }
        }
        if (!quote) {
            out.resize(from + (p - start));
        } else {
            out.resize(from);
            if (cell.contains(u'"'))
                out.append(cell.toString().replace(u'"', QLatin1String("\"\"")).toUtf8());
            else
                out.append(cell.toUtf8());
        }
        out.append('"');
        if (out.size() - recordStart > ImportReader::kMaxRecordBytes)
            break;
    }
    out.append('\n');
}

// Converts the rows of reader into the file spool; an empty text, or the reason it failed.
QString convert(TableReader& reader, const QString& spool, const std::atomic<bool>* cancel) {
    QFile out(spool);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QCoreApplication::translate("Import", "No temporary file can be made to read it from: %1")
            .arg(out.errorString());
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray buffer;
    buffer.reserve((1 << 20) + (1 << 16));
    QStringList cells;
    bool written = true;
    bool cancelled = false;
    bool tooLarge = false;
    qint64 total = 0;
    while (reader.readRow(cells)) {
        const qsizetype before = buffer.size();
        appendRecord(buffer, cells);
        total += buffer.size() - before;
        if (total > kMaxRecordFileBytes) {
            tooLarge = true;
            break;
        }
        if (buffer.size() >= (1 << 20)) {
            written = out.write(buffer) == buffer.size();
            buffer.truncate(0);
            if (!written)
                break;
            if (cancel && cancel->load()) {
                cancelled = true;
                break;
            }
        }
    }
    if (written && !cancelled && !tooLarge && !buffer.isEmpty())
        written = out.write(buffer) == buffer.size();
    out.close();
    if (cancelled || tooLarge || reader.failed() || !written) {
        QFile::remove(spool);
        if (tooLarge)
            return QCoreApplication::translate(
                       "Import", "Its records come to more than %1 MiB: it is too large to be read.")
                .arg(kMaxRecordFileBytes >> 20);
        return reader.failed() ? reader.error()
               : cancelled     ? QCoreApplication::translate("Import", "The reading was stopped.")
                               : QCoreApplication::translate(
                                     "Import", "The temporary file it is read into cannot be written.");
    }
    return QString();
}

} // namespace

bool ImportSpool::handles(const QString& path) {
    return TableReader::kindOf(path) != TableReader::Kind::Text;
}

bool ImportSpool::ready(const QString& path, const QString& sheet) {
    const QFileInfo info(path.trimmed());
    if (!info.isFile())
        return false;
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_files.constFind(keyOf(info, sheet.trimmed()));
    return it != g_files.constEnd() && QFileInfo::exists(*it);
}

std::optional<QString> ImportSpool::recordFile(const QString& path, const QString& sheet, QString* error,
                                               const std::atomic<bool>* cancel) {
    const auto failWith = [error](const QString& message) -> std::optional<QString> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const QFileInfo info(path.trimmed());
    if (!info.exists())
        return failWith(QCoreApplication::translate("Import", "The file does not exist."));
    if (!info.isFile())
        return failWith(QCoreApplication::translate(
            "Import", "It is not a regular file (a folder, a device or a pipe)."));
    const QString key = keyOf(info, sheet.trimmed());
    QString spool;
    int generation = 0;
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        // One conversion of a file and sheet at a time: the others wait for its record file.
        g_converted.wait(lock, [&] { return !g_converting.contains(key); });
        if (auto it = g_files.constFind(key); it != g_files.constEnd() && QFileInfo::exists(*it))
            return *it;
        if (!g_folder) {
            g_folder = std::make_unique<QTemporaryDir>();
            if (!g_folder->isValid()) {
                g_folder.reset();
                return failWith(
                    QCoreApplication::translate("Import", "No temporary file can be made to read it from."));
            }
        }
        spool = g_folder->filePath(QStringLiteral("records-%1.txt").arg(++g_serial));
        generation = g_generation;
        g_converting.insert(key);
    }
    // Converted without the lock, so that other files are read meanwhile.
    QString failure;
    QStringList sheets;
    std::unique_ptr<TableReader> reader = TableReader::create(TableReader::kindOf(path));
    if (!reader)
        failure = QCoreApplication::translate("Import", "It is no spreadsheet or address book.");
    else if (!reader->open(info.absoluteFilePath()) ||
             (!sheet.trimmed().isEmpty() && !reader->selectSheet(sheet)))
        failure = reader->error();
    else {
        // Known from the workbook, or once a sheet was chosen by name (an .ods reads its whole
        // part for them otherwise).
        if (TableReader::kindOf(path) == TableReader::Kind::Xlsx || !sheet.trimmed().isEmpty())
            sheets = reader->sheetNames();
        failure = convert(*reader, spool, cancel);
    }

    const std::lock_guard<std::mutex> lock(g_mutex);
    g_converting.remove(key);
    g_converted.notify_all();
    if (!failure.isEmpty())
        return failWith(failure);
    if (generation != g_generation) {
        QFile::remove(spool);
        return failWith(QCoreApplication::translate("Import", "The reading was stopped."));
    }
    if (!sheets.isEmpty())
        g_sheets.insert(fileKeyOf(info), sheets);
    // The record file of an earlier state of the same file and sheet goes (a reader that still
    // has it open reads on until it closes it).
    const QString fileAndSheet = info.absoluteFilePath() + u'\n' + sheet.trimmed();
    if (const QString earlier = g_latest.value(fileAndSheet); !earlier.isEmpty() && earlier != key)
        QFile::remove(g_files.take(earlier));
    g_latest.insert(fileAndSheet, key);
    g_files.insert(key, spool);
    return spool;
}

QStringList ImportSpool::sheetNames(const QString& path, QString* error) {
    const TableReader::Kind kind = TableReader::kindOf(path);
    if (kind != TableReader::Kind::Ods && kind != TableReader::Kind::Xlsx)
        return {};
    const QFileInfo info(path.trimmed());
    if (info.isFile()) {
        const std::lock_guard<std::mutex> lock(g_mutex);
        if (auto it = g_sheets.constFind(fileKeyOf(info)); it != g_sheets.constEnd())
            return *it;
    }
    std::unique_ptr<TableReader> reader = TableReader::create(kind);
    if (!reader->open(path.trimmed())) {
        if (error)
            *error = reader->error();
        return {};
    }
    const QStringList names = reader->sheetNames();
    if (reader->failed()) {
        if (error)
            *error = reader->error();
        return {};
    }
    if (info.isFile()) {
        const std::lock_guard<std::mutex> lock(g_mutex);
        g_sheets.insert(fileKeyOf(info), names);
    }
    return names;
}

void ImportSpool::clear() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    ++g_generation;
    g_files.clear();
    g_latest.clear();
    g_sheets.clear();
    if (g_converting.isEmpty())
        g_folder.reset();
}

} // namespace print
