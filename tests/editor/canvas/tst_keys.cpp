// SPDX-License-Identifier: GPL-3.0-or-later
// The Form Editor's keys through real key events on the focused control: the 12-twip and grid
// steps of the arrow keys (a line moves both ends), keys in the panels' text fields, and Delete
// with and without text to edit.

#include "Arrange.h"
#include "EditorFixture.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/TextPanel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using core::ElementRef;
using core::FamilyId;

class TestKeys : public QObject {
    Q_OBJECT
    EditorFixture f;

    QWidget* focusUtility() {
        f.b->focusUtility();
        return f.b->utility();
    }

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void arrowSteps_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("grid");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("expected");
        const int none = Qt::NoModifier;
        QTest::newRow("right 100 -> 108") << int(Qt::Key_Right) << none << 360 << 100.f << 108.f;
        QTest::newRow("right 108 -> 120") << int(Qt::Key_Right) << none << 360 << 108.f << 120.f;
        QTest::newRow("left 6 -> 0") << int(Qt::Key_Left) << none << 360 << 6.f << 0.f;
        QTest::newRow("left 0 -> -12") << int(Qt::Key_Left) << none << 360 << 0.f << -12.f;
        QTest::newRow("up 30 -> 12") << int(Qt::Key_Up) << none << 360 << 30.f << 12.f;
        QTest::newRow("down 500 -> 504") << int(Qt::Key_Down) << none << 360 << 500.f << 504.f;
        QTest::newRow("shift+down 500 -> 720")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 360 << 500.f << 720.f;
        QTest::newRow("ctrl+up 500 -> 0")
            << int(Qt::Key_Up) << int(Qt::ControlModifier) << 360 << 500.f << 0.f;
        QTest::newRow("alt+right 1000 -> 1080")
            << int(Qt::Key_Right) << int(Qt::AltModifier) << 360 << 1000.f << 1080.f;
        QTest::newRow("shift+left metric 1000 -> 576")
            << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 288 << 1000.f << 576.f;
        QTest::newRow("shift+down, grid 0: 12 twips")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 0 << 500.f << 504.f;
        QTest::newRow("shift+down, grid -360: 12 twips")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << -360 << 500.f << 504.f;
    }
    void arrowSteps() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, grid);
        QFETCH(float, start);
        QFETCH(float, expected);
        const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
        const ElementRef t = f.create("mnuText");
        core::TextElement* e = arrangeText(f.doc(), t.index);
        (horizontal ? e->left : e->top) = start;
        const float other = horizontal ? e->top : e->left;
        f.state().gridSize = std::int16_t(grid);
        f.state().setChanged(false);
        focusUtility();
        f.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        e = arrangeText(f.doc(), t.index);
        QCOMPARE(horizontal ? e->left : e->top, expected);
        QCOMPARE(horizontal ? e->top : e->left, other);
        // The handles follow and the form is changed.
        QVERIFY(f.handlesShown());
        QCOMPARE(f.handle(7).topLeft(), QPointF(e->left - 96, e->top - 96));
        QVERIFY(f.state().changed());
    }

    // Two presses: 100, 108, 120.
    void twoPresses() {
        const ElementRef t = f.create("mnuText");
        arrangeText(f.doc(), t.index)->left = 100;
        focusUtility();
        f.key(Qt::Key_Right);
        QCOMPARE(f.doc().text(t.index)->left, 108.f);
        f.key(Qt::Key_Right);
        QCOMPARE(f.doc().text(t.index)->left, 120.f);
    }

    // A key held down repeats; the object moves once, when the key goes up.
    void heldKeyMovesOnce() {
        const ElementRef t = f.create("mnuText");
        arrangeText(f.doc(), t.index)->left = 100;
        QWidget* u = focusUtility();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(u, &press);
            if (i < 2) {
                QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
                QApplication::sendEvent(u, &repeat);
            }
        }
        QCOMPARE(f.doc().text(t.index)->left, 100.f);
        QTest::keyRelease(u, Qt::Key_Right);
        QCOMPARE(f.doc().text(t.index)->left, 108.f);
    }

    // Squares and circles take their shape with them; a locked object moves too.
    void shapeFollowsItsAnchor() {
        const ElementRef a = f.create("mnuCircle"); // (300, 100)
        arrangeText(f.doc(), a.index)->dragMode = 0;
        focusUtility();
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.doc().bounds(a), QRectF(300, 360, 720, 720));
        QCOMPARE(f.doc().bounds({FamilyId::Shapebox, a.index}), QRectF(300, 360, 720, 720));
    }

    // A line moves both ends, each aligned to the step; the anchor and the markers follow.
    void lineMovesBothEnds() {
        const ElementRef a = f.create("mnuLine"); // (200, 200) - (1280, 200)
        focusUtility();
        f.state().setChanged(false);
        f.key(Qt::Key_Right);
        core::LineElement* l = arrangeLine(f.doc(), a.index);
        QCOMPARE(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(204, 200, 1284, 200));
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        l = arrangeLine(f.doc(), a.index);
        QCOMPARE(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(204, 360, 1284, 360));
        // A flat line: the anchor is 192 twips high round the first end's height.
        QCOMPARE(f.doc().bounds(a), QRectF(204, 264, 1080, 192));
        QVERIFY(f.markersShown());
        QVERIFY(!f.handlesShown());
        QCOMPARE(f.b->decorations().markers[1].rect.topLeft(), QPointF(1284 - 48, 360 - 48));
        QVERIFY(f.state().changed());
    }

    // Keys typed into the panels' text fields belong to the text: the object stays.
    void textFieldsKeepTheirKeys_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("Text Panel field") << QByteArray("mnuText");
        QTest::newRow("Rotated Text Panel field") << QByteArray("mnuRotated");
    }
    void textFieldsKeepTheirKeys() {
        QFETCH(QByteArray, command);
        const ElementRef t = f.create(command.constData());
        QWidget* field = QApplication::focusWidget();
        QVERIFY(field);
        QCOMPARE(field->property("tag").toString(), QStringLiteral("input"));
        f.keys(QStringLiteral("Hi"));
        const QRectF before = f.doc().bounds(t);
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(f.doc().bounds(t), before);
    }

    // Arrow keys in a list box change its entry and move the object as well.
    void listBoxArrowsMoveTheObject() {
        const ElementRef a = f.create("mnuSquare");
        QListWidget* list = f.objects()->shapePanel()->thicknessList;
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        f.key(Qt::Key_Down);
        QCOMPARE(f.doc().text(a.index)->top, 108.f);
        QCOMPARE(list->currentRow(), 1);
    }

    // Delete in the Text Panel's field asks to remove the object only when the field is empty;
    // with text in it the key edits the text.
    void deleteInTheTextField() {
        const ElementRef t = f.create("mnuText");
        QPlainTextEdit* field = f.objects()->textPanel()->field;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        f.keys(QStringLiteral("AB"));
        f.key(Qt::Key_Home);
        f.key(Qt::Key_Delete);
        QCOMPARE(field->toPlainText(), QStringLiteral("B"));
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
        // Deleting the last character empties the field before the key goes up: the release
        // then asks to remove the object.
        f.dialogs.messageAnswers << core::MsgResult::Cancel;
        f.key(Qt::Key_Delete);
        QCOMPARE(field->toPlainText(), QString());
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        QCOMPARE(f.dialogs.last(QStringLiteral("message")).text,
                 QStringLiteral("Are you sure you want to delete this text object (empty)?"));
        QVERIFY(f.doc().exists(t));
        // OK removes it.
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        f.key(Qt::Key_Delete);
        QVERIFY(!f.doc().exists(t));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Delete with a list box focused asks to remove the current object.
    void deleteWithAListFocused() {
        const ElementRef a = f.create("mnuSquare");
        QListWidget* list = f.objects()->shapePanel()->fillStyleList;
        list->setFocus();
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        f.key(Qt::Key_Delete);
        QCOMPARE(f.dialogs.last(QStringLiteral("message")).text,
                 QStringLiteral("Are you sure you want to delete this Square/Rectangle object?"));
        QVERIFY(!f.doc().exists(a));
        QVERIFY(!f.doc().exists({FamilyId::Shapebox, a.index}));
    }

    // Delete on the canvas with nothing selected asks nothing and only hides the panels.
    void deleteWithNothingSelected() {
        const ElementRef t = f.create("mnuText");
        f.clickCanvas(6000, 3000); // the empty canvas
        QVERIFY(!f.state().currentObject);
        f.b->panelFrame(editor::PanelId::Text)->show();
        focusUtility();
        f.key(Qt::Key_Delete);
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
        QVERIFY(f.doc().exists(t));
        QVERIFY(f.b->panelFrame(editor::PanelId::Text)->isHidden());
    }

    // Keys of another window are not the editor's.
    void otherWindowsKeys() {
        const ElementRef t = f.create("mnuText");
        arrangeText(f.doc(), t.index)->left = 100;
        QLineEdit other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.activateWindow();
        QApplication::setActiveWindow(&other);
        other.setFocus();
        QTest::keyClick(other.windowHandle(), Qt::Key_Right);
        QTest::keyClick(other.windowHandle(), Qt::Key_Delete);
        QCOMPARE(f.doc().text(t.index)->left, 100.f);
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
    }

    // Other keys on the canvas move nothing and leave the form unchanged.
    void otherKeysChangeNothing() {
        const ElementRef t = f.create("mnuText");
        const QRectF before = f.doc().bounds(t);
        f.state().setChanged(false);
        focusUtility();
        f.key(Qt::Key_A);
        f.key(Qt::Key_Shift);
        f.key(Qt::Key_PageDown);
        QCOMPARE(f.doc().bounds(t), before);
        QVERIFY(!f.state().changed());
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
