#include "files/FileCommands.h"

#include "ScriptedDialogs.h"
#include "core/ScreenMetrics.h"
#include "editor/Bizcard.h"
#include "editor/canvas/Canvas.h"
#include "files/FormFile.h"
#include "formats/FormatCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace core;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const QString kDiscard = QStringLiteral("The changes have not been saved.  OK to discard?");
const QString kOverwrite = QStringLiteral("File already exists.  OK to overwrite?");

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;

    std::unique_ptr<editor::Bizcard> makeEditor() {
        m_dialogs.reset();
        editor::Bizcard::Options o;
        o.program.setLocation(m_dir.path(), QStringLiteral("lumetta"));
        o.dialogs = &m_dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        auto b = std::make_unique<editor::Bizcard>(o);
        b->setQuitHandler([] {});
        return b;
    }
    static files::FileCommands& commands(editor::Bizcard& b) { return *files::FileCommands::of(b); }
    static void addText(editor::Bizcard& b, const QString& caption) {
        auto& t = b.document().createText(b.document().nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = caption;
        b.state().setChanged(true);
    }
    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

private slots:
    void initTestCase() {
        ScreenMetrics::instance().setFixed(15, 15);
        QVERIFY(m_dir.isValid());
    }
    void cleanup() {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void saveOnANewFormAsksForAName() {
        auto b = makeEditor();
        addText(*b, QStringLiteral("hello"));
        m_dialogs.fileAnswers << std::nullopt << std::nullopt;
        b->action(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 1);
        const DialogCall call = m_dialogs.last(QStringLiteral("save"));
        QCOMPARE(call.file.fileName, QStringLiteral("*.frm"));
        QCOMPARE(call.file.filter, QStringLiteral("Forms (*.frm)|*.frm"));
        QCOMPARE(call.file.directory, b->program().appDirectory);
        // Cancelled: nothing written, no message, and Save asks again.
        b->action(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("save")), 2);
        QCOMPARE(m_dialogs.last(QStringLiteral("save")).file.fileName, QStringLiteral("*.frm"));
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 0);
        QVERIFY(b->state().changed());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    void saveAsSettlesTheExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "card" << "card.frm";
        QTest::newRow(".frm") << "card.frm" << "card.frm";
        QTest::newRow(".txt") << "card.txt" << "card.txt";
        QTest::newRow("card.frm.bak") << "card.frm.bak" << "card.frm.bak";
        QTest::newRow("card.backup") << "card.backup" << "card.backup.frm";
    }
    void saveAsSettlesTheExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        auto b = makeEditor();
        addText(*b, QStringLiteral("hello"));
        m_dialogs.fileAnswers << path(typed);
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        QVERIFY(readAll(path(saved)).startsWith("FORMAT2\r\n"));
        QCOMPARE(commands(*b).formFilePath(), path(saved));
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
            QCOMPARE(readAll(path(QStringLiteral("old.frm"))), QByteArray("old content"));
            QVERIFY(b->state().changed());
            QCOMPARE(commands(*b).formFilePath(), QString());
            // Exit still asks about the unsaved changes.
            m_dialogs.messageAnswers << MsgResult::Cancel;
            QVERIFY(!b->confirmClose());
        }
    }

    void saveAfterOpenWritesBackWithoutAsking() {
        auto b = makeEditor();
        QVERIFY(QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/files/text.frm"), path(QStringLiteral("t.frm"))));
        m_dialogs.fileAnswers << path(QStringLiteral("t.frm"));
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor (") + path(QStringLiteral("t.frm")) + QStringLiteral(")") +
                                       QString(31, u' '));
        QCOMPARE(commands(*b).formFilePath(), path(QStringLiteral("t.frm")));
        QVERIFY(b->document().text(2));
        QVERIFY(b->basePanel()->isHidden());
        const DialogCall open = m_dialogs.last(QStringLiteral("open"));
        QCOMPARE(open.file.filter, QStringLiteral("Forms (*.frm)|*.frm"));
        QCOMPARE(open.file.directory, b->program().appDirectory);

        b->document().text(2)->caption = QStringLiteral("changed caption");
        b->state().setChanged(true);
        const int calls = m_dialogs.calls.size();
        b->action(QStringLiteral("mnuSave"))->trigger();
        QCOMPARE(m_dialogs.calls.size(), calls);
        QVERIFY(readAll(path(QStringLiteral("t.frm"))).contains("changed caption"));
        QVERIFY(!b->state().changed());
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor (") + path(QStringLiteral("t.frm")) + QStringLiteral(") "));
    }

    void newAfterOpenForgetsTheFile() {
        auto b = makeEditor();
        QVERIFY(QFile::copy(QStringLiteral(LUMETTA_FIXTURES "/files/shape.frm"), path(QStringLiteral("s.frm"))));
        QVERIFY(commands(*b).openPath(path(QStringLiteral("s.frm"))));
        QVERIFY(b->document().shape(1));
        b->action(QStringLiteral("mnuNew"))->trigger();
        QCOMPARE(b->document().elementCount(), 0);
        QCOMPARE(b->document().slotCount(), 0);
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor"));
        QCOMPARE(commands(*b).formFilePath(), QString());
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
    void discardQuestion() {
        QFETCH(QString, command);
        QFETCH(bool, agree);
        auto b = makeEditor();
        addText(*b, QStringLiteral("unsaved"));
        m_dialogs.messageAnswers << (agree ? MsgResult::Ok : MsgResult::Cancel);
        m_dialogs.fileAnswers << std::nullopt;
        b->action(command)->trigger();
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

    void incompatibleFileLeavesAnEmptyForm() {
        auto b = makeEditor();
        addText(*b, QStringLiteral("x"));
        b->state().setChanged(false);
        b->setCaption(QStringLiteral("Form Editor (before)"));
        writeFile(path(QStringLiteral("bad.frm")), " FORMAT2\r\nTrue\r\n");
        m_dialogs.fileAnswers << path(QStringLiteral("bad.frm"));
        b->action(QStringLiteral("mnuOpen"))->trigger();
        const DialogCall m = m_dialogs.last(QStringLiteral("message"));
        QCOMPARE(m.text, QStringLiteral("Incompatible format."));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(b->document().elementCount(), 0);
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor (before)"));
        QCOMPARE(commands(*b).formFilePath(), QString());
        QVERIFY(b->canvas()->isVisibleTo(b.get()));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void openClosesTheFormatControlWindow() {
        auto b = makeEditor();
        b->action(QStringLiteral("mnuCustomize"))->trigger();
        auto* formats = formats::FormatCommands::of(*b);
        QVERIFY(formats && formats->isFormatControlOpen());
        b->decorations().handles[0].visible = true;
        m_dialogs.fileAnswers << std::nullopt;
        b->action(QStringLiteral("mnuOpen"))->trigger();
        QVERIFY(!formats->isFormatControlOpen());
        QVERIFY(!b->decorations().handles[0].visible);
        QVERIFY(b->basePanel()->isHidden());
    }

    void failedWriteShowsTheSystemText() {
        auto b = makeEditor();
        addText(*b, QStringLiteral("x"));
        writeFile(path(QStringLiteral("plain")), "a file, not a folder");
        m_dialogs.fileAnswers << path(QStringLiteral("plain/card.frm"));
        b->action(QStringLiteral("mnuSaveAs"))->trigger();
        QCOMPARE(m_dialogs.count(QStringLiteral("message")), 1);
        QVERIFY(!m_dialogs.last(QStringLiteral("message")).text.isEmpty());
        QVERIFY(b->state().changed());
        QCOMPARE(commands(*b).formFilePath(), QString());
        QCOMPARE(b->windowTitle(), QStringLiteral("Form Editor"));
    }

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
        QVERIFY2(text.contains(QStringLiteral("text object 2")) && !text.contains(QStringLiteral("object 1")),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
