// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: `lumetta print` prints symbols to a real PDF; pdftoppm rasterises the page and
// zbarimg decodes every symbol it can read back to its data. The matrix codes that zbar does not
// read here (Data Matrix, PDF417, Aztec) are sampled module by module from the page and compared
// with libzint's own module grid.

#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "files/FormFile.h"
#include "print/Symbol.h"

#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::haveTools;
using testsupport::Run;
using testsupport::run;

Run lumetta(const QStringList& args) {
    return run(QStringLiteral(LUMETTA_PROGRAM), QStringList{"print"} + args);
}

QString rasterise(const QString& pdf, int dpi, const QString& dir, int page = 1) {
    const QString prefix = dir + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    return prefix + QStringLiteral(".png");
}

QStringList decode(const QString& png) {
    Run r = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png});
    QStringList codes = r.out.split(u'\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

// A form of one label (or a sheet of rows x columns labels of 3600 x 2880 twips, margins 720)
// holding symbols.
struct Form {
    document::FormDocument doc;
    explicit Form(int rows = 1, int columns = 1, float width = 5760, float height = 4320) {
        core::SheetFormat f;
        f.leftMargin = 720;
        f.topMargin = 720;
        f.labelWidth = width;
        f.labelHeight = height;
        f.rowCount = std::int16_t(rows);
        f.columnCount = std::int16_t(columns);
        doc.setFormat(f);
    }
    core::TextElement& symbol(int zint, const QString& data, float left, float top, float moduleMm,
                              bool ean8 = false) {
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("symbol");
        e.linkItem = core::symbolLinkItem(zint);
        e.caption = data;
        e.left = left;
        e.top = top;
        e.symbol.moduleMm = moduleMm;
        e.symbol.ean8 = ean8;
        e.foreColor = core::kBlack;
        const print::EncodedSymbol s = print::encodeSymbol(zint, e.symbol, data);
        e.width = float(s.size.width());
        e.height = float(s.size.height());
        return e;
    }
    QString save(const QTemporaryDir& dir, const QString& name) {
        const QString path = dir.filePath(name);
        return files::writeFormFile(path, doc) ? path : QString();
    }
};

} // namespace

class TestSymbolPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!haveTools({QStringLiteral("pdftoppm"), QStringLiteral("zbarimg")}))
            QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
    }

    void printedSymbolsDecode_data() {
        QTest::addColumn<int>("zint");
        QTest::addColumn<bool>("ean8");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("Code 128") << 20 << false << "Lumetta-128 x/y"
                                  << "Lumetta-128 x/y";
        QTest::newRow("EAN-13") << 13 << false << "9501101530003"
                                << "9501101530003";
        QTest::newRow("EAN-8") << 13 << true << "9638507"
                               << "96385074";
        // zbar reports UPC-A as EAN-13 with a leading 0, UPC-E expanded to EAN-13, ITF-14 as
        // interleaved 2 of 5.
        QTest::newRow("UPC-A") << 34 << false << "036000291452"
                               << "0036000291452";
        QTest::newRow("UPC-E") << 37 << false << "0123456"
                               << "0012345000065";
        QTest::newRow("ITF-14") << 89 << false << "1540014128876"
                                << "15400141288763";
        QTest::newRow("QR Code") << 58 << false << "https://example.org/?label=42&name=Lumetta"
                                 << "https://example.org/?label=42&name=Lumetta";
        // 150 characters: version 7 or more, with its version information.
        const QString longer =
            QStringLiteral("https://example.org/track?lot=%1&sig=").arg(977) +
            QString(113, u'Q').replace(QRegularExpression(QStringLiteral("Q{7}")), QStringLiteral("a7Zq-3x"));
        QTest::newRow("QR Code, version 7 and up") << 58 << false << longer << longer;
        // Accented data is UTF-8 with its mark, so a reader gives back the same letters.
        QTest::newRow("QR Code, accented")
            << 58 << false << QStringLiteral("M\u00e1laga") << QStringLiteral("M\u00e1laga");
        QTest::newRow("QR Code, beyond Latin-1")
            << 58 << false << QStringLiteral("\u20ac 5 \u0141\u00f3d\u017a")
            << QStringLiteral("\u20ac 5 \u0141\u00f3d\u017a");
    }
    void printedSymbolsDecode() {
        QFETCH(int, zint);
        QFETCH(bool, ean8);
        QFETCH(QString, data);
        QFETCH(QString, decoded);
        QTemporaryDir dir;
        Form form;
        form.symbol(zint, data, 300, 300, zint == 58 ? 0.5f : 0.33f, ean8);
        const QString frm = form.save(dir, QStringLiteral("one.frm"));
        const QString pdf = dir.filePath(QStringLiteral("one.pdf"));
        const Run r = lumetta({frm, QStringLiteral("--output"), pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(decode(rasterise(pdf, 300, dir.path())), QStringList{decoded});
    }

    // Thirty records a sheet: thirty different QR codes and thirty Code 128 symbols, each its
    // record's; the second sheet's symbols are encoded while the first is drawn.
    void mergedSheetDecodesRecordByRecord() {
        QTemporaryDir dir;
        Form form(10, 3, 3600, 1440);
        core::TextElement& qr = form.symbol(58, QStringLiteral("*Import*[1]"), 60, 60, 0.3f);
        // The box of a merged symbol is what the design gives it; each label's symbol fits it.
        qr.width = qr.height = 1300;
        core::TextElement& code = form.symbol(20, QStringLiteral("*Import*[2]"), 1500, 200, 0.25f);
        code.width = 2000;
        code.height = 900;
        const QString frm = form.save(dir, QStringLiteral("merge.frm"));
        QFile txt(dir.filePath(QStringLiteral("records.txt")));
        QVERIFY(txt.open(QIODevice::WriteOnly));
        QStringList expected[2];
        for (int i = 1; i <= 60; ++i) {
            const QString q = QStringLiteral("https://example.org/item/%1").arg(i * 7919);
            const QString c = QStringLiteral("LOT%1").arg(i, 4, 10, QLatin1Char('0'));
            txt.write(QStringLiteral("\"%1\",\"%2\"\r\n").arg(q, c).toUtf8());
            expected[(i - 1) / 30] << q << c;
        }
        txt.close();
        const QString pdf = dir.filePath(QStringLiteral("merge.pdf"));
        const Run r =
            lumetta({frm, QStringLiteral("--import"), txt.fileName(), QStringLiteral("--output"), pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // Each label decoded on its own: zbar's scan of a whole page of 60 symbols may miss one.
        for (int page = 1; page <= 2; ++page) {
            const QImage sheet(rasterise(pdf, 300, dir.path(), page));
            QVERIFY(!sheet.isNull());
            QStringList labels;
            for (int n = 0; n < 30; ++n) {
                const QRect r(((720 + (n % 3) * 3600) * 300) / 1440, ((720 + (n / 3) * 1440) * 300) / 1440,
                              3600 * 300 / 1440, 1440 * 300 / 1440);
                const QString file = dir.filePath(QStringLiteral("label-%1-%2.png").arg(page).arg(n));
                QVERIFY(sheet.copy(r).save(file));
                labels << file;
            }
            Run z = run(QStringLiteral("zbarimg"),
                        QStringList{QStringLiteral("-q"), QStringLiteral("--raw")} + labels);
            QStringList codes = z.out.split(u'\n', Qt::SkipEmptyParts);
            codes.sort();
            expected[page - 1].sort();
            QCOMPARE(codes, expected[page - 1]);
        }
    }

    // Data Matrix, PDF417 and Aztec: the printed page, sampled at every module's centre, is
    // libzint's module grid.
    void matrixCodesPrintTheirModules_data() {
        QTest::addColumn<int>("zint");
        QTest::newRow("Data Matrix") << 71;
        QTest::newRow("PDF417") << 55;
        QTest::newRow("Aztec") << 92;
    }
    void matrixCodesPrintTheirModules() {
        QFETCH(int, zint);
        const QString data = QStringLiteral("Sorvane Lumetta / 2026-12-18 / 0042");
        QTemporaryDir dir;
        Form form;
        core::TextElement& e = form.symbol(zint, data, 300, 300, 0.5f);
        const QString frm = form.save(dir, QStringLiteral("matrix.frm"));
        const QString pdf = dir.filePath(QStringLiteral("matrix.pdf"));
        const Run r = lumetta({frm, QStringLiteral("--output"), pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const int dpi = 300; // six pixels to a module of 0.5 mm
        const QImage page(rasterise(pdf, dpi, dir.path()));
        QVERIFY(!page.isNull());

        const QStringList modules = print::symbolModules(zint, e.symbol, data);
        const print::EncodedSymbol s = print::encodeSymbol(zint, e.symbol, data);
        const int rows = int(modules.size()), columns = int(modules.first().size());
        const double module = print::moduleTwips(0.5f);
        // Quiet zones lie evenly round the modules; PDF417's rows are several modules high.
        const double qx = (s.size.width() - columns * module) / 2;
        const double rowHeight = zint == 55 ? (s.size.height() - 4 * module) / rows : module;
        const double qy = (s.size.height() - rows * rowHeight) / 2;
        // The label's corner on the paper: the margins (the PDF's printable area starts 360 in).
        const double left = 720 + e.left + qx, top = 720 + e.top + qy;
        QStringList printed;
        for (int row = 0; row < rows; ++row) {
            QString line(columns, u'0');
            for (int c = 0; c < columns; ++c) {
                const double x = (left + (c + 0.5) * module) * dpi / 1440.0;
                const double y = (top + (row + 0.5) * rowHeight) * dpi / 1440.0;
                if (qGray(page.pixel(int(x), int(y))) < 128)
                    line[c] = u'1';
            }
            printed << line;
        }
        QCOMPARE(printed, modules);
    }

    // Merged QR Codes of 0.25 mm modules (three pixels at 300 dpi): each goes into the PDF as one
    // 1-bit grey image, three pixels a module, drawn without interpolation, and every label decodes
    // at 300 and at 600 dpi.
    void smallModulesPrintAsOneBitImagesThatDecode() {
        if (!haveTools({QStringLiteral("pdfimages")}))
            QSKIP("pdfimages (poppler-utils) is not installed");
        QTemporaryDir dir;
        Form form(10, 3, 3600, 1440);
        core::TextElement& qr = form.symbol(58, QString(60, u'x'), 120, 60, 0.25f);
        qr.caption = QStringLiteral("*Import*[1]");
        const QString frm = form.save(dir, QStringLiteral("qr.frm"));
        QFile txt(dir.filePath(QStringLiteral("qr.txt")));
        QVERIFY(txt.open(QIODevice::WriteOnly));
        QStringList expected;
        for (int i = 1; i <= 30; ++i) {
            expected << QStringLiteral("https://example.org/track?id=%1&lot=%2&sig=ABCDEFGH")
                            .arg(i * 7919, 8, 10, QLatin1Char('0'))
                            .arg(i % 977);
            txt.write(QStringLiteral("\"%1\"\r\n").arg(expected.last()).toUtf8());
        }
        txt.close();
        expected.sort();
        const QString pdf = dir.filePath(QStringLiteral("qr.pdf"));
        const Run r =
            lumetta({frm, QStringLiteral("--import"), txt.fileName(), QStringLiteral("--output"), pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));

        const QStringList modules = print::symbolModules(58, qr.symbol, expected.first());
        const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                       .out.split(u'\n', Qt::SkipEmptyParts)
                                       .mid(2);
        QCOMPARE(images.size(), 30);
        for (const QString& line : images) {
            // page num type width height color comp bpc enc interp ...
            const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(f.size() > 9, qPrintable(line));
            QCOMPARE(f[2], QStringLiteral("image"));
            QCOMPARE(f[3].toInt(), 3 * int(modules.size()));
            QCOMPARE(f[5], QStringLiteral("gray"));
            QCOMPARE(f[7], QStringLiteral("1"));
            QCOMPARE(f[8], QStringLiteral("image")); // Flate: lossless
            QCOMPARE(f[9], QStringLiteral("no"));    // no interpolation
        }
        QImageReader::setAllocationLimit(256); // a Letter page at 600 dpi: 134 MB
        for (int dpi : {300, 600}) {
            const QImage sheet(rasterise(pdf, dpi, dir.path()));
            QVERIFY(!sheet.isNull());
            QStringList labels;
            for (int n = 0; n < 30; ++n) {
                const QRect cell(((720 + (n % 3) * 3600) * dpi) / 1440, ((720 + (n / 3) * 1440) * dpi) / 1440,
                                 3600 * dpi / 1440, 1440 * dpi / 1440);
                const QString file = dir.filePath(QStringLiteral("label-%1-%2.png").arg(dpi).arg(n));
                QVERIFY(sheet.copy(cell).save(file));
                labels << file;
            }
            Run z = run(QStringLiteral("zbarimg"),
                        QStringList{QStringLiteral("-q"), QStringLiteral("--raw")} + labels);
            QStringList codes = z.out.split(u'\n', Qt::SkipEmptyParts);
            codes.sort();
            QCOMPARE(codes, expected);
        }
    }

    // The same symbol on every label is one image in the PDF, placed thirty times.
    void aSymbolOnEveryLabelIsOneImage() {
        if (!haveTools({QStringLiteral("pdfimages")}))
            QSKIP("pdfimages (poppler-utils) is not installed");
        QTemporaryDir dir;
        Form form(10, 3, 3600, 1440);
        form.symbol(58, QStringLiteral("https://example.org/shop"), 120, 60, 0.3f);
        const QString frm = form.save(dir, QStringLiteral("same.frm"));
        const QString pdf = dir.filePath(QStringLiteral("same.pdf"));
        const Run r = lumetta({frm, QStringLiteral("--output"), pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                       .out.split(u'\n', Qt::SkipEmptyParts)
                                       .mid(2);
        QCOMPARE(images.size(), 30);
        QSet<QString> objects;
        for (const QString& line : images)
            objects.insert(line.split(u' ', Qt::SkipEmptyParts).value(10));
        QCOMPARE(objects.size(), 1);
        QCOMPARE(decode(rasterise(pdf, 300, dir.path())).size(), 30);
    }

    // A symbol in a colour, or one over other drawing, keeps its rectangles: its dark modules in
    // its colour, its light ones showing what lies beneath (no image that would paint them white).
    // A black one beside a line of text (on the same rows, left of it) is an image all the same.
    void symbolsKeepTheirLook_data() {
        QTest::addColumn<int>("foreColour");
        QTest::addColumn<QString>("beneath");
        QTest::addColumn<QColor>("dark");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<int>("images");
        QTest::newRow("red") << int(core::rgbColour(200, 0, 0)) << "" << QColor(200, 0, 0)
                             << QColor(Qt::white) << 0;
        QTest::newRow("black over a yellow box")
            << int(core::kBlack) << "box" << QColor(Qt::black) << QColor(255, 255, 0) << 0;
        QTest::newRow("black right of a text")
            << int(core::kBlack) << "text" << QColor(Qt::black) << QColor(Qt::white) << 1;
    }
    void symbolsKeepTheirLook() {
        QFETCH(int, foreColour);
        QFETCH(QString, beneath);
        QFETCH(QColor, dark);
        QFETCH(QColor, light);
        QFETCH(int, images);
        if (!haveTools({QStringLiteral("pdfimages")}))
            QSKIP("pdfimages (poppler-utils) is not installed");
        QTemporaryDir dir;
        Form form;
        if (beneath == QLatin1String("box")) {
            const int slot = form.doc.nextSlot();
            form.doc.createText(slot).tag = QStringLiteral("square");
            core::ShapeElement& box = form.doc.createShape(slot);
            box.left = 200;
            box.top = 200;
            box.width = 2400;
            box.height = 2400;
            box.fillStyle = 0;
            box.fillColor = core::rgbColour(255, 255, 0);
        } else if (beneath == QLatin1String("text")) {
            core::TextElement& t = form.doc.createText(form.doc.nextSlot());
            t.tag = QStringLiteral("text");
            t.caption = QStringLiteral("Label 42");
            t.left = 100;
            t.top = 900;
            t.fontSize = 8;
        }
        const QString data = QStringLiteral("https://example.org/?label=42&name=Lumetta");
        core::TextElement& e =
            form.symbol(58, data, beneath == QLatin1String("text") ? 1800 : 300, 300, 0.5f);
        e.foreColor = core::Colour(foreColour);
        const QString frm = form.save(dir, QStringLiteral("look.frm"));
        const QString pdf = dir.filePath(QStringLiteral("look.pdf"));
        const Run r = lumetta({frm, QStringLiteral("--output"), pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).out.count(u'\n'),
                 2 + images);
        if (beneath == QLatin1String("text"))
            QVERIFY(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                        .out.contains(QStringLiteral("Label 42")));

        const int dpi = 300;
        const QImage page(rasterise(pdf, dpi, dir.path()));
        QVERIFY(!page.isNull());
        const QStringList modules = print::symbolModules(58, e.symbol, data);
        const print::EncodedSymbol s = print::encodeSymbol(58, e.symbol, data);
        const double module = print::moduleTwips(0.5f);
        const double q = (s.size.width() - modules.size() * module) / 2;
        int darkSeen = 0, lightSeen = 0;
        for (int row = 0; row < modules.size(); ++row)
            for (int c = 0; c < modules[row].size(); ++c) {
                const QPoint at(int((720 + e.left + q + (c + 0.5) * module) * dpi / 1440.0),
                                int((720 + e.top + q + (row + 0.5) * module) * dpi / 1440.0));
                const QColor want = modules[row][c] == u'1' ? dark : light;
                const QColor got = page.pixelColor(at);
                QVERIFY2(std::abs(got.red() - want.red()) < 40 && std::abs(got.green() - want.green()) < 40 &&
                             std::abs(got.blue() - want.blue()) < 40,
                         qPrintable(QStringLiteral("module %1,%2: %3").arg(row).arg(c).arg(got.name())));
                ++(modules[row][c] == u'1' ? darkSeen : lightSeen);
            }
        QVERIFY(darkSeen > 0 && lightSeen > 0);
    }

    // Record 35 cannot be an EAN-13: the command stops before its sheet (sheet 2), says which
    // record and why, exits 1 and leaves no PDF; told beforehand to leave such symbols out, it
    // prints every label and counts the one without.
    void commandLineStopsAtDataThatCannotBeEncoded() {
        QTemporaryDir dir;
        Form form(10, 3, 3600, 1440);
        form.symbol(13, QStringLiteral("*Import*[1]"), 100, 100, 0.33f).width = 2400;
        const QString frm = form.save(dir, QStringLiteral("ean.frm"));
        QFile txt(dir.filePath(QStringLiteral("ean.txt")));
        QVERIFY(txt.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 40; ++i)
            txt.write(i == 35 ? "95011015300X3\r\n" : "9501101530003\r\n");
        txt.close();
        const QString pdf = dir.filePath(QStringLiteral("ean.pdf"));
        Run r = lumetta({frm, QStringLiteral("--import"), txt.fileName(), QStringLiteral("--output"), pdf});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral(
                     "Label 5 of sheet 2 (record 35): the EAN-13 data \"95011015300X3\" cannot be encoded.")),
                 qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("Invalid character in data")));
        QVERIFY(!QFile::exists(pdf));

        r = lumetta({frm, QStringLiteral("--import"), txt.fileName(), QStringLiteral("--output"), pdf,
                     QStringLiteral("--leave-out-bad-symbols")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.contains(QStringLiteral(
                     "1 label was printed without a bar code whose data could not be encoded.")),
                 qPrintable(r.err));
        QVERIFY(QFile::exists(pdf));
    }

    // Data with a NUL byte (or another control character) is quoted with the character's
    // picture, so the message goes on past it to libzint's reason.
    void controlCharactersOfTheDataAreShown() {
        QTemporaryDir dir;
        Form form(10, 3, 3600, 1440);
        form.symbol(13, QStringLiteral("*Import*[1]"), 100, 100, 0.33f).width = 2400;
        const QString frm = form.save(dir, QStringLiteral("ean.frm"));
        QFile txt(dir.filePath(QStringLiteral("ean.txt")));
        QVERIFY(txt.open(QIODevice::WriteOnly));
        txt.write(QByteArray("9501\0"
                             "1\x1b"
                             "53X3\r\n",
                             12));
        txt.close();
        const Run r = lumetta({frm, QStringLiteral("--import"), txt.fileName(), QStringLiteral("--output"),
                               dir.filePath(QStringLiteral("ean.pdf"))});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(
            r.err.contains(QStringLiteral("the EAN-13 data \"9501\u24001\u241B53X3\" cannot be encoded.")),
            qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("Invalid character in data")), qPrintable(r.err));
    }
};

QTEST_MAIN(TestSymbolPdf)
#include "tst_symbolpdf.moc"
