// SPDX-License-Identifier: GPL-3.0-or-later
// Locking through the Tools menu and the mouse: the Locked command with its check mark, the
// question on a click of a locked object, and what locking stops (dragging) and what it does not.

#include "Arrange.h"
#include "EditorFixture.h"
#include "files/FormFile.h"

using core::ElementRef;
using core::FamilyId;

class TestLocking : public QObject {
    Q_OBJECT
    EditorFixture f;

    QAction* locked() { return f.action("mnuLocked"); }
    // The Tools menu opened and closed again, as a user looks at it.
    bool lockedEnabledInMenu() {
        QMenu* m = f.openMenu("mnuTools");
        const bool on = m && locked()->isEnabled();
        f.closeMenu(m);
        return on;
    }
    // An object made by its command and placed at (1500, 1500), 1500 x 300 (a square's shape
    // with its anchor).
    ElementRef placeAt1500(const char* command = "mnuText") {
        const ElementRef t = f.create(command);
        core::ElementBase* e = arrangeElement(f.doc(), t);
        e->left = 1500;
        e->top = 1500;
        e->width = 1500;
        e->height = 300;
        if (core::TextElement* label = arrangeText(f.doc(), t.index); label && t.family == FamilyId::Textbox)
            label->autoSize = false;
        if (core::ShapeElement* s = arrangeShape(f.doc(), t.index); s && t.family == FamilyId::Textbox) {
            s->left = s->top = 1500;
            s->width = 1500;
            s->height = 300;
        }
        f.doc().touchAll();
        return t;
    }

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void lockAndUnlock() {
        const ElementRef t = f.create("mnuText");
        f.state().setChanged(false);
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QCOMPARE(f.doc().text(t.index)->dragMode, std::int16_t(0));
        QVERIFY(locked()->isChecked());
        // The selection and the handles stay.
        QCOMPARE(f.state().currentObject, std::optional<ElementRef>(t));
        QVERIFY(f.handlesShown());
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QCOMPARE(f.doc().text(t.index)->dragMode, std::int16_t(1));
        QVERIFY(!locked()->isChecked());
        // A lock is no change of the form.
        QVERIFY(!f.state().changed());
    }

    // Every kind locks on its own element: the anchor of a shape or line, the image, the
    // rotated text.
    void everyKindLocks_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("rotated text") << QByteArray("mnuRotated");
        QTest::newRow("square") << QByteArray("mnuSquare");
        QTest::newRow("line") << QByteArray("mnuLine");
        QTest::newRow("bar code") << QByteArray("mnuBarcode");
        QTest::newRow("image") << QByteArray("mnuGraphics");
    }
    void everyKindLocks() {
        QFETCH(QByteArray, command);
        f.dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
        const ElementRef ref = f.create(command.constData());
        QVERIFY(ref.isValid());
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QCOMPARE(f.doc().element(ref)->dragMode, std::int16_t(0));
    }

    // With no current object the entry is disabled; the check mark stays as it was.
    void nothingSelected() {
        QVERIFY(!lockedEnabledInMenu());
        const ElementRef t = f.create("mnuText");
        QVERIFY(lockedEnabledInMenu());
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QVERIFY(locked()->isChecked());
        f.clickCanvas(6000, 4000); // the empty canvas
        QVERIFY(!f.state().currentObject);
        QVERIFY(!lockedEnabledInMenu());
        locked()->setEnabled(true);
        locked()->trigger(); // reached anyway: nothing changes
        QVERIFY(locked()->isChecked());
        QCOMPARE(f.doc().text(t.index)->dragMode, std::int16_t(0));
    }

    // The check mark shows the current object's own state, so one click locks a new object
    // after another one was locked.
    void checkMarkFollowsTheCurrentObject() {
        const ElementRef a = f.create("mnuText");
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        const ElementRef b = f.create("mnuSquare");
        QMenu* m = f.openMenu("mnuTools");
        QVERIFY(m);
        QVERIFY(!locked()->isChecked());
        f.clickItem(m, "mnuLocked");
        QCOMPARE(f.doc().text(b.index)->dragMode, std::int16_t(0));
        QCOMPARE(f.doc().text(a.index)->dragMode, std::int16_t(0));
        QVERIFY(locked()->isChecked());
    }

    // A click on a locked object asks; No leaves it locked and unselected. Images and rotated
    // texts ask as text labels do, and a square asks through its anchor.
    void unlockQuestion_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("yes");
        for (const char* c : {"mnuText", "mnuRotated", "mnuGraphics", "mnuSquare"}) {
            QTest::addRow("%s, Yes unlocks", c) << QByteArray(c) << true;
            QTest::addRow("%s, No keeps the lock", c) << QByteArray(c) << false;
        }
    }
    void unlockQuestion() {
        QFETCH(QByteArray, command);
        QFETCH(bool, yes);
        f.dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
        const ElementRef t = placeAt1500(command.constData());
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        f.clickCanvas(6000, 4000);
        QVERIFY(!f.state().currentObject);
        f.dialogs.messageAnswers << (yes ? core::MsgResult::Yes : core::MsgResult::No);
        f.clickCanvas(2010, 1605);
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        const DialogCall q = f.dialogs.last(QStringLiteral("message"));
        QCOMPARE(q.text, QStringLiteral("This object is locked.  Press Yes to unlock."));
        QCOMPARE(q.title, QStringLiteral("Locked"));
        QCOMPARE(q.buttons, core::MsgButtons::YesNo);
        QCOMPARE(q.icon, core::MsgIcon::Question);
        QCOMPARE(f.doc().element(t)->dragMode, std::int16_t(yes ? 1 : 0));
        QCOMPARE(locked()->isChecked(), !yes);
        QVERIFY(!f.state().currentObject);
        QVERIFY(!f.handlesShown());
        // The next drag moves and selects it only when it was unlocked (a press that does not
        // end on the locked object is no click: nothing is asked).
        QTest::mousePress(f.b->canvas(), Qt::LeftButton, {}, EditorFixture::px(2010, 1605));
        QTest::mouseMove(f.b->canvas(), EditorFixture::px(3015, 2100));
        QTest::mouseRelease(f.b->canvas(), Qt::LeftButton, {}, EditorFixture::px(3015, 2100));
        QCOMPARE(f.doc().element(t)->left, yes ? 2505.f : 1500.f);
        QCOMPARE(f.state().currentObject.has_value(), yes);
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
    }

    // A click on a movable object asks nothing.
    void movableObjectAsksNothing() {
        placeAt1500();
        f.clickCanvas(2010, 1605);
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
    }

    // Locking only stops dragging: the current object still resizes with its handles.
    void lockedObjectStillResizes() {
        const ElementRef a = placeAt1500("mnuSquare");
        f.b->showHandles();
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QVERIFY(f.handlesShown());
        const QPointF h2 = f.handle(2).center(); // right middle
        QTest::mousePress(f.b->canvas(), Qt::LeftButton, {}, EditorFixture::px(h2.x(), h2.y()));
        QTest::mouseMove(f.b->canvas(), EditorFixture::px(h2.x() + 300, h2.y()));
        QTest::mouseRelease(f.b->canvas(), Qt::LeftButton, {}, EditorFixture::px(h2.x() + 300, h2.y()));
        QVERIFY2(f.doc().text(a.index)->width > 1700,
                 qPrintable(QString::number(f.doc().text(a.index)->width)));
        QCOMPARE(f.doc().shape(a.index)->width, f.doc().text(a.index)->width);
        QCOMPARE(f.doc().text(a.index)->dragMode, std::int16_t(0));
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
    }

    // Locked stays locked through the form file.
    void lockSurvivesSaving() {
        const ElementRef t = f.create("mnuText");
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        document::FormDocument back;
        QString message;
        QVERIFY2(files::parseFormFile(files::formFileBytes(f.doc()), back, &message), qPrintable(message));
        QVERIFY(back.text(t.index));
        QCOMPARE(back.text(t.index)->dragMode, std::int16_t(0));
    }
};

QTEST_MAIN(TestLocking)
#include "tst_locking.moc"
