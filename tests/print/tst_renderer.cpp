// SPDX-License-Identifier: GPL-3.0-or-later
// The renderers through the recording surface: exact primitives in page twips.

#include "core/Fonts.h"
#include "core/RotatedText.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "print/Fields.h"
#include "print/PrintSurfaceRecorder.h"
#include "print/Renderer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sys/stat.h>

using namespace print;

namespace {
// A document with one label of 5040 x 2880 twips and a renderer whose label 1 lies at (0, 0).
struct Bench {
    // Members are initialised in the order they are declared, so the document and the surface must
    // stand before the renderer that is built from them.
    document::FormDocument doc;
    PrintSurfaceRecorder surface;
    Renderer renderer{surface, doc};
    Bench() {
        core::SheetFormat f;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        f.rowCount = 2;
        f.columnCount = 2;
        doc.setFormat(f);
        // The pitches equal the label's size, so labels touch without a gap. Label 2 starts at
        // (5040, 0), label 3 at (0, 2880) and label 4 at (5040, 2880); the expected positions
        // below are built on these origins.
        renderer.placement.horizontalPitch = 5040;
        renderer.placement.verticalPitch = 2880;
        renderer.placement.columnCount = 2;
        surface.beginDocument();
    }
    // The element is returned by reference so that a test can change it before it draws. Without a
    // position it lies at the label's origin.
    core::TextElement& text(const QString& caption, float left = 0, float top = 0) {
        int slot = doc.nextSlot();
        core::TextElement& e = doc.createText(slot);
        e.tag = QStringLiteral("text");
        e.caption = caption;
        e.left = left;
        e.top = top;
        e.fontName = QStringLiteral("Arial");
        e.fontSize = 10;
        e.foreColor = core::kBlack;
        return e;
    }
    // A square or circle ("square", "circle") in the next slot, with its anchor.
    core::ShapeElement& shape(const QString& tag) {
        // The slot number is taken once and used twice, because the anchor text and the shape have
        // to share one slot.
        int slot = doc.nextSlot();
        doc.createText(slot).tag = tag;
        core::ShapeElement& s = doc.createShape(slot);
        s.tag = tag;
        return s;
    }
    // A line in the next slot, with its anchor.
    core::LineElement& line() {
        int slot = doc.nextSlot();
        doc.createText(slot).tag = QStringLiteral("line");
        return doc.createLine(slot);
    }
    // Rotated texts and images are numbered apart from the slots, each kind with its own count,
    // hence the separate last... helpers below.
    core::RotatedTextElement& rotated() { return doc.createRotated(doc.nextRotated()); }
    core::ImageElement& image() { return doc.createImage(doc.nextImage()); }
    // Elements are created at the next free number, so the count is the number of the one made
    // last.
    int lastSlot() const { return doc.slotCount(); }
    int lastRotated() const { return doc.rotatedCount(); }
    int lastImage() const { return doc.imageCount(); }
};

// The expected width in twips. A point is 20 twips, so a font of 20 pixels a point measures in
// twips directly: 10 points become 200 pixels. Hinting is off because it would round the advances
// to the pixel grid.
double printerWidth(const QString& s, double points) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(std::lround(points * 20)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(f).horizontalAdvance(s);
}
} // namespace

class TestRenderer : public QObject {
    Q_OBJECT
private slots:
    // The metrics are fixed before a renderer exists, so measured sizes do not follow the screen
    // of the machine.
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    void pageBottomRule_data() {
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("printed");
        // Letter paper is 15840 twips high: an object's top may lie 15120 below the page origin.
        QTest::newRow("exactly paper height - 720") << 15120.0f << true;
        // Together with the row above this pins the bound as inclusive: 15840 - 720 = 15120 still
        // prints and 15121 does not.
        QTest::newRow("one twip lower") << 15121.0f << false;
        QTest::newRow("well above") << 100.0f << true;
    }
    // Label 1 adds no offset, so the element's top is also its distance from the page origin. An
    // object past the bound is left out whole, and nothing is recorded for it.
    void pageBottomRule() {
        QFETCH(float, top);
        QFETCH(bool, printed);
        Bench b;
        b.text(QStringLiteral("Hello"), 0, top);
        b.renderer.textSlot(b.lastSlot(), 1);
        QCOMPARE(b.surface.texts().size(), printed ? 1 : 0);
    }

    void pageBottomRuleCountsLabelRow() {
        // Label 3 lies in the second row, 2880 lower: its top passes the bound sooner.
        Bench b;
        // 15120 - 2880 = 12240 within the label, and the second row adds 2880 again: exactly
        // 15120, which still prints. The second bench starts one twip lower and reaches 15121.
        b.text(QStringLiteral("Hello"), 0, 15120 - 2880);
        b.renderer.textSlot(b.lastSlot(), 3);
        QCOMPARE(b.surface.texts().size(), 1);
        // A fresh bench is used because the recorder keeps what was drawn before.
        Bench c;
        c.text(QStringLiteral("Hello"), 0, 15121 - 2880);
        c.renderer.textSlot(c.lastSlot(), 3);
        QCOMPARE(c.surface.texts().size(), 0);
    }

    void alignmentOnWidestLine_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("factor"); // share of (widest - line) the line moves right
        QTest::newRow("left") << 0 << 0.0;
        QTest::newRow("right") << 1 << 1.0;
        QTest::newRow("centre") << 2 << 0.5;
    }
    // The widest line stays at the element's left edge and the shorter one moves against it. If
    // "ab" were 200 twips wide and "abcdef" 600, "ab" would start at 300 for left, 700 for right
    // and 500 for centre.
    void alignmentOnWidestLine() {
        QFETCH(int, alignment);
        QFETCH(double, factor);
        Bench b;
        core::TextElement& e = b.text(QStringLiteral("ab\r\nabcdef"), 300, 400);
        e.alignment = std::int16_t(alignment);
        b.renderer.textSlot(b.lastSlot(), 1);
        // Each line of the caption arrives as a primitive of its own, in reading order, without
        // the line break.
        const auto texts = b.surface.of(Primitive::Text);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].text, QStringLiteral("ab"));
        QCOMPARE(texts[1].text, QStringLiteral("abcdef"));
        const double wab = printerWidth(QStringLiteral("ab"), 10);
        const double wall = printerWidth(QStringLiteral("abcdef"), 10);
        QVERIFY(wall - wab > 300); // "cdef" is wide enough for the shift to show
        QCOMPARE(texts[0].rect.left(), 300 + factor * (wall - wab));
        QCOMPARE(texts[1].rect.left(), 300.0);
        QVERIFY(texts[1].rect.top() > texts[0].rect.top());
        QCOMPARE(texts[0].rect.top(), 400.0);
        if (alignment == 1) // both lines end at the same x
            QCOMPARE(texts[0].rect.left() + wab, texts[1].rect.left() + wall);
    }

    // A single line is itself the widest line, so the shift is half of zero. The same text without
    // an alignment set serves as the reference.
    void centredSingleLineIsLeft() {
        Bench b;
        core::TextElement& e = b.text(QStringLiteral("Single line"), 500, 500);
        e.alignment = 2;
        b.renderer.textSlot(b.lastSlot(), 4);
        Bench c;
        c.text(QStringLiteral("Single line"), 500, 500);
        c.renderer.textSlot(c.lastSlot(), 4);
        const auto t1 = b.surface.of(Primitive::Text);
        const auto t2 = c.surface.of(Primitive::Text);
        QCOMPARE(t1.size(), 1);
        QCOMPARE(t1[0].rect.topLeft(), t2[0].rect.topLeft());
        QCOMPARE(t1[0].rect.topLeft(), QPointF(5040 + 500, 2880 + 500));
    }

    // No fields are given and the marker names none, so the caption is printed as ordinary text,
    // marker included.
    void importMarkerAlonePrintsItself() {
        Bench b;
        b.text(QStringLiteral("*IMPORT*"));
        b.renderer.textSlot(b.lastSlot(), 1);
        QCOMPARE(b.surface.texts(), QStringList{QStringLiteral("*IMPORT*")});
    }

    void mergedTextDropsEmptyLines() {
        Bench b;
        b.text(QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"));
        // Field 2 is never set and so merges as empty. Its line has to vanish without leaving a
        // gap, which gives two texts and not three.
        Fields f;
        f.set(1, u"Smith");
        f.set(3, u"12 Main St");
        // The renderer gets only a pointer, so the fields must live until the drawing call is
        // over.
        b.renderer.fields = &f;
        b.renderer.textSlot(b.lastSlot(), 1);
        QCOMPARE(b.surface.texts(), (QStringList{QStringLiteral("Smith"), QStringLiteral("12 Main St")}));
    }

    // The rows fit four thirds of the border width, rounded down: 5 gives 6.67 and so 6 pixels, 20
    // gives 26.67 and so 26. A width of 0 is raised to 1.
    void borderWidthRule_data() {
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("5") << 5 << 6;
        QTest::newRow("7") << 7 << 9;
        QTest::newRow("20") << 20 << 26;
        QTest::newRow("0 keeps one pixel") << 0 << 1;
    }
    void borderWidthRule() {
        QFETCH(int, borderWidth);
        QFETCH(int, pixels);
        Bench b;
        core::ShapeElement& s = b.shape(QStringLiteral("square"));
        s.borderWidth = std::int16_t(borderWidth);
        b.renderer.shape(b.lastSlot(), 1);
        const auto boxes = b.surface.of(Primitive::Box);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].stroke.widthPixels, pixels);
        // The shape leaves the pen solid and one pixel wide.
        QCOMPARE(b.surface.drawWidth, 1);
        // The pen and fill belong to the surface and outlast the call, so a style left over from
        // this shape would show up in whatever is drawn next.
        QCOMPARE(b.surface.drawStyle, 0);
        QCOMPARE(b.surface.fillStyle, 1);
    }

    // Styles 1 to 5 map to the draw style one lower, style 0 becomes 5, which draws no outline,
    // and style 6 stays 6.
    void shapeBorderStyles_data() {
        QTest::addColumn<int>("borderStyle");
        QTest::addColumn<int>("drawStyle");
        QTest::newRow("none") << 0 << 5;
        QTest::newRow("solid") << 1 << 0;
        QTest::newRow("dash") << 2 << 1;
        QTest::newRow("dot") << 3 << 2;
        QTest::newRow("dash-dot") << 4 << 3;
        QTest::newRow("dash-dot-dot") << 5 << 4;
        QTest::newRow("inside solid") << 6 << 6;
    }
    // Label 2 is used so that the column offset shows: the box starts at 5040 + 100 = 5140 while
    // its top remains 200.
    void shapeBorderStyles() {
        QFETCH(int, borderStyle);
        QFETCH(int, drawStyle);
        Bench b;
        core::ShapeElement& s = b.shape(QStringLiteral("square"));
        s.borderStyle = std::int16_t(borderStyle);
        s.fillStyle = 4; // upward diagonal, so even a borderless shape draws
        s.fillColor = core::rgbColour(0, 0, 255);
        s.left = 100;
        s.top = 200;
        s.width = 1000;
        s.height = 500;
        b.renderer.shape(b.lastSlot(), 2);
        const auto boxes = b.surface.of(Primitive::Box);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].stroke.drawStyle, drawStyle);
        QCOMPARE(boxes[0].fill.fillStyle, 4);
        QCOMPARE(boxes[0].fill.colour, QColor(0, 0, 255));
        QCOMPARE(boxes[0].rect, QRectF(5040 + 100, 200, 1000, 500));
    }

    void circleFillsItsBounds() {
        Bench b;
        core::ShapeElement& s = b.shape(QStringLiteral("circle"));
        // The value 2 makes the shape an ellipse. Its sides differ on purpose: a true circle
        // fitted into the bounds would be only 720 wide and fail the comparison.
        s.shape = 2;
        s.left = 360;
        s.top = 720;
        s.width = 1440;
        s.height = 720;
        b.renderer.shape(b.lastSlot(), 1);
        const auto ellipses = b.surface.of(Primitive::Ellipse);
        QCOMPARE(ellipses.size(), 1);
        QCOMPARE(ellipses[0].rect, QRectF(360, 720, 1440, 720)); // 1 inch wide, half an inch high
    }

    // Both end points must be moved by the origin of label 4. The border follows the same rules as
    // a shape's: style 2 gives draw style 1 and width 3 gives 4 pixels.
    void lineAtLabelOrigin() {
        Bench b;
        core::LineElement& l = b.line();
        l.x1 = 10;
        l.y1 = 20;
        l.x2 = 1000;
        l.y2 = 20;
        l.borderStyle = 2;
        l.borderWidth = 3;
        l.borderColor = core::rgbColour(255, 0, 0);
        b.renderer.line(b.lastSlot(), 4);
        const auto lines = b.surface.of(Primitive::Line);
        QCOMPARE(lines.size(), 1);
        // For a line the recorded rectangle holds the two end points: its top left is the start
        // and its bottom right the end, even when the height is zero or negative.
        QCOMPARE(lines[0].rect.topLeft(), QPointF(5040 + 10, 2880 + 20));
        QCOMPARE(lines[0].rect.bottomRight(), QPointF(5040 + 1000, 2880 + 20));
        QCOMPARE(lines[0].stroke.drawStyle, 1);
        QCOMPARE(lines[0].stroke.widthPixels, 4);
        QCOMPARE(lines[0].stroke.colour, QColor(255, 0, 0));
    }

    void cropMarksInLastTextColour() {
        Bench b;
        core::TextElement& e = b.text(QStringLiteral("red"));
        e.foreColor = core::rgbColour(200, 0, 0);
        // The marks take whatever colour the surface was left with, so the red text has to be
        // drawn before them.
        b.renderer.textSlot(b.lastSlot(), 1);
        b.renderer.cropMarks(2);
        const auto lines = b.surface.of(Primitive::Line);
        // Eight arms of 120 twips and two ticks of 12. The ticks come last, at indexes 8 and 9,
        // and the exact checks below depend on that order.
        QCOMPARE(lines.size(), 10);
        int arms = 0, ticks = 0;
        for (const Primitive& p : lines) {
            // Width or height is negative for a line that runs left or up, so the length is taken
            // from both and the sign drops out.
            const double len = std::hypot(p.rect.width(), p.rect.height());
            arms += qFuzzyCompare(len, 120.0);
            ticks += qFuzzyCompare(len, 12.0);
            QCOMPARE(p.stroke.colour, QColor(200, 0, 0));
            // Every mark lies on label 2's edges or its centre ticks.
            QVERIFY(p.rect.left() >= 5040 && p.rect.right() <= 5040 + 5040);
        }
        QCOMPARE(arms, 8);
        QCOMPARE(ticks, 2);
        // The top tick points up out of the label, the bottom one down.
        QCOMPARE(lines[8].rect, QRectF(QPointF(5040 + 2520, 0), QPointF(5040 + 2520, -12)));
        // The label's centre lies at 5040 + 2520 = 7560. The bottom tick starts on the edge at
        // 2880 and ends 12 twips below it.
        QCOMPARE(lines[9].rect, QRectF(QPointF(5040 + 2520, 2880), QPointF(5040 + 2520, 2892)));
    }

    // Five characters of five bars make 25 bars. With a black pen the outline and the inside have
    // one colour, so one rectangle a bar is enough; a red pen needs two, 50 in all.
    void barcodeDrawsFilledRectangles_data() {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("rects");
        QTest::newRow("black pen: one rectangle a bar") << quint32(core::kBlack) << 25;
        QTest::newRow("red pen: outline and black inside") << quint32(core::rgbColour(255, 0, 0)) << 50;
    }
    void barcodeDrawsFilledRectangles() {
        QFETCH(quint32, colour);
        QFETCH(int, rects);
        Bench b;
        core::TextElement& e = b.text(QStringLiteral("123"), 200, 300);
        e.tag = QStringLiteral("barcode");
        e.foreColor = colour;
        b.renderer.textSlot(b.lastSlot(), 1);
        const auto fills = b.surface.of(Primitive::FillRect);
        QCOMPARE(fills.size(), rects); // start, 1, 2, 3, stop: five bars each
        QCOMPARE(b.surface.of(Primitive::Box).size(), 0);
        // The first bar starts exactly at the element's left and top, with no quiet zone added in
        // front.
        QCOMPARE(fills[0].rect.left(), 200.0);
        QCOMPARE(fills[0].rect.top(), 300.0);
        QCOMPARE(fills[0].colour, print::surfaceColour(colour));
        QCOMPARE(b.surface.fillStyle, 0);
        // The symbol reaches the device as one batch a colour: the 25 bars in the pen's colour, left
        // to right without overlap, then (red pen) their 25 black insides, each within its bar.
        for (qsizetype i = 0; i < fills.size(); ++i) {
            // Rectangles 0 to 24 are the bars in the pen's colour and 25 to 49 their insides, so
            // inside i belongs to bar i - 25.
            const bool inside = i >= 25;
            QVERIFY(fills[i].batch != 0);
            QCOMPARE(fills[i].batch, fills[inside ? 25 : 0].batch);
            QCOMPARE(fills[i].colour, inside ? QColor(Qt::black) : print::surfaceColour(colour));
            // The first rectangle of each group has no left neighbour. Without this test, inside
            // 25 would be compared with bar 24 at the far right end.
            if (i % 25 > 0)
                QVERIFY(fills[i].rect.left() >= fills[i - 1].rect.right());
            if (inside)
                QVERIFY(fills[i - 25].rect.contains(fills[i].rect));
        }
        if (rects > 25)
            QVERIFY(fills[25].batch != fills[0].batch);
        // The pen moved on by five characters of 275.4 twips.
        QVERIFY(std::abs(b.surface.currentX - 1377.0) < 0.01);
    }

    void postnetBars() {
        Bench b;
        core::TextElement& e = b.text(QStringLiteral("12345"), 100, 100);
        e.tag = QStringLiteral("postnet");
        b.renderer.textSlot(b.lastSlot(), 1);
        const auto fills = b.surface.of(Primitive::FillRect);
        // A frame bar at each end and five bars for each of six digits: 2 + 6 * 5 = 32. The sixth
        // is the check digit, here 5, which brings the digit sum of 15 up to 20.
        QCOMPARE(fills.size(), 32);
        for (const Primitive& p : fills) {
            // Tall and short bars share their lower edge, 180 twips below the element's top, so
            // they differ only at the top.
            QCOMPARE(p.rect.bottom(), 100.0 + 180.0); // all on one baseline
            QVERIFY(p.batch != 0);
            QCOMPARE(p.batch, fills[0].batch); // in one batch
        }
        // The symbol leaves draw style 6 on the surface, unlike a shape, which puts the pen back
        // to 0.
        QCOMPARE(b.surface.drawStyle, 6);
    }

    // The surface's bars: what reaches the device for each pen and fill, in page twips (the
    // recorder's surface draws at 1200 dpi, so a pen of 1 pixel is 1.2 twips wide).
    void barsReachTheDevice_data() {
        // Draw style 0 is a solid outline and 5 none; fill style 0 fills the bar and 1 leaves it
        // empty. The rows combine these, and the fill colour is black throughout.
        QTest::addColumn<int>("drawStyle");
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<quint32>("pen");
        QTest::addColumn<QList<QRectF>>("bars");
        // Each expected rectangle, its colour (true: the pen's) and whether it shares the batch of
        // the rectangle before it.
        QTest::addColumn<QList<QRectF>>("rects");
        QTest::addColumn<QList<bool>>("penColour");
        QTest::addColumn<QList<bool>>("sameBatch");
        const QRectF a(0, 0, 10, 50), b(20, 0, 10, 50);
        const QList<QRectF> two{a, b};
        // The inside of a bar is the bar less one pen width on each side. For the first bar, 10 by
        // 50, that leaves 7.6 by 47.6 starting at (1.2, 1.2).
        const auto in = [](const QRectF& r) { return r.adjusted(1.2, 1.2, -1.2, -1.2); };
        const quint32 red = core::rgbColour(255, 0, 0);
        QTest::newRow("same colours: one batch") << 0 << 0 << quint32(core::kBlack) << two << two
                                                 << QList<bool>{true, true} << QList<bool>{false, true};
        // The bars do not touch, so all outlines can go out before all insides without changing
        // the picture, and two batches are enough for four rectangles.
        QTest::newRow("red outline, black inside: outlines, then insides")
            << 0 << 0 << red << two << QList<QRectF>{a, b, in(a), in(b)}
            << QList<bool>{true, true, false, false} << QList<bool>{false, true, false, true};
        // Without an outline the pen's red must not appear, and the fill covers the whole bar and
        // not just its inside.
        QTest::newRow("no outline: the fills")
            << 5 << 0 << red << two << two << QList<bool>{false, false} << QList<bool>{false, true};
        // The top and bottom strips run the full width and the side strips only between them, 50 -
        // 2 * 1.2 = 47.6 high, so no corner is painted twice.
        QTest::newRow("outline only: four strips a bar, one batch")
            << 0 << 1 << red << QList<QRectF>{a}
            << QList<QRectF>{QRectF(0, 0, 10, 1.2), QRectF(0, 48.8, 10, 1.2), QRectF(0, 1.2, 1.2, 47.6),
                             QRectF(8.8, 1.2, 1.2, 47.6)}
            << QList<bool>{true, true, true, true} << QList<bool>{false, true, true, true};
        // The second bar overlaps the first: drawing all outlines before all insides would paint
        // the first inside over the second outline, so the bars go one by one.
        const QRectF c(5, 10, 10, 50);
        // The bars share the area from x 5 to 10 and y 10 to 50. Each outline is followed by its
        // own inside, and since the colour changes every time no two rectangles share a batch.
        QTest::newRow("overlapping bars of two colours: bar by bar")
            << 0 << 0 << red << QList<QRectF>{a, c} << QList<QRectF>{a, in(a), c, in(c)}
            << QList<bool>{true, false, true, false} << QList<bool>{false, false, false, false};
        QTest::newRow("no outline, no fill: nothing")
            << 5 << 1 << red << two << QList<QRectF>{} << QList<bool>{} << QList<bool>{};
    }
    void barsReachTheDevice() {
        QFETCH(int, drawStyle);
        QFETCH(int, fillStyle);
        QFETCH(quint32, pen);
        QFETCH(QList<QRectF>, bars);
        QFETCH(QList<QRectF>, rects);
        QFETCH(QList<bool>, penColour);
        QFETCH(QList<bool>, sameBatch);
        PrintSurfaceRecorder s;
        s.beginDocument();
        // An origin away from zero shows that the bars are given relative to it; the expected
        // rectangles are moved by the same amount before the comparison.
        s.setOrigin(1000, 2000);
        s.drawStyle = drawStyle;
        s.fillStyle = fillStyle;
        s.foreColor = pen;
        s.fillColor = core::kBlack;
        s.bars(bars.data(), std::size_t(bars.size()));
        const auto fills = s.of(Primitive::FillRect);
        QCOMPARE(fills.size(), rects.size());
        // The total equals the number of filled rectangles, so no box, line or other primitive was
        // recorded beside them.
        QCOMPARE(s.primitives.size(), rects.size()); // fills only
        // A batch number of 0 does not count as shared, even when two neighbours both have it. The
        // first rectangle has no predecessor, so its sameBatch entry is not checked.
        for (qsizetype i = 0; i < fills.size(); ++i) {
            QCOMPARE(fills[i].rect, rects[i].translated(1000, 2000));
            QCOMPARE(fills[i].colour, penColour[i] ? surfaceColour(pen) : QColor(Qt::black));
            if (i > 0)
                QCOMPARE(fills[i].batch != 0 && fills[i].batch == fills[i - 1].batch, bool(sameBatch[i]));
        }
    }

    void mergedRotatedTextIsCutBack_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("cut");
        QTest::newRow("0 degrees, long")
            << 0 << QStringLiteral("A rather long merged text for the label") << true;
        QTest::newRow("0 degrees, short") << 0 << QStringLiteral("Ab") << false;
        QTest::newRow("90 degrees, long")
            << 90 << QStringLiteral("A rather long merged text for the label") << true;
    }
    void mergedRotatedTextIsCutBack() {
        QFETCH(int, angle);
        QFETCH(QString, field);
        QFETCH(bool, cut);
        Bench b;
        // A pitch smaller than the bench's leaves little room: from left 200 the text may be 2000
        // - 200 - 60 = 1740 wide, and from top 100 it may be 1500 - 100 - 60 = 1340 high.
        b.renderer.placement.horizontalPitch = 2000;
        b.renderer.placement.verticalPitch = 1500;
        core::RotatedTextElement& r = b.rotated();
        r.caption = QStringLiteral("*Import*[1]");
        r.angle = std::int16_t(angle);
        r.left = 200;
        r.top = 100;
        r.width = 500;
        r.height = 300;
        r.fontSize = 12;
        Fields f;
        f.set(1, field);
        b.renderer.fields = &f;
        int yields = 0;
        b.renderer.yield = [&] { ++yields; };
        b.renderer.rotatedText(b.lastRotated(), 2);
        const auto rot = b.surface.of(Primitive::Rotated);
        QCOMPARE(rot.size(), 1);
        QCOMPARE(rot[0].text, field);
        // A merged rotated text calls yield twice, a plain one once, as the next test shows.
        QCOMPARE(yields, 2);
        const double measured = core::measureText(field, core::rotatedTextFont(r)).width();
        const QPointF origin(2000, 0); // label 2
        if (angle == 0) {
            // A short text is not cut, but its box does not keep the designed 500 either: it
            // becomes the measured width plus 60 twips.
            const double w = cut ? 2000 - 200 - 60 : measured + 60;
            QCOMPARE(rot[0].rect, QRectF(origin.x() + 200, 100, w, 300));
            if (cut) // ends 60 twips before the next column's origin
                QCOMPARE(rot[0].rect.right(), origin.x() + 2000 - 60);
        } else {
            // At 90 degrees the text runs along the height, so the height is what gets limited
            // while the width stays as designed.
            QCOMPARE(rot[0].rect, QRectF(origin.x() + 200, 100, 500, 1500 - 100 - 60));
        }
        // The object keeps its designed size.
        QCOMPARE(r.width, 500.0f);
        QCOMPARE(r.height, 300.0f);
    }

    // Without an import marker nothing is measured or cut: the designed box goes to the surface as
    // it is, along with the angle.
    void plainRotatedTextKeepsItsSize() {
        Bench b;
        core::RotatedTextElement& r = b.rotated();
        r.caption = QStringLiteral("Upward");
        r.angle = 90;
        r.left = 50;
        r.top = 60;
        r.width = 300;
        r.height = 1200;
        int yields = 0;
        b.renderer.yield = [&] { ++yields; };
        b.renderer.rotatedText(b.lastRotated(), 1);
        const auto rot = b.surface.of(Primitive::Rotated);
        QCOMPARE(rot.size(), 1);
        QCOMPARE(rot[0].rect, QRectF(50, 60, 300, 1200));
        QCOMPARE(rot[0].angle, 90);
        QCOMPARE(yields, 1);
    }

    void imageStretchedToItsRectangle() {
        Bench b;
        core::ImageElement& img = b.image();
        img.viewer.setPicture(QStringLiteral(LUMETTA_FIXTURES "/printjob/dot.png"));
        // Checked first, so that a fixture that fails to load is reported here and not as a
        // missing primitive further down.
        QVERIFY(!img.viewer.isEmpty());
        img.left = 100;
        img.top = 150;
        img.width = 720;
        img.height = 360;
        b.renderer.image(b.lastImage(), 3);
        const auto images = b.surface.of(Primitive::Image);
        QCOMPARE(images.size(), 1);
        // Label 3 is the first of the second row, so only the top moves, to 2880 + 150 = 3030. The
        // size is the element's, whatever the picture's own proportions are.
        QCOMPARE(images[0].rect, QRectF(100, 2880 + 150, 720, 360));
    }

    void mergedImageFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("printed");
        QTest::newRow("existing file") << QStringLiteral(LUMETTA_FIXTURES "/printjob/dot.png") << true;
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/picture.png") << false;
        QTest::newRow("directory") << QStringLiteral(LUMETTA_FIXTURES) << false;
        QTest::newRow("corrupt file") << QStringLiteral(LUMETTA_FIXTURES "/printjob/corrupt.png") << false;
        // Reading this device never reaches an end, so the file has to be refused before its
        // contents are read.
        QTest::newRow("device") << QStringLiteral("/dev/zero") << false;
        // The pipe lives in a temporary folder that does not exist yet when the rows are built, so
        // this word stands for it and the test puts the real path in its place.
        QTest::newRow("fifo") << QStringLiteral("FIFO") << false;
    }
    void mergedImageFile() {
        QFETCH(QString, path);
        QFETCH(bool, printed);
        QTemporaryDir dir;
        if (path == QLatin1String("FIFO")) {
            // A named pipe with no writer: opening it for reading would block the job.
            path = dir.filePath(QStringLiteral("pipe.png"));
            // mkfifo returns 0 on success. Without this check a pipe that was never made would
            // pass as just another missing file.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        Bench b;
        core::ImageElement& img = b.image();
        // The picture's name is itself the marker, copied to the tag as well; the path comes from
        // field 2 at the time of drawing.
        img.viewer.setPicture(QStringLiteral("*Import*[2]"));
        img.tag = img.viewer.picture();
        img.width = 500;
        img.height = 500;
        Fields f;
        f.set(2, path);
        b.renderer.fields = &f;
        b.renderer.image(b.lastImage(), 1);
        const auto images = b.surface.of(Primitive::Image);
        // A file that cannot be used leaves its place empty, and the call still returns normally.
        QCOMPARE(images.size(), printed ? 1 : 0);
        if (printed)
            QCOMPARE(images[0].text, path);
        // The element must hold its marker again after drawing. If the merged path stayed, the
        // next record would print this record's picture.
        QCOMPARE(img.viewer.picture(), QStringLiteral("*Import*[2]"));
    }

    void numberedTextUsesLabelCounter() {
        Bench b;
        b.text(QStringLiteral("*Numbering* 0001"));
        // The number follows the counter and not the place on the sheet, which is 1 here. Starting
        // from 0001, label 11 gives 1 + 11 - 1 = 11, padded to the four digits of the caption.
        b.renderer.labelCounter = 11; // first label of sheet 2 on a 10-label sheet
        b.renderer.textSlot(b.lastSlot(), 1);
        QCOMPARE(b.surface.texts(), QStringList{QStringLiteral("0011")});
    }
};

// Fonts and their metrics need a GUI application object, which this macro creates before the tests
// run.
QTEST_MAIN(TestRenderer)
#include "tst_renderer.moc"
