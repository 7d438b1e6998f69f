// SPDX-License-Identifier: GPL-3.0-or-later
// PNG sheets: the colour type each sheet is written in, the same files whether written on the
// drawing thread or on workers, and a sheet that cannot be written told by its name.

#include "print/SheetPngWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace print;
using Colour = SheetPngWriter::Colour;

namespace {
// A white sheet with a black bar, and optionally a grey bar and a red one.
QImage sheet(bool grey, bool red, int shade = 0) {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    QPainter p(&image);
    p.fillRect(10 + shade, 10, 40, 100, Qt::black);
    if (grey)
        p.fillRect(60, 10, 40, 100, QColor(128, 128, 128));
    if (red)
        p.fillRect(110, 10, 40, 100, QColor(200, 0, 0));
    return image;
}
} // namespace

class TestSheetPngWriter : public QObject {
    Q_OBJECT
private slots:
    void colourNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("colour"); // -1: no colour type
        QTest::newRow("auto") << "auto" << int(Colour::Auto);
        QTest::newRow("rgb") << "rgb" << int(Colour::Rgb);
        QTest::newRow("grey") << "grey" << int(Colour::Grey);
        QTest::newRow("gray") << "gray" << int(Colour::Grey);
        QTest::newRow("mono") << "mono" << int(Colour::Mono);
        QTest::newRow("other") << "colour" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("capitals") << "RGB" << -1;
    }
    void colourNames() {
        QFETCH(QString, name);
        QFETCH(int, colour);
        const auto c = SheetPngWriter::colourFor(name);
        QCOMPARE(c.has_value(), colour >= 0);
        if (c)
            QCOMPARE(int(*c), colour);
    }

    void encodedImage_data() {
        QTest::addColumn<bool>("grey");
        QTest::addColumn<bool>("red");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("format");      // QImage::Format
        QTest::addColumn<bool>("samePixels"); // as the sheet drawn
        QTest::newRow("black and white, auto: 1 bit")
            << false << false << int(Colour::Auto) << int(QImage::Format_Mono) << true;
        QTest::newRow("greys, auto: 8-bit grey")
            << true << false << int(Colour::Auto) << int(QImage::Format_Grayscale8) << true;
        QTest::newRow("colour, auto: as drawn")
            << true << true << int(Colour::Auto) << int(QImage::Format_RGB32) << true;
        QTest::newRow("black and white, rgb")
            << false << false << int(Colour::Rgb) << int(QImage::Format_RGB32) << true;
        QTest::newRow("colour, grey")
            << true << true << int(Colour::Grey) << int(QImage::Format_Grayscale8) << false;
        QTest::newRow("greys, mono") << true << false << int(Colour::Mono) << int(QImage::Format_Mono)
                                     << false;
    }
    void encodedImage() {
        QFETCH(bool, grey);
        QFETCH(bool, red);
        QFETCH(int, colour);
        QFETCH(int, format);
        QFETCH(bool, samePixels);
        const QImage drawn = sheet(grey, red);
        const QImage out = SheetPngWriter::encodedImage(drawn, Colour(colour));
        QCOMPARE(int(out.format()), format);
        QCOMPARE(out.size(), drawn.size());
        QCOMPARE(out.dotsPerMeterX(), 3937);
        QCOMPARE(out.convertToFormat(QImage::Format_RGB32) == drawn, samePixels);
        // Black stays black and white stays white in every colour type.
        const QImage back = out.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back.pixel(20, 20) & 0xFFFFFF, 0u);
        QCOMPARE(back.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    }

    // On the drawing thread or on workers: the same files, each with its own sheet.
    void workersWriteWhatTheDrawingThreadWrites() {
        QTemporaryDir dir;
        for (int workers : {0, 3}) {
            SheetPngWriter writer(workers);
            for (int i = 0; i < 8; ++i) {
                const QString path = dir.filePath(QStringLiteral("w%1-%2.png").arg(workers).arg(i));
                QFile(path).open(QIODevice::WriteOnly); // made beforehand, as the surface does
                writer.write(sheet(i % 2 == 1, i % 3 == 2, i * 3), path, path, Colour::Auto);
            }
            QCOMPARE(writer.finish(), QString());
        }
        for (int i = 0; i < 8; ++i) {
            QFile a(dir.filePath(QStringLiteral("w0-%1.png").arg(i))),
                b(dir.filePath(QStringLiteral("w3-%1.png").arg(i)));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            const QByteArray bytes = a.readAll();
            QVERIFY(bytes.startsWith("\x89PNG"));
            QCOMPARE(b.readAll(), bytes);
            QCOMPARE(QImage(a.fileName()).convertToFormat(QImage::Format_RGB32),
                     sheet(i % 2 == 1, i % 3 == 2, i * 3));
        }
    }

    // A part file that is gone (a signal's clean-up removed it) is not made anew.
    void aRemovedPartFileStaysGone() {
        QTemporaryDir dir;
        SheetPngWriter writer(0);
        const QString path = dir.filePath(QStringLiteral(".gone.png.abcdef"));
        writer.write(sheet(false, false), path, QStringLiteral("gone.png"), Colour::Auto);
        QVERIFY(!writer.finish().isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void sheetThatCannotBeWritten_data() {
        QTest::addColumn<int>("workers");
        QTest::newRow("drawing thread") << 0;
        QTest::newRow("workers") << 2;
    }
    void sheetThatCannotBeWritten() {
        QFETCH(int, workers);
        QTemporaryDir dir;
        SheetPngWriter writer(workers);
        const QString good = dir.filePath(QStringLiteral("good.png"));
        QFile(good).open(QIODevice::WriteOnly); // made beforehand, as the surface does
        writer.write(sheet(false, false), good, good, Colour::Auto);
        const QString bad = dir.filePath(QStringLiteral("missing/folder/.part"));
        writer.write(sheet(false, false), bad, QStringLiteral("sheets-2.png"), Colour::Auto);
        const QString why = writer.finish();
        QVERIFY2(why.startsWith(QLatin1String("Cannot write the image file sheets-2.png.")), qPrintable(why));
        QVERIFY(QFile::exists(good));
        QCOMPARE(writer.finish(), why); // told again, not forgotten
    }

    // The sheet given back for reuse is one of the written ones, of the size asked for only.
    void spareSheet() {
        QTemporaryDir dir;
        SheetPngWriter writer(1);
        const QString path = dir.filePath(QStringLiteral("a.png"));
        QFile(path).open(QIODevice::WriteOnly); // made beforehand, as the surface does
        writer.write(sheet(false, false), path, path, Colour::Auto);
        QCOMPARE(writer.finish(), QString());
        QVERIFY(writer.spareSheet(QSize(10, 10), QImage::Format_RGB32).isNull());
        const QImage spare = writer.spareSheet(QSize(200, 120), QImage::Format_RGB32);
        QCOMPARE(spare.size(), QSize(200, 120));
        QVERIFY(writer.spareSheet(QSize(200, 120), QImage::Format_RGB32).isNull()); // given once
    }
};

QTEST_MAIN(TestSheetPngWriter)
#include "tst_sheetpngwriter.moc"
