// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of a table import file (a spreadsheet's sheet or an address book, TableReader) as
// a text import file: the rows are read once, as a stream, into a private temporary file of
// records (UTF-8, every field quoted, line breaks in a field as CR LF, a record a line), which
// ImportReader then reads, seeks in and indexes as it does any text file. So the preview's
// sheet index, the print-true view's record index and the job work on a spreadsheet exactly as
// on a CSV file, and a sheet of 100,000 rows is never held in memory.
//
// The record file is made once for each file (its path, size and time of change) and sheet in
// a process and kept until the process ends. Threads that want the same file and sheet wait for
// one conversion; other files are converted meanwhile. A file that cannot be read leaves no
// record file.

#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace print {

class ImportSpool {
public:
    // path is read through a TableReader (by its suffix).
    static bool handles(const QString& path);
    // The record file of path's sheet (a name or a number, empty for the first); nullopt with
    // the reason in *error when the file cannot be read. A conversion whose *cancel turns true
    // ends early, leaving no record file (the next request converts anew).
    static std::optional<QString> recordFile(const QString& path, const QString& sheet,
                                             QString* error = nullptr,
                                             const std::atomic<bool>* cancel = nullptr);
    // The record file of path's sheet is made already (for the file as it now is), so that
    // recordFile() returns at once.
    static bool ready(const QString& path, const QString& sheet);
    // The sheets of a spreadsheet (empty for other files, and when it cannot be read); known
    // without reading the file again once one of its sheets has been converted.
    static QStringList sheetNames(const QString& path, QString* error = nullptr);
    // Drops every record file (tests).
    static void clear();
};

} // namespace print
