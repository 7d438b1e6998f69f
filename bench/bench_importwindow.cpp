// SPDX-License-Identifier: GPL-3.0-or-later
// Print Control with a large spreadsheet chosen as the import file (bench_spreadsheet --sheet N
// DIR writes one, and the same rows as .csv to compare with): the real window offscreen, the
// file chosen through its Browse button. Prints how long the click took, the longest time the
// window's event loop went without turning (a timer asks every 5 ms), and the time until the
// sheet list and the field names are shown; then the same for the preview opened on that file.
//
//   bench_importwindow FILE [PICTURE]   FILE: .xlsx, .ods or .csv; with PICTURE (a .png name), the
//                                       window is saved there while it reads, and as
//                                       PICTURE-read.png once it has read

#include "BenchLabels.h"
#include "ScriptedDialogs.h"
#include "document/FormDocument.h"
#include "print/ImportSource.h"
#include "print/Preview.h"
#include "print/PrintControlWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// The longest gap between two turns of the event loop while it runs.
class LoopWatch {
public:
    LoopWatch() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double longestMs() {
        tick();
        return m_longest / 1e6;
    }

private:
    void tick() {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::ScreenMetrics::instance().setFixed(15, 15);
    core::installFontSubstitutions();
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_importwindow FILE.xlsx\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    document::FormDocument doc;
    bench::buildLabels(doc, QStringLiteral("*Import*[Customer]\r\n[Street]\r\n[Town] [Amount]"),
                       QStringLiteral("*Import*[Code]"));
    ScriptedDialogs dialogs;
    core::ProgramValues program;
    print::PrintControlWindow window(doc, dialogs, program);
    window.setPrinterName(print::PrintControlWindow::pdfPrinterName());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto* browse = window.findChild<QPushButton*>(QStringLiteral("Browsebutton"));
    auto* sheets = window.findChild<QComboBox*>(QStringLiteral("Sheetbox"));
    auto* copies = window.findChild<QComboBox*>(QStringLiteral("Copiesbox"));
    const print::ImportSource& source = print::ImportSource::of(doc);

    LoopWatch watch;
    watch.start();
    QElapsedTimer t;
    t.start();
    dialogs.fileAnswers.append(file);
    QTest::mouseClick(browse, Qt::LeftButton);
    const double click = t.nsecsElapsed() / 1e6;
    const QString picture = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!picture.isEmpty())
        window.grab().save(picture);
    // A spreadsheet's sheets are listed once it has been read; a text file has none.
    const bool spreadsheet = file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ||
                             file.endsWith(QLatin1String(".ods"), Qt::CaseInsensitive);
    while ((source.reading() || (spreadsheet && sheets->count() == 0)) && t.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double shown = t.nsecsElapsed() / 1e6;
    if (!picture.isEmpty())
        window.grab().save(QString(picture).replace(QLatin1String(".png"), QLatin1String("-read.png")));
    std::printf("window  click %.1f ms  longest event-loop gap %.1f ms  sheets and names shown after %.0f ms "
                "(%d sheets; copies field 1: %s)%s\n",
                click, watch.longestMs(), shown, sheets->count(), qPrintable(copies->itemText(1)),
                source.readError().isEmpty() ? ""
                                             : qPrintable(QStringLiteral("  error: ") + source.readError()));

    // The preview on the file read: its first sheet, and its sheet index.
    watch.start();
    t.restart();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Previewbutton")), Qt::LeftButton);
    print::Preview* preview = window.preview();
    const double opened = t.nsecsElapsed() / 1e6;
    while (preview && !preview->indexReady() && t.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    std::printf(
        "preview first sheet after %.0f ms  sheet index after %.0f ms (%d sheets)  longest event-loop "
        "gap %.1f ms\n",
        opened, t.nsecsElapsed() / 1e6, preview ? preview->pageCount() : 0, watch.longestMs());
    return 0;
}
