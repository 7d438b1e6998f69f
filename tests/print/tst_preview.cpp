// SPDX-License-Identifier: GPL-3.0-or-later
// Any sheet of a job on its own: the print job started at sheet N (from the sheet index of its
// import file) prints exactly what a job from the first sheet prints on page N; the preview
// steps to the last sheet of a long job, draws sheet N as the PDF's page N, and closes after the
// message of a missing import file.

#include "ScriptedDialogs.h"
#include "WriteFile.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "print/ImportIndex.h"
#include "print/ImportReader.h"
#include "print/Preview.h"
#include "print/PrintControlWindow.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfacePainter.h"
#include "print/PrintSurfaceRecorder.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace print;

namespace {

// 2 columns by 3 rows of cards: a merged name, a serial number and a frame on each.
void buildForm(document::FormDocument& doc, const QString& caption) {
    core::SheetFormat f;
    f.leftMargin = 720;
    f.topMargin = 720;
    f.labelWidth = 5040;
    f.labelHeight = 2880;
    f.columnCount = 2;
    f.rowCount = 3;
    doc.setFormat(f);
    core::TextElement& e = doc.createText(doc.nextSlot());
    e.tag = QStringLiteral("text");
    e.caption = caption;
    e.left = 200;
    e.top = 200;
    e.fontSize = 14;
    e.foreColor = core::kBlack;
    core::TextElement& n = doc.createText(doc.nextSlot());
    n.tag = QStringLiteral("text");
    n.caption = QStringLiteral("*Numbering* 00001");
    n.left = 200;
    n.top = 1400;
    n.fontSize = 14;
    n.foreColor = core::kBlack;
}

using testsupport::writeFile;

// What one page of a recording holds, as comparable lines.
QStringList pageContent(const PrintSurfaceRecorder& surface, int page) {
    QStringList out;
    for (const Primitive& p : surface.primitives) {
        if (p.page != page || p.kind == Primitive::NewPage)
            continue;
        out << QStringLiteral("%1 %2,%3 %4x%5 %6")
                   .arg(int(p.kind))
                   .arg(p.rect.x())
                   .arg(p.rect.y())
                   .arg(p.rect.width())
                   .arg(p.rect.height())
                   .arg(p.text);
    }
    return out;
}

int pageCount(const PrintSurfaceRecorder& surface) {
    int pages = 0;
    for (const Primitive& p : surface.primitives)
        pages = std::max(pages, p.page);
    return pages;
}

QImage renderPdfPage(const QString& pdf, int page, const QString& out) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, out});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Waits (at most 10 s) until the preview's sheet index is built; false when it is not.
bool waitForIndex(Preview* p) {
    if (p->indexReady())
        return true;
    QSignalSpy built(p, &Preview::indexBuilt);
    return built.wait(10000);
}

// The share of pixels that differ by more than anti-aliasing does.
double differentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 different = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(int(pa[x]) - int(pb[x])) > 64)
                ++different;
    }
    return double(different) / (double(a.width()) * a.height());
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    // The reader goes back to a record's start and reads it again, whatever lay before it.
    void readerSeeksBackToARecord() {
        ImportReader reader;
        reader.setData(QByteArray("\xEF\xBB\xBF"
                                  "a;1\r\n\r\n\"b\r\nline\";2\rc;3\n"));
        QString record;
        QList<qint64> starts;
        QStringList records;
        while (!reader.atEnd()) {
            starts << reader.position();
            reader.readRecord(record);
            records << record;
        }
        QCOMPARE(records.size(), 3);
        for (int i = 2; i >= 0; --i) {
            QVERIFY(reader.seek(starts[i]));
            QVERIFY(reader.readRecord(record));
            QCOMPARE(record, records[i]);
            QCOMPARE(reader.separator(), ';');
        }
    }

    // A job started at sheet N prints on its one sheet exactly what the whole job prints on
    // page N: the records (also a record whose copies run over a sheet's end), the serial
    // numbers, the last, partly filled sheet, and a first sheet begun past its first label.
    void jobStartedAtASheetPrintsThatSheet_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("sheets");
        QTest::addColumn<int>("startLabel");
        QByteArray plain;
        for (int i = 1; i <= 40; ++i)
            plain += QStringLiteral("\"Name %1\",\"Street %1\"\r\n").arg(i).toUtf8();
        QTest::newRow("one label a record") << plain << false << QString() << QStringLiteral("...") << 1;
        QTest::newRow("started at label 5") << plain << false << QString() << QStringLiteral("...") << 5;
        QByteArray copies = "name;copies\n";
        for (int i = 1; i <= 25; ++i)
            copies += QStringLiteral("N%1;%2\n").arg(i).arg(i % 4 == 0 ? 9 : i % 3 + 1).toUtf8();
        QTest::newRow("copies across sheets, names")
            << copies << true << QStringLiteral("copies") << QStringLiteral("...") << 1;
        QTest::newRow("copies, started at the last label")
            << copies << true << QStringLiteral("copies") << QStringLiteral("...") << 6;
        QByteArray multiline = "\xEF\xBB\xBF";
        for (int i = 1; i <= 17; ++i)
            multiline += QStringLiteral("\"Name\r\n%1\",x\r\n\r\n").arg(i).toUtf8();
        QTest::newRow("quoted line breaks, blank lines")
            << multiline << false << QString() << QStringLiteral("4") << 3;
    }
    void jobStartedAtASheetPrintsThatSheet() {
        QFETCH(QByteArray, file);
        QFETCH(bool, header);
        QFETCH(QString, quantity);
        QFETCH(QString, sheets);
        QFETCH(int, startLabel);
        QTemporaryDir dir;
        const QString path = writeFile(dir.filePath(QStringLiteral("import.txt")), file);
        document::FormDocument doc;
        buildForm(doc, header ? QStringLiteral("*Import* [name]") : QStringLiteral("*Import* [1]"));
        ScriptedDialogs dialogs;
        const auto controlsFor = [&] {
            PrintJobControls c;
            c.sheets = sheets;
            c.path = path;
            c.header = header;
            c.quantity = quantity;
            return c;
        };
        PrintSurfaceRecorder whole;
        {
            PrintJobControls c = controlsFor();
            PrintJob job(doc, dialogs);
            job.startLabel = startLabel;
            QCOMPARE(job.run(whole, c), PrintJob::Outcome::Printed);
        }
        const int pages = pageCount(whole);
        QVERIFY(pages >= 3);
        const std::shared_ptr<print::ImportIndex> index = print::ImportIndex::of({path, 0, header, quantity});
        QVERIFY(index);
        QVERIFY(index->waitComplete(20000));
        if (sheets == QStringLiteral("..."))
            QCOMPARE(index->sheetCount(6, startLabel), std::int64_t(pages));
        for (int sheet = 1; sheet <= pages; ++sheet) {
            PrintSurfaceRecorder one;
            PrintJobControls c = controlsFor();
            PrintJob job(doc, dialogs);
            job.startLabel = startLabel;
            job.startAt = index->sheetStart(sheet, 6, startLabel);
            job.sheetLimit = 1;
            QCOMPARE(job.run(one, c), PrintJob::Outcome::Printed);
            QCOMPARE(pageCount(one), 1);
            QCOMPARE(pageContent(one, 1), pageContent(whole, sheet));
        }
        QCOMPARE(dialogs.calls.size(), 0);
    }

    // Without an import file the serial numbers of a sheet far on follow from its number alone.
    void jobStartedFarOnNumbersItsLabels() {
        document::FormDocument doc;
        buildForm(doc, QStringLiteral("Card"));
        ScriptedDialogs dialogs;
        PrintJobControls c;
        c.sheets = QStringLiteral("2000000000");
        PrintJob job(doc, dialogs);
        job.startAt.sheet = 2000000000;
        job.startAt.labelsBefore = std::int64_t(2000000000 - 1) * 6;
        job.sheetLimit = 1;
        PrintSurfaceRecorder one;
        QCOMPARE(job.run(one, c), PrintJob::Outcome::Printed);
        QCOMPARE(pageCount(one), 1);
        const QStringList texts = one.texts(1);
        // "00001" advanced by 11,999,999,994 to 11,999,999,999 labels, in its five digits.
        QCOMPARE(texts, QStringList({"Card", "99995", "Card", "99996", "Card", "99997", "Card", "99998",
                                     "Card", "99999", "Card", "00000"}));
        QCOMPARE(job.labelCounter(), std::int64_t(12000000000));
    }

    // Stepping through a job of many more than a hundred sheets to its last one; each step draws
    // one sheet, the index having counted the sheets in the background.
    // A two-sided job's preview steps front 1, back 1, front 2, ...: the back page shows the
    // back design's text of the same records.
    void twoSidedPreviewStepsThroughFrontsAndBacks() {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 1; i <= 8; ++i)
            bytes += QStringLiteral("Person %1\n").arg(i).toUtf8();
        const QString path = writeFile(dir.filePath(QStringLiteral("people.txt")), bytes);
        document::FormDocument doc;
        buildForm(doc, QStringLiteral("*Import* [1]"));
        doc.showSide(document::Side::Back);
        core::TextElement& back = doc.createText(doc.nextSlot());
        back.tag = QStringLiteral("text");
        back.caption = QStringLiteral("*Import*Back of [1]");
        back.left = 100;
        back.top = 100;
        doc.showSide(document::Side::Front);
        ScriptedDialogs dialogs;
        PrintJobControls controls;
        controls.sheets = QStringLiteral("...");
        controls.path = path;
        controls.sides = int(PrintJob::Sides::LongEdge);
        QPointer<Preview> p = new Preview(doc, dialogs, 100, controls, PrintControlWindow::pdfPrinterName(),
                                          QPageSize(QPageSize::Letter));
        QCOMPARE(p->outcome(), PrintJob::Outcome::Printed);
        QVERIFY(waitForIndex(p));
        QCOMPARE(p->pageCount(), 2); // 8 records, 6 a sheet
        auto* label = p->findChild<QLabel*>(QStringLiteral("pageLabel"));
        auto* next = p->findChild<QToolButton*>(QStringLiteral("nextButton"));
        auto* previous = p->findChild<QToolButton*>(QStringLiteral("previousButton"));
        QCOMPARE(label->text(), QStringLiteral("Sheet 1 of 2, front"));
        QCOMPARE(p->view()->pageCount(), 2);
        const QStringList steps = {QStringLiteral("Sheet 1 of 2, back"),
                                   QStringLiteral("Sheet 2 of 2, front"),
                                   QStringLiteral("Sheet 2 of 2, back")};
        for (const QString& expected : steps) {
            QVERIFY(next->isEnabled());
            QTest::mouseClick(next, Qt::LeftButton);
            QCOMPARE(label->text(), expected);
            QCOMPARE(p->view()->currentPage(), p->backShown() ? 2 : 1);
        }
        QVERIFY(!next->isEnabled());
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Sheet 2 of 2, front"));
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Sheet 1 of 2, back"));
        QCOMPARE(p->currentPage(), 1);
        delete p;
    }

    void previewStepsToTheLastSheet() {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 1; i <= 1237; ++i)
            bytes += QStringLiteral("Person %1\n").arg(i).toUtf8();
        const QString path = writeFile(dir.filePath(QStringLiteral("long.txt")), bytes);
        document::FormDocument doc;
        buildForm(doc, QStringLiteral("*Import* [1]"));
        ScriptedDialogs dialogs;
        PrintJobControls controls;
        controls.sheets = QStringLiteral("...");
        controls.path = path;
        QPointer<Preview> p = new Preview(doc, dialogs, 100, controls, PrintControlWindow::pdfPrinterName(),
                                          QPageSize(QPageSize::Letter));
        QCOMPARE(p->outcome(), PrintJob::Outcome::Printed);
        QVERIFY(waitForIndex(p));
        QCOMPARE(p->pageCount(), 207); // 1237 records, 6 a sheet
        auto* label = p->findChild<QLabel*>(QStringLiteral("pageLabel"));
        QCOMPARE(label->text(), QStringLiteral("Sheet 1 of 207"));
        QVERIFY(!p->findChild<QToolButton*>(QStringLiteral("previousButton"))->isEnabled());
        QTest::mouseClick(p->findChild<QToolButton*>(QStringLiteral("lastButton")), Qt::LeftButton);
        QCOMPARE(p->currentPage(), 207);
        QCOMPARE(label->text(), QStringLiteral("Sheet 207 of 207"));
        QVERIFY(!p->findChild<QToolButton*>(QStringLiteral("nextButton"))->isEnabled());
        QCOMPARE(p->findChild<QSpinBox*>(QStringLiteral("sheetBox"))->value(), 207);
        // A number in the sheet box, then one step back and to the first.
        auto* box = p->findChild<QSpinBox*>(QStringLiteral("sheetBox"));
        box->setValue(150);
        QCOMPARE(p->currentPage(), 150);
        QTest::mouseClick(p->findChild<QToolButton*>(QStringLiteral("previousButton")), Qt::LeftButton);
        QCOMPARE(p->currentPage(), 149);
        QTest::mouseClick(p->findChild<QToolButton*>(QStringLiteral("firstButton")), Qt::LeftButton);
        QCOMPARE(p->currentPage(), 1);
        // The preview keeps only the sheet on screen.
        QCOMPARE(p->view()->pageCount(), 1);
        delete p;
    }

    // The preview's sheet N, drawn as it draws it, is the printed PDF's page N.
    void previewSheetIsThePrintedPage() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QTemporaryDir dir;
        QByteArray bytes = "name,copies\n";
        for (int i = 1; i <= 60; ++i)
            bytes += QStringLiteral("Person %1,%2\n").arg(i).arg(i % 5 == 0 ? 4 : 1).toUtf8();
        const QString path = writeFile(dir.filePath(QStringLiteral("people.txt")), bytes);
        document::FormDocument doc;
        buildForm(doc, QStringLiteral("*Import* [name]"));
        doc.setFormat([&] {
            core::SheetFormat f = doc.format();
            f.cropMarks = 1;
            return f;
        }());
        ScriptedDialogs dialogs;
        PrintJobControls controls;
        controls.sheets = QStringLiteral("...");
        controls.path = path;
        controls.header = true;
        controls.quantity = QStringLiteral("copies");
        controls.cropMarks = true;

        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        {
            auto surface = PrintSurfacePainter::forPdf(whole, QPageSize(QPageSize::Letter));
            PrintJobControls c = controls;
            PrintJob job(doc, dialogs);
            QCOMPARE(job.run(*surface, c), PrintJob::Outcome::Printed);
            QCOMPARE(job.sheetsPrinted(), 16); // 96 labels
        }
        QPointer<Preview> p = new Preview(doc, dialogs, 100, controls, PrintControlWindow::pdfPrinterName(),
                                          QPageSize(QPageSize::Letter));
        QVERIFY(waitForIndex(p));
        QCOMPARE(p->pageCount(), 16);
        for (int sheet : {1, 7, 16}) {
            const QString one = dir.filePath(QStringLiteral("sheet%1.pdf").arg(sheet));
            auto target = PrintSurfacePainter::forPdf(one, QPageSize(QPageSize::Letter));
            QCOMPARE(p->printSheet(sheet, target->printer()), PrintJob::Outcome::Printed);
            const QImage a = renderPdfPage(whole, sheet, dir.filePath(QStringLiteral("w%1").arg(sheet)));
            const QImage b = renderPdfPage(one, 1, dir.filePath(QStringLiteral("s%1").arg(sheet)));
            QVERIFY(!a.isNull());
            const double same = differentPixels(a, b);
            QVERIFY2(same < 0.0002, qPrintable(QStringLiteral("sheet %1: %2").arg(sheet).arg(same)));
            // The comparison sees what differs: another sheet's names and numbers.
            if (sheet > 1) {
                const double other = differentPixels(
                    a, renderPdfPage(whole, 1, dir.filePath(QStringLiteral("f%1").arg(sheet))));
                QVERIFY(other > 0.0002);
            }
        }
        delete p;
    }

    // "Start at label": the preview's first sheet begins there and the later sheets' serial
    // numbers follow on from it, as the job prints them.
    void previewBeginsAtTheStartLabel() {
        QTemporaryDir dir;
        document::FormDocument doc;
        buildForm(doc, QStringLiteral("Card"));
        ScriptedDialogs dialogs;
        PrintJobControls controls;
        controls.sheets = QStringLiteral("3");
        const auto wholeJob = [&](const QString& path, int startLabel) {
            auto surface = PrintSurfacePainter::forPdf(path, QPageSize(QPageSize::Letter));
            PrintJobControls c = controls;
            PrintJob job(doc, dialogs);
            job.startLabel = startLabel;
            return job.run(*surface, c);
        };
        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
        QCOMPARE(wholeJob(whole, 4), PrintJob::Outcome::Printed);
        QCOMPARE(wholeJob(plain, 1), PrintJob::Outcome::Printed);
        QPointer<Preview> p = new Preview(doc, dialogs, 100, controls, PrintControlWindow::pdfPrinterName(),
                                          QPageSize(QPageSize::Letter), 4);
        QCOMPARE(p->outcome(), PrintJob::Outcome::Printed);
        QCOMPARE(p->pageCount(), 3);
        for (int sheet : {1, 3}) {
            const QString one = dir.filePath(QStringLiteral("sheet%1.pdf").arg(sheet));
            auto target = PrintSurfacePainter::forPdf(one, QPageSize(QPageSize::Letter));
            QCOMPARE(p->printSheet(sheet, target->printer()), PrintJob::Outcome::Printed);
            const QImage shown = renderPdfPage(one, 1, dir.filePath(QStringLiteral("s%1").arg(sheet)));
            const QImage printed =
                renderPdfPage(whole, sheet, dir.filePath(QStringLiteral("w%1").arg(sheet)));
            QVERIFY(!shown.isNull());
            const double same = differentPixels(printed, shown);
            QVERIFY2(same < 0.0002, qPrintable(QStringLiteral("sheet %1: %2").arg(sheet).arg(same)));
            // A job begun at the first label prints something else on the same sheet.
            const double other = differentPixels(
                renderPdfPage(plain, sheet, dir.filePath(QStringLiteral("p%1").arg(sheet))), shown);
            QVERIFY(other > 0.0002);
        }
        delete p;
    }

    // A missing import file: the job's message, and the preview closes with nothing to show.
    void previewOfAMissingImportFile() {
        QTemporaryDir dir;
        document::FormDocument doc;
        buildForm(doc, QStringLiteral("*Import* [1]"));
        ScriptedDialogs dialogs;
        PrintJobControls controls;
        controls.sheets = QStringLiteral("3");
        controls.path = dir.filePath(QStringLiteral("gone.txt"));
        QPointer<Preview> p = new Preview(doc, dialogs, 100, controls, PrintControlWindow::pdfPrinterName(),
                                          QPageSize(QPageSize::Letter));
        QCOMPARE(p->outcome(), PrintJob::Outcome::EndedInChecks);
        QCOMPARE(dialogs.count(QStringLiteral("message")), 1);
        QVERIFY(
            dialogs.last(QStringLiteral("message")).text.endsWith(QStringLiteral(" import file not found")));
        p->show();
        QTRY_VERIFY(p.isNull()); // closed, and deleted on close
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
