// SPDX-License-Identifier: GPL-3.0-or-later
// How every element kind is drawn on the canvas: ink where the object is, nothing elsewhere.

#include "core/Fonts.h"
#include "core/RotatedText.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "editor/canvas/ElementPainter.h"

#include <QPainter>
#include <QTest>

using core::FamilyId;

namespace {

QImage render(const document::FormDocument& doc) {
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    editor::canvas::ElementPainter(15, 15).paintAll(p, doc);
    p.end();
    return img;
}

// The limit of 240 per channel lets faint edge smoothing pass as white. A strong colour fails on
// at least one channel: yellow has no blue, so it counts as ink.
bool isWhite(QRgb c) {
    return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240;
}

// Share of non-white pixels inside a pixel rectangle.
double inkShare(const QImage& img, const QRect& r) {
    // QRect's right() and bottom() are the last pixels inside, hence the <= in both loops. The
    // rectangle has to lie within the image, because pixel() needs valid coordinates. An empty
    // rectangle gives 0 instead of a division by zero, and a fully inked one gives exactly 1.0,
    // which lets callers compare with ==.
    int ink = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all)
            ink += !isWhite(img.pixel(x, y));
    return all ? double(ink) / all : 0;
}

core::ShapeElement& addShape(document::FormDocument& doc, int shape, int borderStyle, int borderWidth,
                             int fill) {
    core::ShapeElement& s = doc.createShape(1);
    s.left = 1500, s.top = 1500, s.width = 1500, s.height = 1500; // pixels 100..200
    s.shape = std::int16_t(shape);
    s.borderStyle = std::int16_t(borderStyle);
    s.borderWidth = std::int16_t(borderWidth);
    s.borderColor = core::rgbColour(0, 0, 0);
    s.fillColor = core::rgbColour(0, 0, 255);
    s.fillStyle = std::int16_t(fill);
    return s;
}

} // namespace

class TestPainter : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The fixed 15 twips per pixel match the numbers given to
    // ElementPainter, so measured text and painted boxes share one scale, and the font
    // substitutions are in place before any text is measured or drawn.
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    void fillPatterns_data() {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<double>("minInk");
        QTest::addColumn<double>("maxInk");
        QTest::newRow("solid") << 0 << 0.99 << 1.0;
        QTest::newRow("transparent") << 1 << 0.0 << 0.0;
        for (int p = 2; p <= 7; ++p)
            QTest::newRow(qPrintable(QStringLiteral("hatch %1").arg(p))) << p << 0.05 << 0.6;
    }
    void fillPatterns() {
        QFETCH(int, pattern);
        QFETCH(double, minInk);
        QFETCH(double, maxInk);
        document::FormDocument doc;
        addShape(doc, 0, 0, 1, pattern);
        const QImage img = render(doc);
        const double share = inkShare(img, QRect(110, 110, 80, 80));
        QVERIFY2(share >= minInk && share <= maxInk, qPrintable(QString::number(share)));
        // The fill is in the fill colour and stays inside the box.
        if (pattern != 1)
            QCOMPARE(QColor(img.pixel(150, 150)).blue() > 200 || inkShare(img, QRect(149, 149, 3, 3)) < 1,
                     true);
        QCOMPARE(inkShare(img, QRect(90, 90, 8, 8)), 0.0);
        QCOMPARE(inkShare(img, QRect(202, 202, 8, 8)), 0.0);
    }

    void hatchesRunTheirWay_data() {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("horizontal lines") << 2 << true << false;
        QTest::newRow("vertical lines") << 3 << false << true;
        QTest::newRow("cross") << 6 << true << true;
    }
    void hatchesRunTheirWay() {
        QFETCH(int, pattern);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        document::FormDocument doc;
        addShape(doc, 0, 0, 1, pattern);
        const QImage img = render(doc);
        // A fully inked row (or column) exists exactly when lines run that way.
        bool fullRow = false, fullColumn = false;
        for (int i = 110; i < 190; ++i) {
            fullRow |= inkShare(img, QRect(110, i, 80, 1)) == 1.0;
            fullColumn |= inkShare(img, QRect(i, 110, 1, 80)) == 1.0;
        }
        QCOMPARE(fullRow, horizontal);
        QCOMPARE(fullColumn, vertical);
    }

    void borderStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("edgeInkMin"); // along the top edge row of the box
        QTest::addColumn<double>("edgeInkMax");
        QTest::addColumn<int>("insideInkRows"); // rows below the top edge that are fully inked
        QTest::newRow("none") << 0 << 1 << 0.0 << 0.0 << 0;
        QTest::newRow("solid") << 1 << 1 << 1.0 << 1.0 << 1;
        QTest::newRow("dash") << 2 << 1 << 0.4 << 0.95 << 0;
        QTest::newRow("dot") << 3 << 1 << 0.2 << 0.8 << 0;
        QTest::newRow("dash-dot") << 4 << 1 << 0.3 << 0.95 << 0;
        QTest::newRow("dash-dot-dot") << 5 << 1 << 0.3 << 0.95 << 0;
        QTest::newRow("inside, 5 pixels") << 6 << 5 << 1.0 << 1.0 << 5;
        QTest::newRow("inside, 20 pixels") << 6 << 20 << 1.0 << 1.0 << 20;
    }
    void borderStyles() {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(double, edgeInkMin);
        QFETCH(double, edgeInkMax);
        QFETCH(int, insideInkRows);
        document::FormDocument doc;
        addShape(doc, 0, style, width, 1);
        const QImage img = render(doc);
        const double edge = inkShare(img, QRect(100, 100, 100, 1));
        QVERIFY2(edge >= edgeInkMin && edge <= edgeInkMax, qPrintable(QString::number(edge)));
        int rows = 0;
        while (rows < 50 && inkShare(img, QRect(125, 100 + rows, 50, 1)) == 1.0)
            ++rows;
        if (style == 1 || style == 6)
            QCOMPARE(rows, insideInkRows);
        // Nothing outside the box.
        QCOMPARE(inkShare(img, QRect(100, 97, 100, 2)), 0.0);
    }

    void circleIsRound() {
        document::FormDocument doc;
        addShape(doc, 2, 1, 1, 0);
        const QImage img = render(doc);
        QVERIFY(isWhite(img.pixel(102, 102))); // the box's corner is outside the oval
        QVERIFY(qBlue(img.pixel(150, 150)) > 200 && qRed(img.pixel(150, 150)) < 40);
        QVERIFY(!isWhite(img.pixel(150, 100))); // the outline touches the top edge
    }

    void lines_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("minInk");
        QTest::addColumn<double>("maxInk");
        QTest::newRow("solid 1") << 1 << 1 << 1.0 << 1.0;
        QTest::newRow("solid 3") << 1 << 3 << 1.0 << 1.0;
        QTest::newRow("dash") << 2 << 1 << 0.4 << 0.95;
        QTest::newRow("dot") << 3 << 1 << 0.2 << 0.8;
        QTest::newRow("dash-dot-dot") << 5 << 1 << 0.3 << 0.95;
    }
    void lines() {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(double, minInk);
        QFETCH(double, maxInk);
        document::FormDocument doc;
        core::LineElement& l = doc.createLine(1);
        l.x1 = 300, l.y1 = 1500, l.x2 = 4500, l.y2 = 1500; // pixels 20..300 at row 100
        l.borderStyle = std::int16_t(style);
        l.borderWidth = std::int16_t(width);
        l.borderColor = core::rgbColour(255, 0, 0);
        const QImage img = render(doc);
        // Ink across the line's width, centred on its row; nothing two pixels beyond.
        QRect band(40, 100 - width / 2, 240, width);
        double share = 0;
        for (int y = band.top() - 1; y <= band.bottom() + 1; ++y)
            share = std::max(share, inkShare(img, QRect(40, y, 240, 1)));
        QVERIFY2(share >= minInk && share <= maxInk, qPrintable(QString::number(share)));
        QCOMPARE(inkShare(img, QRect(40, 100 + width / 2 + 2, 240, 3)), 0.0);
        QCOMPARE(inkShare(img, QRect(40, 100 - width / 2 - 4, 240, 2)), 0.0);
        QVERIFY(qRed(img.pixel(160, 100)) > 200 || style != 1);
    }

    void barCodeBoxShowsItsData() {
        document::FormDocument doc;
        core::TextElement& e = doc.createText(1);
        e.tag = QStringLiteral("barcode");
        e.caption = QStringLiteral("12345");
        e.left = 300, e.top = 300, e.width = 2880, e.height = 480; // 20,20 192x32
        e.backStyle = 1;
        e.backColor = core::rgbColour(255, 255, 0);
        e.foreColor = core::kBlack;
        const QImage img = render(doc);
        QCOMPARE(QColor(img.pixel(200, 48)), QColor(255, 255, 0));
        QCOMPARE(QColor(img.pixel(22, 50)), QColor(255, 255, 0));
        // The data shows at the top left, in the text colour.
        double dark = 0;
        for (int y = 20; y < 36; ++y)
            for (int x = 20; x < 70; ++x)
                dark += qGray(img.pixel(x, y)) < 100;
        QVERIFY(dark > 20);
        QCOMPARE(inkShare(img, QRect(20, 54, 192, 4)), 0.0);
    }

    void textAlignmentAndBackground_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("backStyle");
        QTest::newRow("left, transparent") << 0 << 0;
        QTest::newRow("right, transparent") << 1 << 0;
        QTest::newRow("centre, opaque") << 2 << 1;
    }
    void textAlignmentAndBackground() {
        QFETCH(int, alignment);
        QFETCH(int, backStyle);
        document::FormDocument doc;
        core::TextElement& e = doc.createText(1);
        e.tag = QStringLiteral("text");
        e.caption = QStringLiteral("ab\r\nab");
        e.fontSize = 12;
        e.left = 300, e.top = 300, e.width = 4500, e.height = 900; // 20,20 300x60
        e.alignment = std::int16_t(alignment);
        e.backStyle = std::int16_t(backStyle);
        e.backColor = core::rgbColour(0, 255, 0);
        e.foreColor = core::kBlack;
        const QImage img = render(doc);
        auto darkIn = [&](int x0, int x1) {
            int n = 0;
            for (int y = 20; y < 80; ++y)
                for (int x = x0; x < x1; ++x)
                    n += qGray(img.pixel(x, y)) < 100;
            return n;
        };
        const int left = darkIn(20, 120), middle = darkIn(120, 220), right = darkIn(220, 320);
        if (alignment == 0)
            QVERIFY(left > 0 && middle == 0 && right == 0);
        if (alignment == 1)
            QVERIFY(left == 0 && middle == 0 && right > 0);
        if (alignment == 2)
            QVERIFY(left == 0 && middle > 0 && right == 0);
        // Two lines: ink in the upper and the lower half.
        int upper = 0, lower = 0;
        for (int x = 20; x < 320; ++x) {
            for (int y = 20; y < 38; ++y)
                upper += qGray(img.pixel(x, y)) < 100;
            for (int y = 40; y < 60; ++y)
                lower += qGray(img.pixel(x, y)) < 100;
        }
        QVERIFY(upper > 0 && lower > 0);
        QCOMPARE(QColor(img.pixel(300, 75)) == QColor(0, 255, 0), backStyle == 1);
    }

    // A caption that its box cuts is drawn only as far as it shows: the pixels are those of the
    // whole caption cut at the box (here a label that sizes itself, so not cut by the painter,
    // drawn through a clip to the same box), at the first drawing and from the kept runs after
    // it, at every zoom.
    void cutCaptionDrawsAsTheWholeOne_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("border");
        QTest::addColumn<double>("zoom");
        const QString one = QStringLiteral("WAVY fjord Tiffany AVAWAY Wolf 12345 yyyy");
        const QString lines = QStringLiteral("Name 4711 WAVY\r\nStreet fjord AVAWAY\r\nTown");
        for (const double zoom : {1.0, 1.5, 4.0}) {
            const QString z = QString::number(zoom);
            QTest::newRow(qPrintable(QStringLiteral("one line, %1").arg(z))) << one << false << 0 << zoom;
            QTest::newRow(qPrintable(QStringLiteral("one line, italic, border, %1").arg(z)))
                << one << true << 1 << zoom;
            QTest::newRow(qPrintable(QStringLiteral("lines, %1").arg(z))) << lines << false << 0 << zoom;
            QTest::newRow(qPrintable(QStringLiteral("lines, italic, border, %1").arg(z)))
                << lines << true << 1 << zoom;
        }
    }
    void cutCaptionDrawsAsTheWholeOne() {
        QFETCH(QString, caption);
        QFETCH(bool, italic);
        QFETCH(int, border);
        QFETCH(double, zoom);
        auto draw = [&](bool autoSize, float width) {
            document::FormDocument doc;
            core::TextElement& e = doc.createText(1);
            e.tag = QStringLiteral("text");
            e.caption = caption;
            e.fontSize = 12;
            e.fontItalic = italic;
            e.borderStyle = std::int16_t(border);
            e.autoSize = autoSize;
            e.backStyle = 0;
            e.foreColor = core::kBlack;
            e.left = 307, e.top = 311, e.width = width, e.height = 1400;
            QImage img(1200, 400, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.scale(zoom, zoom);
            if (autoSize)
                p.setClipRect(QRectF(e.left / 15, e.top / 15, e.width / 15, e.height / 15));
            editor::canvas::ElementPainter(15, 15).paint(p, doc, {FamilyId::Textbox, 1});
            p.end();
            return img;
        };
        // Box ends that fall inside letters and between them; the same box each time, so that
        // the kept runs are used from the second drawing on.
        for (const float width : {1000.f, 1123.f, 1541.f}) {
            for (int i = 0; i < 3; ++i) {
                const QImage cut = draw(false, width), expected = draw(true, width);
                int differ = 0;
                for (int y = 0; y < cut.height(); ++y)
                    for (int x = 0; x < cut.width(); ++x)
                        differ += cut.pixel(x, y) != expected.pixel(x, y);
                QVERIFY2(differ == 0, qPrintable(QStringLiteral("width %1, drawing %2: %3 pixels differ")
                                                     .arg(width)
                                                     .arg(i + 1)
                                                     .arg(differ)));
                QVERIFY(inkShare(cut, cut.rect()) > 0);
            }
        }
    }

    void anchorsAndHiddenElementsDrawNothing() {
        document::FormDocument doc;
        core::TextElement& a = doc.createText(1);
        a.tag = QStringLiteral("square");
        a.left = 300, a.top = 300, a.width = 1500, a.height = 1500;
        a.backStyle = 1; // even an opaque anchor stays invisible
        a.caption = QStringLiteral("x");
        core::TextElement& hidden = doc.createText(2);
        hidden.tag = QStringLiteral("text");
        hidden.caption = QStringLiteral("hidden");
        hidden.left = 300, hidden.top = 300, hidden.width = 1500, hidden.height = 300;
        hidden.visible = false;
        QCOMPARE(inkShare(render(doc), QRect(0, 0, 400, 300)), 0.0);
    }

    void imageFillsItsBox() {
        document::FormDocument doc;
        core::ImageElement& e = doc.createImage(1);
        e.viewer.setPicture(QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_100dpi.jpg"));
        QVERIFY(!e.viewer.isEmpty());
        e.left = 300, e.top = 300, e.width = 3000, e.height = 3000; // 20,20 200x200: stretched
        const QImage img = render(doc);
        QVERIFY(qBlue(img.pixel(40, 200)) > 200 && qRed(img.pixel(40, 200)) < 60); // left half blue
        QVERIFY(qRed(img.pixel(200, 40)) > 200 && qBlue(img.pixel(200, 40)) < 60); // right half red
        QCOMPARE(inkShare(img, QRect(222, 20, 20, 200)), 0.0);
        QCOMPARE(inkShare(img, QRect(20, 222, 200, 20)), 0.0);
        // Drawn again at another size, the picture follows.
        e.width = 1500;
        const QImage small = render(doc);
        QVERIFY(qRed(small.pixel(110, 40)) > 200);
        QCOMPARE(inkShare(small, QRect(125, 20, 60, 200)), 0.0);
    }

    void imageWithoutPictureShowsAFrame() {
        document::FormDocument doc;
        core::ImageElement& e = doc.createImage(1);
        e.viewer.setPicture(QStringLiteral("*Import*[4]"));
        e.tag = e.viewer.picture();
        e.left = 300, e.top = 300, e.width = 1500, e.height = 1500;
        const QImage img = render(doc);
        QVERIFY(inkShare(img, QRect(20, 20, 100, 1)) > 0.3);
        QVERIFY(inkShare(img, QRect(30, 30, 80, 80)) > 0); // the name
        QCOMPARE(inkShare(img, QRect(130, 20, 50, 100)), 0.0);
    }

    void rotatedTextRunsDown() {
        document::FormDocument doc;
        core::RotatedTextElement& r = doc.createRotated(1);
        r.caption = QStringLiteral(" Rotated text ");
        r.fontSize = 12;
        r.angle = 270;
        r.foreColor = core::kBlack;
        // Sized as the panel sizes it: across the caption's height, along its width.
        const QSizeF s = core::measureText(r.caption, core::rotatedTextFont(r));
        r.left = 300, r.top = 300, r.width = float(s.height()), r.height = float(s.width());
        const QRect box(20, 20, int(s.height() / 15), int(s.width() / 15));
        QVERIFY(box.height() > 3 * box.width());
        const QImage img = render(doc);
        QVERIFY(inkShare(img, box) > 0.05);
        QCOMPARE(inkShare(img, QRect(box.right() + 3, 0, 300, 300)), 0.0);
        QCOMPARE(inkShare(img, QRect(0, box.bottom() + 3, 400, 50)), 0.0);
        // Reading downward, the text runs from the top of the box to its lower quarter.
        QVERIFY(inkShare(img, QRect(20, 20 + box.height() * 3 / 4, box.width(), box.height() / 4 - 4)) > 0);
        QVERIFY(inkShare(img, QRect(20, 20 + 4, box.width(), box.height() / 4)) > 0);
    }

    void paintAllSkipsWhatLiesOutsideTheClip() {
        document::FormDocument doc;
        addShape(doc, 0, 1, 1, 0);
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        editor::canvas::ElementPainter(15, 15).paintAll(p, doc, QRectF(300, 0, 50, 50));
        p.end();
        QCOMPARE(inkShare(img, QRect(0, 0, 400, 300)), 0.0);
    }
};

// Supplies a main() that creates the application object, which Qt needs before fonts can be used,
// and then runs the test slots.
QTEST_MAIN(TestPainter)
#include "tst_painter.moc"
