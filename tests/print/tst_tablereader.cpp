// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheets (.ods, .xlsx) and address books (.vcf) as import files: their records as the
// import reader gives them (through the record file it reads them into), the cells as the
// spreadsheet shows them, the sheets, and hostile files that must end in a message.

#include "WriteFile.h"
#include "print/Fields.h"
#include "print/ImportIndex.h"
#include "print/ImportReader.h"
#include "print/ImportSpool.h"
#include "print/NumberFormat.h"
#include "print/TableReader.h"
#include "print/ZipArchive.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

using namespace print;

namespace {

// Builds import files from XML parts or takes them from the fixtures, reads them back, and
// compares what comes out with rows written as text. Most tests go from a sheet builder through
// the zip writer to a file in the shared temporary folder, then through the import reader, whose
// fields are joined by '|' for the comparison. Several data functions write the files that their
// test function later opens by name, so the folder has to outlive both. Other tests go below the
// reader, to the record file, the table reader, the zip archive or the number formatter, to check
// stops, bounds and leftovers. Converted record files are state shared by the tests, cleared
// before every run of a test function.
QString fixture(const QString& name) {
    return QStringLiteral(LUMETTA_FIXTURES "/print/spreadsheets/") + name;
}

using Parts = QList<QPair<QString, QByteArray>>;

// A zip archive of parts, deflated.
QString writeZip(const QString& path, const Parts& parts) {
    // An empty string means the archive could not be written, so callers that go on to read the
    // file check the result with isEmpty() first. On an early return the destructors of f and zip
    // close what is open, and a partial file may stay in the temporary folder.
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return QString();
    for (const auto& [name, bytes] : parts) {
        QuaZipFile f(&zip);
        // A short write counts as a failure, or a later test would blame the reader for a part
        // that was never complete. An empty part passes, since 0 bytes written equals its size.
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED) ||
            f.write(bytes) != bytes.size())
            return QString();
        f.close();
    }
    zip.close();
    // The error is asked for after close(), because closing writes the archive's directory and can
    // itself fail.
    return zip.getZipError() == 0 ? path : QString();
}

// A workbook whose first sheet holds sheetData (and sharedStrings / styles when given).
Parts workbook(const QByteArray& sheetData, const QByteArray& shared = {}, const QByteArray& styles = {},
               const QByteArray& afterData = {}) {
    // The order of the parts matters to callers: 0 is the workbook, 1 its relationships, 2 the
    // first sheet, 3 the second. utf16Sheet and the huge tag case replace parts[2], and the
    // missing sheet case keeps just the first two with mid(0, 2). New parts belong at the end.
    Parts parts;
    parts.push_back(
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Other\" sheetId=\"2\" "
         "r:id=\"rId2\"/>"
         "</sheets></workbook>"});
    // One target is relative to the xl folder and the other starts with a slash, so reading "Data"
    // and reading "Other" try the two ways a relationship can name its part.
    parts.push_back({QStringLiteral("xl/_rels/workbook.xml.rels"),
                     "<?xml version=\"1.0\"?><Relationships "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                     "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/other.xml\"/></Relationships>"});
    // sheetData is pasted in as it stands, so a caller can give broken XML on purpose. afterData
    // follows the closing sheetData tag, where a real sheet keeps things such as its merged cells.
    parts.push_back({QStringLiteral("xl/worksheets/sheet1.xml"),
                     "<?xml version=\"1.0\"?><worksheet "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                     "<sheetData>" +
                         sheetData + "</sheetData>" + afterData + "</worksheet>"});
    parts.push_back(
        {QStringLiteral("xl/worksheets/other.xml"),
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>other "
         "sheet</t></is></c></row></sheetData></worksheet>"});
    // Left out when empty, not written as an empty table. The entity cases in hostileFiles_data
    // count on this: they append a shared strings part of their own, and the archive would
    // otherwise hold two parts of one name.
    if (!shared.isEmpty())
        parts.push_back({QStringLiteral("xl/sharedStrings.xml"),
                         "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                             shared + "</sst>"});
    if (!styles.isEmpty())
        parts.push_back({QStringLiteral("xl/styles.xml"),
                         "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
                             styles + "</styleSheet>"});
    return parts;
}

// tables must hold whole table:table elements, one for each sheet, so a test can put a second
// sheet behind the first. The text namespace is declared here as well, which lets the cells use
// text:p, text:s and the like.
Parts odsContent(const QByteArray& tables) {
    return {
        {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
        {QStringLiteral("content.xml"),
         "<?xml version=\"1.0\"?><office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body><office:spreadsheet>" +
             tables + "</office:spreadsheet></office:body></office:document-content>"}};
}

// Every record of path (sheet chosen), each as its fields joined by '|'.
QStringList records(const QString& path, const QString& sheet = {}, QString* error = nullptr) {
    // A file that cannot be opened gives an empty list, just as a sheet without records would, so
    // callers that care look at error too. The sheet is chosen before open(), because opening
    // already selects and reads it; an empty name means the first sheet.
    ImportReader reader;
    reader.setSheet(sheet);
    QStringList out;
    if (!reader.open(path, error))
        return out;
    QString record;
    Fields fields;
    while (reader.readRecord(record)) {
        // splitFields returns how many fields the record has, and they are numbered from 1.
        // Trailing empty fields that the record does not hold therefore add no '|' at the end,
        // which the expected strings below rely on.
        const int n = splitFields(record, fields, QChar::fromLatin1(reader.separator()));
        QStringList f;
        for (int i = 1; i <= n; ++i)
            f.push_back(fields.field(i));
        out.push_back(f.join(u'|'));
    }
    return out;
}

// text as UTF-16 (little-endian, with its byte order mark).
QByteArray utf16(const QString& s) {
    QByteArray out("\xFF\xFE", 2);
    // size() counts UTF-16 units of two bytes, so a character outside the basic plane, being two
    // units, takes four bytes.
    out.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    return out;
}
// Takes markup written as a plain literal, so a test can give the same XML in UTF-8 and in UTF-16.
QByteArray utf16(const char* text) {
    return utf16(QString::fromUtf8(text));
}

// The fixed seed makes two calls of the same length return the same letters;
// repeatedCellsCutAsTheRecord builds the text again and compares it with what its data function
// wrote. Random letters also hardly deflate: one of 26 letters carries about 4.7 bits of its 8, a
// ratio below 2, so the large parts run into the size limits and not into the zip bomb check.
QByteArray randomLetters(qsizetype n) {
    QByteArray out(n, Qt::Uninitialized);
    QRandomGenerator rng(42);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char('a' + rng.bounded(26));
    return out;
}

} // namespace

// The temporary folder belongs to the test object, so files that a _data function writes are still
// there when its rows run. File names are shared by the whole class: a new test that reuses one
// replaces that file.
class TestTableReader : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test calls this before each data row, not just once for a test function. Without it a row
    // could be answered from a record file that an earlier row had converted.
    void init() { ImportSpool::clear(); }

    // The same 30 addresses, written by a spreadsheet program as .csv, .ods and .xlsx, read as
    // the same records field for field.
    void spreadsheetsReadAsTheirCsv_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("ods") << fixture(QStringLiteral("addresses.ods"));
        QTest::newRow("xlsx") << fixture(QStringLiteral("addresses.xlsx"));
    }
    void spreadsheetsReadAsTheirCsv() {
        QFETCH(QString, file);
        const QStringList csv = records(fixture(QStringLiteral("addresses.csv")));
        // The 30 addresses and the heading row. The count is checked on its own so that a fixture
        // read as nothing cannot pass as two equal empty lists.
        QCOMPARE(csv.size(), 31);
        QString error;
        const QStringList sheet = records(file, QString(), &error);
        QCOMPARE(error, QString());
        // Must come before the loop, which indexes sheet by the length of csv.
        QCOMPARE(sheet.size(), csv.size());
        for (int i = 0; i < csv.size(); ++i)
            QCOMPARE(sheet[i], csv[i]);
        // What the rows hold: accents, a number with decimals, a date, an empty cell, a line break.
        QCOMPARE(sheet[0], QStringLiteral("Name|Street|City|Code|Amount|Since|Note"));
        // The heading has seven columns but this record has six fields: its note is empty and,
        // being last, is dropped with its separator. The code keeps its leading zero and the
        // amount its thousands comma, since the text shown counts and not the stored number.
        QCOMPARE(sheet[2],
                 QStringLiteral("François Lefèvre|2 Rue de l'Église|Besançon|01037|1,335.75|08.02.2024"));
        QCOMPARE(sheet[3],
                 QStringLiteral(
                     "José Núñez|3 Rue de l'Église|Málaga|01074|1,437.00|15.03.2024|Floor 2\r\nRoom 14"));
    }

    // The shared index of the print-true view and the preview works on a sheet as on its CSV:
    // the same count, record n read at once, the sheets of a job; another sheet has its own.
    void indexOfASheet_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("ods") << fixture(QStringLiteral("addresses.ods"));
        QTest::newRow("xlsx") << fixture(QStringLiteral("addresses.xlsx"));
    }
    void indexOfASheet() {
        QFETCH(QString, file);
        const auto csv =
            ImportIndex::of({fixture(QStringLiteral("addresses.csv")), 0, true, QString(), QString()});
        // The same arguments as for the CSV but for the path, so a difference in the results comes
        // from the file's kind. The last one names the sheet, and left empty it means the first.
        const auto sheet = ImportIndex::of({file, 0, true, QString(), QString()});
        QVERIFY(csv && sheet);
        // Both indexes have to be complete before counts are compared, as an index still being
        // built could give a smaller number.
        QVERIFY(csv->waitComplete(10000) && sheet->waitComplete(10000));
        // One less than the 31 records of the file: the first gives the field names, so field 5 is
        // called "Amount" and record 1 is the row after the heading.
        QCOMPARE(sheet->count(), 30);
        QCOMPARE(sheet->names().name(5), QStringLiteral("Amount"));
        QCOMPARE(sheet->sheetCount(10, 4), csv->sheetCount(10, 4));
        // The numbers jump back and forth on purpose. Reading 30 before 1 and 17 before 3 shows
        // that a record is found by its number and not by reading on from the last one.
        for (std::int64_t n : {30, 1, 17, 3}) {
            Fields a, b;
            QVERIFY(csv->read(n, a) && sheet->read(n, b));
            for (int f = 1; f <= 7; ++f)
                QCOMPARE(b.field(f), a.field(f));
        }
        Fields fields;
        QVERIFY(sheet->read(3, fields));
        QCOMPARE(fields.field(7), QStringLiteral("Floor 2\r\nRoom 14"));
        // The second sheet of the same file needs an index of its own. It has a heading and one
        // row, so its count is 1; were the index shared with the first sheet, it would be 30.
        const auto second = ImportIndex::of({file, 0, true, QString(), QStringLiteral("Second")});
        QVERIFY(second && second->waitComplete(10000));
        QCOMPARE(second->count(), 1);
        QVERIFY(second->read(1, fields));
        QCOMPARE(fields.field(2), QStringLiteral("b"));
    }

    // A file that changes is read again; the record file of its earlier state goes.
    void changedFileIsReadAgain() {
        const QString file = path(QStringLiteral("changing.xlsx"));
        QVERIFY(
            !writeZip(file, workbook("<row><c t=\"inlineStr\"><is><t>first</t></is></c></row>")).isEmpty());
        // The path of the first record file is kept, because after the change it is the one way to
        // see whether that file was taken away.
        const std::optional<QString> before = ImportSpool::recordFile(file, QString());
        QVERIFY(before && QFile::exists(*before));
        QCOMPARE(records(file), QStringList{QStringLiteral("first")});
        QFile::remove(file);
        QVERIFY(!writeZip(file, workbook("<row><c t=\"inlineStr\"><is><t>second, longer</t></is></c></row>"))
                     .isEmpty());
        QCOMPARE(records(file), QStringList{QStringLiteral("second, longer")});
        // Checked after the second reading, since that request is what meets the changed file and
        // converts it anew.
        QVERIFY(!QFile::exists(*before));
    }

    // A conversion no longer wanted stops and leaves no record file; the next request converts
    // the file whole.
    void stoppedConversionLeavesNothing() {
        QByteArray data;
        // Forty thousand rows of two cells make a conversion with real work in it, so a stop that
        // was ignored would leave a sizeable record file behind.
        for (int i = 1; i <= 40000; ++i)
            data += "<row><c t=\"inlineStr\"><is><t>a somewhat longer name " + QByteArray::number(i) +
                    "</t></is></c><c t=\"inlineStr\"><is><t>and a street of it</t></is></c></row>";
        const QString file = writeZip(path(QStringLiteral("stopped.xlsx")), workbook(data));
        QVERIFY(!file.isEmpty());
        // The flag is already set when the conversion starts, so the outcome does not hang on how
        // fast the machine is. A flag set from another thread during the work could come too late.
        const std::atomic<bool> stop{true};
        QString error;
        QVERIFY(!ImportSpool::recordFile(file, QString(), &error, &stop));
        QVERIFY2(error.contains(QLatin1String("stopped")), qPrintable(error));
        // A stopped conversion must not count as finished, or the next request would be served a
        // cut record file.
        QVERIFY(!ImportSpool::ready(file, QString()));
        // The same file without a stop flag: the earlier stop must not be remembered as a failure
        // of the file.
        const std::optional<QString> records = ImportSpool::recordFile(file, QString(), &error);
        QVERIFY(records);
        QVERIFY(ImportSpool::ready(file, QString()));
        QCOMPARE(ImportSpool::sheetNames(file),
                 (QStringList{QStringLiteral("Data"), QStringLiteral("Other")}));
        QFile f(*records);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Every row ends in one line break and no cell here contains one, so the number of line
        // breaks is the number of rows.
        QCOMPARE(f.readAll().count('\n'), 40000);
    }

    void sheetsByNameOrNumber_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("first");
        for (const char* f : {"addresses.ods", "addresses.xlsx"}) {
            const QString file = fixture(QLatin1String(f));
            QTest::addRow("%s first", f)
                << file << QString() << QStringLiteral("Name|Street|City|Code|Amount|Since|Note");
            // A sheet can be asked for by its name, by its name in other letter case, or by its
            // number counted from 1. "Only|here" is the first row of the sheet "Second", so that
            // text shows which sheet was read.
            QTest::addRow("%s by name", f) << file << QStringLiteral("Second") << QStringLiteral("Only|here");
            QTest::addRow("%s by name, any case", f)
                << file << QStringLiteral("second") << QStringLiteral("Only|here");
            QTest::addRow("%s by number", f) << file << QStringLiteral("2") << QStringLiteral("Only|here");
            QTest::addRow("%s number 1", f)
                << file << QStringLiteral("1") << QStringLiteral("Name|Street|City|Code|Amount|Since|Note");
        }
    }
    void sheetsByNameOrNumber() {
        QFETCH(QString, file);
        QFETCH(QString, sheet);
        QFETCH(QString, first);
        // The names come in the order of the sheets in the file, which is also the order their
        // numbers follow.
        QCOMPARE(ImportSpool::sheetNames(file),
                 (QStringList{QStringLiteral("Addresses"), QStringLiteral("Second")}));
        QString error;
        const QStringList r = records(file, sheet, &error);
        QCOMPARE(error, QString());
        QVERIFY(!r.isEmpty());
        QCOMPARE(r.front(), first);
    }

    void missingSheetIsRefused() {
        for (const char* f : {"addresses.ods", "addresses.xlsx"}) {
            QString error;
            QVERIFY(records(fixture(QLatin1String(f)), QStringLiteral("Third"), &error).isEmpty());
            // The message quotes the sheet asked for and lists the ones there are, so the user can
            // correct the choice without opening the file.
            QVERIFY2(error.contains(QLatin1String("no sheet \"Third\"")) &&
                         error.contains(QLatin1String("Addresses, Second")),
                     qPrintable(error));
            // The files have two sheets, so 3 is one past the end. It is refused like an unknown
            // name and does not fall back to the first or last sheet.
            QVERIFY(records(fixture(QLatin1String(f)), QStringLiteral("3"), &error).isEmpty());
            QVERIFY2(error.contains(QLatin1String("no sheet \"3\"")), qPrintable(error));
        }
    }

    void numberFormats_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("general") << 12.5 << QStringLiteral("General") << QStringLiteral("12.5");
        // Without a format code the number is written with as many digits as it takes to read back
        // the same double: 0.1 + 0.2 is not the double nearest to 0.3, so it needs all 17.
        QTest::newRow("general exact") << 0.1 + 0.2 << QString() << QStringLiteral("0.30000000000000004");
        QTest::newRow("general integer") << 1234567.0 << QString() << QStringLiteral("1234567");
        QTest::newRow("decimals") << 3.14159 << QStringLiteral("0.00") << QStringLiteral("3.14");
        QTest::newRow("decimals rounded") << 2.675 << QStringLiteral("0.0") << QStringLiteral("2.7");
        QTest::newRow("thousands") << 1234567.891 << QStringLiteral("#,##0.00")
                                   << QStringLiteral("1,234,567.89");
        QTest::newRow("thousands small") << 999.0 << QStringLiteral("#,##0") << QStringLiteral("999");
        QTest::newRow("hash decimals") << 1.5 << QStringLiteral("0.##") << QStringLiteral("1.5");
        // A code with one section puts a minus before the formatted amount. The next row has a
        // second section for negative numbers, whose brackets stand in place of the minus.
        QTest::newRow("negative") << -1234.5 << QStringLiteral("#,##0.00") << QStringLiteral("-1,234.50");
        QTest::newRow("negative section")
            << -1234.5 << QStringLiteral("#,##0.00;(#,##0.00)") << QStringLiteral("(1,234.50)");
        // The value is multiplied by 100 before rounding: 0.256 becomes 25.6 and, without
        // decimals, 26%.
        QTest::newRow("percent") << 0.256 << QStringLiteral("0%") << QStringLiteral("26%");
        QTest::newRow("percent decimals") << 0.256 << QStringLiteral("0.0%") << QStringLiteral("25.6%");
        // In the tag [$€-407] the sign between the dollar and the hyphen is shown and the number
        // after the hyphen is not. The backslash before the space makes that space literal text.
        QTest::newRow("currency tag")
            << 9.5 << QStringLiteral("#,##0.00\\ [$€-407]") << QStringLiteral("9.50 €");
        QTest::newRow("quoted text") << 3.0 << QStringLiteral("0\" kg\"") << QStringLiteral("3 kg");
        QTest::newRow("leading zeros") << 42.0 << QStringLiteral("00000") << QStringLiteral("00042");
        // Dates are day numbers. 1 January 2024 is day 45292, and 358 days later, day 45650, is 24
        // December 2024.
        QTest::newRow("date") << 45650.0 << QStringLiteral("DD.MM.YYYY") << QStringLiteral("24.12.2024");
        QTest::newRow("date escaped")
            << 45650.0 << QStringLiteral("dd\\.mm\\.yyyy") << QStringLiteral("24.12.2024");
        QTest::newRow("iso date") << 45650.0 << QStringLiteral("yyyy-mm-dd") << QStringLiteral("2024-12-24");
        QTest::newRow("built-in date")
            << 45650.0 << NumberFormat::builtIn(14) << QStringLiteral("12/24/2024");
        QTest::newRow("month name") << 45650.0 << QStringLiteral("d mmmm yyyy")
                                    << QStringLiteral("24 December 2024");
        // Day 1 is 1 January 1900, yet the day count also includes a 29 February 1900 that never
        // was. Days before 1 March 1900 therefore need a base one day later than all others, and
        // converting every date with one base would show 1899-12-31 here.
        QTest::newRow("before 1 March 1900")
            << 1.0 << QStringLiteral("yyyy-mm-dd") << QStringLiteral("1900-01-01");
        // The fraction is the part of the day gone by: 0.75 of 24 hours is 18:00.
        QTest::newRow("time") << 0.75 << QStringLiteral("h:mm") << QStringLiteral("18:00");
        // One second is 1/86400 of a day, which a double cannot hold exactly. The seconds need
        // rounding, as cutting a value a hair below the full second would show 12:00:00.
        QTest::newRow("time seconds")
            << 0.5 + 1.0 / 86400 << QStringLiteral("hh:mm:ss") << QStringLiteral("12:00:01");
        // The AM/PM mark also changes the hour to the twelve-hour clock, so 18 is shown as 6.
        QTest::newRow("am/pm") << 0.75 << QStringLiteral("h:mm AM/PM") << QStringLiteral("6:00 PM");
        // The same letters mm stand for two things: between day and year they are the month, 12,
        // and after the hours they are the minutes, 00.
        QTest::newRow("date and time")
            << 45650.5 << QStringLiteral("dd/mm/yyyy hh:mm") << QStringLiteral("24/12/2024 12:00");
        // Exponent and fraction codes are not carried out. The number is then given in its
        // shortest plain form, so the value is right though it looks different from the
        // spreadsheet.
        QTest::newRow("exponent: shortest")
            << 12345.0 << QStringLiteral("0.00E+00") << QStringLiteral("12345");
        QTest::newRow("fraction: shortest") << 0.25 << QStringLiteral("# ?/?") << QStringLiteral("0.25");
        // No date belongs to a negative day number, so the number itself is shown.
        QTest::newRow("date out of range") << -5.0 << QStringLiteral("yyyy") << QStringLiteral("-5");
    }
    void numberFormats() {
        QFETCH(double, value);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QCOMPARE(NumberFormat::format(value, code), shown);
    }

    void date1904() {
        // The third argument selects the calendar that starts in 1904, where day 0 is itself a
        // date and not the day before the first.
        QCOMPARE(NumberFormat::format(0.0, QStringLiteral("yyyy-mm-dd"), true), QStringLiteral("1904-01-01"));
    }

    // Cells of an .xlsx as the spreadsheet shows them.
    void xlsxCells() {
        // A shared text may be split into runs with formatting of their own, and its runs are
        // joined into one cell text. The phonetic reading in rPh also sits in a <t> but is a guide
        // to pronunciation, so it must not end up in the record.
        const QByteArray shared =
            "<si><t>plain</t></si>"
            "<si><r><t>rich </t></r><r><rPr><b/></rPr><t>text</t></r><rPh><t>PHONETIC</t></rPh></si>"
            "<si><t xml:space=\"preserve\">two\nlines &amp; more</t></si>"
            // Written with line breaks and indents between the elements: only <t> holds text.
            "<si>\n  <r>\n    <t>pretty</t>\n  </r>\n  <r>\n    <t xml:space=\"preserve\"> printed</t>\n  "
            "</r>\n</si>";
        // A cell's s counts from 0 within cellXfs alone. s="1" is therefore format 4, which gives
        // 1,234.50, and s="2" is the date format 164. Were the entry in cellStyleXfs counted too,
        // s="1" would land on format 0 and show 1234.5.
        const QByteArray styles =
            "<numFmts><numFmt numFmtId=\"164\" formatCode=\"dd.mm.yyyy\"/></numFmts>"
            "<cellStyleXfs><xf numFmtId=\"10\"/></cellStyleXfs>"
            "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"4\"/><xf numFmtId=\"164\"/></cellXfs>";
        const QByteArray data =
            "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c><c r=\"C1\" "
            "t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>"
            "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>1234.5</v></c><c r=\"B2\" s=\"2\"><v>45650</v></c><c "
            "r=\"C2\"><v>0.1</v></c>"
            "<c r=\"E2\" t=\"b\"><v>1</v></c></row>"
            // Formulas by their cached values; one never calculated shows nothing.
            "<row r=\"3\"><c r=\"A3\"><f>1+1</f><v>2</v></c><c r=\"B3\" "
            "t=\"str\"><f>A1&amp;\"x\"</f><v>plainx</v></c>"
            "<c r=\"C3\"><f>NOW()</f></c><c r=\"D3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c></row>"
            // A gap of two rows, then a row without references; trailing empty cells and rows.
            "<row r=\"6\"><c r=\"B6\" t=\"inlineStr\"><is><t>inline</t></is></c><c r=\"C6\"/><c r=\"D6\" "
            "t=\"s\"><v>99</v></c></row>"
            "<row><c t=\"inlineStr\"><is><t>no</t></is></c><c t=\"inlineStr\"><is><t>refs</t></is></c></row>"
            "<row r=\"8\"><c r=\"A8\"/></row><row r=\"20\"/>";
        const QString file =
            writeZip(path(QStringLiteral("cells.xlsx")),
                     workbook(data, shared, styles, "<mergeCells><mergeCell ref=\"A1:B1\"/></mergeCells>"));
        QVERIFY(!file.isEmpty());
        QString error;
        const QStringList r = records(file, QString(), &error);
        QCOMPARE(error, QString());
        // Row 2 has no cell D2, which leaves an empty field before TRUE. Rows 4 and 5 are not in
        // the file and come as two empty records, so later records keep their place. In row 6 the
        // text number 99 lies beyond the four shared texts and shows nothing. The row without a
        // reference follows as row 7, and the empty rows 8 and 20 at the end give no records.
        const QStringList expected = {
            QStringLiteral("plain|rich text|two\r\nlines & more|pretty printed"),
            QStringLiteral("1,234.50|24.12.2024|0.1||TRUE"),
            QStringLiteral("2|plainx||#DIV/0!"),
            QString(),
            QString(),
            QStringLiteral("|inline"),
            QStringLiteral("no|refs"),
        };
        QCOMPARE(r, expected);
        // This sheet is reached through the relationship target that starts with a slash.
        QCOMPARE(records(file, QStringLiteral("Other")), QStringList{QStringLiteral("other sheet")});
    }

    // A sheet in UTF-16 is read by its characters: "\u3C41\u4E21" holds the bytes 0x3C 0x21
    // ("<!" were it one byte a character), and is text like any other.
    void utf16Sheet() {
        Parts parts = workbook("");
        // Part 2 is the first sheet. In little-endian order the two characters are the bytes 41 3C
        // 21 4E, so 3C and 21 stand side by side although they belong to different characters.
        parts[2].second =
            utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet><sheetData><row><c "
                                 "t=\"inlineStr\"><is><t>\u3C41\u4E21</t></is></c><c><v>2</v></c></row>"
                                 "</sheetData></worksheet>"));
        const QString file = writeZip(path(QStringLiteral("utf16.xlsx")), parts);
        QString error;
        QCOMPARE(records(file, QString(), &error), QStringList{QStringLiteral("\u3C41\u4E21|2")});
        QCOMPARE(error, QString());
    }

    // Cells of an .ods: repeated rows and cells, covered (merged) cells, spaces, tabs, breaks.
    void odsCells() {
        // The first row sits in a header group and the last ones in a row group, and both count as
        // rows of the sheet. With the million empty rows at its end the table stays just under
        // 1,048,576 rows, so it is read and not refused.
        const QByteArray table =
            "<table:table table:name=\"T\">"
            "<table:table-header-rows><table:table-row><table:table-cell table:number-columns-spanned=\"2\" "
            "office:value-type=\"string\"><text:p>merged</text:p></table:table-cell>"
            "<table:covered-table-cell "
            "office:value-type=\"string\"><text:p>hidden</text:p></table:covered-table-cell>"
            "<table:table-cell office:value-type=\"string\"><text:p>a<text:s "
            "text:c=\"3\"/>b<text:tab/>c</text:p><text:p>second "
            "<text:span>line</text:span></text:p></table:table-cell></table:table-row></"
            "table:table-header-rows>"
            "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
            "table:number-columns-repeated=\"2\" office:value-type=\"float\" "
            "office:value=\"7\"><text:p>7.00</text:p></table:table-cell></table:table-row>"
            "<table:table-row><table:table-cell table:number-columns-repeated=\"3\"/><table:table-cell "
            "office:value-type=\"float\" office:value=\"2.5\"/>"
            "<table:table-cell><office:annotation><text:p>a note</text:p></office:annotation><text:p>with "
            "note<text:line-break/>broken</text:p></table:table-cell></table:table-row>"
            "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell/></table:table-row>"
            "<table:table-row><table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>"
            "<table:table-row><table:table-cell "
            "office:value-type=\"string\"><text:p>last</text:p></table:table-cell>"
            "<table:table-cell table:number-columns-repeated=\"16383\"/></table:table-row>"
            "<table:table-row-group><table:table-row "
            "table:number-rows-repeated=\"1048000\"><table:table-cell "
            "table:number-columns-repeated=\"1024\"/></table:table-row></table:table-row-group>"
            "</table:table>"
            // The next sheet's rows are not this sheet's.
            "<table:table table:name=\"U\"><table:table-row><table:table-cell office:value-type=\"string\">"
            "<text:p>other</text:p></table:table-cell></table:table-row></table:table>";
        const QString file = writeZip(path(QStringLiteral("cells.ods")), odsContent(table));
        QString error;
        const QStringList r = records(file, QString(), &error);
        QCOMPARE(error, QString());
        // The covered cell gives an empty field though it holds text, and the note of the
        // annotated cell is left out. A cell's shown text wins over its value, 7.00 over 7, and
        // the value 2.5 is used where there is no text. Three repeated blank rows and the one of
        // 16,384 empty cells make the four empty records before "last", while blank rows after it
        // are dropped.
        const QStringList expected = {
            QStringLiteral("merged||a   b\tc\r\nsecond line"),
            QStringLiteral("7.00|7.00"),
            QStringLiteral("7.00|7.00"),
            QStringLiteral("|||2.5|with note\r\nbroken"),
            QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("last"),
        };
        QCOMPARE(r, expected);
    }

    // A sheet of many chunks (it is unpacked and parsed ahead on a worker, chunk by chunk): every
    // row arrives whole and in order, rows that straddle two chunks and gaps between rows too;
    // a cell written twice keeps its last value.
    void largeSheetAcrossChunks() {
        QByteArray shared;
        for (int i = 0; i < 100; ++i)
            shared += "<si><t>shared " + QByteArray::number(i) + "</t></si>";
        QByteArray data;
        QStringList expected;
        int row = 0;
        for (int i = 1; i <= 30000; ++i) {
            // Thirty times in the run the row number goes up by 3 instead of 1. The two numbers
            // skipped must appear as empty records, which the next lines add to expected.
            row += i % 1000 == 0 ? 3 : 1; // now and then two rows left out
            if (i % 1000 == 0)
                expected << QString() << QString();
            const QByteArray r = QByteArray::number(row);
            const QByteArray n = QByteArray::number(i);
            // Column C is written twice, first with i and then with 2 * i, and column D not at
            // all. The first row therefore reads "name 1|shared 1|2||TRUE".
            data += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"inlineStr\"><is><t>name " + n +
                    "</t></is></c><c r=\"B" + r + "\" t=\"s\"><v>" + QByteArray::number(i % 100) +
                    "</v></c><c r=\"C" + r + "\"><v>" + n + "</v></c><c r=\"C" + r + "\"><v>" +
                    QByteArray::number(i * 2) + "</v></c><c r=\"E" + r + "\" t=\"b\"><v>" +
                    QByteArray::number(i % 2) + "</v></c></row>";
            expected << QStringLiteral("name %1|shared %2|%3||%4")
                            .arg(i)
                            .arg(i % 100)
                            .arg(i * 2)
                            .arg(i % 2 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        }
        // Guards the test itself: were the rows made shorter or fewer, the sheet might no longer
        // span many chunks and the test would prove nothing.
        QVERIFY(data.size() > 8 * 256 * 1024);
        const QString file = writeZip(path(QStringLiteral("large.xlsx")), workbook(data, shared));
        QVERIFY(!file.isEmpty());
        QString error;
        const QStringList r = records(file, QString(), &error);
        QCOMPARE(error, QString());
        QCOMPARE(r.size(), expected.size());
        // Compared one by one, so a failure prints the differing record and not two lists of
        // thirty thousand.
        for (qsizetype i = 0; i < r.size(); ++i)
            QCOMPARE(r[i], expected[i]);
        // Read only in part: the reader that stops early ends its worker.
        {
            ImportSpool::clear();
            // Uses the table reader directly, since the import reader would convert the whole
            // sheet first. One row is read and the reader is destroyed at the end of the block
            // while most of the sheet is still to come; if its worker were not ended then, the
            // test would hang or crash here.
            std::unique_ptr<TableReader> reader = TableReader::create(TableReader::Kind::Xlsx);
            QVERIFY(reader->open(file));
            QStringList cells;
            QVERIFY(reader->readRow(cells));
            QCOMPARE(cells.join(u'|'), expected.front());
        }
    }

    // A row of 16,384 cells keeps the fields a record has; the rest is read past.
    void wideRows() {
        QByteArray row = "<row r=\"1\">";
        for (int c = 1; c <= 16384; ++c) {
            QByteArray ref;
            // Makes the column letters, counting A to Z as 1 to 26 with no zero, hence the n - 1.
            // For 28, (28 - 1) % 26 is 1, which gives B, then n becomes 27 / 26 = 1, which gives
            // A, so the column is AB. The last one, 16384, is XFD.
            for (int n = c; n > 0; n = (n - 1) / 26)
                ref.prepend(char('A' + (n - 1) % 26));
            row += "<c r=\"" + ref + "1\"><v>" + QByteArray::number(c) + "</v></c>";
        }
        row += "</row>";
        const QString file = writeZip(path(QStringLiteral("wide.xlsx")), workbook(row));
        QString error;
        const QStringList r = records(file, QString(), &error);
        QCOMPARE(error, QString());
        QCOMPARE(r.size(), 1);
        const QStringList f = r.front().split(u'|');
        QCOMPARE(f.size(), Fields::kMaxFields);
        // Each cell holds its own column number, so 60 in the last field shows that the row was
        // cut after column 60 and that nothing beyond it was joined on.
        QCOMPARE(f.back(), QStringLiteral("60"));
    }

    // A row of sixty cells that each stand for a million letters (an .xlsx shared text named
    // sixty times, an .ods cell repeated across sixty columns): each record is read cut as any
    // over-long record is, and the record file holds little more than what is read of it.
    void repeatedCellsCutAsTheRecord_data() {
        QTest::addColumn<QString>("name");
        // 1,048,576 letters are exactly the most a cell may hold, so the cell itself is accepted
        // and what gets cut is the record. Written out in full, eight rows of sixty such cells
        // would be 480 MiB.
        const QByteArray letters = randomLetters(1 << 20);
        QVERIFY(!writeZip(path(QStringLiteral("named.xlsx")),
                          workbook(QByteArray("<row>" + QByteArray("<c t=\"s\"><v>0</v></c>").repeated(60) +
                                              "</row>")
                                       .repeated(8),
                                   "<si><t>" + letters + "</t></si>"))
                     .isEmpty());
        QTest::newRow("shared text") << QStringLiteral("named.xlsx");
        QVERIFY(
            !writeZip(path(QStringLiteral("repeated.ods")),
                      odsContent("<table:table table:name=\"T\"><table:table-row "
                                 "table:number-rows-repeated=\"8\"><table:table-cell "
                                 "table:number-columns-repeated=\"60\"><text:p>" +
                                 letters + "</text:p></table:table-cell></table:table-row></table:table>"))
                 .isEmpty());
        QTest::newRow("repeated cell") << QStringLiteral("repeated.ods");
    }
    void repeatedCellsCutAsTheRecord() {
        QFETCH(QString, name);
        const QString file = path(name);
        // Makes the same letters as the data function, thanks to the fixed seed.
        const QByteArray letters = randomLetters(1 << 20);
        ImportReader reader;
        QString error;
        QVERIFY2(reader.open(file, &error), qPrintable(error));
        QString record;
        int count = 0;
        while (reader.readRecord(record)) {
            ++count;
            QVERIFY(reader.recordTruncated());
            // The record ends inside its first cell: one opening quote and then kMaxRecordBytes -
            // 1 letters fill it, so neither a closing quote nor a second cell is left.
            QCOMPARE(record.size(), ImportReader::kMaxRecordBytes);
            QVERIFY(record == u'"' + QString::fromLatin1(letters.left(ImportReader::kMaxRecordBytes - 1)));
        }
        // Cutting a record must not swallow the next one: reading goes on at the following row
        // until all eight have been seen.
        QCOMPARE(count, 8);
        const std::optional<QString> spool = ImportSpool::recordFile(file, QString());
        QVERIFY(spool);
        // Allows 16 bytes a record beyond what is read of it. Cutting only while reading would
        // pass the checks above but leave a file of hundreds of megabytes.
        QVERIFY2(QFileInfo(*spool).size() < 8 * (ImportReader::kMaxRecordBytes + 16),
                 qPrintable(QString::number(QFileInfo(*spool).size())));
    }

    // Hostile files: each is refused with a message, no record is given, nothing is written.
    void hostileFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // Writes the file and registers its row together. The message is a fragment that the error
        // must contain, so it should name the limit meant and not fit some other refusal. If the
        // archive cannot be written, QVERIFY leaves the lambda before the row is added.
        const auto add = [&](const char* row, const QString& name, const Parts& parts, const char* message) {
            QVERIFY(!writeZip(path(name), parts).isEmpty());
            QTest::newRow(row) << name << QString::fromLatin1(message);
        };
        // 64 MiB of one row again and again: a ratio of hundreds.
        add("zip bomb", QStringLiteral("bomb.xlsx"),
            workbook(
                QByteArray("<row><c t=\"inlineStr\"><is><t>a</t></is></c></row>").repeated(64 << 20 >> 6)),
            "zip bomb");
        // The entity would unfold to just 100 letters, ten times ten. The file is refused for
        // declaring entities at all and not for what they grow to.
        add("entities", QStringLiteral("laughs.xlsx"),
            workbook("<row><c t=\"s\"><v>0</v></c></row>", QByteArray()) +
                Parts{{QStringLiteral("xl/sharedStrings.xml"),
                       "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\">"
                       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><sst><si><t>&b;</t></si></sst>"}},
            "declares a document type or entities");
        // The same in UTF-16, where no "<!" stands in the bytes: the parser refuses the declaration.
        add("entities in UTF-16", QStringLiteral("laughs16.xlsx"),
            workbook("<row><c t=\"s\"><v>0</v></c></row>", QByteArray()) +
                Parts{{QStringLiteral("xl/sharedStrings.xml"),
                       utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE sst [<!ENTITY a "
                             "\"aaaaaaaaaa\"><!ENTITY b "
                             "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><sst><si><t>&b;</t></si></sst>")}},
            "declares a document type");
        // There is no document type here, just a reference to an entity nobody declared. That is a
        // plain XML error, so the message is the one for damaged files.
        add("undeclared entity", QStringLiteral("entity.ods"),
            odsContent("<table:table table:name=\"T\"><table:table-row><table:table-cell><text:p>&x;</text:p>"
                       "</table:table-cell></table:table-row></table:table>"),
            "damaged");
        // A cell of 9 MiB (too long a run of text between two tags, stopped as it streams in) and
        // one of 2 Mi characters (more than a cell holds).
        add("huge cell", QStringLiteral("hugecell.xlsx"),
            workbook("<row><c t=\"inlineStr\"><is><t>" + randomLetters(9 << 20) + "</t></is></c></row>"),
            "more than 8 MiB");
        // A tag of 10 MiB in UTF-16, of characters whose bytes hold many a 0x3C but no "<".
        {
            // Five Mi characters of two bytes each make the 10 MiB, which is above the 8 MiB
            // allowed for one tag.
            QString value(5 << 20, Qt::Uninitialized);
            QRandomGenerator rng(7);
            // The characters run from U+3C22 to U+3CFF. In little-endian order each 0x3C is
            // followed by the low byte of the next character, which is at least 0x22, so the bytes
            // 3C 21 never meet. The file thus reaches the length limit and is not mistaken for one
            // with a declaration.
            for (QChar& ch : value)
                ch = QChar(char16_t(0x3C00 + 0x22 + rng.bounded(0xDE))); // no byte '!' after 0x3C
            Parts parts = workbook("");
            parts[2].second =
                utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet><sheetData>"
                                     "<row><c t=\"") +
                      value + QStringLiteral("\"><v>1</v></c></row></sheetData></worksheet>"));
            add("huge tag in UTF-16", QStringLiteral("hugetag16.xlsx"), parts, "more than 8 MiB");
        }
        // The text is 2 MiB, below the 8 MiB limit for a run between two tags, so the limit on the
        // characters of a cell is the one that answers.
        add("long cell", QStringLiteral("longcell.ods"),
            odsContent("<table:table table:name=\"T\"><table:table-row><table:table-cell><text:p>" +
                       randomLetters(2 << 20) +
                       "</text:p></table:table-cell></table:table-row></table:table>"),
            "more than 1,048,576 characters");
        // More shared text than the table may hold: 33 texts of a million letters each.
        QByteArray shared;
        // Each text has the full length a cell may have and would pass alone. It is the sum of 33
        // MiB that goes over the table's bound.
        const QByteArray letters = randomLetters(1 << 20);
        for (int i = 0; i < 33; ++i)
            shared += "<si><t>" + letters + "</t></si>";
        add("huge shared strings", QStringLiteral("shared.xlsx"),
            workbook("<row><c t=\"s\"><v>0</v></c></row>", shared), "table of shared texts is larger");
        // The file holds just two rows, but the second claims number 2,000,000. Filling the gap
        // with empty records would take almost two million of them, so the row number is checked
        // and not only the rows present.
        add("too many rows", QStringLiteral("rows.xlsx"),
            workbook("<row r=\"1\"><c t=\"inlineStr\"><is><t>a</t></is></c></row>"
                     "<row r=\"2000000\"><c t=\"inlineStr\"><is><t>b</t></is></c></row>"),
            "more than 1,048,576 rows");
        // Each of the two rows repeats a million times, which is within the limit. Only the
        // running total of two million exceeds it, so the repeats have to be added up.
        add("repeated rows", QStringLiteral("rows.ods"),
            odsContent(
                "<table:table table:name=\"T\">" +
                QByteArray(
                    "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
                    "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>")
                    .repeated(2) +
                "</table:table>"),
            "more than 1,048,576 rows");
        // A few kilobytes that stand for terabytes of records: a cell of a million characters
        // (spaces a thousand at a time) across sixty columns and a million rows.
        add("records of terabytes", QStringLiteral("terabytes.ods"),
            odsContent("<table:table table:name=\"T\"><table:table-row "
                       "table:number-rows-repeated=\"1048576\"><table:table-cell "
                       "table:number-columns-repeated=\"60\"><text:p>a" +
                       QByteArray("<text:s text:c=\"1000\"/>").repeated(1000) +
                       "</text:p></table:table-cell></table:table-row></table:table>"),
            "records come to more than 1024 MiB");
        add("no workbook", QStringLiteral("empty.xlsx"), Parts{{QStringLiteral("a.txt"), "a"}},
            "no Office Open XML workbook");
        // Keeps the workbook and its relationships and drops both sheets. The workbook still names
        // "Data", so the message can say which sheet has no part.
        add("missing sheet part", QStringLiteral("nosheet.xlsx"), workbook("").mid(0, 2),
            "the sheet \"Data\" is missing");
        // The cell is never closed, so the row's end tag does not match and the parser stops.
        add("broken XML", QStringLiteral("broken.xlsx"), workbook("<row><c><v>1</v></row>"), "damaged");

        // Damaged archives.
        const QByteArray good = [&] {
            QFile f(fixture(QStringLiteral("addresses.xlsx")));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // A zip archive keeps its directory at the end, so the first half has lost it though it
        // still starts like an archive.
        testsupport::writeFile(path(QStringLiteral("half.xlsx")), good.left(good.size() / 2));
        QTest::newRow("cut in half") << QStringLiteral("half.xlsx") << QStringLiteral("damaged");
        QByteArray flipped = good;
        // Flips bits in every seventh byte from 200 to 1999, 258 bytes in all. An XOR with a value
        // other than 0 changes each byte it touches. The fixture has to be at least 2000 bytes
        // long for these indexes to exist.
        for (qsizetype i = 200; i < 2000; i += 7)
            flipped[i] = char(flipped[i] ^ 0x5A);
        testsupport::writeFile(path(QStringLiteral("flipped.xlsx")), flipped);
        QTest::newRow("bytes changed") << QStringLiteral("flipped.xlsx") << QStringLiteral("damaged");
        // A CSV under the wrong name and an empty file are told apart from damaged archives: the
        // message says there is no readable archive at all.
        testsupport::writeFile(path(QStringLiteral("text.xlsx")), "Name,Street\nA,B\n");
        QTest::newRow("no zip") << QStringLiteral("text.xlsx") << QStringLiteral("no readable zip archive");
        testsupport::writeFile(path(QStringLiteral("zero.ods")), QByteArray());
        QTest::newRow("empty file") << QStringLiteral("zero.ods")
                                    << QStringLiteral("no readable zip archive");
        testsupport::writeFile(path(QStringLiteral("old.xls")),
                               QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
        QTest::newRow("old binary workbook")
            << QStringLiteral("old.xls") << QStringLiteral("old binary Excel format (.xls)");
    }
    void hostileFiles() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString file = path(name);
        // Read before the import, to show at the end that a refused file is left byte for byte as
        // it was.
        const QByteArray before = [&] {
            QFile f(file);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QString error;
        ImportReader reader;
        // The refusal must come from open() itself, even for faults deep in a sheet such as too
        // many rows. A caller therefore never gets some records first and the error later.
        QVERIFY(!reader.open(file, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(!reader.isOpen());
        QString record;
        // A caller that ignores the failed open() gets no record from the reader, not a part of
        // the bad file.
        QVERIFY(!reader.readRecord(record));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // What an archive unpacks to in all is bounded too (each part here within its ratio).
    void totalBound() {
        const QByteArray letters = randomLetters(3 << 20);
        const QString file = writeZip(path(QStringLiteral("total.zip")),
                                      {{QStringLiteral("a"), letters}, {QStringLiteral("b"), letters}});
        // The archive may unpack 5 MiB in all, while each readWhole below allows 8 MiB for its
        // part. The first part takes 3 MiB, and the second would bring the sum to 6 MiB, so it
        // fails though it is no larger than the first.
        ZipArchive zip(5 << 20);
        QVERIFY(zip.open(file));
        QByteArray out;
        QVERIFY(zip.readWhole(QStringLiteral("a"), 8 << 20, out));
        QVERIFY(!zip.readWhole(QStringLiteral("b"), 8 << 20, out));
        QVERIFY2(zip.error().contains(QLatin1String("more than 5 MiB")), qPrintable(zip.error()));
    }

    // A cell whose line ends in a quote (its opening quote, or a quoted word) goes on past the
    // line break in the record file: the record is not cut there and the cells after it stay.
    void lineEndingInAQuote_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // One record with two breaks inside it: the second field has a quoted word at the end of
        // its first line, and the third begins with a break, so its first line in the record file
        // is nothing but the opening quote.
        const QStringList cells{QStringLiteral("a|Say \"yes\"\r\nplease|\r\nbelow|z")};
        QTest::newRow("xlsx") << QStringLiteral("quote.xlsx") << cells;
        QTest::newRow("ods") << QStringLiteral("quote.ods") << cells;
        // The columns of an address book are fixed, so a card with just a name and an e-mail
        // address still gives eleven fields, nine of them empty between the two.
        QTest::newRow("vcf") << QStringLiteral("quote.vcf")
                             << QStringList{QStringLiteral("FN|N.family|N.given|ORG|ADR.street|ADR.locality|"
                                                           "ADR.region|ADR.code|ADR.country|TEL|EMAIL"),
                                            QStringLiteral("Ann \"Nan\"\r\nSmith||||||||||"
                                                           "ann@example.org")};
    }
    void lineEndingInAQuote() {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        QString file = path(name);
        if (name.endsWith(QLatin1String(".xlsx"))) {
            file = writeZip(file,
                            workbook("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c>"
                                     "<c r=\"B1\" t=\"inlineStr\"><is><t>Say \"yes\"\nplease</t></is></c>"
                                     "<c r=\"C1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">\nbelow</t>"
                                     "</is></c><c r=\"D1\" t=\"inlineStr\"><is><t>z</t></is></c></row>"));
        } else if (name.endsWith(QLatin1String(".ods"))) {
            // In this format a line break in a cell is a new paragraph. The empty paragraph before
            // "below" has to be kept, or the third field would lose its leading break.
            file = writeZip(
                file,
                odsContent(
                    "<table:table table:name=\"T\"><table:table-row>"
                    "<table:table-cell office:value-type=\"string\"><text:p>a</text:p></table:table-cell>"
                    "<table:table-cell office:value-type=\"string\"><text:p>Say \"yes\"</text:p>"
                    "<text:p>please</text:p></table:table-cell>"
                    "<table:table-cell office:value-type=\"string\"><text:p/><text:p>below</text:p>"
                    "</table:table-cell>"
                    "<table:table-cell office:value-type=\"string\"><text:p>z</text:p></table:table-cell>"
                    "</table:table-row></table:table>"));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The doubled backslash writes a backslash and an n into the file, which is how a
            // vCard spells a line break within a value. The real line breaks end the properties.
            f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann \"Nan\"\\nSmith\r\n"
                    "EMAIL:ann@example.org\r\nEND:VCARD\r\n");
        }
        QVERIFY(!file.isEmpty());
        QString error;
        QCOMPARE(records(file, QString(), &error), expected);
        QCOMPARE(error, QString());
    }

    // Address books: 20 cards of versions 2.1, 3.0 and 4.0.
    void vcards() {
        QString error;
        const QStringList r = records(fixture(QStringLiteral("contacts.vcf")), QString(), &error);
        QCOMPARE(error, QString());
        // A record of column names and the 20 cards.
        QCOMPARE(r.size(), 21);
        QCOMPARE(
            r[0],
            QStringLiteral(
                "FN|N.family|N.given|ORG|ADR.street|ADR.locality|ADR.region|ADR.code|ADR.country|TEL|EMAIL"));
        // 2.1: quoted-printable with a soft break, a charset, the PREF telephone.
        QCOMPARE(r[1],
                 QStringLiteral("Zoë Müller|Müller|Zoë|Müller & Söhne|Hauptstraße "
                                "5\r\nHinterhaus|Köln|NRW|50667|Germany|+49 221 555 02|zoe@example.org"));
        // 3.0: folded lines, escapes, TYPE=PREF e-mail, ADR of the preferred kind.
        QCOMPARE(r[8],
                 QStringLiteral("François Lefèvre, Jr.|Lefèvre|François|Atelier; Lefèvre|12 rue de "
                                "l'Église|Besançon||25000|France|+33 3 81 00 00 00|francois@example.fr"));
        // 4.0: PREF=1 wins over an earlier PREF=2; a tel: URI.
        QCOMPARE(r[15], QStringLiteral("José Núñez|Núñez|José|Núñez S.L.|Calle Mayor "
                                       "1|Málaga|Andalucía|29001|Spain|+34 952 000 001|jose@example.es"));
        // Starts at 1 to pass over the column names. The cards not compared in full above must at
        // least give a name, so a version that was read as blank fields would show here.
        for (int i = 1; i < r.size(); ++i)
            QVERIFY2(!r[i].section(u'|', 0, 0).isEmpty(), qPrintable(r[i]));
    }
};

// Runs with a core application and no window system, so these tests also run on a machine without
// a display.
QTEST_GUILESS_MAIN(TestTableReader)
#include "tst_tablereader.moc"
