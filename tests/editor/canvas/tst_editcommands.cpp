// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu on the panels' text fields with the system clipboard, the enabling of the Edit
// and Objects menus when they open, and Remove Object with its confirmation for every kind.

#include "EditorFixture.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/TextPanel.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

using core::ElementRef;
using core::FamilyId;

namespace {

QClipboard* clipboard() {
    return QGuiApplication::clipboard();
}

} // namespace

class TestEditCommands : public QObject {
    Q_OBJECT
    EditorFixture f;

    const char* const kEdit[5] = {"mnuUndo", "mnuCut", "mnuCopy", "mnuPaste", "mnuAscii"};

    // The enabled state of Undo, Cut, Copy, Paste and ASCII Char as the opened Edit menu shows it.
    QList<bool> editEntries() {
        QMenu* m = f.openMenu("mnuEdit");
        QList<bool> on;
        for (const char* name : kEdit)
            on << (m && f.action(name)->isEnabled());
        f.closeMenu(m);
        return on;
    }
    QString focusedText() {
        QWidget* w = QApplication::focusWidget();
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            return p->toPlainText();
        return QStringLiteral("<no field>");
    }
    QString caption(const ElementRef& ref) {
        if (ref.family == FamilyId::Rotextbox)
            return f.doc().rotated(ref.index)->caption.trimmed();
        return f.doc().text(ref.index)->caption;
    }
    // Selects "ell" of "Hello" with the keyboard.
    void selectEll() {
        f.key(Qt::Key_Home);
        f.key(Qt::Key_Right);
        for (int i = 0; i < 3; ++i)
            f.key(Qt::Key_Right, Qt::ShiftModifier);
    }

private slots:
    void init() {
        QVERIFY(f.open());
        clipboard()->clear();
    }
    void cleanup() { f.close(); }

    // "Hello" with "ell" selected: Cut leaves "Ho" and puts "ell" on the clipboard, Paste after
    // the H gives "Hello" again, Copy copies without changing the text, Undo takes back the
    // last edit. The object's text follows the field.
    void cutCopyPasteUndo_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("Text Panel") << QByteArray("mnuText");
        QTest::newRow("Rotated Text Panel") << QByteArray("mnuRotated");
    }
    void cutCopyPasteUndo() {
        QFETCH(QByteArray, command);
        const ElementRef t = f.create(command.constData());
        QVERIFY(EditorFixture::isInput(QApplication::focusWidget()));
        f.keys(QStringLiteral("Hello"));
        selectEll();
        // Selection, empty clipboard, something to undo: all but Paste.
        QCOMPARE(editEntries(), (QList<bool>{true, true, true, false, true}));

        QVERIFY(f.choose("mnuEdit", "mnuCut"));
        QCOMPARE(focusedText(), QStringLiteral("Ho"));
        QCOMPARE(clipboard()->text(), QStringLiteral("ell"));
        QCOMPARE(caption(t), QStringLiteral("Ho"));
        // The caret is after the H, nothing is selected: Cut and Copy are disabled now.
        QCOMPARE(editEntries(), (QList<bool>{true, false, false, true, true}));

        QVERIFY(f.choose("mnuEdit", "mnuPaste"));
        QCOMPARE(focusedText(), QStringLiteral("Hello"));
        QCOMPARE(caption(t), QStringLiteral("Hello"));

        clipboard()->setText(QStringLiteral("other"));
        selectEll();
        QVERIFY(f.choose("mnuEdit", "mnuCopy"));
        QCOMPARE(clipboard()->text(), QStringLiteral("ell"));
        QCOMPARE(focusedText(), QStringLiteral("Hello"));

        QVERIFY(f.choose("mnuEdit", "mnuUndo"));
        QCOMPARE(focusedText(), QStringLiteral("Ho"));
        QCOMPARE(caption(t), QStringLiteral("Ho"));
    }

    // With the focus on the focus holder (after a panel button or a drop) the text entries are
    // off: Cut and Copy act on the selected object instead, Paste waits for objects on the
    // clipboard (text is not enough) and ASCII Char stays off; Undo takes back the form's last
    // change, the typing. With nothing selected Cut and Copy are off too.
    void focusElsewhereDisablesAll() {
        f.create("mnuText");
        f.keys(QStringLiteral("Hello"));
        clipboard()->setText(QStringLiteral("x"));
        f.b->focusUtility();
        QCOMPARE(editEntries(), (QList<bool>{true, true, true, false, false}));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo Typing"));
        f.key(Qt::Key_Escape);
        QVERIFY(!f.state().currentObject);
        QCOMPARE(editEntries(), (QList<bool>{true, false, false, false, false}));
    }

    // A field without an edit of its own to take back offers the form's (the creation); a
    // clipboard with text turns Paste on.
    void undoAndPasteFollowTheirState() {
        f.create("mnuText");
        QCOMPARE(editEntries(), (QList<bool>{true, false, false, false, true}));
        QCOMPARE(f.action("mnuUndo")->text(), QStringLiteral("&Undo New Text Object"));
        clipboard()->setText(QStringLiteral("x"));
        QCOMPARE(editEntries(), (QList<bool>{true, false, false, true, true}));
    }

    // The shortcut acts on the state of the moment, not on the one the menu last showed.
    void shortcutActsOnTheCurrentState() {
        const ElementRef t = f.create("mnuText");
        f.keys(QStringLiteral("Hello"));
        f.b->focusUtility();
        // The canvas has the focus: Cut and Copy are the selected object's.
        QCOMPARE(editEntries(), (QList<bool>{true, true, true, false, false}));
        f.objects()->textPanel()->field->setFocus();
        selectEll();
        f.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(focusedText(), QStringLiteral("Ho"));
        QCOMPARE(clipboard()->text(), QStringLiteral("ell"));
        QCOMPARE(caption(t), QStringLiteral("Ho"));
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(focusedText(), QStringLiteral("Hello"));
        QVERIFY(f.action("mnuPaste")->isEnabled());
    }

    // Ctrl+A is Save As with the focus on the focus holder; in the Text Panel's text field it
    // selects the text, and what is typed then replaces it (the form is not saved under that
    // name). Ctrl+Shift+S is Save As from the field too; Ctrl+X and Ctrl+V stay with the field.
    void ctrlASelectsAllInATextField() {
        QLineEdit* utility = f.b->utility();
        f.b->focusUtility();
        QCOMPARE(QApplication::focusWidget(), utility);
        f.dialogs.fileAnswers << std::nullopt;
        QTest::keyClick(utility, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(f.dialogs.last(QStringLiteral("save")).text, QStringLiteral("Save As"));

        const ElementRef t = f.create("mnuText");
        auto* field = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
        QVERIFY(field && EditorFixture::isInput(field));
        f.keys(QStringLiteral("Hello"));
        f.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(field->textCursor().selectedText(), QStringLiteral("Hello"));
        f.keys(QStringLiteral("*Import*[Name]"));
        QCOMPARE(field->toPlainText(), QStringLiteral("*Import*[Name]"));
        QCOMPARE(caption(t), QStringLiteral("*Import*[Name]"));
        QCOMPARE(f.dialogs.count(QStringLiteral("save")), 1);
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("*Import*[Name].frm"))));

        f.dialogs.fileAnswers << std::nullopt;
        f.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.dialogs.count(QStringLiteral("save")), 2);
        QCOMPARE(f.dialogs.last(QStringLiteral("save")).text, QStringLiteral("Save As"));

        field->setFocus();
        field->setPlainText(QStringLiteral("Hello"));
        selectEll();
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(field->toPlainText(), QStringLiteral("Ho"));
        QCOMPARE(clipboard()->text(), QStringLiteral("ell"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->toPlainText(), QStringLiteral("Hello"));
        QCOMPARE(caption(t), QStringLiteral("Hello"));
        QCOMPARE(f.dialogs.count(QStringLiteral("save")), 2);
    }

    // After a rectangle, line, circle or image was selected, the Edit menu stays available: a
    // user of the menus takes a move back with Edit > Undo (with the object still selected and
    // after a click on the empty canvas), and redoes it; the text entries stay off. A new blank
    // form has the menu too, with nothing to undo.
    void editMenuUndoesAfterEveryKind_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("rectangle") << QByteArray("mnuSquare");
        QTest::newRow("line") << QByteArray("mnuLine");
        QTest::newRow("circle") << QByteArray("mnuCircle");
        QTest::newRow("image") << QByteArray("mnuGraphics");
    }
    void editMenuUndoesAfterEveryKind() {
        QFETCH(QByteArray, command);
        f.dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
        const ElementRef ref = f.create(command.constData());
        QVERIFY(ref.isValid());
        const float x0 = f.doc().bounds(ref).left();
        f.b->focusUtility();
        f.key(Qt::Key_Right);
        QVERIFY(f.doc().bounds(ref).left() > x0);
        const float moved = f.doc().bounds(ref).left();
        QVERIFY(f.menu("mnuEdit")->menuAction()->isEnabled());
        // Undo on; Cut and Copy take the selected object (the canvas has the focus); no ASCII Char.
        const QList<bool> entries = editEntries();
        QCOMPARE(entries.value(0), true);
        QCOMPARE(entries.value(1), true);
        QCOMPARE(entries.value(2), true);
        QCOMPARE(entries.value(4), false);
        QVERIFY(f.choose("mnuEdit", "mnuUndo"));
        QCOMPARE(f.doc().bounds(ref).left(), x0);
        QVERIFY(f.choose("mnuEdit", "mnuRedo"));
        QCOMPARE(f.doc().bounds(ref).left(), moved);

        f.clickCanvas(6000, 4000); // the empty canvas: nothing selected
        QVERIFY(!f.state().currentObject);
        QVERIFY(f.menu("mnuEdit")->menuAction()->isEnabled());
        QVERIFY(f.choose("mnuEdit", "mnuUndo"));
        QCOMPARE(f.doc().bounds(ref).left(), x0);

        f.dialogs.messageAnswers << core::MsgResult::Ok; // discard the changes
        QVERIFY(f.choose("mnuFile", "mnuNew"));
        QCOMPARE(f.doc().elementCount(), 0);
        QVERIFY(f.menu("mnuEdit")->menuAction()->isEnabled());
        QMenu* m = f.openMenu("mnuEdit");
        QVERIFY(m);
        QVERIFY(!f.action("mnuUndo")->isEnabled());
        f.closeMenu(m);
        f.create("mnuSquare");
        f.b->focusUtility();
        QVERIFY(f.choose("mnuEdit", "mnuUndo"));
        QCOMPARE(f.doc().elementCount(), 0);
    }

    // The Edit menu's commands never act on the text of a control that is not a panel's text
    // field: with the focus there they cut, copy and paste the selected objects.
    void commandsIgnoreOtherControls() {
        const ElementRef square = f.create("mnuSquare");
        clipboard()->setText(QStringLiteral("x"));
        f.action("mnuCut")->setEnabled(true);
        f.action("mnuCut")->trigger();
        QVERIFY(!f.doc().exists(square));
        QVERIFY(clipboard()->mimeData()->hasFormat(QStringLiteral("application/x-lumetta-objects")));
        f.action("mnuPaste")->setEnabled(true);
        f.action("mnuPaste")->trigger();
        QCOMPARE(f.doc().objectKind(*f.state().currentObject), core::ObjectKind::Square);
        f.action("mnuUndo")->setEnabled(true);
        f.action("mnuUndo")->trigger();
        QCOMPARE(f.doc().elementCount(), 0);
        QCOMPARE(f.b->utility()->text(), QString());
    }

    // Each kind's confirmation; OK removes the object's elements, hides the handles, markers and
    // panels, disables the Edit menu and leaves the counters and `changed` alone.
    void removeEveryKind_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("question");
        const QString sure = QStringLiteral("Are you sure you want to delete this ");
        QTest::newRow("text") << QByteArray("mnuText") << "Hello" << sure + "text object (Hello)?";
        QTest::newRow("empty text") << QByteArray("mnuText") << "" << sure + "text object (empty)?";
        QTest::newRow("bar code") << QByteArray("mnuBarcode") << "" << sure + "bar code object?";
        QTest::newRow("postnet") << QByteArray("mnuPostnet") << "" << sure + "Postnet object?";
        QTest::newRow("circle") << QByteArray("mnuCircle") << "" << sure + "Circle/Oval object?";
        QTest::newRow("square") << QByteArray("mnuSquare") << "" << sure + "Square/Rectangle object?";
        QTest::newRow("line") << QByteArray("mnuLine") << "" << sure + "Line object?";
        QTest::newRow("rotated text") << QByteArray("mnuRotated") << "" << sure + "Rotatable Text object?";
        QTest::newRow("image") << QByteArray("mnuGraphics") << ""
                               << sure + "graphics object (" LUMETTA_FIXTURES
                                         "/objects/raster_300x150_nores.png)?";
    }
    void removeEveryKind() {
        QFETCH(QByteArray, command);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        f.create("mnuText"); // slot 1 stays
        f.dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
        const ElementRef ref = f.create(command.constData());
        QVERIFY(ref.isValid());
        f.keys(typed);
        const int slotCount = f.doc().slotCount(), images = f.doc().imageCount(),
                  rotated = f.doc().rotatedCount();
        const int before = f.doc().elementCount();
        const int elements =
            ref.family == FamilyId::Textbox &&
                    (command == "mnuCircle" || command == "mnuSquare" || command == "mnuLine")
                ? 2
                : 1;
        f.state().setChanged(false);
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        QVERIFY(f.choose("mnuObjects", "mnuRemove"));
        const DialogCall q = f.dialogs.last(QStringLiteral("message"));
        QCOMPARE(q.text, question);
        QCOMPARE(q.title, QString()); // the program's title
        QCOMPARE(q.buttons, core::MsgButtons::OkCancel);
        QCOMPARE(q.icon, core::MsgIcon::Question);
        QVERIFY(!f.doc().exists(ref));
        QVERIFY(!f.doc().exists({FamilyId::Shapebox, ref.index}) || ref.family != FamilyId::Textbox);
        QVERIFY(!f.doc().exists({FamilyId::Linebox, ref.index}) || ref.family != FamilyId::Textbox);
        QCOMPARE(f.doc().elementCount(), before - elements);
        QCOMPARE(f.doc().slotCount(), slotCount);
        QCOMPARE(f.doc().imageCount(), images);
        QCOMPARE(f.doc().rotatedCount(), rotated);
        QVERIFY(!f.state().currentObject);
        QVERIFY(!f.handlesShown());
        QVERIFY(!f.b->decorations().markers[0].visible && !f.b->decorations().markers[1].visible);
        for (auto id : {editor::PanelId::Text, editor::PanelId::RotatedText, editor::PanelId::Graphics,
                        editor::PanelId::Line, editor::PanelId::Shape})
            QVERIFY(f.b->panelFrame(id)->isHidden());
        // The Edit menu stays available; its text commands are withdrawn with the object.
        QVERIFY(f.menu("mnuEdit")->menuAction()->isEnabled());
        for (const char* name : {"mnuCut", "mnuCopy", "mnuPaste", "mnuAscii"})
            QVERIFY2(!f.action(name)->isEnabled(), name);
        QVERIFY(!f.state().changed());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Removing a circle destroys its shape and its anchor; the slot stays counted and the next
    // object takes the slot after it.
    void circleLeavesAHole() {
        f.create("mnuText");
        const ElementRef c = f.create("mnuCircle");
        f.create("mnuText");
        QCOMPARE(f.doc().slotCount(), 3);
        f.state().currentObject = c;
        f.b->showHandles();
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        QVERIFY(f.choose("mnuObjects", "mnuRemove"));
        QVERIFY(!f.doc().text(c.index));
        QVERIFY(!f.doc().shape(c.index));
        QCOMPARE(f.doc().slotCount(), 3);
        QCOMPARE(f.create("mnuSquare").index, 4);
    }

    // Cancel keeps the object, its handles and its panel; for an image the handles and the
    // Graphics Panel go all the same.
    void cancelKeeps_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("furnitureStays");
        QTest::newRow("text") << QByteArray("mnuText") << int(editor::PanelId::Text) << true;
        QTest::newRow("square") << QByteArray("mnuSquare") << int(editor::PanelId::Shape) << true;
        QTest::newRow("image") << QByteArray("mnuGraphics") << int(editor::PanelId::Graphics) << false;
    }
    void cancelKeeps() {
        QFETCH(QByteArray, command);
        QFETCH(int, panel);
        QFETCH(bool, furnitureStays);
        f.dialogs.fileAnswers << QStringLiteral(LUMETTA_FIXTURES "/objects/raster_300x150_nores.png");
        const ElementRef ref = f.create(command.constData());
        f.dialogs.messageAnswers << core::MsgResult::Cancel;
        QVERIFY(f.choose("mnuObjects", "mnuRemove"));
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        QVERIFY(f.doc().exists(ref));
        QCOMPARE(f.handlesShown(), furnitureStays);
        QCOMPARE(f.b->panelFrame(editor::PanelId(panel))->isVisible(), furnitureStays);
    }

    // An older horizontal line read from a form file is removed like a line.
    void olderLineIsRemoved() {
        const int slot = f.doc().nextSlot();
        core::TextElement& a = f.doc().createText(slot);
        a.tag = QStringLiteral("hline");
        a.left = 600;
        a.top = 600;
        a.width = 1440;
        a.height = 96;
        f.doc().createLine(slot);
        const ElementRef ref{FamilyId::Textbox, slot};
        f.b->selectObject(ref);
        f.b->showHandles();
        f.dialogs.messageAnswers << core::MsgResult::Ok;
        QVERIFY(f.choose("mnuObjects", "mnuRemove"));
        QCOMPARE(f.dialogs.last(QStringLiteral("message")).text,
                 QStringLiteral("Are you sure you want to delete this Line object?"));
        QVERIFY(!f.doc().text(slot));
        QVERIFY(!f.doc().line(slot));
    }

    // A current object whose element is gone (a hole) asks nothing: only the clean-up runs.
    void removeOfAHole() {
        const ElementRef t = f.create("mnuText");
        f.doc().removeElement(t);
        f.b->focusUtility();
        f.key(Qt::Key_Delete);
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
        QVERIFY(!f.state().currentObject);
        QVERIFY(f.b->panelFrame(editor::PanelId::Text)->isHidden());
        QVERIFY(!f.handlesShown());
    }

    // With nothing selected Remove Object is disabled when the menu opens; it is enabled again
    // by the next selection.
    void removeNeedsASelection() {
        QMenu* m = f.openMenu("mnuObjects");
        QVERIFY(m);
        QVERIFY(!f.action("mnuRemove")->isEnabled());
        f.closeMenu(m);
        f.create("mnuLine"); // a line: its markers, no handles
        m = f.openMenu("mnuObjects");
        QVERIFY(f.action("mnuRemove")->isEnabled());
        f.closeMenu(m);
        f.clickCanvas(6000, 4000);
        m = f.openMenu("mnuObjects");
        QVERIFY(!f.action("mnuRemove")->isEnabled());
        f.closeMenu(m);
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
    }
};

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
