// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using core::Picture;

namespace {

QString fixture(const QString& name) {
    return QStringLiteral(LUMETTA_FIXTURES "/images/") + name;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Colours of the 300 x 150 fixtures: left half red, right half blue, a green 10 x 10 square in
// the top-left corner. Lossy formats come close.
bool near(QColor c, QColor want, int tolerance = 40) {
    return std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance &&
           std::abs(c.blue() - want.blue()) <= tolerance;
}

// The resident memory of this process now, kilobytes.
long residentKilobytes() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The CRC of a PNG chunk's type and data.
quint32 pngCrc(const QByteArray& bytes) {
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kWhite(255, 255, 255), kBlack(0, 0, 0);

// The columns of the tables of readable fixtures: the file, its size in pixels and its resolution.
void fixtureColumns() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("dpi");
}

// Loads a fixture into v and checks that it reads without error as a picture with these flags
// and this size.
void checkLoads(Picture& v, const QString& file, int flags, int width, int height) {
    v.setPicture(fixture(file));
    QCOMPARE(v.errCode(), 0);
    QVERIFY(!v.isEmpty());
    QCOMPARE(v.imageFlags(), flags);
    QCOMPARE(v.imageWidth(), width);
    QCOMPARE(v.imageHeight(), height);
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void rasterFiles_data() {
        fixtureColumns();
        QTest::newRow("PNG with pHYs") << "png_100dpi.png" << 300 << 150 << 100.0;
        QTest::newRow("PNG without pHYs") << "png_nodpi.png" << 300 << 150 << 0.0;
        QTest::newRow("PNG pHYs aspect only") << "png_aspect_only.png" << 40 << 20 << 0.0;
        QTest::newRow("JPEG JFIF dpi") << "jpeg_300dpi.jpg" << 300 << 150 << 300.0;
        QTest::newRow("JPEG JFIF dots per cm") << "jpeg_118dpcm.jpg" << 300 << 150 << 299.72;
        QTest::newRow("JPEG JFIF density 0") << "jpeg_density0.jpg" << 300 << 150 << 0.0;
        QTest::newRow("JPEG JFIF aspect only") << "jpeg_aspect_only.jpg" << 300 << 150 << 0.0;
        QTest::newRow("JPEG EXIF only") << "jpeg_exif_240dpi.jpg" << 300 << 150 << 240.0;
        QTest::newRow("BMP pixels per metre") << "bmp_200dpi.bmp" << 300 << 150 << 200.0;
        QTest::newRow("BMP without") << "bmp_nodpi.bmp" << 300 << 150 << 0.0;
        QTest::newRow("GIF") << "gif_plain.gif" << 300 << 150 << 0.0;
        QTest::newRow("TIFF dpi") << "tiff_150dpi.tif" << 300 << 150 << 150.0;
        QTest::newRow("TIFF dots per cm") << "tiff_40dpcm.tif" << 300 << 150 << 101.6;
        QTest::newRow("TIFF without") << "tiff_nodpi.tif" << 4 << 2 << 0.0;
        QTest::newRow("TIFF big-endian") << "tiff_bigendian_72dpi.tif" << 4 << 2 << 72.0;
        QTest::newRow("WebP") << "webp_plain.webp" << 300 << 150 << 0.0;
    }
    void rasterFiles() {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpi);
        Picture v;
        checkLoads(v, file, 0, width, height);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(v.picture(), fixture(file));
        QVERIFY2(qAbs(v.resolution() - dpi) < 0.005, qPrintable(QString::number(v.resolution(), 'f', 4)));
        // The same from the bytes of the file.
        QCOMPARE(core::storedResolution(fileBytes(fixture(file))), v.resolution());
        if (width == 300) {
            const QImage img = v.image();
            QVERIFY(near(img.pixelColor(4, 4), kGreen));
            QVERIFY(near(img.pixelColor(75, 100), kRed));
            QVERIFY(near(img.pixelColor(225, 75), kBlue));
        }
    }

    void exifOrientationIsApplied() {
        // A camera's "turn to show" flag: the picture and its size are as a viewer shows them.
        Picture v;
        v.setPicture(fixture("jpeg_exif_orientation6.jpg"));
        QCOMPARE(v.errCode(), 0);
        QCOMPARE(v.imageWidth(), 150);
        QCOMPARE(v.imageHeight(), 300);
        QVERIFY(near(v.image().pixelColor(145, 4), kGreen));
        QCOMPARE(v.resolution(), 300.0); // JFIF still gives the density
    }

    // A JPEG picture keeps its file's bytes (for a PDF to embed as they are) only while its pixels
    // are what they decode to: not once the file's orientation or rotate() has turned them.
    void jpegBytesWhileUnturned_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("kept");
        QTest::newRow("JPEG") << "jpeg_300dpi.jpg" << 0 << true;
        QTest::newRow("JPEG turned a full circle") << "jpeg_300dpi.jpg" << 4 << true;
        QTest::newRow("JPEG turned") << "jpeg_300dpi.jpg" << 1 << false;
        QTest::newRow("JPEG turned by its orientation") << "jpeg_exif_orientation6.jpg" << 0 << false;
        QTest::newRow("PNG") << "png_100dpi.png" << 0 << false;
    }
    void jpegBytesWhileUnturned() {
        QFETCH(QString, file);
        QFETCH(int, turns);
        QFETCH(bool, kept);
        const QByteArray bytes = fileBytes(fixture(file));
        Picture fromFile;
        fromFile.setPicture(fixture(file));
        Picture fromBytes;
        fromBytes.loadData(bytes, file);
        for (Picture* p : {&fromFile, &fromBytes}) {
            QCOMPARE(p->errCode(), 0);
            p->rotate(turns);
            QCOMPARE(p->jpegBytes(), kept ? bytes : QByteArray());
        }
        fromFile.setPicture(QString());
        QVERIFY(fromFile.jpegBytes().isEmpty());
    }

    void tiffDirectoryAfterTheImageData() {
        // libtiff writes the directory after the pixels: beyond the first 64 KiB here.
        QTemporaryDir dir;
        const QString path = dir.filePath("big.tif");
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.setDotsPerMeterX(5906); // 150 dpi
        img.setDotsPerMeterY(5906);
        QImageWriter w(path, "tiff");
        w.setCompression(0);
        QVERIFY2(w.write(img), qPrintable(w.errorString()));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("II*"));
        QVERIFY(qFromLittleEndian<quint32>(bytes.constData() + 4) > 65536);
        Picture v;
        v.setPicture(path);
        QCOMPARE(v.errCode(), 0);
        QCOMPARE(v.resolution(), 150.0);
        QCOMPARE(core::storedResolution(bytes.left(65536)), 0.0);
    }

    void perMetreDensityMeansWholeDpi_data() {
        QTest::addColumn<int>("perMetre");
        QTest::addColumn<double>("dpi");
        QTest::newRow("3937 is 100") << 3937 << 100.0;
        QTest::newRow("2835 is 72") << 2835 << 72.0;
        QTest::newRow("3780 is 96") << 3780 << 96.0;
        QTest::newRow("11811 is 300") << 11811 << 300.0;
        QTest::newRow("1000 stays 25.4") << 1000 << 25.4;
    }
    void perMetreDensityMeansWholeDpi() {
        QFETCH(int, perMetre);
        QFETCH(double, dpi);
        QByteArray bmp = fileBytes(fixture("bmp_200dpi.bmp"));
        QVERIFY(bmp.size() > 46);
        qToLittleEndian<qint32>(perMetre, bmp.data() + 38);
        QVERIFY(qAbs(core::storedResolution(bmp) - dpi) < 1e-9);
    }

    void svgFiles_data() {
        fixtureColumns();
        QTest::newRow("millimetres") << "svg_mm.svg" << 192 << 96 << 96.0;
        QTest::newRow("inches") << "svg_in.svg" << 192 << 96 << 96.0;
        QTest::newRow("points") << "svg_pt.svg" << 192 << 96 << 96.0;
        QTest::newRow("pixels") << "svg_px.svg" << 300 << 150 << 0.0;
        QTest::newRow("no unit") << "svg_unitless.svg" << 120 << 60 << 0.0;
        QTest::newRow("view box only") << "svg_viewbox_only.svg" << 200 << 100 << 0.0;
        QTest::newRow("compressed") << "svgz_mm.svgz" << 192 << 96 << 96.0;
        // Found by fuzzing: a width that is no length falls back to the view box, a height of
        // 25e4 mm stays a (tall) nominal size; nothing is allocated for it.
        QTest::newRow("odd lengths") << "fuzz_svg_odd_lengths.svg" << 200 << 944882 << 0.0;
    }
    void svgFiles() {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpi);
        Picture v;
        checkLoads(v, file, Picture::kVectorFlag, width, height);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(v.resolution(), dpi);
        v.rotate(1); // vector images are not turned
        QCOMPARE(v.imageWidth(), width);
        QCOMPARE(v.imageHeight(), height);
    }

    void badInputGivesAnEmptyPicture_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("missing") << "missing" << int(Picture::NotAFile);
        QTest::newRow("import placeholder") << "*Import*[1]" << int(Picture::NotAFile);
        QTest::newRow("directory") << "directory" << int(Picture::NotAFile);
        QTest::newRow("/dev/zero") << "/dev/zero" << int(Picture::NotAFile);
        QTest::newRow("FIFO") << "fifo" << int(Picture::NotAFile);
        QTest::newRow("empty file") << "empty" << int(Picture::NotAnImage);
        QTest::newRow("text named .png") << "not_an_image.png" << int(Picture::NotAnImage);
        QTest::newRow("truncated PNG") << "truncated.png" << int(Picture::DecodeFailed);
        QTest::newRow("truncated JPEG") << "truncated.jpg" << int(Picture::DecodeFailed);
        QTest::newRow("truncated GIF") << "truncated.gif" << int(Picture::DecodeFailed);
        QTest::newRow("PNG bomb 50000 x 50000") << "bomb_50000.png" << int(Picture::TooLarge);
        QTest::newRow("GIF bomb 50000 x 50000") << "bomb_50000.gif" << int(Picture::TooLarge);
        // Found by fuzzing: 136 bytes whose logical screen of 8481 x 8481 the reader's size() does
        // not report; refused before the decoder makes a canvas of 288 MB (or, at 9000 x 9000,
        // 9500 x 9500, runs into the allocation limit and reports a decoding failure).
        QTest::newRow("GIF screen 8481 x 8481") << "gif_screen_8481.gif" << int(Picture::TooLarge);
        QTest::newRow("GIF screen 9500 x 9500") << "gif_screen_9500.gif" << int(Picture::TooLarge);
        QTest::newRow("broken SVG") << "svg_broken.svg" << int(Picture::NotAnImage);
        QTest::newRow("truncated SVGZ") << "truncated.svgz" << int(Picture::NotAnImage);
        // 40 KB that inflate to 40 MB: refused while inflating, at 32 MB.
        QTest::newRow("SVGZ bomb") << "bomb_40mb.svgz" << int(Picture::TooLarge);
    }
    void badInputGivesAnEmptyPicture() {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        QString path;
        if (kind == "missing")
            path = dir.filePath("none.png");
        else if (kind == "directory")
            path = dir.path();
        else if (kind == "fifo") {
            path = dir.filePath("pipe.png");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "empty") {
            path = dir.filePath("empty.png");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind.startsWith(u'/') || kind.startsWith(u'*'))
            path = kind;
        else
            path = fixture(kind);

        Picture v;
        v.setPicture(fixture("png_100dpi.png")); // a picture that the failed load must clear
        v.setPicture(path);                      // a FIFO or /dev/zero would block or never end here
        QCOMPARE(v.errCode(), error);
        QVERIFY(v.isEmpty());
        QCOMPARE(v.picture(), path);
        QCOMPARE(v.imageWidth(), 0);
        QCOMPARE(v.imageHeight(), 0);
        QCOMPARE(v.resolution(), 0.0);
        v.rotate(1); // harmless on an empty picture
        QImage canvas(20, 20, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        v.draw(p, QRectF(0, 0, 20, 20));
        p.end();
        QCOMPARE(canvas.pixelColor(10, 10), kWhite);

        // The same bytes through loadData.
        if (QFileInfo(path).isFile()) {
            Picture b;
            b.loadData(fileBytes(path), path);
            QCOMPARE(b.errCode(), error);
            QVERIFY(b.isEmpty());
        }
    }

    // A damaged text chunk claims 1.9 GB in a 276-byte file: the reader must not allocate it.
    // The load runs in a child process, whose peak memory the parent reads when it ends.
    void pngChunkLengthsCostNoMemory() {
        const QString path = fixture("png-text-chunk-1_9GB.png");
        QVERIFY(QFileInfo(path).size() < 1024);
        const long before = residentKilobytes();
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            Picture v;
            v.setPicture(path);
            ::_exit(v.errCode() == Picture::DecodeFailed && v.isEmpty() ? 0 : 3);
        }
        int status = 0;
        struct rusage usage {};
        QCOMPARE(::wait4(child, &status, 0, &usage), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // The child starts with the parent's pages; what it adds must stay far below the claim.
        QVERIFY2(usage.ru_maxrss - before < 200 * 1024,
                 qPrintable(QStringLiteral("the child peaked at %1 MB").arg(usage.ru_maxrss / 1024)));
    }

    // Dropping the text and private chunks keeps the picture and its stored resolution.
    void pngWithTextChunksStillReads() {
        QByteArray png = fileBytes(fixture("png_100dpi.png"));
        // A text chunk and a private chunk before the image data.
        QByteArray text = QByteArray("tEXt") + "Comment" + '\0' + "a note";
        QByteArray priv = QByteArray("prIv") + QByteArray(100, 'x');
        auto chunk = [](const QByteArray& typeAndData) {
            QByteArray c;
            const quint32 n = quint32(typeAndData.size() - 4);
            c.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
            c.append(typeAndData);
            const quint32 crc = pngCrc(typeAndData);
            c.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
            return c;
        };
        png.insert(8 + 25, chunk(text) + chunk(priv)); // after IHDR
        Picture v;
        v.loadData(png, QStringLiteral("noted.png"));
        QCOMPARE(v.errCode(), 0);
        QCOMPARE(QSize(v.imageWidth(), v.imageHeight()), QSize(300, 150));
        QCOMPARE(v.resolution(), 100.0);
    }

    // The pictures an SVG names: the SVG itself (the renderer would recurse), a FIFO (it would
    // block), files outside the SVG's folder (they would be pulled into the print) are left out;
    // a picture beside the SVG and an embedded raster picture are drawn. The fixtures draw a blue
    // rectangle under the image.
    void svgImagesAreGuarded_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("href"); // replaces the fixture's own; empty keeps it
        QTest::addColumn<bool>("drawn");
        const QString dot = QStringLiteral(LUMETTA_FIXTURES "/printjob/dot.png");
        const QString png = fixture("png_nodpi.png");
        const QString embedded =
            QStringLiteral("data:image/png;base64,") + QString::fromLatin1(fileBytes(png).toBase64());
        const QString embeddedSvg =
            QStringLiteral("data:image/svg+xml;base64,") +
            QString::fromLatin1(fileBytes(fixture("svg_image_beside.svg")).toBase64());
        QTest::newRow("itself") << "svg_image_self.svg" << QString() << false;
        QTest::newRow("a FIFO beside it") << "svg_image_fifo.svg" << QString() << false;
        QTest::newRow("outside its folder") << "svg_image_outside.svg" << QString() << false;
        QTest::newRow("an absolute path") << "svg_image_outside.svg" << dot << false;
        QTest::newRow("a file URL") << "svg_image_outside.svg" << QStringLiteral("file://") + dot << false;
        QTest::newRow("a web address") << "svg_image_outside.svg"
                                       << "http://127.0.0.1:9/dot.png" << false;
        QTest::newRow("a folder") << "svg_image_outside.svg"
                                  << "." << false;
        QTest::newRow("a picture beside it") << "svg_image_beside.svg" << QString() << true;
        QTest::newRow("embedded PNG") << "svg_image_beside.svg" << embedded << true;
        QTest::newRow("embedded SVG") << "svg_image_beside.svg" << embeddedSvg << false;
    }
    void svgImagesAreGuarded() {
        QFETCH(QString, file);
        QFETCH(QString, href);
        QFETCH(bool, drawn);
        QString path = fixture(file);
        QTemporaryDir dir;
        if (file == QLatin1String("svg_image_fifo.svg")) {
            path = dir.filePath(file);
            QVERIFY(QFile::copy(fixture(file), path));
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.png")).constData(), 0600), 0);
        }
        if (!href.isEmpty()) {
            QByteArray svg = fileBytes(fixture(file));
            const QByteArray from =
                file == QLatin1String("svg_image_beside.svg") ? "png_nodpi.png" : "../printjob/dot.png";
            QVERIFY(svg.contains(from));
            svg.replace(from, href.toUtf8());
            path = dir.filePath(file);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(svg);
        }
        // A reference the renderer resolved itself would be found from the working folder: the
        // hostile ones are tried from the SVG's own folder, the good ones from elsewhere.
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(drawn ? QDir::rootPath() : QFileInfo(path).absolutePath());
        Picture v;
        v.setPicture(path);
        QDir::setCurrent(cwd);
        QCOMPARE(v.errCode(), 0);
        QVERIFY(v.isVector());
        QImage out(100, 50, QImage::Format_RGB32);
        out.fill(Qt::white);
        {
            QPainter p(&out);
            v.draw(p, QRectF(0, 0, 100, 50));
        }
        // png_nodpi.png is red on its left half, where the red dot.png would also show.
        const QColor left = out.pixelColor(30, 30);
        QVERIFY2(drawn ? near(left, kRed) : near(left, kBlue, 0),
                 qPrintable(QStringLiteral("pixel (30, 30) is %1").arg(left.name())));
    }

    // An SVG given as bytes has no folder: only embedded pictures are drawn.
    void svgBytesDrawNoFile() {
        Picture v;
        v.loadData(fileBytes(fixture("svg_image_beside.svg")), fixture("svg_image_beside.svg"));
        QCOMPARE(v.errCode(), 0);
        QImage out(100, 50, QImage::Format_RGB32);
        out.fill(Qt::white);
        {
            QPainter p(&out);
            v.draw(p, QRectF(0, 0, 100, 50));
        }
        QVERIFY(near(out.pixelColor(30, 30), kBlue, 0));
    }

    // The rest of an SVG comes through as it was written: entities, CDATA styles, prefixes,
    // another encoding, no XML declaration.
    void svgOtherwiseUnchanged_data() {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("e"); // an e acute in the file's encoding
        QTest::newRow("declared") << QByteArray("<?xml version=\"1.0\"?>\n") << QByteArray("\xc3\xa9");
        QTest::newRow("Latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n")
                                 << QByteArray("\xe9");
        QTest::newRow("no declaration") << QByteArray() << QByteArray("\xc3\xa9");
    }
    void svgOtherwiseUnchanged() {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, e);
        const QByteArray svg = declaration +
                               "<!DOCTYPE svg [ <!ENTITY fill \"#00ff00\"> ]>\n"
                               "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\">"
                               "<s:style><![CDATA[ .a { fill: #00ff00 } ]]></s:style>"
                               "<s:rect class=\"a\" x=\"0\" y=\"0\" width=\"50\" height=\"50\"/>"
                               "<s:rect x=\"50\" y=\"0\" width=\"50\" height=\"50\" fill=\"&fill;\"/>"
                               "<s:text>" +
                               e + "</s:text></s:svg>";
        Picture v;
        v.loadData(svg, QStringLiteral("prefixed.svg"));
        QCOMPARE(v.errCode(), 0);
        QImage out(100, 50, QImage::Format_RGB32);
        out.fill(Qt::white);
        {
            QPainter p(&out);
            v.draw(p, QRectF(0, 0, 100, 50));
        }
        QVERIFY(near(out.pixelColor(25, 25), kGreen, 0));
        QVERIFY(near(out.pixelColor(75, 25), kGreen, 0));
    }

    // Nothing but an <image> reaches a file: a style sheet named by a processing instruction, an
    // @import or url() of a style, a <use> or gradient of another file, XInclude, an external
    // entity. Each would make the black drawing green (green.css, other.svg, green.xml beside it)
    // or read a FIFO (for ever) or /dev/zero (until memory runs out); the drawing stays black.
    // References inside the drawing (#id) still work. The load runs in a child process with an
    // alarm, so a read that blocks fails the row instead of hanging the test.
    void svgOpensNoOutsideFile_data() {
        QTest::addColumn<QByteArray>("head"); // before the root element
        QTest::addColumn<QByteArray>("body"); // inside it, after the blue rectangle
        QTest::addColumn<bool>("green");
        const QByteArray use = "<use xlink:href=\"other.svg#g\"/>";
        QTest::newRow("style sheet PI")
            << QByteArray("<?xml-stylesheet type=\"text/css\" href=\"green.css\"?>") << QByteArray() << false;
        QTest::newRow("style sheet PI, FIFO")
            << QByteArray("<?xml-stylesheet type=\"text/css\" href=\"fifo.css\"?>") << QByteArray() << false;
        QTest::newRow("style sheet PI, /dev/zero")
            << QByteArray("<?xml-stylesheet type=\"text/css\" href=\"/dev/zero\"?>") << QByteArray() << false;
        QTest::newRow("style sheet PI, link to /dev/zero")
            << QByteArray("<?xml-stylesheet type=\"text/css\" href=\"zero.css\"?>") << QByteArray() << false;
        QTest::newRow("@import") << QByteArray() << QByteArray("<style>@import url(green.css);</style>")
                                 << false;
        QTest::newRow("@import, escaped")
            << QByteArray() << QByteArray("<style>@im\\port \"fifo.css\";</style>") << false;
        QTest::newRow("CSS url() of a file")
            << QByteArray() << QByteArray("<style>rect { fill: url(other.svg#grad) }</style>") << false;
        QTest::newRow("fill url() of a file")
            << QByteArray() << QByteArray("<rect width=\"100\" height=\"50\" fill=\"url(other.svg#grad)\"/>")
            << false;
        QTest::newRow("use of another file") << QByteArray() << use << false;
        QTest::newRow("use of a FIFO")
            << QByteArray() << QByteArray("<use xlink:href=\"fifo.css#g\"/>") << false;
        QTest::newRow("XInclude") << QByteArray()
                                  << QByteArray("<xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" "
                                                "href=\"other.svg\"/>")
                                  << false;
        QTest::newRow("external entity")
            << QByteArray(
                   "<!DOCTYPE svg [ <!ENTITY e SYSTEM \"green.xml\"> <!ENTITY f SYSTEM \"fifo.css\"> ]>")
            << QByteArray("&e;&f;") << false;
        QTest::newRow("xml:base") << QByteArray()
                                  << QByteArray(
                                         "<g xml:base=\"file:///dev/\"><use xlink:href=\"zero#g\"/></g>")
                                  << false;
        QTest::newRow("local use still works")
            << QByteArray()
            << QByteArray("<defs><rect id=\"l\" width=\"100\" height=\"50\" fill=\"#00ff00\"/></defs>"
                          "<use xlink:href=\"#l\"/>")
            << true;
        QTest::newRow("local gradient still works")
            << QByteArray()
            << QByteArray(
                   "<defs><linearGradient id=\"lg\"><stop offset=\"0\" stop-color=\"#00ff00\"/>"
                   "<stop offset=\"1\" stop-color=\"#00ff00\"/></linearGradient></defs>"
                   "<style>.x { fill: url(#lg) }</style><rect class=\"x\" width=\"100\" height=\"50\"/>")
            << true;
    }
    void svgOpensNoOutsideFile() {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, body);
        QFETCH(bool, green);
        QTemporaryDir dir;
        const auto write = [&dir](const char* name, const QByteArray& bytes) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        QVERIFY(write("green.css", "rect { fill: #00ff00 }"));
        QVERIFY(write("green.xml", "<rect xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" "
                                   "fill=\"#00ff00\"/>"));
        QVERIFY(write("other.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><linearGradient id=\"grad\">"
                      "<stop offset=\"0\" stop-color=\"#00ff00\"/></linearGradient></defs>"
                      "<rect id=\"g\" width=\"100\" height=\"50\" fill=\"#00ff00\"/></svg>"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.css")).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero.css")));
        const QByteArray svg = "<?xml version=\"1.0\"?>" + head +
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"50\">"
                               "<rect width=\"100\" height=\"50\"/>" +
                               body + "</svg>";
        QVERIFY(write("drawing.svg", svg));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::alarm(10);
            const struct rlimit memory = {2048L << 20, 2048L << 20};
            ::setrlimit(RLIMIT_AS, &memory);
            // Relative names the renderer resolved itself would be found from the working folder.
            QDir::setCurrent(dir.path());
            int failed = 0;
            for (int from = 0; from < 2; ++from) {
                Picture v;
                if (from == 0)
                    v.setPicture(dir.filePath("drawing.svg"));
                else
                    v.loadData(svg, QStringLiteral("drawing.svg"));
                QImage out(100, 50, QImage::Format_RGB32);
                out.fill(Qt::white);
                {
                    QPainter p(&out);
                    v.draw(p, QRectF(0, 0, 100, 50));
                }
                if (v.errCode() != 0 || !near(out.pixelColor(50, 25), green ? kGreen : kBlack, 0))
                    failed |= 1 << from;
            }
            ::_exit(failed ? 10 + failed : 0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? "the load blocked"
                                                                                       : "the load crashed");
        QVERIFY2(WEXITSTATUS(status) == 0, WEXITSTATUS(status) == 11 ? "wrong colour from the file"
                                           : WEXITSTATUS(status) == 12
                                               ? "wrong colour from the bytes"
                                               : "wrong colour (or an error) both ways");
    }

    // A file decodes exactly as its bytes do from memory, good or damaged: every picture
    // fixture (and the fuzz inputs, in their own target) gives the same error, size and
    // resolution both ways.
    void fileAndBytesDecodeAlike_data() {
        QTest::addColumn<QString>("file");
        const QDir images(QStringLiteral(LUMETTA_FIXTURES "/images"));
        for (const QString& name : images.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << images.filePath(name);
    }
    void fileAndBytesDecodeAlike() {
        QFETCH(QString, file);
        if (QFileInfo(file).size() > 4 * 1024 * 1024)
            QSKIP("large fixture");
        Picture fromFile, fromBytes;
        fromFile.setPicture(file);
        fromBytes.loadData(fileBytes(file), file);
        if (fromFile.isVector() || fromBytes.isVector())
            return; // a drawing's images come only from a file's folder
        QCOMPARE(fromFile.errCode(), fromBytes.errCode());
        QCOMPARE(fromFile.imageWidth(), fromBytes.imageWidth());
        QCOMPARE(fromFile.imageHeight(), fromBytes.imageHeight());
        QCOMPARE(fromFile.resolution(), fromBytes.resolution());
        QCOMPARE(fromFile.image(), fromBytes.image());
    }

    void emptyTextClearsWithoutError() {
        Picture v;
        v.setPicture(fixture("png_100dpi.png"));
        v.setPicture(QString());
        QVERIFY(v.isEmpty());
        QCOMPARE(v.errCode(), 0);
        QCOMPARE(v.picture(), QString());
    }

    void quarterTurns() {
        Picture v;
        v.setPicture(fixture("png_100dpi.png"));
        const QImage original = v.image();
        v.rotate(1);
        QCOMPARE(v.imageWidth(), 150);
        QCOMPARE(v.imageHeight(), 300);
        // Clockwise: the green top-left corner goes to the top right, the red left half on top.
        QVERIFY(near(v.image().pixelColor(145, 4), kGreen));
        QVERIFY(near(v.image().pixelColor(75, 75), kRed));
        QVERIFY(near(v.image().pixelColor(75, 225), kBlue));
        // Same size and the same colour at every pixel.
        const auto argb = [](const QImage& i) {
            QList<QRgb> pixels{QRgb(i.width()), QRgb(i.height())};
            const QImage c = i.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < c.height(); ++y)
                for (int x = 0; x < c.width(); ++x)
                    pixels.append(c.pixel(x, y));
            return pixels;
        };
        v.rotate(1); // two turns make a half turn
        QCOMPARE(argb(v.image()), argb(original.mirrored(true, true)));
        v.rotate(2);
        QCOMPARE(argb(v.image()), argb(original));
        v.rotate(-1);
        Picture three;
        three.setPicture(fixture("png_100dpi.png"));
        three.rotate(3);
        QCOMPARE(argb(v.image()), argb(three.image()));
        QCOMPARE(v.resolution(), 100.0); // turning keeps the stored resolution
    }

    void drawsStretchedIntoARectangle_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("PNG") << "png_100dpi.png";
        QTest::newRow("SVG") << "svg_mm.svg";
    }
    void drawsStretchedIntoARectangle() {
        QFETCH(QString, file);
        Picture v;
        v.setPicture(fixture(file));
        QCOMPARE(v.errCode(), 0);
        QImage canvas(100, 200, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter p(&canvas);
        p.setPen(Qt::black);
        v.draw(p, QRectF(10, 20, 60, 120)); // a 2:1 picture squeezed into 1:2
        QCOMPARE(p.pen().color(), QColor(Qt::black));
        p.end();
        QVERIFY(near(canvas.pixelColor(25, 80), kRed));
        QVERIFY(near(canvas.pixelColor(55, 80), kBlue));
        QVERIFY(near(canvas.pixelColor(55, 138), kBlue)); // stretched to the bottom edge
        for (QPoint outside : {QPoint(5, 80), QPoint(75, 80), QPoint(40, 15), QPoint(40, 145)})
            QCOMPARE(canvas.pixelColor(outside), kWhite);
    }

    void drawsOnAPdfPage_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("PNG") << "png_100dpi.png";
        QTest::newRow("SVG") << "svg_in.svg";
    }
    void drawsOnAPdfPage() {
        QFETCH(QString, file);
        Picture v;
        v.setPicture(fixture(file));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        {
            QPdfWriter writer(pdf);
            writer.setResolution(1440); // one device unit per twip
            writer.setPageSize(QPageSize(QPageSize::Letter));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter p(&writer);
            v.draw(p, QRectF(1440, 1440, 2880, 1440)); // 2 x 1 inches, 1 inch from the corner
        }
        const QByteArray bytes = fileBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        if (!v.isVector())
            QVERIFY(bytes.contains("/Subtype /Image"));
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QProcess render;
        render.start(pdftoppm, {"-png", "-r", "50", "-singlefile", pdf, dir.filePath("page")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        const QImage page(dir.filePath("page.png"));
        QVERIFY(!page.isNull());
        // At 50 dpi the picture covers x 50..150, y 50..100: red left, blue right.
        QVERIFY(near(page.pixelColor(75, 75), kRed));
        QVERIFY(near(page.pixelColor(125, 75), kBlue));
        QCOMPARE(page.pixelColor(40, 75), kWhite);
        QCOMPARE(page.pixelColor(100, 110), kWhite);
    }

    void copiesShareThePicture() {
        Picture a;
        a.setPicture(fixture("png_100dpi.png"));
        Picture b = a;
        b.rotate(1);
        QCOMPARE(a.imageWidth(), 300); // turning a copy leaves the original
        QCOMPARE(b.imageWidth(), 150);
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
