// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery of unsaved work: the copy written while the form has unsaved changes, removed when
// it is saved, offered at the next start when its program ended without cleaning up, and never
// taken from a program that still runs.

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "app/Recovery.h"
#include "core/EditorState.h"
#include "document/FormDocument.h"
#include "files/FileCommands.h"
#include "files/FormFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Goes through the menu action, so the form is changed the way a user changes it and the editor's
// state is marked as changed. A failing QVERIFY returns from this helper only: the test is
// recorded as failed, but the caller carries on with its next line.
void createText(editor::FormEditorWindow& editor) {
    QAction* text = editor.findChild<QAction*>(QStringLiteral("mnuText"));
    QVERIFY(text);
    text->trigger();
}

// A recovery file left by a program that ended without cleaning up (its lock is not held).
QString leaveOrphan(const QString& folder, const QByteArray& form, const QString& original) {
    QDir().mkpath(folder);
    // The form and its description share this base name and differ only in the suffix. The base is
    // what the caller gets back, and the tests build the .frm and .damaged names from it.
    const QString base = folder + QStringLiteral("/recovery-999999-1");
    QFile f(base + QStringLiteral(".frm"));
    f.open(QIODevice::WriteOnly);
    f.write(form);
    f.close();
    QFile d(base + QStringLiteral(".json"));
    d.open(QIODevice::WriteOnly);
    // The path is put into the JSON text unescaped, which suits the forward slashes of
    // QTemporaryDir paths. An empty original is written as an empty string. The destructor of d
    // closes the file on return, so the description is complete before a test creates its
    // Recovery.
    d.write("{\"original\": \"" + original.toUtf8() + "\", \"time\": \"2026-12-18T09:30:00.000\"}");
    return base;
}

QByteArray formWithTexts(int count) {
    document::FormDocument doc;
    for (int i = 0; i < count; ++i) {
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.caption = QStringLiteral("Recovered %1").arg(i + 1);
    }
    return files::formFileBytes(doc);
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
    ScriptedDialogs dialogs;

private slots:
    void unsavedChangesAreWrittenAndSaveRemovesThem() {
        QTemporaryDir dir;
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery recovery(*editor, dir.filePath(QStringLiteral("state")));
        createText(*editor);
        QVERIFY(editor->state().changed());
        recovery.writeNow();
        recovery.waitForWrite();
        QVERIFY(QFile::exists(recovery.filePath()));
        document::FormDocument copy;
        QVERIFY(files::readFormFile(recovery.filePath(), copy));
        QCOMPARE(copy.elementCount(), editor->document().elementCount());

        // Save: the form is safe where it lives, the copy goes.
        const QString saved = dir.filePath(QStringLiteral("card.frm"));
        dialogs.fileAnswers << saved;
        files::FileCommands::of(*editor)->saveAs();
        QVERIFY(QFile::exists(saved));
        QVERIFY(!editor->state().changed());
        QVERIFY(!QFile::exists(recovery.filePath()));
        QVERIFY(!QFile::exists(recovery.descriptionPath()));
    }

    void writtenAfterTheQuietTime() {
        QTemporaryDir dir;
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery recovery(*editor, dir.filePath(QStringLiteral("state")));
        // The spy is connected before the change, so the signal cannot slip by unseen.
        QSignalSpy written(&recovery, &app::Recovery::written);
        createText(*editor);
        // No event loop has run since the change, so a timer cannot have fired yet and the file
        // must still be absent.
        QVERIFY(!QFile::exists(recovery.filePath()));
        // The wait runs the event loop and ends as soon as the signal arrives. The 3000 ms are
        // slack for a slow machine, not an expected delay.
        QVERIFY(written.wait(app::Recovery::kQuietMs + 3000));
        QVERIFY(written.first().at(0).toBool());
        QVERIFY(QFile::exists(recovery.filePath()));
    }

    void cleanExitRemovesTheCopy() {
        QTemporaryDir dir;
        auto editor = makeTestEditor(dir.path(), dialogs);
        QString path;
        {
            // The inner block ends the life of the Recovery while the editor, still holding
            // unsaved changes, lives on. The path is copied out because the object can no longer
            // be asked afterwards.
            app::Recovery recovery(*editor, dir.filePath(QStringLiteral("state")));
            createText(*editor);
            recovery.writeNow();
            recovery.waitForWrite();
            path = recovery.filePath();
            QVERIFY(QFile::exists(path));
        }
        QVERIFY(!QFile::exists(path));
    }

    void orphanOffered_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes restores") << int(core::MsgResult::Yes);
        QTest::newRow("No deletes") << int(core::MsgResult::No);
    }
    void orphanOffered() {
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        const QString original = dir.filePath(QStringLiteral("mailing.frm"));
        const QString orphan = leaveOrphan(folder, formWithTexts(3), original);
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery recovery(*editor, folder);
        dialogs.messageAnswers << core::MsgResult(answer);
        const bool restored = recovery.offerOrphans();
        QCOMPARE(dialogs.count(QStringLiteral("message")), 1);
        const DialogCall asked = dialogs.last(QStringLiteral("message"));
        // The question names the form whose changes they are.
        QVERIFY2(
            asked.text.startsWith(QStringLiteral("Restore the unsaved changes to ") + original + " from "),
            qPrintable(asked.text));
        QVERIFY(asked.text.endsWith(u'?'));
        QCOMPARE(asked.buttons, core::MsgButtons::YesNo);
        QVERIFY(!QFile::exists(orphan + QStringLiteral(".frm")));
        if (answer == int(core::MsgResult::Yes)) {
            QVERIFY(restored);
            QCOMPARE(editor->document().elementCount(), 3);
            QVERIFY(editor->state().changed());
            QCOMPARE(files::FileCommands::of(*editor)->formFilePath(), original);
            // The restored form is this program's unsaved work now.
            recovery.waitForWrite();
            QVERIFY(QFile::exists(recovery.filePath()));
        } else {
            QVERIFY(!restored);
            QCOMPARE(editor->document().elementCount(), 0);
            QVERIFY(!editor->state().changed());
        }
    }

    // A form that was never saved has no file to name: the question says so.
    void neverSavedFormIsAskedAsNew() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        leaveOrphan(folder, formWithTexts(1), QString());
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery recovery(*editor, folder);
        dialogs.messageAnswers << core::MsgResult::No;
        QVERIFY(!recovery.offerOrphans());
        const QString text = dialogs.last(QStringLiteral("message")).text;
        QVERIFY2(text.startsWith(QLatin1String("Restore the unsaved new form (never saved) from ")),
                 qPrintable(text));
    }

    void damagedOrphanIsKeptAside() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        const QString orphan =
            leaveOrphan(folder, QByteArray("FORMAT2\r\nTrue\r\n*TEXT*\r\nnot a number"), QString());
        // Damage of another kind: not a form at all.
        QFile f(orphan + QStringLiteral(".frm"));
        // WriteOnly truncates, so these bytes replace the form that leaveOrphan wrote, while the
        // .json beside it stays.
        f.open(QIODevice::WriteOnly);
        f.write("Name,Street,City\n");
        f.close();
        auto editor = makeTestEditor(dir.path(), dialogs);
        // The canvas needs an element of its own, or a load that cleared the form before failing
        // would go unnoticed.
        createText(*editor);
        const int before = editor->document().elementCount();
        app::Recovery recovery(*editor, folder);
        // Two answers for two messages: Yes to the offer, then Ok to the notice that the form
        // cannot be restored.
        dialogs.messageAnswers << core::MsgResult::Yes << core::MsgResult::Ok;
        QVERIFY(!recovery.offerOrphans());
        QCOMPARE(dialogs.count(QStringLiteral("message")), 2);
        QVERIFY2(dialogs.last(QStringLiteral("message")).text.contains(QLatin1String("cannot be restored")),
                 qPrintable(dialogs.last(QStringLiteral("message")).text));
        QVERIFY(QFile::exists(orphan + QStringLiteral(".damaged")));
        // Nothing was opened half-way: the form on the canvas is the one that was there.
        QCOMPARE(editor->document().elementCount(), before);
    }

    void aRunningProgramsCopyIsNotOffered() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        auto first = makeTestEditor(dir.path(), dialogs);
        // Must stay in scope to the end of the test, since its destructor would remove the copy
        // that the second program is supposed to find and leave alone.
        app::Recovery running(*first, folder);
        createText(*first);
        running.writeNow();
        running.waitForWrite();
        QVERIFY(QFile::exists(running.filePath()));

        // A separate script for the second editor, so that a question asked there is counted apart
        // from those of the first.
        ScriptedDialogs otherDialogs;
        auto second = makeTestEditor(dir.path(), otherDialogs);
        app::Recovery starting(*second, folder);
        QVERIFY(!starting.offerOrphans());
        QCOMPARE(otherDialogs.count(QStringLiteral("message")), 0);
        QVERIFY(QFile::exists(running.filePath()));
    }

    // A link planted under this program's recovery file (or its description) is replaced, not
    // written through: the file it points to keeps its bytes.
    void plantedLinkIsNotWrittenThrough() {
        QTemporaryDir dir;
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery recovery(*editor, dir.filePath(QStringLiteral("state")));
        const QString victim = dir.filePath(QStringLiteral("victim.txt")),
                      other = dir.filePath(QStringLiteral("other.txt"));
        for (const QString& path : {victim, other}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("precious\n");
        }
        QVERIFY(QFile::link(victim, recovery.filePath()));
        QVERIFY(QFile::link(other, recovery.descriptionPath()));
        createText(*editor);
        recovery.writeNow();
        recovery.waitForWrite();
        for (const QString& path : {victim, other}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("precious\n"));
        }
        QVERIFY(!QFileInfo(recovery.filePath()).isSymLink());
        QVERIFY(!QFileInfo(recovery.descriptionPath()).isSymLink());
        document::FormDocument copy;
        QVERIFY(files::readFormFile(recovery.filePath(), copy));
        QCOMPARE(copy.elementCount(), 1);
    }

    // The folder is the user's alone: made (or brought) to mode 0700; a link in its place is
    // not used, and nothing is written where it points.
    void folderIsPrivate() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther | QFileDevice::WriteOther));
        auto editor = makeTestEditor(dir.path(), dialogs);
        {
            app::Recovery recovery(*editor, folder);
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & 0777), 0700);
        }
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString linked = dir.filePath(QStringLiteral("linked"));
        QVERIFY(QFile::link(elsewhere, linked));
        leaveOrphan(elsewhere, formWithTexts(2), QString());
        const int before = dialogs.count(QStringLiteral("message"));
        app::Recovery recovery(*editor, linked);
        QVERIFY(!recovery.offerOrphans()); // nothing is taken from a folder that is not ours
        createText(*editor);
        recovery.writeNow();
        recovery.waitForWrite();
        QCOMPARE(dialogs.count(QStringLiteral("message")), before + 1);
        QVERIFY(dialogs.last(QStringLiteral("message"))
                    .text.startsWith(QLatin1String("Unsaved changes cannot be kept safe")));
        QCOMPARE(QDir(elsewhere).entryList({QStringLiteral("recovery-*")}, QDir::Files).size(),
                 2); // the orphan only
    }

    // After a restore, Save writes to the original name without a question only when that is a
    // form file; a description that names any other file (or none that exists) makes the first
    // Save a Save As, and the file it names keeps its bytes.
    void restoredFormSavesOnlyOverAFormFile_data() {
        QTest::addColumn<QByteArray>("content"); // of the named original; empty: it does not exist
        QTest::addColumn<bool>("asks");
        QTest::newRow("a form file") << formWithTexts(1) << false;
        QTest::newRow("any other file") << QByteArray("export PATH=/usr/bin\n") << true;
        QTest::newRow("missing") << QByteArray() << true;
    }
    void restoredFormSavesOnlyOverAFormFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, asks);
        ScriptedDialogs ownDialogs;
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        const QString original = dir.filePath(QStringLiteral("named.frm"));
        if (!content.isEmpty()) {
            QFile f(original);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        leaveOrphan(folder, formWithTexts(3), original);
        auto editor = makeTestEditor(dir.path(), ownDialogs);
        app::Recovery recovery(*editor, folder);
        ownDialogs.messageAnswers << core::MsgResult::Yes;
        QVERIFY(recovery.offerOrphans());
        ownDialogs.fileAnswers << QString(); // Save As cancelled
        editor->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(ownDialogs.count(QStringLiteral("save")), asks ? 1 : 0);
        if (asks)
            QCOMPARE(ownDialogs.last(QStringLiteral("save")).file.fileName, original);
        QFile f(original);
        if (asks && content.isEmpty()) {
            QVERIFY(!f.exists());
        } else {
            QVERIFY(f.open(QIODevice::ReadOnly));
            document::FormDocument saved;
            if (asks)
                QCOMPARE(f.readAll(), content);
            else
                QVERIFY(files::readFormFile(original, saved) && saved.elementCount() == 3);
        }
    }

    // A FIFO planted as an orphan's description (or its copy) does not block the start: the
    // orphan is offered without a name, and a copy that is no file cannot be restored.
    void plantedFifoDoesNotBlock() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        const QString orphan = leaveOrphan(folder, formWithTexts(2), QString());
        QVERIFY(QFile::remove(orphan + QStringLiteral(".json")));
        QCOMPARE(::mkfifo(QFile::encodeName(orphan + QStringLiteral(".json")).constData(), 0600), 0);
        ScriptedDialogs own;
        auto editor = makeTestEditor(dir.path(), own);
        app::Recovery recovery(*editor, folder);
        own.messageAnswers << core::MsgResult::Yes;
        QVERIFY(recovery.offerOrphans()); // would block in open() on the FIFO
        QCOMPARE(editor->document().elementCount(), 2);
    }

    // Locks of programs that ended with no recovery file left are removed at the next start;
    // the lock of a running program stays.
    void staleLocksAreRemoved() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(folder));
        const QString stale = folder + QStringLiteral("/recovery-1-2.lock");
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) { // takes the lock and ends without letting go of it
            QLockFile lock(stale);
            lock.tryLock(0);
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(QFile::exists(stale));
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery running(*editor, folder);
        const int before = dialogs.count(QStringLiteral("message"));
        auto second = makeTestEditor(dir.path(), dialogs);
        app::Recovery starting(*second, folder);
        QVERIFY(!starting.offerOrphans());
        QCOMPARE(dialogs.count(QStringLiteral("message")), before);
        QVERIFY(!QFile::exists(stale));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files).size(),
                 2); // the two running
    }

    void unwritableFolderSaysSoOnce() {
        QTemporaryDir dir;
        // A file where the folder should be: nothing can be written below it.
        const QString folder = dir.filePath(QStringLiteral("blocked"));
        // A plain file with the folder's name makes creating the folder fail whatever rights the
        // user has, which a read-only folder would not do for an administrator.
        QFile block(folder);
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery recovery(*editor, folder);
        createText(*editor);
        // Three rounds of failing writes must give a single message. Setting the changed flag
        // again makes each further round start with unsaved work.
        for (int i = 0; i < 3; ++i) {
            recovery.writeNow();
            recovery.waitForWrite();
            editor->state().setChanged(true);
        }
        QCOMPARE(dialogs.count(QStringLiteral("message")), 1);
        QVERIFY(dialogs.last(QStringLiteral("message"))
                    .text.startsWith(QLatin1String("Unsaved changes cannot be kept safe")));
        // The work goes on.
        QVERIFY(editor->state().changed());
        QVERIFY(editor->document().elementCount() > 0);
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
