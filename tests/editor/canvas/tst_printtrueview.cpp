// SPDX-License-Identifier: GPL-3.0-or-later
// The print-true view of the canvas (View > Preview Data): Ctrl+M, the record stepper through
// the form's import file, the design shown for a missing file, red past the label's edge and a
// bar code's box, and the drawing compared with the PDF page of the same label.

#include "EditorFixture.h"
#include "LargeXlsx.h"
#include "WriteFile.h"
#include "editor/PrintTrueView.h"
#include "print/ImportSource.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfacePainter.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

using core::ElementRef;
using editor::PrintTrueView;

namespace {

// Pixels darker than half, one per pixel of the image.
QVector<bool> ink(const QImage& image) {
    QVector<bool> out(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out[y * image.width() + x] = qGray(image.pixel(x, y)) < 128;
    return out;
}

// Ink pixels of a that have no ink of b within one pixel.
int unmatched(const QVector<bool>& a, const QVector<bool>& b, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!a[y * w + x])
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    near = xx >= 0 && yy >= 0 && xx < w && yy < h && b[yy * w + xx];
                }
            n += near ? 0 : 1;
        }
    return n;
}

int count(const QVector<bool>& v) {
    return int(std::count(v.begin(), v.end(), true));
}

bool isRed(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

} // namespace

class TestPrintTrueView : public QObject {
    Q_OBJECT
    EditorFixture f;

    PrintTrueView* view() { return PrintTrueView::of(*f.b); }
    editor::canvas::Canvas* canvas() { return f.b->canvas(); }
    ElementRef text(const QString& caption, float left, float top, float width = 2000) {
        const ElementRef t = f.create("mnuText");
        f.doc().update<core::TextElement>(t.index, [&](core::TextElement& e) {
            e.caption = caption;
            e.left = left;
            e.top = top;
            e.width = width;
            e.height = 300;
        });
        return t;
    }
    QString file(const char* name, const QByteArray& bytes) {
        return testsupport::writeFile(f.dir.filePath(QLatin1String(name)), bytes);
    }
    template <class T> T* stepperChild(const char* name) {
        return view()->stepper()->findChild<T*>(QLatin1String(name));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        print::ImportSource::setMemoryFile(f.dir.filePath(QStringLiteral("memory.ini")));
    }
    void init() {
        QVERIFY(f.open());
        core::SheetFormat fmt;
        fmt.labelWidth = 5040;
        fmt.labelHeight = 2880;
        fmt.leftMargin = 720;
        fmt.topMargin = 720;
        fmt.rowCount = 5;
        fmt.columnCount = 2;
        fmt.inchUnits = true;
        f.doc().setFormat(fmt);
        f.b->formatApplied();
    }
    void cleanup() { f.close(); }

    void ctrlMSwitchesTheView() {
        QVERIFY(view());
        QAction* toggle = f.action("mnuPreviewData");
        QCOMPARE(toggle->text(), QStringLiteral("Preview &Data"));
        QCOMPARE(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(!canvas()->printViewShown());
        QTest::keyClick(f.b.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(toggle->isChecked());
        QVERIFY(canvas()->printViewShown());
        QVERIFY(view()->stepper()->isVisible());
        QTest::keyClick(f.b.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!canvas()->printViewShown());
        QVERIFY(!view()->stepper()->isVisible());
    }

    // The stepper walks the records of the form's import file; a number past the last shows the
    // last one; each record draws its own merged text.
    void stepperWalksTheRecords() {
        text(QStringLiteral("*Import*[Name]"), 200, 200);
        print::ImportSource::of(f.doc()).choose(
            file("names.csv", "Name,Town\r\nAnn,Rome\r\nBob,Oslo\r\nCyd,Kiev\r\n"));
        f.action("mnuPreviewData")->trigger();
        QVERIFY(view()->waitForIndex(5000));
        QCoreApplication::processEvents();
        QCOMPARE(view()->recordCount(), 3);
        QCOMPARE(stepperChild<QLabel>("RecordCount")->text(), QStringLiteral("of 3"));
        const QImage first = view()->render(QSize(400, 250));
        QTest::mouseClick(stepperChild<QToolButton>("RecordNext"), Qt::LeftButton);
        QCOMPARE(view()->record(), 2);
        const QImage second = view()->render(QSize(400, 250));
        QVERIFY(first != second);
        QLineEdit* box = stepperChild<QLineEdit>("RecordNumber");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1000000"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(view()->record(), 3);
        QCOMPARE(box->text(), QStringLiteral("3"));
        QVERIFY(!stepperChild<QToolButton>("RecordNext")->isEnabled());
        QTest::mouseClick(stepperChild<QToolButton>("RecordFirst"), Qt::LeftButton);
        QCOMPARE(view()->record(), 1);
        QCOMPARE(view()->render(QSize(400, 250)), first);
        // The objects stay the design's: the panel edits the reference, not the merged text.
        QCOMPARE(f.doc().text(1)->caption, QStringLiteral("*Import*[Name]"));
    }

    // A large spreadsheet is read on a worker before it is indexed: meanwhile the stepper says
    // the count is to come, and the records follow once the read is done.
    void largeSpreadsheetIndexedOnceRead() {
        text(QStringLiteral("*Import*[Name]"), 200, 200);
        const QString big = f.dir.filePath(QStringLiteral("big.xlsx"));
        QVERIFY(testsupport::writeLargeXlsx(big, 150000));
        f.action("mnuPreviewData")->trigger();
        print::ImportSource& source = print::ImportSource::of(f.doc());
        source.choose(big);
        QVERIFY(source.reading());
        QVERIFY(!view()->countComplete());
        QCOMPARE(stepperChild<QLabel>("RecordCount")->text(), QStringLiteral("of ..."));
        QVERIFY(!stepperChild<QToolButton>("RecordNext")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!source.reading(), 120000);
        QVERIFY(view()->waitForIndex(120000));
        QCoreApplication::processEvents();
        QCOMPARE(view()->recordCount(), 150000);
        QCOMPARE(stepperChild<QLabel>("RecordCount")->text(), QStringLiteral("of 150000"));
        QFile::remove(big);
    }

    // A named file that is not there: the stepper says so and the canvas shows the design.
    void missingImportFileShowsTheDesign() {
        text(QStringLiteral("*Import*[1]"), 200, 200);
        print::ImportSource::of(f.doc()).choose(f.dir.filePath(QStringLiteral("gone.csv")));
        f.action("mnuPreviewData")->trigger();
        QVERIFY(view()->note().startsWith(QStringLiteral("Import file not found: ")));
        canvas()->grab();
        QVERIFY(canvas()->elementsPainted() > 0);
    }

    // Without an import file the stepper walks the labels: the serial number of label N.
    void withoutAnImportFileTheSerialOfLabelN() {
        text(QStringLiteral("*Numbering* 0001"), 200, 200);
        f.action("mnuPreviewData")->trigger();
        QCOMPARE(view()->recordCount(), -1);
        const QImage one = view()->render(QSize(400, 250));
        view()->setRecord(2);
        QVERIFY(view()->render(QSize(400, 250)) != one);
        view()->setRecord(1);
        QCOMPARE(view()->render(QSize(400, 250)), one);
    }

    // With no import file chosen each reference shows as what it stands for, the field's number
    // or the name as typed, instead of a blank: the label looks as the same text typed plainly.
    void withoutAnImportFileReferencesShowTheirFields() {
        const ElementRef t = text(QStringLiteral("*Import*[1]\r\n[Name]\r\n[3]"), 200, 200);
        f.action("mnuPreviewData")->trigger();
        QCOMPARE(view()->note(), QStringLiteral("No import file chosen (Print Control)"));
        const QImage merged = view()->render(QSize(400, 250));
        f.doc().update<core::TextElement>(
            t.index, [](core::TextElement& e) { e.caption = QStringLiteral("[1]\r\n[Name]\r\n[3]"); });
        const QImage typed = view()->render(QSize(400, 250));
        QVERIFY(count(ink(typed)) > 0);
        QCOMPARE(merged, typed);
    }

    // The shipped address labels open with their import file beside them, and Preview Data shows
    // its first record, not a blank label.
    void shippedExampleShowsItsData() {
        const QString form = QStringLiteral(LUMETTA_EXAMPLES "/address-labels.frm");
        f.dialogs.fileAnswers.append(form);
        f.action("mnuOpen")->trigger();
        QCOMPARE(print::ImportSource::of(f.doc()).path(),
                 QStringLiteral(LUMETTA_EXAMPLES "/address-labels.txt"));
        f.action("mnuPreviewData")->trigger();
        QVERIFY(view()->waitForIndex(5000));
        QCoreApplication::processEvents();
        QVERIFY(view()->recordCount() > 1);
        const QImage first = view()->render(QSize(400, 250));
        QVERIFY(count(ink(first)) > 200);
        // Nothing of the example prints past its label or past a bar code's box.
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                QVERIFY2(!isRed(first.pixel(x, y)),
                         qPrintable(QStringLiteral("red at %1, %2").arg(x).arg(y)));
        view()->setRecord(2);
        QVERIFY(view()->render(QSize(400, 250)) != first);
    }

    // What would print past the label's edge, and bars past their object's box, are red; what
    // prints inside is not.
    void pastTheEdgeIsRed() {
        const ElementRef t = text(QStringLiteral("A text far too long for the card it is on"), 4000, 200);
        const ElementRef code = f.create("mnuBarcode");
        f.doc().update<core::TextElement>(code.index, [](core::TextElement& e) {
            e.caption = QStringLiteral("ABCDEF");
            e.left = 200;
            e.top = 1200;
            e.width = 600; // far narrower than its bars
            e.height = 2000;
        });
        f.action("mnuPreviewData")->trigger();
        const QImage image = view()->render(QSize(500, 300)); // 5040 x 2880 twips: 336 x 192 pixels
        int redInside = 0, redOutside = 0, redBars = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!isRed(image.pixel(x, y)))
                    continue;
                if (x >= 336 || y >= 192)
                    ++redOutside;
                else if (y >= 80 && y < 192 && x >= 53)
                    ++redBars; // right of the bar code's box (200 + 600 twips: 53.3 pixels)
                else
                    ++redInside;
            }
        QVERIFY(redOutside > 0);
        QVERIFY(redBars > 0);
        QCOMPARE(redInside, 0);
        // Inside the card nothing is red.
        f.doc().update<core::TextElement>(t.index,
                                          [](core::TextElement& e) { e.caption = QStringLiteral("Short"); });
        f.doc().update<core::TextElement>(code.index, [](core::TextElement& e) { e.width = 4000; });
        const QImage fitting = view()->render(QSize(500, 300));
        bool anyRed = false;
        for (int y = 0; y < fitting.height() && !anyRed; ++y)
            for (int x = 0; x < fitting.width() && !anyRed; ++x)
                anyRed = isRed(fitting.pixel(x, y));
        QVERIFY(!anyRed);
    }

    // The view's drawing of label 1 and the PDF page's label 1 rendered at the same scale match
    // pixel for pixel, up to anti-aliasing (ink within one pixel of ink), at 100 % and 200 %.
    void drawingMatchesThePdf_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
    }
    void drawingMatchesThePdf() {
        QFETCH(double, zoom);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        text(QStringLiteral("*Import*[1]\r\n[2]"), 300, 200);
        const ElementRef box = f.create("mnuSquare");
        f.doc().update<core::ShapeElement>(box.index, [](core::ShapeElement& e) {
            e.left = 2600;
            e.top = 300;
            e.width = 1800;
            e.height = 900;
            e.borderWidth = 3;
        });
        f.b->syncAnchor(box);
        const ElementRef code = f.create("mnuBarcode");
        f.doc().update<core::TextElement>(code.index, [](core::TextElement& e) {
            e.caption = QStringLiteral("*Numbering* 1001");
            e.left = 300;
            e.top = 1500;
            e.width = 2400;
            e.height = 800;
        });
        const ElementRef post = f.create("mnuPostnet");
        f.doc().update<core::TextElement>(post.index, [](core::TextElement& e) {
            e.caption = QStringLiteral("12345");
            e.left = 2900;
            e.top = 2000;
            e.width = 1900;
            e.height = 300;
        });
        const QString data = file("cards.txt", "\"Zoe Kruger\",\"12 Main St\"\r\n");
        print::ImportSource::of(f.doc()).choose(data);

        // The PDF of the same label.
        const QString pdf = f.dir.filePath(QStringLiteral("label.pdf"));
        auto surface = print::PrintSurfacePainter::forPdf(pdf, QPageSize(QPageSize::Letter));
        print::PrintJob job(f.doc(), f.dialogs);
        print::PrintJobControls controls;
        controls.path = data;
        controls.sheets = QStringLiteral("1");
        QCOMPARE(job.run(*surface, controls), print::PrintJob::Outcome::Printed);
        surface.reset();
        const int dpi = int(96 * zoom);
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"),
                 QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                 QStringLiteral("-singlefile"), pdf, f.dir.filePath(QStringLiteral("page"))});
        QVERIFY(p.waitForFinished(60000));
        QImage page(f.dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        // Label 1 lies at the sheet's margins, 720 twips from the paper's corner.
        const int w = int(5040 / 15 * zoom), h = int(2880 / 15 * zoom), o = int(720 / 15 * zoom);
        const QImage printed = page.copy(o, o, w, h).convertToFormat(QImage::Format_RGB32);

        f.b->setZoom(zoom);
        f.action("mnuPreviewData")->trigger();
        QVERIFY(view()->waitForIndex(5000));
        const QImage shown =
            view()->render(QSize(w + 20, h + 20)).copy(0, 0, w, h).convertToFormat(QImage::Format_RGB32);

        const QVector<bool> a = ink(shown), b = ink(printed);
        const int inkShown = count(a), inkPrinted = count(b);
        QVERIFY(inkPrinted > w * h / 100); // there is something to compare
        const int missing = unmatched(b, a, w, h), extra = unmatched(a, b, w, h);
        qInfo("zoom %.0f%%: ink %d shown, %d printed; %d printed pixels unmatched, %d shown pixels unmatched",
              zoom * 100, inkShown, inkPrinted, missing, extra);
        QVERIFY2(missing <= inkPrinted / 200 && extra <= inkShown / 200,
                 qPrintable(QStringLiteral("%1 / %2 unmatched").arg(missing).arg(extra)));
    }
};

QTEST_MAIN(TestPrintTrueView)
#include "tst_printtrueview.moc"
