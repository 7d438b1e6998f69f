// SPDX-License-Identifier: GPL-3.0-or-later
// The print job over the recording surface: its checks and messages, the number of sheets, the
// fit warnings, the sheet and label walk, import records, Stop, and the resets at the end.

#include "ScriptedDialogs.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfaceRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

using namespace print;
using Outcome = PrintJob::Outcome;

namespace {
// One form, one job and the doubles around it: the dialogs give scripted answers and log what was
// asked, the surface records primitives instead of printing, and the controls stand for the
// window's boxes. Tests change the document, the controls or the job's own settings first, then
// call run() and read the results back from these same members. Building a new Fixture for each
// case keeps calls, pages and box texts from leaking between cases.
struct Fixture {
    document::FormDocument doc;
    ScriptedDialogs dialogs;
    PrintSurfaceRecorder surface;
    PrintJobControls controls;
    // Members are built in the order they are declared, so doc and dialogs must stay above the job
    // that is given them.
    PrintJob job{doc, dialogs};
    QTemporaryDir dir;

    // A sheet of 2 columns by 5 rows of 5040 x 2880-twip cards, 720 twips from the paper's edges.
    Fixture() {
        // The grid fits on Letter paper, so tests using it get no fit warning: 720 + 2 x 5040 =
        // 10800 of 12240 twips across, and 720 + 5 x 2880 = 15120 of 15840 down. A larger margin
        // or count here would make unrelated tests meet a question they have no answer for.
        core::SheetFormat f;
        f.leftMargin = 720;
        f.topMargin = 720;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        f.columnCount = 2;
        f.rowCount = 5;
        doc.setFormat(f);
    }
    // The same cards, one a sheet.
    void oneCardASheet() {
        // Starts from the current format so that margins and card size stay. With one label to a
        // sheet, page number and record number are the same, which the long import tests rely on.
        core::SheetFormat f = doc.format();
        f.rowCount = 1;
        f.columnCount = 1;
        doc.setFormat(f);
    }
    // Adds a text object in the next free slot and returns a reference to the one in the document,
    // so a test can go on to change it, for example into a bar code by setting another tag and
    // linkItem.
    core::TextElement& text(const QString& caption, float left = 100, float top = 100) {
        int slot = doc.nextSlot();
        core::TextElement& e = doc.createText(slot);
        e.tag = QStringLiteral("text");
        e.caption = caption;
        e.left = left;
        e.top = top;
        e.foreColor = core::kBlack;
        return e;
    }
    // Adds a 300 x 300 twip image. The file may be a real path or a merge placeholder such as
    // *Import*[1]; it goes into both the picture and the tag.
    core::ImageElement& image(const QString& file) {
        int idx = doc.nextImage();
        core::ImageElement& e = doc.createImage(idx);
        e.viewer.setPicture(file);
        e.tag = file;
        e.left = 50;
        e.top = 50;
        e.width = 300;
        e.height = 300;
        return e;
    }
    // Writes a file of quoted two-field records ending in CR LF: record 3 is "Name 3","Street 3".
    // With 0 records the file exists but is empty. The QFile closes as the function returns, so
    // the data is written out before a job reads it. A second call with the same name replaces the
    // file.
    QString importFile(int records, const QString& name = QStringLiteral("import.txt")) {
        QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int i = 1; i <= records; ++i)
            f.write(QStringLiteral("\"Name %1\",\"Street %1\"\r\n").arg(i).toUtf8());
        return path;
    }
    // Surface, controls and job live as long as the fixture, so a second run() starts from what
    // the first one left in them.
    Outcome run() { return job.run(surface, controls); }
    // The label of each text primitive on a page, from its position (2 x 5 grid, offset 360).
    QList<int> labelsWithText(int page) const {
        // Works back from position to label number, counting along the rows from 1. A text 100
        // twips inside the second column and third row lies at x = 360 + 5040 + 100 = 5500 and y =
        // 360 + 5760 + 100 = 6220, which gives c = 1, r = 2 and label 6. The 360 is the 720 margin
        // less the 360 where the printable area starts. The result holds just for the fixture's
        // own grid, margins and offset.
        QList<int> out;
        for (const Primitive& p : surface.of(Primitive::Text, page)) {
            // A label whose text came out blank counts as having none; without this, places past
            // the last record would be listed too.
            if (p.text.trimmed().isEmpty())
                continue;
            int c = int((p.rect.left() - 360) / 5040);
            int r = int((p.rect.top() - 360) / 2880);
            out.append(r * 2 + c + 1);
        }
        return out;
    }
    // Uses the same arithmetic as labelsWithText(), but there is no blank to skip: each image
    // recorded on the page adds its label, so two images on one label list it twice.
    QList<int> labelsWithImage(int page) const {
        QList<int> out;
        for (const Primitive& p : surface.of(Primitive::Image, page)) {
            int c = int((p.rect.left() - 360) / 5040);
            int r = int((p.rect.top() - 360) / 2880);
            out.append(r * 2 + c + 1);
        }
        return out;
    }
};

// Both ends are included: range(7, 10) has four numbers. When from is greater than to the list is
// empty.
QList<int> range(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

// An image primitive carries its file in its text, so tests compare that text with this same
// string to tell the fixed picture from merged ones.
const QString kDot = QStringLiteral(LUMETTA_FIXTURES "/printjob/dot.png");
} // namespace

// Qt Test calls the private slots one after another. A slot whose name ends in _data fills a
// table, and the slot of the same name without the ending runs once for each row, reading the
// columns with QFETCH by name and type. Renaming one of a pair, or a column, means changing the
// other side too.
class TestPrintJob : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Runs once, ahead of the tests, so that all of them work with the same screen metrics and
        // font substitutions.
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    // Each row breaks one precondition of a merge job. A merge field and an import file need each
    // other, the field's name is found in either case, and the file must exist and be a regular
    // file.
    void checksEndTheJobWithTheirMessage_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("importPath");
        QTest::addColumn<QString>("message");
        QTest::newRow("merge field, no import file") << "*Import*[1]"
                                                     << ""
                                                     << "Please specify file name for imported text.";
        QTest::newRow("merge field in other case") << "*import*[1]"
                                                   << ""
                                                   << "Please specify file name for imported text.";
        // The path need not exist: the expected message is about the missing fields, so that check
        // comes before the one that looks for the file.
        QTest::newRow("import file, no merge field")
            << "Plain"
            << "/some/file.txt"
            << "There is an import file, but no import fields are specified'";
        QTest::newRow("import file missing") << "*Import*[1]"
                                             << "/nonexistent/records.txt"
                                             << "/nonexistent/records.txt import file not found";
        // This row and the next name paths of a Unix-like system, where /tmp is a directory and
        // /dev/null a device.
        QTest::newRow("import file is a directory")
            << "*Import*[1]"
            << "/tmp"
            << "The import file /tmp cannot be read. It is a folder, not a file.";
        QTest::newRow("import file is a device")
            << "*Import*[1]"
            << "/dev/null"
            << "The import file /dev/null cannot be read. It is not a regular file (a device or a pipe).";
    }
    void checksEndTheJobWithTheirMessage() {
        QFETCH(QString, caption);
        QFETCH(QString, importPath);
        QFETCH(QString, message);
        Fixture fx;
        fx.text(caption);
        fx.controls.path = importPath;
        // A usable number keeps the question about the number of sheets out of the way, and being
        // other than "1" it would show if the job reset the box after failing a check.
        fx.controls.sheets = QStringLiteral("3");
        QCOMPARE(fx.run(), Outcome::EndedInChecks);
        QCOMPARE(fx.dialogs.count("message"), 1);
        QCOMPARE(fx.dialogs.last("message").text, message);
        QCOMPARE(fx.dialogs.last("message").title, QString()); // the program's title
        // Nothing begun, nothing printed, the pointer back to normal, the boxes as they were.
        QCOMPARE(fx.surface.opened, 0);
        QVERIFY(!fx.surface.documentOpen());
        QVERIFY(!fx.controls.busy);
        QCOMPARE(fx.controls.sheets, QStringLiteral("3"));
        QCOMPARE(fx.controls.path, importPath);
    }

    void imagePlaceholderNeedsTheImportFile() {
        Fixture fx;
        // A placeholder in an image counts as an import field just as one in a text does, and its
        // field number does not matter: without an import file the job ends with the same message.
        fx.image(QStringLiteral("*Import*[3]"));
        QCOMPARE(fx.run(), Outcome::EndedInChecks);
        QCOMPARE(fx.dialogs.last("message").text,
                 QStringLiteral("Please specify file name for imported text."));
    }

    // An empty box and a 0 both make the job ask. The answer is read from its leading number, so
    // "3 sheets" gives 3, while "abc", "0" and "-4" give no sheets and end the job.
    void numberOfSheetsAsked_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QVariant>("answer"); // invalid: cancel
        QTest::addColumn<int>("pages");
        QTest::newRow("0, cancelled") << "0" << QVariant() << 0;
        // A QVariant holding a null QString is still valid, so this row means OK with an empty
        // box. The bare QVariant() in the row above means Cancel.
        QTest::newRow("empty box, empty answer") << "" << QVariant(QString()) << 0;
        QTest::newRow("answer without a number") << "0" << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("answer 0") << "" << QVariant(QStringLiteral("0")) << 0;
        QTest::newRow("negative answer") << "" << QVariant(QStringLiteral("-4")) << 0;
        QTest::newRow("answer 2") << "0" << QVariant(QStringLiteral("2")) << 2;
        QTest::newRow("answer with text after the number") << "" << QVariant(QStringLiteral("3 sheets")) << 3;
    }
    void numberOfSheetsAsked() {
        QFETCH(QString, box);
        QFETCH(QVariant, answer);
        QFETCH(int, pages);
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        fx.controls.sheets = box;
        // Turns the table's answer into the form the scripted dialogs take: text for OK, nullopt
        // for Cancel. It has to be queued before run(), which asks the question from inside the
        // job.
        fx.dialogs.inputAnswers.append(answer.isValid() ? std::optional<QString>(answer.toString())
                                                        : std::nullopt);
        Outcome outcome = fx.run();
        QCOMPARE(fx.dialogs.count("input"), 1);
        QCOMPARE(fx.dialogs.last("input").text, QStringLiteral("Enter number of sheets to be printed"));
        QCOMPARE(fx.dialogs.last("input").title, QString());
        QVERIFY(!fx.controls.busy);
        // A refused job leaves the box as the user had it; a printed one resets it to "1".
        if (pages == 0) {
            QCOMPARE(outcome, Outcome::EndedInChecks);
            QCOMPARE(fx.surface.opened, 0);
            QCOMPARE(fx.controls.sheets, box);
        } else {
            QCOMPARE(outcome, Outcome::Printed);
            QCOMPARE(fx.surface.pageCount(), pages);
            // The first page comes with opening the document, so 2 sheets need 1 page break.
            QCOMPARE(fx.surface.of(Primitive::NewPage).size(), pages - 1);
            QCOMPARE(fx.controls.sheets, QStringLiteral("1"));
        }
    }

    void emptyFormPrintsOnePagePerSheet() {
        Fixture fx;
        fx.controls.sheets = QStringLiteral("3");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 3);
        QCOMPARE(fx.surface.closed, 1);
        QCOMPARE(fx.surface.texts().size(), 0);
        // Labels are counted even when there is nothing to draw on them: 3 sheets of 10 give 30.
        QCOMPARE(fx.job.labelCounter(), 30);
        QCOMPARE(fx.controls.status, QString());
    }

    // A count below 1 prints as 1. The job only reads the form: it tells its host the counts it
    // printed (the Print Control window keeps them in the form) and leaves the form as it was.
    void countBelowOnePrintsOne_data() {
        // The labels column is rows times columns after each count below 1 is raised to 1: -3 by
        // -1 becomes 1 by 1, one label, and 5 by 0 becomes five. The raised columns hold what the
        // job tells its host, with 0 for being told nothing.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("raisedRows");
        QTest::addColumn<int>("raisedColumns");
        QTest::newRow("row count 0: one row of two labels") << 0 << 2 << 2 << 1 << 2;
        QTest::newRow("column count 0: five rows of one") << 5 << 0 << 5 << 5 << 1;
        QTest::newRow("both negative: one label") << -3 << -1 << 1 << 1 << 1;
        QTest::newRow("counts of 1 and more: nothing told") << 5 << 2 << 10 << 0 << 0;
    }
    void countBelowOnePrintsOne() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, labels);
        QFETCH(int, raisedRows);
        QFETCH(int, raisedColumns);
        // One sheet is printed here, so the number of texts equals the number of labels. The last
        // two comparisons read the document again to show that the raised counts were not written
        // back into it.
        Fixture fx;
        core::SheetFormat f = fx.doc.format();
        f.rowCount = std::int16_t(rows);
        f.columnCount = std::int16_t(columns);
        fx.doc.setFormat(f);
        fx.text(QStringLiteral("Card"));
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.texts().size(), labels);
        QCOMPARE(fx.job.labelCounter(), std::int64_t(labels));
        QCOMPARE(fx.controls.raisedRows, raisedRows);
        QCOMPARE(fx.controls.raisedColumns, raisedColumns);
        QCOMPARE(int(fx.doc.format().rowCount), rows);
        QCOMPARE(int(fx.doc.format().columnCount), columns);
    }

    void importFileFillsSheets() {
        // 23 records on 10-label sheets with "...": sheets 1 and 2 full, sheet 3 has text on
        // labels 1 to 3 and images on all ten.
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.image(kDot);
        fx.controls.path = fx.importFile(23);
        // Three dots in the sheets box mean: go on until the import file runs out.
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 3);
        QCOMPARE(fx.labelsWithText(1), range(1, 10));
        QCOMPARE(fx.labelsWithText(2), range(1, 10));
        QCOMPARE(fx.labelsWithText(3), range(1, 3));
        // Fixed objects print on every place of a sheet once it is begun; running out of records
        // blanks just the merged text on labels 4 to 10.
        QCOMPARE(fx.labelsWithImage(3), range(1, 10));
        QCOMPARE(fx.surface.texts(3).last(), QStringLiteral("Name 23"));
        // The box goes back to "1" after any printed job, but the file name and the status are
        // cleared because the file was used up. In importFileLongerThanTheSheets() records remain,
        // and both stay.
        QCOMPARE(fx.controls.sheets, QStringLiteral("1"));
        QCOMPARE(fx.controls.path, QString());
        QCOMPARE(fx.controls.status, QString());
        QCOMPARE(fx.job.importExhausted(), 1);
        QVERIFY(!fx.controls.busy);
    }

    void importFileLongerThanTheSheets() {
        // 2 sheets, 50 records: records 1 to 20 print; the file name and the status stay.
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.importFile(50);
        fx.controls.sheets = QStringLiteral("2");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 2);
        QStringList expected;
        for (int i = 1; i <= 20; ++i)
            expected << QStringLiteral("Name %1").arg(i);
        QCOMPARE(fx.surface.texts(), expected);
        QCOMPARE(fx.controls.sheets, QStringLiteral("1"));
        QCOMPARE(fx.controls.path, fx.dir.filePath(QStringLiteral("import.txt")));
        // Nothing clears the status when records are left, so it still names the last label that
        // was printed.
        QCOMPARE(fx.controls.status, QStringLiteral("Now printing\r\nSheet 2\r\nLabel 10"));
    }

    void noEmptySheetWhenRecordsEndWithASheet() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.image(kDot);
        // 20 records fill two sheets of 10 exactly. The job has to notice the end of the file
        // before it begins a third sheet, which would otherwise carry ten copies of the fixed
        // image and no text.
        fx.controls.path = fx.importFile(20);
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 2);
        QCOMPARE(fx.surface.texts().size(), 20);
        QCOMPARE(fx.controls.path, QString());
        QCOMPARE(fx.controls.sheets, QStringLiteral("1"));
    }

    void emptyImportFilePrintsNothing() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.importFile(0);
        fx.controls.sheets = QStringLiteral("...");
        // The first record is looked for before the surface is opened, so an empty file leaves no
        // blank page or empty document behind. The file still counts as used up and its name is
        // cleared.
        QCOMPARE(fx.run(), Outcome::NothingPrinted);
        QCOMPARE(fx.surface.opened, 0);
        QCOMPARE(fx.controls.path, QString());
    }

    // Files that break the usual layout must still end the job normally, with the whole file read.
    // The labels column is the number of records expected, all of them on the first sheet.
    void badImportFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("labels"); // labels that got text
        QByteArray binary;
        for (int i = 0; i < 65536; ++i)
            binary.append(char((i * 7919 + 13) % 256));
        QByteArray manyFields;
        for (int i = 1; i <= 1000; ++i)
            manyFields += "f" + QByteArray::number(i) + ",";
        // Two lines make two records, however many fields they have: field 1 is "f1" on label 1
        // and "second" on label 2.
        manyFields += "\r\nsecond,record\r\n";
        QTest::newRow("lines ending in CR only") << QByteArray("one\rtwo\rthree\r") << 3;
        QTest::newRow("1000 fields, then a record") << manyFields << 2;
        QTest::newRow("blank lines are no records") << QByteArray("\r\n\r\nalpha\r\n\r\nbeta\r\n\r\n") << 2;
        // 3 << 20 is 3,145,728 bytes after an opening quote that is not matched. It counts as one
        // record, and the size check at the end of the test keeps its text within the reader's
        // limit.
        QTest::newRow("3 MB without a closing quote") << (QByteArray("\"") + QByteArray(3 << 20, 'x')) << 1;
        // -1 means that the number of labels is not compared, since where records begin and end in
        // such data is of no interest here.
        QTest::newRow("binary") << binary << -1;
    }
    void badImportFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, labels);
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        const QString path = fx.dir.filePath(QStringLiteral("bad.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing writes out what QFile still buffers; the job opens the file by its path and
        // would otherwise see it cut short.
        f.close();
        fx.controls.path = path;
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        QVERIFY(!fx.controls.busy);
        QCOMPARE(fx.controls.path, QString()); // the file ran out
        if (labels >= 0)
            QCOMPARE(fx.labelsWithText(1), range(1, labels));
        // Nothing a field holds becomes longer than the record limit of the reader.
        for (const QString& t : fx.surface.texts())
            QVERIFY(t.size() <= print::ImportReader::kMaxRecordBytes);
    }

    void serialNumbersContinueAcrossSheets() {
        Fixture fx;
        // The digits give both the first number and the width, so leading zeros stay. A label's
        // number is the first one plus the labels before it: label 1 of sheet 2 has 10 before it
        // and prints 0011.
        fx.text(QStringLiteral("*Numbering* 0001"));
        fx.controls.sheets = QStringLiteral("2");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.texts(1).first(), QStringLiteral("0001"));
        QCOMPARE(fx.surface.texts(1).last(), QStringLiteral("0010"));
        QCOMPARE(fx.surface.texts(2).first(), QStringLiteral("0011")); // offset 10
    }

    void serialNumbersPast32767() {
        // 40,000 numbered labels: 400 sheets of 100; every label gets its number.
        Fixture fx;
        core::SheetFormat f = fx.doc.format();
        // Small labels let 100 fit on a sheet, so 400 sheets pass the largest signed 16-bit
        // number, 32767. The list counts from 0: index 32767 is label 32768, the first one beyond
        // that limit.
        f.labelWidth = 100;
        f.labelHeight = 100;
        f.columnCount = 10;
        f.rowCount = 10;
        fx.doc.setFormat(f);
        fx.text(QStringLiteral("*Numbering* 000001"), 0, 0);
        fx.controls.sheets = QStringLiteral("400");
        QCOMPARE(fx.run(), Outcome::Printed);
        const QStringList texts = fx.surface.texts();
        QCOMPARE(texts.size(), 40000);
        QCOMPARE(texts.at(32767), QStringLiteral("032768"));
        QCOMPARE(texts.at(32768), QStringLiteral("032769"));
        QCOMPARE(texts.last(), QStringLiteral("040000"));
    }

    void stopDuringLabel5OfSheet2() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        fx.image(kDot);
        fx.controls.sheets = QStringLiteral("3");
        // The status callback runs inside the job, so it can ask for a stop at an exact point.
        // Label 5's status comes after its own check for a stop, so label 5 is still printed and
        // label 6 is the first to see the request.
        fx.controls.onStatus = [&](const QString& s) {
            if (s == PrintJob::statusText(2, 5))
                fx.job.requestStop();
        };
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 2);
        QCOMPARE(fx.labelsWithText(2), range(1, 5));
        // Images are drawn after the sheet's texts, for the whole sheet. A stop between labels
        // therefore ends the texts at label 5 but still gives a begun sheet all ten images, and
        // then the document is closed as usual.
        QCOMPARE(fx.labelsWithImage(2), range(1, 10));
        QCOMPARE(fx.surface.closed, 1);
        QCOMPARE(fx.controls.sheets, QStringLiteral("1"));
        QCOMPARE(fx.job.stopRequested(), 1);
        QCOMPARE(fx.job.labelCounter(), 16); // label 6 was begun and saw the flag
    }

    void mergedImagesShowTheirOwnLabelsRecord() {
        // Each label's picture comes from its own record; the places of the last sheet that no
        // record reached show no merged picture, while a fixed one still prints on every place.
        Fixture fx;
        fx.image(QStringLiteral("*Import*[1]"));
        // Moved to the right of the merged picture, which covers 50 to 350 twips, so the two do
        // not overlap.
        fx.image(kDot).left = 400;
        QStringList pictures;
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            QImage img(4, 4, QImage::Format_RGB32);
            img.fill(Qt::red);
            pictures << fx.dir.filePath(QString::fromLatin1(name));
            QVERIFY(img.save(pictures.last()));
        }
        const QString file = fx.dir.filePath(QStringLiteral("pictures.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QStringList expected;
        for (int i = 0; i < 13; ++i) {
            // Since 7 leaves 1 when divided by 3, the pictures go a, b, c, a and so on.
            // Neighbouring labels differ, and a picture taken from the record before or after
            // would show.
            expected << pictures[(i * 7) % 3];
            f.write(("\"" + expected.last() + "\"\r\n").toUtf8());
        }
        f.close();
        fx.controls.path = file;
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            QStringList merged;
            int fixed = 0;
            for (const Primitive& p : fx.surface.of(Primitive::Image, page)) {
                if (p.text == kDot)
                    ++fixed;
                else
                    merged << p.text;
            }
            // 13 records give labels 1 to 10 of page 1 and 1 to 3 of page 2, in file order;
            // mid(10, 3) picks the last three. Comparing whole lists also catches a merged picture
            // on any of the seven places left over.
            QCOMPARE(merged, expected.mid((page - 1) * 10, page == 1 ? 10 : 3));
            QCOMPARE(fixed, 10);
        }
    }

    void stopIsSeenAtTheNextLabelsYield() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        fx.controls.sheets = QStringLiteral("1");
        int yields = 0;
        // The job yields once for each label and looks at the stop request after that, before
        // drawing. Asked for in the third yield, the stop keeps label 3 off the sheet, and labels
        // 1 and 2 remain.
        fx.controls.onYield = [&] {
            if (++yields == 3)
                fx.job.requestStop();
        };
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.labelsWithText(1), range(1, 2));
    }

    // Ending exactly on the paper's edge is allowed; one twip more is not. Downwards 1440 + 14400
    // = 15840 fits and 1441 does not; across, 2160 + 10080 = 12240 fits and 2161 does not.
    void fitWarnings_data() {
        QTest::addColumn<float>("topMargin");
        QTest::addColumn<float>("leftMargin");
        QTest::addColumn<QStringList>("warnings");
        const QString v = QStringLiteral("Warning! Labels may not fit on page (vertical).  OK to proceed?");
        const QString h = QStringLiteral("Warning! Labels may not fit on page (horizontal).  OK to proceed?");
        // 5 rows of 2880 = 14400, 2 columns of 5040 = 10080; Letter is 15840 x 12240.
        QTest::newRow("grid ends at the paper's bottom") << 1440.0f << 720.0f << QStringList{};
        QTest::newRow("one twip lower") << 1441.0f << 720.0f << QStringList{v};
        QTest::newRow("grid ends at the paper's right edge") << 720.0f << 2160.0f << QStringList{};
        QTest::newRow("one twip wider") << 720.0f << 2161.0f << QStringList{h};
        QTest::newRow("both") << 1441.0f << 2161.0f << QStringList{v, h};
    }
    void fitWarnings() {
        QFETCH(float, topMargin);
        QFETCH(float, leftMargin);
        QFETCH(QStringList, warnings);
        // Both answers are tried for each row. Where no warning is due the two passes are alike
        // and must both print.
        for (bool proceed : {true, false}) {
            Fixture fx;
            core::SheetFormat f = fx.doc.format();
            f.topMargin = topMargin;
            f.leftMargin = leftMargin;
            fx.doc.setFormat(f);
            fx.text(QStringLiteral("Card"));
            // One answer is queued for each warning that could come. After Cancel in the first box
            // the second question is not asked, so its answer stays unused.
            for (int i = 0; i < warnings.size(); ++i)
                fx.dialogs.messageAnswers.append(proceed ? core::MsgResult::Ok : core::MsgResult::Cancel);
            Outcome outcome = fx.run();
            QStringList asked;
            for (const DialogCall& c : fx.dialogs.calls) {
                asked << c.text;
                QCOMPARE(c.title, QStringLiteral("Warning"));
                QCOMPARE(c.buttons, core::MsgButtons::OkCancel);
                QCOMPARE(c.icon, core::MsgIcon::Exclamation);
            }
            if (proceed || warnings.isEmpty()) {
                QCOMPARE(asked, warnings);
                QCOMPARE(outcome, Outcome::Printed);
            } else {
                QCOMPARE(asked, warnings.mid(0, 1)); // Cancel in the first box ends the job
                QCOMPARE(outcome, Outcome::EndedInChecks);
                QCOMPARE(fx.surface.opened, 0);
            }
        }
    }

    // A sheet of labels with no width or height is asked about before anything is printed.
    void zeroSizeLabelsAreWarnedAbout_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<bool>("warned");
        QTest::newRow("no width") << 0.0f << 2880.0f << true;
        QTest::newRow("no height") << 5040.0f << 0.0f << true;
        QTest::newRow("neither") << 0.0f << 0.0f << true;
        // The smallest whole size passes: the warning is about a size of zero, not about small
        // labels.
        QTest::newRow("one twip each") << 1.0f << 1.0f << false;
    }
    void zeroSizeLabelsAreWarnedAbout() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(bool, warned);
        for (bool proceed : {true, false}) {
            Fixture fx;
            core::SheetFormat f = fx.doc.format();
            f.labelWidth = width;
            f.labelHeight = height;
            fx.doc.setFormat(f);
            fx.text(QStringLiteral("Card"));
            // Queued for the one-twip row as well, where nothing asks for it; the count of 0
            // messages shows that it was not used.
            fx.dialogs.messageAnswers.append(proceed ? core::MsgResult::Ok : core::MsgResult::Cancel);
            const Outcome outcome = fx.run();
            if (!warned) {
                QCOMPARE(fx.dialogs.count("message"), 0);
                QCOMPARE(outcome, Outcome::Printed);
                continue;
            }
            // One question covers both sides: a label with neither width nor height is still asked
            // about once.
            QCOMPARE(fx.dialogs.count("message"), 1);
            const DialogCall c = fx.dialogs.last("message");
            QCOMPARE(c.text, PrintJob::zeroSizeWarning());
            QCOMPARE(c.buttons, core::MsgButtons::OkCancel);
            QCOMPARE(c.icon, core::MsgIcon::Exclamation);
            QCOMPARE(outcome, proceed ? Outcome::Printed : Outcome::EndedInChecks);
            QCOMPARE(fx.surface.opened, proceed ? 1 : 0);
        }
    }

    // Positions count from the printable area, which starts 360 twips in from the paper's edge.
    // Without a stock the result is held at 0: 200 - 360 = -160 becomes 0. With a stock it is kept
    // as it is: 225 - 360 = -135.
    void labelPlacement_data() {
        QTest::addColumn<float>("leftMargin");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<double>("firstColumnX");
        QTest::newRow("leftMargin 200 prints at x = 0") << 200.0f << false << 0.0;
        QTest::newRow("leftMargin 360") << 360.0f << false << 0.0;
        QTest::newRow("leftMargin 720") << 720.0f << false << 360.0;
        // A catalogue stock's margins count from the paper's corner, exactly: 225 twips from the
        // paper is 135 twips before a printable area that starts 360 in.
        QTest::newRow("stock: leftMargin 225 prints at x = -135") << 225.0f << true << -135.0;
        QTest::newRow("stock: leftMargin 720") << 720.0f << true << 360.0;
    }
    void labelPlacement() {
        QFETCH(float, leftMargin);
        QFETCH(bool, stock);
        QFETCH(double, firstColumnX);
        Fixture fx;
        core::SheetFormat f = fx.doc.format();
        // Giving the format a paper size is what makes it a stock here; with both left unset the
        // margins follow the other rule.
        if (stock) {
            f.paperWidth = 12240;
            f.paperHeight = 15840;
        }
        f.leftMargin = leftMargin;
        fx.doc.setFormat(f);
        fx.text(QStringLiteral("Card"), 0, 0);
        QCOMPARE(fx.run(), Outcome::Printed);
        const auto texts = fx.surface.of(Primitive::Text);
        QList<double> xs;
        // Five rows repeat the same two columns, so each x is kept once, in the order it is first
        // met: the first column and then the one 5040 twips further on.
        for (const Primitive& p : texts)
            if (p.text == QStringLiteral("Card") && !xs.contains(p.rect.left()))
                xs.append(p.rect.left());
        QCOMPARE(xs, (QList<double>{firstColumnX, firstColumnX + 5040}));
        QCOMPARE(fx.doc.format().leftMargin, leftMargin); // the format keeps its margins
    }

    void printableOffsetOfThePrinter() {
        // A printer whose printable area starts 250 twips in places label 1 at (720, 720) too.
        Fixture fx;
        // The two offsets differ so that mixing up x and y would show: the text is expected at
        // (470, 420).
        fx.surface.offset = QPointF(250, 300);
        fx.text(QStringLiteral("Card"), 0, 0);
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.of(Primitive::Text).at(0).rect.topLeft(), QPointF(720 - 250, 720 - 300));
    }

    void jobEndingInChecksLeavesNoDocument() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        QCOMPARE(fx.run(), Outcome::EndedInChecks);
        // The next job, now with its import file, starts its own document on page 1.
        fx.controls.path = fx.importFile(3);
        fx.controls.sheets = QStringLiteral("1");
        QCOMPARE(fx.run(), Outcome::Printed);
        // The count covers both runs on this surface: 1 means the job that failed its checks did
        // not open it. A document left open by the first run would also shift the page numbers
        // below.
        QCOMPARE(fx.surface.opened, 1);
        QCOMPARE(fx.surface.pageCount(), 1);
        QCOMPARE(fx.surface.texts(), (QStringList{"Name 1", "Name 2", "Name 3"}));
    }

    void deviceFailureIsReported() {
        Fixture fx;
        // The failure comes after the checks have passed and the job has become busy, so the busy
        // state must be undone on this way out as well.
        fx.surface.openFails = true;
        fx.text(QStringLiteral("Card"));
        QCOMPARE(fx.run(), Outcome::DeviceFailed);
        QCOMPARE(fx.dialogs.count("message"), 1);
        QVERIFY(!fx.controls.busy);
    }

    void drawingOrderOnALabel() {
        // Crop marks, shapes, lines, text slots, rotated texts; the sheet's images last.
        Fixture fx;
        // A single label gives each kind of object one turn, so the recorded kinds can be compared
        // as one list.
        fx.oneCardASheet();
        fx.controls.cropMarks = true;
        fx.text(QStringLiteral("Text"));
        int lineSlot = fx.doc.nextSlot();
        // A line or shape shares its slot with a text object whose tag says what the slot holds.
        // The objects are added here in another order than the expected one, so the result shows
        // the job's order and not that of creation.
        fx.doc.createText(lineSlot).tag = QStringLiteral("line");
        core::LineElement& l = fx.doc.createLine(lineSlot);
        l.x2 = 500;
        int shapeSlot = fx.doc.nextSlot();
        fx.doc.createText(shapeSlot).tag = QStringLiteral("square");
        fx.doc.createShape(shapeSlot).tag = QStringLiteral("square");
        fx.image(kDot);
        int r = fx.doc.nextRotated();
        core::RotatedTextElement& rt = fx.doc.createRotated(r);
        rt.caption = QStringLiteral("Turned");
        rt.width = 900;
        rt.height = 300;
        QCOMPARE(fx.run(), Outcome::Printed);
        QList<Primitive::Kind> kinds;
        for (const Primitive& p : fx.surface.primitives)
            if (!(p.kind == Primitive::Text && p.text.trimmed().isEmpty()))
                kinds.append(p.kind);
        QList<Primitive::Kind> expected;
        // The crop marks of one label are ten lines, and they come before anything of the design.
        for (int i = 0; i < 10; ++i)
            expected.append(Primitive::Line);
        expected << Primitive::Box << Primitive::Line << Primitive::Text << Primitive::Rotated
                 << Primitive::Image;
        QCOMPARE(kinds, expected);
    }

    void sheetLimitStopsEarly() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.importFile(50);
        fx.controls.sheets = QStringLiteral("...");
        // Sets a limit of the job's own below what the file would fill: 50 records need five
        // sheets, but printing ends after 2 x 10 labels.
        fx.job.sheetLimit = 2;
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 2);
        QCOMPARE(fx.surface.texts().size(), 20);
    }

    // "..." stops at 9999 sheets; the records left past them are counted and told at the end.
    void recordsPastTheSheetLimitAreCounted_data() {
        // With one card a sheet, the records left are the total less 9999: 10024 leaves 25.
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("left");
        QTest::newRow("exactly 9999 sheets") << 9999 << 0;
        QTest::newRow("one more") << 10000 << 1;
        QTest::newRow("25 more") << 10024 << 25;
    }
    void recordsPastTheSheetLimitAreCounted() {
        QFETCH(int, records);
        QFETCH(int, left);
        Fixture fx;
        fx.oneCardASheet();
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.importFile(records);
        fx.controls.sheets = QStringLiteral("...");
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 9999);
        QCOMPARE(fx.job.recordsLeft(), std::int64_t(left));
        // When the records end exactly at the limit there is nothing to report, so no message may
        // appear.
        if (left == 0) {
            QCOMPARE(fx.dialogs.count("message"), 0);
            return;
        }
        QCOMPARE(fx.dialogs.count("message"), 1);
        QCOMPARE(fx.dialogs.last("message").text, PrintJob::recordsLeftText(left, 9999));
        QVERIFY(fx.dialogs.last("message").text.contains(QString::number(left)));
    }

    // Without a limit on "..." (the command line's job) every record prints, past 9999 sheets, and
    // the last record is the last label printed.
    void everyRecordPrintsWithoutAFileSheetLimit() {
        Fixture fx;
        fx.oneCardASheet();
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.importFile(10024);
        fx.controls.sheets = QStringLiteral("...");
        // 0 stands for no limit. The three dots would otherwise stop at 9999 sheets, as in the
        // test before.
        fx.job.fileSheetLimit = 0;
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 10024);
        QCOMPARE(fx.job.sheetsPrinted(), 10024);
        QCOMPARE(fx.job.recordsLeft(), std::int64_t(0));
        QCOMPARE(fx.dialogs.count("message"), 0);
        const QStringList last = fx.surface.texts(10024);
        QCOMPARE(last.size(), 1);
        QCOMPARE(last.first(), QStringLiteral("Name 10024"));
        // Looks at a page just past the usual limit, to show that sheet and record still go
        // together there.
        QCOMPARE(fx.surface.texts(10000), QStringList{QStringLiteral("Name 10000")});
    }

    // A number of sheets given by hand leaves the rest of the file without a word.
    void recordsPastAGivenNumberOfSheetsAreNotCounted() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        fx.controls.path = fx.importFile(50);
        fx.controls.sheets = QStringLiteral("2");
        QCOMPARE(fx.run(), Outcome::Printed);
        // 30 of the 50 records are not printed, yet the count stays 0: it is kept for files cut
        // off by the limit on "...", not for a number the user chose.
        QCOMPARE(fx.job.recordsLeft(), std::int64_t(0));
        QCOMPARE(fx.dialogs.count("message"), 0);
    }

    void designValuesThatAreNoNumbers() {
        // A design built in memory may hold values no form file gives (the reader clamps them):
        // such objects draw nothing, everything else prints, and every primitive is a number.
        Fixture fx;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        fx.text(QStringLiteral("left is no number"), nan, 100);
        fx.text(QStringLiteral("Fine"), 100, 100);
        core::TextElement& huge = fx.text(QString(20000, u'W'), 100, 600);
        // Tests a finite but absurd value, beside the NaN and infinite ones, on a text long enough
        // to strain measuring and wrapping.
        huge.fontSize = 1e30f;
        int s1 = fx.doc.nextSlot();
        fx.doc.createText(s1).tag = QStringLiteral("square");
        core::ShapeElement& sq = fx.doc.createShape(s1);
        sq.tag = QStringLiteral("square");
        sq.width = inf;
        sq.borderWidth = 32767;
        int s2 = fx.doc.nextSlot();
        fx.doc.createText(s2).tag = QStringLiteral("circle");
        core::ShapeElement& ci = fx.doc.createShape(s2);
        ci.tag = QStringLiteral("circle");
        ci.height = nan;
        int s3 = fx.doc.nextSlot();
        fx.doc.createText(s3).tag = QStringLiteral("line");
        fx.doc.createLine(s3).x2 = nan;
        int r = fx.doc.nextRotated();
        core::RotatedTextElement& rt = fx.doc.createRotated(r);
        rt.caption = QStringLiteral("*Numbering* 1");
        rt.top = nan;
        rt.width = 500;
        rt.height = 300;
        QCOMPARE(fx.run(), Outcome::Printed);
        // Once on each of the ten labels: the broken objects around it must not end a label or the
        // job.
        QCOMPARE(fx.surface.texts().count(QStringLiteral("Fine")), 10);
        for (const Primitive& p : fx.surface.primitives)
            QVERIFY(std::isfinite(p.rect.x()) && std::isfinite(p.rect.y()) && std::isfinite(p.rect.width()) &&
                    std::isfinite(p.rect.height()));
        // The font size is held to 1000 points.
        for (const Primitive& p : fx.surface.of(Primitive::Text))
            QVERIFY(p.fontTwips <= 20000);
    }

    void busyJobRefusesASecondRun() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        // Starts with a value the refused run must not return, so the last comparison also fails
        // if the callback was not reached.
        Outcome inner = Outcome::Printed;
        bool tried = false;
        // The yield lets the host act in the middle of a job, which is where a second start could
        // come from. The flag limits the attempt to the first yield, and the outer job must go on
        // to its normal end.
        fx.controls.onYield = [&] {
            if (!tried) {
                tried = true;
                inner = fx.job.run(fx.surface, fx.controls);
            }
        };
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(inner, Outcome::Busy);
    }

    // An EAN-13 symbol merged from field 1: record 14 holds letters. The job reads each sheet's
    // records and encodes its symbols before the sheet begins; at the failing label it stops
    // (nothing of that sheet is printed) or, when the user chooses to go on, prints the label
    // without its symbol and says how many labels went without at the end.
    void symbolThatCannotBeEncoded_data() {
        // 15 records on sheets of 10 make two sheets. Stopping at record 14 leaves sheet 1 with
        // its 10 symbols; stopping at record 3 leaves nothing printed; going on prints both sheets
        // with 14 symbols.
        QTest::addColumn<int>("answer"); // -1: not asked (left out beforehand), 0 No, 1 Yes
        QTest::addColumn<int>("badRecord");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("symbols");
        QTest::newRow("stop on sheet 2") << 0 << 14 << int(Outcome::SymbolFailed) << 1 << 10;
        QTest::newRow("stop on sheet 1") << 0 << 3 << int(Outcome::SymbolFailed) << 0 << 0;
        QTest::newRow("go on when asked") << 1 << 14 << int(Outcome::Printed) << 2 << 14;
        QTest::newRow("left out beforehand") << -1 << 14 << int(Outcome::Printed) << 2 << 14;
    }
    void symbolThatCannotBeEncoded() {
        QFETCH(int, answer);
        QFETCH(int, badRecord);
        QFETCH(int, outcome);
        QFETCH(int, pages);
        QFETCH(int, symbols);
        Fixture fx;
        core::TextElement& e = fx.text(QStringLiteral("*Import*[1]"), 200, 200);
        // The tag turns the text object into a bar code, and linkItem chooses its kind, here
        // EAN-13. The caption then supplies the data to encode and is merged like any other text.
        e.tag = QStringLiteral("symbol");
        e.linkItem = core::symbolLinkItem(13);
        e.width = 1800;
        e.height = 1300;
        const QString path = fx.dir.filePath(QStringLiteral("codes.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 15; ++i)
            f.write(i == badRecord ? QByteArray("12A4567890128\r\n") : QByteArray("9501101530003\r\n"));
        f.close();
        fx.controls.path = path;
        fx.controls.sheets = QStringLiteral("...");
        // With this set, bad symbols are dropped without a question, so no answer is queued for
        // it.
        fx.job.leaveOutBadSymbols = answer < 0;
        if (answer >= 0)
            fx.dialogs.messageAnswers << (answer ? core::MsgResult::Yes : core::MsgResult::No);
        QCOMPARE(int(fx.run()), outcome);
        QCOMPARE(fx.surface.pageCount(), pages);
        QCOMPARE(fx.surface.opened, pages > 0 ? 1 : 0);
        // One symbol of 30 rectangles (the bars of EAN-13) per label printed with one.
        QCOMPARE(fx.surface.of(Primitive::FillRect).size(), qsizetype(symbols) * 30);
        // Turns the record's place in the file into label and sheet on a grid of ten: record 14
        // gives 13 % 10 + 1 = 4 and 13 / 10 + 1 = 2. The message must name all three numbers.
        const int label = (badRecord - 1) % 10 + 1, sheet = (badRecord - 1) / 10 + 1;
        if (answer >= 0) {
            const DialogCall ask = fx.dialogs.calls.first();
            QCOMPARE(ask.buttons, core::MsgButtons::YesNo);
            QVERIFY2(ask.text.startsWith(
                         QStringLiteral("Label %1 of sheet %2 (record %3): the EAN-13 data \"12A4567890128\"")
                             .arg(label)
                             .arg(sheet)
                             .arg(badRecord)),
                     qPrintable(ask.text));
            QVERIFY(ask.text.contains(QStringLiteral("Invalid character in data")));
        } else {
            // Leaving symbols out by choice is not a failure, so no failure text is kept.
            QVERIFY(fx.job.symbolFailure().isEmpty());
        }
        // The label without its symbol still counts as printed, so 15 labels are reported and one
        // of them without a bar code. That report comes at the end, as the last message, after any
        // question.
        if (outcome == int(Outcome::Printed)) {
            QCOMPARE(fx.job.labelsWithoutSymbol(), std::int64_t(1));
            QCOMPARE(
                fx.dialogs.last(QStringLiteral("message")).text,
                QStringLiteral("1 label was printed without a bar code whose data could not be encoded."));
            QCOMPARE(fx.job.labelsPrinted(), std::int64_t(15));
        } else {
            // The question was the one message: a job the user stopped does not report labels
            // without a symbol as well.
            QCOMPARE(fx.dialogs.count(QStringLiteral("message")), 1);
            QCOMPARE(fx.job.sheetsPrinted(), pages);
        }
    }

    // A constant symbol and a numbered one: the numbered data is checked label by label with the
    // serial number the label will print.
    void numberedSymbolIsCheckedWithItsLabelsNumber() {
        Fixture fx;
        // The last of 13 digits is a check digit. Twelve nines weighted 1 and 3 in turn add up to
        // 54 + 162 = 216, which needs a 4 to reach 220, so the 8 here is wrong on the very first
        // label.
        core::TextElement& e = fx.text(QStringLiteral("*Numbering* 9999999999998"), 200, 200);
        e.tag = QStringLiteral("symbol");
        e.linkItem = core::symbolLinkItem(13); // 13 digits: only the one with the right check digit
        e.width = 1800;
        e.height = 1300;
        fx.controls.sheets = QStringLiteral("1");
        // Without asking, the first bad symbol ends the job and its description is kept in
        // symbolFailure(). No record number is expected in it, because the number comes from the
        // label count and not from an import file.
        fx.job.askAboutSymbols = false;
        QCOMPARE(fx.run(), Outcome::SymbolFailed);
        QVERIFY2(fx.job.symbolFailure().startsWith(
                     QStringLiteral("Label 1 of sheet 1: the EAN-13 data \"9999999999998\"")),
                 qPrintable(fx.job.symbolFailure()));
        QVERIFY(fx.job.symbolFailure().contains(QStringLiteral("check digit")));
        QCOMPARE(fx.surface.opened, 0);
    }

    // Start at label N: on a 2 x 5 sheet, start 7 leaves positions 1 to 6 blank and puts record 1
    // at position 7; the second sheet starts at label 1 again with record 5.
    void startAtLabel_data() {
        // The start is brought into the sheet's range: 99 becomes 10, the last place, and 0
        // becomes 1.
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("firstSheet");
        QTest::newRow("7") << 7 << range(7, 10);
        QTest::newRow("1") << 1 << range(1, 10);
        QTest::newRow("the last") << 10 << QList<int>{10};
        QTest::newRow("beyond the sheet: the last") << 99 << QList<int>{10};
        QTest::newRow("0: the first") << 0 << range(1, 10);
    }
    void startAtLabel() {
        QFETCH(int, start);
        QFETCH(QList<int>, firstSheet);
        Fixture fx;
        fx.text(QStringLiteral("*IMPORT*[1]"), 0, 0);
        const QString path = fx.importFile(14);
        fx.controls.path = path;
        fx.controls.sheets = QStringLiteral("...");
        fx.controls.cropMarks = true;
        fx.job.startLabel = start;
        QCOMPARE(fx.run(), Outcome::Printed);
        QCOMPARE(fx.labelsWithText(1), firstSheet);
        const QStringList texts = fx.surface.texts(1);
        QCOMPARE(texts.value(0), QStringLiteral("Name 1"));
        QCOMPARE(texts.size(), firstSheet.size());
        // Crop marks only where a label printed: ten lines each.
        QCOMPARE(int(fx.surface.of(Primitive::Line, 1).size()), 10 * int(firstSheet.size()));
        // What the first sheet did not take goes on from label 1 of the next. Start 7 uses 4 of
        // the 14 records and leaves 10, a full sheet; start 10 uses 1 and leaves 13, of which
        // sheet 2 holds 10, hence the min.
        const int left = 14 - int(firstSheet.size());
        QCOMPARE(fx.surface.texts(2).value(0), QStringLiteral("Name %1").arg(firstSheet.size() + 1));
        QCOMPARE(fx.labelsWithText(2), range(1, std::min(10, left)));
    }

    void serialNumbersBeginAtTheFirstLabelPrinted() {
        Fixture fx;
        fx.text(QStringLiteral("*Numbering* 0001"), 0, 0);
        fx.controls.sheets = QStringLiteral("2");
        fx.job.startLabel = 9;
        QCOMPARE(fx.run(), Outcome::Printed);
        // Places skipped at the start use up no numbers: labels 9 and 10 print 0001 and 0002, and
        // sheet 2 goes on with 0003 rather than 0011.
        QCOMPARE(fx.surface.texts(1), (QStringList{"0001", "0002"}));
        QCOMPARE(fx.labelsWithText(1), (QList<int>{9, 10}));
        QCOMPARE(fx.surface.texts(2).value(0), QStringLiteral("0003"));
    }

    // A shift (calibration, --offset) moves every mark of the job by exactly the shift.
    void shiftMovesEveryMark_data() {
        QTest::addColumn<QPointF>("shift");
        QTest::newRow("right and down") << QPointF(56.7, 113.4);
        QTest::newRow("left and up") << QPointF(-283.5, -28.35);
    }
    void shiftMovesEveryMark() {
        QFETCH(QPointF, shift);
        // Runs the same design on a new fixture and returns a copy of its primitives, since the
        // fixture is gone once the lambda ends. Two runs differing in nothing but the shift can
        // then be compared item by item.
        auto print = [](QPointF by) {
            auto fx = std::make_unique<Fixture>();
            fx->text(QStringLiteral("Card"), 100, 100);
            core::ShapeElement& sh = fx->doc.createShape(fx->doc.nextSlot());
            sh.tag = QStringLiteral("square");
            sh.left = 50;
            sh.top = 60;
            sh.width = 700;
            sh.height = 300;
            sh.borderStyle = 1;
            fx->controls.cropMarks = true;
            fx->job.shift = by;
            fx->run();
            return fx->surface.primitives;
        };
        const QList<Primitive> plain = print(QPointF());
        const QList<Primitive> moved = print(shift);
        QCOMPARE(moved.size(), plain.size());
        // Ten crop lines on each of ten labels make 100, and the text and shape add more. This
        // keeps the loop below from passing on an almost empty recording.
        QVERIFY(plain.size() > 100);
        for (qsizetype i = 0; i < plain.size(); ++i) {
            QCOMPARE(moved[i].kind, plain[i].kind);
            // A page break is not a mark on the paper and has no position to compare.
            if (plain[i].kind == Primitive::NewPage)
                continue;
            QCOMPARE(moved[i].rect.topLeft(), plain[i].rect.topLeft() + shift);
            QCOMPARE(moved[i].rect.size(), plain[i].rect.size());
        }
    }

    // The test sheet: every label's outline, its number and a cross at its centre, and nothing
    // of the design.
    void testSheetShowsEveryLabel() {
        Fixture fx;
        fx.text(QStringLiteral("Design text"), 0, 0);
        fx.job.shift = QPointF(10, 20);
        // Needs no controls: the test sheet has no import file or number of sheets, just the
        // form's grid and the job's shift.
        QCOMPARE(fx.job.runTestSheet(fx.surface), Outcome::Printed);
        QCOMPARE(fx.surface.pageCount(), 1);
        const auto boxes = fx.surface.of(Primitive::Box, 1);
        QCOMPARE(boxes.size(), 10);
        for (int n = 1; n <= 10; ++n) {
            // Labels are numbered along the rows: n = 4 gives c = 1 and r = 1, so its box starts
            // at (360 + 5040 + 10, 360 + 2880 + 20) = (5410, 3260).
            const int c = (n - 1) % 2, r = (n - 1) / 2;
            const QPointF o(360 + c * 5040 + 10, 360 + r * 2880 + 20); // margins 720 less the 360 offset
            QCOMPARE(boxes[n - 1].rect, QRectF(o, QSizeF(5040, 2880)));
        }
        QStringList numbers;
        for (int n = 1; n <= 10; ++n)
            numbers << QString::number(n);
        // Comparing the whole list also shows that the design's own text was not printed.
        QCOMPARE(fx.surface.texts(1), numbers);
        const auto lines = fx.surface.of(Primitive::Line, 1);
        // Two strokes for each label's cross.
        QCOMPARE(lines.size(), 20);
        // The cross of label 1 crosses at its centre.
        QCOMPARE(lines[0].rect.center(), QPointF(360 + 10 + 2520, 360 + 20 + 1440));
        QCOMPARE(lines[1].rect.center(), QPointF(360 + 10 + 2520, 360 + 20 + 1440));
    }

    // The calibration page is never shifted: its crosses lie 1440 twips in from the paper's edges.
    void calibrationPageMarks() {
        Fixture fx;
        // A large shift is set on purpose, so that marks moved by it would miss the positions
        // expected below.
        fx.job.shift = QPointF(500, 500);
        QCOMPARE(fx.job.runCalibrationPage(fx.surface), Outcome::Printed);
        const auto lines = fx.surface.of(Primitive::Line, 1);
        // Looks for a line by its exact two ends, start first, anywhere on the page, so the test
        // does not depend on the order in which the marks are drawn.
        auto has = [&](QPointF a, QPointF b) {
            for (const Primitive& p : lines)
                if (p.rect.topLeft() == a && p.rect.bottomRight() == b)
                    return true;
            return false;
        };
        const QPointF off(360, 360); // page twips start at the printable area
        // The horizontal stroke of the top left cross, 360 twips to each side of its centre: from
        // 1080 to 1800 on the paper, which is 720 to 1440 from the printable area.
        QVERIFY(has(QPointF(1440 - 360, 1440) - off, QPointF(1440 + 360, 1440) - off));
        // The upright stroke of the bottom right cross on Letter paper, centred at 12240 - 1440 =
        // 10800 across and 15840 - 1440 = 14400 down.
        QVERIFY(has(QPointF(12240 - 1440, 15840 - 1440 - 360) - off,
                    QPointF(12240 - 1440, 15840 - 1440 + 360) - off));
        // A numbered tick every 10 mm along the top ruler: "10" at 10 mm.
        QVERIFY(fx.surface.texts(1).contains(QStringLiteral("10")));
        // An inch is 1440 twips or 25.4 mm, so 10 mm is about 566.9 twips from the paper's left
        // edge. The tick is 200 twips long and ends at 1440 down, level with the centres of the
        // upper crosses.
        QVERIFY(has(QPointF(10 * 1440 / 25.4, 1440 - 200) - off, QPointF(10 * 1440 / 25.4, 1440) - off));
    }
};

// Supplies main() with the Qt application object that fonts and images need, and runs the slots of
// the class.
QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
