// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up values, the command line and the main frame.

#include "ScriptedDialogs.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/Startup.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "files/FormFile.h"
#include "help/HelpViewer.h"
#include "help/Support.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

using app::CommandLine;

// Qt Test runs initTestCase() first and then each test slot, once per row where a slot of the same
// name ending in _data supplies rows. The tests of paths, settings and arguments compare plain
// return values. The window tests build a real editor, alone or inside a MainFrame, with a
// temporary directory as the program's own and ScriptedDialogs in place of the dialogs, so that
// messages are recorded and answered without a user. The F1 test also needs a platform on which a
// window can become active.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    // The position expected for the support window in frameHoldsTheEditor() is divided by 15 and
    // so rests on these values.
    void initTestCase() { core::ScreenMetrics::instance().setFixed(15, 15); }

    void paths() {
        const core::ProgramValues p =
            app::Startup::programValues(QStringLiteral("/opt/lumetta"), QStringLiteral("lumetta"));
        QCOMPARE(p.appDirectory, QStringLiteral("/opt/lumetta/"));
        QCOMPARE(p.settingsPath, QStringLiteral("/opt/lumetta/lumetta.ini"));
        QCOMPARE(p.helpPath, QStringLiteral("/opt/lumetta/lumetta.hlp"));
        QCOMPARE(p.defaultFormatPath(), QStringLiteral("/opt/lumetta/DEFAULT.fmt"));
        // A directory that already ends in a slash gets no second one, and the second argument
        // names the settings file: "card" gives card.ini.
        const core::ProgramValues q =
            app::Startup::programValues(QStringLiteral("/opt/x/"), QStringLiteral("card"));
        QCOMPARE(q.appDirectory, QStringLiteral("/opt/x/"));
        QCOMPARE(q.settingsPath, QStringLiteral("/opt/x/card.ini"));
    }

    void barcodeSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("five digits: the first four count") << "fivedigits.ini" << 1234;
        // A file that can be read but holds no number gives 0, unlike a file that cannot be read,
        // which gives the default of 100.
        QTest::newRow("no number gives 0") << "text.ini" << 0;
        QTest::newRow("section and key in any case") << "case.ini" << 250;
        QTest::newRow("missing file gives 100") << "missing.ini" << 100;
        // The empty name leaves just the path of the fixtures' app/ directory, which exists but
        // cannot be read as a file.
        QTest::newRow("a directory gives 100") << "" << 100;
    }
    void barcodeSize() {
        QFETCH(QString, file);
        QFETCH(int, size);
        QCOMPARE(int(app::Startup::readBarcodeSize(QStringLiteral(LUMETTA_FIXTURES "/app/") + file)), size);
    }

    void earlyActions_data() {
        QTest::addColumn<QStringList>("args");
        // The action travels as an int, so the enum needs no registration as a Qt meta type.
        QTest::addColumn<int>("action");
        QTest::newRow("nothing") << QStringList{"lumetta"} << int(CommandLine::Action::Run);
        QTest::newRow("version") << QStringList{"lumetta", "--version"} << int(CommandLine::Action::Version);
        QTest::newRow("help") << QStringList{"lumetta", "--help"} << int(CommandLine::Action::Help);
        QTest::newRow("help after a file")
            << QStringList{"lumetta", "a.frm", "-h"} << int(CommandLine::Action::Help);
        QTest::newRow("print") << QStringList{"lumetta", "print", "a.frm"} << int(CommandLine::Action::Print);
        // Once the first argument is print, early() leaves --help to that command instead of
        // answering with the general help.
        QTest::newRow("print help is the print command's")
            << QStringList{"lumetta", "print", "--help"} << int(CommandLine::Action::Print);
        QTest::newRow("a file named --help after --")
            << QStringList{"lumetta", "--", "--help"} << int(CommandLine::Action::Run);
        QTest::newRow("unknown long option")
            << QStringList{"lumetta", "--frobnicate"} << int(CommandLine::Action::Error);
        // early() gets the raw arguments, with those meant for Qt still among them. They must give
        // Run where an unknown option gives Error, whether the value is an argument of its own, as
        // here, or joined by '=', as in the next row.
        QTest::newRow("Qt's own long option")
            << QStringList{"lumetta", "--platform", "offscreen"} << int(CommandLine::Action::Run);
        QTest::newRow("Qt's option with a value")
            << QStringList{"lumetta", "--style=fusion"} << int(CommandLine::Action::Run);
    }
    void earlyActions() {
        QFETCH(QStringList, args);
        QFETCH(int, action);
        // bytes owns the text that argv points into, so it is filled completely before the first
        // pointer is taken and must live until early() returns. argv gets no closing null entry,
        // so the count alone marks its end.
        std::vector<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& a : args)
            bytes.push_back(a.toLocal8Bit());
        for (auto& b : bytes)
            argv.push_back(b.data());
        QCOMPARE(int(CommandLine::early(int(argv.size()), argv.data())), action);
    }

    void parse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{"lumetta"} << true << "";
        QTest::newRow("one form") << QStringList{"lumetta", "card.frm"} << true << "card.frm";
        QTest::newRow("two forms") << QStringList{"lumetta", "a.frm", "b.frm"} << false << "";
        QTest::newRow("unknown option") << QStringList{"lumetta", "--frobnicate"} << false << "";
        QTest::newRow("dash file after --") << QStringList{"lumetta", "--", "-odd.frm"} << true << "-odd.frm";
    }
    void parse() {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(QString, file);
        QString form, error;
        const auto a = CommandLine::parse(args, &form, &error);
        // One flag checks two things: Run has to come with an empty error, and a refusal has to
        // come with a message. The form name is compared only after Run, so the file column means
        // nothing in the refused rows.
        QCOMPARE(a == CommandLine::Action::Run, ok);
        QCOMPARE(error.isEmpty(), ok);
        if (ok)
            QCOMPARE(form, file);
    }

    void versionText() {
        QCOMPARE(CommandLine::version(), QStringLiteral("Sorvane Lumetta 4.2 (8-July-97)"));
    }

    void formFileArgument() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        editor::FormEditorWindow::Options o;
        o.program = app::Startup::programValues(dir.path(), QStringLiteral("lumetta"));
        o.dialogs = &dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        editor::FormEditorWindow ed(o);

        // A form of a post card with one text, written by the form file writer.
        document::FormDocument source;
        core::SheetFormat f;
        f.labelWidth = 8640;
        f.labelHeight = 5040;
        source.setFormat(f);
        core::TextElement& t = source.createText(source.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = QStringLiteral("Hello");
        const QString path = dir.filePath(QStringLiteral("card.frm"));
        QVERIFY(files::writeFormFile(path, source));

        // Two elements and the changed mark are put in first, so that the checks below can tell
        // replacing from adding: after loading there is one slot, the mark is gone, and no dialog
        // was shown about the changes.
        ed.document().createText(ed.document().nextSlot());
        ed.document().createText(ed.document().nextSlot());
        ed.state().setChanged(true);
        QVERIFY(app::Startup::openFormFile(ed, path));
        QCOMPARE(ed.document().slotCount(), 1);
        QCOMPARE(ed.document().text(1)->caption, QStringLiteral("Hello"));
        // QCOMPARE wants both sides of one type, hence the float literal.
        QCOMPARE(ed.document().format().labelWidth, 8640.f);
        // The title is compared whole, with the 31 spaces that follow the closing bracket.
        QCOMPARE(ed.windowTitle(), QStringLiteral("Form Editor (") + path + u')' + QString(31, u' '));
        QVERIFY(ed.basePanel()->isHidden());
        QVERIFY(!ed.state().changed());
        QCOMPARE(dialogs.calls.size(), 0);

        // A file whose first line is not the version tag: the message, and the form that was
        // open stays with its file name.
        const QString bad = dir.filePath(QStringLiteral("bad.frm"));
        QFile b(bad);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("FORMAT1\r\n");
        // Closing writes the buffered bytes to disk before openFormFile() reads the file.
        b.close();
        QVERIFY(!app::Startup::openFormFile(ed, bad));
        QCOMPARE(dialogs.last(QStringLiteral("message")).text, QStringLiteral("Incompatible format."));
        QCOMPARE(dialogs.last(QStringLiteral("message")).icon, core::MsgIcon::Exclamation);
        // A refused file must leave the document as it was, so the tag has to be checked before
        // the open form is given up.
        QCOMPARE(ed.document().elementCount(), 1);
        QCOMPARE(ed.document().text(1)->caption, QStringLiteral("Hello"));
        QCOMPARE(ed.windowTitle(), QStringLiteral("Form Editor (") + path + u')' + QString(31, u' '));
    }

    // F1 in the frame opens the help at the topic of the control that has the focus.
    void f1OpensTheHelpAtTheFocusedControl() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        help::HelpViewer::setHelpFile(QStringLiteral(LUMETTA_HELP_FILE));
        core::ProgramValues program = app::Startup::programValues(dir.path(), QStringLiteral("lumetta"));
        app::MainFrame frame(program);
        editor::FormEditorWindow::Options o;
        o.program = program;
        o.dialogs = &dialogs;
        auto* ed = new editor::FormEditorWindow(o);
        frame.openEditor(ed);
        frame.show();
        frame.activateWindow();
        // Only an active window has a focus widget; without this wait the focus check below could
        // fail.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        ed->showPanel(editor::PanelId::Text);
        QWidget* field = nullptr;
        // Takes the first widget of the panel, in child order and not in Tab order, that Tab can
        // reach and that is shown within the frame. No field is named, so the panel's layout may
        // change.
        for (QWidget* w : ed->panelFrame(editor::PanelId::Text)->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&frame)) {
                field = w;
                break;
            }
        QVERIFY(field);
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClick(field, Qt::Key_F1);
        help::HelpViewer* viewer = help::HelpViewer::instance();
        QVERIFY(viewer);
        // The field's own topic where the help file has one, else the panel's.
        QFile hlp(QStringLiteral(LUMETTA_HELP_FILE));
        QVERIFY(hlp.open(QIODevice::ReadOnly));
        const QStringList anchors = help::HelpViewer::anchorsOf(QString::fromUtf8(hlp.readAll()));
        // A topic is the prefix plus the control's object name. The anchors are read from the help
        // file itself, so the test holds whether or not this field has its own topic.
        const QString own = QStringLiteral("Bizcard_") + field->objectName();
        QCOMPARE(viewer->currentTopic(), anchors.contains(own) ? own : QStringLiteral("Bizcard_Textpanel"));
        // "Bizcard" is the editor's general topic, expected below for the focus holder; getting it
        // here would mean that the field and its panel were passed over.
        QVERIFY(viewer->currentTopic() != QStringLiteral("Bizcard"));
        // The focus holder has no topic of its own: the editor's.
        ed->focusUtility();
        // The help viewer may have become the active window, so the frame is activated again
        // before the second key press.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(ed->utility(), Qt::Key_F1);
        QCOMPARE(help::HelpViewer::instance()->currentTopic(), QStringLiteral("Bizcard"));
        // The viewer is a single shared instance that does not belong to the frame, so it is
        // deleted here and no later test finds it.
        delete help::HelpViewer::instance();
    }

    void frameHoldsTheEditor() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        core::ProgramValues program = app::Startup::programValues(dir.path(), QStringLiteral("lumetta"));
        app::MainFrame frame(program);
        QCOMPARE(frame.windowTitle(), QStringLiteral("Sorvane Lumetta 4.2"));
        editor::FormEditorWindow::Options o;
        o.program = program;
        o.dialogs = &dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        // The editor becomes the widget of an MDI child window and is deleted with the frame, so
        // nothing deletes it here. dialogs is declared before frame and therefore outlives the
        // editor that points to it.
        auto* ed = new editor::FormEditorWindow(o);
        int quits = 0;
        ed->setQuitHandler([&] { ++quits; });
        frame.openEditor(ed);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.mdiArea()->subWindowList().size(), 1);
        QCOMPARE(frame.editorWindow()->widget(), static_cast<QWidget*>(ed));
        QCOMPARE(frame.editorWindow()->windowTitle(), QStringLiteral("Form Editor"));
        // The editor has no close box.
        QVERIFY(!(frame.editorWindow()->windowFlags() & Qt::WindowCloseButtonHint));

        // Technical Support opens as a second child, centred, and is raised when chosen again.
        ed->action(QStringLiteral("mnuSupport"))->trigger();
        QCOMPARE(frame.mdiArea()->subWindowList().size(), 2);
        QWidget* support = ed->supportWindow();
        QVERIFY(support);
        QCOMPARE(frame.mdiArea()->activeSubWindow()->widget(), support);
        const QPoint at = frame.mdiArea()->activeSubWindow()->pos();
        // Half the space left over, in twips, divided by 15 for pixels. On a screen of 15360 by
        // 11520 twips that is 3390 / 15 = 226 across and 3502.5 / 15 = 233.5, rounded to 234,
        // down. Dividing by 2.0 keeps the half twip until the rounding.
        QCOMPARE(at, QPoint(qRound((core::ScreenMetrics::instance().screenWidthTwips() - 8580) / 2.0 / 15),
                            qRound((core::ScreenMetrics::instance().screenHeightTwips() - 4515) / 2.0 / 15)));
        // The editor is made active first, so the second choice of the menu item has something to
        // change: the count must stay at 2 and the support window must become active again.
        frame.mdiArea()->setActiveSubWindow(frame.editorWindow());
        frame.mdiArea()->activeSubWindow()->move(0, 0);
        ed->action(QStringLiteral("mnuSupport"))->trigger();
        QCOMPARE(frame.mdiArea()->subWindowList().size(), 2);
        QCOMPARE(frame.mdiArea()->activeSubWindow()->widget(), support);

        // Coming back from another child window is an activation: the selection goes. The frame
        // losing and regaining the focus (around a message box) is not.
        core::TextElement& t = ed->document().createText(ed->document().nextSlot());
        t.width = 900;
        t.height = 300;
        const core::ElementRef ref{core::FamilyId::Textbox, 1};
        // The editor has to be active before the selection is set, since activating it from
        // another child would clear the selection.
        frame.mdiArea()->setActiveSubWindow(frame.editorWindow());
        ed->state().currentObject = ref;
        // QMdiArea sends a null window when the frame loses the focus and the child again when it
        // returns. Both signals are sent by hand, so the test needs no second top-level window;
        // the selection must survive the pair.
        emit frame.mdiArea()->subWindowActivated(nullptr);
        emit frame.mdiArea()->subWindowActivated(frame.editorWindow());
        QCOMPARE(ed->state().currentObject, std::optional<core::ElementRef>(ref));
        // The list is in order of creation by default, so index 1 is the second child. This time
        // another child really was active in between, and the selection must be gone afterwards.
        frame.mdiArea()->setActiveSubWindow(frame.mdiArea()->subWindowList().at(1)); // Technical Support
        frame.mdiArea()->setActiveSubWindow(frame.editorWindow());
        QVERIFY(!ed->state().currentObject.has_value());

        // Closing the frame with unsaved changes asks; Cancel keeps it open.
        ed->state().setChanged(true);
        // The answer is put in place before close(), which asks while it runs. The count of 1 then
        // shows that the question came exactly once.
        dialogs.messageAnswers << core::MsgResult::Cancel;
        QVERIFY(!frame.close());
        QVERIFY(frame.isVisible());
        QCOMPARE(dialogs.count(QStringLiteral("message")), 1);
        // Ok lets the frame close although the changes are still unsaved; the count is a running
        // total, so 2 means one more question.
        dialogs.messageAnswers << core::MsgResult::Ok;
        QVERIFY(frame.close());
        QCOMPARE(dialogs.count(QStringLiteral("message")), 2);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
