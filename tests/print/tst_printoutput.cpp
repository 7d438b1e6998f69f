// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: what `lumetta print` writes besides a plain PDF. Photos reach the page at the
// resolution their printed box needs (once per PDF however many labels show them), and sheets
// can be written as PNG or SVG files, one per sheet, drawn by the same renderers as the PDF.

#include "document/FormDocument.h"
#include "files/FormFile.h"

#include "FullDisk.h"
#include "RunProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

using testsupport::haveTools;
using testsupport::Run;
using testsupport::run;

Run lumetta(const QStringList& args) {
    return run(QStringLiteral(LUMETTA_PROGRAM), QStringList{"print"} + args);
}

// A photo of width x height pixels with detail everywhere (so that it does not compress to nothing),
// as a JPEG file, or in another format (a PNG with transparency when alpha).
QString writePhoto(const QTemporaryDir& dir, int width, int height, const char* format = "JPEG",
                   bool alpha = false) {
    QImage photo(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba((x * 7 + y) & 0xFF, (y * 5 + x / 3) & 0xFF, ((x ^ y) * 3) & 0xFF,
                            alpha ? (x * 255 / width) : 255);
    }
    const QString path = dir.filePath(QStringLiteral("photo.") + QString::fromLatin1(format).toLower());
    return photo.save(path, format, 90) ? path : QString();
}

// Business cards, 2 across and 5 down (3.5 x 2 in), each with a framed caption and optionally a
// photo in a box of 1008 x 756 twips (0.7 x 0.525 in).
QString writeCards(const QTemporaryDir& dir, const QString& photo,
                   const QString& caption = QStringLiteral("Pat Lumetta"), bool underline = false,
                   const QString& tag = QString()) {
    document::FormDocument doc;
    core::SheetFormat f;
    f.leftMargin = 1080;
    f.topMargin = 720;
    f.labelWidth = 5040;
    f.labelHeight = 2880;
    f.rowCount = 5;
    f.columnCount = 2;
    doc.setFormat(f);
    core::TextElement& t = doc.createText(doc.nextSlot());
    t.caption = caption;
    t.fontUnderline = underline;
    if (!tag.isEmpty())
        t.tag = tag; // "barcode": a Code 39 symbol of the caption
    t.left = 60;
    t.top = 60;
    t.width = 4900;
    t.height = 2740;
    t.fontSize = 14;
    t.borderStyle = 1; // the card's frame
    if (!photo.isEmpty()) {
        core::ImageElement& image = doc.createImage(doc.nextImage());
        image.tag = photo; // the form file keeps the picture's path in the tag
        image.viewer.setPicture(photo);
        image.left = 3600;
        image.top = 300;
        image.width = 1008;
        image.height = 756;
    }
    const QString path = dir.filePath(QStringLiteral("cards.frm"));
    return files::writeFormFile(path, doc) ? path : QString();
}

struct PdfImage {
    int page, width, height, object;
    QString encoding; // "jpeg" for DCT, "image" for Flate
};

// The images pdfimages -list reports: one row per image drawn on a page.
QList<PdfImage> pdfImages(const QString& pdf) {
    const Run r = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QList<PdfImage> out;
    static const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s+\\d+\\s+image\\s+(\\d+)\\s+(\\d+)\\s+\\S+\\s+\\d+\\s+"
                       "\\d+\\s+(\\S+)\\s+\\S+\\s+(\\d+)\\s+"));
    for (const QString& line : r.out.split(u'\n')) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            out.append({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                        m.captured(5).toInt(), m.captured(4)});
    }
    return out;
}

// Share of pixels whose grey levels differ by more than a quarter of the range.
double differingShare(const QImage& a, const QImage& b) {
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    qint64 differing = 0;
    for (int y = 0; y < ga.height(); ++y) {
        const uchar* la = ga.constScanLine(y);
        const uchar* lb = gb.constScanLine(y);
        for (int x = 0; x < ga.width(); ++x)
            if (std::abs(int(la[x]) - int(lb[x])) > 64)
                ++differing;
    }
    return double(differing) / (double(ga.width()) * ga.height());
}

// A PNG file's bit depth and colour type (0 grey, 2 RGB, 3 palette, 6 RGB with alpha), from its
// header; -1, -1 when it is no PNG.
QPair<int, int> pngType(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {-1, -1};
    const QByteArray head = f.read(26);
    if (head.size() < 26 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {-1, -1};
    return {uchar(head[24]), uchar(head[25])};
}

// Dark pixels of an image (ink on the sheet).
qint64 inkPixels(const QImage& image) {
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    qint64 n = 0;
    for (int y = 0; y < g.height(); ++y) {
        const uchar* l = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            n += l[x] < 128;
    }
    return n;
}

} // namespace

class TestPrintOutput : public QObject {
    Q_OBJECT
private slots:
    void photoAtPrintResolution() {
        if (!haveTools({QStringLiteral("pdfimages")}))
            QSKIP("pdfimages (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString photo = writePhoto(dir, 4000, 3000);
        QVERIFY(!photo.isEmpty());
        const QString form = writeCards(dir, photo);
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        // 25 cards: two full sheets and five cards of a third.
        const Run r =
            lumetta({form, QStringLiteral("--output"), pdf, QStringLiteral("--sheets"), QStringLiteral("3")});
        QCOMPARE(r.exitCode, 0);
        const QList<PdfImage> images = pdfImages(pdf);
        QCOMPARE(images.size(), 30);
        // 0.7 x 0.525 inch at the PDF's 600 dpi: 420 x 315 pixels, not the photo's 4000 x 3000.
        for (const PdfImage& i : images) {
            QCOMPARE(i.width, 420);
            QCOMPARE(i.height, 315);
            QCOMPARE(i.object, images.first().object);
        }
        QVERIFY2(QFileInfo(pdf).size() < 2 * 1024 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));
    }

    // A JPEG picture goes into the PDF as JPEG (at print resolution when it is larger than its box
    // needs); PNG pictures, with transparency or not, keep their exact pixels.
    void photosStayPhotos_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("embedded");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("large JPEG") << QByteArray("JPEG") << false << QSize(4000, 3000) << QSize(420, 315)
                                    << "jpeg";
        QTest::newRow("small JPEG") << QByteArray("JPEG") << false << QSize(200, 150) << QSize(200, 150)
                                    << "jpeg";
        QTest::newRow("large PNG") << QByteArray("PNG") << false << QSize(2000, 1500) << QSize(420, 315)
                                   << "image";
        QTest::newRow("PNG with transparency")
            << QByteArray("PNG") << true << QSize(2000, 1500) << QSize(420, 315) << "image";
    }
    void photosStayPhotos() {
        QFETCH(QByteArray, format);
        QFETCH(bool, alpha);
        QFETCH(QSize, source);
        QFETCH(QSize, embedded);
        QFETCH(QString, encoding);
        if (!haveTools({QStringLiteral("pdfimages")}))
            QSKIP("pdfimages (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString photo = writePhoto(dir, source.width(), source.height(), format.constData(), alpha);
        QVERIFY(!photo.isEmpty());
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QCOMPARE(lumetta({writeCards(dir, photo), QStringLiteral("--output"), pdf}).exitCode, 0);
        const QList<PdfImage> images = pdfImages(pdf);
        QVERIFY(!images.isEmpty());
        // The image rows (a soft mask of transparency is a row of its own kind, not listed here).
        for (const PdfImage& i : images) {
            QCOMPARE(QSize(i.width, i.height), embedded);
            QCOMPARE(i.encoding, encoding);
            QCOMPARE(i.object, images.first().object); // embedded once
        }
        if (format == "JPEG")
            QVERIFY2(QFileInfo(pdf).size() < 250 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));
    }

    void smallPictureDrawnAsItIs() {
        if (!haveTools({QStringLiteral("pdfimages")}))
            QSKIP("pdfimages (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString form = writeCards(dir, writePhoto(dir, 200, 150));
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QCOMPARE(lumetta({form, QStringLiteral("--output"), pdf}).exitCode, 0);
        const QList<PdfImage> images = pdfImages(pdf);
        QCOMPARE(images.size(), 10);
        QCOMPARE(images.first().width, 200);
        QCOMPARE(images.first().height, 150);
    }

    void pngSheetsMatchThePdf() {
        if (!haveTools({QStringLiteral("pdftoppm")}))
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString());
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        const QString png = dir.filePath(QStringLiteral("sheets.png"));
        QCOMPARE(
            lumetta({form, QStringLiteral("--output"), pdf, QStringLiteral("--sheets"), QStringLiteral("2")})
                .exitCode,
            0);
        const Run r = lumetta({form, QStringLiteral("--output"), png, QStringLiteral("--sheets"),
                               QStringLiteral("2"), QStringLiteral("--dpi"), QStringLiteral("100")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(!QFileInfo::exists(png));
        const QStringList names =
            QDir(dir.path()).entryList({QStringLiteral("sheets*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(names, QStringList({QStringLiteral("sheets-1.png"), QStringLiteral("sheets-2.png")}));
        const QImage sheet(dir.filePath(QStringLiteral("sheets-1.png")));
        QCOMPARE(sheet.size(), QSize(850, 1100)); // Letter at 100 dpi
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
             pdf, dir.filePath(QStringLiteral("page"))});
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QCOMPARE(page.size(), sheet.size());
        QVERIFY(inkPixels(sheet) > 1500); // ten captions
        QVERIFY2(differingShare(sheet, page) < 0.005,
                 qPrintable(QString::number(differingShare(sheet, page))));
    }

    // A caption that repeats on every card is shaped once and drawn from its glyph runs from the
    // second card on: every card of the PDF shows the same pixels as the first, drawn as plain
    // text, and the PDF's text reads the same on every card.
    void repeatedTextLooksTheSameOnEveryCard_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("underline");
        QTest::newRow("plain") << QStringLiteral("Pat Lumetta") << false;
        QTest::newRow("underlined") << QStringLiteral("Pat Lumetta") << true;
        QTest::newRow("ligature, accents, Greek")
            << QStringLiteral("Office Stra\u00dfe \u00c9t\u00e9 \u03a9mega") << false;
        QTest::newRow("two lines") << QStringLiteral("Pat Lumetta\r\nSpringfield") << false;
        // Letters the card's font lacks (another font steps in) and right-to-left runs.
        QTest::newRow("Hebrew and Arabic in a Latin line")
            << QStringLiteral("Shalom \u05e9\u05dc\u05d5\u05dd Salaam \u0633\u0644\u0627\u0645") << false;
    }
    void repeatedTextLooksTheSameOnEveryCard() {
        QFETCH(QString, caption);
        QFETCH(bool, underline);
        if (!haveTools({QStringLiteral("pdftotext"), QStringLiteral("pdftoppm")}))
            QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed");
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString(), caption, underline);
        const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
        QCOMPARE(lumetta({form, QStringLiteral("--output"), pdf}).exitCode, 0);
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"),
             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        const QImage sheet(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!sheet.isNull());
        // Cards of 3.5 x 2 inches are 700 x 400 pixels at 200 dpi, the first at the sheet's margins
        // from the paper's corner (1080, 720 twips): 150, 100 pixels.
        const auto card = [&](int n) {
            return sheet.copy(150 + (n % 2) * 700, 100 + (n / 2) * 400, 700, 400);
        };
        const QImage first = card(0);
        QVERIFY(inkPixels(first) > 200);
        for (int n = 1; n < 10; ++n) {
            const QImage other = card(n);
            int differing = 0;
            QRect where;
            for (int y = 0; y < first.height(); ++y)
                for (int x = 0; x < first.width(); ++x)
                    if (first.pixel(x, y) != other.pixel(x, y)) {
                        ++differing;
                        where |= QRect(x, y, 1, 1);
                    }
            QVERIFY2(differing == 0,
                     qPrintable(QStringLiteral("card %1 differs from the first in %2 pixels within "
                                               "(%3, %4, %5 x %6)")
                                    .arg(n + 1)
                                    .arg(differing)
                                    .arg(where.x())
                                    .arg(where.y())
                                    .arg(where.width())
                                    .arg(where.height())));
        }

        // Each card's text (pdftotext within the card, in points) reads as the first card's, which
        // is the caption (pdftotext gives right-to-left runs in an order of its own, so those are
        // held against the first card only).
        const auto cardText = [&](int n) {
            const Run r = run(QStringLiteral("pdftotext"),
                              {"-x", QString::number(54 + (n % 2) * 252), "-y",
                               QString::number(36 + (n / 2) * 144), "-W", "252", "-H", "144", pdf, "-"});
            return r.out.trimmed();
        };
        const QString firstText = cardText(0);
        const bool rightToLeft = caption.contains(QChar(0x05e9));
        if (!rightToLeft)
            QCOMPARE(firstText, QString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QVERIFY(!firstText.isEmpty());
        for (int n = 1; n < 10; ++n)
            QCOMPARE(cardText(n), firstText);
    }

    void oneSheetIsOneFileWithoutNumber_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "card.png";
        QTest::newRow("svg") << "card.svg";
    }
    void oneSheetIsOneFileWithoutNumber() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString());
        const QString out = dir.filePath(name);
        QCOMPARE(lumetta({form, QStringLiteral("--output"), out}).exitCode, 0);
        QVERIFY(QFileInfo::exists(out));
        const QStringList left =
            QDir(dir.path())
                .entryList({QStringLiteral(".card*"), QStringLiteral("card-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        if (name.endsWith(QLatin1String(".svg"))) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray svg = f.readAll();
            QVERIFY(svg.contains("<svg"));
            QVERIFY(svg.contains("215.9mm") || svg.contains("215.899mm")); // Letter's width
            QVERIFY(svg.contains("Pat Lumetta"));
        }
    }

    void outputMistakes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such folder")
            << QStringList{"--output", "missing/sheets.png"} << 1 << "does not exist";
        QTest::newRow("dpi too low") << QStringList{"--output", "s.png", "--dpi", "71"} << 2 << "--dpi";
        QTest::newRow("dpi too high") << QStringList{"--output", "s.png", "--dpi", "1201"} << 2 << "--dpi";
        QTest::newRow("dpi not a number")
            << QStringList{"--output", "s.png", "--dpi", "high"} << 2 << "--dpi";
    }
    void outputMistakes() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString());
        for (QString& a : args)
            if (a.contains(u'/') || a.endsWith(QLatin1String(".png")))
                a = dir.filePath(a);
        const Run r = lumetta(QStringList{form} + args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files | QDir::Hidden).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPrintOutput)
#include "tst_printoutput.moc"
