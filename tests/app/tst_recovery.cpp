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

namespace {

void createText(editor::FormEditorWindow& editor) {
    QAction* text = editor.findChild<QAction*>(QStringLiteral("mnuText"));
    QVERIFY(text);
    text->trigger();
}

// A recovery file left by a program that ended without cleaning up (its lock is not held).
QString leaveOrphan(const QString& folder, const QByteArray& form, const QString& original) {
    QDir().mkpath(folder);
    const QString base = folder + QStringLiteral("/recovery-999999-1");
    QFile f(base + QStringLiteral(".frm"));
    f.open(QIODevice::WriteOnly);
    f.write(form);
    f.close();
    QFile d(base + QStringLiteral(".json"));
    d.open(QIODevice::WriteOnly);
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
        QSignalSpy written(&recovery, &app::Recovery::written);
        createText(*editor);
        QVERIFY(!QFile::exists(recovery.filePath()));
        QVERIFY(written.wait(app::Recovery::kQuietMs + 3000));
        QVERIFY(written.first().at(0).toBool());
        QVERIFY(QFile::exists(recovery.filePath()));
    }

    void cleanExitRemovesTheCopy() {
        QTemporaryDir dir;
        auto editor = makeTestEditor(dir.path(), dialogs);
        QString path;
        {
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
        f.open(QIODevice::WriteOnly);
        f.write("Name,Street,City\n");
        f.close();
        auto editor = makeTestEditor(dir.path(), dialogs);
        createText(*editor);
        const int before = editor->document().elementCount();
        app::Recovery recovery(*editor, folder);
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
        app::Recovery running(*first, folder);
        createText(*first);
        running.writeNow();
        running.waitForWrite();
        QVERIFY(QFile::exists(running.filePath()));

        ScriptedDialogs otherDialogs;
        auto second = makeTestEditor(dir.path(), otherDialogs);
        app::Recovery starting(*second, folder);
        QVERIFY(!starting.offerOrphans());
        QCOMPARE(otherDialogs.count(QStringLiteral("message")), 0);
        QVERIFY(QFile::exists(running.filePath()));
    }

    void unwritableFolderSaysSoOnce() {
        QTemporaryDir dir;
        // A file where the folder should be: nothing can be written below it.
        const QString folder = dir.filePath(QStringLiteral("blocked"));
        QFile block(folder);
        QVERIFY(block.open(QIODevice::WriteOnly));
        block.close();
        auto editor = makeTestEditor(dir.path(), dialogs);
        app::Recovery recovery(*editor, folder);
        createText(*editor);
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
