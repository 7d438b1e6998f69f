// SPDX-License-Identifier: GPL-3.0-or-later
// Snap-to-Grid through the real buttons of the property panels: the rule for text, rotated text
// and images, the rule for squares and circles (the shape follows its anchor), the line-end
// rule, and grid sizes of zero or below.

#include "Arrange.h"
#include "EditorFixture.h"
#include "document/Geometry.h"
#include "editor/canvas/Snap.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/TextPanel.h"

#include <QLineEdit>
#include <QPushButton>

using core::ElementRef;
using core::FamilyId;
using editor::canvas::Snap;

class TestSnap : public QObject {
    Q_OBJECT
    EditorFixture f;

    QPushButton* snapButton(const char* name) { return f.b->findChild<QPushButton*>(QLatin1String(name)); }

    // Makes an object of a kind by its creation command; images take the fixture picture.
    ElementRef make(const QString& kind) {
        if (kind == QLatin1String("image")) {
            f.dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
            return f.create("mnuGraphics");
        }
        if (kind == QLatin1String("rotated"))
            return f.create("mnuRotated");
        return f.create("mnuText");
    }
    static const char* buttonOf(const QString& kind) {
        if (kind == QLatin1String("image"))
            return "Snapbutton3";
        if (kind == QLatin1String("rotated"))
            return "Command3";
        return "Snapbutton4";
    }

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // The arithmetic alone, with the rounding of the whole-number division.
    void arithmetic_data() {
        QTest::addColumn<int>("rule"); // 0 snapDown, 1 snapLineEnd, 2 stepBack, 3 stepForward
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("grid");
        QTest::addColumn<double>("expected");
        QTest::newRow("down: above the first line") << 0 << 1000.0 << 360 << 720.0;
        QTest::newRow("down: on the first line stays") << 0 << 360.0 << 360 << 360.0;
        QTest::newRow("down: before the first line stays") << 0 << 300.0 << 360 << 300.0;
        QTest::newRow("down: negative stays") << 0 << -500.0 << 360 << -500.0;
        QTest::newRow("down: rounds the value first") << 0 << 719.5 << 360 << 720.0;
        QTest::newRow("line: 650 reaches 720") << 1 << 650.0 << 360 << 720.0;
        QTest::newRow("line: 500 falls to 360") << 1 << 500.0 << 360 << 360.0;
        QTest::newRow("line: 430 falls to 360") << 1 << 430.0 << 360 << 360.0;
        QTest::newRow("line: metric 230 + 57.6 rounds to 288") << 1 << 230.0 << 288 << 288.0;
        QTest::newRow("line: metric 229 + 57.6 stays below") << 1 << 229.0 << 288 << 0.0;
        QTest::newRow("line: negative truncates toward zero") << 1 << -500.0 << 360 << -360.0;
        QTest::newRow("back: 6 by 12") << 2 << 6.0 << 12 << 0.0;
        QTest::newRow("back: 0 by 12") << 2 << 0.0 << 12 << -12.0;
        QTest::newRow("forward: 100 by 12") << 3 << 100.0 << 12 << 108.0;
        QTest::newRow("forward: 500 by 360") << 3 << 500.0 << 360 << 720.0;
        QTest::newRow("zero grid leaves the value") << 0 << 1000.0 << 0 << 1000.0;
        QTest::newRow("zero grid leaves a line end") << 1 << 650.0 << 0 << 650.0;
        QTest::newRow("negative grid leaves the value") << 0 << 1000.0 << -360 << 1000.0;
        QTest::newRow("zero step leaves the value") << 3 << 100.0 << 0 << 100.0;
    }
    void arithmetic() {
        QFETCH(int, rule);
        QFETCH(double, value);
        QFETCH(int, grid);
        QFETCH(double, expected);
        const double got = rule == 0   ? document::snapDown(value, grid)
                           : rule == 1 ? document::snapLineEnd(value, grid)
                           : rule == 2 ? document::stepBack(value, grid)
                                       : document::stepForward(value, grid);
        QCOMPARE(got, expected);
    }

    void textRotatedAndImage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("grid");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("expectedLeft");
        QTest::addColumn<float>("expectedTop");
        QTest::newRow("text 1000,300") << "text" << 360 << 1000.f << 300.f << 720.f << 300.f;
        QTest::newRow("text on the line") << "text" << 360 << 360.f << 361.f << 360.f << 360.f;
        QTest::newRow("text metric") << "text" << 288 << 1000.f << 1000.f << 864.f << 864.f;
        QTest::newRow("rotated 1000,300") << "rotated" << 360 << 1000.f << 300.f << 720.f << 300.f;
        QTest::newRow("image 1500,2000") << "image" << 360 << 1500.f << 2000.f << 1440.f << 1800.f;
    }
    void textRotatedAndImage() {
        QFETCH(QString, kind);
        QFETCH(int, grid);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(float, expectedLeft);
        QFETCH(float, expectedTop);
        const ElementRef ref = make(kind);
        QVERIFY(ref.isValid());
        core::ElementBase* e = arrangeElement(f.doc(), ref);
        e->left = left;
        e->top = top;
        const float w = e->width, h = e->height;
        f.state().gridSize = std::int16_t(grid);
        f.state().setChanged(false);
        QTest::mouseClick(snapButton(buttonOf(kind)), Qt::LeftButton);
        e = arrangeElement(f.doc(), ref);
        QCOMPARE(e->left, expectedLeft);
        QCOMPARE(e->top, expectedTop);
        QCOMPARE(e->width, w);
        QCOMPARE(e->height, h);
        // showHandles: round the new place, and the form is changed.
        QVERIFY(f.handlesShown());
        QCOMPARE(f.handle(7).topLeft(), QPointF(expectedLeft - 96, expectedTop - 96));
        QVERIFY(f.state().changed());
        // The keys act on the canvas afterwards.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.b->utility()));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A square of 1000 x 500 at (1000, 1000) with the 1/4 inch grid becomes 720 x 360 at
    // (720, 720), and its shape takes the same bounds.
    void squareAndCircle_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("square") << QByteArray("mnuSquare");
        QTest::newRow("circle") << QByteArray("mnuCircle");
    }
    void squareAndCircle() {
        QFETCH(QByteArray, command);
        const ElementRef a = f.create(command.constData());
        core::TextElement* anchor = arrangeText(f.doc(), a.index);
        anchor->left = 1000;
        anchor->top = 1000;
        anchor->width = 1000;
        anchor->height = 500;
        f.state().setChanged(false);
        QTest::mouseClick(snapButton("Snapbutton2"), Qt::LeftButton);
        QCOMPARE(f.doc().bounds(a), QRectF(720, 720, 720, 360));
        QCOMPARE(f.doc().bounds({FamilyId::Shapebox, a.index}), QRectF(720, 720, 720, 360));
        QCOMPARE(f.handle(3).topLeft(), QPointF(1440, 1080));
        QVERIFY(f.state().changed());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.b->utility()));
    }

    // Each end coordinate goes down to its grid line unless it lies within a fifth of a step
    // below the next one; the anchor is refitted and the markers sit on the new ends.
    void lineEnds_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("650 to 720") << 650.f << 720.f;
        QTest::newRow("500 to 360") << 500.f << 360.f;
        QTest::newRow("430 to 360") << 430.f << 360.f;
    }
    void lineEnds() {
        QFETCH(float, value);
        QFETCH(float, expected);
        const ElementRef a = f.create("mnuLine");
        core::LineElement* l = arrangeLine(f.doc(), a.index);
        // Both ends on the same remainder, 1440 (a multiple of 360) apart each way.
        l->x1 = value;
        l->y1 = value;
        l->x2 = value + 1440;
        l->y2 = value + 1440;
        f.state().setChanged(false);
        QTest::mouseClick(snapButton("Snapbutton"), Qt::LeftButton);
        l = arrangeLine(f.doc(), a.index);
        QCOMPARE(l->x1, expected);
        QCOMPARE(l->y1, expected);
        QCOMPARE(l->x2, expected + 1440);
        QCOMPARE(l->y2, expected + 1440);
        QCOMPARE(f.doc().bounds(a), QRectF(expected, expected, 1440, 1440));
        QVERIFY(f.markersShown());
        QVERIFY(!f.handlesShown());
        QCOMPARE(f.b->decorations().markers[0].rect.topLeft(), QPointF(expected - 48, expected - 48));
        QCOMPARE(f.b->decorations().markers[1].rect.topLeft(),
                 QPointF(expected + 1440 - 48, expected + 1440 - 48));
        QVERIFY(f.state().changed());
    }

    // A nearly horizontal line keeps an anchor 192 twips high round its first end.
    void flatLineKeepsItsGrabArea() {
        // As created, (200, 200) - (1280, 200): 200 and 1280 lie 200 above a grid line, which is
        // not within a fifth of a step of the next one.
        const ElementRef a = f.create("mnuLine");
        QTest::mouseClick(snapButton("Snapbutton"), Qt::LeftButton);
        const core::LineElement* l = f.doc().line(a.index);
        QCOMPARE(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(0, 0, 1080, 0));
        QCOMPARE(f.doc().bounds(a), QRectF(0, -96, 1080, 192));
    }

    // With no grid (zero or below) nothing moves and the form is not marked as changed.
    void noGridNoSnap_data() {
        QTest::addColumn<int>("grid");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -360;
    }
    void noGridNoSnap() {
        QFETCH(int, grid);
        f.state().gridSize = std::int16_t(grid);
        const ElementRef t = f.create("mnuText");
        arrangeText(f.doc(), t.index)->left = 1000;
        f.state().setChanged(false);
        QTest::mouseClick(snapButton("Snapbutton4"), Qt::LeftButton);
        QCOMPARE(f.doc().text(t.index)->left, 1000.f);
        const ElementRef s = f.create("mnuSquare");
        arrangeText(f.doc(), s.index)->width = 1000;
        f.state().setChanged(false);
        QTest::mouseClick(snapButton("Snapbutton2"), Qt::LeftButton);
        QCOMPARE(f.doc().text(s.index)->width, 1000.f);
        const ElementRef l = f.create("mnuLine");
        arrangeLine(f.doc(), l.index)->x1 = 650;
        f.state().setChanged(false);
        QTest::mouseClick(snapButton("Snapbutton"), Qt::LeftButton);
        QCOMPARE(f.doc().line(l.index)->x1, 650.f);
        QVERIFY(!f.state().changed());
    }

    // After a click on the empty canvas there is no current object: the buttons of a panel
    // that is still on the screen change nothing.
    void noCurrentObject() {
        const ElementRef t = f.create("mnuText");
        arrangeText(f.doc(), t.index)->left = 1000;
        f.state().clearSelection();
        f.state().setChanged(false);
        QTest::mouseClick(snapButton("Snapbutton4"), Qt::LeftButton);
        QCOMPARE(f.doc().text(t.index)->left, 1000.f);
        QVERIFY(!f.state().changed());
    }

    // A locked object that is still current snaps like any other.
    void lockedObjectSnaps() {
        const ElementRef t = f.create("mnuText");
        arrangeText(f.doc(), t.index)->left = 1000;
        arrangeText(f.doc(), t.index)->dragMode = 0;
        QTest::mouseClick(snapButton("Snapbutton4"), Qt::LeftButton);
        QCOMPARE(f.doc().text(t.index)->left, 720.f);
        QCOMPARE(f.doc().text(t.index)->dragMode, std::int16_t(0));
    }
};

QTEST_MAIN(TestSnap)
#include "tst_snap.moc"
