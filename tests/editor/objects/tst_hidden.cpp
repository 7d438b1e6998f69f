// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas leaves out elements that opaque ones in front of them hide: a hidden element is not
// drawn, a partly hidden one is, and what the canvas shows is the same as drawing every element
// from the back to the front.

#include "Arrange.h"
#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/ElementPainter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using core::FamilyId;
using editor::FormEditorWindow;

// Builds small forms, has the canvas paint them into images, and checks two things: how many
// elements the canvas painted and whether the pixels match a plain back-to-front drawing. The
// pictures come from shown for the canvas and reference for the full drawing, and differences
// compares them pixel by pixel. The areas an element painter reports, its reach and its opaque
// part, are also tested on their own. The random tests use fixed seeds, so a failure can be
// repeated. The element count belongs to the latest paint, so it has to be read before the canvas
// is rendered again.
class TestHidden : public QObject {
    Q_OBJECT

    std::unique_ptr<FormEditorWindow> makeEditor() {
        // Editors take their directory and dialogs from the members of this class, which outlive
        // the editor that a test holds in a local variable.
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        b->show();
        return b;
    }

    // Every element drawn from the back to the front over the canvas's grid.
    static QImage reference(FormEditorWindow& b) {
        // The image has the canvas's size, so the same coordinates name the same pixel here and in
        // the image from shown.
        QImage img(b.canvas()->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.drawImage(QPoint(0, 0), b.canvas()->gridImage());
        // The 15 by 15 twips per pixel must agree with the screen metrics fixed in initTestCase
        // and with setPainters, or the two pictures would be drawn at different scales.
        editor::canvas::ElementPainter(15, 15).paintAll(p, b.document());
        return img;
    }

    // The canvas's painters, told (or not) what each element covers.
    static void setPainters(FormEditorWindow& b, bool withAreas) {
        // The lambdas below capture the painter by value, because the canvas keeps them after this
        // function has returned.
        const editor::canvas::ElementPainter painter(15, 15);
        auto paint = [painter](QPainter& p, const document::FormDocument& doc, const core::ElementRef& ref) {
            painter.paint(p, doc, ref);
        };
        auto areas = [painter](const document::FormDocument& doc, const core::ElementRef& ref) {
            const auto a = painter.area(doc, ref);
            return editor::canvas::Canvas::ElementArea{a.reach, a.opaque};
        };
        // Both modes install the same paint function and differ only in the areas. An empty
        // ElementAreas leaves the canvas without any knowledge of what covers what, so it has
        // nothing to leave out.
        for (FamilyId f : {FamilyId::Textbox, FamilyId::Shapebox, FamilyId::Linebox, FamilyId::Graphicsbox,
                           FamilyId::Rotextbox})
            b.canvas()->setElementPainter(f, paint,
                                          withAreas ? editor::canvas::Canvas::ElementAreas(areas)
                                                    : editor::canvas::Canvas::ElementAreas());
    }

    // The canvas's own paint of region.
    static QImage shown(FormEditorWindow& b, const QRegion& region) {
        QImage img(b.canvas()->size(), QImage::Format_RGB32);
        // Black is the opposite of the white that reference starts from, so a background pixel the
        // canvas fails to paint shows up as a difference.
        img.fill(Qt::black);
        // The offset is the region's own top left corner, since render would otherwise move a
        // partial region to the image's origin. A region starting at 20,20 therefore lands at
        // 20,20, as in the reference.
        b.canvas()->render(&img, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
        return img.convertToFormat(QImage::Format_RGB32);
    }

    // The pixels of region where two pictures differ.
    static int differences(const QImage& a, const QImage& b, const QRegion& region, QPoint* first = nullptr) {
        int n = 0;
        // The rectangles of a QRegion do not overlap, so no pixel is counted twice. QRect's bottom
        // and right are the last row and column inside it, hence the <= in the loops.
        for (const QRect& r : region)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) {
                        // Only the first difference sets the point. When there is none, the
                        // caller's point keeps its earlier value.
                        if (!n && first)
                            *first = QPoint(x, y);
                        ++n;
                    }
        return n;
    }

    // Positions and sizes are in twips, 15 to a pixel. Each call takes the next free slot, so of
    // two labels the one added later lies in front, which the tests rely on. The reference
    // returned lets the caller set further styles.
    static core::TextElement& addLabel(document::FormDocument& doc, float left, float top, float width,
                                       float height, bool opaque, const QString& caption = QString()) {
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.left = left, t.top = top, t.width = width, t.height = height;
        t.caption = caption;
        t.backStyle = opaque ? 1 : 0;
        t.backColor = core::rgbColour(255, 255, 0);
        t.visible = true;
        return t;
    }

    // Elements of every kind and many styles, at places and sizes that fall on and between pixels.
    static void fillAtRandom(document::FormDocument& doc, QRandomGenerator& rng) {
        // Places run from 0 to 4495 twips and sizes from 100 to 2495, in steps of 5. As 5 twips
        // are a third of a pixel, two edges in three fall between pixels, where rounding and
        // smoothing matter.
        auto place = [&rng] { return float(5 * rng.bounded(0, 900)); };
        auto size = [&rng] { return float(5 * rng.bounded(20, 500)); };
        const QString captions[] = {QStringLiteral("Text Placeholder"), QStringLiteral("Àgy Ŷ {|}"),
                                    QStringLiteral("two\r\nlines"), QString()};
        for (int i = 0; i < 160; ++i) {
            switch (rng.bounded(5)) {
            case 0: {
                core::TextElement& t = addLabel(doc, place(), place(), size(), size(), rng.bounded(2) == 0,
                                                captions[rng.bounded(4)]);
                t.autoSize = rng.bounded(2) == 0;
                t.borderStyle = std::int16_t(rng.bounded(2));
                t.alignment = std::int16_t(rng.bounded(3));
                t.fontSize = float(6 + rng.bounded(20));
                t.fontItalic = rng.bounded(3) == 0;
                t.fontUnderline = rng.bounded(4) == 0;
                t.backColor = core::rgbColour(rng.bounded(256), rng.bounded(256), rng.bounded(256));
                break;
            }
            case 1: {
                core::ShapeElement& s = doc.createShape(doc.nextSlot());
                s.left = place(), s.top = place(), s.width = size(), s.height = size();
                s.shape = std::int16_t(rng.bounded(6));
                // Style 0 is favoured: it comes up in half of the draws directly and in one of
                // eight of the rest, so 9 shapes in 16 have it on average.
                s.fillStyle = std::int16_t(rng.bounded(2) ? 0 : rng.bounded(8));
                s.fillColor = core::rgbColour(rng.bounded(256), rng.bounded(256), rng.bounded(256));
                s.borderStyle = std::int16_t(rng.bounded(7));
                s.borderWidth = std::int16_t(1 + rng.bounded(6));
                s.visible = true;
                break;
            }
            case 2: {
                core::LineElement& l = doc.createLine(doc.nextSlot());
                // The assignments run from left to right, so y1 is already set when y2 may copy
                // it. About half of the lines are exactly horizontal.
                l.x1 = place(), l.y1 = place(), l.x2 = place(), l.y2 = rng.bounded(2) ? l.y1 : place();
                l.borderStyle = std::int16_t(1 + rng.bounded(5));
                l.borderWidth = std::int16_t(1 + rng.bounded(6));
                l.visible = true;
                break;
            }
            case 3: {
                core::ImageElement& e = doc.createImage(doc.nextImage());
                // Three images in four show the fixture picture. The rest only name a file in
                // their tag and get no picture here.
                if (rng.bounded(4))
                    e.viewer.setPicture(
                        QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_100dpi.jpg"));
                else
                    e.tag = QStringLiteral("missing.png");
                e.left = place(), e.top = place(), e.width = size(), e.height = size();
                e.visible = true;
                break;
            }
            default: {
                const int index = doc.nextRotated();
                // An index of 0 means that no further rotated text can be made. The round then
                // adds nothing, so the form may end up with fewer than 160 elements.
                if (!index)
                    break;
                core::RotatedTextElement& r = doc.createRotated(index);
                r.left = place(), r.top = place(), r.width = size(), r.height = size();
                // The bound of 3 leaves out the last caption, the empty one, which only the plain
                // labels can get.
                r.caption = captions[rng.bounded(3)];
                r.angle = 90 * rng.bounded(4);
                r.fontSize = float(6 + rng.bounded(20));
                r.fontItalic = rng.bounded(3) == 0;
                r.backStyle = std::int16_t(rng.bounded(2));
                r.backColor = core::rgbColour(rng.bounded(256), rng.bounded(256), rng.bounded(256));
                r.visible = true;
                break;
            }
            }
        }
    }

    // Removed with its contents when the test object is destroyed, after the last test.
    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;

private slots:
    void initTestCase() {
        // Fixing the scale makes pixel positions independent of the screen the tests run on. It
        // has to happen before the first editor is made.
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }

    void elementUnderAnOpaqueOneIsNotDrawn() {
        auto b = makeEditor();
        document::FormDocument& doc = b->document();
        // In pixels the label covers 20 to 120 across and 20 to 40 down, and the box 10 to 210 and
        // 10 to 110, so the box hides it completely.
        addLabel(doc, 300, 300, 1500, 300, false, QStringLiteral("Below"));
        addLabel(doc, 150, 150, 3000, 1500, true);
        // The labels were filled in by writing their fields directly, so the document is told of
        // the change before the canvas paints.
        doc.touchAll();
        const QRegion all(b->canvas()->rect());
        const QImage img = shown(*b, all);
        QCOMPARE(b->canvas()->elementsPainted(), 1);
        QCOMPARE(differences(img, reference(*b), all), 0);
        // Only the part to repaint counts: a repaint inside the opaque box draws it alone even
        // when the element behind reaches beyond.
        arrangeText(doc, 1)->width = 6000;
        // The label now reaches to pixel 420, past the box's edge at 210, but this region ends at
        // 80 across and 60 down and so stays inside the box.
        const QRegion inside(QRect(20, 20, 60, 40));
        (void)shown(*b, inside);
        QCOMPARE(b->canvas()->elementsPainted(), 1);
    }

    void partlyHiddenElementIsDrawn() {
        auto b = makeEditor();
        document::FormDocument& doc = b->document();
        // The caption reaches beyond the right edge of the opaque box in front.
        addLabel(doc, 300, 300, 3000, 300, false, QStringLiteral("Below the box and beyond"));
        // The box ends at pixel 110 while the label runs from 20 to 220, so half of the label's
        // width stays in view and both must be painted.
        addLabel(doc, 150, 150, 1500, 1500, true);
        doc.touchAll();
        const QRegion all(b->canvas()->rect());
        const QImage img = shown(*b, all);
        QCOMPARE(b->canvas()->elementsPainted(), 2);
        QCOMPARE(differences(img, reference(*b), all), 0);
        // A transparent label in front hides nothing.
        arrangeText(doc, 2)->backStyle = 0;
        // The border keeps the label in front visible, so it still counts as painted although its
        // back is transparent.
        arrangeText(doc, 2)->borderStyle = 1;
        (void)shown(*b, all);
        QCOMPARE(b->canvas()->elementsPainted(), 2);
    }

    void areasHoldWhatIsDrawn() {
        // Drawn alone on white and on black: every pixel it changes lies in its reach, and inside
        // its opaque area it comes out the same on both.
        document::FormDocument doc;
        QRandomGenerator rng(20261219);
        fillAtRandom(doc, rng);
        const editor::canvas::ElementPainter painter(15, 15);
        int opaque = 0;
        for (const core::ElementRef& ref : doc.stackingOrder()) {
            // Elements may reach past these images, for example to 465 pixels across. Only pixels
            // inside the images are checked.
            QImage white(400, 300, QImage::Format_RGB32), black(400, 300, QImage::Format_RGB32);
            white.fill(Qt::white);
            black.fill(Qt::black);
            {
                // The inner block ends the painter before the image is read below.
                QPainter p(&white);
                painter.paint(p, doc, ref);
            }
            {
                QPainter p(&black);
                painter.paint(p, doc, ref);
            }
            const auto a = painter.area(doc, ref);
            opaque += !a.opaque.isEmpty();
            // An opaque area outside the reach would claim to cover pixels that the element does
            // not touch.
            QVERIFY(a.opaque.isEmpty() || a.reach.contains(a.opaque));
            for (int y = 0; y < white.height(); ++y)
                for (int x = 0; x < white.width(); ++x) {
                    // Two backgrounds are needed because white drawn on white leaves no trace.
                    // Such a pixel still shows as changed on the black image.
                    const bool changed =
                        white.pixel(x, y) != qRgb(255, 255, 255) || black.pixel(x, y) != qRgb(0, 0, 0);
                    if (changed && !a.reach.contains(x, y))
                        QFAIL(
                            qPrintable(QStringLiteral("family %1 element %2 draws at %3,%4 out of its reach")
                                           .arg(int(ref.family))
                                           .arg(ref.index)
                                           .arg(x)
                                           .arg(y)));
                    // A half-covered pixel takes part of its colour from the back and comes out
                    // lighter on white than on black. One such pixel inside the opaque area would
                    // let the canvas leave out something still visible.
                    if (a.opaque.contains(x, y) && white.pixel(x, y) != black.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("family %1 element %2 lets the back show at %3,%4")
                                             .arg(int(ref.family))
                                             .arg(ref.index)
                                             .arg(x)
                                             .arg(y)));
                }
        }
        // Empty opaque areas would pass all the checks above, so enough elements must report a
        // real one.
        QVERIFY(opaque > 10);
    }

    void pictureIsTheSameAsDrawingEverything() {
        auto b = makeEditor();
        document::FormDocument& doc = b->document();
        QRandomGenerator rng(20261218);
        fillAtRandom(doc, rng);
        doc.touchAll();
        const QImage expected = reference(*b);
        const QRegion all(b->canvas()->rect());
        QPoint at;
        const int n = differences(shown(*b, all), expected, all, &at);
        QVERIFY2(
            n == 0,
            qPrintable(QStringLiteral("%1 pixels differ, first at %2,%3").arg(n).arg(at.x()).arg(at.y())));
        // Equal pictures alone would also result from drawing everything. This shows that at least
        // one element was left out.
        QVERIFY(b->canvas()->elementsPainted() < doc.elementCount());
        // Repaints of parts, as the window does them for changed elements, with and without
        // leaving out what is hidden.
        int left = 0;
        for (int i = 0; i < 200; ++i) {
            QRegion part(
                QRect(rng.bounded(300), rng.bounded(200), 1 + rng.bounded(120), 1 + rng.bounded(80)));
            // About half of the regions get a second rectangle, so that regions made of two
            // separate parts are tested too.
            if (rng.bounded(2))
                part += QRect(rng.bounded(300), rng.bounded(200), 1 + rng.bounded(60), 1 + rng.bounded(60));
            part &= b->canvas()->rect();
            // The same region is painted twice in a row, first without areas and then with them.
            // The count of the first paint is saved before the second replaces it.
            setPainters(*b, false);
            const QImage everything = shown(*b, part);
            const int drawing = b->canvas()->elementsPainted();
            setPainters(*b, true);
            const QImage hiding = shown(*b, part);
            QVERIFY(b->canvas()->elementsPainted() <= drawing);
            left += drawing - b->canvas()->elementsPainted();
            const int n = differences(hiding, everything, part, &at);
            QVERIFY2(n == 0,
                     qPrintable(
                         QStringLiteral("%1 pixels differ, first at %2,%3").arg(n).arg(at.x()).arg(at.y())));
        }
        // Guards against a run in which no repaint left anything out and the comparisons therefore
        // proved nothing.
        QVERIFY(left > 0);
    }
};

QTEST_MAIN(TestHidden)
#include "tst_hidden.moc"
