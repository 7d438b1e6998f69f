// SPDX-License-Identifier: GPL-3.0-or-later
// The Print Control window inside the main frame: opened by the Form Editor's Print item as a
// child window, raised when chosen again, and its shortcuts acting while the focus is in it.

#include "ScriptedDialogs.h"
#include "app/MainFrame.h"
#include "app/Startup.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "print/PrintControlWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestPrintFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { core::ScreenMetrics::instance().setFixed(15, 15); }

    void printItemOpensTheWindowInTheFrame() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        core::ProgramValues program = app::Startup::programValues(dir.path(), QStringLiteral("lumetta"));
        app::MainFrame frame(program);
        editor::FormEditorWindow::Options o;
        o.program = program;
        o.dialogs = &dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        auto* ed = new editor::FormEditorWindow(o);
        frame.openEditor(ed);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        QAction* print = ed->action(QStringLiteral("mnuPrint"));
        QVERIFY(print->isEnabled());
        print->trigger();
        QCOMPARE(frame.mdiArea()->subWindowList().size(), 2);
        auto* window = qobject_cast<print::PrintControlWindow*>(frame.mdiArea()->activeSubWindow()->widget());
        QVERIFY(window);
        QCOMPARE(frame.mdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Print Control"));
        QCOMPARE(frame.mdiArea()->activeSubWindow()->pos(), print::PrintControlWindow::openingPlace());
        // The status lines show the editor's paper stock.
        const core::SheetFormat& f = ed->document().format();
        QCOMPARE(window->statusText(), print::PrintJob::activationStatus(f.columnCount, f.rowCount));

        // Chosen again, the open window comes to the front; no second one opens.
        frame.mdiArea()->setActiveSubWindow(frame.editorWindow());
        print->trigger();
        QCOMPARE(frame.mdiArea()->subWindowList().size(), 2);
        QCOMPARE(frame.mdiArea()->activeSubWindow()->widget(), static_cast<QWidget*>(window));

        // Ctrl+S in the Print Control window is Stop Print, not the editor's Save.
        QLineEdit* sheets = window->findChild<QLineEdit*>(QStringLiteral("Field11"));
        sheets->setFocus();
        QVERIFY(sheets->hasFocus());
        QSignalSpy stop(window->findChild<QAction*>(QStringLiteral("mnuStop")), &QAction::triggered);
        QSignalSpy save(ed->action(QStringLiteral("mnuSave")), &QAction::triggered);
        QTest::keyClick(sheets, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(stop.count(), 1);
        QCOMPARE(save.count(), 0);
        QCOMPARE(dialogs.count("save"), 0);

        // Ctrl+P there starts this window's job (its PDF file is asked for; cancelled here).
        QSignalSpy printHere(window->findChild<QAction*>(QStringLiteral("printmenu")), &QAction::triggered);
        QSignalSpy printEditor(print, &QAction::triggered);
        dialogs.fileAnswers.append(std::nullopt);
        QTest::keyClick(sheets, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printHere.count(), 1);
        QCOMPARE(printEditor.count(), 0);

        // Close removes the child window.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Closebutton")), Qt::LeftButton);
        QTRY_COMPARE(frame.mdiArea()->subWindowList().size(), 1);
    }
};

QTEST_MAIN(TestPrintFrame)
#include "tst_printframe.moc"
