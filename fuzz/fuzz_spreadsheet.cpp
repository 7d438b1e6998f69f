// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for spreadsheets as import files (.xlsx, .ods). The first byte chooses what the
// rest is: bits 0-2 the kind (0: a whole .xlsx file, 1: a whole .ods file, 2: an .xlsx sheet's
// XML, 3: an .xlsx shared-text table, 4: an .xlsx style sheet, 5: an .ods content part, each of
// the last four zipped here into an otherwise valid file, 6: an .xlsx sheet's rows, repeated
// into a sheet of several of the chunks the worker parses ahead, so that rows straddle chunks
// and the queue fills), bits 3-4 the sheet asked for (the
// first, "2", "Second", "x"). Whatever the bytes, the reader ends with records or a message;
// the records split into at most 60 fields, none longer than a record may be; the record file
// they are read from is not much longer than they are; a record read again at a position the
// reader gave is the same record; and a second read gives the same.
#include "print/Fields.h"
#include "print/ImportReader.h"
#include "print/ImportSpool.h"

#include "FuzzFiles.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

QByteArray zip(const QList<QPair<QString, QByteArray>>& parts) {
    const QString path = fuzz::scratchDir().filePath(QStringLiteral("made.zip"));
    QFile::remove(path);
    {
        QuaZip z(path);
        if (!z.open(QuaZip::mdCreate))
            std::abort();
        for (const auto& [name, bytes] : parts) {
            QuaZipFile f(&z);
            if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, 1))
                std::abort();
            f.write(bytes);
            f.close();
        }
        z.close();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

const QByteArray kWorkbook = "<workbook xmlns:r=\"r\"><sheets><sheet name=\"First\" r:id=\"rId1\"/><sheet "
                             "name=\"Second\" r:id=\"rId2\"/>"
                             "</sheets></workbook>";
const QByteArray kRels = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                         "<Relationship Id=\"rId2\" Target=\"worksheets/sheet2.xml\"/></Relationships>";
const QByteArray kSheet =
    "<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c><c s=\"1\"><v>1.5</v></c>"
    "<c s=\"2\"><v>45000</v></c></row></sheetData></worksheet>";
const QByteArray kShared = "<sst><si><t>text</t></si><si><r><t>rich</t></r></si></sst>";
const QByteArray kStyles =
    "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd.mm.yyyy\"/></numFmts>"
    "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"4\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";

QList<QString> readAll(const QString& path, const QString& sheet, bool checkSeeks) {
    print::ImportReader reader;
    reader.setSheet(sheet);
    QList<QString> out;
    if (!reader.open(path))
        return out;
    QString record;
    print::Fields fields;
    QList<qint64> starts;
    for (;;) {
        const qint64 at = reader.nextRecordStart();
        if (!reader.readRecord(record))
            break;
        if (record.size() > print::ImportReader::kMaxRecordBytes)
            std::abort();
        if (print::splitFields(record, fields, QChar::fromLatin1(reader.separator())) >
            print::Fields::kMaxFields)
            std::abort();
        out << record;
        starts << at;
        if (out.size() > 200000)
            break;
    }
    if (checkSeeks) {
        for (qsizetype i = out.size() - 1; i >= 0; i -= std::max<qsizetype>(1, out.size() / 7)) {
            if (!reader.seekRecord(starts[i]) || !reader.readRecord(record) || record != out[i])
                std::abort();
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const int mode = data[0] & 7;
    static const QString sheets[] = {QString(), QStringLiteral("2"), QStringLiteral("Second"),
                                     QStringLiteral("x")};
    const QString sheet = sheets[(data[0] >> 3) & 3];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QByteArray file;
    bool ods = false;
    switch (mode) {
    case 1:
    case 5:
        ods = true;
        file = mode == 1 ? rest : zip({{QStringLiteral("content.xml"), rest}});
        break;
    case 2:
        file = zip({{"xl/workbook.xml", kWorkbook},
                    {"xl/_rels/workbook.xml.rels", kRels},
                    {"xl/worksheets/sheet1.xml", rest},
                    {"xl/worksheets/sheet2.xml", rest},
                    {"xl/sharedStrings.xml", kShared},
                    {"xl/styles.xml", kStyles}});
        break;
    case 3:
        file = zip({{"xl/workbook.xml", kWorkbook},
                    {"xl/_rels/workbook.xml.rels", kRels},
                    {"xl/worksheets/sheet1.xml", kSheet},
                    {"xl/sharedStrings.xml", rest},
                    {"xl/styles.xml", kStyles}});
        break;
    case 4:
        file = zip({{"xl/workbook.xml", kWorkbook},
                    {"xl/_rels/workbook.xml.rels", kRels},
                    {"xl/worksheets/sheet1.xml", kSheet},
                    {"xl/sharedStrings.xml", kShared},
                    {"xl/styles.xml", rest}});
        break;
    case 6: {
        // About 1.5 MiB of sheet: six chunks of the worker's, more than its queue holds.
        const QByteArray rows = rest.isEmpty() ? QByteArray(" ") : rest;
        const QByteArray sheet = "<worksheet><sheetData>" +
                                 rows.repeated(std::max<qsizetype>(1, (qsizetype(3) << 19) / rows.size())) +
                                 "</sheetData></worksheet>";
        file = zip({{"xl/workbook.xml", kWorkbook},
                    {"xl/_rels/workbook.xml.rels", kRels},
                    {"xl/worksheets/sheet1.xml", sheet},
                    {"xl/worksheets/sheet2.xml", kSheet},
                    {"xl/sharedStrings.xml", kShared},
                    {"xl/styles.xml", kStyles}});
        break;
    }
    default:
        file = rest;
        break;
    }
    const fuzz::InScratch inScratch;
    const QString path =
        fuzz::writeScratch(ods ? QStringLiteral("sheet.ods") : QStringLiteral("sheet.xlsx"), file);
    print::ImportSpool::clear();
    print::ImportSpool::sheetNames(path);
    const QList<QString> first = readAll(path, sheet, true);
    // The record file it was read from holds little more than what is read of it: no record
    // much longer than a record may be, however often the file repeats a cell.
    if (print::ImportSpool::ready(path, sheet)) {
        const std::optional<QString> spool = print::ImportSpool::recordFile(path, sheet);
        if (!spool ||
            QFileInfo(*spool).size() > (first.size() + 1) * (4 * print::ImportReader::kMaxRecordBytes + 16))
            std::abort();
    }
    print::ImportSpool::clear();
    if (readAll(path, sheet, false) != first)
        std::abort();
    return 0;
}
