// SPDX-License-Identifier: GPL-3.0-or-later
// The program's real dialogs, answered by pressing their buttons.

#include "editor/QtDialogs.h"

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/ScreenMetrics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs act on the modal dialog as soon as it is shown.
void whenModal(std::function<void(QWidget*)> act) {
    // The timer lives on the heap because this function returns before the dialog exists. The
    // caller then makes the blocking dialog call, whose own event loop fires the timer, so
    // whenModal must come before that call. If no modal dialog ever opens, the timer keeps polling
    // and takes the next one that does.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before act runs, because act may itself spin the event loop, as QTest::qWait
            // does, and a live timer would then call act a second time on the same dialog.
            // deleteLater is used since the timer is still emitting its own signal here.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

// Gives null both for a dialog that is no message box and for a message box without that button,
// so callers can also use it to tell the two kinds of dialog apart.
QAbstractButton* buttonOf(QWidget* dialog, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    return box ? box->button(which) : nullptr;
}

} // namespace

// QTest runs each private slot as a test, once per row where a matching _data slot exists. The
// tests arm whenModal first and then make the blocking call; what the callback recorded is
// compared after the call returns.
class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    // Enums travel through the table as int and are cast back in the test. A negative press means
    // the Escape key instead of a button, and an empty title means the program name is expected in
    // the title bar.
    void messageButtonsAndTitle_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::newRow("OK") << int(core::MsgButtons::Ok) << int(QMessageBox::Ok) << int(core::MsgResult::Ok)
                            << "";
        QTest::newRow("OK of OK/Cancel")
            << int(core::MsgButtons::OkCancel) << int(QMessageBox::Ok) << int(core::MsgResult::Ok) << "Exit";
        QTest::newRow("Cancel") << int(core::MsgButtons::OkCancel) << int(QMessageBox::Cancel)
                                << int(core::MsgResult::Cancel) << "Exit";
        QTest::newRow("Yes") << int(core::MsgButtons::YesNo) << int(QMessageBox::Yes)
                             << int(core::MsgResult::Yes) << "Locked";
        QTest::newRow("No") << int(core::MsgButtons::YesNo) << int(QMessageBox::No)
                            << int(core::MsgResult::No) << "";
        QTest::newRow("Escape on OK/Cancel is Cancel")
            << int(core::MsgButtons::OkCancel) << -1 << int(core::MsgResult::Cancel) << "";
    }
    void messageButtonsAndTitle() {
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, result);
        QFETCH(QString, title);
        editor::QtDialogs d(nullptr, QStringLiteral("Sorvane Lumetta 4.2"));
        // Captured by reference, which holds because the callback runs inside d.message(), while
        // these locals are alive.
        QString shownTitle, shownText;
        whenModal([&](QWidget* w) {
            // Title and text are read before the answer is given, since answering ends the box.
            shownTitle = w->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(w))
                shownText = box->text();
            // If the wanted button is missing nothing is pressed, and the test stays inside
            // message() with the box open.
            if (press < 0)
                QTest::keyClick(w, Qt::Key_Escape);
            else if (QAbstractButton* b = buttonOf(w, QMessageBox::StandardButton(press)))
                b->click();
        });
        const auto r = d.message(QStringLiteral("The changes have not been saved.  OK to discard?"), title,
                                 core::MsgButtons(buttons), core::MsgIcon::Question);
        QCOMPARE(int(r), result);
        QCOMPARE(shownTitle, title.isEmpty() ? QStringLiteral("Sorvane Lumetta 4.2") : title);
        QCOMPARE(shownText, QStringLiteral("The changes have not been saved.  OK to discard?"));
    }

    void inputAnswersAndCancel() {
        editor::QtDialogs d(nullptr, QStringLiteral("Sorvane Lumetta 4.2"));
        QString title, label;
        whenModal([&](QWidget* w) {
            title = w->windowTitle();
            if (auto* in = qobject_cast<QInputDialog*>(w)) {
                label = in->labelText();
                in->setTextValue(QStringLiteral("1.25"));
                in->accept();
            }
        });
        QCOMPARE(d.input(QStringLiteral("Enter grid size in centimeters."), QStringLiteral("Grid Size"),
                         QString()),
                 std::optional<QString>(QStringLiteral("1.25")));
        QCOMPARE(title, QStringLiteral("Grid Size"));
        QCOMPARE(label, QStringLiteral("Enter grid size in centimeters."));
        // Each whenModal serves one dialog, so the second input needs its own. A rejected input
        // must give an empty optional, which differs from an optional holding an empty string.
        whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QCOMPARE(d.input(QStringLiteral("Prompt"), QString(), QString()), std::optional<QString>());
    }

    // After a message box or an input box, the window that was active before it and its focused
    // control have the keyboard again at once: the window's shortcut runs and typing goes to the
    // field, with no click first. The dialogs' parent is another window, as the main frame is
    // for the Format Control window.
    void keysWorkAtOnceAfterADialog_data() {
        QTest::addColumn<bool>("message");
        QTest::newRow("message box") << true;
        QTest::newRow("input box") << false;
    }
    void keysWorkAtOnceAfterADialog() {
        QFETCH(bool, message);
        QWidget frame;
        // The two windows stand side by side, the frame up to x = 400 and the other from x = 420,
        // so neither covers the other.
        frame.setGeometry(0, 0, 400, 300);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        QWidget window;
        window.setGeometry(420, 0, 300, 200);
        auto* first = new QLineEdit(&window);
        // The field under test is the second one, so that focus falling back to the first field of
        // the window would show up as a failure.
        auto* second = new QLineEdit(&window);
        second->move(0, 60);
        auto* line = new QAction(&window);
        line->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        window.addAction(line);
        int lines = 0;
        connect(line, &QAction::triggered, this, [&lines] { ++lines; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus check below needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        QCOMPARE(QApplication::focusWidget(), second);

        editor::QtDialogs d(&frame, QStringLiteral("Sorvane Lumetta 4.2"));
        whenModal([](QWidget* w) {
            // For the input box buttonOf gives null and the dialog is accepted directly. Its text
            // is empty then, and the answer must still count as given.
            if (QAbstractButton* b = buttonOf(w, QMessageBox::Yes))
                b->click();
            else if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->accept();
        });
        if (message)
            QCOMPARE(d.message(QStringLiteral("Locked"), QStringLiteral("Locked"), core::MsgButtons::YesNo,
                               core::MsgIcon::Question),
                     core::MsgResult::Yes);
        else
            QVERIFY(d.input(QStringLiteral("Prompt"), QString(), QString()).has_value());

        // Compared straight after the dialog call with no wait between, so a focus that only comes
        // back later fails here.
        QCOMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), second);
        // The key goes to the window handle, not to a field, so Qt itself must route it to the
        // shortcut or to the focused control. Sent to the field directly, it would arrive even
        // with the focus lost.
        QTest::keyClick(window.windowHandle(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(lines, 1);
        QTest::keyClick(window.windowHandle(), Qt::Key_X);
        QCOMPARE(second->text(), QStringLiteral("x"));
        QCOMPARE(first->text(), QString());
    }

    // The print set-up dialog left as it opened (its Print button) gives back the paper it was
    // opened with: a stock's US Letter stays US Letter, A4 stays A4.
    void printSetupKeepsThePaperShown_data() {
        QTest::addColumn<QPageSize>("paper");
        // A catalogue stock's paper: its size in millimetres and its name.
        QTest::newRow("a stock's US Letter") << QPageSize(QSizeF(215.9, 279.4), QPageSize::Millimeter,
                                                          QStringLiteral("US Letter"), QPageSize::FuzzyMatch);
        QTest::newRow("A4") << QPageSize(QPageSize::A4);
    }
    void printSetupKeepsThePaperShown() {
        QFETCH(QPageSize, paper);
        QTemporaryDir dir;
        QWidget frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        editor::QtDialogs d(&frame, QStringLiteral("Sorvane Lumetta 4.2"));
        core::PrintSetup initial;
        initial.printerName = QStringLiteral("PDF file");
        initial.outputFile = dir.filePath(QStringLiteral("out.pdf"));
        initial.paper = paper;
        bool pressed = false;
        whenModal([&pressed](QWidget* w) {
            // The button is found by its role, so the test does not depend on its label. The
            // pressed flag keeps a second accepting button from being clicked once the dialog has
            // been answered.
            for (auto* box : w->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole && !pressed) {
                        pressed = true;
                        b->click();
                    }
            if (!pressed)
                if (auto* dialog = qobject_cast<QDialog*>(w))
                    dialog->accept();
        });
        const std::optional<core::PrintSetup> chosen = d.printSetup(initial);
        QVERIFY(chosen);
        // isEquivalentTo compares the sizes and ignores the names; the name is only printed when
        // the check fails.
        QVERIFY2(chosen->paper.isEquivalentTo(paper), qPrintable(chosen->paper.name()));
    }

    // The input is a list of description|patterns pairs split by '|', with ';' between patterns.
    // Qt wants the pairs joined by ';;' and the patterns in parentheses, parted by blanks. So
    // "Images|*.png;*.jpg" becomes "Images (*.png *.jpg)".
    void fileFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("one pair") << "Forms (*.frm)|*.frm"
                                  << "Forms (*.frm)";
        QTest::newRow("description without pattern") << "Format Files|*.fmt"
                                                     << "Format Files (*.fmt)";
        QTest::newRow("two pairs and a list") << "Text (*.txt)|*.txt|Images|*.png;*.jpg"
                                              << "Text (*.txt);;Images (*.png *.jpg)";
        // Three fields make one pair and a leftover: "Odd" has no pattern to go with it.
        QTest::newRow("a lone description is dropped") << "Forms (*.frm)|*.frm|Odd"
                                                       << "Forms (*.frm)";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a ';' list in the description") << "Images (*.bmp;*.png;*.jpg)|*.bmp;*.png;*.jpg"
                                                       << "Images (*.bmp *.png *.jpg)";
        QTest::newRow("the patterns decide, not the description") << "Forms (*.frm)|*.frm;*.FRM"
                                                                  << "Forms (*.frm *.FRM)";
        QTest::newRow("*.* is every file") << "All Files (*.*)|*.*"
                                           << "All Files (*)";
        // Splitting " *.txt ; ;*.asc " at ';' gives three pieces; the middle one is blank and must
        // vanish, and the others lose their blanks.
        QTest::newRow("blanks and empty patterns") << "Text | *.txt ; ;*.asc "
                                                   << "Text (*.txt *.asc)";
    }
    void fileFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(editor::QtDialogs::qtFilter(filter), qt);
    }

    // The real file dialog with the filter each command asks for lists the files it names.
    void fileDialogListsWhatTheFilterNames_data() {
        QTest::addColumn<QString>("command"); // the editor's action that asks for a file
        QTest::addColumn<QStringList>("listed");
        // The expected names must be in sorted order, because the test sorts what the dialog
        // showed.
        QTest::newRow("Graphics / Image") << "mnuGraphics" << QStringList{"logo.png", "photo.jpg"};
        QTest::newRow("Open") << "mnuOpen" << QStringList{"card.frm"};
    }
    void fileDialogListsWhatTheFilterNames() {
        QFETCH(QString, command);
        QFETCH(QStringList, listed);
        core::ScreenMetrics::instance().setFixed(15, 15);
        QTemporaryDir dir;
        ScriptedDialogs scripted;
        auto editor = makeTestEditor(dir.path(), scripted);
        // The scripted dialog answers with no file: the command is triggered only to capture the
        // request it makes, which the real dialog then gets.
        scripted.fileAnswers << std::nullopt;
        editor->findChild<QAction*>(command)->trigger();
        QCOMPARE(scripted.count(QStringLiteral("open")), 1);
        core::FileRequest request = scripted.last(QStringLiteral("open")).file;
        // Only the folder and the file name are replaced, so the filter under test stays the one
        // the command asked for.
        request.directory = QStringLiteral(LUMETTA_FIXTURES "/dialogs");
        request.fileName.clear();

        QStringList shown;
        whenModal([&shown](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            // "listView" is the object name inside Qt's own file dialog widget. If the view is not
            // found, the dialog is closed so that openFile can return, and the empty list then
            // fails the comparison.
            auto* view = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
            if (!view) {
                w->close();
                return;
            }
            // The folder is read in the background: wait until its files are listed.
            for (int i = 0; i < 200 && view->model()->rowCount(view->rootIndex()) == 0; ++i)
                QTest::qWait(10);
            // The wait above ends at the first row, or after about 2 seconds (200 times 10 ms).
            // This pause lets the remaining rows arrive before they are read.
            QTest::qWait(50);
            // Rows are counted below the view's root index, which is the folder shown, not the top
            // of the file system model.
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                shown << view->model()->index(r, 0, view->rootIndex()).data().toString();
            dialog->reject();
        });
        editor::QtDialogs dialogs(nullptr, QStringLiteral("Lumetta"));
        QVERIFY(!dialogs.openFile(request));
        shown.sort();
        QCOMPARE(shown, listed);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
