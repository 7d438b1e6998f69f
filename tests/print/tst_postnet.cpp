// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Postnet.h"

#include <QTest>

using namespace print;

namespace {
// The bars as letters: F full, H half.
QString heights(const BarSymbol& s) {
    QString out;
    // Heights are matched exactly, and one that is neither 180 nor 72 becomes '?', a letter no
    // expected string holds, so a wrong height fails the comparison in symbol().
    for (const QRectF& r : s.bars)
        out += r.height() == 180 ? u'F' : r.height() == 72 ? u'H' : u'?';
    return out;
}
} // namespace

// Qt Test runs symbol(), sizes() and nothingDrawn() once for each row of the matching _data slot,
// so a new case needs only a new row; patterns() loops over the digits itself.
class TestPostnet : public QObject {
    Q_OBJECT
private slots:
    void symbol_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("check");
        // Adjacent literals join into one string, written with one group of five to a line, so
        // each group can be read as a digit.
        QTest::addColumn<QString>("bars");
        // Frame bar, digits, check digit, frame bar.
        QTest::newRow("12345") << "12345" << 5
                               << "F"
                                  "HHHFF"
                                  "HHFHF"
                                  "HHFFH"
                                  "HFHHF"
                                  "HFHFH"
                                  "HFHFH"
                                  "F";
        // The digits add up to 10, already a multiple of ten, so the check digit is 0 and not 10.
        // The group FFHHH therefore appears four times: three zeros of the text and the check
        // digit.
        QTest::newRow("55000") << "55000" << 0
                               << "F"
                                  "HFHFH"
                                  "HFHFH"
                                  "FFHHH"
                                  "FFHHH"
                                  "FFHHH"
                                  "FFHHH"
                                  "F";
        // The dash adds no bars and nothing to the sum: 1 to 9 add up to 45, and 5 more makes 50.
        // The bars equal those of the next row, without the dash.
        QTest::newRow("ZIP+4 with dash") << "12345-6789" << 5
                                         << "F"
                                            "HHHFF"
                                            "HHFHF"
                                            "HHFFH"
                                            "HFHHF"
                                            "HFHFH"
                                            "HFFHH"
                                            "FHHHF"
                                            "FHHFH"
                                            "FHFHH"
                                            "HFHFH"
                                            "F";
        QTest::newRow("ZIP+4 digits only") << "123456789" << 5
                                           << "F"
                                              "HHHFF"
                                              "HHFHF"
                                              "HHFFH"
                                              "HFHHF"
                                              "HFHFH"
                                              "HFFHH"
                                              "FHHHF"
                                              "FHHFH"
                                              "FHFHH"
                                              "HFHFH"
                                              "F";
        // Without A and B eleven digits remain, 12345678901. Their sum is 46, so the check digit
        // is 4, the last group before the closing frame bar.
        QTest::newRow("eleven digits with letters") << "A1234B5678901" << 4
                                                    << "F"
                                                       "HHHFF"
                                                       "HHFHF"
                                                       "HHFFH"
                                                       "HFHHF"
                                                       "HFHFH"
                                                       "HFFHH"
                                                       "FHHHF"
                                                       "FHHFH"
                                                       "FHFHH"
                                                       "FFHHH"
                                                       "HHHFF"
                                                       "HFHHF"
                                                       "F";
    }
    void symbol() {
        QFETCH(QString, text);
        QFETCH(int, check);
        QFETCH(QString, bars);
        QCOMPARE(postnetCheckDigit(text), check);
        BarSymbol s;
        // A failed QVERIFY leaves the slot, so s.bars.back() below is not reached with an empty
        // list.
        QVERIFY(postnetSymbol(text, s));
        QCOMPARE(heights(s), bars);
        for (std::size_t i = 0; i < s.bars.size(); ++i) {
            const QRectF& r = s.bars[i];
            // Bars start every 66 units and are 24 wide, which leaves gaps of 42.
            QCOMPARE(r.left(), 66.0 * double(i));
            QCOMPARE(r.width(), 24.0);
            QCOMPARE(r.bottom(), 180.0); // every bar stands on the baseline
        }
        // 32, 52 or 62 bars; the code's width 2070, 3390 or 4050 twips.
        const double width = s.bars.back().right();
        QCOMPARE(width, 66.0 * double(s.bars.size() - 1) + 24);
        // The pen ends at the right edge of the last bar, level with the top of the full bars (y =
        // 0), not on the baseline at 180.
        QCOMPARE(s.penEnd, QPointF(width, 0));
    }

    void sizes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        // Five digits and the check digit give 6 * 5 bars, and the two frame bars make 32. The
        // last bar starts at 31 * 66 = 2046 and ends at 2070.
        QTest::newRow("5 digits") << "12345" << 32 << 2070.0;
        QTest::newRow("9 digits") << "123456789" << 52 << 3390.0;
        QTest::newRow("11 digits") << "12345678901" << 62 << 4050.0;
    }
    void sizes() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(double, width);
        BarSymbol s;
        QVERIFY(postnetSymbol(text, s));
        QCOMPARE(int(s.bars.size()), count);
        QCOMPARE(s.bars.back().right(), width);
    }

    void nothingDrawn_data() {
        QTest::addColumn<QString>("text");
        // Only 5, 9 or 11 digits make a symbol, so these rows take the lengths next to those.
        QTest::newRow("4 digits") << "1234";
        QTest::newRow("6 digits") << "123456";
        QTest::newRow("10 digits") << "1234567890";
        QTest::newRow("12 digits") << "123456789012";
        QTest::newRow("empty") << "";
        QTest::newRow("letters only") << "ABCDE";
        // Five digits by Unicode's reckoning, so a test such as QChar::isDigit would accept them
        // as a 5-digit code.
        QTest::newRow("non-ASCII digits do not count") << QString::fromUtf8("١٢٣٤٥");
    }
    void nothingDrawn() {
        QFETCH(QString, text);
        BarSymbol s;
        s.bars.emplace_back(1, 1, 1, 1); // stale bars are cleared
        QVERIFY(!postnetSymbol(text, s));
        QVERIFY(s.bars.empty());
    }

    void patterns() {
        for (int d = 0; d <= 9; ++d) {
            const QByteArray p(postnetPattern(d));
            QCOMPARE(p.size(), 5);
            // With exactly two full bars the ten possible pairs of weights have different sums, so
            // the sum checked below fixes the whole pattern.
            QCOMPARE(p.count('1'), 2);
            // The weights 7 4 2 1 0 give the digit (0 is 7 + 4 = 11).
            const int weights[5] = {7, 4, 2, 1, 0};
            int value = 0;
            for (int e = 0; e < 5; ++e)
                value += p[e] == '1' ? weights[e] : 0;
            // Only 7 + 4 gives 11, which stands for 0 because no pair adds up to 0. For example
            // 01010 gives 4 + 1 = 5.
            QCOMPARE(value == 11 ? 0 : value, d);
        }
        // Outside 0 to 9 the result is null, so a caller must check the range or the result before
        // reading the pattern.
        QVERIFY(!postnetPattern(10));
        QVERIFY(!postnetPattern(-1));
    }
};

// The bars are plain QRectF geometry from Qt Core, so the test runs without a GUI application or a
// display.
QTEST_GUILESS_MAIN(TestPostnet)
#include "tst_postnet.moc"
