// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: `lumetta print` writes a real PDF from a fixture form; Poppler's tools read back
// its pages, merged text and positions, and zbarimg decodes its Code 39 symbols.

#include "FullDisk.h"
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

using testsupport::haveTools;
using testsupport::Run;
using testsupport::run;

// LUMETTA_FIXTURES must be a string literal macro: the folder name is joined to it at compile
// time, inside QStringLiteral.
const QString kFixtures = QStringLiteral(LUMETTA_FIXTURES "/printjob");
const QString kExamples = QStringLiteral(LUMETTA_EXAMPLES);

// Runs the program under test with its print command put first, so callers pass only the options
// that follow it. The result carries the exit code and the two output streams, kept apart as out
// and err.
Run lumetta(const QStringList& args) {
    return run(QStringLiteral(LUMETTA_PROGRAM), QStringList{"print"} + args);
}

// Reads the count from the "Pages:" line of pdfinfo. A PDF that is absent or unreadable gives no
// such line and so -1, which cannot equal a page count that a test expects.
int pages(const QString& pdf) {
    Run r = run(QStringLiteral("pdfinfo"), {pdf});
    QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(r.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Words with their boxes in points, from pdftotext -bbox.
struct Word {
    // The text as it stands in the XML, with entities such as &quot; not yet turned back into
    // characters.
    QString text;
    // The origin is the top left corner of the page and y grows downward, so a lower line has the
    // larger yMin.
    double xMin, yMin, xMax, yMax;
    // Counted from 1; a value-initialised Word has page 0, which no word read from a PDF has.
    int page;
};
// Goes through the XML line by line, relying on pdftotext to put each page tag and each word
// element on a line of its own. Words keep the tool's order, page after page, and the tests that
// compare whole lists of names depend on that order.
QList<Word> words(const QString& pdf) {
    Run r = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> out;
    // Raised at each page tag before that page's words are met, so words of the first page get 1.
    int page = 0;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString& line : r.out.split(u'\n')) {
        if (line.contains(QLatin1String("<page ")))
            ++page;
        QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            out.append(Word{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                            m.captured(3).toDouble(), m.captured(4).toDouble(), page});
    }
    return out;
}

// Renders one page at 300 dpi to page.png in dir and returns what zbarimg reads there, one string
// per symbol. A later call with the same dir replaces the picture, so each result must be taken
// before the next call, as the return by value does.
QStringList decodeBarcodes(const QString& pdf, int page, const QString& dir) {
    const QString prefix = dir + QStringLiteral("/page");
    // The same number as first and last page limits the rendering to that page, and -singlefile
    // keeps pdftoppm from adding a page number to the name, so the result is exactly prefix plus
    // .png.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    // With --raw, zbarimg prints the bare data without the symbol type in front, so each line can
    // be compared as it is.
    Run r = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), prefix + ".png"});
    QStringList codes = r.out.split(u'\n', Qt::SkipEmptyParts);
    // The order in which symbols are found on the picture need not be the order of the cards.
    // Sorting makes the result comparable; it sorts as text, which agrees with number order as
    // long as the codes have equally many digits.
    codes.sort();
    return codes;
}

} // namespace

// Each private slot is a test that starts the program anew, and a slot ending in _data supplies
// the rows for the test of the same name. The class has no fields, so tests share nothing and may
// run alone or in any order. The exit codes expected throughout are 0 for a printed job, 1 for one
// that fails while running and 2 for a mistake in the arguments.
class TestPrintPdf : public QObject {
    Q_OBJECT
private slots:
    // A skip here skips the whole test class. zbarimg is not asked for at this point because just
    // one test needs it, and that test checks for it itself.
    void initTestCase() {
        if (!haveTools({QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"), QStringLiteral("pdftoppm")}))
            QSKIP("Poppler's tools (poppler-utils) are not installed");
    }

    void mergedCardsToPdf() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        Run r = lumetta({kFixtures + "/cards.frm", "--import", kFixtures + "/cards.txt", "--output", pdf});
        QCOMPARE(r.exitCode, 0);
        // 12 records on 10-card sheets: two pages.
        QCOMPARE(pages(pdf), 2);
        // Read once and used for both the order of the names and the positions below.
        const QList<Word> ws = words(pdf);
        QStringList names;
        for (const Word& w : ws)
            if (w.text.startsWith(QLatin1String("Name")))
                names << w.text;
        QStringList expected;
        for (int i = 1; i <= 12; ++i)
            expected << QStringLiteral("Name%1").arg(i);
        // Comparing the whole list catches a record that is lost, printed twice or out of order,
        // which the page count alone would not: 11 to 20 cards all fill two pages.
        QCOMPARE(names, expected);

        // Business cards: margins 1080 x 720 twips, 5040 x 2880 cards, the text at (200, 200) in
        // each card. In points (20 twips): card 1's text at x = 64, card 2's at x = 316.
        auto find = [&](const QString& t) {
            // Only an exact match counts, so Name1 does not find Name11.
            for (const Word& w : ws)
                if (w.text == t)
                    return w;
            // A word that is not there comes back as all zeros. The checks against 64, 316 and
            // page 2 then fail instead of passing by chance.
            return Word{};
        };
        const Word n1 = find(QStringLiteral("Name1")), n2 = find(QStringLiteral("Name2")),
                   n3 = find(QStringLiteral("Name3")), n11 = find(QStringLiteral("Name11"));
        QVERIFY(std::abs(n1.xMin - 64) < 1.0);
        QVERIFY(std::abs(n2.xMin - 316) < 1.0);
        // Cards run across before they run down, two in a row, so the third is back in the left
        // column.
        QVERIFY(std::abs(n3.xMin - 64) < 1.0);
        // Rows are 2880 twips (144 points) apart; the text's top is near y = (720 + 200) / 20 = 46.
        QVERIFY2(std::abs(n1.yMin - 46) < 2.5, qPrintable(QString::number(n1.yMin)));
        // Taking the difference of two tops cancels the font's own offset within the line, so the
        // tolerance can be tighter than for the single top above.
        QVERIFY(std::abs((n3.yMin - n1.yMin) - 144) < 0.5);
        // Ten cards fill the first sheet, so record 11 opens the second and must sit exactly where
        // card 1 sat on the first.
        QCOMPARE(n11.page, 2);
        QVERIFY(std::abs(n11.yMin - n1.yMin) < 0.5);
        // The three merged lines follow each other downward.
        const Word s1 = find(QStringLiteral("Street1")), t1 = find(QStringLiteral("Town1"));
        QVERIFY(s1.yMin > n1.yMin && t1.yMin > s1.yMin);
        QVERIFY(std::abs(s1.xMin - 64) < 1.0);
    }

    void importFileEncodings_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Windows-1252") << "cards-1252.txt" << QStringList{"Zoë", "Krüger", "Straße", "Köln"};
        // The letters Ł and ź do not exist in Windows-1252, so this row can pass only if the file
        // is really read as UTF-8.
        QTest::newRow("UTF-8") << "cards-utf8.txt" << QStringList{"Zoë", "Krüger", "Straße", "Łódź"};
    }
    void importFileEncodings() {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("enc.pdf"));
        // No option names the encoding; the program has to tell the two files apart by itself.
        QCOMPARE(
            lumetta({kFixtures + "/cards.frm", "--import", kFixtures + "/" + file, "--output", pdf}).exitCode,
            0);
        QStringList found;
        for (const Word& w : words(pdf))
            found << w.text;
        // The words are looked for anywhere in the PDF, and a failure lists all the words that
        // were found, which shows how a misread letter came out.
        for (const QString& w : expected)
            QVERIFY2(found.contains(w), qPrintable(found.join(u' ')));
    }

    // A spreadsheet's semicolon file: a .csv's first record names the fields and is not printed
    // (--no-header prints it); doubled quotes print as one.
    void spreadsheetToPdf_data() {
        QTest::addColumn<QStringList>("options");
        // Whether the first record, the one with the field names, should appear as a card of its
        // own.
        QTest::addColumn<bool>("namesPrinted");
        QTest::newRow(".csv default") << QStringList{} << false;
        QTest::newRow("--no-header") << QStringList{"--no-header"} << true;
        QTest::newRow("--header, forced separator") << QStringList{"--header", "--separator", ";"} << false;
    }
    void spreadsheetToPdf() {
        QFETCH(QStringList, options);
        QFETCH(bool, namesPrinted);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        // The row's options come last on the command line, after the output file.
        Run r = lumetta(QStringList{kFixtures + "/cards.frm", "--import",
                                    QStringLiteral(LUMETTA_FIXTURES "/print/spreadsheet-semicolon.csv"),
                                    "--output", pdf} +
                        options);
        QCOMPARE(r.exitCode, 0);
        QStringList found;
        for (const Word& w : words(pdf)) // pdftotext -bbox writes XML entities
            found << QString(w.text)
                         .replace(QLatin1String("&quot;"), QLatin1String("\""))
                         .replace(QLatin1String("&apos;"), QLatin1String("'"));
        // Street stands for the record of field names: the comparison is with a whole word, so it
        // is found only when that record was printed as a card.
        QCOMPARE(found.contains(QStringLiteral("Street")), namesPrinted);
        // Words are split at spaces, so the quoted title is checked by its two ends, each with a
        // single quote mark. The comma after Müller shows that with semicolons as separators a
        // comma stays part of the text.
        for (const QString& w : {QStringLiteral("\"The"), QStringLiteral("Cat\""), QStringLiteral("Müller,"),
                                 QStringLiteral("Zürich"), QStringLiteral("Málaga")})
            QVERIFY2(found.contains(w), qPrintable(found.join(u' ')));
    }

    // --quantity: each record on as many cards as its field says, serial numbers per card; a
    // negative quantity names its record and prints nothing.
    void quantityToPdf() {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("q.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Bob's quantity is empty and counts as one card, so the total is 3 + 1 + 8 = 12 cards,
        // which is two sheets of ten.
        f.write("Name,Town,Copies\r\nAnn,Rome,3\r\nBob,Oslo,\r\nCyd,Kiev,8\r\n");
        f.close();
        const QString pdf = dir.filePath(QStringLiteral("q.pdf"));
        // The field is called Copies in the file; the name given here in lower case must find it
        // all the same.
        Run r = lumetta({kFixtures + "/cards.frm", "--import", csv, "--quantity", "copies", "--output", pdf});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(pages(pdf), 2); // 12 cards
        QStringList names;
        for (const Word& w : words(pdf))
            if (w.text == QLatin1String("Ann") || w.text == QLatin1String("Bob") ||
                w.text == QLatin1String("Cyd"))
                names << w.text;
        // Copies of a record follow each other directly, before the next record begins.
        QCOMPARE(names, (QStringList{"Ann", "Ann", "Ann", "Bob", "Cyd", "Cyd", "Cyd", "Cyd", "Cyd", "Cyd",
                                     "Cyd", "Cyd"}));

        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Name,Copies\r\nAnn,1\r\nBob,-2\r\n");
        f.close();
        // The PDF of the first run has to go, or the check at the end would find it and say
        // nothing about the second run.
        QFile::remove(pdf);
        // Here the field is chosen by its number, counted from 1: field 2 is Copies.
        r = lumetta({kFixtures + "/cards.frm", "--import", csv, "--quantity", "2", "--output", pdf});
        QCOMPARE(r.exitCode, 1);
        // Bob is record 2 because the line of field names is not counted. Ann's valid record
        // before it is not printed either, as no PDF may exist afterwards.
        QVERIFY2(r.err.contains(QLatin1String("Record 2 asks for -2 copies")), qPrintable(r.err));
        QVERIFY(!QFile::exists(pdf));
    }

    void code39SymbolsDecode() {
        // Checked here so that a missing zbarimg skips this test alone.
        if (!haveTools({QStringLiteral("zbarimg")}))
            QSKIP("zbarimg (zbar-tools) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QCOMPARE(lumetta({kFixtures + "/cards.frm", "--import", kFixtures + "/cards.txt", "--output", pdf})
                     .exitCode,
                 0);
        QStringList first;
        // Each card carries its own serial number as a symbol: ten cards give 1001 to 1010 on the
        // first sheet. All have four digits, so this ascending list is also in the text order that
        // decodeBarcodes returns.
        for (int i = 1001; i <= 1010; ++i)
            first << QString::number(i);
        QCOMPARE(decodeBarcodes(pdf, 1, dir.path()), first);
        QCOMPARE(decodeBarcodes(pdf, 2, dir.path()), (QStringList{"1011", "1012"}));
    }

    void sheetsAndPaper() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
        // There is no import file here, so the number of sheets comes from --sheets and every card
        // is the same.
        Run r =
            lumetta({kExamples + "/business-card.frm", "--sheets", "3", "--paper", "a4", "--output", pdf});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(pages(pdf), 3);
        Run info = run(QStringLiteral("pdfinfo"), {pdf});
        // pdfinfo adds the paper's name after the size only when the measures match that paper, so
        // this checks the page size itself.
        QVERIFY2(info.out.contains(QLatin1String("pts (A4)")), qPrintable(info.out));
        QCOMPARE(words(pdf).count(), 3 * 10 * 15); // fifteen words on each of 10 cards
    }

    void jobEndingInChecks_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("merge field without an import file")
            << QStringList{kFixtures + "/cards.frm"} << "Please specify file name for imported text.";
        QTest::newRow("import file missing")
            << QStringList{kFixtures + "/cards.frm", "--import", "/nonexistent.txt"}
            << "/nonexistent.txt import file not found";
        // This form prints on its own paper without a warning in the tests above; the other paper
        // chosen here is what brings the warning up.
        QTest::newRow("fit warning without --yes")
            << QStringList{kFixtures + "/cards.frm", "--import", kFixtures + "/cards.txt", "--paper",
                           "executive"}
            << "Warning! Labels may not fit on page (horizontal).  OK to proceed?";
        QTest::newRow("a field name typed without the import mark, without --yes")
            << QStringList{kFixtures + "/typed-names.frm", "--import", kFixtures + "/typed-names.csv"}
            << "Text 1 holds [Name] but is not marked for import: print it as typed?";
        QTest::newRow("labels of no size without --yes")
            << QStringList{QStringLiteral(LUMETTA_FIXTURES "/files/zero_size_1000x1000.frm")}
            << "Warning! The labels have no width or no height: nothing on them will show.  OK to proceed?";
        QTest::newRow("import file is a folder")
            << QStringList{kFixtures + "/cards.frm", "--import", QStringLiteral(LUMETTA_FIXTURES)}
            << QStringLiteral("The import file %1 cannot be read. It is a folder, not a file.")
                   .arg(LUMETTA_FIXTURES);
        QTest::newRow("no sheets") << QStringList{kExamples + "/business-card.frm", "--sheets", "0"}
                                   << "Enter number of sheets to be printed";
        // Only the path is looked for, so the wording around it may change without breaking the
        // test.
        QTest::newRow("form file missing") << QStringList{"/nonexistent.frm"} << "/nonexistent.frm";
    }
    void jobEndingInChecks() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // Every row gets an output file, so a row fails for the reason it is named after and not
        // for lack of an output.
        Run r = lumetta(args + QStringList{"--output", pdf});
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(pdf)); // a job that ends in its checks writes no file
    }

    // The folder does not exist. This is a failure of the job, with exit code 1 and a message
    // naming the file, and not a usage mistake, which would give 2.
    void unwritableOutput() {
        Run r = lumetta({kExamples + "/business-card.frm", "--output", "/nonexistent-dir/out.pdf"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QLatin1String("Cannot write the PDF file /nonexistent-dir/out.pdf.")),
                 qPrintable(r.err));
    }

    // A PDF that does not fit on the disk is reported, and no cut file takes the place of the
    // one that was there.
    void fullDisk_data() {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room at all") << qint64(0);
        // With some room left, writing can start and fails only part of the way, a different path
        // from failing at the first byte.
        QTest::newRow("room for a part") << qint64(8192);
    }
    void fullDisk() {
        QFETCH(qint64, room);
        testsupport::FullDisk disk;
        // Where the small disk cannot be set up the test is skipped, with the reason that FullDisk
        // gives.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString pdf = disk.filePath(QStringLiteral("card.pdf"));
        {
            // The block closes the file, so its content is written out before the disk is filled.
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the previous PDF");
        }
        // Filling has to come after the old PDF is in place, as there would be no room for it
        // later.
        disk.fill(room);
        Run r = lumetta({kExamples + "/business-card.frm", "--output", pdf});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(
            r.err.contains(QStringLiteral("Cannot write the PDF file %1. No space left on device.").arg(pdf)),
            qPrintable(r.err));
        QFile now(pdf);
        QVERIFY(now.open(QIODevice::ReadOnly));
        QCOMPARE(now.readAll(), QByteArray("the previous PDF"));
        // Hidden files are listed too, so a half-written temporary file left beside the PDF would
        // make this fail.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".filler", "card.pdf"}));
    }

    // A new PDF gets the usual permissions of a new file, not those of a temporary one.
    void newPdfIsReadableByOthers() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
        Run r = lumetta({kExamples + "/business-card.frm", "--output", pdf});
        QCOMPARE(r.exitCode, 0);
        // Without --sheets and without an import file the job is one sheet.
        QCOMPARE(pages(pdf), 1);
        // umask can be read only by setting it, so it is set to 0 and put back at once. Nothing
        // may create a file between the two calls.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // The bit 04 is reading by others. With a mask of 022, 022 & 04 is 0 and the PDF must be
        // readable by others; with 027 the bit is set and it must not be.
        QCOMPARE(int(QFileInfo(pdf).permissions() & QFileDevice::ReadOther),
                 (mask & 04) ? 0 : int(QFileDevice::ReadOther));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"card.pdf"});
    }

    // The command line prints every record of the import file, past the window's 9999 sheets,
    // whether "..." is asked for or left to be the default.
    void everyRecordPrints_data() {
        QTest::addColumn<QStringList>("sheets");
        QTest::newRow("default") << QStringList{};
        QTest::newRow("--sheets ...") << QStringList{"--sheets", "..."};
    }
    void everyRecordPrints() {
        QFETCH(QStringList, sheets);
        QTemporaryDir dir;
        const QString records = dir.filePath(QStringLiteral("records.txt"));
        {
            // The block closes the file, so all records are on disk before the program reads them.
            QFile f(records);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The form takes one record a sheet, so 10003 records go four sheets past 9999. The
            // first line of this .txt file is a record like the rest, not field names, or one page
            // would be missing below.
            for (int i = 1; i <= 10003; ++i)
                f.write(QStringLiteral("\"Name%1\",\"Street%1\",\"Town%1\"\r\n").arg(i).toUtf8());
        }
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        Run r =
            lumetta(QStringList{kFixtures + "/one-card.frm", "--import", records, "--output", pdf} + sheets);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(!r.err.contains(QLatin1String("not printed")), qPrintable(r.err));
        QCOMPARE(pages(pdf), 10003);
        QProcess text;
        // Extracts the last page alone; finding the last record there shows that the end of the
        // file was reached and that the pages are not merely present.
        text.start(QStringLiteral("pdftotext"), {"-f", "10003", "-l", "10003", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QLatin1String("Name10003")));
    }

    void helpTellsThatEveryRecordPrints() {
        Run r = lumetta({"--help"});
        QCOMPARE(r.exitCode, 0);
        // Help text is wrapped and indented; simplified() turns each run of white space into one
        // space, so the sentence is found wherever its lines break.
        const QString text = r.out.simplified();
        QVERIFY2(text.contains(QLatin1String(
                     "\"...\" prints every record of the import file, however many sheets they fill")),
                 qPrintable(r.out));
        QVERIFY(!r.out.contains(QLatin1String("9999")));
    }

    void fitWarningWithYesPrints() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // The same job as the fit warning row of jobEndingInChecks, with --yes added: the warning
        // is still written, but it no longer stops the job.
        Run r = lumetta({kFixtures + "/cards.frm", "--import", kFixtures + "/cards.txt", "--paper",
                         "executive", "--yes", "--output", pdf});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.contains(QLatin1String("Warning! Labels may not fit on page (horizontal).")));
        QCOMPARE(pages(pdf), 2);
    }

    // Told on standard error, the job prints the unmarked caption as typed when --yes says so.
    void unmarkedFieldNameWithYesPrintsAsTyped() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        Run r = lumetta({kFixtures + "/typed-names.frm", "--import", kFixtures + "/typed-names.csv", "--yes",
                         "--output", pdf});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.contains(QLatin1String("Text 1 holds [Name] but is not marked for import")),
                 qPrintable(r.err));
        QStringList texts;
        for (const Word& w : words(pdf))
            texts << w.text;
        // The caption comes out unchanged on both labels, brackets included, where a marked field
        // would have been replaced by each record's own text.
        QCOMPARE(texts.count(QStringLiteral("[Name]")), 2); // one label a record
        QCOMPARE(texts.count(QStringLiteral("Hopper")), 1);
    }

    void usageMistakes_data() {
        QTest::addColumn<QStringList>("args");
        // Neither --output nor --printer is given, so the job has nowhere to go.
        QTest::newRow("no output") << QStringList{kFixtures + "/cards.frm"};
        QTest::newRow("unknown option")
            << QStringList{kFixtures + "/cards.frm", "--output", "x.pdf", "--colour"};
        QTest::newRow("unknown paper")
            << QStringList{kFixtures + "/cards.frm", "--output", "x.pdf", "--paper", "a3"};
        // A job goes either to a file or to a printer, so the two options exclude each other.
        QTest::newRow("both outputs")
            << QStringList{kFixtures + "/cards.frm", "--output", "x.pdf", "--printer", "P"};
        // The three dots mean as many sheets as the records fill, which has no meaning without
        // records.
        QTest::newRow("... without an import file")
            << QStringList{kFixtures + "/cards.frm", "--output", "x.pdf", "--sheets", "..."};
        // The option stands last, so there is no value after it to take.
        QTest::newRow("quantity without a field")
            << QStringList{kFixtures + "/cards.frm", "--output", "x.pdf", "--quantity"};
        QTest::newRow("unknown separator")
            << QStringList{kFixtures + "/cards.frm", "--output", "x.pdf", "--separator", "|"};
        QTest::newRow("sheet without a name")
            << QStringList{kFixtures + "/cards.frm", "--output", "x.pdf", "--sheet"};
    }
    void usageMistakes() {
        QFETCH(QStringList, args);
        Run r = lumetta(args);
        // The code 2 sets a mistake in the arguments apart from a job that was understood and then
        // failed, which gives 1.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QLatin1String("usage: lumetta print")));
    }

    void progressOnATerminal() {
        // script(1) gives the command a terminal; without one no progress is written.
        if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
            QSKIP("script (util-linux) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        const QString command =
            QStringLiteral("%1 print %2 --sheets 3 --output %3")
                .arg(QStringLiteral(LUMETTA_PROGRAM), kExamples + "/business-card.frm", pdf);
        // With -e, script returns the command's own exit code, and the record of the session goes
        // to /dev/null. Everything the command writes to the terminal arrives in out, whichever
        // stream it used.
        Run tty = run(QStringLiteral("script"), {"-qec", command, "/dev/null"});
        QCOMPARE(tty.exitCode, 0);
        QVERIFY2(tty.out.contains(QLatin1String("Sheet 3 of 3")), qPrintable(tty.out));
        // The same job with its streams going to the test and not to a terminal must write no
        // progress.
        Run plain = lumetta({kExamples + "/business-card.frm", "--sheets", "3", "--output", pdf});
        QCOMPARE(plain.exitCode, 0);
        QVERIFY(!plain.err.contains(QLatin1String("Sheet ")));
    }

    void cropMarksOption() {
        // The form asks for crop marks; --no-crop-marks leaves them out (fewer drawing operators).
        QTemporaryDir dir;
        const QString with = dir.filePath(QStringLiteral("with.pdf")),
                      without = dir.filePath(QStringLiteral("without.pdf"));
        QCOMPARE(lumetta({kExamples + "/business-card.frm", "--output", with}).exitCode, 0);
        QCOMPARE(lumetta({kExamples + "/business-card.frm", "--no-crop-marks", "--output", without}).exitCode,
                 0);
        // Crop marks lie outside the cards' frames: pixels at the corner of card 1 (1080, 720 twips).
        auto cornerInk = [&](const QString& pdf) {
            const QString prefix = dir.filePath(QStringLiteral("c"));
            // At 72 dpi one pixel is one point. The corner of card 1 lies at 1080 / 20 = 54 across
            // and 720 / 20 = 36 down, and the 8 by 8 window from (50, 34) reaches to either side
            // of it.
            run(QStringLiteral("pdftoppm"), {"-gray", "-r", "72", "-x", "50", "-y", "34", "-W", "8", "-H",
                                             "8", "-singlefile", pdf, prefix});
            QFile f(prefix + ".pgm");
            f.open(QIODevice::ReadOnly);
            QByteArray data = f.readAll();
            int dark = 0;
            // A gray PGM ends in one byte a pixel after a header of varying length, so the 64
            // pixels of the window are the last 64 bytes. Values below 128 count as ink.
            for (int i = data.size() - 64; i < data.size(); ++i)
                dark += quint8(data[i]) < 128;
            return dark;
        };
        // Both checks are needed: the first proves that the window really catches the marks,
        // without which the zero for the other file would prove nothing.
        QVERIFY(cornerInk(with) > 0);
        QCOMPARE(cornerInk(without), 0);
    }
};

// The tests only start other programs and read files, so a main without a GUI is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
