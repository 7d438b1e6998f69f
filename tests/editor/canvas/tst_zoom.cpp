// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's zoom through real keys, wheel events and mouse drags: the ladder and its ends,
// the drop arithmetic and snapping in twips at other zooms, the grid drawn at the zoom, the
// scroll bars at the largest zoom, and the status bar's pointer position, object and zoom.

#include "EditorFixture.h"
#include "GridRecorder.h"
#include "core/Colour.h"
#include "core/Fonts.h"
#include "document/Format.h"
#include "editor/Handles.h"
#include "editor/canvas/ScrollBars.h"
#include "editor/canvas/ViewTransform.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

using core::ElementRef;
using editor::canvas::ViewTransform;

namespace {

core::SheetFormat labelFormat(float w, float h, bool metric = false) {
    core::SheetFormat f;
    f.labelWidth = w;
    f.labelHeight = h;
    f.inchUnits = !metric;
    f.mmUnits = metric;
    return f;
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
    EditorFixture f;

    editor::canvas::Canvas* canvas() { return f.b->canvas(); }
    QPoint at(double x, double y) { return canvas()->view().pixelPoint(QPointF(x, y)); }
    void drag(const QPoint& from, const QPoint& to) {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), (from + to) / 2);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }
    // A text object at a place of its own, made by its creation command.
    ElementRef textAt(float left, float top) {
        const ElementRef t = f.create("mnuText");
        f.doc().update<core::TextElement>(t.index, [left, top](core::TextElement& e) {
            e.left = left;
            e.top = top;
            e.width = 1500;
            e.height = 600;
        });
        f.b->syncAnchor(t);
        f.b->showHandles();
        return t;
    }
    void wheel(int angle, const QPoint& pos, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QWheelEvent e(QPointF(pos), QPointF(canvas()->mapToGlobal(pos)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &e);
    }

    // The bounding box of the pixels of one colour in the canvas within radius of a pixel.
    QRect colourAround(const QPoint& at, const QColor& colour, int radius = 40) {
        const QImage img = canvas()->grab().toImage();
        QRect box;
        for (int y = std::max(0, at.y() - radius); y < std::min(img.height(), at.y() + radius); ++y)
            for (int x = std::max(0, at.x() - radius); x < std::min(img.width(), at.x() + radius); ++x)
                if (img.pixelColor(x, y) == colour)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

private slots:
    void init() {
        QVERIFY(f.open());
        f.doc().setFormat(labelFormat(5040, 2880));
        f.b->formatApplied();
    }
    void cleanup() { f.close(); }

    void viewMenuSitsBetweenEditAndFormats() {
        QStringList titles;
        for (QAction* a : f.b->menuBar()->actions())
            titles << a->text();
        const qsizetype view = titles.indexOf(QStringLiteral("&View"));
        QVERIFY(view > 0);
        QCOMPARE(titles.at(view - 1), QStringLiteral("&Edit"));
        QCOMPARE(titles.at(view + 1), QStringLiteral("For&mats"));
        QStringList items;
        for (QAction* a : f.menu("mnuView")->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{QStringLiteral("Zoom &In"), QStringLiteral("Zoom &Out"),
                                     QStringLiteral("&Actual Size"), QStringLiteral("&Fit Label"), QString(),
                                     QStringLiteral("F&ront"), QStringLiteral("&Back"), QString(),
                                     QStringLiteral("Preview &Data")}));
    }

    void keysWalkTheLadder_data() {
        QTest::addColumn<QString>("keys"); // + is Ctrl++, = Ctrl+=, - Ctrl+-, 0 Ctrl+0
        QTest::addColumn<int>("percent");
        QTest::newRow("two Zoom In give 200 %") << "==" << 200;
        QTest::newRow("Ctrl++ as Ctrl+=") << "++" << 200;
        QTest::newRow("one Zoom Out gives 75 %") << "-" << 75;
        QTest::newRow("the bottom end stays at 25 %") << "------" << 25;
        QTest::newRow("the top end stays at 800 %") << "============" << 800;
        QTest::newRow("back down from the top") << "============-" << 600;
        QTest::newRow("Actual Size") << "===0" << 100;
    }
    void keysWalkTheLadder() {
        QFETCH(QString, keys);
        QFETCH(int, percent);
        for (QChar c : keys) {
            const Qt::Key k = c == u'+'   ? Qt::Key_Plus
                              : c == u'=' ? Qt::Key_Equal
                              : c == u'-' ? Qt::Key_Minus
                                          : Qt::Key_0;
            f.key(k, Qt::ControlModifier);
        }
        QCOMPARE(canvas()->view().zoomPercent(), percent);
        QCOMPARE(f.b->statusZoom()->text(), QStringLiteral("%1 %").arg(percent));
    }

    void fitLabelShowsTheWholeLabel() {
        f.doc().setFormat(labelFormat(12240, 20160)); // Legal
        f.b->formatApplied();
        QVERIFY(f.choose("mnuView", "mnuFitLabel"));
        const double z = canvas()->view().zoom();
        QVERIFY(z < 1.0);
        const QRect label = canvas()->view().pixelRect(QRectF(0, 0, 12240, 20160));
        QVERIFY(canvas()->rect().contains(label));
        QVERIFY(f.b->scrollBars()->vertical()->isHidden());
    }

    // Fit Label puts the whole label in the middle of what the canvas shows, across and down,
    // for a tall label and a wide one; the next zoom starts from the client's corner again.
    void fitLabelCentresTheLabel_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("Legal") << 12240.0 << 20160.0;
        QTest::newRow("business card") << 5040.0 << 2880.0;
        QTest::newRow("long strip") << 14400.0 << 1440.0;
    }
    void fitLabelCentresTheLabel() {
        QFETCH(double, width);
        QFETCH(double, height);
        f.doc().setFormat(labelFormat(float(width), float(height)));
        f.b->formatApplied();
        QVERIFY(f.choose("mnuView", "mnuFitLabel"));
        // What the canvas shows: the client up to the scroll bars' places.
        const int shownW = f.b->scrollBars()->vertical()->geometry().x();
        const int shownH = f.b->scrollBars()->horizontal()->geometry().y();
        const QRect label =
            canvas()->view().pixelRect(QRectF(0, 0, width, height)).translated(canvas()->pos());
        QVERIFY(QRect(0, 0, shownW, shownH).contains(label));
        QVERIFY2(std::abs(label.center().x() - shownW / 2) <= 2 &&
                     std::abs(label.center().y() - shownH / 2) <= 2,
                 qPrintable(QStringLiteral("label centre %1,%2 in %3 x %4")
                                .arg(label.center().x())
                                .arg(label.center().y())
                                .arg(shownW)
                                .arg(shownH)));
        // A click on the label's middle hits the label where it shows.
        const ElementRef t = textAt(float(width / 2 - 300), float(height / 2 - 150));
        f.clickCanvas(0, 0);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at(width / 2, height / 2));
        QCOMPARE(f.state().currentObject, std::optional<ElementRef>(t));
        f.key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(canvas()->pos(), QPoint(0, 0));
        QCOMPARE(canvas()->size(), QSize(shownW, shownH));
    }

    // A label centred by Fit Label follows a change of the format that does not set the canvas
    // back to its origin (an undo): a label that still fits is centred again, a larger one gets
    // the whole canvas from its corner.
    void fitLabelFollowsTheFormat() {
        f.doc().setFormat(labelFormat(5040, 2880));
        f.b->formatApplied();
        QVERIFY(f.choose("mnuView", "mnuFitLabel"));
        const int shownW = f.b->scrollBars()->vertical()->geometry().x();
        const int shownH = f.b->scrollBars()->horizontal()->geometry().y();
        QVERIFY(canvas()->pos() != QPoint(0, 0));
        document::changeFormat(f.doc(), labelFormat(4320, 2160), QStringLiteral("Format"));
        const QRect label = canvas()->view().pixelRect(QRectF(0, 0, 4320, 2160)).translated(canvas()->pos());
        QVERIFY(std::abs(label.center().x() - shownW / 2) <= 2 &&
                std::abs(label.center().y() - shownH / 2) <= 2);
        document::changeFormat(f.doc(), labelFormat(12240 * 3, 15840 * 3), QStringLiteral("Format"));
        QCOMPARE(canvas()->pos(), QPoint(0, 0));
        QCOMPARE(canvas()->size(), QSize(shownW, shownH));
        QVERIFY(f.b->scrollBars()->vertical()->isVisible());
    }

    // A drag of 240 x 120 pixels moves an object by that many pixels' twips at the zoom.
    void dragArithmeticAtZoom_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("200 %") << 2.0 << 1800.0 << 900.0;
        QTest::newRow("50 %") << 0.5 << 7200.0 << 3600.0;
        QTest::newRow("100 %") << 1.0 << 3600.0 << 1800.0;
    }
    void dragArithmeticAtZoom() {
        QFETCH(double, zoom);
        QFETCH(double, dx);
        QFETCH(double, dy);
        f.b->setZoom(zoom);
        const ElementRef t = textAt(300, 300);
        const QPoint from = at(600, 450);
        drag(from, from + QPoint(240, 120));
        QCOMPARE(double(f.doc().text(t.index)->left), 300 + dx);
        QCOMPARE(double(f.doc().text(t.index)->top), 300 + dy);
    }

    // Snapping is twips arithmetic: at 300 % a drag and Snap-to-Grid give what they give at 100 %.
    void snappingAt300() {
        f.b->setZoom(3.0);
        const ElementRef t = textAt(300, 300);
        // 100 x 50 pixels at 5 twips each: the object moves to 800, 550.
        const QPoint from = at(600, 450);
        drag(from, from + QPoint(100, 50));
        QCOMPARE(f.doc().text(t.index)->left, 800.f);
        QCOMPARE(f.doc().text(t.index)->top, 550.f);
        auto* snap = f.b->findChild<QPushButton*>(QStringLiteral("Snapbutton4"));
        QVERIFY(snap && snap->isVisible());
        QTest::mouseClick(snap, Qt::LeftButton);
        QCOMPARE(f.doc().text(t.index)->left, 720.f);
        QCOMPARE(f.doc().text(t.index)->top, 360.f);
        // The handles sit round the snapped object in twips, and are drawn at the zoom.
        const QRectF h7 = f.handle(7);
        QCOMPARE(canvas()->view().pixelRect(h7).width(), qRound(96 * 3 / 15.0));
    }

    // A 360-twip grid at 200 % draws a line every 48 pixels, none at the 24-pixel places of 100 %.
    void gridSpacingAt200() {
        f.state().gridSize = 360;
        f.b->setZoom(2.0);
        const QImage& img = canvas()->gridImage();
        QCOMPARE(canvas()->gridOrigin(), QPoint(0, 0));
        const QRgb green = qRgb(0, 128, 0);
        const int y = 130; // between the rows at 96 and 144, below the numbers
        for (int x : {48, 96, 144, 192, 240, 288})
            QCOMPARE(img.pixel(x, y), green);
        for (int x : {24, 72, 120, 168})
            QVERIFY(img.pixel(x, y) != green);
        QCOMPARE(img.pixel(30, 96), green);
        QVERIFY(img.pixel(30, 72) != green);
    }

    void wheelStepsAndEnds_data() {
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<int>("percent");
        QTest::newRow("one notch up") << QList<int>{120} << 150;
        QTest::newRow("one notch down") << QList<int>{-120} << 75;
        QTest::newRow("touchpad eighths add up to one step")
            << QList<int>{15, 15, 15, 15, 15, 15, 15, 15} << 150;
        QTest::newRow("seven eighths do nothing") << QList<int>{15, 15, 15, 15, 15, 15, 15} << 100;
        QTest::newRow("a huge delta stops at 800 %") << QList<int>{2000000000} << 800;
        QTest::newRow("a huge negative delta stops at 25 %") << QList<int>{-2000000000} << 25;
        QTest::newRow("direction change starts over") << QList<int>{90, -60, -60} << 75;
    }
    void wheelStepsAndEnds() {
        QFETCH(QList<int>, angles);
        QFETCH(int, percent);
        for (int a : angles)
            wheel(a, QPoint(100, 100));
        QCOMPARE(canvas()->view().zoomPercent(), percent);
    }

    void wheelWithoutCtrlDoesNotZoom() {
        wheel(120, QPoint(100, 100), Qt::NoModifier);
        QCOMPARE(canvas()->view().zoomPercent(), 100);
    }

    // Ctrl+wheel keeps the label point under the pointer where it is.
    void wheelZoomsAboutThePointer() {
        // A label that fits at 100 % and needs the scroll bars at 200 %.
        f.doc().setFormat(labelFormat(11520, 7200));
        f.b->formatApplied();
        const QPoint pointer(400, 150);
        const QPointF label = canvas()->view().twipsPoint(QPointF(pointer));
        const QPoint inClient = canvas()->mapToParent(pointer);
        wheel(240, pointer); // two notches at once
        QCOMPARE(canvas()->view().zoomPercent(), 200);
        const QPoint now = canvas()->mapToParent(canvas()->view().pixelPoint(label));
        QVERIFY(canvas()->pos() != QPoint(0, 0));
        QVERIFY2((now - inClient).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));
    }

    // At 800 % on Legal the scroll bars reach the whole label, with no overflow anywhere.
    void legalAt800ScrollsToTheEnd() {
        f.doc().setFormat(labelFormat(12240, 20160));
        f.b->formatApplied();
        f.b->setZoom(8.0);
        QScrollBar* v = f.b->scrollBars()->vertical();
        QScrollBar* h = f.b->scrollBars()->horizontal();
        QVERIFY(!v->isHidden());
        QVERIFY(!h->isHidden());
        QCOMPARE(v->maximum(), 20160);
        QCOMPARE(h->maximum(), 12240);
        v->setValue(v->maximum());
        h->setValue(h->maximum());
        // The label's bottom-right corner is at the client's top-left: all of it was reachable.
        const QPoint corner = canvas()->mapToParent(canvas()->view().pixelPoint(QPointF(12240, 20160)));
        QCOMPARE(corner, QPoint(0, 0));
        QVERIFY(canvas()->height() > 20160 * 8 / 15);
        // The grid image holds what shows, not the whole grown canvas.
        QVERIFY(canvas()->gridImage().width() <= f.b->clientArea()->width());
        QVERIFY(canvas()->gridImage().height() <= f.b->clientArea()->height());
    }

    void statusShowsPointerInTheWindowUnit_data() {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QString>("text");
        // 7.5 twips a pixel at 200 %.
        QTest::newRow("inches") << false << QPoint(96, 48) << QStringLiteral("X 0.500 in   Y 0.250 in");
        QTest::newRow("millimetres") << true << QPoint(96, 49) << QStringLiteral("X 12.7 mm   Y 6.5 mm");
    }
    void statusShowsPointerInTheWindowUnit() {
        QFETCH(bool, metric);
        QFETCH(QPoint, pixel);
        QFETCH(QString, text);
        f.doc().setFormat(labelFormat(5040, 2880, metric));
        f.b->formatApplied();
        f.b->setZoom(2.0);
        // A move with no button held, as the window system sends it to a tracking widget.
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), QPointF(canvas()->mapToGlobal(pixel)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
        QCOMPARE(f.b->statusPosition()->text(), text);
    }

    // A zoom or a scroll under a pointer that stays where it is shows the label point now under
    // it at once, without waiting for the mouse to move.
    void pointerPositionFollowsTheZoom() {
        f.doc().setFormat(labelFormat(12240, 20160));
        f.b->formatApplied();
        const QPoint pixel(96, 48);
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), QPointF(canvas()->mapToGlobal(pixel)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
        QCOMPARE(f.b->statusPosition()->text(), QStringLiteral("X 1.000 in   Y 0.500 in"));
        f.key(Qt::Key_Equal, Qt::ControlModifier); // 150 %
        QCOMPARE(f.b->statusPosition()->text(), QStringLiteral("X 0.667 in   Y 0.333 in"));
        f.key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f.b->statusPosition()->text(), QStringLiteral("X 1.000 in   Y 0.500 in"));
        // One step of the vertical bar scrolls the label up by a tenth of its height, 2016 twips,
        // which the canvas moves by in whole pixels (134 of 15 twips).
        QScrollBar* bar = f.b->scrollBars()->vertical();
        QVERIFY(bar->isVisible());
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f.b->statusPosition()->text(), QStringLiteral("X 1.000 in   Y 1.896 in"));
    }

    // Handles and line-end markers keep their size on screen at every zoom, where the mouse
    // takes them too: a handle at 400 % is grabbed where it shows and resizes the object; a
    // line's end marker moves the end.
    void decorationsKeepTheirSizeOnScreen_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("50 %") << 0.5;
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("400 %") << 4.0;
    }
    void decorationsKeepTheirSizeOnScreen() {
        QFETCH(double, zoom);
        const ElementRef sq = f.create("mnuSquare");
        f.doc().update<core::TextElement>(sq.index, [](core::TextElement& e) {
            e.left = 300;
            e.top = 300;
            e.width = 1500;
            e.height = 1200;
        });
        f.b->syncAnchor(sq);
        f.b->showHandles();
        f.b->setZoom(zoom);
        const QRectF b = f.doc().bounds(sq);
        // Handle 3 lies outside the bottom-right corner; the screen shows it 96 twips square at
        // 100 % (6 or 7 pixels of 15 twips, red inside a black edge) whatever the zoom.
        const QPoint corner = at(b.right(), b.bottom());
        const QRect red = colourAround(corner, QColor(255, 0, 0), 10);
        QVERIFY2(red.width() >= 4 && red.width() <= 5 && red.height() >= 4 && red.height() <= 5,
                 qPrintable(QStringLiteral("%1 x %2").arg(red.width()).arg(red.height())));
        QVERIFY(std::abs(red.left() - corner.x()) <= 2 && std::abs(red.top() - corner.y()) <= 2);

        // A drag of the handle where it shows makes the object wider and higher.
        const QPoint grab = red.center();
        QTest::mousePress(canvas(), Qt::LeftButton, {}, grab);
        QTest::mouseMove(canvas(), grab + QPoint(20, 20));
        QTest::mouseMove(canvas(), grab + QPoint(40, 40));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, grab + QPoint(40, 40));
        QVERIFY2(f.doc().bounds(sq).width() > b.width(),
                 qPrintable(QString::number(f.doc().bounds(sq).width())));

        const ElementRef l = f.create("mnuLine");
        const core::LineElement* line = f.doc().line(l.index);
        const QPoint end = at(line->x2, line->y2);
        const QRect marker = colourAround(end, core::toQColor(f.b->decorations().markers[1].colour), 10);
        QVERIFY2(marker.width() >= 6 && marker.width() <= 7,
                 qPrintable(QStringLiteral("%1 x %2").arg(marker.width()).arg(marker.height())));
        const QPointF before(line->x2, line->y2);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, marker.center());
        QTest::mouseMove(canvas(), marker.center() + QPoint(15, 25));
        QTest::mouseMove(canvas(), marker.center() + QPoint(30, 50));
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, marker.center() + QPoint(30, 50));
        line = f.doc().line(l.index);
        QVERIFY(QPointF(line->x2, line->y2) != before);
    }

    // At 50 % the grid's numbers along the top still lie apart: each ends before the next
    // begins (fewer are written where they would overlap).
    void gridNumbersDoNotOverlapAt50() {
        f.doc().setFormat(labelFormat(12240, 15840, true));
        f.b->formatApplied();
        f.state().gridSize = 576; // 1 cm
        GridRecorder r;
        canvas()->setGridRecorder(&r);
        f.key(Qt::Key_Minus, Qt::ControlModifier);
        r.clear();
        f.key(Qt::Key_Minus, Qt::ControlModifier);
        canvas()->setGridRecorder(nullptr);
        QCOMPARE(canvas()->view().zoomPercent(), 50);
        const QFontMetrics fm(core::elementFont(QStringLiteral("MS Sans Serif"), 9.75, true, false, false));
        QList<QPair<QPointF, QString>> top;
        for (const auto& t : r.texts)
            if (t.first.y() == 0)
                top << t;
        QVERIFY(top.size() >= 3);
        for (int i = 1; i < top.size(); ++i) {
            const int end = at(top[i - 1].first.x(), 0).x() + fm.horizontalAdvance(top[i - 1].second);
            QVERIFY2(end < at(top[i].first.x(), 0).x(),
                     qPrintable(top[i - 1].second + " runs into" + top[i].second));
        }
    }

    void statusShowsTheCurrentObject() {
        QVERIFY(f.b->statusObject()->text().isEmpty());
        const ElementRef t = textAt(300, 300);
        f.b->selectObject(t);
        QCOMPARE(f.b->statusObject()->text(), QStringLiteral("Text   1.042 in \u00d7 0.417 in"));
        const ElementRef sq = f.create("mnuSquare");
        QVERIFY(sq.isValid());
        QTRY_VERIFY(f.b->statusObject()->text().startsWith(QStringLiteral("Rectangle   ")));
        // Clicking the empty canvas clears the selection and the field.
        f.clickCanvas(4800, 2700);
        QTRY_VERIFY(f.b->statusObject()->text().isEmpty());
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
