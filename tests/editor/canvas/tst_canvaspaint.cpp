// SPDX-License-Identifier: GPL-3.0-or-later
// How the canvas repaints: only the elements near the area to repaint are looked at, and
// what the screen shows (the window's back buffer, where the canvas keeps its drawing of the
// design between repaints) is what a fresh drawing of the form gives after every kind of change.

#include "EditorFixture.h"
#include "core/Fonts.h"
#include "editor/canvas/ElementPainter.h"
#include "editor/canvas/ScrollBars.h"

#include <QBackingStore>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <functional>

namespace {

core::TextElement& addText(document::FormDocument& doc, float left, float top, const QString& caption) {
    core::TextElement& t = doc.createText(doc.nextSlot());
    t.tag = QStringLiteral("text");
    t.caption = caption;
    t.left = left;
    t.top = top;
    t.width = 1500;
    t.height = 600;
    t.backStyle = 0;
    return t;
}

void flush() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestCanvasPaint : public QObject {
    Q_OBJECT

    EditorFixture f;
    editor::canvas::Canvas* canvas() { return f.b->canvas(); }

    // The part of the canvas the window shows, clear of the scroll bars (canvas pixels).
    QRect shownArea() {
        const QWidget* client = f.b->clientArea();
        QRect r = canvas()->rect() & QRect(canvas()->mapFromParent(QPoint(0, 0)), client->size());
        return r.adjusted(0, 0, -40, -40);
    }
    // What the screen shows of area.
    QImage onScreen(const QRect& area) {
        QBackingStore* store = canvas()->backingStore();
        if (!store || store->paintDevice()->devType() != QInternal::Image)
            return {};
        const QImage& buffer = *static_cast<const QImage*>(store->paintDevice());
        const QPoint at = canvas()->mapTo(canvas()->window(), QPoint(0, 0));
        return buffer.copy(area.translated(at)).convertToFormat(QImage::Format_RGB32);
    }
    // A fresh drawing of area.
    QImage drawn(const QRect& area) {
        return canvas()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static int differences(const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

private slots:
    void initTestCase() { core::installFontSubstitutions(); }
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // A repaint of part of the canvas draws the element that lies half inside it and does not
    // look at those far away.
    void repaintLooksOnlyNearItsArea() {
        document::FormDocument& doc = f.doc();
        core::SheetFormat fmt = doc.format();
        fmt.labelWidth = 30000;
        fmt.labelHeight = 30000;
        doc.setFormat(fmt);
        f.b->formatApplied();
        addText(doc, 3000, 3000, QStringLiteral("Half inside"));
        for (int i = 0; i < 300; ++i)
            addText(doc, float(18000 + (i % 20) * 500), float(3000 + (i / 20) * 700),
                    QStringLiteral("Far %1").arg(i));
        doc.touchAll();
        QSet<int> painted;
        const editor::canvas::ElementPainter painter(15, 15);
        canvas()->setElementPainter(
            core::FamilyId::Textbox,
            [&painted, painter](QPainter& p, const document::FormDocument& d, const core::ElementRef& ref) {
                painted.insert(ref.index);
                painter.paint(p, d, ref);
            });
        const QImage whole = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(painted.contains(1));

        // The text's box is 200..300 x 200..240 pixels; the area holds its right half only.
        const QRect area(250, 180, 120, 80);
        painted.clear();
        QImage part(canvas()->size(), QImage::Format_RGB32);
        part.fill(Qt::black);
        canvas()->render(&part, area.topLeft(), QRegion(area), QWidget::DrawChildren);
        QCOMPARE(painted, QSet<int>{1});
        QVERIFY2(canvas()->elementsVisited() < 10, qPrintable(QString::number(canvas()->elementsVisited())));
        // The half inside shows as in a drawing of everything.
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                QCOMPARE(part.pixel(x, y), whole.pixel(x, y));
                ink += qGray(whole.pixel(x, y)) < 128;
            }
        QVERIFY(ink > 0);

        // Moved far away, it is no longer drawn there; one moved in from far away is.
        doc.update<core::TextElement>(1, [](core::TextElement& t) { t.left = 25000; });
        painted.clear();
        canvas()->render(&part, area.topLeft(), QRegion(area), QWidget::DrawChildren);
        QVERIFY(painted.isEmpty());
        doc.update<core::TextElement>(2, [](core::TextElement& t) {
            t.left = 3000;
            t.top = 3000;
        });
        canvas()->render(&part, area.topLeft(), QRegion(area), QWidget::DrawChildren);
        QCOMPARE(painted, QSet<int>{2});
    }

    // A form opened as a whole is indexed family by family: a repaint of the area of an element
    // of any family draws that element, and a line by the box of its two ends.
    void repaintFindsEveryFamily() {
        document::FormDocument& doc = f.doc();
        core::TextElement& t = addText(doc, 600, 600, QStringLiteral("Text"));
        const int s = doc.nextSlot();
        doc.createText(s).tag = QStringLiteral("square");
        core::ShapeElement& sh = doc.createShape(s);
        sh.left = 3000, sh.top = 600, sh.width = 600, sh.height = 600;
        const int l = doc.nextSlot();
        doc.createText(l).tag = QStringLiteral("line");
        core::LineElement& line = doc.createLine(l);
        line.x1 = 6600, line.y1 = 1200, line.x2 = 6000, line.y2 = 600;
        core::ImageElement& g = doc.createImage(doc.nextImage());
        g.tag = QStringLiteral("picture");
        g.left = 600, g.top = 3000, g.width = 600, g.height = 600;
        core::RotatedTextElement& r = doc.createRotated(doc.nextRotated());
        r.caption = QStringLiteral("Turned");
        r.angle = 90;
        r.left = 3000, r.top = 3000, r.width = 300, r.height = 1200;
        doc.touchAll();
        QList<core::ElementRef> painted;
        const editor::canvas::ElementPainter painter(15, 15);
        for (core::FamilyId family :
             {core::FamilyId::Textbox, core::FamilyId::Shapebox, core::FamilyId::Linebox,
              core::FamilyId::Graphicsbox, core::FamilyId::Rotextbox})
            canvas()->setElementPainter(family,
                                        [&painted, painter](QPainter& p, const document::FormDocument& d,
                                                            const core::ElementRef& ref) {
                                            painted.append(ref);
                                            painter.paint(p, d, ref);
                                        });
        const struct {
            core::ElementRef ref;
            QRectF twips;
        } wanted[] = {
            {{core::FamilyId::Textbox, 1}, QRectF(t.left, t.top, t.width, t.height)},
            {{core::FamilyId::Shapebox, s}, QRectF(sh.left, sh.top, sh.width, sh.height)},
            {{core::FamilyId::Linebox, l}, QRectF(6000, 600, 600, 600)},
            {{core::FamilyId::Graphicsbox, 1}, QRectF(g.left, g.top, g.width, g.height)},
            {{core::FamilyId::Rotextbox, 1}, QRectF(r.left, r.top, r.width, r.height)},
        };
        QImage part(canvas()->size(), QImage::Format_RGB32);
        for (const auto& w : wanted) {
            const QRect area = canvas()->view().pixelRect(w.twips).adjusted(4, 4, -4, -4);
            painted.clear();
            canvas()->render(&part, area.topLeft(), QRegion(area), QWidget::DrawChildren);
            QVERIFY2(painted.contains(w.ref), qPrintable(QStringLiteral("family %1").arg(int(w.ref.family))));
            QVERIFY(painted.size() < 5);
        }
    }

    // An element is announced when it is made and set up afterwards (the step that makes it
    // announces it again at its end): the repaint finds it where it was placed.
    void elementPlacedAfterItsCreationIsDrawn() {
        document::FormDocument& doc = f.doc();
        core::ShapeElement& s = doc.createShape(doc.nextSlot());
        s.left = 6000;
        s.top = 3000;
        s.width = 900;
        s.height = 900;
        s.fillStyle = 0;
        s.fillColor = core::rgbColour(255, 0, 0);
        const QRect area = canvas()->view().pixelRect(QRectF(6000, 3000, 900, 900));
        const QImage img = canvas()->grab(area).toImage();
        QCOMPARE(img.pixelColor(area.width() / 2, area.height() / 2), QColor(255, 0, 0));
    }

    // A scroll step is painted once, the grid of the part it shows included, and the screen
    // shows what a fresh drawing gives there.
    void scrollStepPaintsOnce() {
        document::FormDocument& doc = f.doc();
        core::SheetFormat fmt = doc.format();
        fmt.labelWidth = 20000;
        fmt.labelHeight = 40000;
        doc.setFormat(fmt);
        f.b->formatApplied();
        for (int i = 0; i < 40; ++i)
            addText(doc, float(300 + (i % 4) * 3000), float(300 + (i / 4) * 1500),
                    QStringLiteral("Row %1").arg(i));
        doc.touchAll();
        flush();
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } counter;
        canvas()->installEventFilter(&counter);
        QScrollBar* bar = f.b->scrollBars()->vertical();
        QVERIFY(!bar->isHidden());
        for (const int to : {bar->singleStep(), bar->singleStep() * 2, bar->singleStep()}) {
            counter.paints = 0;
            bar->setValue(to);
            flush();
            QCOMPARE(counter.paints, 1);
            const QRect area = shownArea();
            QCOMPARE(differences(onScreen(area), drawn(area)), 0);
        }
        canvas()->removeEventFilter(&counter);
    }

    // Zoomed back to the view just left, the canvas shows its kept drawing without drawing the
    // elements again; a change of the form meanwhile is drawn.
    void zoomBackShowsTheKeptDrawing_data() {
        QTest::addColumn<bool>("changeWhileZoomed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("caption changed while zoomed") << true;
    }
    void zoomBackShowsTheKeptDrawing() {
        QFETCH(bool, changeWhileZoomed);
        document::FormDocument& doc = f.doc();
        for (int i = 0; i < 12; ++i)
            addText(doc, float(300 + (i % 3) * 2000), float(300 + (i / 3) * 900),
                    QStringLiteral("Text %1").arg(i));
        doc.touchAll();
        flush();
        const QRect area = shownArea();
        const QImage before = onScreen(area);
        QCOMPARE(differences(before, drawn(area)), 0);
        f.b->setZoom(2.0);
        flush();
        if (changeWhileZoomed)
            doc.update<core::TextElement>(
                1, [](core::TextElement& t) { t.caption = QStringLiteral("Changed meanwhile"); });
        flush();
        f.b->setZoom(1.0);
        flush();
        QCOMPARE(canvas()->view().zoom(), 1.0);
        // (Before the fresh drawing below, which draws every element.)
        const int painted = canvas()->elementsPainted();
        const QImage after = onScreen(area);
        QCOMPARE(differences(after, drawn(area)), 0);
        if (changeWhileZoomed) {
            QVERIFY(differences(after, before) > 0);
            QVERIFY(painted > 0);
        } else {
            QCOMPARE(differences(after, before), 0);
            QCOMPARE(painted, 0);
        }
    }

    // After each kind of change the screen shows what a fresh drawing gives, and it changed.
    void screenShowsTheChangedForm_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("caption of another layout") << 0;
        QTest::newRow("font size") << 1;
        QTest::newRow("alignment") << 2;
        QTest::newRow("moved") << 3;
        QTest::newRow("removed") << 4;
        QTest::newRow("brought to front") << 5;
        QTest::newRow("zoomed") << 6;
        QTest::newRow("scrolled") << 7;
        QTest::newRow("put back as it was (undo)") << 8;
        QTest::newRow("grid size") << 9;
        QTest::newRow("scrolled a whole step") << 10;
        QTest::newRow("scrolled down and back") << 11;
    }
    void screenShowsTheChangedForm() {
        QFETCH(int, change);
        document::FormDocument& doc = f.doc();
        core::SheetFormat fmt = doc.format();
        fmt.labelWidth = 20000;
        fmt.labelHeight = 30000;
        doc.setFormat(fmt);
        f.b->formatApplied();
        // Behind the texts: a box that hides the second text when it is brought to the front.
        core::ShapeElement& back = doc.createShape(doc.nextSlot());
        back.left = 300;
        back.top = 1200;
        back.width = 3000;
        back.height = 1500;
        back.fillStyle = 0;
        back.fillColor = core::rgbColour(200, 220, 255);
        addText(doc, 600, 600, QStringLiteral("One line"));
        addText(doc, 600, 1500, QStringLiteral("First\r\nSecond"));
        doc.touchAll();
        flush();
        const QRect area = shownArea();
        QVERIFY(area.width() > 200 && area.height() > 200);
        const QImage before = onScreen(area);
        const QPoint shownCorner = canvas()->pos();
        QVERIFY(!before.isNull());
        QCOMPARE(differences(before, drawn(area)), 0);

        switch (change) {
        case 0:
            doc.update<core::TextElement>(
                2, [](core::TextElement& t) { t.caption = QStringLiteral("Two\r\nlines"); });
            break;
        case 1:
            doc.update<core::TextElement>(3, [](core::TextElement& t) { t.fontSize = 20; });
            break;
        case 2:
            doc.update<core::TextElement>(3, [](core::TextElement& t) { t.alignment = 1; });
            break;
        case 3:
            doc.update<core::TextElement>(2, [](core::TextElement& t) { t.left += 900; });
            break;
        case 4:
            doc.removeObject({core::FamilyId::Textbox, 3});
            break;
        case 5:
            doc.bringToFront({core::FamilyId::Shapebox, 1});
            break;
        case 6:
            f.b->setZoom(2.0);
            break;
        case 7:
            f.b->scrollBars()->vertical()->setValue(f.b->scrollBars()->vertical()->singleStep() / 4);
            break;
        case 8: {
            const core::ElementRef ref{core::FamilyId::Textbox, 2};
            const document::ElementValue was = doc.value(ref);
            doc.update<core::TextElement>(
                2, [](core::TextElement& t) { t.caption = QStringLiteral("Changed"); });
            flush();
            QVERIFY(differences(onScreen(area), before) > 0);
            doc.restore(ref, was);
            flush();
            QCOMPARE(differences(onScreen(area), before), 0);
            // Then changed once more, as below.
            doc.update<core::TextElement>(2, [](core::TextElement& t) { t.fontBold = true; });
            break;
        }
        case 9:
            f.state().gridSize = 720;
            f.b->redrawCanvas();
            break;
        case 10:
            f.b->scrollBars()->vertical()->setValue(f.b->scrollBars()->vertical()->singleStep());
            break;
        case 11: {
            QScrollBar* bar = f.b->scrollBars()->vertical();
            bar->setValue(bar->singleStep() * 2);
            flush();
            bar->setValue(bar->singleStep());
            break;
        }
        }
        flush();
        // Where the window showed area before (the canvas may have moved under it).
        const QRect now = area.translated(-canvas()->pos() + shownCorner);
        const QImage after = onScreen(now);
        QVERIFY(differences(after, before) > 0);
        const QImage fresh = drawn(now);
        QCOMPARE(differences(after, fresh), 0);
    }
};

QTEST_MAIN(TestCanvasPaint)
#include "tst_canvaspaint.moc"
