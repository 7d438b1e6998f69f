// SPDX-License-Identifier: GPL-3.0-or-later
// The label stock catalogue: loading the whole installed catalogue (glabels-data) and showing
// the Label Stock window, and one keystroke of the search with the list redrawn. Prints the
// smallest and the median of several runs, in milliseconds.
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "formats/LabelStockWindow.h"
#include "formats/StockCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s min %7.2f ms   median %7.2f ms   (%zu runs)\n", what, ms.front(), ms[ms.size() / 2],
                ms.size());
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::ScreenMetrics::instance().setFixed(15, 15);
    QTemporaryDir program;

    std::vector<double> load, window, keys;
    std::size_t stocks = 0;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer t;
        t.start();
        formats::StockCatalogue c;
        c.loadFolders(formats::StockCatalogue::defaultFolders());
        load.push_back(t.nsecsElapsed() / 1e6);
        stocks = c.stocks().size();
    }
    editor::FormEditorWindow::Options o;
    o.program.setLocation(program.path(), QStringLiteral("lumetta"));
    editor::FormEditorWindow editorWindow(o);
    for (int run = 0; run < 9; ++run) {
        // The menu item to the window drawn on the screen, catalogue read and list filled.
        QElapsedTimer t;
        t.start();
        editorWindow.action(QStringLiteral("mnuStock"))->trigger();
        formats::LabelStockWindow* w = formats::LabelStockWindow::of(editorWindow);
        w->repaint();
        w->list()->viewport()->repaint();
        QCoreApplication::processEvents();
        window.push_back(t.nsecsElapsed() / 1e6);
        if (run == 0) {
            // Keystrokes of "avery 5160" and back, each with the list redrawn.
            const QString typed = QStringLiteral("avery 5160");
            for (int rep = 0; rep < 5; ++rep) {
                for (int i = 1; i <= typed.size(); ++i) {
                    QElapsedTimer k;
                    k.start();
                    w->searchBox()->setText(typed.left(i));
                    w->repaint();
                    w->list()->viewport()->repaint();
                    keys.push_back(k.nsecsElapsed() / 1e6);
                }
                for (int i = typed.size() - 1; i >= 0; --i) {
                    QElapsedTimer k;
                    k.start();
                    w->searchBox()->setText(typed.left(i));
                    w->repaint();
                    w->list()->viewport()->repaint();
                    keys.push_back(k.nsecsElapsed() / 1e6);
                }
            }
        }
        w->close();
        delete w;
    }
    std::printf("%zu stocks in the installed catalogue\n", stocks);
    report("load the whole catalogue", load);
    report("open the Label Stock window (load, fill, draw)", window);
    report("one search keystroke (filter, list redrawn)", keys);
    return 0;
}
