// SPDX-License-Identifier: GPL-3.0-or-later
// One drag step on a crowded canvas: the pointer moves while an object is dragged, and the
// canvas repaints what changed. Prints the mean and worst time per step with 5,000 objects, at
// 100 % and at 400 % (or at the zooms given, in per cent).
// Runs offscreen at 15 twips per pixel:
//   QT_QPA_PLATFORM=offscreen bench_drag [objects] [steps] [zoom%...]

#include "BenchEditor.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/ViewTransform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void send(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Counts the canvas's paint events, to show that every step repaints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int objects = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    const int steps = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    core::ScreenMetrics::instance().setFixed(15, 15);

    bench::EditorWindow editorWindow;
    editor::FormEditorWindow& b = editorWindow.window;
    b.show();
    QApplication::processEvents();

    // A grid of small text labels over the canvas, then the one that is dragged.
    document::FormDocument& doc = b.document();
    for (int i = 0; i < objects; ++i) {
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = QStringLiteral("Label %1").arg(i);
        t.left = float((i % 100) * 90);
        t.top = float((i / 100) * 120);
        t.width = 900;
        t.height = 240;
    }
    core::TextElement& dragged = doc.createText(doc.nextSlot());
    dragged.tag = QStringLiteral("text");
    dragged.caption = QStringLiteral("Dragged");
    // Near the top-left corner, so that at 400 % its drag stays on the canvas.
    dragged.left = 600;
    dragged.top = 600;
    dragged.width = 1500;
    dragged.height = 300;
    doc.touchAll();
    QApplication::processEvents();
    std::vector<int> zooms;
    for (int i = 3; i < argc; ++i)
        zooms.push_back(std::max(25, atoi(argv[i])));
    if (zooms.empty())
        zooms = {100, 400};
    editor::canvas::Canvas* canvas = b.canvas();
    for (int zoom : zooms) {
        b.setZoom(zoom / 100.0);
        canvas->repaint();
        PaintCounter counter;
        canvas->installEventFilter(&counter);
        // Hold the dragged object a little inside its top-left corner.
        const QPoint start = canvas->view().pixelPoint(QPointF(dragged.left + 100, dragged.top + 100));
        send(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton);
        canvas->repaint();
        double total = 0, worst = 0;
        std::vector<double> all;
        QElapsedTimer timer;
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = start + QPoint((i * 3) % 150, (i * 2) % 100);
            timer.start();
            send(canvas, QEvent::MouseMove, p, Qt::LeftButton);
            QApplication::processEvents(); // delivers the repaint of what changed
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            worst = std::max(worst, ms);
            all.push_back(ms);
        }
        timer.start();
        send(canvas, QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::NoButton);
        QApplication::processEvents();
        const double drop = timer.nsecsElapsed() / 1e6;
        canvas->removeEventFilter(&counter);
        std::printf("zoom %d %%: objects: %d, drag steps: %d, canvas paints: %d\n",
                    canvas->view().zoomPercent(), doc.elementCount(), steps, counter.paints);
        std::sort(all.begin(), all.end());
        std::printf("  drag step (pointer move to repainted canvas): mean %.3f ms, median %.3f ms, 99th "
                    "percentile %.3f "
                    "ms, worst %.3f ms\n",
                    total / steps, all[all.size() / 2], all[std::min(all.size() - 1, all.size() * 99 / 100)],
                    worst);
        std::printf("  drop (object placed, handles, repaint): %.3f ms\n", drop);
    }
    return 0;
}
