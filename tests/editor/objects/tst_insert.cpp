// SPDX-License-Identifier: GPL-3.0-or-later
// Import, Numbering and ASCII Char commands, and the hints and tool tips.

#include "FakeEditorContext.h"

#include "LargeXlsx.h"
#include "core/Fonts.h"
#include "editor/objects/CharacterPicker.h"
#include "editor/objects/FieldMenu.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/Hints.h"
#include "editor/objects/InsertCommands.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/SymbolPanel.h"
#include "editor/objects/TextPanel.h"
#include "editor/objects/ToolBar.h"
#include "print/ImportSource.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using core::FamilyId;

namespace {

// Works the object panels through simulated clicks, keys and mouse moves, then checks the panel's
// field, the caption stored in the document and the comment line. The panel tests build a
// FakeEditorContext of their own and read its window, document, panels and scripted dialogs. A
// dialog's answer has to be queued before the click that opens the dialog. Import lists open with
// a first press of the panel's button and are applied by a second, while Insert Field opens a
// popup menu filled from the document's ImportSource. The last tests follow the hints and the
// timers of the yellow tool tip.
void clickEntry(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Presses the picker at a point given in twips inside it.
void pressPicker(editor::objects::CharacterPicker* picker, double x, double y) {
    // A press without a release is enough, as the picker acts on the press. The division cuts off
    // the fraction, so 1450 twips become pixel 96.
    QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(int(x / 15), int(y / 15)));
}

void moveOver(QWidget* w, QPoint at = QPoint(3, 3)) {
    // The event is built by hand and delivered at once, so the result can be checked on the next
    // line and the real mouse pointer plays no part.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Records when a widget is shown and hidden (milliseconds on one clock).
class ShowWatch : public QObject {
public:
    // The clock starts here, so recorded times count from the creation of the watch. The watch
    // does not own the widget, and Qt drops the filter when the watch is destroyed.
    explicit ShowWatch(QWidget* w) {
        clock.start();
        w->installEventFilter(this);
    }
    // Returning false passes each event on, so the widget behaves as it would without the watch.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show)
            shown << clock.elapsed();
        if (e->type() == QEvent::Hide)
            hidden << clock.elapsed();
        return false;
    }
    QElapsedTimer clock;
    // One entry for each show or hide, in order. As both lists use the same clock, a hide time
    // minus its show time is how long the widget was visible.
    QList<qint64> shown, hidden;
};

// The Insert Field menu once it has opened (nullptr when it did not).
editor::objects::FieldMenu* openFieldMenu() {
    // The cast gives nullptr both when no popup is open and when the open popup is another kind of
    // menu.
    auto* menu = qobject_cast<editor::objects::FieldMenu*>(QApplication::activePopupWidget());
    return menu && menu->isVisible() ? menu : nullptr;
}

// Clicks the menu's entry whose text begins with start; false when there is none.
bool clickField(QMenu* menu, const QString& start) {
    // The first match wins. Comparing the start suffices because an entry may go on with a tab and
    // a sample value, as in "Street" followed by "1 Compiler Way". Disabled entries are passed
    // over, as a click on them would choose nothing.
    for (QAction* a : menu->actions()) {
        if (a->isEnabled() && !a->isSeparator() && a->text().startsWith(start)) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
    }
    return false;
}

// Disabled entries are kept, so the heading comes first and field n stands at index n.
QStringList fieldTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// Returns the full path, or an empty string when the file can't be opened or is written only in
// part. The file is closed as the function returns, so the caller can have it read straight away.
QString writeCsv(const QTemporaryDir& dir, const QByteArray& bytes, const char* name = "addresses.csv") {
    QFile f(dir.filePath(QLatin1String(name)));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return f.fileName();
}

} // namespace

// The class has no data members, so nothing is carried from one test to the next. A slot whose
// name ends in _data supplies the rows for the slot of the same name without that ending, which
// then runs once for each row.
class TestInsert : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, ahead of the first widget, since several tests depend on text
    // widths.
    void initTestCase() { core::installFontSubstitutions(); }

    void textImportFields_data() {
        // Entries are rows of the import list. Row 0 is the empty entry, so row n stands for field
        // n. An empty caption column marks a refusal, while choosing nothing at all is accepted
        // and gives the bare mark "*Import*".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<QString>("caption"); // empty: refused
        QTest::newRow("two fields") << "text" << QList<int>{2, 5} << "*Import*[2]\r\n[5]";
        QTest::newRow("three fields in list order")
            << "text" << QList<int>{7, 1, 2} << "*Import*[1]\r\n[2]\r\n[7]";
        QTest::newRow("none chosen") << "text" << QList<int>{} << "*Import*";
        QTest::newRow("bar code, one field") << "barcode" << QList<int>{5} << "*Import*[5]";
        QTest::newRow("bar code, two fields") << "barcode" << QList<int>{2, 5} << "";
        QTest::newRow("POSTNET, two fields") << "postnet" << QList<int>{3, 4} << "";
    }
    void textImportFields() {
        QFETCH(QString, kind);
        QFETCH(QList<int>, entries);
        QFETCH(QString, caption);
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.createTextKind(kind);
        auto* p = ctx.objects->textPanel();
        // Typed text makes a refused import visible: the caption must still be "old text"
        // afterwards.
        QTest::keyClicks(p->field, QStringLiteral("old text"));
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        QVERIFY(p->importList->isVisible());
        QCOMPARE(p->importButton->text(), QStringLiteral("&OK Import"));
        for (int e : entries)
            clickEntry(p->importList, e);
        // Typing has already marked the form as changed. Clearing the mark here means that the
        // check at the end can only pass through the import itself.
        ctx.editorState.setChanged(false);
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        // Bar code kinds accept one field. The refusal has to leave the list open and the caption
        // alone, so that the choice can be corrected.
        if (caption.isEmpty()) {
            QCOMPARE(ctx.scripted.count(QStringLiteral("message")), 1);
            QCOMPARE(ctx.scripted.last(QStringLiteral("message")).text,
                     QStringLiteral("Select only one field."));
            QVERIFY(p->importList->isVisible());
            QCOMPARE(p->importButton->text(), QStringLiteral("&OK Import"));
            QCOMPARE(ctx.doc.text(1)->caption, QStringLiteral("old text"));
            // Choosing only one field then goes through.
            for (int e : entries.mid(1))
                clickEntry(p->importList, e);
            // Clicking the other entries again took them out of the selection. For entries 2 and 5
            // only 2 is left, which gives "*Import*[2]".
            QTest::mouseClick(p->importButton, Qt::LeftButton);
            QCOMPARE(ctx.doc.text(1)->caption, QStringLiteral("*Import*[%1]").arg(entries.first()));
        } else {
            QCOMPARE(ctx.doc.text(1)->caption, caption);
            QCOMPARE(ctx.scripted.count(QStringLiteral("message")), 0);
        }
        QVERIFY(p->importList->isHidden());
        QCOMPARE(p->importButton->text(), QStringLiteral("&Import"));
        // Holds for the refused rows too, because their corrected choice was applied in the end.
        QVERIFY(ctx.editorState.changed());
        // Opening again starts with nothing chosen.
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        QVERIFY(p->importList->selectedItems().isEmpty());
    }

    // Once the form's import file with field names is chosen, the field lists show the names
    // beside the numbers; the entries still write numbered references.
    void fieldListsNameTheFields() {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("list.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second name is empty on purpose: that field must show its number alone, without the
        // blanks that would precede a name.
        f.write("Name,,Street\r\nA,B,C\r\n");
        // Closed before the file is chosen, so that the names are on disk when they are read.
        f.close();
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.createTextKind(QStringLiteral("text"));
        auto* p = ctx.objects->textPanel();
        // The width with bare numbers, kept for the checks that the list widens for names and
        // returns to this width later.
        const int width = p->importList->width();
        QCOMPARE(p->importList->item(1)->text(), QStringLiteral("1"));
        // The panels exist already, so this also checks that lists already filled are updated when
        // the file changes.
        print::ImportSource::of(ctx.doc).choose(csv);
        for (QListWidget* list : {p->importList, ctx.objects->rotatedTextPanel()->importList,
                                  ctx.objects->graphicsPanel()->importList}) {
            // The empty entry and 15 numbered fields. The count stays the same though the file has
            // only three columns.
            QCOMPARE(list->count(), 16);
            QCOMPARE(list->item(1)->text(), QStringLiteral("1  Name"));
            QCOMPARE(list->item(2)->text(), QStringLiteral("2"));
            QCOMPARE(list->item(3)->text(), QStringLiteral("3  Street"));
            QCOMPARE(list->item(15)->text(), QStringLiteral("15"));
        }
        QVERIFY(p->importList->width() > width);
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        clickEntry(p->importList, 3);
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        // The number is written and not the name "Street", unlike with Insert Field.
        QCOMPARE(ctx.doc.text(1)->caption, QStringLiteral("*Import*[3]"));
        // Another file without names: numbers alone, and the list's own width.
        print::ImportSource::of(ctx.doc).choose(dir.filePath(QStringLiteral("other.txt")));
        // No file named other.txt was written in this directory, so there are no names to show.
        QCOMPARE(p->importList->item(1)->text(), QStringLiteral("1"));
        QCOMPARE(p->importList->width(), width);
    }

    // Insert Field lists the import file's fields by name and puts the one chosen in at the
    // cursor; a caption that is not marked for import is marked, so that it merges.
    void insertFieldPutsTheNamedReferenceAtTheCursor_data() {
        // The typed text goes in first, then the cursor moves left by the given count. "Dear ,"
        // with 1 puts the cursor before the comma, so the field lands between the blank and the
        // comma while the mark goes to the very front.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("left"); // cursor moves to the left before the field goes in
        QTest::addColumn<QString>("shown");
        QTest::newRow("new text: the placeholder gives way") << "text"
                                                             << "" << 0 << "*Import*[Street]";
        QTest::newRow("typed text, marked in front") << "text"
                                                     << "Dear ," << 1 << "*Import*Dear [Street],";
        // A caption that already begins with "*Import*" must not get the mark a second time.
        QTest::newRow("already marked") << "text"
                                        << "*Import*[Name] " << 0 << "*Import*[Name] [Street]";
        QTest::newRow("bar code") << "barcode"
                                  << "" << 0 << "*Import*[Street]";
        QTest::newRow("rotated text") << "rotated"
                                      << "To " << 0 << "*Import*To [Street]";
        QTest::newRow("symbol") << "symbol"
                                << "ID " << 0 << "*Import*ID [Street]";
    }
    void insertFieldPutsTheNamedReferenceAtTheCursor() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(int, left);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        FakeEditorContext ctx;
        // The file is chosen before the object is made, so the menu can offer names when it first
        // opens.
        print::ImportSource::of(ctx.doc).choose(
            writeCsv(dir, "Name,Street,City\r\nGrace Hopper,1 Compiler Way,Arlington\r\n"));
        ctx.window->show();
        QWidget* box = nullptr;
        QPushButton* button = nullptr;
        if (kind == QLatin1String("rotated")) {
            ctx.objects->createRotatedText();
            box = ctx.objects->rotatedTextPanel()->field;
        } else if (kind == QLatin1String("symbol")) {
            ctx.objects->createSymbol(7);
            box = ctx.objects->symbolPanel()->field;
            button = ctx.objects->symbolPanel()->insertFieldButton;
            // A new symbol brings text of its own, which is removed so that only the typed text is
            // in the field.
            ctx.objects->symbolPanel()->field->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            ctx.createTextKind(kind);
            box = ctx.objects->textPanel()->field;
            button = ctx.objects->textPanel()->insertFieldButton;
        }
        // Key events go to the box directly. The focus matters for the menu command, which has to
        // find the field that is being edited.
        box->setFocus();
        QTest::keyClicks(box, typed);
        for (int i = 0; i < left; ++i)
            QTest::keyClick(box, Qt::Key_Left);
        // The rotated text panel has no button of its own: the Objects menu's entry serves it.
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            ctx.action("mnuInsertField")->trigger();
        QMenu* menu = openFieldMenu();
        QVERIFY(menu);
        // The heading names the file without its directory. Each field then shows its name, a tab
        // and its value in the first record.
        QCOMPARE(fieldTexts(menu),
                 (QStringList{QStringLiteral("Fields of addresses.csv"), QStringLiteral("Name\tGrace Hopper"),
                              QStringLiteral("Street\t1 Compiler Way"), QStringLiteral("City\tArlington")}));
        QVERIFY(clickField(menu, QStringLiteral("Street")));
        // The menu closes through the event loop, so the test waits for that before it reads the
        // field.
        QTRY_VERIFY(!menu->isVisible());
        // The text and symbol panels may use a multi-line editor and the rotated text panel a
        // single-line one. A null result here means that the box is read as a QLineEdit.
        const auto* plain = qobject_cast<QPlainTextEdit*>(box);
        const QString text = plain ? plain->toPlainText() : qobject_cast<QLineEdit*>(box)->text();
        QCOMPARE(text, shown);
        // The object's caption followed, and the cursor stands right after the reference.
        const QString caption = kind == QLatin1String("rotated") ? ctx.doc.rotated(1)->caption.trimmed()
                                                                 : ctx.doc.text(1)->caption;
        QCOMPARE(caption, shown);
        const int cursor =
            plain ? plain->textCursor().position() : qobject_cast<QLineEdit*>(box)->cursorPosition();
        // The reference is 8 characters long, so the 8 characters before the cursor must be
        // exactly it. In "*Import*Dear [Street]," the cursor is at 21: 8 for the mark, 5 for "Dear
        // " and 8 for the reference.
        QCOMPARE(text.left(cursor).right(8), QStringLiteral("[Street]"));
    }

    // Without an import file the menu offers fields by number; without a text panel the Objects
    // menu's entry says what it needs.
    void insertFieldWithoutAFileOrAText() {
        FakeEditorContext ctx;
        ctx.window->show();
        // No object has been made yet, so the command has no field to write to. It must give one
        // message and open no menu.
        ctx.action("mnuInsertField")->trigger();
        QCOMPARE(ctx.scripted.count(QStringLiteral("message")), 1);
        QVERIFY(!openFieldMenu());
        ctx.createTextKind(QStringLiteral("text"));
        QTest::mouseClick(ctx.objects->textPanel()->insertFieldButton, Qt::LeftButton);
        QMenu* menu = openFieldMenu();
        QVERIFY(menu);
        const QStringList texts = fieldTexts(menu);
        // The heading and 15 numbers, so index 3 below is field 3.
        QCOMPARE(texts.size(), 16);
        QVERIFY(texts.first().startsWith(QStringLiteral("No import file chosen")));
        QCOMPARE(texts.at(3), QStringLiteral("3"));
        QVERIFY(clickField(menu, QStringLiteral("3")));
        // The caption may change only after the menu's click has been worked through by the event
        // loop, hence the wait.
        QTRY_COMPARE(ctx.doc.text(1)->caption, QStringLiteral("*Import*[3]"));
        // A file without names: numbers, with the first record's values beside them.
        QTemporaryDir dir;
        // The only line counts as data and not as names, so its values appear beside the numbers.
        // The menu lists the two fields found and no longer all 15.
        print::ImportSource::of(ctx.doc).choose(writeCsv(dir, "Grace,Arlington\r\n", "plain.txt"));
        QTest::mouseClick(ctx.objects->textPanel()->insertFieldButton, Qt::LeftButton);
        menu = openFieldMenu();
        QVERIFY(menu);
        QCOMPARE(fieldTexts(menu), (QStringList{QStringLiteral("Fields of plain.txt"),
                                                QStringLiteral("1\tGrace"), QStringLiteral("2\tArlington")}));
        // An open popup would take the next click on the button, and openFieldMenu could return
        // this old menu.
        menu->close();
        // A large spreadsheet still being read is not waited for: fields by number meanwhile,
        // its names once the read is done.
        const QString big = dir.filePath(QStringLiteral("big.xlsx"));
        // The sheet is made this large so that reading it is still going on when the menu is
        // opened below.
        QVERIFY(testsupport::writeLargeXlsx(big, 150000));
        print::ImportSource& source = print::ImportSource::of(ctx.doc);
        source.choose(big);
        // Without this check a fast read would let the test pass over the case it is meant for.
        QVERIFY(source.reading());
        QTest::mouseClick(ctx.objects->textPanel()->insertFieldButton, Qt::LeftButton);
        menu = openFieldMenu();
        QVERIFY(menu);
        // The menu opens at once with numbers, so the editor stays usable while the file is read.
        QCOMPARE(fieldTexts(menu).first(), QStringLiteral("big.xlsx is being read: fields by number"));
        menu->close();
        // The limit is two minutes because the time needed depends on the machine. The wait ends
        // as soon as the read is done.
        QTRY_VERIFY_WITH_TIMEOUT(!source.reading(), 120000);
        QTest::mouseClick(ctx.objects->textPanel()->insertFieldButton, Qt::LeftButton);
        menu = openFieldMenu();
        QVERIFY(menu);
        // With the read finished the same button gives names and the values of the first record.
        QCOMPARE(fieldTexts(menu),
                 (QStringList{QStringLiteral("Fields of big.xlsx"), QStringLiteral("Name\tName 1"),
                              QStringLiteral("Town\tTown 1")}));
        menu->close();
    }

    // The field lists show the whole "n  Name" of each field once they are open, and cover no
    // other control of their panel.
    void openFieldListsShowTheNamesAndCoverNothing_data() {
        QTest::addColumn<QString>("panel");
        QTest::newRow("Text Panel") << "text";
        QTest::newRow("Symbol Panel") << "symbol";
    }
    void openFieldListsShowTheNamesAndCoverNothing() {
        QFETCH(QString, panel);
        QTemporaryDir dir;
        FakeEditorContext ctx;
        // The second name is a long one, so that a list with only its narrow width for numbers
        // would cut it off.
        print::ImportSource::of(ctx.doc).choose(writeCsv(dir, "Name,Street address,City\r\nA,B,C\r\n"));
        ctx.window->show();
        QListWidget* list = nullptr;
        QPushButton* button = nullptr;
        if (panel == QLatin1String("symbol")) {
            ctx.objects->createSymbol(7);
            list = ctx.objects->symbolPanel()->importList;
            button = ctx.objects->symbolPanel()->importButton;
        } else {
            ctx.createTextKind(QStringLiteral("text"));
            list = ctx.objects->textPanel()->importList;
            button = ctx.objects->textPanel()->importButton;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(list->isVisible());
        QCOMPARE(list->item(2)->text(), QStringLiteral("2  Street address"));
        // The list's own font is measured, as the names are drawn with it.
        const QFontMetrics metrics(list->font());
        // Rows 1 to 3 are the ones with names. Row 0 is the empty entry and the rows after 3 have
        // numbers only.
        for (int row = 1; row <= 3; ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            // The text must leave at least 4 pixels of the visible width free, so that it is not
            // cut at the edge.
            QVERIFY2(metrics.horizontalAdvance(list->item(row)->text()) <= list->viewport()->width() - 4,
                     qPrintable(list->item(row)->text()));
            QVERIFY(item.width() >= metrics.horizontalAdvance(list->item(row)->text()));
        }
        // Only direct children are compared because their geometry uses the same coordinates as
        // the list's. Hidden controls may lie under the list.
        for (QWidget* other : list->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != list && other->isVisible())
                QVERIFY2(!other->geometry().intersects(list->geometry()), qPrintable(other->objectName()));
        // The right side is the last column inside the list, so it must be smaller than the
        // panel's width for the list to fit.
        QVERIFY(list->geometry().right() < list->parentWidget()->width());
        QVERIFY(list->geometry().left() >= 0);
    }

    void emptyEntryPutsThePlaceholderBack_data() {
        QTest::addColumn<bool>("rotated");
        QTest::newRow("text panel") << false;
        QTest::newRow("rotated text panel") << true;
    }
    void emptyEntryPutsThePlaceholderBack() {
        QFETCH(bool, rotated);
        FakeEditorContext ctx;
        ctx.window->show();
        QListWidget* list;
        QPushButton* button;
        // Both branches type "abc" first, so that the placeholder seen at the end has really been
        // put back.
        if (rotated) {
            ctx.objects->createRotatedText();
            QTest::keyClicks(ctx.objects->rotatedTextPanel()->field, QStringLiteral("abc"));
            list = ctx.objects->rotatedTextPanel()->importList;
            button = ctx.objects->rotatedTextPanel()->importButton;
        } else {
            ctx.objects->createText();
            QTest::keyClicks(ctx.objects->textPanel()->field, QStringLiteral("abc"));
            list = ctx.objects->textPanel()->importList;
            button = ctx.objects->textPanel()->importButton;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        clickEntry(list, 3);
        // Choosing a numbered entry only selects it, and the list waits for the second press of
        // the button.
        QVERIFY(list->isVisible());
        // The empty entry acts at once: it closes the list without the button and drops the entry
        // 3 chosen before.
        clickEntry(list, 0);
        QVERIFY(list->isHidden());
        QCOMPARE(button->text(), QStringLiteral("&Import"));
        if (rotated) {
            QCOMPARE(ctx.objects->rotatedTextPanel()->field->text(), QStringLiteral("Text Placeholder"));
            // Rotated captions are stored with a blank on either side, which the panel's field
            // does not show.
            QCOMPARE(ctx.doc.rotated(1)->caption, QStringLiteral(" Text Placeholder "));
        } else {
            QCOMPARE(ctx.objects->textPanel()->field->toPlainText(), QStringLiteral("Text Placeholder"));
            QCOMPARE(ctx.doc.text(1)->caption, QStringLiteral("Text Placeholder"));
        }
    }

    void rotatedImportGivesTheFieldsWithBlanks() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createRotatedText();
        auto* p = ctx.objects->rotatedTextPanel();
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        clickEntry(p->importList, 3);
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        // The blanks stand around the whole caption, so the mark is not at its very start as it is
        // in a plain text object.
        QCOMPARE(ctx.doc.rotated(1)->caption, QStringLiteral(" *Import*[3] "));
    }

    void imageImportField_data() {
        QTest::addColumn<int>("entry"); // -1: none chosen
        // Row 0 and no choice at all give the same name, "*Import*[0]". An image therefore always
        // gets a field number, while a text object without a choice gets the bare mark.
        QTest::addColumn<QString>("name");
        QTest::newRow("entry 4") << 4 << "*Import*[4]";
        QTest::newRow("empty entry") << 0 << "*Import*[0]";
        QTest::newRow("nothing chosen") << -1 << "*Import*[0]";
    }
    void imageImportField() {
        QFETCH(int, entry);
        QFETCH(QString, name);
        FakeEditorContext ctx;
        ctx.window->show();
        // Making an image asks for its file, so the answer is queued before createImage.
        ctx.scripted.fileAnswers << fixture("raster_300x150_100dpi.jpg");
        ctx.objects->createImage();
        auto* p = ctx.objects->graphicsPanel();
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        QVERIFY(p->importList->isVisible());
        QCOMPARE(p->importButton->text(), QStringLiteral("&OK Import"));
        if (entry >= 0)
            clickEntry(p->importList, entry);
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        const core::ImageElement* e = ctx.doc.image(1);
        // The tag, the viewer and the panel's label each hold the name, and all three must change
        // together.
        QCOMPARE(e->tag, name);
        QCOMPARE(e->viewer.picture(), name);
        QCOMPARE(p->pictureFile->text(), name);
        // The picture is 300 pixels wide at 100 dpi, which is 3 inches or 3 x 1440 = 4320 twips.
        QCOMPARE(e->width, 4320.0f); // the image keeps its size
        QVERIFY(p->importList->isHidden());
        QCOMPARE(p->importButton->text(), QStringLiteral("&Import"));
        // The earlier choice stays when the list opens again.
        QTest::mouseClick(p->importButton, Qt::LeftButton);
        // Only a numbered entry can be found selected again, so the rows without one skip this
        // check. The text panel differs and opens with nothing chosen.
        if (entry > 0)
            QCOMPARE(p->importList->selectedItems().value(0), p->importList->item(entry));
    }

    void numbering_data() {
        // The answer follows the mark and one blank unchanged, so " 12 " gives two blanks before
        // the digits and one after them. An answer of blanks alone changes nothing, just as
        // cancelling does.
        QTest::addColumn<QVariant>("answer"); // invalid: cancelled
        QTest::addColumn<QString>("caption");
        QTest::newRow("example") << QVariant(QStringLiteral("AA0001XX")) << "*Numbering* AA0001XX";
        QTest::newRow("spaces kept") << QVariant(QStringLiteral(" 12 ")) << "*Numbering*  12 ";
        QTest::newRow("only spaces") << QVariant(QStringLiteral("   ")) << "before";
        QTest::newRow("cancelled") << QVariant() << "before";
    }
    void numbering() {
        QFETCH(QVariant, answer);
        QFETCH(QString, caption);
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createBarcode();
        // The text makes it visible when the caption is left as it was.
        QTest::keyClicks(ctx.objects->textPanel()->field, QStringLiteral("before"));
        // An empty optional stands for a cancelled dialog, which is not the same as an empty
        // answer.
        if (answer.isValid())
            ctx.scripted.inputAnswers << answer.toString();
        else
            ctx.scripted.inputAnswers << std::nullopt;
        // The dialog is answered during this click from the queue filled above, so the caption is
        // final when the click returns.
        QTest::mouseClick(ctx.objects->textPanel()->numberingButton, Qt::LeftButton);
        const DialogCall call = ctx.scripted.last(QStringLiteral("input"));
        QCOMPARE(call.title, QStringLiteral("Automatic Numbering"));
        QCOMPARE(call.text,
                 QStringLiteral("Enter the starting number.  The incrementing serial number may be a "
                                "prefix, a suffix or it may be embedded.  Leading zeros are retained as "
                                "digit placeholders.\r\nExamples: 123, AA123, 123XX, AA123XX, AA0001XX."));
        QCOMPARE(ctx.doc.text(1)->caption, caption);
    }

    void rotatedNumbering() {
        FakeEditorContext ctx;
        ctx.objects->createRotatedText();
        ctx.scripted.inputAnswers << QStringLiteral("100");
        QTest::mouseClick(ctx.objects->rotatedTextPanel()->numberingButton, Qt::LeftButton);
        QCOMPARE(ctx.objects->rotatedTextPanel()->field->text(), QStringLiteral("*Numbering* 100"));
        // The field shows the text without the outer blanks, and the stored caption has them.
        QCOMPARE(ctx.doc.rotated(1)->caption, QStringLiteral(" *Numbering* 100 "));
    }

    void pickerCells_data() {
        // Points are in twips. They fit cells of 300 twips, ten to a row, starting at code 161.
        // The point 1450, 2850 is column 4 of row 9, so 161 + 90 + 4 = 255. At 2000 the column is
        // 6 and the code would be 257, past the last character.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("code"); // 0: nothing
        QTest::newRow("first cell") << 150.0 << 150.0 << 161;
        QTest::newRow("second cell") << 450.0 << 150.0 << 162;
        QTest::newRow("second row") << 150.0 << 450.0 << 171;
        QTest::newRow("last row, fifth cell") << 1450.0 << 2850.0 << 255;
        QTest::newRow("(none)") << 2000.0 << 2850.0 << 0;
        QTest::newRow("right of the last column") << 3180.0 << 150.0 << 0;
    }
    void pickerCells() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, code);
        using editor::objects::CharacterPicker;
        // codeAt may return a number outside the picker's range, so anything not between 161 and
        // 255 is counted as no character.
        const int at = CharacterPicker::codeAt(x, y);
        QCOMPARE(at >= 161 && at <= 255 ? at : 0, code);

        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createText();
        auto* field = ctx.objects->textPanel()->field;
        // Two letters with the cursor between them show where the character goes in.
        QTest::keyClicks(field, QStringLiteral("ab"));
        QTest::keyClick(field, Qt::Key_Left); // caret between a and b
        QTest::mouseClick(ctx.objects->textPanel()->ansiButton, Qt::LeftButton);
        auto* picker = ctx.objects->characterPicker();
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->pos(), QPoint(48, 0)); // Left 720, Top 0
        QCOMPARE(picker->size(), QSize(217, 205));
        pressPicker(picker, x, y);
        // The picker closes on any press inside it, even one that hits no character.
        QVERIFY(!picker->isVisible());
        // A code of 0 means that nothing is inserted and the text stays "ab".
        const QString expected =
            code ? QStringLiteral("a") + QChar(char16_t(code)) + QStringLiteral("b") : QStringLiteral("ab");
        QCOMPARE(ctx.doc.text(1)->caption, expected);
        // The field must have the focus back so that typing can go on. Some platforms do not
        // activate the test window, and then there is no focus to check.
        QCOMPARE(QApplication::focusWidget() == field || !ctx.window->isActiveWindow(), true);
    }

    void pickerUsesWindows1252() {
        // This code has the same value in Unicode, while 0x80 below does not. The second one shows
        // that the character is converted and not just widened.
        QCOMPARE(editor::objects::singleByteCharacter(0xE9), QChar(0x00E9)); // é
        QCOMPARE(editor::objects::singleByteCharacter(0x80), QChar(0x20AC)); // € (outside the picker)
        QCOMPARE(editor::objects::singleByteCharacter(161), QChar(0x00A1));
    }

    void secondAsciiPressClosesThePickerAndPickerInsertsIntoRotatedText() {
        FakeEditorContext ctx;
        ctx.window->show();
        ctx.objects->createRotatedText();
        auto* p = ctx.objects->rotatedTextPanel();
        QTest::mouseClick(p->ansiButton, Qt::LeftButton);
        QVERIFY(ctx.objects->characterPicker()->isVisible());
        QTest::mouseClick(p->ansiButton, Qt::LeftButton);
        QVERIFY(!ctx.objects->characterPicker()->isVisible());
        // Opening and closing the picker must not touch the text, so the placeholder is still
        // there and still without the outer blanks.
        QCOMPARE(ctx.doc.rotated(1)->caption, QStringLiteral("Text Placeholder"));
        ctx.action("mnuAscii")->trigger(); // the Edit menu's item opens it too
        QVERIFY(ctx.objects->characterPicker()->isVisible());
        pressPicker(ctx.objects->characterPicker(), 150, 150);
        // The press at 150, 150 hits the first cell, code 161 or 0xA1. The character replaces the
        // whole placeholder, as typed text would.
        QCOMPARE(p->field->text(), QString(QChar(0xA1)));
        QCOMPARE(ctx.doc.rotated(1)->caption, QStringLiteral(" \u00A1 "));
    }

    void hints_data() {
        // Controls are found by their object names, so renaming one in a panel makes its row fail
        // at the lookup.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Field0") << "Field0"
                                << "Type the text for the text object. ";
        QTest::newRow("Fontbutton2") << "Fontbutton2"
                                     << "Press this button for a selection of fonts.";
        QTest::newRow("Ansibutton") << "Ansibutton"
                                    << "Press this button for a selection of ASCII characters and symbols.";
        QTest::newRow("Fontprop2_1") << "Fontprop2_1"
                                     << "Select a property (bold, underline, italic).";
        QTest::newRow("Alignmentpanel") << "Alignmentpanel"
                                        << "For multi-line text object, select the alignment method.";
        QTest::newRow("Importlist2") << "Importlist2"
                                     << "Select the field from the text import file.";
        QTest::newRow("Snapbutton3") << "Snapbutton3"
                                     << "Snap-to-Grid";
        QTest::newRow("Snapbutton2") << "Snapbutton2"
                                     << "Snap the object UP and LEFT to the nearest grid line.";
        QTest::newRow("Snapbutton")
            << "Snapbutton"
            << "Press this button to stretch the line to the next grid line at both ends.";
        QTest::newRow("Command2") << "Command2"
                                  << "To select a color, click this box.";
        QTest::newRow("Colorbutton2") << "Colorbutton2"
                                      << "Click this box to select a color.";
        QTest::newRow("Colorbutton4") << "Colorbutton4"
                                      << "Select a FILLER color.  Set the Fill Pattern to Solid.";
        QTest::newRow("Label6") << "Label6"
                                << "The text can be rotated 90, 180 and 270 degrees. ";
        QTest::newRow("Picturefile") << "Picturefile"
                                     << "Click here to change the graphics file name";
        QTest::newRow("Rotatebutton") << "Rotatebutton"
                                      << "Press this button to rotate a raster type image by 90 degrees.";
        QTest::newRow("Borderstylelist")
            << "Borderstylelist"
            << "Select the line style of the border.  This option is available only for "
               "thin borders.";
        QTest::newRow("Fillstylelist") << "Fillstylelist"
                                       << "Select the fill pattern.  Choose 'Solid' for plain color.";
    }
    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        FakeEditorContext ctx;
        auto* w = ctx.window->findChild<QWidget*>(control);
        QVERIFY2(w, qPrintable(control));
        // The viewport of a scroll area, and so of a list or a multi-line field, receives the
        // mouse moves in place of the widget itself.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            w = area->viewport();
        moveOver(w);
        QCOMPARE(ctx.comment->text(), hint);
        // The window's background empties it; a panel frame between controls leaves it.
        moveOver(w);
        // The hint has to survive the gaps between controls, or it would flicker as the mouse
        // crosses the panel.
        moveOver(ctx.objects->textPanel());
        QCOMPARE(ctx.comment->text(), hint);
        // The point lies near the left edge and low in the window, on bare background.
        moveOver(ctx.window.get(), QPoint(2, 600));
        QCOMPARE(ctx.comment->text(), QString());
    }

    void canvasEmptiesTheHintOnceTheInstructionsAreGone() {
        FakeEditorContext ctx;
        ctx.window->show();
        // The hint is set directly, so the move over the canvas is the only thing that could clear
        // it.
        ctx.setComment(QStringLiteral("a hint"));
        moveOver(ctx.canvas);
        QCOMPARE(ctx.comment->text(), QStringLiteral("a hint")); // instructions shown
        // Making the first object removes the instructions, and from then on the canvas clears the
        // hint.
        ctx.objects->createSquare();
        moveOver(ctx.objects->shapePanel()->fillStyleList->viewport());
        // Makes sure that there is a hint to clear, as the last check would pass with an empty
        // comment line too.
        QVERIFY(!ctx.comment->text().isEmpty());
        moveOver(ctx.canvas);
        QCOMPARE(ctx.comment->text(), QString());
    }

    void silentControlsKeepTheLastHint() {
        FakeEditorContext ctx;
        ctx.window->show();
        moveOver(ctx.objects->textPanel()->fontButton);
        const QString hint = ctx.comment->text();
        // The comparison below would mean nothing if the first hint were empty.
        QVERIFY(!hint.isEmpty());
        // These three controls have no hint of their own, so passing over them must neither change
        // nor clear the line.
        moveOver(ctx.objects->textPanel()->alignCheck[1]);
        moveOver(ctx.objects->textPanel()->textEditHeading);
        moveOver(ctx.objects->rotatedTextPanel()->rotateList);
        QCOMPARE(ctx.comment->text(), hint);
    }

    void toolTipShowsAfterTheDelayAndHidesLater() {
        FakeEditorContext ctx;
        ctx.window->show();
        auto* hints = ctx.objects->hints();
        // In milliseconds: the wait before the tip appears and the time it then stays.
        QCOMPARE(hints->showTimer()->interval(), 600);
        QCOMPARE(hints->hideTimer()->interval(), 900);
        QVERIFY(!hints->showTimer()->isActive());
        QVERIFY(hints->hideTimer()->isActive()); // runs from the start
        auto* bar = ctx.objects->toolBar();
        QAbstractButton* text = bar->button(0);
        // The watch is made before the mouse moves, so its clock starts ahead of the show timer
        // and a measured delay can't come out too short.
        ShowWatch watch(hints->yellowBox());
        moveOver(text, QPoint(4, 4));
        QVERIFY(hints->showTimer()->isActive());
        QVERIFY(!hints->yellowBox()->isVisible());
        // The 3 seconds are only an upper limit for slow machines. The real delay is taken from
        // the watch.
        QTRY_VERIFY_WITH_TIMEOUT(hints->yellowBox()->isVisible(), 3000);
        QCOMPARE(watch.shown.size(), 1);
        const qint64 shownAt = watch.shown.first();
        // The bound is 2 ms below the interval, as a timer may fire slightly early against another
        // clock.
        QVERIFY2(shownAt >= 598, qPrintable(QString::number(shownAt)));
        QCOMPARE(hints->yellowBox()->text(), QStringLiteral("Text"));
        QCOMPARE(hints->yellowBox()->size(), QSize(57, 14)); // 855 x 210 twips
        const QPoint under = text->mapTo(ctx.window.get(), QPoint(0, 0));
        // The tip's top is at 420 twips or 28 pixels and the buttons are at 60 twips or 4 pixels,
        // which leaves 24 between them.
        QCOMPARE(hints->yellowBox()->pos(), QPoint(under.x(), under.y() + 24)); // Top 420 for buttons at 60
        // The timer fires once for each wait and must not keep running while the tip is shown.
        QVERIFY(!hints->showTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!hints->yellowBox()->isVisible(), 3000);
        QCOMPARE(watch.hidden.size(), 1);
        // Measured from the moment the tip was shown, not from the mouse move, with the same 2 ms
        // of leeway.
        QVERIFY2(watch.hidden.first() - shownAt >= 898,
                 qPrintable(QString::number(watch.hidden.first() - shownAt)));

        // While it shows, moving to another button changes it at once.
        moveOver(text, QPoint(5, 5));
        QTRY_VERIFY_WITH_TIMEOUT(hints->yellowBox()->isVisible(), 3000);
        QAbstractButton* image = bar->button(2);
        // The checks follow without any wait, so the text and place have to change during the move
        // itself.
        moveOver(image, QPoint(4, 4));
        QCOMPARE(hints->yellowBox()->text(), QStringLiteral("Image"));
        QCOMPARE(hints->yellowBox()->x(), image->mapTo(ctx.window.get(), QPoint(0, 0)).x());
        QVERIFY(hints->yellowBox()->isVisible());

        // The window background stops both timers.
        moveOver(ctx.window.get(), QPoint(2, 600));
        // The tip also goes at once and does not wait for the rest of its 900 ms.
        QVERIFY(!hints->yellowBox()->isVisible());
        QVERIFY(!hints->showTimer()->isActive() && !hints->hideTimer()->isActive());
    }

    void pressCancelsAToolTipAboutToAppear() {
        FakeEditorContext ctx;
        ctx.window->show();
        auto* hints = ctx.objects->hints();
        QAbstractButton* line = ctx.objects->toolBar()->button(3);
        moveOver(line, QPoint(4, 4));
        QVERIFY(hints->showTimer()->isActive());
        QTest::mousePress(line, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!hints->showTimer()->isActive());
        // Longer than the delay of 600 ms, so a tip that was still due would have appeared by now.
        QTest::qWait(800);
        QVERIFY(!hints->yellowBox()->isVisible());
        // The release completes the click, and the check after it shows that cancelling the tip
        // did not stop the button from making its line.
        QTest::mouseRelease(line, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(ctx.doc.objectKind(*ctx.editorState.currentObject), core::ObjectKind::Line);
    }
};

QTEST_MAIN(TestInsert)
#include "tst_insert.moc"
