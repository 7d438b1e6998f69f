// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Code39.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace print;

namespace {

// The symbol as a row of element letters read from its rectangles: n/w bars, s/W spaces,
// g for each gap after a character; lets a test compare whole symbols by eye.
QString elements(const BarSymbol& s, const Code39Geometry& g) {
    QString out;
    double x = 0;
    for (const QRectF& r : s.bars) {
        double space = r.left() - x;
        // The distance between two bars can hold several gaps, hence the loop. At full size a
        // gap-only character leaves 24 + 24 = 48 twips, which is read as "||".
        while (space > 0.001) {
            // The two space widths have to be tried before the gap. At full size a wide space of
            // 52.6 is also larger than the gap of 24, and would otherwise be taken for two gaps
            // and a rest of 4.6. The tolerance absorbs rounding in the summed positions.
            if (std::abs(space - g.narrowSpace) < 0.001) {
                out += u's';
                space = 0;
            } else if (std::abs(space - g.wideSpace) < 0.001) {
                out += u'W';
                space = 0;
            } else if (space >= g.gap - 0.001) {
                out += u'|';
                space -= g.gap;
            } else {
                // An unknown width becomes a letter that patternLetters never produces, so the
                // comparison fails and shows where.
                out += u'?';
                space = 0;
            }
        }
        out += std::abs(r.width() - g.narrowBar) < 0.001 ? u'n'
               : std::abs(r.width() - g.wideBar) < 0.001 ? u'w'
                                                         : u'?';
        x = r.left() + r.width();
    }
    // Space after the last bar has no rectangle to end it and leaves no letter; symbols() covers
    // it by checking penEnd.
    return out;
}

// The nine elements of a pattern in the letters above.
QString patternLetters(const char* p) {
    QString out;
    // Even positions are bars and odd ones spaces, and '1' marks a wide element. The pattern
    // 010010100 of "*" becomes "nWnswswsn".
    for (int e = 0; e < 9; ++e)
        out += e % 2 == 0 ? (p[e] == '1' ? u'w' : u'n') : (p[e] == '1' ? u'W' : u's');
    return out;
}

// Paints the symbol black on white with the quiet margin on all four sides. The height allows for
// the 480-twip bars of full size; smaller symbols just get more white below.
QImage render(const BarSymbol& s, double dpi, double quietTwips) {
    // There are 1440 twips to the inch, so at 300 dpi a twip is about 0.208 pixels and a 14-twip
    // bar just under 3.
    const double scale = dpi / 1440.0;
    const double widthTwips = s.penEnd.x() + 2 * quietTwips;
    const double heightTwips = 480 + 2 * quietTwips;
    // The casts cut off the fraction, so one more pixel keeps the right and bottom edges inside
    // the image.
    QImage image(int(widthTwips * scale) + 1, int(heightTwips * scale) + 1, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    // Translating after scaling means the margin is given in twips, like the bars.
    p.translate(quietTwips, quietTwips);
    for (const QRectF& r : s.bars)
        p.fillRect(r, Qt::black);
    // The painter must let go of the image before the image is returned.
    p.end();
    return image;
}

} // namespace

// The tests build on each other: standardPatterns and patternTable check the wide and narrow
// elements of single characters, geometry checks their widths, and symbols relies on both to check
// whole texts. zbarDecodes then has the finished picture read by another program. An outline width
// of 0 passed to code39Symbol gives the bare bars that most of these checks measure.
class TestCode39 : public QObject {
    Q_OBJECT
private slots:
    void geometry_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("narrowBar");
        QTest::addColumn<double>("wideBar");
        QTest::addColumn<double>("narrowSpace");
        QTest::addColumn<double>("wideSpace");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("advance");
        QTest::newRow("66") << 66 << 10.0 << 29.0 << 19.6 << 38.6 << 16.0 << 320.0 << 201.4;
        QTest::newRow("75") << 75 << 11.0 << 32.0 << 20.6 << 41.6 << 18.0 << 360.0 << 218.4;
        // The advance is the sum of a character's elements and its gap. With two wide bars and one
        // wide space that is 3 × 14 + 2 × 43 + 3 × 23.6 + 52.6 + 24 = 275.4. Three wide spaces and
        // no wide bar give the same sum, because a wide element exceeds a narrow one by 29 for
        // bars and spaces alike.
        QTest::newRow("100") << 100 << 14.0 << 43.0 << 23.6 << 52.6 << 24.0 << 480.0 << 275.4;
        QTest::newRow("80 is full size") << 80 << 14.0 << 43.0 << 23.6 << 52.6 << 24.0 << 480.0 << 275.4;
        QTest::newRow("0 is full size") << 0 << 14.0 << 43.0 << 23.6 << 52.6 << 24.0 << 480.0 << 275.4;
    }
    void geometry() {
        QFETCH(int, size);
        const Code39Geometry g = Code39Geometry::forBarcodeSize(size);
        QTEST(g.narrowBar, "narrowBar");
        QTEST(g.wideBar, "wideBar");
        QFETCH(double, narrowSpace);
        QFETCH(double, wideSpace);
        QVERIFY(qFuzzyCompare(g.narrowSpace, narrowSpace));
        QVERIFY(qFuzzyCompare(g.wideSpace, wideSpace));
        QTEST(g.gap, "gap");
        QTEST(g.barHeight, "height");
        QFETCH(double, advance);
        QVERIFY(qFuzzyCompare(g.characterAdvance(), advance));

        // "123": five characters, each moving the pen on by the advance.
        BarSymbol s;
        code39Symbol(u"123", g, 0, s);
        // Five characters, counting the "*" added at either end, with five bars each.
        QCOMPARE(int(s.bars.size()), 25);
        QVERIFY(qFuzzyCompare(s.penEnd.x(), 5 * advance));
        QCOMPARE(s.penEnd.y(), g.barHeight);
        for (const QRectF& r : s.bars) {
            QCOMPARE(r.top(), 0.0); // bars hang from the object's top
            QCOMPARE(r.height(), g.barHeight);
        }
        // The last bar ends 24 twips (full size) before the pen.
        QVERIFY(qFuzzyCompare(s.penEnd.x() - s.bars.back().right() + 1, g.gap + 1));
    }

    void symbols_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // encoded characters; '_' a gap-only character
        QTest::newRow("123") << "123"
                             << "*123*";
        QTest::newRow("lower case as upper case") << "abc xyz"
                                                  << "*ABC XYZ*";
        // A character without a pattern draws no bars but still moves the pen by one gap: 24 twips
        // at full size instead of 275.4.
        QTest::newRow("hash leaves a gap") << "1#2"
                                           << "*1_2*";
        QTest::newRow("ampersand and bang") << "A&!B"
                                            << "*A__B*";
        // These characters stop the symbol on the spot: what follows is dropped and even the
        // closing "*" is missing.
        QTest::newRow("tilde ends the drawing") << "12~3"
                                                << "*12";
        QTest::newRow("brace ends the drawing") << "{1"
                                                << "*";
        QTest::newRow("e acute ends the drawing") << QString::fromUtf8("Aé") << "*A";
        QTest::newRow("star inside") << "A*B"
                                     << "*A*B*";
        // CR and LF count as two characters, each leaving its own gap.
        QTest::newRow("line break leaves two gaps") << "1\r\n2"
                                                    << "*1__2*";
        // Blanks at the ends are encoded, not trimmed; only a text of nothing but blanks is
        // treated as empty.
        QTest::newRow("blanks inside are spaces") << " A "
                                                  << "* A *";
        QTest::newRow("all specials") << "-. $/+%"
                                      << "*-. $/+%*";
    }
    void symbols() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const Code39Geometry g = Code39Geometry::forBarcodeSize(100);
        QString want;
        // Expected pen position, summed beside the letters. For "*1_2*" it is 4 × 275.4 + 24 =
        // 1125.6.
        double pen = 0;
        for (QChar c : expected) {
            if (c == u'_') {
                want += u'|';
                pen += g.gap;
                continue;
            }
            // The gap belongs to the character before it, so a separator goes in front of every
            // encoded character but the first. Together with the one for '_' this gives "||"
            // around a gap-only character.
            if (!want.isEmpty())
                want += u'|';
            // The patterns come from the table under test, so this test proves order and spacing;
            // standardPatterns proves the table itself.
            want += patternLetters(code39Pattern(c.unicode()));
            pen += g.characterAdvance();
        }
        BarSymbol s;
        code39Symbol(text, g, 0, s);
        QCOMPARE(elements(s, g), want);
        QVERIFY(qFuzzyCompare(s.penEnd.x() + 1, pen + 1));
    }

    void blankTextDrawsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "    ";
    }
    void blankTextDrawsNothing() {
        QFETCH(QString, text);
        BarSymbol s;
        // A leftover rectangle shows that code39Symbol clears the symbol it is given, even when it
        // has nothing to draw.
        s.bars.emplace_back(0, 0, 1, 1);
        code39Symbol(text, Code39Geometry::forBarcodeSize(100), 1.2, s);
        QVERIFY(s.bars.empty());
        QCOMPARE(s.penEnd, QPointF());
    }

    void firstBarsOfStart() {
        // "*" is n W n s w s w s n: bars at 0, 66.6, 104.2, 170.8, 237.4 (full size).
        BarSymbol s;
        code39Symbol(u"1", Code39Geometry::forBarcodeSize(100), 0, s);
        // Each left edge is the one before plus its bar and the space after it: 0 + 14 + 52.6 =
        // 66.6, + 14 + 23.6 = 104.2, + 43 + 23.6 = 170.8, + 43 + 23.6 = 237.4. The last bar and
        // the gap then lead to 237.4 + 14 + 24 = 275.4.
        const double lefts[5] = {0, 66.6, 104.2, 170.8, 237.4};
        const double widths[5] = {14, 14, 43, 43, 14};
        for (int i = 0; i < 5; ++i) {
            // qFuzzyCompare works relative to the values and is of no use when one of them is 0,
            // as the first left edge is; adding 1 to both sides avoids that.
            QVERIFY2(qFuzzyCompare(s.bars[std::size_t(i)].left() + 1, lefts[i] + 1),
                     qPrintable(QString::number(s.bars[std::size_t(i)].left())));
            QCOMPARE(s.bars[std::size_t(i)].width(), widths[i]);
        }
        // The next character starts one advance on.
        QVERIFY(qFuzzyCompare(s.bars[5].left(), 275.4));
    }

    void outlineIsInsideTheRectangle() {
        BarSymbol bare, outlined;
        const Code39Geometry g = Code39Geometry::forBarcodeSize(100);
        code39Symbol(u"AB", g, 0, bare);
        code39Symbol(u"AB", g, 1.2, outlined);
        QCOMPARE(outlined.bars.size(), bare.bars.size());
        for (std::size_t i = 0; i < bare.bars.size(); ++i) {
            // The outline leaves the top left corner in place and widens the bar to the right and
            // downwards only.
            QCOMPARE(outlined.bars[i].topLeft(), bare.bars[i].topLeft());
            QVERIFY(qFuzzyCompare(outlined.bars[i].width(), bare.bars[i].width() + 1.2));
            QVERIFY(qFuzzyCompare(outlined.bars[i].height(), bare.bars[i].height() + 1.2));
        }
        QCOMPARE(outlined.penEnd, bare.penEnd); // the pen moves by the box, not its outline
    }

    // The published patterns of the 43 characters and the start/stop "*", element by element:
    // B a wide bar, b a narrow one, W a wide space, w a narrow one.
    void standardPatterns_data() {
        QTest::addColumn<char>("character");
        QTest::addColumn<QString>("pattern");
        // Read as wide = 1 and narrow = 0, this row is 000110100, the form in which code39Pattern
        // returns it.
        QTest::newRow("0") << '0' << "bwbWBwBwb";
        QTest::newRow("1") << '1' << "BwbWbwbwB";
        QTest::newRow("2") << '2' << "bwBWbwbwB";
        QTest::newRow("3") << '3' << "BwBWbwbwb";
        QTest::newRow("4") << '4' << "bwbWBwbwB";
        QTest::newRow("5") << '5' << "BwbWBwbwb";
        QTest::newRow("6") << '6' << "bwBWBwbwb";
        QTest::newRow("7") << '7' << "bwbWbwBwB";
        QTest::newRow("8") << '8' << "BwbWbwBwb";
        QTest::newRow("9") << '9' << "bwBWbwBwb";
        QTest::newRow("A") << 'A' << "BwbwbWbwB";
        QTest::newRow("B") << 'B' << "bwBwbWbwB";
        QTest::newRow("C") << 'C' << "BwBwbWbwb";
        QTest::newRow("D") << 'D' << "bwbwBWbwB";
        QTest::newRow("E") << 'E' << "BwbwBWbwb";
        QTest::newRow("F") << 'F' << "bwBwBWbwb";
        QTest::newRow("G") << 'G' << "bwbwbWBwB";
        QTest::newRow("H") << 'H' << "BwbwbWBwb";
        QTest::newRow("I") << 'I' << "bwBwbWBwb";
        QTest::newRow("J") << 'J' << "bwbwBWBwb";
        QTest::newRow("K") << 'K' << "BwbwbwbWB";
        QTest::newRow("L") << 'L' << "bwBwbwbWB";
        QTest::newRow("M") << 'M' << "BwBwbwbWb";
        QTest::newRow("N") << 'N' << "bwbwBwbWB";
        QTest::newRow("O") << 'O' << "BwbwBwbWb";
        QTest::newRow("P") << 'P' << "bwBwBwbWb";
        QTest::newRow("Q") << 'Q' << "bwbwbwBWB";
        QTest::newRow("R") << 'R' << "BwbwbwBWb";
        QTest::newRow("S") << 'S' << "bwBwbwBWb";
        QTest::newRow("T") << 'T' << "bwbwBwBWb";
        QTest::newRow("U") << 'U' << "BWbwbwbwB";
        QTest::newRow("V") << 'V' << "bWBwbwbwB";
        QTest::newRow("W") << 'W' << "BWBwbwbwb";
        QTest::newRow("X") << 'X' << "bWbwBwbwB";
        QTest::newRow("Y") << 'Y' << "BWbwBwbwb";
        QTest::newRow("Z") << 'Z' << "bWBwBwbwb";
        QTest::newRow("-") << '-' << "bWbwbwBwB";
        QTest::newRow(".") << '.' << "BWbwbwBwb";
        QTest::newRow("blank") << ' ' << "bWBwbwBwb";
        QTest::newRow("*") << '*' << "bWbwBwBwb";
        // From here on the four characters have three wide spaces and no wide bar; the rows above
        // have two wide bars and one wide space.
        QTest::newRow("$") << '$' << "bWbWbWbwb";
        QTest::newRow("/") << '/' << "bWbWbwbWb";
        QTest::newRow("+") << '+' << "bWbwbWbWb";
        QTest::newRow("%") << '%' << "bwbWbWbWb";
    }
    void standardPatterns() {
        QFETCH(char, character);
        QFETCH(QString, pattern);
        const char* p = code39Pattern(character);
        // Characters outside the set give a null pointer, so this has to come before the indexing
        // below.
        QVERIFY(p);
        QString letters;
        for (int e = 0; e < 9; ++e)
            letters += e % 2 == 0 ? (p[e] == '1' ? u'B' : u'b') : (p[e] == '1' ? u'W' : u'w');
        QCOMPARE(letters, pattern);
    }

    void patternTable() {
        int count = 0;
        // The highest code with a pattern is 'Z' (90), so the range covers the whole set.
        for (int code = 0; code < 100; ++code) {
            const char* p = code39Pattern(code);
            if (!p)
                continue;
            ++count;
            const QByteArray pattern(p);
            QCOMPARE(pattern.size(), 9);
            QCOMPARE(pattern.count('1'), 3);
            int wideBars = 0;
            for (int e = 0; e < 9; e += 2)
                wideBars += pattern[e] == '1';
            // With three wide elements in total, this leaves two wide bars and one wide space, or
            // three wide spaces. Either way all characters are equally wide, which the single
            // characterAdvance() depends on.
            QVERIFY(wideBars == 2 || wideBars == 0);
        }
        // 10 digits, 26 letters, the 7 characters "-. $/+%" and the "*".
        QCOMPARE(count, 44);
        QVERIFY(!code39Pattern('#'));
        // The table holds capitals only; code39Symbol is what turns "abc" into "ABC".
        QVERIFY(!code39Pattern('a'));
        QVERIFY(!code39Pattern(100));
        QVERIFY(!code39Pattern(-1));
    }

    // An independent decoder reads the bars back.
    void zbarDecodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("123 full size") << "123" << 100 << "123";
        QTest::newRow("letters at 75") << "HELLO" << 75 << "HELLO";
        QTest::newRow("lower case at 66") << "abc123" << 66 << "ABC123";
        QTest::newRow("serial") << "AA0100XX" << 100 << "AA0100XX";
        QTest::newRow("specials") << "A-1.2/3+4" << 100 << "A-1.2/3+4";
        QTest::newRow("dollar, percent and a blank") << "1$2%3 4" << 100 << "1$2%3 4";
        QTest::newRow("all digits") << "0123456789" << 100 << "0123456789";
        QTest::newRow("all letters") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 100 << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
    void zbarDecodes() {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(QString, decoded);
        const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        if (zbar.isEmpty())
            QSKIP("zbarimg is not installed (Debian package zbar-tools): Code 39 not decoded");
        const double dpi = 300;
        BarSymbol s;
        // The outline is one pixel wide, 1440 / 300 = 4.8 twips. It makes bars wider at the cost
        // of the spaces, which evens them out: at full size narrow ones become 14 + 4.8 = 18.8 and
        // 23.6 - 4.8 = 18.8, wide ones 43 + 4.8 = 47.8 and 52.6 - 4.8 = 47.8.
        code39Symbol(text, Code39Geometry::forBarcodeSize(size), 1440.0 / dpi, s);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("code39.png"));
        // A margin of 720 twips is half an inch of white on each side, which a decoder needs to
        // find where the symbol starts and ends.
        QVERIFY(render(s, dpi, 720).save(png));
        QProcess p;
        // The order of the last two options matters: all symbologies are switched off first, then
        // Code 39 alone is switched on. With --raw the output is the text without the name of the
        // symbology in front.
        p.start(zbar, {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                       QStringLiteral("-Scode39.enable"), png});
        QVERIFY(p.waitForFinished(30000));
        // The start and stop "*" are not part of the decoded text, and trimmed() removes the line
        // end zbarimg prints.
        QCOMPARE(QString::fromLatin1(p.readAllStandardOutput()).trimmed(), decoded);
    }
};

QTEST_GUILESS_MAIN(TestCode39)
#include "tst_code39.moc"
