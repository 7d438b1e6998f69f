// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: `lumetta stocks` and `lumetta print --stock` with the fixture catalogue (found
// through XDG_DATA_DIRS) and, where glabels-data is installed, Avery 5160 of the real one:
// Poppler's tools read back the page size and where every label's text landed.

#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
using testsupport::haveTools;
using testsupport::Run;
using testsupport::run;

const QString kPrint = QStringLiteral(LUMETTA_FIXTURES "/stocks/print");
const QString kFixtureData = QStringLiteral(LUMETTA_FIXTURES "/stocks/catalogue");

// dataDirs: XDG_DATA_DIRS for the program (empty: as the system has it).
Run lumetta(const QStringList& args, const QString& dataDirs = QString()) {
    // Holds just the variables to be changed. An empty dataDirs leaves XDG_DATA_DIRS out, which is
    // how the Avery test gets to the installed catalogue.
    QProcessEnvironment env;
    if (!dataDirs.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_DIRS"), dataDirs);
    // The user's own stock folder stays out of it.
    static QTemporaryDir home;
    // The folder is static, so all runs share one empty data home, made at the first call and
    // removed when the test program ends.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    return run(QStringLiteral(LUMETTA_PROGRAM), args, env);
}

// Prints the first sheet of the fixture form with its records on stock to pdf.
Run printFirstSheet(const QString& stock, const QString& pdf, const QString& dataDirs = QString()) {
    // One sheet is asked for, so the number of words read back tells how many positions the stock
    // has: the callers compare it with 14, 8 and 30.
    return lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                    QStringLiteral("--import"), kPrint + QStringLiteral("/records.txt"),
                    QStringLiteral("--sheets"), QStringLiteral("1"), QStringLiteral("--stock"), stock,
                    QStringLiteral("--output"), pdf},
                   dataDirs);
}

// The position is the upper left corner of the word's box, taken from xMin and yMin. Vertical
// positions grow downwards, as in the stock's own measures.
struct Word {
    QString text;
    double x, y; // points from the page's top-left corner
};
// With -bbox, pdftotext writes one word element to a line together with its box. The words stay in
// the order of that output, and the callers rely on it when they expect word n to be label n + 1.
QList<Word> words(const QString& pdf) {
    Run r = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> out;
    // The groups are xMin, yMin and the text. The text is kept as it stands in the markup, so an
    // ampersand would come back as an entity; the labels here are letters and digits only.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (const QString& line : r.out.split(u'\n')) {
        QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            out.append(Word{m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}
// Gives the rest of the line, which holds the size in points and, for a size pdfinfo knows, its
// name in brackets. Without such a line it is empty, and the callers' contains() and startsWith()
// then fail.
QString pageSize(const QString& pdf) {
    Run r = run(QStringLiteral("pdfinfo"), {pdf});
    QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)")).match(r.out);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
bool havePoppler() {
    return haveTools({QStringLiteral("pdftotext"), QStringLiteral("pdfinfo")});
}
// A point is 1/72 inch and an inch 25.4 mm, so 10 mm are about 28.35 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
} // namespace

// Each test runs the real program and judges it by its exit code, its output and the files it
// leaves. The tests share only the constants above and lumetta()'s empty data home, so each can be
// run alone. The ones that need outside tools skip themselves, so the others still run where those
// are not installed.
class TestStockPrint : public QObject {
    Q_OBJECT
private slots:
    void stocksListsMatches() {
        // The search word is in lower case while the brand is Rondo, so matching ignores case.
        Run r = lumetta({QStringLiteral("stocks"), QStringLiteral("rondo")}, kFixtureData);
        QCOMPARE(r.exitCode, 0);
        // The whole output is compared, so the order of the stocks and the tabs between the
        // columns count as well, and another Rondo stock in the fixture catalogue would have to be
        // added here.
        QCOMPARE(r.out, QStringLiteral("Rondo\t40\tRound Stickers\t1.5 in round\t4 x 5\tUS Letter\n"
                                       "Rondo\tOV2\tOval Labels\t3 x 2 in oval\t1 x 4\tUS Letter\n"));
        r = lumetta({QStringLiteral("stocks"), QStringLiteral("spine")}, kFixtureData);
        QCOMPARE(r.exitCode, 0);
        // A stock that can't be used is still listed, with the reason, so a user who looks for it
        // isn't told that it doesn't exist.
        QVERIFY(r.out.contains(QStringLiteral("(not offered: its layouts hold 2 different labels")));
        r = lumetta({QStringLiteral("stocks"), QStringLiteral("nothing like it")}, kFixtureData);
        QCOMPARE(r.exitCode, 1);
        // The complaint goes to standard error and standard output stays empty, so a script that
        // reads the list gets no stray line.
        QVERIFY(r.out.isEmpty());
        QVERIFY(r.err.contains(QStringLiteral("no stock matches \"nothing like it\"")));
        // An existing but empty folder stands in for the data folders, so no catalogue can be
        // found. The message has to name the place where one was looked for.
        QTemporaryDir empty;
        r = lumetta({QStringLiteral("stocks")}, empty.path());
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains(empty.path() + QStringLiteral("/libglabels-3.0/templates")));
    }

    // A metric stock on A4: the PDF is A4, the text of label (c, r) lands at the stock's margins
    // plus its pitches from the paper's corner.
    void printOnAFixtureStock() {
        if (!havePoppler())
            QSKIP("Poppler's tools (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r7163.pdf"));
        // The stock's name is given in lower case here and as Testa R7163 further down; both must
        // find the same stock.
        Run r = printFirstSheet(QStringLiteral("testa r7163"), pdf, kFixtureData);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(pageSize(pdf).contains(QStringLiteral("(A4)")), qPrintable(pageSize(pdf)));
        const QList<Word> ws = words(pdf);
        // This also guards the loop: QCOMPARE returns on a mismatch, so ws[n] can't reach past the
        // end.
        QCOMPARE(ws.size(), 14);
        for (int n = 0; n < 14; ++n) {
            QCOMPARE(ws[n].text, QStringLiteral("L%1").arg(n + 1));
            // The remainder gives the column and the whole quotient the row. L4 has n = 3, so
            // column 1 and row 1: 4.65 + 101.6 = 106.25 mm across and 15.15 + 38.1 = 53.25 mm
            // down, or about 301.2 and 150.9 points. It may be off by 0.1 mm, about 0.28 points.
            const double x = (4.65 + (n % 2) * 101.6) * kPointsPerMm;
            const double y = (15.15 + (n / 2) * 38.1) * kPointsPerMm;
            QVERIFY2(std::abs(ws[n].x - x) < 0.1 * kPointsPerMm && std::abs(ws[n].y - y) < 0.1 * kPointsPerMm,
                     qPrintable(QStringLiteral("L%1 at %2, %3 pt").arg(n + 1).arg(ws[n].x).arg(ws[n].y)));
        }
        // --paper still decides.
        r = lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                     QStringLiteral("--import"), kPrint + QStringLiteral("/records.txt"),
                     QStringLiteral("--sheets"), QStringLiteral("1"), QStringLiteral("--stock"),
                     QStringLiteral("Testa R7163"), QStringLiteral("--paper"), QStringLiteral("legal"),
                     QStringLiteral("--output"), pdf},
                    kFixtureData);
        QCOMPARE(r.exitCode, 0);
        // US legal is 8.5 x 14 inches, and at 72 points an inch that makes 612 x 1008. The paper
        // given by name wins over the stock's A4.
        QVERIFY2(pageSize(pdf).startsWith(QStringLiteral("612 x 1008 pts")), qPrintable(pageSize(pdf)));
    }

    void unknownOrRefusedStock() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
        Run r = lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                         QStringLiteral("--stock"), QStringLiteral("Testa NOPE"), QStringLiteral("--output"),
                         pdf},
                        kFixtureData);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains(QStringLiteral("there is no label stock named \"Testa NOPE\"")));
        r = lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                     QStringLiteral("--stock"), QStringLiteral("Testa MIX"), QStringLiteral("--output"), pdf},
                    kFixtureData);
        QCOMPARE(r.exitCode, 1);
        // This stock exists, so the message differs from the one for an unknown name: it says why
        // the stock can't be applied.
        QVERIFY(r.err.contains(
            QStringLiteral("Testa MIX cannot be applied: its layouts hold 2 different labels")));
        // Checked once after both runs, which were given the same output name: neither may leave a
        // file.
        QVERIFY(!QFile::exists(pdf));
    }

    // A filled square larger than the label, printed on round and CD stocks and read back at
    // 150 dpi: no ink outside any label's outline with its bleed (nor in a CD's hole), and every
    // label inked to its outline. Pixels within 2 of an outline or in the bleed may go either way.
    void shapedStocksPrintInsideTheirOutline_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QList<QPointF>>("centres"); // twips from the paper's corner
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("hole");
        QTest::addColumn<double>("bleed");
        QTest::addColumn<QString>("cut"); // what standard error says of the labels cut at their cells
        // Twips in a millimetre, about 56.7, since an inch has 1440 twips. The test compares all
        // distances in twips.
        const double mm = 1440 / 25.4;
        // The centres of the 4 x 5 round labels: margin, plus pitch, plus radius. The first is at
        // 720 + 1080 = 1800 and 1080 + 1080 = 2160 twips; the one to its right is 2880 further on.
        QList<QPointF> round;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                round << QPointF(720 + c * 2880 + 1080, 1080 + r * 2880 + 1080);
        // The square runs onto the neighbours to the right and below. Of the 20 labels only the
        // last one, at the lower right, has neither, so 19 are cut. On the CD sheets the two
        // labels stand one above the other, so only the upper one is.
        QTest::newRow("round, PDF") << "Rondo 40"
                                    << "pdf" << round << 1080.0 << 0.0 << 0.0
                                    << "19 labels had drawing past their edges; it was cut there";
        QTest::newRow("round, PNG") << "Rondo 40"
                                    << "png" << round << 1080.0 << 0.0 << 0.0
                                    << "19 labels had drawing past their edges; it was cut there";
        const QList<QPointF> cd{QPointF(105 * mm, 80.5 * mm), QPointF(105 * mm, 216.5 * mm)};
        QTest::newRow("CD, PDF") << "Testa CD1"
                                 << "pdf" << cd << 58.5 * mm << 20 * mm << 1 * mm
                                 << "1 label had drawing past its edge; it was cut there";
        QTest::newRow("CD, SVG") << "Testa CD1"
                                 << "svg" << cd << 58.5 * mm << 20 * mm << 1 * mm
                                 << "1 label had drawing past its edge; it was cut there";
    }
    void shapedStocksPrintInsideTheirOutline() {
        QFETCH(QString, stock);
        QFETCH(QString, output);
        QFETCH(QList<QPointF>, centres);
        QFETCH(double, radius);
        QFETCH(double, hole);
        QFETCH(double, bleed);
        QFETCH(QString, cut);
        // The tools are asked for row by row: the PNG row needs neither and so runs everywhere.
        if (output == u"pdf" && !haveTools({QStringLiteral("pdftoppm")}))
            QSKIP("Poppler's tools (poppler-utils) are not installed");
        if (output == u"svg" && !haveTools({QStringLiteral("rsvg-convert")}))
            QSKIP("rsvg-convert (librsvg2-bin) is not installed");
        constexpr int dpi = 150;
        QTemporaryDir dir;
        // The suffix is all that tells the program which kind of file to write.
        const QString out = dir.filePath(QStringLiteral("sheet.") + output);
        Run r = lumetta({QStringLiteral("print"), QStringLiteral(LUMETTA_FIXTURES "/print/filled-square.frm"),
                         QStringLiteral("--stock"), stock, QStringLiteral("--output"), out,
                         QStringLiteral("--dpi"), QString::number(dpi)},
                        kFixtureData);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The square reaches onto every neighbour below and to the right: those labels are cut.
        QVERIFY2(r.err.contains(QStringLiteral("lumetta print: ") + cut), qPrintable(r.err));
        const QString png = dir.filePath(QStringLiteral("read.png"));
        if (output == u"pdf") {
            // With -singlefile, pdftoppm adds .png to the name itself, so it is given "read" and
            // its picture ends up under the same path as that of the other branches.
            QCOMPARE(run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                          QStringLiteral("-singlefile"), out, dir.filePath(QStringLiteral("read"))})
                         .exitCode,
                     0);
        } else if (output == u"svg") {
            // The white background matters: transparent pixels would turn dark in the conversion
            // to RGB32 below and count as ink outside the labels.
            QCOMPARE(run(QStringLiteral("rsvg-convert"),
                         {QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("--dpi-x"),
                          QString::number(dpi), QStringLiteral("--dpi-y"), QString::number(dpi),
                          QStringLiteral("-o"), png, out})
                         .exitCode,
                     0);
        } else {
            QVERIFY(QFile::copy(out, png));
        }
        // Sheets without colour are written in grey or one bit: read as 32-bit pixels here.
        const QImage sheet = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!sheet.isNull());
        // At 150 dpi a pixel is 9.6 twips wide, so the margin of two pixels is 19.2 twips.
        const double twipsPerPixel = 1440.0 / dpi, margin = 2 * twipsPerPixel;
        int inked = 0, blank = 0;
        for (int y = 0; y < sheet.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
            for (int x = 0; x < sheet.width(); ++x) {
                // The half moves the point from the pixel's corner to its middle, so that
                // distances are measured without a lean to one side.
                const QPointF at((x + 0.5) * twipsPerPixel, (y + 0.5) * twipsPerPixel);
                double nearest = 1e9;
                // The labels don't overlap, so the nearest centre belongs to the one label that
                // the pixel could lie in, and a single distance is enough to place it.
                for (const QPointF& c : centres)
                    nearest = std::min(nearest, QLineF(at, c).length());
                const bool white = qGray(line[x]) > 250;
                // The square covers the label from its box's corner on; the bleed around it may
                // print, and nothing further out.
                const bool inside = nearest < radius - margin && nearest > hole + margin;
                // For the round labels, pixels under 1060.8 twips from the centre must be inked
                // and those beyond 1099.2 must be white; between the two either will do. Their
                // hole is 0, so the second half of this test can't be true for them, and a few
                // pixels at the very centre are left out of the first.
                const bool outside = nearest > radius + bleed + margin || nearest < hole - bleed - margin;
                if (outside && !white)
                    QFAIL(qPrintable(QStringLiteral("ink at pixel %1, %2").arg(x).arg(y)));
                if (inside && white)
                    QFAIL(qPrintable(QStringLiteral("no ink at pixel %1, %2 inside a label").arg(x).arg(y)));
                inked += inside;
                blank += outside;
            }
        }
        // Without this the loop could pass by checking nothing. If the centres were missing or far
        // off the sheet, inked would stay at 0 and the test would fail here.
        QVERIFY(inked > 1000 && blank > 1000);
    }

    // A merged text too long for its label: it prints up to half the gap to its neighbour (the
    // cell) and no further, on a PDF read back at 150 dpi; the neighbour, whose record is empty,
    // stays blank; standard error counts the labels cut.
    void overflowingTextStopsAtTheCell() {
        if (!haveTools({QStringLiteral("pdftoppm")}))
            QSKIP("Poppler's tools (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString records = dir.filePath(QStringLiteral("long.txt"));
        {
            // The file object lives in a block of its own, so it is closed and its contents
            // written out before the program reads them.
            QFile f(records);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Long and empty records take turns on a sheet of two columns, so the long texts all
            // land on the left and the empty ones on the right. The seven pairs fill the 14 labels
            // of one sheet.
            for (int i = 0; i < 7; ++i)
                f.write(QByteArray(60, 'W') + "\r\n\"\"\r\n");
        }
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        Run r = lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                         QStringLiteral("--import"), records, QStringLiteral("--stock"),
                         QStringLiteral("Testa R7163"), QStringLiteral("--output"), pdf},
                        kFixtureData);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Only the left column's seven labels have anything to cut; the empty ones must not be
        // counted.
        QVERIFY2(r.err.contains(QStringLiteral("7 labels had drawing past their edges; it was cut there")),
                 qPrintable(r.err));
        constexpr int dpi = 150;
        QCOMPARE(run(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                      QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("long"))})
                     .exitCode,
                 0);
        const QImage sheet(dir.filePath(QStringLiteral("long.png")));
        QVERIFY(!sheet.isNull());
        // About 5.9 at 150 dpi. The cell's edge at 105 mm is thus near pixel 620.
        const double px = dpi / 25.4; // pixels a millimetre
        // The left column's labels: 4.65 mm in, 99.1 mm wide, 2.5 mm to the right column.
        const double cellRight = 4.65 + 99.1 + 1.25;
        for (int row = 0; row < 7; ++row) {
            // A band near the top of the label, where its text starts: from two pixels below the
            // upper edge to 5 mm down. For row 0 these are pixel rows 91 to 117.
            const int top = int((15.15 + row * 38.1) * px) + 2, bottom = int((15.15 + row * 38.1 + 5) * px);
            int inkInGap = 0, inkPast = 0;
            for (int y = top; y < bottom; ++y) {
                // The strip ends 0.3 mm, not quite two pixels, short of the cell's edge, and the
                // next one starts as far beyond it, so pixels smoothed along the cut count for
                // neither.
                for (int x = int((4.65 + 99.1 - 1) * px); x < int((cellRight - 0.3) * px); ++x)
                    inkInGap += qGray(sheet.pixel(x, y)) < 128;
                // Covers the rest of the way to the right edge of the neighbouring label. The
                // limit is 250 here against 128 above: proof of text takes dark pixels, while on
                // the neighbour even a faint grey is too much.
                for (int x = int((cellRight + 0.3) * px); x < int((4.65 + 101.6 + 99.1) * px); ++x)
                    inkPast += qGray(sheet.pixel(x, y)) < 250;
            }
            QVERIFY2(inkInGap > 0,
                     qPrintable(QStringLiteral("row %1: the text stops at the label's edge").arg(row)));
            QVERIFY2(inkPast == 0,
                     qPrintable(
                         QStringLiteral("row %1: %2 pixels of ink on the neighbour").arg(row).arg(inkPast)));
        }
    }

    // A stock with two layouts: the records run on from the first layout into the second.
    void twoLayoutsFromTheCatalogue() {
        if (!havePoppler())
            QSKIP("Poppler's tools (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("two.pdf"));
        Run r = printFirstSheet(QStringLiteral("Testa TWO"), pdf, kFixtureData);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QList<Word> ws = words(pdf);
        // Six labels of the first layout and two of the second, all on the one sheet that was
        // asked for.
        QCOMPARE(ws.size(), 8);
        for (int n = 0; n < 8; ++n) {
            QCOMPARE(ws[n].text, QStringLiteral("L%1").arg(n + 1));
            // 2 x 3 at 10 mm with pitches 60 x 25 mm, then 1 x 2 at (10, 200) mm, pitch 30 mm.
            const double x = n < 6 ? 10 + (n % 2) * 60 : 10;
            // L6 has n = 5 and lies in the first layout at 10 + 60 = 70 mm across and 10 + 50 = 60
            // mm down. L8 has n = 7, the second place of the second layout, at 200 + 30 = 230 mm
            // down.
            const double y = n < 6 ? 10 + (n / 2) * 25 : 200 + (n - 6) * 30;
            QVERIFY2(std::abs(ws[n].x - x * kPointsPerMm) < 0.1 * kPointsPerMm &&
                         std::abs(ws[n].y - y * kPointsPerMm) < 0.1 * kPointsPerMm,
                     qPrintable(QStringLiteral("L%1 at %2, %3 pt").arg(n + 1).arg(ws[n].x).arg(ws[n].y)));
        }
    }

    // Avery 5160 of the installed catalogue: 30 labels of 2.625 x 1 in, their text at
    // x = 0.15625 + k x 2.78125 in and y = 0.5 + j in from the paper's corner, on US Letter.
    void avery5160FromTheInstalledCatalogue() {
        // Looks for the catalogue file itself, as the test depends on data that the fixtures don't
        // hold.
        if (!QFile::exists(QStringLiteral("/usr/share/libglabels-3.0/templates/avery-us-templates.xml")))
            QSKIP("glabels-data is not installed");
        if (!havePoppler())
            QSKIP("Poppler's tools (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("5160.pdf"));
        // No data folders are passed, so the program searches the system's own, unlike in the
        // tests above.
        Run r = printFirstSheet(QStringLiteral("Avery 5160"), pdf);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(pageSize(pdf).startsWith(QStringLiteral("612 x 792 pts")), qPrintable(pageSize(pdf)));
        const QList<Word> ws = words(pdf);
        QCOMPARE(ws.size(), 30);
        for (int n = 0; n < 30; ++n) {
            const int k = n % 3, j = n / 3;
            QCOMPARE(ws[n].text, QStringLiteral("L%1").arg(n + 1));
            // For L5, n = 4 gives k = 1 and j = 1: (0.15625 + 2.78125) x 72 = 211.5 points across
            // and 1.5 x 72 = 108 down.
            const double x = (0.15625 + k * 2.78125) * 72, y = (0.5 + j) * 72;
            QVERIFY2(std::abs(ws[n].x - x) < 0.1 * kPointsPerMm && std::abs(ws[n].y - y) < 0.1 * kPointsPerMm,
                     qPrintable(QStringLiteral("L%1 at %2, %3 pt; expected %4, %5")
                                    .arg(n + 1)
                                    .arg(ws[n].x)
                                    .arg(ws[n].y)
                                    .arg(x)
                                    .arg(y)));
        }
    }

    // --offset moves every mark of the job by exactly the offset; --start 7 leaves six positions
    // empty and puts record 1 at position 7; --test-sheet numbers every label.
    void startOffsetAndTestSheet() {
        if (!havePoppler())
            QSKIP("Poppler's tools (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.pdf")),
                      moved = dir.filePath(QStringLiteral("moved.pdf"));
        // The first three runs differ only in what is added to these arguments, so a difference
        // between their PDFs comes from the added option.
        const QStringList common{QStringLiteral("print"),    kPrint + QStringLiteral("/label.frm"),
                                 QStringLiteral("--import"), kPrint + QStringLiteral("/records.txt"),
                                 QStringLiteral("--sheets"), QStringLiteral("1"),
                                 QStringLiteral("--stock"),  QStringLiteral("Testa R7163")};
        QCOMPARE(lumetta(common + QStringList{QStringLiteral("--output"), plain}, kFixtureData).exitCode, 0);
        QCOMPARE(lumetta(common + QStringList{QStringLiteral("--offset"), QStringLiteral("1.5,-2"),
                                              QStringLiteral("--output"), moved},
                         kFixtureData)
                     .exitCode,
                 0);
        const QList<Word> a = words(plain), b = words(moved);
        QCOMPARE(a.size(), 14);
        QCOMPARE(b.size(), a.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].text, a[i].text);
            // Two printouts of the same layout are compared, so 0.01 point is allowed here and not
            // the 0.1 mm used against calculated positions. The offset moves the text about 4.25
            // points to the right.
            QVERIFY(std::abs(b[i].x - a[i].x - 1.5 * kPointsPerMm) < 0.01);
            // The vertical offset is negative and positions grow downwards, so the text moves up
            // by 2 mm, about 5.67 points; adding that back must give zero.
            QVERIFY(std::abs(b[i].y - a[i].y + 2 * kPointsPerMm) < 0.01);
        }

        const QString started = dir.filePath(QStringLiteral("start.pdf"));
        QCOMPARE(lumetta(common + QStringList{QStringLiteral("--start"), QStringLiteral("7"),
                                              QStringLiteral("--output"), started},
                         kFixtureData)
                     .exitCode,
                 0);
        const QList<Word> c = words(started);
        QCOMPARE(c.size(), 8); // positions 7 to 14
        QCOMPARE(c[0].text, QStringLiteral("L1"));
        // The list starts at 0, so a[6] is position 7 of the plain sheet. The first record must
        // sit exactly where the seventh did.
        QVERIFY(std::abs(c[0].x - a[6].x) < 0.01 && std::abs(c[0].y - a[6].y) < 0.01);

        const QString test = dir.filePath(QStringLiteral("test.pdf"));
        // No import file is given although the other runs with this form have one: the test sheet
        // must print without it.
        QCOMPARE(lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                          QStringLiteral("--stock"), QStringLiteral("Testa R7163"),
                          QStringLiteral("--test-sheet"), QStringLiteral("--output"), test},
                         kFixtureData)
                     .exitCode,
                 0);
        QStringList numbers;
        for (const Word& w : words(test))
            numbers << w.text;
        QStringList expected;
        for (int n = 1; n <= 14; ++n)
            expected << QString::number(n);
        QCOMPARE(numbers, expected);

        // The first is a proper pair whose value is refused, the second lacks its other half and
        // the third isn't made of numbers. All three get the same message and exit code 2.
        for (const QString& bad : {QStringLiteral("21,0"), QStringLiteral("1"), QStringLiteral("a,b")}) {
            const Run r = lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                                   QStringLiteral("--offset"), bad, QStringLiteral("--output"), test});
            QCOMPARE(r.exitCode, 2);
            QVERIFY(r.err.contains(QStringLiteral("--offset needs DX,DY in millimetres")));
        }
        const Run r =
            lumetta({QStringLiteral("print"), kPrint + QStringLiteral("/label.frm"),
                     QStringLiteral("--start"), QStringLiteral("11"), QStringLiteral("--output"), test});
        // 11 is a proper number, but too high for the sheet, so the exit code is 1 and not 2 as
        // for a malformed option. Without --stock the form's own sheet of 10 labels counts; on the
        // stock used above, with its 14, position 11 would exist.
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains(QStringLiteral("--start 11: a sheet holds 10 labels")));
    }
};

// No application object is created: the tests start other programs and read files and pictures,
// and they need no event loop of their own.
QTEST_APPLESS_MAIN(TestStockPrint)
#include "tst_stockprint.moc"
