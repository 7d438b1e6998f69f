// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ImportSpool.h"

#include "print/TableReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <memory>
#include <mutex>

namespace print {

namespace {

std::mutex g_mutex;
std::unique_ptr<QTemporaryDir> g_folder;
QHash<QString, QString> g_files;  // key -> record file
QHash<QString, QString> g_latest; // file and sheet -> the key of its newest record file
int g_serial = 0;

QString keyOf(const QFileInfo& info, const QString& sheet) {
    return info.absoluteFilePath() + u'\n' + QString::number(info.size()) + u'\n' +
           QString::number(info.lastModified().toMSecsSinceEpoch()) + u'\n' + sheet;
}

// One record: every field quoted (a quote doubled), a line break as CR LF.
void appendRecord(QByteArray& out, const QStringList& cells) {
    if (cells.isEmpty()) {
        out.append("\"\"\n");
        return;
    }
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out.append(',');
        out.append('"');
        if (cells[i].contains(u'"'))
            out.append(QString(cells[i]).replace(u'"', QLatin1String("\"\"")).toUtf8());
        else
            out.append(cells[i].toUtf8());
        out.append('"');
    }
    out.append('\n');
}

} // namespace

bool ImportSpool::handles(const QString& path) {
    return TableReader::kindOf(path) != TableReader::Kind::Text;
}

std::optional<QString> ImportSpool::recordFile(const QString& path, const QString& sheet, QString* error) {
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
    const std::lock_guard<std::mutex> lock(g_mutex);
    const QString key = keyOf(info, sheet.trimmed());
    if (auto it = g_files.constFind(key); it != g_files.constEnd() && QFileInfo::exists(*it))
        return *it;

    std::unique_ptr<TableReader> reader = TableReader::create(TableReader::kindOf(path));
    if (!reader)
        return failWith(QCoreApplication::translate("Import", "It is no spreadsheet or address book."));
    if (!reader->open(info.absoluteFilePath()) || (!sheet.trimmed().isEmpty() && !reader->selectSheet(sheet)))
        return failWith(reader->error());

    if (!g_folder) {
        g_folder = std::make_unique<QTemporaryDir>();
        if (!g_folder->isValid()) {
            g_folder.reset();
            return failWith(
                QCoreApplication::translate("Import", "No temporary file can be made to read it from."));
        }
    }
    const QString spool = g_folder->filePath(QStringLiteral("records-%1.txt").arg(++g_serial));
    QFile out(spool);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failWith(
            QCoreApplication::translate("Import", "No temporary file can be made to read it from: %1")
                .arg(out.errorString()));
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray buffer;
    buffer.reserve((1 << 20) + (1 << 16));
    QStringList cells;
    bool written = true;
    while (reader->readRow(cells)) {
        appendRecord(buffer, cells);
        if (buffer.size() >= (1 << 20)) {
            written = out.write(buffer) == buffer.size();
            buffer.truncate(0);
            if (!written)
                break;
        }
    }
    if (written && !buffer.isEmpty())
        written = out.write(buffer) == buffer.size();
    out.close();
    if (reader->failed() || !written) {
        QFile::remove(spool);
        return failWith(reader->failed()
                            ? reader->error()
                            : QCoreApplication::translate(
                                  "Import", "The temporary file it is read into cannot be written."));
    }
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
    std::unique_ptr<TableReader> reader = TableReader::create(kind);
    if (!reader->open(path.trimmed())) {
        if (error)
            *error = reader->error();
        return {};
    }
    return reader->sheetNames();
}

void ImportSpool::clear() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_files.clear();
    g_latest.clear();
    g_folder.reset();
}

} // namespace print
