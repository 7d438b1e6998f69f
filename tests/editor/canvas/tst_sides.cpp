// SPDX-License-Identifier: GPL-3.0-or-later
// The front and the back in the Form Editor, through the tab strip, View > Front / Back and the
// keyboard: each side keeps its objects, the selection goes with a switch, a drag on the back
// is undone as "Move (Back)" and Ctrl+Z brings the back into view to undo it there.

#include "EditorFixture.h"

#include <QTabBar>

using core::ElementRef;

class TestSides : public QObject {
    Q_OBJECT
    EditorFixture f;

    QTabBar* tabs() { return f.b->findChild<QTabBar*>(QStringLiteral("Sidetabs")); }
    QPoint centreOf(const ElementRef& ref) {
        return f.b->canvas()->view().pixelPoint(f.doc().bounds(ref).center());
    }
    void drag(const QPoint& from, const QPoint& to) {
        editor::canvas::Canvas* c = f.b->canvas();
        QTest::mousePress(c, Qt::LeftButton, {}, from);
        QTest::mouseMove(c, (from + to) / 2);
        QTest::mouseMove(c, to);
        QTest::mouseRelease(c, Qt::LeftButton, {}, to);
    }
    void clickTab(int index) {
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center());
    }

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void tabsAndViewItemsSwitchTheSideShown() {
        QVERIFY(tabs());
        QCOMPARE(tabs()->count(), 2);
        QCOMPARE(tabs()->tabText(1), QStringLiteral("Back"));
        const ElementRef front = f.create("mnuText");
        QVERIFY(f.state().currentObject.has_value());
        clickTab(1);
        QCOMPARE(f.doc().side(), document::Side::Back);
        QVERIFY(f.action("mnuBack")->isChecked());
        // The front's object is not on the canvas of the back, and nothing is selected.
        QVERIFY(!f.state().currentObject.has_value());
        QVERIFY(!f.doc().exists(front));
        const ElementRef back = f.create("mnuText");
        QVERIFY(f.doc().exists(back));
        QVERIFY(f.choose("mnuView", "mnuFront"));
        QCOMPARE(f.doc().side(), document::Side::Front);
        QCOMPARE(tabs()->currentIndex(), 0);
        QVERIFY(f.action("mnuFront")->isChecked());
        QCOMPARE(f.doc().design(document::Side::Back).elementCount(), 1);
        QCOMPARE(f.doc().elementCount(), 1);
    }

    // The clipboard carries objects from one side to the other.
    void copyOnTheFrontPastesOnTheBack() {
        const ElementRef t = f.create("mnuText");
        f.doc().update<core::TextElement>(t.index,
                                          [](core::TextElement& e) { e.caption = QStringLiteral("Both"); });
        f.b->focusUtility();
        f.key(Qt::Key_C, Qt::ControlModifier);
        clickTab(1);
        QCOMPARE(f.doc().elementCount(), 0);
        f.b->focusUtility();
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.doc().side(), document::Side::Back);
        bool found = false;
        f.doc().textboxes.forEach(
            [&](int, const core::TextElement& e) { found = found || e.caption == QLatin1String("Both"); });
        QVERIFY(found);
        QCOMPARE(f.doc().design(document::Side::Front).elementCount(), 1);
    }

    void undoOfABackStepShowsTheBack() {
        clickTab(1);
        const ElementRef t = f.create("mnuText");
        const float x0 = f.doc().text(t.index)->left;
        const QPoint from = centreOf(t);
        drag(from, from + QPoint(100, 0));
        QCOMPARE(f.doc().text(t.index)->left, x0 + 1500);
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Move (Back)"));
        clickTab(0);
        QCOMPARE(f.doc().side(), document::Side::Front);
        f.b->focusUtility();
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().side(), document::Side::Back);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(f.doc().text(t.index)->left, x0);
        // The object the step moved is selected again, on the back.
        QVERIFY(f.state().currentObject.has_value());
        QCOMPARE(f.state().currentObject->index, t.index);
    }
};

QTEST_MAIN(TestSides)
#include "tst_sides.moc"
