// SPDX-License-Identifier: GPL-3.0-or-later
// Import files as spreadsheets write them, printed through the job onto the recording surface and
// checked label by label: comma, semicolon and tab separators, UTF-8 accents, doubled quotes, a
// quoted separator, an empty field and a line break inside a quoted field.

#include "ScriptedDialogs.h"
#include "WriteFile.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfaceRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace print;
using Outcome = PrintJob::Outcome;

namespace {

QString fixture(const char* name) {
    return QStringLiteral(LUMETTA_FIXTURES "/print/") + QLatin1String(name);
}

// Each test builds its own Fixture, adds text elements to the document, sets the controls and
// calls run(). The job then draws onto the recording surface, and labels() sorts what was recorded
// back into cards. Nothing carries over from one Fixture to the next.
struct Fixture {
    document::FormDocument doc;
    ScriptedDialogs dialogs;
    PrintSurfaceRecorder surface;
    PrintJobControls controls;
    // Members are constructed in the order they are declared, so doc and dialogs must stay above
    // job, whose initialiser uses both.
    PrintJob job{doc, dialogs};

    // 2 columns by 5 rows of 5040 x 2880-twip cards, 720 twips from the paper's edges.
    Fixture() {
        core::SheetFormat f;
        f.leftMargin = 720;
        f.topMargin = 720;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        f.columnCount = 2;
        f.rowCount = 5;
        doc.setFormat(f);
    }
    // Returns a reference, so the caller can go on to change the element, as quantity() does to
    // turn one into a symbol. A different top for each call keeps several elements apart on one
    // card.
    core::TextElement& text(const QString& caption, float top = 100) {
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("text");
        e.caption = caption;
        e.left = 100;
        e.top = top;
        e.foreColor = core::kBlack;
        return e;
    }
    // The folder is removed together with the Fixture, so a path from file() is good only while
    // the Fixture lives.
    QTemporaryDir dir;

    // Every call uses the same file name, so a test that needs two import files at the same time
    // can't get them here.
    QString file(const QByteArray& bytes) {
        return testsupport::writeFile(dir.filePath(QStringLiteral("data.csv")), bytes);
    }
    Outcome run() { return job.run(surface, controls); }
    // The printed lines of each label of page 1 that holds any, label by label.
    QList<QStringList> labels() const {
        QList<QStringList> out(10);
        for (const Primitive& p : surface.of(Primitive::Text, 1)) {
            if (p.text.trimmed().isEmpty())
                continue;
            // The cast cuts off the fraction, so a line that starts anywhere from 360 to just
            // under 5400 twips is in column 0, and one from 5400 on is in column 1. Rows work the
            // same way in steps of 2880: a line at 3240 is the first in row 1.
            const int c = int((p.rect.left() - 360) / 5040);
            const int r = int((p.rect.top() - 360) / 2880);
            // Cards are numbered across and then down, as the job fills them: row 2, column 1
            // gives slot 5. The ten slots match the 2 by 5 sheet of the constructor, so a change
            // of that format has to be made here too.
            out[r * 2 + c].append(p.text);
        }
        // Only empty cards at the end are dropped. One in the middle stays as an empty list, so an
        // index into the result is still the card's position on the sheet.
        while (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
};

} // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the screen metrics and font
    // substitutions are in place before any Fixture is built.
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    // Qt Test runs printedLabelByLabel() once for each row added here. The column names and types
    // must match its QFETCH lines, and every value must have its column's exact type, which is why
    // the separator is written char(0) and not 0.
    void printedLabelByLabel_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<char>("separator"); // 0: taken from the file
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("templ");
        const QString numbered = QStringLiteral("*Import*[1]\r\n[2]\r\n[3]\r\n[4]");
        // The references differ in case from the file's Name, Street and Note, and [3] stands
        // among them: names are matched without regard to case, and numbers go on working beside
        // them.
        const QString named = QStringLiteral("*Import*[Name]\r\n[street]\r\n[3]\r\n[NOTE]");
        QTest::newRow("comma") << fixture("spreadsheet-comma.csv") << char(0) << false << numbered;
        QTest::newRow("semicolon") << fixture("spreadsheet-semicolon.csv") << char(0) << false << numbered;
        QTest::newRow("tab") << fixture("spreadsheet-tab.txt") << char(0) << false << numbered;
        // Forcing the separator that the file does use must give the same cards as finding it from
        // the file.
        QTest::newRow("semicolon, forced")
            << fixture("spreadsheet-semicolon.csv") << ';' << false << numbered;
        QTest::newRow("comma, names") << fixture("spreadsheet-comma.csv") << char(0) << true << named;
        QTest::newRow("semicolon, names") << fixture("spreadsheet-semicolon.csv") << char(0) << true << named;
        QTest::newRow("tab, names") << fixture("spreadsheet-tab.txt") << char(0) << true << named;
        // Numbered references must still reach their fields when the first record is taken as
        // names.
        QTest::newRow("tab, names, numbers") << fixture("spreadsheet-tab.txt") << char(0) << true << numbered;
    }
    void printedLabelByLabel() {
        QFETCH(QString, file);
        QFETCH(char, separator);
        QFETCH(bool, header);
        QFETCH(QString, templ);
        Fixture fx;
        fx.text(templ);
        fx.controls.path = file;
        fx.controls.separator = separator;
        fx.controls.header = header;
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        // A card has one entry for each printed line, not for each field. The third card has five
        // because its note holds a line break. The second lacks a note and the fourth a street:
        // labels() skips text that is blank once trimmed.
        QList<QStringList> expected{
            {"Name", "Street", "City", "Note"},
            {"Pat \"The Cat\" OBrien", QString::fromUtf8("12 Rue de l'Église"), QString::fromUtf8("Zürich")},
            {QString::fromUtf8("Müller, Anna"), QString::fromUtf8("Hauptstraße 5"), QString::fromUtf8("Köln"),
             "first line", "second line"},
            {QString::fromUtf8("José Núñez"), QString::fromUtf8("Málaga"), "said \"hola\""},
        };
        if (header)
            expected.removeFirst(); // the names are not printed
        QCOMPARE(fx.labels(), expected);
    }

    // Without the first record as names, a named reference prints as written.
    void namesNeedTheHeader() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[Name] [2]"));
        fx.controls.path = fixture("spreadsheet-comma.csv");
        fx.controls.sheets = QStringLiteral("1");
        QCOMPARE(fx.run(), Outcome::Printed);
        // The header is off, so the names record takes label 0 and the first address is label 1.
        // value() gives an empty list when there is no such label, so a short printout fails the
        // comparison instead of reading past the end.
        QCOMPARE(fx.labels().value(1), QStringList{"[Name] 12 Rue de l'" + QString::fromUtf8("Église")});
    }

    // A file of nothing but the names prints nothing.
    void onlyTheHeader() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[Name]"));
        fx.controls.path = fx.file("Name,City\r\n");
        fx.controls.header = true;
        fx.controls.sheets = QStringLiteral("...");
        // A job without a record to print has an outcome of its own, apart from Printed and
        // EndedInChecks, and must not leave a blank page behind.
        QCOMPARE(fx.run(), Outcome::NothingPrinted);
        QCOMPARE(fx.surface.pageCount(), 0);
    }

    // Each record fills as many consecutive labels as its quantity says; serial numbers still
    // advance label by label.
    void quantity_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("names"); // the merged name of each label, in order
        QTest::newRow("by number") << QByteArray("A,2\r\nB,1\r\nC,3\r\n") << false << "2"
                                   << QStringList{"A", "A", "B", "C", "C", "C"};
        // The field is asked for as "copies" while the file calls it "Copies", so its name is
        // matched without regard to case. The semicolon is found from the file.
        QTest::newRow("by name") << QByteArray("Name;Copies\r\nA;2\r\nB;1\r\n") << true << "copies"
                                 << QStringList{"A", "A", "B"};
        // -0.2 belongs here and not among the refused quantities: it rounds to zero, and zero
        // prints the record once.
        QTest::newRow("empty, text and zero print once") << QByteArray("A,\r\nB,many\r\nC,0\r\nD,-0.2\r\n")
                                                         << false << "2" << QStringList{"A", "B", "C", "D"};
        // 2.4 becomes 2 in spite of the space before it, and the half in 1.5 goes up to 2, which
        // makes four labels.
        QTest::newRow("a whole number nearest")
            << QByteArray("A, 2.4\r\nB,1.5\r\n") << false << "2" << QStringList{"A", "A", "B", "B"};
        // Twelve labels on sheets of ten: B takes labels 5 to 11, so its last copy opens the
        // second page and C follows it as label 12.
        QTest::newRow("across the sheet")
            << QByteArray("A,4\r\nB,7\r\nC,1\r\n") << false << "2"
            << QStringList{"A", "A", "A", "A", "B", "B", "B", "B", "B", "B", "B", "C"};
    }
    void quantity() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, header);
        QFETCH(QString, field);
        QFETCH(QStringList, names);
        // Also with a bar code symbol on the label, whose check reads each sheet's records ahead.
        for (const bool symbol : {false, true}) {
            // A new Fixture for each pass, so that the serial numbers start at 001 again and the
            // surface holds one printout.
            Fixture fx;
            fx.text(QStringLiteral("*Import*[1]"));
            fx.text(QStringLiteral("*Numbering* 001"), 1000);
            if (symbol) {
                core::TextElement& e = fx.text(QStringLiteral("9501101530003"), 1500);
                e.tag = QStringLiteral("symbol");
                e.linkItem = core::symbolLinkItem(13);
                e.width = 1800;
                e.height = 1300;
            }
            fx.controls.path = fx.file(bytes);
            fx.controls.header = header;
            fx.controls.quantity = field;
            fx.controls.sheets = QStringLiteral("...");
            QCOMPARE(fx.run(), Outcome::Printed);
            QStringList printed, serials;
            // Names and serials go into separate lists, so the order of elements within a card
            // doesn't matter, only the order of the cards. The tests below rely on names of one
            // letter and on fewer than 100 labels, since serial 100 no longer starts with 0.
            for (const Primitive& p : fx.surface.of(Primitive::Text)) {
                // (the symbol's own human-readable digits are neither)
                if (p.text.size() == 1 && p.text[0].isLetter())
                    printed << p.text;
                else if (p.text.size() == 3 && p.text.startsWith(u'0'))
                    serials << p.text;
            }
            QCOMPARE(printed, names);
            QStringList expectedSerials;
            // Serials count labels, not records: two copies of A carry 001 and 002.
            for (int i = 1; i <= names.size(); ++i)
                expectedSerials << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            QCOMPARE(serials, expectedSerials);
            // Rounds up to whole sheets of ten: 6 labels give 15 / 10 = 1 page, 12 give 21 / 10 =
            // 2.
            QCOMPARE(fx.surface.pageCount(), (names.size() + 9) / 10);
        }
    }

    // A quantity that cannot be printed ends the job in its checks, naming the record.
    void refusedQuantities_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        // Records 1 and 2 could be printed, yet the third one's quantity must stop the job before
        // anything comes out.
        QTest::newRow("negative")
            << QByteArray("A,1\r\nB,2\r\nC,-3\r\n") << false << "2"
            << "Record 3 asks for -3 copies: a quantity must be a number up to 10,000 (0, an empty field or "
               "one that is not a number prints the record once).";
        // The names line isn't counted, so the first record after it is record 1. The quantity is
        // quoted as the file writes it, not as a converted number.
        QTest::newRow("1e30, after the names")
            << QByteArray("N,Q\r\nA,1e30\r\n") << true << "Q"
            << "Record 1 asks for 1e30 copies: a quantity must be a number up to 10,000 (0, an empty field "
               "or one that is not a number prints the record once).";
        // The smallest whole number over the limit. mostCopiesOfOneRecord() covers the other side,
        // where 10,000 is still accepted.
        QTest::newRow("one more than the most")
            << QByteArray("A,10001\r\n") << false << "2"
            << "Record 1 asks for 10001 copies: a quantity must be a number up to 10,000 (0, an empty field "
               "or one that is not a number prints the record once).";
        QTest::newRow("no such name") << QByteArray("N,Q\r\nA,1\r\n") << true << "Count"
                                      << "The import file has no field \"Count\" for the number of copies.";
        // The same file as above, but without the header its first line is plain data, so Q names
        // nothing.
        QTest::newRow("a name without the header")
            << QByteArray("N,Q\r\nA,1\r\n") << false << "Q"
            << "The import file has no field \"Q\" for the number of copies.";
        QTest::newRow("field 61") << QByteArray("A,1\r\n") << false << "61"
                                  << "The import file has no field \"61\" for the number of copies.";
    }
    void refusedQuantities() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, header);
        QFETCH(QString, field);
        QFETCH(QString, message);
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.file(bytes);
        fx.controls.header = header;
        fx.controls.quantity = field;
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::EndedInChecks);
        // Exactly one message: the job must not go on to complain about later records or ask
        // anything more in this way.
        QCOMPARE(fx.dialogs.count("message"), 1);
        QCOMPARE(fx.dialogs.last("message").text, message);
        // The checks come before the surface is opened, so a refused job leaves no started
        // printout. The controls must also be released again, or they would still show a job at
        // work.
        QCOMPARE(fx.surface.opened, 0);
        QVERIFY(!fx.controls.busy);
    }

    // 10,000 copies of one record fill 1,000 sheets and end there.
    void mostCopiesOfOneRecord() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.file("A,10000\r\n");
        fx.controls.quantity = QStringLiteral("2");
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        // 10,000 labels at ten to a sheet. With "..." as the sheets the job goes on for as long as
        // there are copies left, so the count also shows that it stops by itself.
        QCOMPARE(fx.job.sheetsPrinted(), 1000);
        QCOMPARE(fx.job.labelCounter(), 10000);
        QCOMPARE(fx.job.importExhausted(), 1);
    }

    // A quantity field alone is a use of the import file.
    void quantityNeedsTheImportFile() {
        // Both runs use the same Fixture on purpose: a job that ended in its checks must be able
        // to run again once the controls are put right.
        Fixture fx;
        fx.text(QStringLiteral("Plain"));
        fx.controls.quantity = QStringLiteral("2");
        QCOMPARE(fx.run(), Outcome::EndedInChecks);
        QCOMPARE(fx.dialogs.last("message").text,
                 QStringLiteral("Please specify file name for imported text."));
        fx.controls.path = fx.file("A,3\r\n");
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        // No element refers to the import file, yet the quantity 3 of its one record still decides
        // how many labels are printed.
        QCOMPARE(fx.surface.texts(1), (QStringList{"Plain", "Plain", "Plain"}));
    }

    // A forced separator that the file does not use leaves each line one field.
    void forcedSeparatorOverridesTheFile() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.text(QStringLiteral("*Import*[2]"), 1000);
        fx.controls.path = fixture("spreadsheet-semicolon.csv");
        // The file is separated by semicolons, so with a tab forced its whole first line becomes
        // field 1. Field 2 then has nothing to print, and the card holds a single line.
        fx.controls.separator = '\t';
        fx.controls.sheets = QStringLiteral("1");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.labels().value(0), QStringList{"Name;Street;City;Note"});
    }
};

// Creates a GUI application object before the tests run, which Qt needs for work with fonts.
QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
