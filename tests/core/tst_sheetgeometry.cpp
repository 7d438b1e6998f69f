// SPDX-License-Identifier: GPL-3.0-or-later
// Where the labels of a sheet lie and what each may print on: the cells of a grid and of several
// layouts, the outline of each shape with its bleed, and the part of a label that needs no clip.

#include "core/SheetGeometry.h"

#include <QTest>
#include <limits>

using core::SheetFormat;
using core::SheetGeometry;

namespace {

// A 3 x 2 grid of 1000 x 500 labels, 200 between columns and 100 between rows.
SheetFormat grid() {
    SheetFormat f;
    f.leftMargin = 300;
    f.topMargin = 400;
    f.labelWidth = 1000;
    f.labelHeight = 500;
    f.columnCount = 3;
    f.rowCount = 2;
    f.columnGap = 200;
    f.rowGap = 100;
    return f;
}

constexpr double kOpen = 1.0e6; // a side with no neighbour reaches at least this far

} // namespace

class TestSheetGeometry : public QObject {
    Q_OBJECT
private slots:
    // Each side of a cell reaches halfway to the neighbour there; a side without one is open.
    void gridCells_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<double>("left"); // how far the cell reaches past the label, each side
        QTest::addColumn<double>("top");  // (kOpen: no neighbour there)
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("bottom");
        QTest::newRow("top left") << 1 << kOpen << kOpen << 100.0 << 50.0;
        QTest::newRow("top middle") << 2 << 100.0 << kOpen << 100.0 << 50.0;
        QTest::newRow("bottom right") << 6 << 100.0 << 50.0 << kOpen << kOpen;
    }
    void gridCells() {
        QFETCH(int, label);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, right);
        QFETCH(double, bottom);
        const SheetGeometry g(grid());
        QCOMPARE(g.labelCount(), 6);
        const QRectF cell = g.clip(label).cell;
        auto reach = [](double v, double expected) {
            return expected >= kOpen ? v >= kOpen : qFuzzyCompare(v, expected);
        };
        QVERIFY2(reach(-cell.left(), left), qPrintable(QString::number(-cell.left())));
        QVERIFY2(reach(-cell.top(), top), qPrintable(QString::number(-cell.top())));
        QVERIFY2(reach(cell.right() - 1000, right), qPrintable(QString::number(cell.right() - 1000)));
        QVERIFY2(reach(cell.bottom() - 500, bottom), qPrintable(QString::number(cell.bottom() - 500)));
        // A plain rectangle is clipped at its cell only, and nothing inside it needs a clip.
        QVERIFY(!g.clip(label).area);
        QCOMPARE(g.clip(label).unclipped, cell);
        // Neighbouring cells never overlap.
        for (int other = 1; other <= g.labelCount(); ++other)
            if (other != label) {
                const QRectF a = cell.translated(g.labelCorner(label));
                const QRectF b = g.clip(other).cell.translated(g.labelCorner(other));
                QVERIFY(!a.intersected(b).isValid() || a.intersected(b).isEmpty());
            }
    }

    void layoutsFollowTheGrid() {
        SheetFormat f = grid();
        SheetFormat::Layout l;
        l.left = 300;
        l.top = 2000;
        l.columnCount = 2;
        l.rowCount = 1;
        l.columnPitch = 1500;
        f.moreLayouts.push_back(l);
        const SheetGeometry g(f);
        QCOMPARE(g.gridCount(), 6);
        QCOMPARE(g.labelCount(), 8);
        QCOMPARE(g.labelCorner(6), QPointF(300 + 2 * 1200, 400 + 600));
        QCOMPARE(g.labelCorner(7), QPointF(300, 2000));
        QCOMPARE(g.labelCorner(8), QPointF(1800, 2000));
        QCOMPARE(g.offsetFromFirst(8), QPointF(1500, 1600));
        // The further layout's first label: halfway to its neighbour on the right (500 between
        // them) and to the grid's label above it (2000 - 1500 = 500 between them).
        const QRectF cell = g.clip(7).cell;
        QCOMPARE(cell.right(), 1000.0 + 250);
        QCOMPARE(cell.top(), -250.0);
        QVERIFY(cell.bottom() >= kOpen);
        // The grid's bottom row now has a neighbour below.
        QCOMPARE(g.clip(4).cell.bottom(), 500.0 + 250);
    }

    // Points of a label: inside its outline with the bleed, or not; the part that needs no clip
    // lies inside the outline.
    void outlines_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("corner");
        QTest::addColumn<double>("bleed");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        const int round = int(SheetFormat::LabelShape::Round), disc = int(SheetFormat::LabelShape::Disc);
        const int rect = int(SheetFormat::LabelShape::Rectangle),
                  oval = int(SheetFormat::LabelShape::Ellipse);
        // A 1000 x 1000 label; the disc has radius 500 and a hole of radius 200.
        QTest::newRow("round: centre") << round << 0.0 << 0.0 << QPointF(500, 500) << true;
        QTest::newRow("round: box corner") << round << 0.0 << 0.0 << QPointF(60, 60) << false;
        QTest::newRow("round: just past the edge") << round << 0.0 << 0.0 << QPointF(500, -10) << false;
        QTest::newRow("round: in the bleed") << round << 0.0 << 20.0 << QPointF(500, -10) << true;
        QTest::newRow("oval: centre") << oval << 0.0 << 0.0 << QPointF(500, 500) << true;
        QTest::newRow("disc: the ring") << disc << 0.0 << 0.0 << QPointF(500, 150) << true;
        QTest::newRow("disc: the hole") << disc << 0.0 << 0.0 << QPointF(500, 500) << false;
        QTest::newRow("disc: the hole's edge, in the bleed")
            << disc << 0.0 << 20.0 << QPointF(500, 310) << true;
        QTest::newRow("rounded: corner") << rect << 100.0 << 0.0 << QPointF(5, 5) << false;
        QTest::newRow("rounded: edge") << rect << 100.0 << 0.0 << QPointF(500, 5) << true;
    }
    void outlines() {
        QFETCH(int, shape);
        QFETCH(double, corner);
        QFETCH(double, bleed);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        SheetFormat f;
        f.labelWidth = f.labelHeight = 1000;
        f.columnCount = f.rowCount = 1;
        f.labelShape = SheetFormat::LabelShape(shape);
        f.cornerRadius = float(corner);
        f.discRadius = 500;
        f.holeRadius = 200;
        f.bleed = float(bleed);
        const SheetGeometry g(f);
        const core::LabelClip& c = g.clip(1);
        QVERIFY(c.area);
        QCOMPARE(c.area->contains(point), inside);
        // What needs no clip lies inside the outline (a disc has its hole in the middle: none).
        if (c.unclipped.isValid())
            QVERIFY(c.area->contains(c.unclipped.adjusted(1, 1, -1, -1)));
        else
            QCOMPARE(shape, int(SheetFormat::LabelShape::Disc));
    }

    void businessCardDiscIsCutStraight() {
        SheetFormat f;
        f.labelShape = SheetFormat::LabelShape::Disc;
        f.labelWidth = 600; // the disc of radius 400 cut at x = 0 and x = 600
        f.labelHeight = 800;
        f.discRadius = 400;
        f.holeRadius = 100;
        const SheetGeometry g(f);
        const QPainterPath outline = g.outline();
        QVERIFY(outline.contains(QPointF(5, 400)));    // at the straight side
        QVERIFY(!outline.contains(QPointF(-5, 400)));  // past it
        QVERIFY(!outline.contains(QPointF(300, 400))); // the hole
        QVERIFY(outline.contains(QPointF(300, 10)));   // the disc's top
        QCOMPARE(g.hole(), QRectF(200, 300, 200, 200));
        // Every figure is closed, so that the outline drawn (the test sheet's) has both straight sides.
        for (const QPolygonF& figure : outline.toSubpathPolygons())
            QCOMPARE(figure.first(), figure.last());
    }

    void absurdFormatsStayBounded() {
        SheetFormat f;
        f.labelWidth = std::numeric_limits<float>::quiet_NaN();
        f.labelHeight = -5;
        f.rowCount = 0;
        f.columnCount = -3;
        f.labelShape = SheetFormat::LabelShape::Round;
        const SheetGeometry g(f);
        QCOMPARE(g.labelCount(), 1);
        QCOMPARE(g.labelSize(), QSizeF(0, 0));
        QVERIFY(!g.clip(1).area); // nothing to clip to: the cell holds
        QCOMPARE(g.clip(99).cell, g.clip(1).cell);
    }
};

QTEST_APPLESS_MAIN(TestSheetGeometry)
#include "tst_sheetgeometry.moc"
