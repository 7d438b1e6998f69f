// SPDX-License-Identifier: GPL-3.0-or-later
// The photos' streams of a PDF that Qt's engine wrote: found by their content (never a different
// picture of the same size, a lossless picture or a 1-bit one), set to the JPEG file's bytes or our
// own JPEG with the dictionary the JPEG needs, and a document whose streams cannot be set is kept
// as the engine wrote it.

#include "print/InputFiles.h"
#include "print/PdfImageStreams.h"
#include "print/PdfPartFile.h"

#include "FullDisk.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

using print::PdfImageStreams;

namespace {

QImage pattern(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((x * 5 + seed) & 0xFF, (y * 3 + seed * 7) & 0xFF, ((x ^ y) + seed) & 0xFF));
    return image;
}

QByteArray jpeg(const QImage& image, int quality = 85) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(LUMETTA_FIXTURES "/images/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Drawn {
    QImage image;
    bool lossless = false;
};

// A PDF with each image on a page of its own, drawn as the print surface draws it: photos
// without lossless rendering, every other picture with it.
bool writePdf(const QString& path, const QList<Drawn>& pages) {
    QPdfWriter writer(path);
    writer.setResolution(600);
    QPainter p;
    if (!p.begin(&writer))
        return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        p.setRenderHint(QPainter::LosslessImageRendering, pages[i].lossless);
        p.drawImage(QRectF(100, 100, 600, 400), pages[i].image);
    }
    return p.end();
}

struct Stream {
    QString filter, colourSpace;
    int width = 0, height = 0, bits = 0;
    bool decodeInverted = false;
    QByteArray raw;
    int object = 0;
};

// The one image of each page.
QList<Stream> pageImages(const QString& path) {
    QList<Stream> out;
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        const auto images = page.getImages();
        if (images.size() != 1)
            return {};
        QPDFObjectHandle image = images.begin()->second;
        QPDFObjectHandle dict = image.getDict();
        Stream s;
        QPDFObjectHandle filter = dict.getKey("/Filter");
        if (filter.isArray() && filter.getArrayNItems() == 1)
            filter = filter.getArrayItem(0);
        s.filter = filter.isName() ? QString::fromStdString(filter.getName()) : QString();
        QPDFObjectHandle cs = dict.getKey("/ColorSpace");
        s.colourSpace = cs.isName() ? QString::fromStdString(cs.getName()) : QString();
        s.width = dict.getKey("/Width").getIntValueAsInt();
        s.height = dict.getKey("/Height").getIntValueAsInt();
        s.bits = dict.getKey("/BitsPerComponent").getIntValueAsInt();
        QPDFObjectHandle decode = dict.getKey("/Decode");
        s.decodeInverted = decode.isArray() && decode.getArrayNItems() == 8 &&
                           decode.getArrayItem(0).getNumericValue() == 1 &&
                           decode.getArrayItem(1).getNumericValue() == 0;
        const auto raw = image.getRawStreamData();
        s.raw = QByteArray(reinterpret_cast<const char*>(raw->getBuffer()), qsizetype(raw->getSize()));
        s.object = image.getObjectID();
        out.append(s);
    }
    return out;
}

} // namespace

class TestPdfImageStreams : public QObject {
    Q_OBJECT
private slots:
    void jpegHeader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("components"); // 0: not for a PDF as it is
        QTest::addColumn<bool>("adobe");
        const QByteArray rgb = jpeg(pattern(40, 30, 1));
        QTest::newRow("RGB") << rgb << 3 << false;
        QTest::newRow("grey") << jpeg(pattern(40, 30, 1).convertToFormat(QImage::Format_Grayscale8)) << 1
                              << false;
        QTest::newRow("CMYK, Adobe") << fixture("jpeg_cmyk_adobe.jpg") << 4 << true;
        const qsizetype sof = rgb.indexOf("\xFF\xC0");
        QByteArray arithmetic = rgb;
        arithmetic[sof + 1] = char(0xC9);
        QTest::newRow("arithmetic coding") << arithmetic << 0 << false;
        QByteArray twelveBit = rgb;
        twelveBit[sof + 4] = 12;
        QTest::newRow("12-bit samples") << twelveBit << 0 << false;
        QByteArray noHeight = rgb;
        noHeight[sof + 5] = 0;
        noHeight[sof + 6] = 0;
        QTest::newRow("height given later") << noHeight << 0 << false;
        QTest::newRow("cut before its scan") << rgb.left(sof + 8) << 0 << false;
        QByteArray badLength = rgb;
        badLength[4] = char(0x7F); // the first segment claims more than the file holds
        QTest::newRow("segment past the end") << badLength << 0 << false;
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 0 << false;
        QTest::newRow("empty") << QByteArray() << 0 << false;
    }
    void jpegHeader() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, components);
        QFETCH(bool, adobe);
        const PdfImageStreams::JpegHeader h = PdfImageStreams::jpegHeader(bytes);
        QCOMPARE(h.valid() ? h.components : 0, components);
        if (components > 0) {
            const QImage decoded = QImage::fromData(bytes);
            QCOMPARE(QSize(h.width, h.height), decoded.size());
            QCOMPARE(h.adobe, adobe);
        }
    }

    // The engine's own JPEG of a picture is what this pass recognises it by.
    void engineJpegIsWhatTheEngineWrites() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
        const QImage rgb = pattern(60, 40, 3);
        const QImage grey = pattern(60, 40, 4).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(writePdf(pdf, {{rgb}, {grey}}));
        const QList<Stream> images = pageImages(pdf);
        QCOMPARE(images.size(), 2);
        QCOMPARE(images[0].filter, QStringLiteral("/DCTDecode"));
        QCOMPARE(images[0].raw, PdfImageStreams::engineJpeg(rgb));
        QCOMPARE(images[1].raw, PdfImageStreams::engineJpeg(grey));
    }

    // Photos recorded get their streams; a different picture of the same size, the same pixels
    // drawn losslessly, a 1-bit picture and a photo nobody recorded keep theirs.
    void streamsFoundByContent() {
        QTemporaryDir dir;
        const QImage a = pattern(120, 90, 1);
        const QByteArray aFile = jpeg(a);
        const QImage aDecoded = QImage::fromData(aFile); // what a picture of that file holds
        const QImage b = pattern(120, 90, 2);            // a scaled copy of the same size
        QImage mono(120, 90, QImage::Format_Mono);
        mono.fill(0);
        for (int x = 0; x < 120; x += 3)
            for (int y = 0; y < 90; ++y)
                mono.setPixel(x, y, 1);
        const QImage stranger = pattern(120, 90, 5);
        const QImage lossless = aDecoded.copy(); // equal pixels, another image
        const QString in = dir.filePath(QStringLiteral("in.pdf"));
        QVERIFY(writePdf(in, {{aDecoded}, {b}, {lossless, true}, {mono, true}, {stranger}, {aDecoded}}));
        PdfImageStreams photos;
        photos.addPhoto(aDecoded, aFile);
        photos.addPhoto(b, QByteArray());
        photos.addPhoto(b, QByteArray()); // a second label of the same copy
        const QString out = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(photos.rewrite(in, out));
        const QList<Stream> before = pageImages(in);
        const QList<Stream> after = pageImages(out);
        QCOMPARE(after.size(), 6);
        QCOMPARE(after[0].raw, aFile); // the file's own bytes
        QCOMPARE(after[0].filter, QStringLiteral("/DCTDecode"));
        QCOMPARE(after[0].colourSpace, QStringLiteral("/DeviceRGB"));
        QCOMPARE(QSize(after[0].width, after[0].height), a.size());
        QCOMPARE(after[5].object, after[0].object); // drawn twice, embedded once
        QCOMPARE(after[1].raw, jpeg(b, PdfImageStreams::kQuality));
        QCOMPARE(after[2].filter, QStringLiteral("/FlateDecode"));
        QCOMPARE(after[2].raw, before[2].raw);
        QCOMPARE(after[3].bits, 1);
        QCOMPARE(after[3].raw, before[3].raw);
        QCOMPARE(after[4].raw, PdfImageStreams::engineJpeg(stranger));
    }

    // Documents written apart and joined into one (each with its own copy of the engine's stream):
    // the joined document holds the photo once, and every page shows it.
    void joinedDocumentsHoldThePhotoOnce() {
        QTemporaryDir dir;
        const QImage photo = pattern(80, 60, 6);
        const QImage other = pattern(80, 60, 12);
        const QString first = dir.filePath(QStringLiteral("1.pdf")),
                      second = dir.filePath(QStringLiteral("2.pdf"));
        QVERIFY(writePdf(first, {{photo}, {other, true}}));
        QVERIFY(writePdf(second, {{photo}}));
        PdfImageStreams photos;
        photos.addPhoto(photo, QByteArray());
        const QString joined = dir.filePath(QStringLiteral("joined.pdf"));
        {
            QPDF a, b;
            a.processFile(QFile::encodeName(first).constData());
            b.processFile(QFile::encodeName(second).constData());
            QPDFPageDocumentHelper pages(a);
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(b).getAllPages())
                pages.addPage(page, false);
            QCOMPARE(photos.apply(a), 1);
            const QByteArray name = QFile::encodeName(joined); // kept by the writer until it writes
            QPDFWriter w(a, name.constData());
            w.write();
        }
        const QList<Stream> images = pageImages(joined);
        QCOMPARE(images.size(), 3);
        QCOMPARE(images[0].raw, jpeg(photo, PdfImageStreams::kQuality));
        QCOMPARE(images[2].object, images[0].object);
        QCOMPARE(images[1].filter, QStringLiteral("/FlateDecode"));
    }

    // The dictionary follows the JPEG: grey, RGB, and CMYK as Adobe writes it (inverted); a file a
    // PDF reader cannot take as it is, or one that does not decode to what is drawn, is encoded
    // afresh from the picture.
    void dictionaryFromTheJpeg_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("asItIs");
        QTest::addColumn<QString>("colourSpace");
        QTest::addColumn<bool>("inverted");
        const QByteArray rgb = jpeg(pattern(64, 48, 9));
        QTest::newRow("RGB") << rgb << true << "/DeviceRGB" << false;
        QTest::newRow("grey") << jpeg(pattern(64, 48, 9).convertToFormat(QImage::Format_Grayscale8)) << true
                              << "/DeviceGray" << false;
        QTest::newRow("CMYK, Adobe") << fixture("jpeg_cmyk_adobe.jpg") << true << "/DeviceCMYK" << true;
        QByteArray arithmetic = rgb;
        arithmetic[rgb.indexOf("\xFF\xC0") + 1] = char(0xC9);
        QTest::newRow("arithmetic coding") << arithmetic << false << "/DeviceRGB" << false;
    }
    void dictionaryFromTheJpeg() {
        QFETCH(QByteArray, file);
        QFETCH(bool, asItIs);
        QFETCH(QString, colourSpace);
        QFETCH(bool, inverted);
        QTemporaryDir dir;
        // The picture drawn: the file decoded (or, where Qt cannot, the pixels it would show).
        QImage drawn = QImage::fromData(file);
        if (drawn.isNull())
            drawn = pattern(64, 48, 9);
        const QString in = dir.filePath(QStringLiteral("in.pdf"));
        QVERIFY(writePdf(in, {{drawn}}));
        PdfImageStreams photos;
        photos.addPhoto(drawn, file);
        const QString out = dir.filePath(QStringLiteral("out.pdf"));
        QVERIFY(photos.rewrite(in, out));
        const QList<Stream> after = pageImages(out);
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0].raw == file, asItIs);
        if (!asItIs)
            QCOMPARE(after[0].raw, jpeg(drawn, PdfImageStreams::kQuality));
        QCOMPARE(after[0].colourSpace, colourSpace);
        QCOMPARE(after[0].decodeInverted, inverted);
        QCOMPARE(after[0].bits, 8);
        QCOMPARE(QSize(after[0].width, after[0].height), drawn.size());
    }

    // Nothing to set, a file that is no whole PDF: no rewrite, and the input is untouched.
    void nothingToRewrite() {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.pdf"));
        const QImage png = pattern(50, 40, 7);
        QVERIFY(writePdf(in, {{png, true}}));
        PdfImageStreams photos;
        photos.addPhoto(pattern(50, 40, 8), QByteArray()); // drawn nowhere in this document
        QVERIFY(!photos.rewrite(in, dir.filePath(QStringLiteral("out.pdf"))));
        QFile f(in);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray whole = f.readAll();
        f.close();
        const QString cut = dir.filePath(QStringLiteral("cut.pdf"));
        QFile c(cut);
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write(whole.left(whole.size() / 2));
        c.close();
        QVERIFY(!photos.rewrite(cut, dir.filePath(QStringLiteral("out2.pdf"))));
        QVERIFY(!photos.rewrite(dir.filePath(QStringLiteral("missing.pdf")),
                                dir.filePath(QStringLiteral("out3.pdf"))));
    }

    // A disk with room for the engine's PDF but not for the rewritten copy: the engine's PDF is
    // moved into place, whole, and no part file stays behind.
    void fullDiskKeepsTheEnginesDocument() {
        testsupport::FullDisk disk(QStringLiteral("1m"));
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QImage photo = pattern(300, 200, 11);
        const QString output = disk.filePath(QStringLiteral("cards.pdf"));
        print::PdfPartFile part;
        QString error;
        QVERIFY2(part.open(output, &error), qPrintable(error));
        QVERIFY(writePdf(part.part(), {{photo}}));
        QFile written(part.part());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray engine = written.readAll();
        written.close();
        PdfImageStreams photos;
        photos.addPhoto(photo, QByteArray());
        disk.fill(1024); // far less than another copy
        const print::InputFiles inputs;
        QCOMPARE(part.finish(true, inputs, &photos), QString());
        QFile done(output);
        QVERIFY(done.open(QIODevice::ReadOnly));
        QCOMPARE(done.readAll(), engine);
        const QStringList left =
            QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList({QStringLiteral(".filler"), QStringLiteral("cards.pdf")}));
    }
};

QTEST_MAIN(TestPdfImageStreams)
#include "tst_pdfimagestreams.moc"
