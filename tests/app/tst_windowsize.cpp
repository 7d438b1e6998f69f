// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program opens inside the available screen: the main frame with the Form
// Editor, and the windows the editor opens. Run on offscreen screens of the sizes small laptops
// have (the CTest entries give the screen through QT_QPA_PLATFORM's configfile).

#include "ScriptedDialogs.h"
#include "app/MainFrame.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "help/About.h"
#include "help/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// Opens the main frame with the editor inside it once for the whole run, then checks that each
// window stays within the room it has. Child windows go through checkChild, which measures against
// the frame's work area, and windows of their own go through checkTopLevel, which measures against
// the available screen. The frame and editor built in initTestCase are shared by the later tests,
// so a test closes the windows it opens and leaves those two alone.
class TestWindowSize : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The editor is given a pointer to this object, so it is declared before m_frame: members are
    // destroyed in reverse order, and the dialogs outlive the frame.
    ScriptedDialogs m_dialogs;
    std::unique_ptr<app::MainFrame> m_frame;
    // Not deleted here: openEditor puts it inside the frame's work area, where checkChild looks
    // for it.
    editor::FormEditorWindow* m_editor = nullptr;

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The work area is looked up by object name, so renaming it in the frame breaks the tests
    // here.
    QMdiArea* area() const { return m_frame->findChild<QMdiArea*>(QStringLiteral("MDIClient")); }

    // A child window of the frame lies inside the frame's work area, whole.
    void checkChild(QWidget* window, const char* what) {
        // A failed check returns from this helper only; the calling test goes on with its next
        // statement.
        QVERIFY2(window, what);
        QMdiSubWindow* sub = nullptr;
        // The window may sit deeper than the subwindow's direct widget, so an ancestor of it
        // counts as a match too.
        for (QMdiSubWindow* w : area()->subWindowList())
            if (w->widget() == window || w->widget()->isAncestorOf(window))
                sub = w;
        QVERIFY2(sub, what);
        QTRY_VERIFY2(sub->isVisible(), what);
        // A subwindow's geometry is relative to the viewport of the area, so the viewport's own
        // rectangle, starting at 0,0, is the one to compare with.
        const QRect room = area()->viewport()->rect();
        const QRect g = sub->geometry();
        QVERIFY2(room.contains(g), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside the work area %6x%7")
                                                  .arg(QLatin1String(what))
                                                  .arg(g.x())
                                                  .arg(g.y())
                                                  .arg(g.width())
                                                  .arg(g.height())
                                                  .arg(room.width())
                                                  .arg(room.height())));
    }
    // A window of its own lies inside the available screen, frame and all.
    static void checkTopLevel(QWidget* window, const char* what) {
        QVERIFY2(window, what);
        // The size of the window's frame is dependable only once the window is on screen, so the
        // wait comes before frameGeometry().
        QVERIFY2(QTest::qWaitForWindowExposed(window), what);
        const QRect g = window->frameGeometry();
        QVERIFY2(available().contains(g),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside the screen %6x%7")
                                .arg(QLatin1String(what))
                                .arg(g.x())
                                .arg(g.y())
                                .arg(g.width())
                                .arg(g.height())
                                .arg(available().width())
                                .arg(available().height())));
    }

private slots:
    void initTestCase() {
        qInfo() << "screen" << QGuiApplication::primaryScreen()->geometry() << "available" << available();
        core::ScreenMetrics::instance().refresh();
        core::ProgramValues program;
        // The program values point into the temporary folder, which is removed along with the test
        // object.
        program.setLocation(m_dir.path(), QStringLiteral("lumetta"));
        m_frame = std::make_unique<app::MainFrame>(program);
        editor::FormEditorWindow::Options o;
        o.program = program;
        o.dialogs = &m_dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        // The room comes from the frame, so the frame has to exist before the editor's options are
        // complete.
        o.room = m_frame->editorRoom();
        m_editor = new editor::FormEditorWindow(o);
        m_editor->setQuitHandler([] {});
        m_frame->openEditor(m_editor);
        // The frame is shown only after the editor is in it, so the tests see the layout that
        // results from showing both together.
        m_frame->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    // Destroys the frame while the dialogs lent to the editor are still alive.
    void cleanupTestCase() { m_frame.reset(); }

    void mainFrameAndEditorFit() {
        checkTopLevel(m_frame.get(), "the main frame");
        checkChild(m_editor, "the Form Editor");
        // The editor keeps its column of panels and tool bar at the right edge, on screen.
        QWidget* base = m_editor->basePanel();
        // The panel's corner is translated into viewport coordinates first, since its own position
        // is relative to its parent.
        const QRect inArea(base->mapTo(area()->viewport(), QPoint(0, 0)), base->size());
        QVERIFY(area()->viewport()->rect().contains(inArea));
    }

    // The panels' column lies whole inside the editor where it fits, and scrolls where the
    // screen is too low for it.
    void panelsFitOrScroll() {
        QWidget* client = m_editor->findChild<QWidget*>(QStringLiteral("BizcardClient"));
        QVERIFY(client);
        QLabel* comment = m_editor->findChild<QLabel*>(QStringLiteral("Commentbox"));
        QVERIFY(comment);
        // A missing scroll area is a valid result: it means the column fitted, and the test then
        // takes the shorter branch.
        auto* scroller = m_editor->findChild<QScrollArea*>(QStringLiteral("Panelscroller"));
        const QRect commentInClient(comment->mapTo(client, QPoint(0, 0)), comment->size());
        if (!scroller) {
            QVERIFY2(client->rect().contains(commentInClient), "the hint box is below the editor");
            return;
        }
        qInfo() << "the panels scroll in" << scroller->geometry();
        QVERIFY(client->rect().contains(scroller->geometry()));
        // A maximum above 0 means the content is taller than the view; a scroll area with nothing
        // to scroll would fail here.
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        // Every panel and the hint box can be scrolled into view.
        scroller->ensureWidgetVisible(comment, 0, 0);
        // Measured after the scrolling, because mapTo gives the position at the current scroll
        // offset.
        const QRect seen(comment->mapTo(scroller->viewport(), QPoint(0, 0)), comment->size());
        QVERIFY(scroller->viewport()->rect().contains(seen));
        scroller->verticalScrollBar()->setValue(0);
        // With the bar back at 0, a negative y would mean that the top of the panel is cut off and
        // cannot be reached.
        QVERIFY(m_editor->basePanel()->mapTo(scroller->viewport(), QPoint(0, 0)).y() >= 0);
    }

    // Each item opens a window: a child of the frame, or a window of its own.
    void windowsOfTheMenusFit_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("Format Control") << "mnuCustomize";
        QTest::newRow("Label Stock") << "mnuStock";
        QTest::newRow("Print Control") << "mnuPrint";
        QTest::newRow("Technical Support") << "mnuSupport";
    }
    void windowsOfTheMenusFit() {
        QFETCH(QString, item);
        // Both lists are taken before the trigger, so that whatever is new afterwards must be the
        // window the item opened.
        const QList<QMdiSubWindow*> before = area()->subWindowList();
        QWidgetList topBefore;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                topBefore << w;
        QAction* a = m_editor->action(item);
        if (!a)
            QSKIP("the program has no such item");
        QVERIFY(a->isEnabled());
        a->trigger();
        QMdiSubWindow* child = nullptr;
        QWidget* own = nullptr;
        // The lambda is run again until it returns true or the time is up, so a window that
        // appears late is still found; child and own are set by reference for use below.
        QTRY_VERIFY([&] {
            for (QMdiSubWindow* w : area()->subWindowList())
                if (!before.contains(w))
                    child = w;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !topBefore.contains(w))
                    own = w;
            return child || own;
        }());
        // If both kinds turned up, only the child window is checked and closed.
        if (child) {
            checkChild(child->widget(), qPrintable(item));
            child->close();
        } else {
            checkTopLevel(own, qPrintable(item));
            own->close();
        }
    }

    void ownWindowsFit() {
        m_editor->action(QStringLiteral("mnuAbout"))->trigger();
        auto* about = m_editor->findChild<help::About*>(QStringLiteral("About"));
        checkTopLevel(about, "About Sorvane Lumetta");
        about->close();

        // The viewer is reached through instance(), not as a child of the editor, so it is fetched
        // after showHelpFor has been called.
        help::HelpViewer::showHelpFor(m_editor);
        checkTopLevel(help::HelpViewer::instance(), "the help viewer");
        help::HelpViewer::instance()->close();
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
