// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols of libzint as primitives: encoding, messages, the module grid of the drawn rectangles,
// the size that follows the module size, and what drawSymbol and the renderer put on a surface.

#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "print/Fields.h"
#include "print/PrintSurfaceRecorder.h"
#include "print/Renderer.h"
#include "print/Symbol.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace print;

namespace {

core::SymbolOptions options(float moduleMm = 0.5f, bool showText = true, int qrLevel = 2) {
    core::SymbolOptions o;
    o.moduleMm = moduleMm;
    o.showText = showText;
    o.qrLevel = qrLevel;
    return o;
}

// The module grid the rectangles of an encoded symbol cover: every module centre inside a
// rectangle is dark. The quiet zones of a matrix symbol lie evenly round it.
QStringList drawnModules(const EncodedSymbol& s, int rows, int columns, double module) {
    const double qx = (s.size.width() - columns * module) / 2;
    const double qy = (s.size.height() - rows * module) / 2;
    QStringList out;
    for (int r = 0; r < rows; ++r) {
        QString row(columns, u'0');
        for (int c = 0; c < columns; ++c) {
            const QPointF centre(qx + (c + 0.5) * module, qy + (r + 0.5) * module);
            for (const QRectF& rect : s.rects)
                if (rect.contains(centre)) {
                    row[c] = u'1';
                    break;
                }
        }
        out << row;
    }
    return out;
}

} // namespace

class TestSymbol : public QObject {
    Q_OBJECT
private slots:
    void everySymbologyEncodesItsSample_data() {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < core::symbologyCount(); ++i)
            QTest::newRow(core::symbologyAt(i).name) << i;
    }
    void everySymbologyEncodesItsSample() {
        QFETCH(int, entry);
        const core::Symbology& s = core::symbologyAt(entry);
        const EncodedSymbol e = encodeSymbol(s.zint, options(), QString::fromLatin1(s.sampleData));
        QVERIFY2(e.ok, qPrintable(e.error));
        QVERIFY(e.size.width() > 0 && e.size.height() > 0);
        QVERIFY(!e.rects.empty());
        // The linear codes carry their human-readable line; the matrix codes none.
        QCOMPARE(!e.texts.empty(), s.linear);
        for (const QRectF& r : e.rects)
            QVERIFY(QRectF(QPointF(0, 0), e.size).adjusted(-0.01, -0.01, 0.01, 0.01).contains(r));
        // The menu entry, the LinkItem and back.
        QCOMPARE(core::zintOfLinkItem(core::symbolLinkItem(s.zint)), s.zint);
        QCOMPARE(core::symbologyEntry(s.zint, s.ean8), entry);
    }

    void dataThatCannotBeEncodedGivesLibzintsMessage_data() {
        QTest::addColumn<int>("zint");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters in EAN-13") << 13 << "12345abc"
                                           << "Invalid character in data";
        QTest::newRow("wrong EAN-13 check digit") << 13 << "5901234123458"
                                                  << "Invalid check digit";
        QTest::newRow("wrong UPC-A check digit") << 34 << "036000291453"
                                                 << "Invalid check digit";
        QTest::newRow("too much for a QR code") << 58 << QString(8000, u'a') << "too long";
        QTest::newRow("GS1-128 without an AI") << 16 << "12345"
                                               << "AI";
        QTest::newRow("ITF-14 too long") << 89 << "123456789012345"
                                         << "too long";
        QTest::newRow("no data") << 20 << ""
                                 << "No input data";
        QTest::newRow("unknown symbology") << 3 << "123"
                                           << "Unknown bar code symbology";
        QTest::newRow("beyond libzint's limit") << 58 << QString(20000, u'1') << "too long";
    }
    void dataThatCannotBeEncodedGivesLibzintsMessage() {
        QFETCH(int, zint);
        QFETCH(QString, data);
        QFETCH(QString, message);
        const EncodedSymbol e = encodeSymbol(zint, options(), data);
        QVERIFY(!e.ok);
        QVERIFY2(e.error.contains(message, Qt::CaseInsensitive), qPrintable(e.error));
        // libzint's own numbering ("Error 284: ") is not for a user.
        QVERIFY2(!QRegularExpression(QStringLiteral("^(Error|Warning) \\d+:")).match(e.error).hasMatch(),
                 qPrintable(e.error));
        QVERIFY(e.rects.empty());
    }

    // The rectangles drawn are libzint's modules: for the matrix codes that no decoder here reads,
    // the round trip of the grid is the check that the drawing is the symbol.
    void rectanglesCoverExactlyTheEncodedModules_data() {
        QTest::addColumn<int>("zint");
        QTest::addColumn<QString>("data");
        QTest::newRow("QR Code") << 58 << "https://example.org/label/000123";
        QTest::newRow("Data Matrix") << 71 << "Sorvane Lumetta 4.2";
        QTest::newRow("PDF417") << 55 << "Sorvane Lumetta 4.2 / PDF417";
        QTest::newRow("Aztec") << 92 << "Sorvane Lumetta 4.2 Aztec";
    }
    void rectanglesCoverExactlyTheEncodedModules() {
        QFETCH(int, zint);
        QFETCH(QString, data);
        const core::SymbolOptions o = options(0.4f);
        const EncodedSymbol e = encodeSymbol(zint, o, data);
        QVERIFY2(e.ok, qPrintable(e.error));
        const QStringList modules = symbolModules(zint, o, data);
        QVERIFY(!modules.isEmpty());
        const int rows = int(modules.size()), columns = int(modules.first().size());
        if (zint != 55) { // PDF417's rows are several modules high
            QCOMPARE(drawnModules(e, rows, columns, moduleTwips(0.4f)), modules);
        } else {
            const double rowHeight = (e.size.height() - 4 * moduleTwips(0.4f)) / rows;
            QStringList drawn;
            for (int r = 0; r < rows; ++r) {
                QString row(columns, u'0');
                for (int c = 0; c < columns; ++c) {
                    const QPointF centre(2 * moduleTwips(0.4f) + (c + 0.5) * moduleTwips(0.4f),
                                         2 * moduleTwips(0.4f) + (r + 0.5) * rowHeight);
                    for (const QRectF& rect : e.rects)
                        if (rect.contains(centre))
                            row[c] = u'1';
                }
                drawn << row;
            }
            QCOMPARE(drawn, modules);
        }
        // A row's run of dark modules is one rectangle: far fewer rectangles than dark modules.
        qsizetype dark = 0;
        for (const QString& r : modules)
            dark += r.count(u'1');
        QVERIFY(qsizetype(e.rects.size()) < dark);
    }

    // A 2-D symbol laid out from its modules (once a symbol of its size went through libzint's
    // vector output) is the very symbol of the vector output: size, rectangles in their order and
    // module grid. The first of each size takes the vector route, the others the quick one.
    void layoutFromModulesIsTheVectorLayout_data() {
        QTest::addColumn<int>("zint");
        QTest::addColumn<float>("moduleMm");
        QTest::addColumn<int>("qrLevel");
        QTest::newRow("QR Code") << 58 << 0.25f << 2;
        QTest::newRow("QR Code, level H, 0.4 mm") << 58 << 0.4f << 4;
        QTest::newRow("Data Matrix") << 71 << 0.5f << 2;
        QTest::newRow("PDF417") << 55 << 0.33f << 2;
        QTest::newRow("Aztec") << 92 << 0.5f << 2;
    }
    void layoutFromModulesIsTheVectorLayout() {
        QFETCH(int, zint);
        QFETCH(float, moduleMm);
        QFETCH(int, qrLevel);
        const core::SymbolOptions o = options(moduleMm, true, qrLevel);
        // Data of one length, so that the symbols share a size; different bytes, different modules.
        for (int i = 0; i < 12; ++i) {
            const QString data = QStringLiteral("https://example.org/t?id=%1&k=%2")
                                     .arg(i * 7919 + 100000, 7, 10, QLatin1Char('0'))
                                     .arg(QChar(u'A' + i));
            const EncodedSymbol quick = encodeSymbol(zint, o, data);
            const EncodedSymbol vector = encodeSymbolFromVectors(zint, o, data);
            QVERIFY2(quick.ok && vector.ok, qPrintable(quick.error + vector.error));
            QCOMPARE(quick.size, vector.size);
            QCOMPARE(quick.moduleArea, vector.moduleArea);
            QCOMPARE(quick.modules, vector.modules);
            QVERIFY(!quick.modules.isNull());
            QCOMPARE(quick.rects.size(), vector.rects.size());
            for (std::size_t r = 0; r < quick.rects.size(); ++r)
                QCOMPARE(quick.rects[r], vector.rects[r]);
        }
    }

    // The module grid covers what the rectangles cover and nothing else: its set pixels, stretched
    // over the module area, are the cells whose centres lie in a rectangle. Linear symbols and
    // MaxiCode (hexagons) have none.
    void moduleGridCoversTheRectangles_data() {
        QTest::addColumn<int>("zint");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("grid");
        QTest::newRow("QR Code") << 58 << "https://example.org/label/000123" << true;
        QTest::newRow("Data Matrix") << 71 << "Sorvane Lumetta 4.2" << true;
        QTest::newRow("PDF417") << 55 << "Sorvane Lumetta 4.2 / PDF417" << true;
        QTest::newRow("Aztec") << 92 << "Sorvane Lumetta 4.2 Aztec" << true;
        QTest::newRow("Code 128") << 20 << "LOT-0042" << false;
        QTest::newRow("EAN-13") << 13 << "9501101530003" << false;
    }
    void moduleGridCoversTheRectangles() {
        QFETCH(int, zint);
        QFETCH(QString, data);
        QFETCH(bool, grid);
        const EncodedSymbol e = encodeSymbol(zint, options(0.4f), data);
        QVERIFY2(e.ok, qPrintable(e.error));
        QCOMPARE(!e.modules.isNull(), grid);
        if (!grid)
            return;
        QCOMPARE(e.modules.format(), QImage::Format_Mono);
        const double cw = e.moduleArea.width() / e.modules.width();
        const double ch = e.moduleArea.height() / e.modules.height();
        int set = 0;
        for (int y = 0; y < e.modules.height(); ++y)
            for (int x = 0; x < e.modules.width(); ++x) {
                const QPointF centre(e.moduleArea.left() + (x + 0.5) * cw,
                                     e.moduleArea.top() + (y + 0.5) * ch);
                const bool covered = std::any_of(e.rects.begin(), e.rects.end(),
                                                 [&](const QRectF& r) { return r.contains(centre); });
                QCOMPARE(e.modules.pixelIndex(x, y) == 1, covered);
                set += covered;
            }
        QVERIFY(set > 0);
        for (const QRectF& r : e.rects)
            QVERIFY(e.moduleArea.adjusted(-0.01, -0.01, 0.01, 0.01).contains(r));
    }

    void moduleSizeSetsTheScale_data() {
        QTest::addColumn<float>("moduleMm");
        QTest::newRow("0.25 mm") << 0.25f;
        QTest::newRow("0.5 mm") << 0.5f;
        QTest::newRow("1 mm") << 1.0f;
    }
    void moduleSizeSetsTheScale() {
        QFETCH(float, moduleMm);
        // QR Code version 1: 21 modules and a quiet zone of 4 on each side.
        const EncodedSymbol e = encodeSymbol(58, options(moduleMm), QStringLiteral("ABC"));
        QVERIFY(e.ok);
        const double expected = 29 * moduleMm * 1440.0 / 25.4;
        QVERIFY2(std::abs(e.size.width() - expected) < 0.01, qPrintable(QString::number(e.size.width())));
        QVERIFY(std::abs(e.size.height() - expected) < 0.01);
    }

    void errorCorrectionLevelGrowsTheQrCode() {
        const QString data(40, u'7');
        const int low = int(symbolModules(58, options(0.5f, true, 1), data).size());
        const int high = int(symbolModules(58, options(0.5f, true, 4), data).size());
        QVERIFY2(high > low, qPrintable(QStringLiteral("%1 %2").arg(low).arg(high)));
    }

    void showTextDecidesTheHumanReadableLine() {
        const EncodedSymbol with = encodeSymbol(20, options(0.33f, true), QStringLiteral("ABC-123"));
        const EncodedSymbol without = encodeSymbol(20, options(0.33f, false), QStringLiteral("ABC-123"));
        QCOMPARE(int(with.texts.size()), 1);
        QCOMPARE(with.texts.front().text, QStringLiteral("ABC-123"));
        QVERIFY(without.texts.empty());
        QVERIFY(without.size.height() < with.size.height());
    }

    void drawnAsFilledRectanglesAndText() {
        PrintSurfaceRecorder surface;
        surface.beginDocument();
        surface.setOrigin(1000, 2000);
        const EncodedSymbol e = encodeSymbol(13, options(0.33f), QStringLiteral("9501101530003"));
        QVERIFY(e.ok);
        drawSymbol(surface, e, 1, core::kBlack);
        const QList<Primitive> fills = surface.of(Primitive::FillRect);
        QCOMPARE(fills.size(), qsizetype(e.rects.size()));
        for (qsizetype i = 0; i < fills.size(); ++i) {
            QCOMPARE(fills[i].colour, QColor(Qt::black));
            QCOMPARE(fills[i].rect, e.rects[std::size_t(i)].translated(1000, 2000));
            QVERIFY(fills[i].batch != 0);
            QCOMPARE(fills[i].batch, fills[0].batch); // the whole symbol in one batch
        }
        QVERIFY(surface.of(Primitive::Box).isEmpty());
        QCOMPARE(surface.texts(), (QStringList{"9", "501101", "530003"}));
        // Scaled by one half: every rectangle halved from the origin.
        PrintSurfaceRecorder half;
        half.beginDocument();
        drawSymbol(half, e, 0.5, core::rgbColour(255, 0, 0));
        const QList<Primitive> halves = half.of(Primitive::FillRect);
        QCOMPARE(halves.size(), fills.size());
        const QRectF r0 = e.rects.front();
        QCOMPARE(halves.front().rect, QRectF(r0.x() / 2, r0.y() / 2, r0.width() / 2, r0.height() / 2));
        QCOMPARE(halves.front().colour, QColor(Qt::red));
    }

    void fitScale_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        QTest::newRow("same box") << QSizeF(800, 400) << 800.0 << 400.0 << 1.0;
        QTest::newRow("narrower box") << QSizeF(800, 400) << 400.0 << 400.0 << 0.5;
        QTest::newRow("lower box") << QSizeF(800, 400) << 800.0 << 100.0 << 0.25;
        QTest::newRow("larger box") << QSizeF(100, 100) << 300.0 << 200.0 << 2.0;
        QTest::newRow("empty box") << QSizeF(100, 100) << 0.0 << 200.0 << 1.0;
    }
    void fitScale() {
        QFETCH(QSizeF, size);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, scale);
        QCOMPARE(symbolFitScale(size, width, height), scale);
    }

    // A symbol object prints its merged data scaled into its box; data that cannot be encoded
    // leaves the symbol out and is counted.
    void rendererMergesAndFitsTheBox() {
        document::FormDocument doc;
        core::SheetFormat f;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        doc.setFormat(f);
        PrintSurfaceRecorder surface;
        surface.beginDocument();
        Renderer renderer(surface, doc);
        renderer.placement.horizontalPitch = 5040;
        renderer.placement.verticalPitch = 2880;
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("symbol");
        e.linkItem = QStringLiteral("158");
        e.caption = QStringLiteral("*Import*[1]");
        e.left = 100;
        e.top = 200;
        e.width = 1000;
        e.height = 1000;
        e.foreColor = core::kBlack;
        Fields fields;
        fields.set(1, QStringLiteral("record one"));
        renderer.fields = &fields;
        renderer.textSlot(1, 1);
        const QList<Primitive> fills = surface.of(Primitive::FillRect);
        QVERIFY(!fills.isEmpty());
        QRectF all;
        for (const Primitive& p : fills)
            all |= p.rect;
        // The QR code of 21 modules (with its quiet zone of 4) fills the 1000-twip box.
        const double module = 1000.0 / 29;
        QVERIFY2(std::abs(all.left() - (100 + 4 * module)) < 0.01, qPrintable(QString::number(all.left())));
        QVERIFY(std::abs(all.top() - (200 + 4 * module)) < 0.01);
        QVERIFY(std::abs(all.width() - 21 * module) < 0.01);
        QCOMPARE(renderer.symbolsLeftOut, 0);

        e.linkItem = QStringLiteral("113"); // EAN-13 cannot take the text
        surface.primitives.clear();
        renderer.textSlot(1, 1);
        QVERIFY(surface.of(Primitive::FillRect).isEmpty());
        QCOMPARE(renderer.symbolsLeftOut, 1);
    }
};

QTEST_MAIN(TestSymbol)
#include "tst_symbol.moc"
