// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: what `lumetta print` writes besides a plain PDF. Photos reach the page at the
// resolution their printed box needs (once per PDF however many labels show them), and sheets
// can be written as PNG or SVG files, one per sheet, drawn by the same renderers as the PDF.

#include "document/FormDocument.h"
#include "files/FormFile.h"

#include "FullDisk.h"
#include "RunProgram.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::haveTools;
using testsupport::Run;
using testsupport::run;

// Runs the print subcommand of the program under test and returns its output and exit code for the
// tests to check. LUMETTA_PROGRAM has to be defined as a string literal, because QStringLiteral
// takes nothing else.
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

// A photo without fine detail (colour gradients and a disc), so that a page rendered from it can
// be compared with the picture itself, in the given format ("GREY" for an 8-bit grey JPEG).
QString writeSmoothPhoto(const QTemporaryDir& dir, int width, int height, const char* format) {
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = x - width * 0.6, dy = y - height * 0.4;
            const bool disc = dx * dx + dy * dy < width * height / 16.0;
            photo.setPixel(x, y, disc ? qRgb(30, 160, 60) : qRgb(x * 255 / width, 90, y * 255 / height));
        }
    const bool grey = qstrcmp(format, "GREY") == 0;
    const bool alpha = qstrcmp(format, "ALPHA") == 0;
    if (grey)
        photo = photo.convertToFormat(QImage::Format_Grayscale8);
    if (alpha) {
        photo = photo.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb c = photo.pixel(x, y);
                photo.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), x * 255 / width));
            }
    }
    const char* written = grey ? "JPEG" : alpha ? "PNG" : format;
    const QString path = dir.filePath(QStringLiteral("smooth.") + QString::fromLatin1(written).toLower());
    return photo.save(path, written, 90) ? path : QString();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first image stream of page 1 as the PDF holds it (pdfimages -all: a JPEG's own bytes).
QByteArray firstImageStream(const QString& pdf, const QString& folder) {
    const QString prefix = QDir(folder).filePath(QStringLiteral("embedded"));
    run(QStringLiteral("pdfimages"), {QStringLiteral("-all"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), pdf, prefix});
    const QStringList names = QDir(folder).entryList({QStringLiteral("embedded-000.*")}, QDir::Files);
    return names.isEmpty() ? QByteArray() : fileBytes(QDir(folder).filePath(names.first()));
}

// The quality a JPEG was written at, from its first quantisation table against the standard
// luminance table that libjpeg scales by quality (-1 when it has none).
int jpegQuality(const QByteArray& jpeg) {
    static const int standard[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                     14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                     18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                     49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    const qsizetype at = jpeg.indexOf("\xFF\xDB");
    if (at < 0 || at + 5 + 64 > jpeg.size() || (uchar(jpeg[at + 4]) >> 4) != 0)
        return -1;
    double sum = 0, reference = 0;
    for (int i = 0; i < 64; ++i) {
        sum += uchar(jpeg[at + 5 + i]);
        reference += standard[i];
    }
    const double scale = sum * 100.0 / reference;
    return int(std::lround(scale <= 100 ? (200 - scale) / 2 : 5000 / scale));
}

// The mean difference of the channels (0-255) between the photo's box on page 1, rendered at
// dpi, and the picture itself (as the program reads it: turned by its orientation, over white).
double pageAgainstPicture(const QString& pdf, const QString& picture, const QString& folder) {
    constexpr int dpi = 200;
    // The box (twips): the card's left margin and the image's place, 36 twips in from each edge.
    const QRectF box(1080 + 3600 + 36, 720 + 300 + 36, 1008 - 72, 756 - 72);
    const QRect pixels((box.topLeft() * dpi / 1440).toPoint(), (box.size() * dpi / 1440).toSize());
    const QString prefix = QDir(folder).filePath(QStringLiteral("box"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
         QStringLiteral("-x"), QString::number(pixels.x()), QStringLiteral("-y"), QString::number(pixels.y()),
         QStringLiteral("-W"), QString::number(pixels.width()), QStringLiteral("-H"),
         QString::number(pixels.height()), pdf, prefix});
    const QImage page = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QImageReader reader(picture);
    reader.setAutoTransform(true);
    const QImage read = reader.read();
    if (page.isNull() || read.isNull())
        return 255;
    QImage source(read.size(), QImage::Format_RGB32);
    source.fill(Qt::white);
    QPainter(&source).drawImage(0, 0, read);
    // The same share of the picture: 36 twips of the 1008 x 756 box on each side.
    const QRectF inner(source.width() * 36.0 / 1008, source.height() * 36.0 / 756,
                       source.width() * 936.0 / 1008, source.height() * 684.0 / 756);
    const QImage expected =
        source.copy(inner.toRect()).scaled(page.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double total = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb a = page.pixel(x, y), b = expected.pixel(x, y);
            total +=
                std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return total / (3.0 * page.width() * page.height());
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
        // The photo once, as a JPEG at quality 90 of its print-resolution copy.
        QVERIFY2(QFileInfo(pdf).size() < 250 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));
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

    // Every picture reaches the page as it looks; a JPEG one as a JPEG stream: the file's own bytes
    // when it needs no scaling, our JPEG at quality 90 of the copy at print resolution when it does,
    // or when the file's bytes would show it unturned. Other pictures keep exact pixels.
    void picturesOnThePage_data() {
        QTest::addColumn<QString>("make");     // a format for writeSmoothPhoto, or a fixture's name
        QTest::addColumn<QSize>("size");       // of the photo written
        QTest::addColumn<QString>("encoding"); // what pdfimages says
        QTest::addColumn<QString>("stream");   // "file": its bytes; "90": a JPEG at quality 90
        QTest::addColumn<QSize>("embedded");
        QTest::addColumn<double>("tolerance"); // mean difference of the channels
        QTest::newRow("JPEG needing no scaling") << "JPEG" << QSize(200, 150) << "jpeg"
                                                 << "file" << QSize(200, 150) << 4.0;
        QTest::newRow("JPEG scaled") << "JPEG" << QSize(2000, 1500) << "jpeg"
                                     << "90" << QSize(420, 315) << 4.0;
        QTest::newRow("grey JPEG") << "GREY" << QSize(200, 150) << "jpeg"
                                   << "file" << QSize(200, 150) << 4.0;
        // A PDF reader turns CMYK into RGB its own way (Qt's reader multiplies by black; Poppler
        // differs by about 12 here); read as not inverted, the picture would differ by 126.
        QTest::newRow("CMYK JPEG (Adobe)") << "jpeg_cmyk_adobe.jpg" << QSize(96, 64) << "jpeg"
                                           << "file" << QSize(96, 64) << 20.0;
        QTest::newRow("JPEG turned by its orientation")
            << "jpeg_exif_orientation6.jpg" << QSize(300, 150) << "jpeg"
            << "90" << QSize(150, 300) << 6.0;
        QTest::newRow("damaged JPEG") << "damaged" << QSize(200, 150) << "jpeg"
                                      << "file" << QSize(200, 150) << 4.0;
        QTest::newRow("PNG") << "PNG" << QSize(2000, 1500) << "image"
                             << "" << QSize(420, 315) << 4.0;
        QTest::newRow("GIF") << "gif_plain.gif" << QSize() << "image"
                             << "" << QSize() << 4.0;
        QTest::newRow("PNG with transparency") << "ALPHA" << QSize(400, 300) << "image"
                                               << "" << QSize(400, 300) << 4.0;
    }
    void picturesOnThePage() {
        QFETCH(QString, make);
        QFETCH(QSize, size);
        QFETCH(QString, encoding);
        QFETCH(QString, stream);
        QFETCH(QSize, embedded);
        QFETCH(double, tolerance);
        if (!haveTools({QStringLiteral("pdfimages"), QStringLiteral("pdftoppm")}))
            QSKIP("pdfimages and pdftoppm (poppler-utils) are not installed");
        QTemporaryDir dir;
        QString photo;
        if (make.contains(u'.')) {
            photo = dir.filePath(make);
            QVERIFY(QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/images/") + make, photo));
        } else if (make == QLatin1String("damaged")) {
            // Scan data overwritten in its middle: the picture decodes with a damaged band.
            photo = writeSmoothPhoto(dir, size.width(), size.height(), "JPEG");
            QByteArray bytes = fileBytes(photo);
            const qsizetype scan = bytes.indexOf("\xFF\xDA");
            QVERIFY(scan > 0);
            const qsizetype at = scan + (bytes.size() - scan) / 2;
            bytes.replace(at, 24, QByteArray(24, '\x55'));
            QFile f(photo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        } else {
            photo = writeSmoothPhoto(dir, size.width(), size.height(), make.toLatin1().constData());
        }
        QVERIFY(!photo.isEmpty());
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QCOMPARE(lumetta({writeCards(dir, photo), QStringLiteral("--output"), pdf}).exitCode, 0);
        const QList<PdfImage> images = pdfImages(pdf);
        QVERIFY(!images.isEmpty());
        for (const PdfImage& i : images) {
            QCOMPARE(i.encoding, encoding);
            if (embedded.isValid())
                QCOMPARE(QSize(i.width, i.height), embedded);
            QCOMPARE(i.object, images.first().object); // embedded once
        }
        if (encoding == QLatin1String("jpeg")) {
            const QByteArray embeddedBytes = firstImageStream(pdf, dir.path());
            QCOMPARE(embeddedBytes == fileBytes(photo), stream == QLatin1String("file"));
            if (stream == QLatin1String("90"))
                QCOMPARE(jpegQuality(embeddedBytes), 90);
        }
        const double difference = pageAgainstPicture(pdf, photo, dir.path());
        QVERIFY2(difference <= tolerance, qPrintable(QString::number(difference)));
    }

    void smallPictureDrawnAsItIs() {
        if (!haveTools({QStringLiteral("pdfimages")}))
            QSKIP("pdfimages (poppler-utils) is not installed");
        QTemporaryDir dir;
        // 200 x 150 pixels is less than the 420 x 315 the box could hold at 600 dpi, so the
        // picture must go in with its own pixels and not be enlarged.
        const QString form = writeCards(dir, writePhoto(dir, 200, 150));
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        QCOMPARE(lumetta({form, QStringLiteral("--output"), pdf}).exitCode, 0);
        const QList<PdfImage> images = pdfImages(pdf);
        // Without --sheets one sheet is printed, hence ten images.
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
        // With more than one sheet the given name is only a pattern: the sheet number goes before
        // the extension and no file gets the plain name.
        QVERIFY(!QFileInfo::exists(png));
        // The form and the PDF begin with "cards", so the pattern finds only the picture output.
        // entryList sorts by name, which fixes the order for the comparison.
        const QStringList names =
            QDir(dir.path()).entryList({QStringLiteral("sheets*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(names, QStringList({QStringLiteral("sheets-1.png"), QStringLiteral("sheets-2.png")}));
        const QImage sheet(dir.filePath(QStringLiteral("sheets-1.png")));
        QCOMPARE(sheet.size(), QSize(850, 1100)); // Letter at 100 dpi
        // The first PDF page is drawn at the same 100 dpi as the sheet; -singlefile keeps the page
        // number out of the name, giving page.png. If the tool fails, the image loads as null and
        // the size comparison catches it.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
             pdf, dir.filePath(QStringLiteral("page"))});
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QCOMPARE(page.size(), sheet.size());
        // Two blank pages would agree perfectly, so the sheet must first be shown to have
        // something on it.
        QVERIFY(inkPixels(sheet) > 1500); // ten captions
        // Of 850 x 1100 = 935,000 pixels, fewer than 4,675 may differ clearly, which allows for
        // two renderers smoothing edges differently.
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

    // The extension alone selects the format, as no other option names it.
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
        // Looks for hidden leftovers and numbered sheets beside the result. The form, cards.frm,
        // matches neither pattern although it also begins with "card".
        const QStringList left =
            QDir(dir.path())
                .entryList({QStringLiteral(".card*"), QStringLiteral("card-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        if (name.endsWith(QLatin1String(".svg"))) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray svg = f.readAll();
            QVERIFY(svg.contains("<svg"));
            // 8.5 in x 25.4 = 215.9 mm; the second spelling accepts the same width after
            // floating-point rounding.
            QVERIFY(svg.contains("215.9mm") || svg.contains("215.899mm")); // Letter's width
            // Finding the caption in the file shows that it was written as text and not as
            // outlines.
            QVERIFY(svg.contains("Pat Lumetta"));
        }
    }

    // An output that is one of the job's inputs under another name (a link, a hard link, a
    // sheet of a multi-sheet job) is refused before anything is written, and the input keeps
    // its bytes: the form, the import file, the form's picture, a picture merged from the file.
    void outputNeverReplacesAnInput_data() {
        QTest::addColumn<QString>("output");    // the name given to --output
        QTest::addColumn<QString>("input");     // the input that name leads to
        QTest::addColumn<bool>("hardLink");     // a hard link instead of a symbolic one
        QTest::addColumn<QStringList>("extra"); // more arguments
        const QStringList data{"--import", "data.txt"};
        QTest::newRow("PDF linked to the import file") << "out.pdf"
                                                       << "data.txt" << false << data;
        QTest::newRow("PDF hard link of the form") << "out.pdf"
                                                   << "cards.frm" << true << QStringList();
        QTest::newRow("PNG that is the form's picture") << "logo.png"
                                                        << "logo.png" << false << QStringList();
        QTest::newRow("PNG linked to the form's picture") << "out.png"
                                                          << "logo.png" << false << QStringList();
        QTest::newRow("second PNG sheet linked to the picture")
            << "out.png"
            << "logo.png" << false << QStringList{"--sheets", "2", "--sheetfile", "out-2.png"};
        QTest::newRow("SVG linked to the import file") << "out.svg"
                                                       << "data.txt" << false << data;
        QTest::newRow("first PNG sheet linked to a merged picture")
            << "out.png"
            << "merged.png" << false << data + QStringList{"--sheetfile", "out-1.png"};
        QTest::newRow("second PNG sheet is a merged picture")
            << "out.png"
            << "merged.png" << true << data + QStringList{"--sheetfile", "out-2.png"};
    }
    void outputNeverReplacesAnInput() {
        QFETCH(QString, output);
        QFETCH(QString, input);
        QFETCH(bool, hardLink);
        QFETCH(QStringList, extra);
        QTemporaryDir dir;
        QImage logo(40, 30, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(dir.filePath(QStringLiteral("logo.png"))));
        logo.fill(Qt::blue);
        QVERIFY(logo.save(dir.filePath(QStringLiteral("merged.png"))));
        const QString form = writeCards(dir, dir.filePath(QStringLiteral("logo.png")));
        QVERIFY(!form.isEmpty());
        // A merged picture: the form's picture names the import file's field 1 instead.
        document::FormDocument doc;
        QString message;
        QVERIFY(files::readFormFile(form, doc, &message));
        if (extra.contains(QStringLiteral("--import"))) {
            core::ImageElement& merged = doc.createImage(doc.nextImage());
            merged.tag = QStringLiteral("*Import*[1]");
            merged.viewer.setPicture(merged.tag);
            merged.left = 300;
            merged.top = 300;
            merged.width = 600;
            merged.height = 450;
            QVERIFY(files::writeFormFile(form, doc));
            QFile data(dir.filePath(QStringLiteral("data.txt")));
            QVERIFY(data.open(QIODevice::WriteOnly));
            for (int record = 0; record < 15; ++record) // a sheet and a half
                data.write(QFile::encodeName(dir.filePath(QStringLiteral("merged.png"))) + "\r\n");
        }
        // --sheetfile NAME: the link is a sheet's own file, not the output itself.
        QString linkName = output;
        if (const qsizetype at = extra.indexOf(QStringLiteral("--sheetfile")); at >= 0) {
            linkName = extra.at(at + 1);
            extra.remove(at, 2);
        }
        const QString link = dir.filePath(linkName), target = dir.filePath(input);
        if (linkName != input) {
            QVERIFY(hardLink ? ::link(QFile::encodeName(target).constData(),
                                      QFile::encodeName(link).constData()) == 0
                             : QFile::link(target, link));
        }
        QFile before(target);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        const QStringList namesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);

        for (QString& a : extra)
            if (a == QLatin1String("data.txt"))
                a = dir.filePath(a);
        const Run r = lumetta(QStringList{form, QStringLiteral("--output"), dir.filePath(output)} + extra);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("would overwrite the input file")), qPrintable(r.err));
        QFile after(target);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(after.readAll() == bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), namesBefore);
    }

    // A print ended by SIGTERM or SIGHUP while it writes leaves neither its hidden part file nor
    // a cut output behind, and ends as killed by the signal.
    void signalRemovesThePartFile_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("output");
        QTest::newRow("SIGTERM, PDF") << int(SIGTERM) << "out.pdf";
        QTest::newRow("SIGHUP, PDF") << int(SIGHUP) << "out.pdf";
        QTest::newRow("SIGTERM, PNG sheets") << int(SIGTERM) << "out.png";
    }
    void signalRemovesThePartFile() {
        QFETCH(int, signal);
        QFETCH(QString, output);
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMETTA_PROGRAM),
                {QStringLiteral("print"), form, QStringLiteral("--output"), dir.filePath(output),
                 QStringLiteral("--sheets"), QStringLiteral("100000"), QStringLiteral("--dpi"),
                 QStringLiteral("72")});
        QVERIFY(p.waitForStarted());
        const QStringList parts{QStringLiteral(".out*")};
        QDeadlineTimer seen(60000);
        while (QDir(dir.path()).entryList(parts, QDir::Files | QDir::Hidden).isEmpty() &&
               !seen.hasExpired() && p.state() == QProcess::Running)
            QTest::qWait(20);
        QVERIFY2(!QDir(dir.path()).entryList(parts, QDir::Files | QDir::Hidden).isEmpty(),
                 "no part file appeared within 60 s");
        QTest::qWait(200);
        ::kill(pid_t(p.processId()), signal);
        QVERIFY2(p.waitForFinished(20000), "the print did not end at the signal");
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        const QStringList left =
            QDir(dir.path()).entryList({QStringLiteral("*out*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    // Part files of ours left by an earlier run that was killed outright go at the next job
    // beside them; a newer one (another program's, being written) and other hidden files stay.
    void staleOldPartFilesRemoved() {
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString());
        const auto leave = [&dir](const QString& name, qint64 secondsFromNow) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write("%PDF-1.4 cut");
            f.flush();
            return f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(secondsFromNow),
                                 QFileDevice::FileModificationTime);
        };
        QVERIFY(leave(QStringLiteral(".out.pdf.a1B2c3"), -3600));
        QVERIFY(leave(QStringLiteral(".sheet-2.png.Zz9yX8"), -3600));
        QVERIFY(leave(QStringLiteral(".out.pdf.n3wEr1"), 3600));
        QVERIFY(leave(QStringLiteral(".other.pdf.a1B2c3"), -3600));
        QVERIFY(leave(QStringLiteral(".out.pdf.notours"), -3600));
        QCOMPARE(
            lumetta({form, QStringLiteral("--output"), dir.filePath(QStringLiteral("out.pdf"))}).exitCode, 0);
        QCOMPARE(lumetta({form, QStringLiteral("--output"), dir.filePath(QStringLiteral("sheet.png")),
                          QStringLiteral("--dpi"), QStringLiteral("72")})
                     .exitCode,
                 0);
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({QStringLiteral(".other.pdf.a1B2c3"), QStringLiteral(".out.pdf.n3wEr1"),
                              QStringLiteral(".out.pdf.notours")}));
    }

    // A PNG sheet is drawn whole in memory: paper of 99 x 99 in at 300 dpi (882 megapixels,
    // 3.5 GB) is refused before anything is written, with the size and a dpi that fits; Letter
    // at 1200 dpi still fits.
    void hugePngSheetRefused_data() {
        QTest::addColumn<double>("width"); // inches
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("says"); // empty: printed
        QTest::newRow("99 in at 300 dpi") << 99.0 << 99.0 << "300"
                                          << "A sheet of 29,700 x 29,700 pixels (300 dpi) is more than a PNG "
                                             "sheet may have (140 megapixels): "
                                             "print it at 119 dpi or less.";
        QTest::newRow("99 in at 600 dpi") << 99.0 << 99.0 << "600"
                                          << "print it at 119 dpi or less.";
        QTest::newRow("Legal at 1200 dpi") << 8.5 << 14.0 << "1200"
                                           << "print it at 1084 dpi or less.";
        QTest::newRow("Letter at 1200 dpi") << 8.5 << 11.0 << "1200" << QString();
    }
    void hugePngSheetRefused() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, dpi);
        QFETCH(QString, says);
        QTemporaryDir dir;
        document::FormDocument doc;
        QString message;
        QVERIFY(files::readFormFile(writeCards(dir, QString()), doc, &message));
        core::SheetFormat f = doc.format();
        f.paperWidth = width * 1440;
        f.paperHeight = height * 1440;
        f.paperName = QStringLiteral("Large");
        f.rowCount = f.columnCount = 1;
        doc.setFormat(f);
        const QString form = dir.filePath(QStringLiteral("square.frm"));
        QVERIFY(files::writeFormFile(form, doc));
        const Run r = lumetta({form, QStringLiteral("--output"), dir.filePath(QStringLiteral("big.png")),
                               QStringLiteral("--dpi"), dpi});
        const QStringList written =
            QDir(dir.path()).entryList({QStringLiteral("*big*")}, QDir::Files | QDir::Hidden);
        if (says.isEmpty()) {
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(written, QStringList{QStringLiteral("big.png")});
            return;
        }
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(u' ')));
    }

    // An SVG sheet is kept in memory until it is written: a sheet whose drawing passes 48 MB
    // ends the job with a message, and no sheet is left behind.
    void hugeSvgSheetRefused() {
        QTemporaryDir dir;
        document::FormDocument doc;
        QString message;
        QVERIFY(files::readFormFile(writeCards(dir, QString()), doc, &message));
        for (int i = 0; i < 40000; ++i) { // 400,000 texts on a sheet of ten cards
            core::TextElement& t = doc.createText(doc.nextSlot());
            t.caption = QStringLiteral("x");
            t.left = 100 + i % 4000;
            t.top = 100;
        }
        const QString form = dir.filePath(QStringLiteral("lines.frm"));
        QVERIFY(files::writeFormFile(form, doc));
        const Run r = lumetta({form, QStringLiteral("--output"), dir.filePath(QStringLiteral("lines.svg"))});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Sheet 1 would make an SVG file of more than 48 MB")),
                 qPrintable(r.err));
        const QStringList written =
            QDir(dir.path()).entryList({QStringLiteral("*lines*.svg*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(written.isEmpty(), qPrintable(written.join(u' ')));
    }

    // A picture of the form that cannot be read (missing, a FIFO) is named on standard error;
    // the labels still print (without it).
    void unreadablePictureIsNamed_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("FIFO") << "fifo";
    }
    void unreadablePictureIsNamed() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("logo.png"));
        QImage logo(40, 30, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(picture));
        const QString form = writeCards(dir, picture);
        QVERIFY(QFile::remove(picture));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
        const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
        const Run r = lumetta({form, QStringLiteral("--output"), pdf});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.contains(QStringLiteral("the picture %1 cannot be found or read").arg(picture)),
                 qPrintable(r.err));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // A one-sheet job that cannot write its PNG names the file it writes (card.png, not
    // card-1.png).
    void oneSheetFailureNamesItsFile() {
        testsupport::FullDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString());
        disk.fill();
        const QString png = disk.filePath(QStringLiteral("card.png"));
        const Run r = lumetta({form, QStringLiteral("--output"), png});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Cannot write the image file %1.").arg(png)),
                 qPrintable(r.err));
        QVERIFY2(!r.err.contains(QStringLiteral("card-1.png")), qPrintable(r.err));
    }

    // Sheets of an earlier job stay as they were when this job's sheets cannot all take their
    // places (here a folder stands where sheet 2 goes): never a mix of new and old sheets.
    void failedSheetsLeaveTheEarlierSetWhole() {
        QTemporaryDir dir;
        const QString form = writeCards(dir, QString());
        QFile old(dir.filePath(QStringLiteral("out-1.png")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the earlier sheet 1");
        old.close();
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out-2.png/inside")));
        const Run r = lumetta({form, QStringLiteral("--output"), dir.filePath(QStringLiteral("out.png")),
                               QStringLiteral("--sheets"), QStringLiteral("2"), QStringLiteral("--dpi"),
                               QStringLiteral("72")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("out-2.png")), qPrintable(r.err));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the earlier sheet 1"));
        QCOMPARE(QDir(dir.path())
                     .entryList({QStringLiteral("*out*")},
                                QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("out-1.png"), QStringLiteral("out-2.png")}));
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
        QTest::newRow("sheets past the maximum")
            << QStringList{"--output", "s.png", "--sheets", "1000001"} << 2 << "at most 1,000,000 sheets";
        QTest::newRow("sheets far past the maximum")
            << QStringList{"--output", "s.png", "--sheets", "99999999999999"} << 2
            << "at most 1,000,000 sheets";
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
