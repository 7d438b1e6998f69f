// SPDX-License-Identifier: GPL-3.0-or-later
// Online help, the Technical Support window and the technical information box.

#include "ScriptedDialogs.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "help/HelpViewer.h"
#include "help/Support.h"
#include "help/TechInfo.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class TestHelp : public QObject {
    Q_OBJECT

    static QString helpHtml() {
        // A help file that cannot be opened gives empty text, and the topic test then fails at its
        // first anchor.
        QFile f(QStringLiteral(LUMETTA_HELP_FILE));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase() {
        // 15 twips to the pixel in both directions, whatever the real screen has, so that sizes
        // given in twips come out as the same pixels everywhere.
        core::ScreenMetrics::instance().setFixed(15, 15);
        help::HelpViewer::setHelpFile(QStringLiteral(LUMETTA_HELP_FILE));
    }
    void cleanup() {
        // Qt Test calls this after every test, also after one that failed halfway, so the next
        // test does not meet a viewer that is still open.
        if (auto* v = help::HelpViewer::instance())
            delete v;
    }

    void techInfoText() {
        core::ProgramValues p;
        QCOMPARE(help::TechInfo::text(p), QStringLiteral("Application: Sorvane Lumetta 4.2  (8-July-97)"));
        ScriptedDialogs d;
        // The same text once more, now on its way to the user: the recorded call shows the title,
        // icon and button as well.
        help::TechInfo::show(d, p);
        const DialogCall c = d.last(QStringLiteral("message"));
        QCOMPARE(c.text, QStringLiteral("Application: Sorvane Lumetta 4.2  (8-July-97)"));
        QCOMPARE(c.title, QStringLiteral("Technical Info"));
        QCOMPARE(c.icon, core::MsgIcon::Information);
        QCOMPARE(c.buttons, core::MsgButtons::Ok);
    }

    void techInfoFromTheMenu() {
        QTemporaryDir dir;
        ScriptedDialogs d;
        // The dialogs are handed over as a plain pointer. They are declared before the window and
        // so outlive it, and that order has to stay.
        editor::FormEditorWindow::Options o;
        o.program.setLocation(dir.path(), QStringLiteral("lumetta"));
        o.dialogs = &d;
        editor::FormEditorWindow b(o);
        b.action(QStringLiteral("mnuTechInfo"))->trigger();
        QCOMPARE(d.count(QStringLiteral("message")), 1);
        QCOMPARE(d.last(QStringLiteral("message")).title, QStringLiteral("Technical Info"));
    }

    void supportTextFromTheSettings() {
        const auto contact = help::Support::readContact(QStringLiteral(LUMETTA_FIXTURES "/help/support.ini"));
        QCOMPARE(contact.telephone, QStringLiteral("+1 555 0199"));
        QCOMPARE(contact.email, QStringLiteral("help@example.org"));
        QCOMPARE(contact.webPage, QStringLiteral("https://example.org/lumetta"));
        const QString text = help::Support::supportText(contact);
        // The paragraphs are separated by a blank line with CR LF line ends; splitting at a bare
        // line feed would not find them.
        const QStringList parts = text.split(QStringLiteral("\r\n\r\n"));
        // Has to come before the parts are used: a failed QCOMPARE leaves the test, so parts[4] is
        // not reached in a shorter list.
        QCOMPARE(parts.size(), 5);
        QCOMPARE(parts[0], QStringLiteral("For technical support....."));
        QVERIFY(parts[1].contains(QStringLiteral("90 days")));
        QVERIFY(parts[1].contains(contact.telephone));
        QVERIFY(parts[1].contains(contact.email));
        QCOMPARE(parts[3], QStringLiteral("Requests are normally answered within 24 hours."));
        QVERIFY(parts[4].contains(contact.webPage));
        // Missing settings give neutral placeholders.
        const auto fallback = help::Support::readContact(QStringLiteral("/nonexistent/lumetta.ini"));
        // A settings file that does not exist is no error; each field checked here still has
        // something to show.
        QVERIFY(fallback.email.endsWith(QStringLiteral("example.com")));
        QVERIFY(!fallback.telephone.isEmpty());
    }

    void supportWindowLayout() {
        help::Support s(help::Support::readContact(QString()));
        QCOMPARE(s.windowTitle(), QStringLiteral("Technical Support"));
        // At 15 twips to the pixel, 8580 / 15 = 572 and 4515 / 15 = 301.
        QCOMPARE(s.size(), QSize(572, 301)); // 8580 x 4515 twips
        // Equal smallest and largest sizes mean that the user cannot resize the window, which the
        // fixed positions below depend on.
        QCOMPARE(s.minimumSize(), s.maximumSize());
        QCOMPARE(s.label()->geometry(), QRect(12, 12, 549, 247));
        QVERIFY(s.label()->font().bold());
        QCOMPARE(s.closeButton()->text(), QStringLiteral("Close"));
        QCOMPARE(s.closeButton()->geometry(), QRect(264, 258, 61, 27));
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // The window is a local variable, so Close may only hide it; a window that deleted itself
        // on closing would be destroyed twice.
        QTest::mouseClick(s.closeButton(), Qt::LeftButton);
        QVERIFY(!s.isVisible());
    }

    // The shipped help file has a section for each window and an anchor for the controls.
    void helpFileHasTheTopics() {
        QStringList anchors = help::HelpViewer::anchorsOf(helpHtml());
        // An anchor is either a window's object name or that name, an underscore and a control's
        // object name. Renaming a window or control means renaming its anchor too; the name that
        // is missing is printed when the check fails.
        for (const char* a : {"Contents",
                              "MDIForm1",
                              "Bizcard",
                              "Formats",
                              "Printing",
                              "Support",
                              "Bizcard_Bizcardimage",
                              "Bizcard_VScroll1",
                              "Bizcard_HScroll1",
                              "Bizcard_Textpanel",
                              "Bizcard_Rotatepanel",
                              "Bizcard_Graphicspanel",
                              "Bizcard_Linepanel",
                              "Bizcard_Shapepanel",
                              "Bizcard_Basepanel",
                              "Bizcard_Txt_button",
                              "Support_Command1",
                              "Bizcard_Field0",
                              "Formats_Field0",
                              "Formats_Measurebox1",
                              "Printing_Printbutton",
                              "Printing_Startbox",
                              "Bizcard_mnuView",
                              "Bizcard_EditorStatus",
                              "Bizcard_Symbolpanel",
                              "Bizcard_Symbologylist",
                              "Stocks",
                              "Stocks_Stocksearch"})
            QVERIFY2(anchors.contains(QString::fromLatin1(a)), a);
        // Returns how many entries were removed, so 0 means that each name occurs once. With a
        // repeated name, a jump to that topic would have two possible targets.
        QCOMPARE(anchors.removeDuplicates(), qsizetype(0));
    }

    void topicOfTheFocus() {
        const QStringList anchors{"Bizcard", "Bizcard_Textpanel", "Formats"};
        // Parents are declared before their children. Locals are destroyed in reverse, so each
        // child is gone before its parent, which would otherwise try to delete it.
        QWidget bizcard;
        bizcard.setObjectName(QStringLiteral("Bizcard"));
        QWidget panel(&bizcard);
        panel.setObjectName(QStringLiteral("Textpanel"));
        QWidget box(&panel);
        box.setObjectName(QStringLiteral("Field"));
        QWidget unnamed(&box);
        QWidget other(&bizcard);
        other.setObjectName(QStringLiteral("Commentbox"));
        QWidget formats;
        formats.setObjectName(QStringLiteral("Formats"));
        QWidget field(&formats);
        field.setObjectName(QStringLiteral("Leftmargin"));
        QWidget stray;
        // The Label Stock window opens over the editor: its own topics win.
        QWidget stocks(&bizcard);
        stocks.setObjectName(QStringLiteral("Stocks"));
        QWidget search(&stocks);
        search.setObjectName(QStringLiteral("Stocksearch"));
        QWidget notes(&stocks);
        notes.setObjectName(QStringLiteral("Stocknotes"));
        // The Stocks anchors are added only for these two checks. The nearest window is Stocks,
        // although its parent Bizcard has anchors as well.
        QCOMPARE(help::HelpViewer::topicFor(&search, anchors + QStringList{"Stocks", "Stocks_Stocksearch"}),
                 QStringLiteral("Stocks_Stocksearch"));
        // There is no anchor for Stocknotes, so the answer falls back to the window around it,
        // Stocks, and not further out to Bizcard.
        QCOMPARE(help::HelpViewer::topicFor(&notes, anchors + QStringList{"Stocks"}),
                 QStringLiteral("Stocks"));
        // The search climbs from the widget: one without a name, then Field, which has no anchor,
        // then Textpanel, which gives Bizcard_Textpanel.
        QCOMPARE(help::HelpViewer::topicFor(&unnamed, anchors), QStringLiteral("Bizcard_Textpanel"));
        QCOMPARE(help::HelpViewer::topicFor(&box, anchors), QStringLiteral("Bizcard_Textpanel"));
        QCOMPARE(help::HelpViewer::topicFor(&other, anchors), QStringLiteral("Bizcard"));
        QCOMPARE(help::HelpViewer::topicFor(&bizcard, anchors), QStringLiteral("Bizcard"));
        QCOMPARE(help::HelpViewer::topicFor(&field, anchors), QStringLiteral("Formats"));
        // A widget without a name or parent leads to no topic, and neither does having no focus at
        // all; both open the contents.
        QCOMPARE(help::HelpViewer::topicFor(&stray, anchors), QStringLiteral("Contents"));
        QCOMPARE(help::HelpViewer::topicFor(nullptr, anchors), QStringLiteral("Contents"));
    }

    void onlineHelpOpensAtTheFocusedControl() {
        QTemporaryDir dir;
        ScriptedDialogs d;
        editor::FormEditorWindow::Options o;
        o.program.setLocation(dir.path(), QStringLiteral("lumetta"));
        o.dialogs = &d;
        editor::FormEditorWindow b(o);
        b.show();
        b.activateWindow();
        // Keyboard focus exists only in the active window, so the canvas cannot hold it before
        // this wait is over.
        QVERIFY(QTest::qWaitForWindowActive(&b));
        b.canvas()->setFocusPolicy(Qt::StrongFocus);
        b.canvas()->setFocus();
        b.action(QStringLiteral("mnuHelp"))->trigger();
        help::HelpViewer* v = help::HelpViewer::instance();
        QVERIFY(v);
        // The topic is taken from the widget that had the focus when the menu item was triggered,
        // here the canvas.
        QCOMPARE(v->currentTopic(), QStringLiteral("Bizcard_Bizcardimage"));
        QVERIFY(v->toPlainText().contains(QStringLiteral("Form Editor")));
        // The viewer shows the topic, not the top of the file.
        QVERIFY(v->verticalScrollBar()->value() > 0);
        // A second request reuses the open viewer.
        b.action(QStringLiteral("mnuHelp"))->trigger();
        QCOMPARE(help::HelpViewer::instance(), v);
    }

    // Esc closes the help window; a key it does not know leaves it open.
    void escapeClosesTheHelp() {
        // With no widget given, the viewer opens at the contents; this test needs only that it is
        // open.
        help::HelpViewer* v = help::HelpViewer::showHelpFor(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QTest::keyClick(v, Qt::Key_Down);
        QVERIFY(help::HelpViewer::instance());
        QVERIFY(v->isVisible());
        QTest::keyClick(v, Qt::Key_Escape);
        // The viewer may be deleted a little later by the event loop, hence the repeated check. It
        // asks instance() and not v, which may point to a deleted window by then.
        QTRY_VERIFY(!help::HelpViewer::instance());
    }

    void missingHelpFileSaysSo() {
        help::HelpViewer::setHelpFile(QStringLiteral("/nonexistent/lumetta.hlp"));
        help::HelpViewer* v = help::HelpViewer::showHelpFor(nullptr);
        // The viewer opens even without its file and shows the message as its text, so the user is
        // told and showHelpFor still has a window to return.
        QVERIFY(v->toPlainText().contains(QStringLiteral("could not be opened")));
        // The path is shared, so it is put back; a test added after this one would otherwise look
        // for the missing file.
        help::HelpViewer::setHelpFile(QStringLiteral(LUMETTA_HELP_FILE));
    }
};

// The viewer, the support window and the editor are widgets, so this main function has to create a
// full application object first.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
