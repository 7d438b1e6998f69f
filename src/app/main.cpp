// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the main frame with the Form Editor, or one of the command-line actions.

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/Recovery.h"
#include "app/Startup.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "core/Translation.h"
#include "core/UserState.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "help/About.h"
#include "help/HelpViewer.h"

// The print subcommand runs without a display.
#include "print/PartFiles.h"
#include "print/PrintCommandLine.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

// Writes the wall-clock time (nanoseconds since the epoch) at which the editor has first painted to
// the file that LUMETTA_STARTUP_STAMP names; bench/startup_time measures start-up with it.
class StartupStamp : public QObject {
public:
    explicit StartupStamp(QString path) : m_path(std::move(path)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Once the canvas has painted: the paint is part of the start-up.
            watched->removeEventFilter(this);
            static_cast<QObject*>(watched)->event(event);
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
            QFile f(m_path);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(QByteArray::number(qint64(ns)) + '\n');
            return true;
        }
        return false;
    }

private:
    QString m_path;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv) {
    QString earlyError;
    switch (app::CommandLine::early(argc, argv, &earlyError)) {
    case app::CommandLine::Action::Help:
        std::fputs(app::CommandLine::usage().toLocal8Bit().constData(), stdout);
        return 0;
    case app::CommandLine::Action::Version:
        std::printf("%s\n", app::CommandLine::version().toLocal8Bit().constData());
        return 0;
    case app::CommandLine::Action::Print:
        return print::runPrintCommand(argc, argv);
    case app::CommandLine::Action::Stocks:
        return app::CommandLine::runStocks(argc, argv);
    case app::CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n", earlyError.toLocal8Bit().constData());
        return 2;
    default:
        break;
    }

    // A print ended by SIGTERM, SIGHUP or Ctrl+C leaves no hidden part file beside its output
    // (set before Qt starts threads of its own).
    print::PartFiles::watchSignals();
    QApplication application(argc, argv);
    // The desktop matches the windows to the installed desktop entry and shows its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvane.Lumetta"));
    QApplication::setWindowIcon(help::About::programIcon());
    // Main window load: the program's directory, settings and help file, the bar code size.
    // An installed program finds its shipped files under its prefix and keeps the user's in
    // the user's folders.
    const core::ProgramValues program =
        core::locatedProgramValues(QApplication::applicationDirPath(),
                                   QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    // The desktop's language, before the first window or message (the command line's too).
    core::installTranslations(program.shippedDirectory);

    QString formFile, error;
    if (app::CommandLine::parse(QApplication::arguments(), &formFile, &error) ==
        app::CommandLine::Action::Error) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }

    core::installFontSubstitutions();
    core::ScreenMetrics::instance().refresh();
    help::HelpViewer::setHelpFile(program.helpPath);
    // Recent files and the folders last used, kept beside the program or in the user's folder.
    core::UserState::instance().setStatePath(program.statePath());

    app::MainFrame frame(program);
    editor::FormEditorWindow::Options options;
    options.program = program;
    options.room = frame.editorRoom();
    auto* editor = new editor::FormEditorWindow(options);
    frame.openEditor(editor);

    StartupStamp* stamp = nullptr;
    if (const QByteArray path = qgetenv("LUMETTA_STARTUP_STAMP"); !path.isEmpty()) {
        stamp = new StartupStamp(QString::fromLocal8Bit(path));
        stamp->setParent(&frame);
        editor->canvas()->installEventFilter(stamp);
    }
    frame.showMaximized();

    if (!formFile.isEmpty())
        app::Startup::openFormFile(*editor, formFile);

    // Unsaved work is kept safe in the user's state folder; what an earlier run left there
    // is offered once the window shows.
    auto* recovery = new app::Recovery(*editor, app::Recovery::defaultFolder(), editor);
    QTimer::singleShot(0, recovery, [recovery] { recovery->offerOrphans(); });

    return application.exec();
}
