// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a text import file one record at a time, never the whole file.
//
// Lines end at CR LF, LF or CR. A record is one line, carried on over further lines only while a
// quoted field is still open at the end of a line (its opening quote seen, and no quote followed
// by the separator since; a doubled quote "" inside it is text); each carried line break stays
// in the record as CR LF. A line whose last
// character is a double quote always ends the record. So "a","b" lines and plain a,b lines are
// one record per line, a quoted field may hold line breaks, and an opening quote that is never
// closed takes the rest of the file into one record.
//
// Empty lines outside a quoted field are skipped: they give no record (a trailing blank line
// prints no empty label). Inside an open quoted field an empty line is part of the field.
//
// Separator: the comma, unless the first line holds no comma outside quotes but a semicolon or a
// tab (the more frequent of the two; a spreadsheet's export in much of Europe, or tab-separated
// text); setSeparator() forces one. A leading UTF-8 byte order mark is skipped.
//
// Encoding: decided for each record: a record that is valid UTF-8 is read as UTF-8, any other as
// Windows-1252, so a few damaged bytes change only the record that holds them. (A leading UTF-8
// byte order mark is dropped in any case.)
//
// Spreadsheets (.ods, .xlsx) and address books (.vcf) are read as the records of their rows
// (ImportSpool): the chosen sheet's rows are turned once into a text file of records, which is
// then read as any other (positions and seeks are in that file).
//
// Memory is bounded: a record keeps at most kMaxRecordBytes bytes of the file; the rest of an
// over-long record is read past (so the next record starts where it should) and dropped, and
// recordTruncated() tells so.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <memory>

class QIODevice;

namespace print {

class ImportReader {
public:
    enum class Encoding { Utf8, Windows1252 };
    static constexpr qsizetype kMaxRecordBytes = 1 << 20;

    ImportReader();
    ~ImportReader();
    ImportReader(const ImportReader&) = delete;
    ImportReader& operator=(const ImportReader&) = delete;

    // Opens a regular file for reading (directories, devices and FIFOs are refused without being
    // opened). false, with a reason in *error, when it cannot be read.
    bool open(const QString& path, QString* error = nullptr);
    // Reads the records of bytes held in memory instead of a file (tests, fuzzing).
    void setData(const QByteArray& bytes);
    // The separator of the next files opened: ',', ';' or '\t', or 0 to detect it from the
    // first line (the default).
    void setSeparator(char separator) { m_forcedSeparator = separator; }
    // The sheet of the spreadsheets opened next: a name or a number (from 1), empty for the first.
    void setSheet(const QString& sheet) { m_sheet = sheet; }
    QString sheet() const { return m_sheet; }
    // The field separator of the open file.
    char separator() const { return m_separator; }
    void close();
    bool isOpen() const { return m_device != nullptr; }

    // True when no record is left (skips empty lines to find out). A closed reader is at its end.
    bool atEnd();
    // Reads the next record into record; false (record emptied) when the file is at its end.
    bool readRecord(QString& record);

    // Where the next record begins, in bytes from the file's start (after the empty lines before
    // it); -1 when no record is left. With seekRecord() a record index reads record n again.
    qint64 nextRecordStart();
    // Goes on reading at a byte offset that nextRecordStart() gave (the separator stays as the
    // file's first line decided it). false when the offset lies outside the file.
    bool seekRecord(qint64 offset);
    // The byte offset in the file of what is read next (after atEnd(): where the next record
    // begins); -1 when closed. seek() goes back to such an offset, so that a record can be read
    // again without reading the file from its start (the separator stays as detected).
    qint64 position() const;
    bool seek(qint64 offset);
    // The bytes of what is read (the file, or a spreadsheet's records); 0 when closed.
    qint64 size() const;

    // The encoding of the last record read (UTF-8 before the first).
    Encoding encoding() const { return m_encoding; }
    // The last record read was longer than kMaxRecordBytes and was cut there.
    bool recordTruncated() const { return m_truncated; }

private:
    void start();
    void detectSeparator();
    bool fill();
    bool skipEmptyLines();
    void decode(QString& record);
    static bool validUtf8(const QByteArray& bytes);

    std::unique_ptr<QIODevice> m_device;
    QByteArray m_chunk;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_afterCR = false; // the last line ended at a CR: a following LF belongs to it
    QByteArray m_record;
    bool m_truncated = false;
    char m_forcedSeparator = 0;
    // Reading the record file of a spreadsheet or address book: its own writer doubles every
    // quote, so only the quote state says whether a line ends inside a field.
    bool m_recordFile = false;
    QString m_sheet;
    char m_separator = ',';
    Encoding m_encoding = Encoding::Utf8;
    QStringDecoder m_utf8{QStringDecoder::Utf8};
};

} // namespace print
