// SPDX-License-Identifier: GPL-3.0-or-later
// Two-sided jobs: each back page carries, behind every front label, the back design merged with
// that label's record. The PDF checks compute from the paper and the turn where each back must
// land, crop it from the rendered back page and decode its QR Code with zbarimg; the recording
// surface shows the page order of a turned stack, its message and the empty positions of
// "Start at label".

#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfacePainter.h"
#include "print/PrintSurfaceRecorder.h"
#include "print/Symbol.h"

#include "RunProgram.h"
#include "ScriptedDialogs.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

using print::PrintJob;
using Sides = PrintJob::Sides;

namespace {

constexpr double kPaperW = 12240, kPaperH = 15840; // Letter, twips
constexpr double kLeft = 1000, kTop = 900, kLabelW = 4800, kLabelH = 2700, kGapX = 400, kGapY = 200;
constexpr int kColumns = 2, kRows = 5, kRecords = 25;

QString nameOf(int record) {
    return QStringLiteral("Card %1").arg(record, 2, 10, QLatin1Char('0'));
}

// A business card: the record's name and address on the front, a QR Code of its name on the
// back; the margins differ on purpose, so that a back mirrored by the grid instead of the paper
// lands off its front.
struct TwoSidedForm {
    document::FormDocument doc;
    TwoSidedForm() {
        core::SheetFormat f;
        f.leftMargin = float(kLeft);
        f.topMargin = float(kTop);
        f.labelWidth = float(kLabelW);
        f.labelHeight = float(kLabelH);
        f.columnGap = float(kGapX);
        f.rowGap = float(kGapY);
        f.columnCount = kColumns;
        f.rowCount = kRows;
        doc.setFormat(f);
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = QStringLiteral("*IMPORT*[1]\r\n[2]");
        t.left = 300;
        t.top = 300;
        t.width = 3000;
        t.height = 800;
        t.foreColor = core::kBlack;
        doc.showSide(document::Side::Back);
        core::TextElement& q = doc.createText(doc.nextSlot());
        q.tag = QStringLiteral("symbol");
        q.linkItem = core::symbolLinkItem(58); // QR Code
        q.caption = QStringLiteral("*IMPORT*[1]");
        q.symbol.moduleMm = 0.6f;
        q.left = 1500;
        q.top = 300;
        q.width = 1800;
        q.height = 1800;
        q.foreColor = core::kBlack;
        doc.showSide(document::Side::Front);
    }
};

QString writeRecords(const QTemporaryDir& dir) {
    QFile f(dir.filePath(QStringLiteral("cards.txt")));
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    for (int r = 1; r <= kRecords; ++r)
        f.write(QStringLiteral("%1,%2 Lantern Row\r\n").arg(nameOf(r)).arg(r).toLatin1());
    return f.fileName();
}

// The paper's top-left corner of label n (row by row) on a front page, twips.
QPointF frontCorner(int n) {
    const int c = (n - 1) % kColumns, r = (n - 1) / kColumns;
    return QPointF(kLeft + c * (kLabelW + kGapX), kTop + r * (kLabelH + kGapY));
}
// Where that label's back lies on the back page: the sheet turned over its long edge puts the
// paper's x at W - x, over its short edge its y at H - y.
QRectF backRect(int n, Sides sides) {
    const QPointF f = frontCorner(n);
    if (sides == Sides::ShortEdge)
        return QRectF(f.x(), kPaperH - f.y() - kLabelH, kLabelW, kLabelH);
    return QRectF(kPaperW - f.x() - kLabelW, f.y(), kLabelW, kLabelH);
}

QString decodeArea(const QImage& page, const QRectF& twips, double dpi, const QString& path) {
    const double k = dpi / 1440.0;
    page.copy(QRectF(twips.x() * k, twips.y() * k, twips.width() * k, twips.height() * k).toRect())
        .save(path);
    return testsupport::run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), path})
        .out.trimmed();
}

} // namespace

class TestTwoSided : public QObject {
    Q_OBJECT
private slots:
    void backsDecodeToTheRecordOfTheFrontTheyStandBehind_data() {
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("startLabel");
        QTest::newRow("long edge") << int(Sides::LongEdge) << 1;
        QTest::newRow("short edge") << int(Sides::ShortEdge) << 1;
        QTest::newRow("long edge, start at label 4") << int(Sides::LongEdge) << 4;
        QTest::newRow("short edge, start at label 3") << int(Sides::ShortEdge) << 3;
    }
    void backsDecodeToTheRecordOfTheFrontTheyStandBehind() {
        if (!testsupport::haveTools({QStringLiteral("pdftoppm"), QStringLiteral("zbarimg"),
                                     QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")}))
            QSKIP("poppler-utils or zbar-tools is not installed");
        QFETCH(int, sides);
        QFETCH(int, startLabel);
        QTemporaryDir dir;
        TwoSidedForm form;
        ScriptedDialogs dialogs;
        print::PrintJobControls controls;
        controls.path = writeRecords(dir);
        controls.separator = ',';
        controls.sheets = QStringLiteral("...");
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        auto surface = print::PrintSurfacePainter::forPdf(pdf, QPageSize(QPageSize::Letter));
        PrintJob job(form.doc, dialogs);
        job.sides = Sides(sides);
        job.startLabel = startLabel;
        QCOMPARE(job.run(*surface, controls), PrintJob::Outcome::Printed);
        QCOMPARE(dialogs.unexpected, 0);

        const int labels = kColumns * kRows;
        const int sheets = (kRecords + startLabel - 1 + labels - 1) / labels;
        const testsupport::Run info = testsupport::run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(2 * sheets))),
                 qPrintable(info.out));

        const double dpi = 100;
        int record = 0, checked = 0;
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const int frontPage = 2 * sheet - 1, backPage = 2 * sheet;
            const QString prefix = dir.filePath(QStringLiteral("back%1").arg(sheet));
            testsupport::run(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                              QStringLiteral("-f"), QString::number(backPage), QStringLiteral("-l"),
                              QString::number(backPage), QStringLiteral("-singlefile"), pdf, prefix});
            const QImage back(prefix + QStringLiteral(".png"));
            QVERIFY(!back.isNull());
            for (int n = 1; n <= labels; ++n) {
                const QString crop = dir.filePath(QStringLiteral("label.png"));
                const bool used = !(sheet == 1 && n < startLabel) && record < kRecords;
                const QString decoded = decodeArea(back, backRect(n, Sides(sides)), dpi, crop);
                if (!used) {
                    // A position the front leaves empty stays empty behind it.
                    QCOMPARE(decoded, QString());
                    continue;
                }
                ++record;
                QCOMPARE(decoded, nameOf(record));
                // The front label this back stands behind holds the same record.
                const QPointF f = frontCorner(n);
                const testsupport::Run text = testsupport::run(
                    QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(frontPage), QStringLiteral("-l"),
                     QString::number(frontPage), QStringLiteral("-x"), QString::number(int(f.x() / 20)),
                     QStringLiteral("-y"), QString::number(int(f.y() / 20)), QStringLiteral("-W"),
                     QString::number(int(kLabelW / 20)), QStringLiteral("-H"),
                     QString::number(int(kLabelH / 20)), pdf, QStringLiteral("-")});
                QVERIFY2(text.out.contains(nameOf(record)), qPrintable(text.out));
                ++checked;
            }
        }
        QCOMPARE(checked, kRecords);
    }

    // The example, printed by the command line on both edges: its first back's QR Codes are
    // those of the first sheet's records, mirrored; a word other than the four is refused.
    void commandLinePrintsTheExampleTwoSided_data() {
        QTest::addColumn<QString>("sides");
        QTest::addColumn<QString>("topLeftBack");
        QTest::newRow("long") << "long"
                              << "Grace Hopper";
        QTest::newRow("short") << "short"
                               << "John Backus";
    }
    void commandLinePrintsTheExampleTwoSided() {
        if (!testsupport::haveTools(
                {QStringLiteral("pdftoppm"), QStringLiteral("zbarimg"), QStringLiteral("pdfinfo")}))
            QSKIP("poppler-utils or zbar-tools is not installed");
        QFETCH(QString, sides);
        QFETCH(QString, topLeftBack);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        const QString examples = QStringLiteral(LUMETTA_EXAMPLES);
        const testsupport::Run r =
            testsupport::run(QStringLiteral(LUMETTA_PROGRAM),
                             {QStringLiteral("print"), examples + QStringLiteral("/two-sided-card.frm"),
                              QStringLiteral("--import"), examples + QStringLiteral("/two-sided-card.txt"),
                              QStringLiteral("--sides"), sides, QStringLiteral("--output"), pdf});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(testsupport::run(QStringLiteral("pdfinfo"), {pdf})
                    .out.contains(QRegularExpression("Pages:\\s+6\\n")));
        const QString prefix = dir.filePath(QStringLiteral("back"));
        testsupport::run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                          QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                          QStringLiteral("2"), QStringLiteral("-singlefile"), pdf, prefix});
        const QImage back(prefix + QStringLiteral(".png"));
        QVERIFY(!back.isNull());
        // The example's first label: 1080 twips from the left, 720 from the top, 5040 x 2880.
        const QString decoded = decodeArea(back, QRectF(1080, 720, 5040, 2880), 100, dir.filePath("l.png"));
        QCOMPARE(decoded, topLeftBack);

        const testsupport::Run bad = testsupport::run(
            QStringLiteral(LUMETTA_PROGRAM),
            {QStringLiteral("print"), examples + QStringLiteral("/two-sided-card.frm"),
             QStringLiteral("--sides"), QStringLiteral("both"), QStringLiteral("--output"), pdf});
        QCOMPARE(bad.exitCode, 2);
        QVERIFY(bad.err.contains(QLatin1String("--sides needs one, long, short or manual")));
    }

    void aTurnedStackPrintsEveryFrontThenAsksThenEveryBack() {
        TwoSidedForm form;
        ScriptedDialogs dialogs;
        dialogs.messageAnswers = {core::MsgResult::Ok};
        QTemporaryDir dir;
        print::PrintJobControls controls;
        controls.path = writeRecords(dir);
        controls.separator = ',';
        controls.sheets = QStringLiteral("...");
        print::PrintSurfaceRecorder surface;
        PrintJob job(form.doc, dialogs);
        job.sides = Sides::Manual;
        QCOMPARE(job.run(surface, controls), PrintJob::Outcome::Printed);
        QCOMPARE(dialogs.count(QStringLiteral("message")), 1);
        QCOMPARE(dialogs.last(QStringLiteral("message")).text,
                 QStringLiteral("Turn the printed sheets over and put them back in the tray, then press OK"));
        // Three fronts (names as text), then three backs (QR modules, no text), in sheet order.
        for (int page = 1; page <= 3; ++page) {
            QVERIFY(surface.texts(page).join(u' ').contains(nameOf((page - 1) * 10 + 1)));
            QVERIFY(surface.of(print::Primitive::FillRect, page).isEmpty());
        }
        for (int page = 4; page <= 6; ++page) {
            QVERIFY(!surface.of(print::Primitive::FillRect, page).isEmpty());
            QVERIFY(surface.texts(page).isEmpty());
        }
        QVERIFY(surface.of(print::Primitive::FillRect, 7).isEmpty());
        // The last sheet prints records 21 to 25, the fifth alone in the third row's left
        // column; its back lies in the third row's right column.
        const double rowTop = kTop + 2 * (kLabelH + kGapY);
        int inRow = 0;
        for (const auto& p : surface.of(print::Primitive::FillRect, 6)) {
            const QPointF paper = p.rect.topLeft() + QPointF(360, 360);
            if (paper.y() < rowTop || paper.y() > rowTop + kLabelH)
                continue;
            ++inRow;
            QVERIFY(paper.x() >= kPaperW - kLeft - kLabelW);
        }
        QVERIFY(inRow > 0);
    }

    // The test sheet on two sides: each label's number on the back lies where the front's lies
    // once the sheet is turned, so the two coincide against the light.
    void testSheetNumbersCoincideThroughTheSheet_data() {
        QTest::addColumn<int>("sides");
        QTest::newRow("long edge") << int(Sides::LongEdge);
        QTest::newRow("short edge") << int(Sides::ShortEdge);
    }
    void testSheetNumbersCoincideThroughTheSheet() {
        QFETCH(int, sides);
        TwoSidedForm form;
        ScriptedDialogs dialogs;
        print::PrintSurfaceRecorder surface;
        PrintJob job(form.doc, dialogs);
        job.sides = Sides(sides);
        QCOMPARE(job.runTestSheet(surface), PrintJob::Outcome::Printed);
        QCOMPARE(surface.pageCount(), 2);
        surface.setFont(QStringLiteral("Arial"), 8, false, false, false);
        const auto texts = [&](int page) {
            QHash<QString, QPointF> at;
            for (const auto& p : surface.of(print::Primitive::Text, page))
                at.insert(p.text, p.rect.topLeft() + QPointF(360, 360)); // paper twips
            return at;
        };
        const auto front = texts(1), back = texts(2);
        QCOMPARE(back.size(), kColumns * kRows);
        for (int n = 1; n <= kColumns * kRows; ++n) {
            const QString number = QString::number(n);
            QVERIFY(front.contains(number) && back.contains(number));
            const QRectF f(front[number], QSizeF(surface.textWidth(number), surface.lineHeight()));
            const QRectF b(back[number], f.size());
            // The back's box turned over the edge covers the front's.
            const QRectF turned = Sides(sides) == Sides::ShortEdge
                                      ? QRectF(b.left(), kPaperH - b.bottom(), b.width(), b.height())
                                      : QRectF(kPaperW - b.right(), b.top(), b.width(), b.height());
            QVERIFY2(std::abs(turned.left() - f.left()) < 1 && std::abs(turned.top() - f.top()) < 1,
                     qPrintable(QStringLiteral("label %1: front at (%2, %3), back turned at (%4, %5)")
                                    .arg(n)
                                    .arg(f.left())
                                    .arg(f.top())
                                    .arg(turned.left())
                                    .arg(turned.top())));
        }
    }

    // A calibration's back offset moves the back pages instead of the front's shift; without one
    // the backs move as the fronts do, mirrored into place.
    void backPagesMoveByTheirOwnOffset_data() {
        QTest::addColumn<bool>("ownBack");
        QTest::newRow("back offset of its own") << true;
        QTest::newRow("the front's shift") << false;
    }
    void backPagesMoveByTheirOwnOffset() {
        QFETCH(bool, ownBack);
        TwoSidedForm form;
        ScriptedDialogs dialogs;
        print::PrintSurfaceRecorder surface;
        PrintJob job(form.doc, dialogs);
        job.sides = Sides::LongEdge;
        job.shift = QPointF(100, 50);
        if (ownBack)
            job.backShift = QPointF(-30, 200);
        QCOMPARE(job.runTestSheet(surface), PrintJob::Outcome::Printed);
        const auto boxes = [&](int page) {
            QList<QPointF> at;
            for (const auto& p : surface.of(print::Primitive::Box, page))
                at << p.rect.topLeft() + QPointF(360, 360); // paper twips
            return at;
        };
        const QPointF front1 = boxes(1).value(0), back1 = boxes(2).value(0);
        QCOMPARE(front1, frontCorner(1) + job.shift);
        const QPointF move = ownBack ? QPointF(-30, 200) : job.shift;
        QCOMPARE(back1, backRect(1, Sides::LongEdge).topLeft() + move);
    }

    void cancellingTheTurnPrintsNoBacks() {
        TwoSidedForm form;
        ScriptedDialogs dialogs;
        dialogs.messageAnswers = {core::MsgResult::Cancel};
        print::PrintSurfaceRecorder surface;
        print::PrintJobControls controls;
        QTemporaryDir dir;
        controls.path = writeRecords(dir);
        controls.separator = ',';
        controls.sheets = QStringLiteral("1");
        PrintJob job(form.doc, dialogs);
        job.sides = Sides::Manual;
        QCOMPARE(job.run(surface, controls), PrintJob::Outcome::Printed);
        QCOMPARE(surface.pageCount(), 1);
    }

    void aSingleSidedFormOrJobPrintsNoBackPages_data() {
        QTest::addColumn<bool>("withBack");
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("pages");
        QTest::newRow("two-sided form, one side") << true << int(Sides::One) << 1;
        QTest::newRow("front only, long edge") << false << int(Sides::LongEdge) << 1;
        QTest::newRow("two-sided form, long edge") << true << int(Sides::LongEdge) << 2;
    }
    void aSingleSidedFormOrJobPrintsNoBackPages() {
        QFETCH(bool, withBack);
        QFETCH(int, sides);
        QFETCH(int, pages);
        TwoSidedForm form;
        if (!withBack) {
            form.doc.showSide(document::Side::Back);
            form.doc.removeObject({core::FamilyId::Textbox, 1});
            form.doc.showSide(document::Side::Front);
        }
        ScriptedDialogs dialogs;
        print::PrintSurfaceRecorder surface;
        print::PrintJobControls controls;
        QTemporaryDir dir;
        controls.path = writeRecords(dir);
        controls.separator = ',';
        PrintJob job(form.doc, dialogs);
        job.sides = Sides(sides);
        // The editor may show either side: the job prints the front as the front.
        form.doc.showSide(document::Side::Back);
        QCOMPARE(job.run(surface, controls), PrintJob::Outcome::Printed);
        QCOMPARE(surface.pageCount(), pages);
        QVERIFY(surface.texts(1).join(u' ').contains(nameOf(1)));
    }
};

QTEST_MAIN(TestTwoSided)
#include "tst_twosided.moc"
