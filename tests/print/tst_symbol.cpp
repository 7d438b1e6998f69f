// SPDX-License-Identifier: GPL-3.0-or-later
// Symbols of libzint as primitives: encoding, messages, the module grid of the drawn rectangles,
// the size that follows the module size, and what drawSymbol and the renderer put on a surface.

#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "print/Fields.h"
#include "print/PrintSurfaceRecorder.h"
#include "print/QrMask.h"
#include "print/Renderer.h"
#include "print/Symbol.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <zint.h>

using namespace print;

namespace {

// Checks symbols in memory, without a PDF: encodeSymbol() turns data into rectangles, texts and a
// size in twips, and the tests hold these against libzint's own module grid from symbolModules().
// Then drawSymbol() and the Renderer put symbols on a PrintSurfaceRecorder, whose recorded
// primitives are compared with the encoded rectangles. options() supplies the settings, by default
// modules of 0.5 mm with the text line shown, and drawnModules() samples rectangles back into rows
// of '0' and '1'. The recorder needs beginDocument() before anything is drawn on it. Functions
// ending in _data fill the table of rows that the test of the same name is run with.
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
    // What the modules leave of the size is split evenly. A QR code of 21 modules in a size of 29
    // gives 4 modules on each side. This holds only where rows are one module high, so PDF417 is
    // sampled by a loop of its own.
    const double qx = (s.size.width() - columns * module) / 2;
    const double qy = (s.size.height() - rows * module) / 2;
    QStringList out;
    for (int r = 0; r < rows; ++r) {
        QString row(columns, u'0');
        for (int c = 0; c < columns; ++c) {
            // The centre lies half a module from the nearest edge, so rounding in a rectangle's
            // position cannot tip the result.
            const QPointF centre(qx + (c + 0.5) * module, qy + (r + 0.5) * module);
            for (const QRectF& rect : s.rects)
                if (rect.contains(centre)) {
                    row[c] = u'1';
                    break;
                }
        }
        // The rows have the same form as those of symbolModules(), so the two lists can be
        // compared directly.
        out << row;
    }
    return out;
}

// A QR Code's modules (row-major, 1 dark) as libzint encodes the data by itself (mask -1) or with
// a mask forced, set up as the print code sets it up (UTF-8, ECI 26 beyond ASCII, the level).
struct QrGrid {
    int size = 0;
    std::vector<std::uint8_t> modules;
    bool operator==(const QrGrid&) const = default;
};
QrGrid libzintQr(const QByteArray& utf8, int level, int mask) {
    zint_symbol* s = ZBarcode_Create();
    s->symbology = BARCODE_QRCODE;
    s->input_mode = UNICODE_MODE;
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) >= 0x80; }))
        s->eci = 26;
    s->option_1 = level;
    if (mask >= 0)
        s->option_3 = (mask + 1) << 8;
    QrGrid g;
    if (ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size())) <
        ZINT_ERROR) {
        g.size = s->rows;
        for (int r = 0; r < s->rows; ++r)
            for (int c = 0; c < s->width; ++c)
                g.modules.push_back((s->encoded_data[r][c / 8] >> (c % 8)) & 1);
    }
    ZBarcode_Delete(s);
    return g;
}

// The penalty rules as plainly as they can be written, module by module.
int referencePenalty(const QrGrid& g) {
    const int n = g.size;
    // Line i's module k: rows first, then columns.
    const auto at = [&](int line, int k) {
        return line < n ? int(g.modules[std::size_t(line * n + k)])
                        : int(g.modules[std::size_t(k * n + line - n)]);
    };
    int score = 0;
    for (int line = 0; line < 2 * n; ++line) {
        // N1: each run of five or more alike.
        int k = 0;
        while (k < n) {
            int end = k;
            while (end < n && at(line, end) == at(line, k))
                ++end;
            if (end - k >= 5)
                score += 3 + (end - k - 5);
            k = end;
        }
        // N3: 1011101 with four light modules (or the edge) on one side at least.
        static const int pattern[7] = {1, 0, 1, 1, 1, 0, 1};
        for (int i = 0; i + 7 <= n; ++i) {
            bool match = true;
            for (int j = 0; j < 7; ++j)
                match = match && at(line, i + j) == pattern[j];
            if (!match)
                continue;
            bool lightBefore = true, lightAfter = true;
            for (int j = 1; j <= 4; ++j) {
                if (i - j >= 0 && at(line, i - j))
                    lightBefore = false;
                if (i + 6 + j < n && at(line, i + 6 + j))
                    lightAfter = false;
            }
            if (lightBefore || lightAfter)
                score += 40;
        }
    }
    // N2: every 2 x 2 block of one colour.
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c) {
            const int v = g.modules[std::size_t(r * n + c)];
            if (g.modules[std::size_t(r * n + c + 1)] == v && g.modules[std::size_t((r + 1) * n + c)] == v &&
                g.modules[std::size_t((r + 1) * n + c + 1)] == v)
                score += 3;
        }
    // N4: the dark share.
    const double dark = double(std::count(g.modules.begin(), g.modules.end(), 1));
    const double percent = 100.0 * dark / (double(n) * n);
    score += 10 * int(std::abs(percent - 50.0) / 5.0);
    return score;
}

} // namespace

class TestSymbol : public QObject {
    Q_OBJECT
private slots:
    // QR Code's mask is scored by our own rules from one encoding: for every level and versions 1
    // to 40 (numeric, alphanumeric, ASCII and UTF-8 data), the penalty of each mask is the plain
    // rules' penalty of libzint's symbol with that mask, read from a symbol of mask 0 or another,
    // and the symbol printed is exactly the one libzint chooses by itself.
    void qrMaskIsTheOneOfTheLowestPenalty_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<int>("level");
        static const char* const alphabets[] = {"0123456789", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:",
                                                "abcdefghijklmnopqrstuvwxyz0123456789-_.~/?=&",
                                                "a\u00e4\u00f6\u00fc\u00df \u00e9\u00f1\u20ac\u03a9\u0416e1"};
        static const char* const names[] = {"numeric", "alphanumeric", "bytes", "UTF-8"};
        const int lengths[] = {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 300};
        unsigned seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) & 0x7fff;
        };
        const auto text = [&](int alphabet, int length) {
            const QString letters = QString::fromUtf8(alphabets[alphabet]);
            QString t;
            for (int i = 0; i < length; ++i)
                t += letters[int(next() % unsigned(letters.size()))];
            return t.toUtf8();
        };
        for (int alphabet = 0; alphabet < 4; ++alphabet)
            for (int length : lengths)
                for (int level = 1; level <= 4; ++level)
                    QTest::addRow("%s, %d, level %d", names[alphabet], length, level)
                        << text(alphabet, length) << level;
        // Bytes filling each version (1 to 40) at each level in turn: the longest data of one
        // text that libzint still puts into that version.
        const QByteArray bytes = text(2, 3000);
        for (int version = 1; version <= 40; ++version) {
            const int level = 1 + version % 4;
            int fits = 1, over = int(bytes.size());
            while (over - fits > 1) {
                const int mid = (fits + over) / 2;
                const int size = libzintQr(bytes.left(mid), level, 0).size;
                (size > 0 && size <= 17 + 4 * version ? fits : over) = mid;
            }
            QTest::addRow("bytes filling version %d, level %d", version, level) << bytes.left(fits) << level;
        }
        // The largest versions.
        QTest::newRow("numeric, version 40") << text(0, 7000) << 1;
        QTest::newRow("alphanumeric, large") << text(1, 1800) << 2;
        QTest::newRow("bytes, version 40") << text(2, 1270) << 4;
        QTest::newRow("bytes, large, level Q") << text(2, 1500) << 3;
        QTest::newRow("UTF-8, large") << text(3, 1000) << 1;
    }
    void qrMaskIsTheOneOfTheLowestPenalty() {
        QFETCH(QByteArray, utf8);
        QFETCH(int, level);
        std::array<QrGrid, 8> masked;
        std::array<int, 8> reference{};
        for (int m = 0; m < 8; ++m) {
            masked[std::size_t(m)] = libzintQr(utf8, level, m);
            QVERIFY(masked[std::size_t(m)].size >= 21);
            reference[std::size_t(m)] = referencePenalty(masked[std::size_t(m)]);
        }
        const int other = 1 + int(qHash(utf8) % 7);
        for (int drawn : {0, other}) {
            const std::optional<std::array<int, 8>> ours =
                qrMaskPenalties(masked[std::size_t(drawn)].modules.data(), masked[std::size_t(drawn)].size);
            QVERIFY(ours);
            QCOMPARE(*ours, reference);
        }
        const int best = int(std::min_element(reference.begin(), reference.end()) - reference.begin());
        QCOMPARE(qrBestMask(masked[0].modules.data(), masked[0].size), best);
        const QrGrid chosen = libzintQr(utf8, level, -1);
        QVERIFY2(chosen == masked[std::size_t(best)], "libzint chose another mask");
        // What we print: libzint's own choice, module for module.
        const QStringList printed = symbolModules(58, options(0.5f, true, level), QString::fromUtf8(utf8));
        QCOMPARE(printed.size(), chosen.size);
        for (int r = 0; r < chosen.size; ++r)
            for (int c = 0; c < chosen.size; ++c)
                QVERIFY(printed[r][c] == (chosen.modules[std::size_t(r * chosen.size + c)] ? u'1' : u'0'));
    }

    // Modules that are no QR Code symbol score nothing, and nothing reads outside them.
    void qrMaskOfNoQrCode() {
        std::vector<std::uint8_t> blank(25 * 25, 0);
        QCOMPARE(qrBestMask(blank.data(), 25), -1); // no valid format information
        QCOMPARE(qrBestMask(blank.data(), 24), -1); // no QR Code size
        QCOMPARE(qrBestMask(nullptr, 21), -1);
        QCOMPARE(qrBestMask(blank.data(), 16), -1);
    }

    void everySymbologyEncodesItsSample_data() {
        QTest::addColumn<int>("entry");
        // One row for each entry of the symbology table, so a newly added symbology is tested
        // without a change here.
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
        // The margin of 0.01 twips absorbs rounding. Callers scale by size alone, so a rectangle
        // outside it would be drawn outside the object's box.
        for (const QRectF& r : e.rects)
            QVERIFY(QRectF(QPointF(0, 0), e.size).adjusted(-0.01, -0.01, 0.01, 0.01).contains(r));
        // The menu entry, the LinkItem and back.
        QCOMPARE(core::zintOfLinkItem(core::symbolLinkItem(s.zint)), s.zint);
        // The ean8 flag is needed for the way back: EAN-13 and EAN-8 share the zint number 13, so
        // the number alone would not tell their entries apart.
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
        // The same options and data must go to both calls; a different QR level, for one, could
        // give a grid of another size.
        const QStringList modules = symbolModules(zint, o, data);
        QVERIFY(!modules.isEmpty());
        const int rows = int(modules.size()), columns = int(modules.first().size());
        if (zint != 55) { // PDF417's rows are several modules high
            QCOMPARE(drawnModules(e, rows, columns, moduleTwips(0.4f)), modules);
        } else {
            // PDF417 has a quiet zone of 2 modules on each side, so 4 modules come off the height
            // before the rest is shared among the rows. The sample points below start from those
            // same 2 modules.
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
        // The top edge of a QR finder pattern, for example, is seven dark modules but one
        // rectangle. Drawing module by module would pass the grid comparison and fail here.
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
        // The size is in twips, 1440 to the inch. At 0.5 mm this is 29 x 0.5 x 1440 / 25.4 =
        // 822.05 twips.
        const double expected = 29 * moduleMm * 1440.0 / 25.4;
        QVERIFY2(std::abs(e.size.width() - expected) < 0.01, qPrintable(QString::number(e.size.width())));
        QVERIFY(std::abs(e.size.height() - expected) < 0.01);
    }

    void errorCorrectionLevelGrowsTheQrCode() {
        const QString data(40, u'7');
        // The number of rows is the side of the square in modules, whatever the module size. At
        // the lowest level 40 digits still fit version 1 with 21 modules; the highest level leaves
        // less room for data and needs a larger version.
        const int low = int(symbolModules(58, options(0.5f, true, 1), data).size());
        const int high = int(symbolModules(58, options(0.5f, true, 4), data).size());
        QVERIFY2(high > low, qPrintable(QStringLiteral("%1 %2").arg(low).arg(high)));
    }

    void showTextDecidesTheHumanReadableLine() {
        const EncodedSymbol with = encodeSymbol(20, options(0.33f, true), QStringLiteral("ABC-123"));
        const EncodedSymbol without = encodeSymbol(20, options(0.33f, false), QStringLiteral("ABC-123"));
        // The count is checked first because front() on an empty list is undefined; a failed
        // QCOMPARE leaves the slot before it is reached.
        QCOMPARE(int(with.texts.size()), 1);
        QCOMPARE(with.texts.front().text, QStringLiteral("ABC-123"));
        QVERIFY(without.texts.empty());
        // Without the line the symbol must also give up its room, not leave a blank strip under
        // the bars.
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
        // The smaller of the two ratios wins: 800 / 800 = 1 and 100 / 400 = 0.25, so the symbol is
        // drawn at 0.25 and keeps its proportions.
        QTest::newRow("lower box") << QSizeF(800, 400) << 800.0 << 100.0 << 0.25;
        // Symbols are enlarged too: the ratios are 3 and 2, and the smaller one still decides.
        QTest::newRow("larger box") << QSizeF(100, 100) << 300.0 << 200.0 << 2.0;
        // A box without width gives a scale of 1 rather than 0, so the symbol keeps its natural
        // size instead of vanishing.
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
