// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An import file that is a table rather than text: a spreadsheet (.ods, .xlsx) or an address
// book (.vcf). Each reader gives its rows one at a time, each as the texts of its cells, read
// as a stream (a large sheet is never held whole).
//
// This base class shapes the rows as every reader gives them: trailing empty cells are dropped,
// an empty row between rows with cells is a record with no text, empty rows after the last
// row with cells give nothing, a row repeated (a spreadsheet may store a run of equal rows once)
// is given as often as it stands, and no more than kMaxRows rows and kMaxColumns cells of a row
// are given (the fields a record can have; the cells past them are read past).

#include <QString>
#include <QStringList>
#include <memory>

namespace print {

class TableReader {
public:
    static constexpr qint64 kMaxRows = 1 << 20; // 1,048,576, as many as a spreadsheet has
    static constexpr int kMaxColumns = 60;      // the fields of a record
    static constexpr qsizetype kMaxCellChars = qsizetype(1) << 20;
    // A record keeps no more than this of a row's text (ImportReader::kMaxRecordBytes): a reader
    // need not make the texts of the cells past it.
    static constexpr qsizetype kMaxRowChars = qsizetype(1) << 20;

    enum class Kind { Text, Ods, Xlsx, Xls, VCard };
    // The kind of an import file, by its name's suffix.
    static Kind kindOf(const QString& path);
    // A reader for a file of that kind (nullptr for a text file); .xls gets one that refuses it.
    static std::unique_ptr<TableReader> create(Kind kind);

    virtual ~TableReader();

    // Opens the file and chooses its first sheet; false with a message (error()).
    virtual bool open(const QString& path) = 0;
    // The sheets of the file, in order (none for an address book).
    virtual QStringList sheetNames() { return {}; }
    // Chooses the sheet named name, or numbered so (from 1) when name is a number that no sheet
    // is named; empty: the first. false with a message when the file has no such sheet.
    virtual bool selectSheet(const QString& name);

    // The next row; false at the end of the rows or on an error (failed() tells).
    bool readRow(QStringList& cells);
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

protected:
    // The next row as the file has it: its cells (empty ones may trail) and how many times it
    // stands there (at least 1). false at the end or on an error.
    virtual bool nextRow(QStringList& cells, qint64& repeat) = 0;
    bool fail(const QString& message);
    // The sheet selectSheet chose: its index in sheetNames(), -1 when none is chosen.
    int m_sheetIndex = -1;

private:
    QString m_error;
    qint64 m_rowsGiven = 0;
    qint64 m_emptyPending = 0; // empty rows not yet given (dropped when no row follows)
    QStringList m_repeatCells;
    qint64 m_repeatLeft = 0;
    bool m_ended = false;
};

} // namespace print
