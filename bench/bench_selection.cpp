// SPDX-License-Identifier: GPL-3.0-or-later
// A selection of many objects on a crowded canvas: a band round all of them (pointer release to
// repainted canvas), one drag step of the whole selection (pointer move with its outline, and the
// drop that moves them all), at 100 % and 400 %; Copy and Paste of 1,000 objects through the
// system clipboard; undo of a move of all of them. Prints the times.
// Runs offscreen at 15 twips per pixel:
//   QT_QPA_PLATFORM=offscreen bench_selection [objects] [copied]

#include "BenchEditor.h"
#include "core/ScreenMetrics.h"
#include "document/History.h"
#include "editor/FormEditorWindow.h"
#include "editor/Selection.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/ViewTransform.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void send(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

double since(QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int objects = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    const int copied = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;
    core::ScreenMetrics::instance().setFixed(15, 15);

    bench::EditorWindow editorWindow;
    editor::FormEditorWindow& b = editorWindow.window;
    b.show();
    QApplication::processEvents();

    // Small text labels in rows on the label, 600 twips in from its top-left corner.
    document::FormDocument& doc = b.document();
    const int columns = 100;
    for (int i = 0; i < objects; ++i) {
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = QStringLiteral("L%1").arg(i);
        t.left = float(600 + (i % columns) * 45);
        t.top = float(600 + (i / columns) * 45);
        t.width = 30;
        t.height = 30;
    }
    doc.touchAll();
    b.history().clear();
    QApplication::processEvents();
    const QRectF all(600, 600, columns * 45.0, (objects + columns - 1) / columns * 45.0);
    editor::canvas::Canvas* canvas = b.canvas();

    // Each figure over several runs: the median and the worst.
    constexpr int kRuns = 7;
    auto report = [](const char* what, std::vector<double> ms) {
        std::sort(ms.begin(), ms.end());
        std::printf("  %s: median %.3f ms, worst %.3f ms\n", what, ms[ms.size() / 2], ms.back());
    };
    for (int zoom : {100, 400}) {
        b.setZoom(zoom / 100.0);
        const auto& v = canvas->view();
        std::vector<double> bandMove, band, selecting, repaint, step, drop, undo;
        int selected = 0;
        for (int run = 0; run < kRuns; ++run) {
            editor::clearSelected(b);
            canvas->repaint();
            QApplication::processEvents();
            // The band: from the empty corner to past the last row.
            const QPoint from = v.pixelPoint(QPointF(300, 300));
            const QPoint to = v.pixelPoint(all.bottomRight() + QPointF(60, 60));
            send(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            send(canvas, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
            QElapsedTimer t;
            t.start();
            send(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
            bandMove.push_back(since(t));
            t.start();
            send(canvas, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
            QApplication::processEvents();
            band.push_back(since(t));
            selected = editor::selectionCount(b);
            // Apart: the selecting alone, and a repaint of the whole canvas with every element.
            const document::Objects chosen = editor::selectedObjects(b);
            editor::clearSelected(b);
            QApplication::processEvents();
            t.start();
            editor::selectObjects(b, chosen);
            selecting.push_back(since(t));
            QApplication::processEvents();
            t.start();
            canvas->repaint();
            repaint.push_back(since(t));

            // One drag step of the whole selection: the press on one of them, a move, the drop.
            const QPoint grab = v.pixelPoint(QPointF(600 + 15, 600 + 15));
            send(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
            QApplication::processEvents();
            t.start();
            send(canvas, QEvent::MouseMove, grab + QPoint(8, 6), Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
            step.push_back(since(t));
            t.start();
            send(canvas, QEvent::MouseButtonRelease, grab + QPoint(8, 6), Qt::LeftButton, Qt::NoButton);
            QApplication::processEvents();
            drop.push_back(since(t));
            // Undo of that move of every object.
            t.start();
            b.history().undo();
            QApplication::processEvents();
            undo.push_back(since(t));
        }
        std::printf("zoom %d %%: %d objects, %d selected by the band, %d runs\n", v.zoomPercent(),
                    doc.elementCount(), selected, kRuns);
        report("band move (pointer move to repainted canvas)", bandMove);
        report("band selection (pointer release to repainted canvas)", band);
        report("  of it, selecting without the repaint", selecting);
        report("  for comparison, a full repaint of the canvas", repaint);
        report("drag step of the selection (pointer move to repainted outline)", step);
        report("drop of the selection (all moved, one step, repainted)", drop);
        report("undo of the move (all put back, repainted)", undo);
    }

    // Copy and Paste of `copied` objects through the system clipboard, with the canvas focused.
    b.setZoom(1.0);
    document::Objects some;
    for (int i = 1; i <= copied && i <= objects; ++i)
        some.push_back({core::FamilyId::Textbox, i});
    editor::selectObjects(b, some);
    b.focusUtility();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    b.action(QStringLiteral("mnuCopy"))->setEnabled(true);
    b.action(QStringLiteral("mnuCopy"))->trigger();
    QApplication::processEvents();
    const double copy = since(t);
    t.start();
    b.action(QStringLiteral("mnuPaste"))->setEnabled(true);
    b.action(QStringLiteral("mnuPaste"))->trigger();
    QApplication::processEvents();
    const double paste = since(t);
    std::printf("copy of %d objects: %.3f ms; paste: %.3f ms (%d objects on the form after it)\n", copied,
                copy, paste, doc.elementCount());
    return 0;
}
