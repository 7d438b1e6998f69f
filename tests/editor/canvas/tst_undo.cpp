// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the real window: mouse drags and keys, the Edit menu's entries and their
// names, a saved file in between, the text field's own undo first, the clean state, creation and
// the counters, runs of keys as one step, and the fresh history of a standard format.

#include "EditorFixture.h"
#include "document/FormDocument.h"
#include "document/Format.h"
#include "document/History.h"
#include "editor/Handles.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/TextPanel.h"
#include "files/FormFile.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRandomGenerator>

using core::ElementRef;
using core::FamilyId;

class TestUndo : public QObject {
    Q_OBJECT
    EditorFixture f;

    QPoint centreOf(const ElementRef& ref) {
        return f.b->canvas()->view().pixelPoint(f.doc().bounds(ref).center());
    }
    void drag(const QPoint& from, const QPoint& to) {
        QWidget* c = f.b->canvas();
        QTest::mousePress(c, Qt::LeftButton, {}, from);
        QTest::mouseMove(c, (from + to) / 2);
        QTest::mouseMove(c, to);
        QTest::mouseRelease(c, Qt::LeftButton, {}, to);
    }
    // The left edge of text slot 1 as the saved file has it.
    float savedLeft(const QString& path) {
        document::FormDocument read;
        if (!files::readFormFile(path, read))
            return -1;
        const core::TextElement* e = read.text(1);
        return e ? e->left : -1;
    }
    void save(const QString& path) {
        f.dialogs.fileAnswers << path;
        f.key(Qt::Key_S, Qt::ControlModifier);
    }
    QString undoText() { return f.action("mnuUndo")->text(); }
    QString redoText() { return f.action("mnuRedo")->text(); }

    // Everything undo and redo put back for the slots and rotated texts in use.
    using Snapshot = std::vector<document::ElementValue>;
    Snapshot snapshot() {
        Snapshot s;
        for (int i = 1; i <= f.doc().slotCount() + 1; ++i)
            for (FamilyId fam : {FamilyId::Textbox, FamilyId::Shapebox, FamilyId::Linebox})
                s.push_back(f.doc().value({fam, i}));
        for (int i = 1; i <= f.doc().rotatedCount() + 1; ++i)
            s.push_back(f.doc().value({FamilyId::Rotextbox, i}));
        return s;
    }
    // A click on a list's entry, as a user makes it (nothing happens on a disabled list).
    static void clickEntry(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    static int rowOf(QListWidget* list, const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text)
                return i;
        return -1;
    }

private slots:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // Drag, save; Ctrl+Z puts the object back and Ctrl+Y moves it again, as the saved file
    // shows each time; the clean state follows.
    void dragUndoRedoThroughASavedFile() {
        const ElementRef t = f.create("mnuText");
        const float x0 = f.doc().text(t.index)->left;
        const QPoint from = centreOf(t);
        drag(from, from + QPoint(100, 50));
        QCOMPARE(f.doc().text(t.index)->left, x0 + 1500);
        QCOMPARE(undoText(), QStringLiteral("&Undo Move"));
        const QString path = f.dir.filePath(QStringLiteral("moved.frm"));
        save(path);
        QVERIFY(!f.state().changed());
        QCOMPARE(savedLeft(path), x0 + 1500);

        f.b->focusUtility();
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0);
        QVERIFY(f.state().changed()); // it is not the form that was saved
        QCOMPARE(redoText(), QStringLiteral("&Redo Move"));
        f.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(savedLeft(path), x0);
        QVERIFY(!f.state().changed());

        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0 + 1500);
        QVERIFY(f.state().changed());
        f.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(savedLeft(path), x0 + 1500);
        // Ctrl+Shift+Z redoes as Ctrl+Y does.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0);
        f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0 + 1500);
        // Back at the saved state: unchanged again.
        QVERIFY(!f.state().changed());
    }

    // While the text field has typing of its own, Ctrl+Z takes that back; then the form's.
    void textFieldUndoWins() {
        const ElementRef t = f.create("mnuText");
        QPlainTextEdit* field = f.objects()->textPanel()->field;
        QVERIFY(field);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        f.keys(QStringLiteral("Hello"));
        QCOMPARE(f.doc().text(t.index)->caption, QStringLiteral("Hello"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(field->toPlainText() != QStringLiteral("Hello"));
        QVERIFY(f.doc().exists(t));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        for (int i = 0; i < 10 && field->document()->isUndoAvailable(); ++i)
            f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!field->document()->isUndoAvailable());
        QVERIFY(f.doc().exists(t));
        // Nothing left in the field: the form's last change, the creation, goes.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.doc().exists(t));
    }

    // Edit > Undo from the menu while typing is the same command as Ctrl+Z: the typing comes
    // back with Redo, from the menu as from the keys, and Redo stays on until it has.
    void menuUndoWhileTypingKeepsRedo_data() {
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("Edit menu") << true << QByteArray();
        QTest::newRow("Ctrl+Z and Ctrl+Y") << false << QByteArray();
        QTest::newRow("Edit menu, a rectangle first") << true << QByteArray("mnuSquare");
        QTest::newRow("keys, a rectangle first") << false << QByteArray("mnuSquare");
        QTest::newRow("Edit menu, a line first") << true << QByteArray("mnuLine");
        QTest::newRow("Edit menu, focus on the canvas") << true << QByteArray("canvas");
        QTest::newRow("keys, focus on the canvas") << false << QByteArray("canvas");
    }
    void menuUndoWhileTypingKeepsRedo() {
        QFETCH(bool, menu);
        QFETCH(QByteArray, before);
        const bool canvas = before == "canvas";
        if (!before.isEmpty() && !canvas)
            f.create(before.constData());
        const ElementRef t = f.create("mnuText");
        QPlainTextEdit* field = f.objects()->textPanel()->field;
        f.keys(QStringLiteral("Hello World"));
        QCOMPARE(f.doc().text(t.index)->caption, QStringLiteral("Hello World"));
        if (canvas)
            f.b->focusUtility();
        if (menu)
            QVERIFY(f.choose("mnuEdit", "mnuUndo"));
        else
            f.key(Qt::Key_Z, Qt::ControlModifier);
        const QString undone = field->toPlainText();
        QVERIFY(undone != QStringLiteral("Hello World"));
        QVERIFY(f.doc().text(t.index)->caption != QStringLiteral("Hello World"));
        if (!canvas)
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QVERIFY(f.action("mnuRedo")->isEnabled());
        if (menu)
            QVERIFY(f.choose("mnuEdit", "mnuRedo"));
        else
            f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(field->toPlainText(), QStringLiteral("Hello World"));
        QCOMPARE(f.doc().text(t.index)->caption, QStringLiteral("Hello World"));
    }

    // A property step puts back everything it changed, the panel's side effects too: a border
    // of 5 turns the style to "Inside", a line of 3 turns it solid; Ctrl+Z brings back the
    // width and the style (in the form and in the panel), Ctrl+Y both again.
    void propertyStepPutsBackItsSideEffects_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("firstStyle"); // an entry chosen first; -1 keeps "Solid"
        QTest::newRow("rectangle border 5, solid") << QByteArray("mnuSquare") << "5" << -1;
        QTest::newRow("rectangle border 5, dotted") << QByteArray("mnuSquare") << "5" << 3;
        QTest::newRow("circle border 2, dashed") << QByteArray("mnuCircle") << "2" << 2;
        QTest::newRow("line width 3, dotted") << QByteArray("mnuLine") << "3" << 2;
    }
    void propertyStepPutsBackItsSideEffects() {
        QFETCH(QByteArray, command);
        QFETCH(QString, width);
        QFETCH(int, firstStyle);
        const ElementRef t = f.create(command.constData());
        const bool line = command == "mnuLine";
        QListWidget* widths =
            line ? f.objects()->linePanel()->lineWidthList : f.objects()->shapePanel()->thicknessList;
        QListWidget* styles =
            line ? f.objects()->linePanel()->lineStyleList : f.objects()->shapePanel()->borderStyleList;
        QVERIFY(widths->isVisible());
        if (firstStyle >= 0)
            clickEntry(styles, firstStyle);
        const QString styleBefore = styles->currentItem()->text();
        if (firstStyle < 0)
            QCOMPARE(styleBefore, QStringLiteral("Solid"));
        const Snapshot before = snapshot();
        clickEntry(widths, rowOf(widths, width));
        QVERIFY(styles->currentItem()->text() != styleBefore);
        const Snapshot after = snapshot();
        QVERIFY(after != before);

        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(snapshot() == before);
        QCOMPARE(f.state().currentObject, std::optional<ElementRef>(t));
        QCOMPARE(styles->currentItem()->text(), styleBefore);
        QCOMPARE(widths->currentItem()->text(), QStringLiteral("1"));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(snapshot() == after);
        QCOMPARE(widths->currentItem()->text(), width);
    }

    // Random runs of clicks on the Shape and Line Panels' lists, the way a user makes them: the
    // history leads back through exactly the forms seen after each click and forward again.
    void randomPanelClicksUndoExactly_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 2024u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomPanelClicksUndoExactly() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const ElementRef shape = f.create("mnuSquare");
        const ElementRef line = f.create("mnuLine");
        auto* sp = f.objects()->shapePanel();
        auto* lp = f.objects()->linePanel();
        std::vector<Snapshot> seen{snapshot()};
        for (int i = 0; i < 40; ++i) {
            const bool onShape = random.bounded(2) == 0;
            f.b->selectObject(onShape ? shape : line);
            QListWidget* lists[3] = {sp->thicknessList, sp->borderStyleList, sp->fillStyleList};
            QListWidget* list = onShape ? lists[random.bounded(3)]
                                        : (random.bounded(2) ? lp->lineWidthList : lp->lineStyleList);
            if (!list->isEnabled() || !list->isVisible())
                continue;
            const int steps = document::History::of(f.doc())->count();
            clickEntry(list, int(random.bounded(list->count())));
            QCoreApplication::processEvents();
            if (document::History::of(f.doc())->count() != steps)
                seen.push_back(snapshot());
        }
        QVERIFY(seen.size() > 5);
        f.b->focusUtility();
        for (std::size_t k = seen.size() - 1; k > 0; --k) {
            f.key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(snapshot() == seen[k - 1], qPrintable(QStringLiteral("undo to state %1").arg(k - 1)));
        }
        for (std::size_t k = 1; k < seen.size(); ++k) {
            f.key(Qt::Key_Y, Qt::ControlModifier);
            QVERIFY2(snapshot() == seen[k], qPrintable(QStringLiteral("redo to state %1").arg(k)));
        }
    }

    // Undoing a creation removes the object; the counters stay, so the next object gets the
    // next slot; redo brings the object back in its own slot.
    void creationUndoAndTheCounters() {
        const ElementRef first = f.create("mnuText");
        QCOMPARE(first.index, 1);
        f.b->focusUtility();
        QCOMPARE(undoText(), QStringLiteral("&Undo New Text Object"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.doc().exists(first));
        QCOMPARE(f.doc().slotCount(), 1);
        QVERIFY(!f.action("mnuUndo")->isEnabled());
        QCOMPARE(undoText(), QStringLiteral("&Undo"));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(f.doc().exists(first));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        const ElementRef second = f.create("mnuSquare");
        QCOMPARE(second.index, 2);
        QVERIFY(f.doc().exists({FamilyId::Shapebox, 2}));
        // The new step ends the redo of the first object.
        QVERIFY(!f.action("mnuRedo")->isEnabled());
        f.b->focusUtility();
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.doc().exists(second));
        QVERIFY(!f.doc().exists({FamilyId::Shapebox, 2}));
        QCOMPARE(f.doc().slotCount(), 2);
    }

    // A removal, taken back and done again, named in the Edit menu.
    void removalNamesItsEntries() {
        const ElementRef t = f.create("mnuSquare");
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        QVERIFY(f.choose("mnuObjects", "mnuRemove"));
        QVERIFY(!f.doc().exists(t));
        QCOMPARE(undoText(), QStringLiteral("&Undo Remove Object"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.doc().exists(t));
        QVERIFY(f.doc().exists({FamilyId::Shapebox, t.index}));
        QCOMPARE(redoText(), QStringLiteral("&Redo Remove Object"));
        QCOMPARE(undoText(), QStringLiteral("&Undo New Rectangle"));
        // The object came back selected, its handles round where it is.
        QCOMPARE(f.state().currentObject, std::optional<ElementRef>(t));
        QVERIFY(f.handlesShown());
        QCOMPARE(f.b->decorations().handles[3].rect, editor::handleRects(f.doc().bounds(t))[3]);
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(!f.doc().exists(t));
        // Nothing is left selected once the object is gone again.
        QVERIFY(!f.state().currentObject);
        QVERIFY(!f.handlesShown());
    }

    // After undo and redo the object the step concerned is selected where it now is, as a click
    // selects it: handles round a moved text (its panel shown), markers on a line's ends; a step
    // of the sheet format selects nothing.
    void theUndoneObjectIsSelected() {
        const ElementRef t = f.create("mnuText");
        f.clickCanvas(4500, 2600); // empty label: nothing selected
        const QPoint from = centreOf(t);
        drag(from, from + QPoint(60, 40));
        f.clickCanvas(4500, 2600);
        QVERIFY(!f.state().currentObject);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.state().currentObject, std::optional<ElementRef>(t));
        QVERIFY(f.handlesShown());
        QCOMPARE(f.b->decorations().handles[0].rect, editor::handleRects(f.doc().bounds(t))[0]);
        QVERIFY(!f.b->findChild<QWidget*>(QStringLiteral("Textpanel"))->isHidden());
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.b->decorations().handles[0].rect, editor::handleRects(f.doc().bounds(t))[0]);

        // A line's creation, undone and redone: its end markers come back on its ends.
        const ElementRef l = f.create("mnuLine");
        f.clickCanvas(4500, 2600);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.doc().exists(l));
        QVERIFY(!f.state().currentObject);
        QVERIFY(!f.markersShown());
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.state().currentObject, std::optional<ElementRef>(l));
        QVERIFY(f.markersShown());
        const core::LineElement* line = f.doc().line(l.index);
        QCOMPARE(f.b->decorations().markers[0].rect.center(), QPointF(line->x1, line->y1));

        // A step of the sheet format concerns no object.
        f.b->applyStandardFormat(0);
        core::SheetFormat wider = f.doc().format();
        wider.labelWidth += 720;
        document::changeFormat(f.doc(), wider, QStringLiteral("Format"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.state().currentObject);
        QVERIFY(!f.handlesShown());
    }

    // Two drags of one object are two steps.
    void twoDragsAreTwoSteps() {
        const ElementRef t = f.create("mnuText");
        const float x0 = f.doc().text(t.index)->left;
        QPoint from = centreOf(t);
        drag(from, from + QPoint(20, 0));
        from = centreOf(t);
        drag(from, from + QPoint(20, 0));
        QCOMPARE(f.doc().text(t.index)->left, x0 + 600);
        f.b->focusUtility();
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0 + 300);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0);
    }

    // A run of arrow keys on one object is one step; a drag after it is another.
    void keyRunIsOneStep() {
        const ElementRef t = f.create("mnuSquare");
        const float x0 = f.doc().text(t.index)->left;
        f.b->focusUtility();
        for (int i = 0; i < 5; ++i)
            f.key(Qt::Key_Right);
        QVERIFY(f.doc().text(t.index)->left > x0);
        const float moved = f.doc().text(t.index)->left;
        const QPoint from = centreOf(t);
        drag(from, from + QPoint(20, 0));
        // A shape offers no text commands; the Edit menu with its Undo stays, and the keys work.
        QVERIFY(f.menu("mnuEdit")->menuAction()->isEnabled());
        QVERIFY(f.action("mnuUndo")->isEnabled());
        QVERIFY(!f.action("mnuAscii")->isEnabled());
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, moved);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0);
        // The shape went back with its anchor.
        QCOMPARE(f.doc().shape(t.index)->left, x0);
    }

    // Undo of a lock, and of a move of a locked object's last place: nothing half-done.
    void lockedObjects() {
        const ElementRef t = f.create("mnuText");
        f.b->focusUtility();
        QVERIFY(f.choose("mnuTools", "mnuLocked"));
        QCOMPARE(f.doc().text(t.index)->dragMode, std::int16_t(0));
        QCOMPARE(undoText(), QStringLiteral("&Undo Lock"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->dragMode, std::int16_t(1));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f.doc().exists(t));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->dragMode, std::int16_t(0));
    }

    // Selecting objects of every kind, by a click or by a press that takes hold, changes nothing
    // of the form: no step comes of it, and what there was to redo stays.
    void selectingIsNoStep_data() {
        QTest::addColumn<QByteArray>("command");
        for (const char* c :
             {"mnuText", "mnuRotated", "mnuLine", "mnuSquare", "mnuCircle", "mnuBarcode", "mnuPostnet"})
            QTest::newRow(c) << QByteArray(c);
    }
    void selectingIsNoStep() {
        QFETCH(QByteArray, command);
        const ElementRef t = f.create(command.constData());
        const ElementRef other = f.create("mnuText");
        f.b->focusUtility();
        f.key(Qt::Key_Z, Qt::ControlModifier); // the second object goes again
        QVERIFY(!f.doc().exists(other));
        auto* h = document::History::of(f.doc());
        const int steps = h->count();
        QVERIFY(h->canRedo());
        QTest::mouseClick(f.b->canvas(), Qt::LeftButton, {}, centreOf(t));
        QCoreApplication::processEvents();
        QTest::mouseClick(f.b->canvas(), Qt::LeftButton, {}, centreOf(t));
        QCoreApplication::processEvents();
        QCOMPARE(h->count(), steps);
        QVERIFY(h->canRedo());
        QCOMPARE(redoText(), QStringLiteral("&Redo New Text Object"));
    }

    // A standard format starts a fresh history.
    void standardFormatStartsAfresh() {
        f.create("mnuText");
        QVERIFY(document::History::of(f.doc())->canUndo());
        f.b->applyStandardFormat(0);
        QVERIFY(!document::History::of(f.doc())->canUndo());
        QVERIFY(!f.action("mnuUndo")->isEnabled());
    }

    // New/Clear and Open start a fresh history too.
    void newAndOpenStartAfresh() {
        f.create("mnuText");
        const QString path = f.dir.filePath(QStringLiteral("one.frm"));
        save(path);
        f.create("mnuSquare");
        f.dialogs.messageAnswers << core::MsgResult::Ok; // discard the square
        f.dialogs.fileAnswers << path;
        f.key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!document::History::of(f.doc())->canUndo());
        QCOMPARE(f.doc().elementCount(), 1);
        f.create("mnuText");
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        f.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.doc().elementCount(), 0);
        QVERIFY(!document::History::of(f.doc())->canUndo());
    }

    // A refused Open keeps the form and its history as they were: the clean state is still the
    // file last saved, so undo and redo never make an unsaved form look saved.
    void failedOpenKeepsTheCleanState() {
        const ElementRef t = f.create("mnuText");
        const QString path = f.dir.filePath(QStringLiteral("saved.frm"));
        save(path);
        const float x0 = f.doc().text(t.index)->left;
        const QPoint from = centreOf(t);
        drag(from, from + QPoint(100, 0));
        QVERIFY(f.state().changed());

        const QString bad = f.dir.filePath(QStringLiteral("bad.frm"));
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("name,street\r\nAnn,Elm\r\n");
        out.close();
        f.dialogs.messageAnswers << core::MsgResult::Ok << core::MsgResult::Ok; // discard; the refusal
        f.dialogs.fileAnswers << bad;
        f.key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0 + 1500);
        QVERIFY(f.state().changed());

        // Undo goes back to the saved form; redo away from it.
        f.b->focusUtility();
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0);
        QVERIFY(!f.state().changed());
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.doc().text(t.index)->left, x0 + 1500);
        QVERIFY(f.state().changed());
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
