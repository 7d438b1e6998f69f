// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arrange.h"
#include "files/FileCommands.h"

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "files/FormFile.h"
#include "formats/FormatCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace core;
using document::FormDocument;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file. The checks below
// compare with text that must be there, so a missing file fails them too.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only: if the file cannot be opened the failure is recorded, but
// the calling test runs on. The file is closed, and so flushed, when f goes out of scope, before
// the editor looks at it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Both texts are compared character for character, including the two spaces after the full stop.
const QString kDiscard = QStringLiteral("The changes have not been saved.  OK to discard?");
const QString kOverwrite = QStringLiteral("File already exists.  OK to overwrite?");

} // namespace

// Runs the File menu's commands on a real editor window with scripted dialogs. A test queues its
// answers, triggers a menu action, then checks four things that must agree: the file on disk, the
// path in FileCommands, the window title and the changed flag. Each test builds its own editor,
// while the folder and the dialog log are members shared by all of them; cleanup() empties only
// the folder.
class TestFileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Answers must be queued before the action that asks for them; std::nullopt in fileAnswers is
    // Cancel in a file dialog. The tests use absolute counts and calls.value(0), so they rely on a
    // log that is empty when a test or data row starts.
    ScriptedDialogs m_dialogs;

    std::unique_ptr<editor::FormEditorWindow> makeEditor() { return makeTestEditor(m_dir.path(), m_dialogs); }
    static files::FileCommands& commands(editor::FormEditorWindow& b) { return *files::FileCommands::of(b); }
    // Writes straight into the document, past the editor's own commands, so the changed flag has
    // to be raised by hand; without it New and Open would have nothing to ask about. In a new form
    // the first text gets index 1 and the next one index 2, which later checks use.
    static void addText(editor::FormEditorWindow& b, const QString& caption) {
        auto& t = b.document().createText(b.document().nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = caption;
        b.state().setChanged(true);
    }
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

private slots:
    // The metrics are fixed before any editor exists, so that sizes do not depend on the screen
    // the tests run on. If the temporary folder could not be made, the failure here keeps Qt Test
    // from running the other tests.
    void initTestCase() {
        ScreenMetrics::instance().setFixed(15, 15);
        QVERIFY(m_dir.isValid());
    }
    // Runs after every test and every data row. removeRecursively() deletes the folder itself as
    // well, so it is made again under the same path. Leftover files would disturb later tests:
    // QFile::copy() refuses an existing target, and Save As would ask about overwriting.
    void cleanup() {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void saveOnANewFormAsksForAName() {
        auto b = makeEditor();
        addText(*b, QStringLiteral("hello"));
        // Two Cancels, one for each time Save is triggered below.
        m_dialogs.fileAnswers << std::nullopt << std::nullopt;
        b->action(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 1);
        const DialogCall call = m_dialogs.last(QStringLiteral("save"));
        QCOMPARE(call.file.fileName, QStringLiteral("*.frm"));
        QCOMPARE(call.file.filter, QStringLiteral("Forms (*.frm)|*.frm"));
        QCOMPARE(call.file.directory, b->program().appDirectory);
        // Cancelled: nothing written, no message, and Save asks again.
        b->action(QStringLiteral("mnuSave"))->trigger();
        // A second question shows that the cancelled dialog left no path behind, not even the
        // suggested pattern.
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 2);
        QCOMPARE(m_dialogs.last(QStringLiteral("save")).file.fileName, QStringLiteral("*.frm"));
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 0);
        QVERIFY(b->state().changed());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // In these rows an ending of three letters stays as typed, even when it is not .frm, while the
    // longer .backup counts as part of the name: "card.backup" is saved as "card.backup.frm", but
    // "card.frm.bak" keeps its name.
    void saveAsSettlesTheExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "card"
                                      << "card.frm";
        QTest::newRow(".frm") << "card.frm"
                              << "card.frm";
        QTest::newRow(".txt") << "card.txt"
                              << "card.txt";
        QTest::newRow("card.frm.bak") << "card.frm.bak"
                                      << "card.frm.bak";
        QTest::newRow("card.backup") << "card.backup"
                                     << "card.backup.frm";
    }
    // The folder is empty at the start of each row, so no overwrite question comes up and the
    // message count must stay 0. Path and title are compared with the settled name, not with the
    // typed one.
    void saveAsSettlesTheExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        auto b = makeEditor();
        addText(*b, QStringLiteral("hello"));
        m_dialogs.fileAnswers << path(typed);
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        QVERIFY(readAll(path(saved)).startsWith("FORMAT2\r\n"));
        QCOMPARE(commands(*b).formFilePath(), path(saved));
        // After a save exactly one space follows the bracket; after an open there are 31, as
        // saveAfterOpenWritesBackWithoutAsking() checks.
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor (") + path(saved) + QStringLiteral(") "));
        QVERIFY(!b->state().changed());
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 0);
    }

    void overwriteQuestion_data() {
        QTest::addColumn<bool>("agree");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void overwriteQuestion() {
        QFETCH(bool, agree);
        auto b = makeEditor();
        addText(*b, QStringLiteral("new text"));
        // The target has to exist before Save As is triggered, or the question would not be asked.
        // Its content differs from anything a form file starts with, so either outcome can be told
        // from the bytes.
        writeFile(path(QStringLiteral("old.frm")), "old content");
        m_dialogs.fileAnswers << path(QStringLiteral("old.frm"));
        m_dialogs.messageAnswers << (agree ? MsgResult::Ok : MsgResult::Cancel);
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        const DialogCall q = m_dialogs.last(QStringLiteral("message"));
        QCOMPARE(q.text, kOverwrite);
        QCOMPARE(q.buttons, MsgButtons::OkCancel);
        QCOMPARE(q.icon, MsgIcon::Question);
        QCOMPARE(q.title, QString()); // the program's title
        if (agree) {
            QVERIFY(readAll(path(QStringLiteral("old.frm"))).contains("new text"));
            QVERIFY(!b->state().changed());
        } else {
            // Cancel must leave everything as it was: the old bytes, the raised flag and a form
            // without a path. Had the path been taken over, the next Save would write to old.frm.
            QCOMPARE(readAll(path(QStringLiteral("old.frm"))), QByteArray("old content"));
            QVERIFY(b->state().changed());
            QCOMPARE(commands(*b).formFilePath(), QString());
            // Exit still asks about the unsaved changes.
            m_dialogs.messageAnswers << MsgResult::Cancel;
            QVERIFY(!b->confirmClose());
        }
    }

    // Follows one form through Open, an edit and Save. The path learned by Open is what lets Save
    // write without a dialog.
    void saveAfterOpenWritesBackWithoutAsking() {
        auto b = makeEditor();
        // The test saves over the file it opens, so it works on a copy and leaves the fixture
        // unchanged.
        QVERIFY(
            QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/files/text.frm"), path(QStringLiteral("t.frm"))));
        m_dialogs.fileAnswers << path(QStringLiteral("t.frm"));
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor (") + path(QStringLiteral("t.frm")) +
                                       QStringLiteral(")") + QString(31, u' '));
        QCOMPARE(commands(*b).formFilePath(), path(QStringLiteral("t.frm")));
        QVERIFY(b->document().text(2));
        QVERIFY(!b->state().changed());
        // overrideCursor() is null when no override is set, so a busy cursor left on after loading
        // would fail here.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(b->basePanel()->isHidden());
        const DialogCall open = m_dialogs.last(QStringLiteral("open"));
        QCOMPARE(open.file.filter, QStringLiteral("Forms (*.frm)|*.frm"));
        QCOMPARE(open.file.directory, b->program().appDirectory);

        // The caption is changed directly in the document, which does not go through an editing
        // command; the flag is therefore set on the next line.
        arrangeText(b->document(), 2)->caption = QStringLiteral("changed caption");
        b->state().setChanged(true);
        // The log already holds the Open dialog. Comparing its length before and after Save rules
        // out a dialog of any kind, not just a second file dialog.
        const int calls = m_dialogs.calls.size();
        b->action(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(m_dialogs.calls.size(), calls);
        QVERIFY(readAll(path(QStringLiteral("t.frm"))).contains("changed caption"));
        QVERIFY(!b->state().changed());
        QCOMPARE(b->windowTitle(),
                 QStringLiteral("Form Editor (") + path(QStringLiteral("t.frm")) + QStringLiteral(") "));
    }

    void newAfterOpenForgetsTheFile() {
        auto b = makeEditor();
        QVERIFY(
            QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/files/shape.frm"), path(QStringLiteral("s.frm"))));
        // openPath() loads without the file dialog, so no answer is queued. The form is unchanged
        // afterwards, and New can clear it without the discard question.
        QVERIFY(commands(*b).openPath(path(QStringLiteral("s.frm"))));
        QVERIFY(b->document().shape(1));
        b->action(QStringLiteral("mnuNew"))->trigger();
        QCOMPARE(b->document().elementCount(), 0);
        // Checked apart from the element count: a document could have no elements and still keep
        // empty slots, and new objects would then not start from the first index.
        QCOMPARE(b->document().slotCount(), 0);
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor"));
        QCOMPARE(commands(*b).formFilePath(), QString());
        // Save is cancelled; that it asks at all proves the path of s.frm is gone.
        m_dialogs.fileAnswers << std::nullopt;
        b->action(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 1);
        QCOMPARE(m_dialogs.last(QStringLiteral("save")).file.fileName, QStringLiteral("*.frm"));
    }

    void discardQuestion_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("agree");
        QTest::newRow("New, OK") << "mnuNew" << true;
        QTest::newRow("New, Cancel") << "mnuNew" << false;
        QTest::newRow("Open, OK, then Cancel in the file dialog") << "mnuOpen" << true;
        QTest::newRow("Open, Cancel") << "mnuOpen" << false;
    }
    // New and Open share one question, down to the title "New Form". Cancel has to stop the
    // command at once, with the text and the flag kept; OK lowers the flag before the command goes
    // on.
    void discardQuestion() {
        QFETCH(QString, command);
        QFETCH(bool, agree);
        auto b = makeEditor();
        addText(*b, QStringLiteral("unsaved"));
        m_dialogs.messageAnswers << (agree ? MsgResult::Ok : MsgResult::Cancel);
        // Queued for every row, but used only if the command gets as far as the file dialog, as in
        // "Open, OK".
        m_dialogs.fileAnswers << std::nullopt;
        b->action(command)->trigger();
        // The first call is read, not the last, because Open shows its file dialog after the
        // question. With an empty log value(0) returns a default call, so the test fails on the
        // kind instead of reading out of range.
        const DialogCall q = m_dialogs.calls.value(0);
        QCOMPARE(q.kind, QStringLiteral("message"));
        QCOMPARE(q.text, kDiscard);
        QCOMPARE(q.title, QStringLiteral("New Form"));
        QCOMPARE(q.buttons, MsgButtons::OkCancel);
        QCOMPARE(q.icon, MsgIcon::Question);
        if (!agree) {
            QCOMPARE(m_dialogs.calls.size(), 1);
            QVERIFY(b->document().text(1));
            QVERIFY(b->state().changed());
            return;
        }
        QVERIFY(!b->state().changed());
        if (command == QLatin1String("mnuNew")) {
            QCOMPARE(b->document().elementCount(), 0);
        } else {
            // The form stays on the canvas; only the flag was given up.
            QCOMPARE(m_dialogs.count(QStringLiteral("open")), 1);
            QVERIFY(b->document().text(1));
        }
    }

    // An empty message means that the wording is not fixed: the test then only asks for some text.
    // The icon tells the two cases apart, Exclamation for content that is not a form and Critical
    // for a path that cannot be read.
    void failedOpenKeepsTheOpenForm_data() {
        QTest::addColumn<QString>("file"); // what is opened, in the temporary folder
        QTest::addColumn<bool>("unsaved"); // changes in the open form before Open
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString incompatible = QStringLiteral("Incompatible format.");
        QTest::newRow("CSV named .frm, saved form")
            << "bad.frm" << false << incompatible << int(MsgIcon::Exclamation);
        QTest::newRow("CSV named .frm, unsaved changes")
            << "bad.frm" << true << incompatible << int(MsgIcon::Exclamation);
        QTest::newRow("a folder") << "folder.frm" << true << QString() << int(MsgIcon::Critical);
        QTest::newRow("a missing file") << "gone.frm" << false << QString() << int(MsgIcon::Critical);
    }
    // A failed Open must be as if it had not happened. The state is noted after victim.frm is
    // loaded and perhaps edited, then compared after the failure, and at last Save is used to see
    // that the document and its path still belong together.
    void failedOpenKeepsTheOpenForm() {
        QFETCH(QString, file);
        QFETCH(bool, unsaved);
        QFETCH(QString, message);
        QFETCH(int, icon);
        auto b = makeEditor();
        const QString victim = path(QStringLiteral("victim.frm"));
        QVERIFY(QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/files/text.frm"), victim));
        QVERIFY(QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/files/csv_named_frm.frm"),
                            path(QStringLiteral("bad.frm"))));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.frm")));
        QVERIFY(commands(*b).openPath(victim));
        const QString caption = b->windowTitle();
        const SheetFormat format = b->document().format();
        if (unsaved) {
            arrangeText(b->document(), 2)->caption = QStringLiteral("typed, not saved");
            b->state().setChanged(true);
            // Taken by the discard question, which comes before the file dialog.
            m_dialogs.messageAnswers << MsgResult::Ok; // OK to discard
        }
        // Read after the edit, so in the unsaved rows this is "typed, not saved" and in the others
        // the caption from the fixture.
        const QString before = b->document().text(2)->caption;
        const int elements = b->document().elementCount();
        m_dialogs.fileAnswers << path(file);
        b->action(QStringLiteral("mnuOpen"))->trigger();

        // In the unsaved rows the discard question is in the log too; the last message is the one
        // about the failed file.
        const DialogCall m = m_dialogs.last(QStringLiteral("message"));
        if (!message.isEmpty())
            QCOMPARE(m.text, message);
        QVERIFY(!m.text.isEmpty());
        QCOMPARE(int(m.icon), icon);
        QCOMPARE(b->document().elementCount(), elements);
        QVERIFY(b->document().text(2));
        QCOMPARE(b->document().text(2)->caption, before);
        QCOMPARE(b->document().format(), format);
        QCOMPARE(b->windowTitle(), caption);
        QCOMPARE(commands(*b).formFilePath(), victim);
        // Agreeing to discard lowers the flag before the file is read, so after a failure it has
        // to be raised again. Otherwise the edits still on the canvas could be lost without a
        // question.
        QCOMPARE(b->state().changed(), unsaved);
        // isVisibleTo() tells whether the canvas itself was hidden, whether or not the window is
        // shown on screen.
        QVERIFY(b->canvas()->isVisibleTo(b.get()));
        QVERIFY(!QGuiApplication::overrideCursor());

        // Save writes the form that is on the canvas back to its own file, not an empty one.
        b->action(QStringLiteral("mnuSave"))->trigger();
        FormDocument reread;
        QVERIFY(files::readFormFile(victim, reread));
        QCOMPARE(reread.elementCount(), elements);
        QCOMPARE(reread.text(2)->caption, before);
    }

    // The form is copied with logo.png but without seal.svg, so one image is found beside the form
    // and two are missing. Both missing ones must be named in a single message, and the found one
    // must not be.
    void openSaysOnceWhichImagesAreMissing() {
        auto b = makeEditor();
        const QString fixtures = QStringLiteral(LUMETTA_FIXTURES "/files/moved/");
        for (const char* name : {"moved.frm", "logo.png"})
            QVERIFY(QFile::copy(fixtures + name, path(QLatin1String(name))));
        m_dialogs.fileAnswers << path(QStringLiteral("moved.frm"));
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(commands(*b).formFilePath(), path(QStringLiteral("moved.frm")));
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        const DialogCall m = m_dialogs.last(QStringLiteral("message"));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.text.count(QStringLiteral("/old/machine/forms/gone.png")), 1);
        QVERIFY(m.text.contains(QStringLiteral("seal.svg")));
        QVERIFY(!m.text.contains(QStringLiteral("logo.png")));
        QVERIFY(!b->document().image(1)->viewer.isEmpty());
        // Missing images are reported but do not count as an edit.
        QVERIFY(!b->state().changed());

        // A form whose images are all there opens without a word.
        QVERIFY(QFile::copy(fixtures + "seal.svg", path(QStringLiteral("seal.svg"))));
        QVERIFY(
            QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/files/text.frm"), path(QStringLiteral("t.frm"))));
        QVERIFY(commands(*b).openPath(path(QStringLiteral("t.frm"))));
        // Still the one message from moved.frm: the count covers both opens.
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
    }

    void openClosesTheFormatControlWindow() {
        auto b = makeEditor();
        b->action(QStringLiteral("mnuCustomize"))->trigger();
        auto* formats = formats::FormatCommands::of(*b);
        QVERIFY(formats && formats->isFormatControlOpen());
        // The handle is shown by hand, so that the check below can see Open hide it.
        b->decorations().handles[0].visible = true;
        // With the file dialog cancelled nothing is loaded, so the window must close and the
        // handles must go even when no form is opened.
        m_dialogs.fileAnswers << std::nullopt;
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QVERIFY(!formats->isFormatControlOpen());
        QVERIFY(!b->decorations().handles[0].visible);
        QVERIFY(b->basePanel()->isHidden());
    }

    void failedWriteShowsTheSystemText() {
        auto b = makeEditor();
        addText(*b, QStringLiteral("x"));
        // "plain" is a file, so "plain/card.frm" has no folder to be written in and the write
        // fails whatever rights the user has.
        writeFile(path(QStringLiteral("plain")), "a file, not a folder");
        m_dialogs.fileAnswers << path(QStringLiteral("plain/card.frm"));
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        // The wording comes from the system and can differ, so only its presence is checked. Flag,
        // path and title must stay those of a form never saved.
        QVERIFY(!m_dialogs.last(QStringLiteral("message")).text.isEmpty());
        QVERIFY(b->state().changed());
        QCOMPARE(commands(*b).formFilePath(), QString());
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor"));
    }

    void hostileFilesOpenDrawAndSaveAgain_data() {
        QTest::addColumn<QByteArray>("bytes");
        // A well-formed header shared by all rows but the last, so that the damage lies in the
        // object records after it.
        const QByteArray head =
            "FORMAT2\r\nTrue\r\nFalse\r\n720\r\n720\r\n5040\r\n2880\r\n1\r\n1\r\n0\r\n0\r\n0\r\n\r\n";
        // Builds one text record: tag, index, caption, the properties marker, then one property a
        // line. An empty list gives a record that stops right after the marker.
        auto text = [](const QByteArray& index, const QByteArray& caption, const QList<QByteArray>& props) {
            QByteArray r = "*TEXT*\r\n" + index + "\r\n" + caption + "\r\n*PROPERTIES*\r\n";
            for (const QByteArray& p : props)
                r += p + "\r\n";
            return r;
        };
        // Twenty values, as many as in the complete list for index 32767 below, so the record has
        // its full length and only the values are wrong: numbers too large, negative, empty, NaN
        // or not numbers at all.
        const QList<QByteArray> wild{"1e30", "",   "-5",    "maybe", "2",      "1",        "",
                                     "1e30", "99", "-1e30", "NaN",   "-100",   "99999999", "1",
                                     "7",    "-1", "9",     "x",     "rotate", "5"};
        QTest::newRow("values out of range") << head + text("1", "wild", wild);
        // One line of 10,485,760 bytes, followed by only three properties, so the record is also
        // cut short.
        QTest::newRow("10 MB caption line")
            << head + text("2", QByteArray(10 * 1024 * 1024, 'W'), {"12", "Arial", "12"});
        QTest::newRow("indices 0, -1, 1e9, text, 32767")
            << head + text("0", "a", {}) + text("-1", "b", {}) + text("1e9", "c", {}) + text("abc", "d", {}) +
                   text("32767", "last",
                        {"9",   "Arial", "9", "False", "False", "False", "",  "0", "0",    "100",
                         "100", "0",     "0", "True",  "0",     "0",     "0", "",  "text", "1"});
        // The adjacent literals join into one string: the "-" that ends one and the "3" that
        // starts the next form the single line "-3".
        QTest::newRow("rotated text at 45 degrees, no size")
            << head + "*ROTATE*\r\n1\r\nturned\r\n*PROPERTIES*\r\n1e30\r\n\r\n-"
                      "3\r\nTrue\r\nTrue\r\nTrue\r\n45\r\n"
                      "0\r\n-99999999\r\n0\r\n-1\r\n-1\r\n3\r\n0\r\nrotate\r\n1\r\n";
        QTest::newRow("shape and line with style 99")
            << head + "*SHAPE*\r\n1\r\n99\r\n99\r\n0\r\n0\r\n0\r\n-1\r\n-1\r\n-1\r\n-1\r\n99\r\nsquare\r\n" +
                   "*LINE*\r\n2\r\n99\r\n0\r\n-4\r\n1e30\r\n0\r\n-1e30\r\n0\r\n" + text("1", "", {}) +
                   text("2", "", {"9", "Arial", "9", "False", "False", "False", "",  "0", "0",    "0",
                                  "0", "0",     "0", "False", "0",     "0",     "0", "",  "line", "1"});
        // The length is passed because a zero byte follows the header; without it the array would
        // end there.
        QTest::newRow("binary after the tag")
            << QByteArray("FORMAT2\r\n\x00\xff\xfe*TEXT*\r\n1\r\n\x01\x02\r\n", 24);
    }
    // Such files are to be opened, not refused: bad values must be brought into range while
    // reading. Each row then goes through drawing, selecting, saving and reading back, where a
    // value let through would show.
    void hostileFilesOpenDrawAndSaveAgain() {
        QFETCH(QByteArray, bytes);
        auto b = makeEditor();
        b->resize(1000, 700);
        b->show();
        writeFile(path(QStringLiteral("hostile.frm")), bytes);
        QVERIFY(commands(*b).openPath(path(QStringLiteral("hostile.frm"))));
        // grab() paints the canvas into a pixmap, so the drawing code really runs on the values
        // just read. It is repeated below after objects have been selected.
        QVERIFY(!b->canvas()->grab().isNull());
        for (const ElementRef& ref : b->document().stackingOrder()) {
            const QRectF r = b->document().bounds(ref);
            // NaN and infinity are tested by name, since an infinite width would pass the
            // comparison with 0.
            QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()) && r.width() >= 0 &&
                    r.height() >= 0);
            QVERIFY(std::abs(r.left()) <= files::kMaxFileTwips && std::abs(r.top()) <= files::kMaxFileTwips);
            if (ref.family != FamilyId::Shapebox && ref.family != FamilyId::Linebox)
                b->selectObject(ref);
        }
        QVERIFY(!b->canvas()->grab().isNull());
        m_dialogs.fileAnswers << path(QStringLiteral("again.frm"));
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        FormDocument again;
        QVERIFY(files::readFormFile(path(QStringLiteral("again.frm")), again));
        // What was kept on opening must survive a save and a second reading, with no object
        // dropped or added.
        QCOMPARE(again.elementCount(), b->document().elementCount());
    }

    // The second caption starts with a line break, which the file format cannot give back. The
    // save still goes through, with the file written and the flag lowered; the message is only a
    // warning.
    void savingATextThatCannotReadBackWarns() {
        auto b = makeEditor();
        addText(*b, QStringLiteral("fine"));
        addText(*b, QStringLiteral("\r\nstarts with an empty line"));
        m_dialogs.fileAnswers << path(QStringLiteral("w.frm"));
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        QVERIFY(QFile::exists(path(QStringLiteral("w.frm"))));
        QVERIFY(!b->state().changed());
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        const QString text = m_dialogs.last(QStringLiteral("message")).text;
        // The warning names the object by its index, 2, and must leave out object 1, whose caption
        // reads back unchanged.
        QVERIFY2(text.contains(QStringLiteral("text object 2")) && !text.contains(QStringLiteral("object 1")),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
