// SPDX-License-Identifier: GPL-3.0-or-later
// The grid redraw's lines and numbers, recorded in twips.

#include "GridRecorder.h"
#include "editor/canvas/Grid.h"

#include <QTest>
#include <algorithm>

using editor::canvas::Grid;

// Checks which lines and numbers Grid::draw emits for a given label size, grid step and visible
// surface, without painting anything. Each test passes a fresh GridRecorder as the drawing target,
// then compares the recorded lines and texts with expected twip coordinates or counts. The helpers
// numberingUnit and numberStep are checked next to the drawing, so the spacing they report and the
// numbers written must agree. The tests share no state and can run in any order; one with a _data
// partner runs once per row of that table.
class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void businessCardQuarterInch() {
        GridRecorder r;
        Grid::draw(r, 5040, 2880, 360, 1e9, 1e9);
        const auto v = r.vertical(), h = r.horizontal();
        // A failed QCOMPARE leaves the test at once, so checking the counts first keeps the
        // indexing below in range.
        QCOMPARE(v.size(), 14);
        QCOMPARE(h.size(), 8);
        for (int i = 0; i < 14; ++i)
            QCOMPARE(v[i], QLineF(360.0 * (i + 1), 0, 360.0 * (i + 1), 2880));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(h[i], QLineF(0, 360.0 * (i + 1), 5040, 360.0 * (i + 1)));
        // The last lines are the right and bottom edges.
        QCOMPARE(v.last().x1(), 5040.0);
        QCOMPARE(h.last().y1(), 2880.0);
        // Numbers stand 180 twips before their line: 1440 - 180 = 1260, then 2700 and 4140. The
        // comparison also fixes the order, top edge before left edge.
        const QList<QPair<QPointF, QString>> expected{
            {{1260, 0}, " 1"}, {{2700, 0}, " 2"}, {{4140, 0}, " 3"}, {{0, 1260}, " 1"}, {{0, 2700}, " 2"}};
        QCOMPARE(r.texts, expected);
    }

    void businessCardCentimetre() {
        GridRecorder r;
        Grid::draw(r, 5040, 2880, 576, 1e9, 1e9);
        const auto v = r.vertical(), h = r.horizontal();
        QCOMPARE(v.size(), 8);
        QCOMPARE(v.last().x1(), 4608.0); // no line on the right edge, 5040 is no multiple of 576
        QCOMPARE(h.size(), 5);
        QCOMPARE(h.last().y1(), 2880.0);
        QCOMPARE(r.texts.size(), 13);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(r.texts[i - 1], qMakePair(QPointF(576.0 * i - 180, 0), QStringLiteral(" %1").arg(i)));
        // The left edge's numbers are recorded after the eight of the top, hence the offset of 8.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(r.texts[8 + i - 1],
                     qMakePair(QPointF(0, 576.0 * i - 180), QStringLiteral(" %1").arg(i)));
    }

    // Numbers that would lie closer than the room one takes are thinned out to every 2nd,
    // 5th, 10th ... number; the lines all stay.
    void numbersThinOutWhenCrowded_data() {
        QTest::addColumn<int>("g");
        QTest::addColumn<double>("room");
        QTest::addColumn<int>("every");
        QTest::newRow("room enough") << 576 << 400.0 << 1;
        QTest::newRow("no room given") << 576 << 0.0 << 1;
        QTest::newRow("a little short") << 576 << 600.0 << 2;
        // Every 2nd number would leave 2 * 576 = 1152 twips, still under 1200, so the step goes on
        // to 5 and leaves 2880.
        QTest::newRow("half short") << 576 << 1200.0 << 5;
        QTest::newRow("far too short") << 576 << 5000.0 << 10;
        // The step counts numbering units, not grid lines: a grid of 360 is numbered every 1440,
        // and 2 * 1440 = 2880 covers the 2000.
        QTest::newRow("inches at a small zoom") << 360 << 2000.0 << 2;
    }
    void numbersThinOutWhenCrowded() {
        QFETCH(int, g);
        QFETCH(double, room);
        QFETCH(int, every);
        const int unit = Grid::numberingUnit(g);
        QCOMPARE(Grid::numberStep(unit, room), std::int64_t(every));
        GridRecorder r;
        Grid::draw(r, 12240, 15840, g, 1e9, 1e9, {}, room);
        QVERIFY(!r.texts.isEmpty());
        for (const auto& t : r.texts)
            QCOMPARE(t.second.trimmed().toInt() % every, 0);
        // Integer division drops the partial cell at the far edge: a grid of 576 gives 21 columns
        // and 27 rows, whatever the thinning.
        const int columns = 12240 / g, rows = 15840 / g;
        QCOMPARE(int(r.vertical().size()), columns);
        QCOMPARE(int(r.horizontal().size()), rows);
        // Every number that is written is the one of its own line.
        const int top = int(
            std::count_if(r.texts.begin(), r.texts.end(), [](const auto& t) { return t.first.y() == 0; }));
        // For 576 and every 5th number, 12240 / 576 gives 21 units and 21 / 5 leaves 4 numbers: 5,
        // 10, 15 and 20.
        QCOMPARE(top, int(12240 / unit) / every);
    }

    // Steps below 72 (also zero and negative ones) draw only the bottom and right edges.
    void edgesOnly_data() {
        QTest::addColumn<int>("g");
        QTest::newRow("71") << 71;
        QTest::newRow("disabled 12") << 12;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1440;
        QTest::newRow("most negative") << -32768;
    }
    void edgesOnly() {
        QFETCH(int, g);
        GridRecorder r;
        Grid::draw(r, 5040, 2880, g, 1e9, 1e9);
        // The lists are compared in order, so the bottom edge must be drawn before the right one.
        const QList<QLineF> expected{QLineF(0, 2880, 5040, 2880), QLineF(5040, 0, 5040, 2880)};
        QCOMPARE(r.lines, expected);
        QVERIFY(r.texts.isEmpty());
    }

    void step72IsAFullGrid() {
        GridRecorder r;
        Grid::draw(r, 5040, 2880, 72, 1e9, 1e9);
        QCOMPARE(r.vertical().size(), 70);
        QCOMPARE(r.horizontal().size(), 40);
        // Centimetre numbers at every 576 twips: 8 along the top, 5 along the left edge.
        QCOMPARE(r.texts.size(), 13);
        QCOMPARE(r.texts.first(), qMakePair(QPointF(396, 0), QStringLiteral(" 1")));
    }

    void numbering_data() {
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("unit");
        QTest::newRow("1/16 inch has none") << 90 << 0;
        QTest::newRow("1/8 inch") << 180 << 1440;
        QTest::newRow("1/4 inch") << 360 << 1440;
        QTest::newRow("1/2 inch, also 1.25 cm custom") << 720 << 1440;
        QTest::newRow("1/8 cm") << 72 << 576;
        QTest::newRow("1/4 cm") << 144 << 576;
        QTest::newRow("1/2 cm") << 288 << 576;
        QTest::newRow("1 cm") << 576 << 576;
        QTest::newRow("1 inch custom") << 1440 << 0;
        QTest::newRow("odd custom") << 100 << 0;
    }
    void numbering() {
        QFETCH(int, g);
        QFETCH(int, unit);
        QCOMPARE(Grid::numberingUnit(g), unit);
        GridRecorder r;
        Grid::draw(r, 5040, 2880, g, 1e9, 1e9);
        QVERIFY(!r.lines.isEmpty());
        QCOMPARE(r.texts.isEmpty(), unit == 0);
        for (const auto& t : r.texts) {
            // A top number has y 0 and a left one x 0, so the nonzero coordinate is the distance
            // along its edge: (1260 + 180) / 1440 = 1. With a unit of 0 there are no texts, so
            // nothing is divided by it.
            const double at = t.first.x() != 0 ? t.first.x() : t.first.y();
            QCOMPARE(QStringLiteral(" %1").arg(qint64((at + 180) / unit)), t.second);
        }
    }

    void fractionalLabelSizeRounds() {
        GridRecorder r;
        // 5039.6 rounds to 5040, so the right edge gets its line; the line reaches the real height.
        Grid::draw(r, 5039.6f, 2880, 360, 1e9, 1e9);
        // Cutting 5039.6 down to 5039 would give only 13 lines.
        QCOMPARE(r.vertical().size(), 14);
        QCOMPARE(r.vertical().last(), QLineF(5040, 0, 5040, 2880));
    }

    void absurdLabelStaysBounded_data() {
        QTest::addColumn<double>("size");
        QTest::newRow("1e30") << 1e30;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("negative") << -5040.0;
    }
    void absurdLabelStaysBounded() {
        QFETCH(double, size);
        GridRecorder r;
        int yields = 0;
        Grid::draw(r, size, size, 72, 20000, 15000, [&] { ++yields; });
        // Only the lines the surface can show: x up to 20000, y up to 15000.
        QVERIFY(r.vertical().size() <= 20000 / 72 + 1);
        // These are upper limits, 278 and 209 lines, so a size that yields fewer lines passes too.
        QVERIFY(r.horizontal().size() <= 15000 / 72 + 1);
        for (const QLineF& l : r.lines)
            QVERIFY(std::isfinite(l.x1()) && std::isfinite(l.y1()) && std::isfinite(l.x2()) &&
                    std::isfinite(l.y2()));
        // The callback runs exactly once per draw here, for NaN and negative sizes as well.
        QCOMPARE(yields, 1);
    }
};

QTEST_GUILESS_MAIN(TestGrid)
#include "tst_grid.moc"
