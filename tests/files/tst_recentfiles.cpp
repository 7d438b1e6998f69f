// SPDX-License-Identifier: GPL-3.0-or-later
// The recent files of the File menu and the folders the file dialogs start in, for a program
// run from its build folder and for one that keeps the user's files in the user's folders.

#include "files/FileCommands.h"

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/ScreenMetrics.h"
#include "core/UserState.h"
#include "editor/FormEditorWindow.h"
#include "files/FormFile.h"
#include "print/PrintControlWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using core::UserState;

// Each test builds an editor window, by makeTestEditor or userFoldersEditor, fires its menu
// actions and checks the menu texts, the open form and the calls that the scripted dialogs
// recorded. Answers are queued in m_dialogs before the action that asks for them. The recent list
// and the last folders live in the UserState singleton, which outlasts any one window, so init and
// cleanup put it back to an empty state path around each test. The forms and state files go under
// m_dir, which cleanup empties.
class TestRecentFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The editors get this by pointer or reference. As a member it outlives the windows, which are
    // local to the tests.
    ScriptedDialogs m_dialogs;

    // Only builds the name: nothing is created, and the name may hold subfolders.
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    // A form file with one text object of this caption.
    QString makeForm(const QString& name, const QString& caption) {
        document::FormDocument doc;
        auto& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = caption;
        const QString p = path(name);
        // The name can bring folders of its own, such as "a & b/two.frm", and they must exist
        // before the file is written.
        QDir().mkpath(QFileInfo(p).absolutePath());
        QString error;
        // A failed write is logged and the path still returned, so the failure shows in the test
        // that then opens the form.
        if (!files::writeFormFile(p, doc, &error))
            qWarning() << error;
        return p;
    }
    // The caption of the form's one text object (slot 1 in the files made here).
    static QString firstCaption(editor::FormEditorWindow& b) {
        // Without a text in slot 1 the result is a null string, so the caller's comparison fails
        // instead of a null pointer being followed.
        const core::TextElement* t = b.document().text(1);
        return t ? t->caption : QString();
    }
    // Reads the list as the user sees it: the visible items in menu order, with their "&1 " key
    // prefix. Hidden or absent items are passed over, so an empty result means that no recent file
    // is shown.
    static QStringList recentTexts(editor::FormEditorWindow& b) {
        QStringList out;
        for (int i = 1; i <= UserState::kMaxRecentFiles; ++i) {
            QAction* a = b.action(QStringLiteral("mnuRecent%1").arg(i));
            if (a && a->isVisible())
                out << a->text();
        }
        return out;
    }
    // An editor set up as an installed program: userFolders is on, and the program's folder and
    // the user's folder are separate paths under m_dir. Neither folder is made here, so a test can
    // tell from the disk what the editor itself created.
    std::unique_ptr<editor::FormEditorWindow> userFoldersEditor() {
        m_dialogs.reset();
        editor::FormEditorWindow::Options o;
        o.program.setLocation(path(QStringLiteral("usr/bin")), QStringLiteral("lumetta"));
        o.program.userFolders = true;
        o.program.userDirectory = path(QStringLiteral("home/.config/lumetta/"));
        o.dialogs = &m_dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        auto b = std::make_unique<editor::FormEditorWindow>(o);
        // An empty handler, so a request to quit does not end the test run.
        b->setQuitHandler([] {});
        return b;
    }

private slots:
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        // When a check fails in initTestCase, Qt Test runs none of the tests, so none works in a
        // folder that does not exist.
        QVERIFY(m_dir.isValid());
    }
    // Runs before each test, and before each data row. With an empty state path the recent list
    // starts empty, whatever the test before it opened.
    void init() { UserState::instance().setStatePath(QString()); }
    void cleanup() {
        UserState::instance().setStatePath(QString());
        // This deletes the folder itself too, so the next line makes it again under the same path
        // for the following test. The state path is cleared first, so UserState no longer points
        // into the folder.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // Opened and saved forms are listed newest first, four at most, between Print's separator
    // and Exit with a separator of their own.
    void openedAndSavedFormsAreListed() {
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        QMenu* file = b->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        QAction* separator = b->action(QStringLiteral("mnuRecentSeparator"));
        QVERIFY(separator);
        QVERIFY(!separator->isVisible());
        QCOMPARE(recentTexts(*b), QStringList());

        QStringList forms;
        // One form more than the list holds: after f1 to f5 are opened, the menu shows f5, f4, f3,
        // f2, and f1 has dropped off.
        for (int i = 1; i <= 5; ++i)
            forms << makeForm(QStringLiteral("f%1.frm").arg(i), QStringLiteral("form %1").arg(i));
        auto& commands = *files::FileCommands::of(*b);
        for (const QString& f : forms)
            QVERIFY(commands.openPath(f));
        QCOMPARE(recentTexts(*b),
                 (QStringList{"&1 " + forms[4], "&2 " + forms[3], "&3 " + forms[2], "&4 " + forms[1]}));
        QVERIFY(separator->isVisible());

        // Opening a listed one again moves it to the front; Save As adds the new name.
        QVERIFY(commands.openPath(forms[2]));
        QCOMPARE(recentTexts(*b).first(), "&1 " + forms[2]);
        QCOMPARE(recentTexts(*b).size(), 4);
        // The answer has to be queued first, because Save As asks for the name while the action is
        // being triggered.
        m_dialogs.fileAnswers << path(QStringLiteral("copy.frm"));
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        // Reopening f3 gave f3, f5, f4, f2. The copy goes in front and pushes f2 off the end.
        QCOMPARE(recentTexts(*b), (QStringList{"&1 " + path("copy.frm"), "&2 " + forms[2], "&3 " + forms[4],
                                               "&4 " + forms[3]}));

        // Where they sit: ... Print, separator, the recent files, their separator, Exit.
        const QList<QAction*> actions = file->actions();
        // Positions are counted back from Exit. QMenu::actions() includes hidden items, so the
        // offsets hold however many recent files are shown.
        const qsizetype exit = actions.indexOf(b->action(QStringLiteral("mnuExit")));
        QCOMPARE(actions[exit - 1], separator);
        QCOMPARE(actions[exit - 2], b->action(QStringLiteral("mnuRecent4")));
        QCOMPARE(actions[exit - 5], b->action(QStringLiteral("mnuRecent1")));
        QVERIFY(actions[exit - 6]->isSeparator());
        QCOMPARE(actions[exit - 7], b->action(QStringLiteral("mnuPrint")));
    }

    void choosingARecentFileOpensIt() {
        const QString one = makeForm(QStringLiteral("one.frm"), QStringLiteral("first"));
        const QString two = makeForm(QStringLiteral("a & b/two.frm"), QStringLiteral("second"));
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        auto& commands = *files::FileCommands::of(*b);
        QVERIFY(commands.openPath(one));
        QVERIFY(commands.openPath(two));
        // An ampersand in the path is shown, not taken as the item's key.
        QCOMPARE(recentTexts(*b).first(), QStringLiteral("&1 ") + path(QStringLiteral("a && b/two.frm")));
        // The file opened last is item 1, so item 2 is the first form.
        b->action(QStringLiteral("mnuRecent2"))->trigger();
        QCOMPARE(firstCaption(*b), QStringLiteral("first"));
        QCOMPARE(commands.formFilePath(), one);
        QCOMPARE(recentTexts(*b).first(), "&1 " + one);
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 0);
    }

    // With unsaved changes, the question comes first; Cancel keeps the form.
    void aRecentFileAsksBeforeDiscardingChanges_data() {
        QTest::addColumn<bool>("discard");
        QTest::newRow("Cancel keeps the form") << false;
        QTest::newRow("OK opens the file") << true;
    }
    void aRecentFileAsksBeforeDiscardingChanges() {
        QFETCH(bool, discard);
        const QString one = makeForm(QStringLiteral("one.frm"), QStringLiteral("first"));
        const QString two = makeForm(QStringLiteral("two.frm"), QStringLiteral("second"));
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        auto& commands = *files::FileCommands::of(*b);
        QVERIFY(commands.openPath(one));
        QVERIFY(commands.openPath(two));
        // A form just opened counts as unchanged, so the flag is set by hand to bring up the
        // question.
        b->state().setChanged(true);
        m_dialogs.messageAnswers << (discard ? core::MsgResult::Ok : core::MsgResult::Cancel);
        b->action(QStringLiteral("mnuRecent2"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        QCOMPARE(m_dialogs.last(QStringLiteral("message")).text,
                 QString::fromLatin1(files::FileCommands::kDiscardQuestion));
        // On OK the first form replaces the second and the changed flag is cleared. On Cancel the
        // caption, the flag and the path all stay those of the second form.
        QCOMPARE(firstCaption(*b), discard ? QStringLiteral("first") : QStringLiteral("second"));
        QCOMPARE(b->state().changed(), !discard);
        QCOMPARE(commands.formFilePath(), discard ? one : two);
    }

    // A listed file that has gone is removed with a message; the open form stays.
    void aVanishedFileIsRemovedWithAMessage() {
        const QString one = makeForm(QStringLiteral("one.frm"), QStringLiteral("first"));
        const QString two = makeForm(QStringLiteral("two.frm"), QStringLiteral("second"));
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        auto& commands = *files::FileCommands::of(*b);
        QVERIFY(commands.openPath(one));
        QVERIFY(commands.openPath(two));
        // With unsaved changes pending, the single message checked below must be the one about the
        // missing file: its absence is noticed before the question about discarding is put.
        b->state().setChanged(true);
        QVERIFY(QFile::remove(one));
        m_dialogs.messageAnswers << core::MsgResult::Ok;
        b->action(QStringLiteral("mnuRecent2"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        const DialogCall msg = m_dialogs.last(QStringLiteral("message"));
        QCOMPARE(msg.text, QString::fromLatin1(files::FileCommands::kRecentFileGone).arg(one));
        QCOMPARE(msg.icon, core::MsgIcon::Exclamation);
        QCOMPARE(recentTexts(*b), QStringList{"&1 " + two});
        // The entry must leave the stored list as well as the menu, or it would be back in the
        // next window.
        QCOMPARE(UserState::instance().recentFiles(), QStringList{two});
        QCOMPARE(firstCaption(*b), QStringLiteral("second"));
        QVERIFY(b->state().changed());
    }

    // The list is kept in the state file from run to run; a damaged state file gives what it can.
    void theListIsKeptInTheStateFile() {
        const QString state = path(QStringLiteral("cfg/lumetta-state.ini"));
        const QString one = makeForm(QStringLiteral("one.frm"), QStringLiteral("first"));
        const QString two = makeForm(QStringLiteral("two.frm"), QStringLiteral("second"));
        // Set before the editor is made, so both openings are recorded in this file. Its folder
        // "cfg" does not exist yet and has to be created along with the file.
        UserState::instance().setStatePath(state);
        {
            auto b = makeTestEditor(m_dir.path(), m_dialogs);
            QVERIFY(files::FileCommands::of(*b)->openPath(one));
            QVERIFY(files::FileCommands::of(*b)->openPath(two));
        }
        QVERIFY(QFileInfo(state).isFile());
        // Leaving the state file empties the list in memory, which the next line confirms. What
        // appears after the path is set again can therefore only have been read from the file.
        UserState::instance().setStatePath(QString());
        QCOMPARE(UserState::instance().recentFiles(), QStringList());
        UserState::instance().setStatePath(state);
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        QCOMPARE(recentTexts(*b), (QStringList{"&1 " + two, "&2 " + one}));
    }

    void aDamagedStateFileGivesWhatItCan() {
        const QString state = path(QStringLiteral("state.ini"));
        QFile f(state);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Of the eight entries, 1 is relative, 3 repeats 2 and 4 is empty, so these are skipped.
        // Entries 2, 5, 6 and 7 fill the four places and 8 is left over. The size of 9 claims one
        // entry more than there is.
        f.write("[RecentFiles]\nsize=9\n1\\path=relative/one.frm\n2\\path=/a/two.frm\n3\\path=/a/two.frm\n"
                "4\\path=\n5\\path=/a/three.frm\n6\\path=/a/4.frm\n7\\path=/a/5.frm\n8\\path=/a/6.frm\n"
                "[Folders]\nForms=not/absolute\nImports=/srv/data\n\x01\xff garbage\n");
        // Closing flushes the text to disk before UserState reads it.
        f.close();
        UserState::instance().setStatePath(state);
        QCOMPARE(UserState::instance().recentFiles(),
                 (QStringList{"/a/two.frm", "/a/three.frm", "/a/4.frm", "/a/5.frm"}));
        // The relative folder is dropped and reads as an empty string, while the absolute one
        // beside it is kept.
        QCOMPARE(UserState::instance().lastFolder(core::FileKind::Forms), QString());
        QCOMPARE(UserState::instance().lastFolder(core::FileKind::Imports), QStringLiteral("/srv/data"));
    }

    // A state file that is not a small regular file is not read: the list starts empty.
    void anOversizedStateFileIsNotRead() {
        const QString state = path(QStringLiteral("big.ini"));
        QFile f(state);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[RecentFiles]\nsize=1\n1\\path=/a/one.frm\n");
        // The padding alone is as long as the limit, so with the valid entry before it the file is
        // over. That entry would be listed if the file were read.
        f.write(QByteArray(UserState::kMaxStateBytes, ';'));
        f.close();
        UserState::instance().setStatePath(state);
        QCOMPARE(UserState::instance().recentFiles(), QStringList());
        // A folder as the state path covers the other case, something that is not a regular file.
        UserState::instance().setStatePath(m_dir.path());
        QCOMPARE(UserState::instance().recentFiles(), QStringList());
    }

    // Installed: the form dialogs start in the documents folder, then in the folder last used;
    // the format templates' dialogs in the user's folder of Private Formats.
    void userFoldersStartTheDialogs() {
        auto b = userFoldersEditor();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The machine running the test may have no documents folder; the dialogs are then expected
        // to start in the home folder.
        const QString expectedFirst = QFileInfo(documents).isDir() ? documents : QDir::homePath();
        // std::nullopt stands for a cancelled dialog: the call is recorded with its starting
        // folder, but no file is chosen.
        m_dialogs.fileAnswers << std::nullopt;
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory, expectedFirst);

        const QString form = makeForm(QStringLiteral("work/cards/one.frm"), QStringLiteral("first"));
        // Two answers for two dialogs: the first Open takes the form, the second is cancelled and
        // serves only to show where it started.
        m_dialogs.fileAnswers << form << std::nullopt;
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(firstCaption(*b), QStringLiteral("first"));
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory, path(QStringLiteral("work/cards")));
        m_dialogs.fileAnswers << std::nullopt;
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        // Save As starts where Open last took a form, as the two share one remembered folder.
        QCOMPARE(m_dialogs.last(QStringLiteral("save")).file.directory, path(QStringLiteral("work/cards")));

        m_dialogs.fileAnswers << std::nullopt;
        b->action(QStringLiteral("mnuPrivate"))->trigger();
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory,
                 path(QStringLiteral("home/.config/lumetta/")));
        // Nothing in the test makes this folder, so the command has to create it before showing
        // the dialog.
        QVERIFY(QFileInfo(path(QStringLiteral("home/.config/lumetta"))).isDir());
        // Graphics / Image: the documents folder the first time.
        m_dialogs.fileAnswers << std::nullopt;
        b->action(QStringLiteral("mnuGraphics"))->trigger();
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).text, QStringLiteral("Graphics File Name"));
        // Still the first folder although forms were last used in work/cards: the image dialog
        // does not follow the forms' folder.
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory, expectedFirst);

        // The import file of Print Control: the documents folder, then the folder last used.
        b->action(QStringLiteral("mnuPrint"))->trigger();
        print::PrintControlWindow* printing = nullptr;
        // Polls with the event loop running until the window exists or the time runs out. It is
        // looked up among the application's top-level widgets, and the assignment keeps the
        // pointer for the steps below.
        QTRY_VERIFY((printing = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<print::PrintControlWindow*>(w))
                    return p;
            // The cast gives both returns the same type, which the lambda needs for its return
            // type to be deduced.
            return static_cast<print::PrintControlWindow*>(nullptr);
        }()));
        auto* browse = printing->findChild<QPushButton*>(QStringLiteral("Browsebutton"));
        QVERIFY(browse);
        // makeForm is used here for its path: it creates work/data and a file to pick there.
        const QString names = makeForm(QStringLiteral("work/data/names.txt"), QStringLiteral("x"));
        m_dialogs.fileAnswers << names << std::nullopt;
        browse->click();
        // The import dialog has a folder of its own too: it starts in the first folder, not in
        // work/cards, and only the second click starts in work/data.
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory, expectedFirst);
        browse->click();
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory, path(QStringLiteral("work/data")));
        printing->close();

        // Nothing was written beside the program.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("usr"))));
    }

    // Run from a writable build folder, every dialog starts in the program's folder as always.
    void buildFolderDialogsStartInTheProgramsFolder() {
        auto b = makeTestEditor(m_dir.path(), m_dialogs);
        // A remembered folder that must have no effect here: without user folders, Open still
        // starts in appDirectory.
        UserState::instance().rememberFolderOf(core::FileKind::Forms, QStringLiteral("/srv/elsewhere/x.frm"));
        m_dialogs.fileAnswers << std::nullopt << std::nullopt;
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory, b->program().appDirectory);
        b->action(QStringLiteral("mnuPrivate"))->trigger();
        QCOMPARE(m_dialogs.last(QStringLiteral("open")).file.directory, b->program().appDirectory);
    }
};

// The tests create widgets, so they need the QApplication that this macro sets up. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
