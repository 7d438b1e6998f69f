// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of one big step: 10,000 objects made, then all of them removed in one step of the
// form's history; prints the time of the removal, of its undo and of its redo, each until the
// canvas has repainted. Runs offscreen at 15 twips per pixel:
//   QT_QPA_PLATFORM=offscreen bench_undo [objects]

#include "BenchEditor.h"
#include "core/ScreenMetrics.h"
#include "document/History.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int objects = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    core::ScreenMetrics::instance().setFixed(15, 15);

    bench::EditorWindow editorWindow;
    editor::FormEditorWindow& b = editorWindow.window;
    b.show();
    QApplication::processEvents();

    document::FormDocument& doc = b.document();
    document::History& history = b.history();
    {
        // Text labels and rectangles (anchor and shape) over the label.
        document::History::Step step(&history, QStringLiteral("New Objects"));
        for (int i = 0; i < objects; ++i) {
            const int slot = doc.nextSlot();
            core::TextElement& t = doc.createText(slot);
            t.left = float((i % 100) * 90);
            t.top = float((i / 100) * 120);
            t.width = 900;
            t.height = 240;
            if (i % 2) {
                t.tag = QStringLiteral("square");
                core::ShapeElement& s = doc.createShape(slot);
                s.left = t.left;
                s.top = t.top;
                s.width = t.width;
                s.height = t.height;
            } else {
                t.tag = QStringLiteral("text");
                t.caption = QStringLiteral("Label %1").arg(i);
            }
        }
    }
    b.canvas()->repaint();
    const int elements = doc.elementCount();

    QElapsedTimer timer;
    timer.start();
    {
        document::History::Step step(&history, QStringLiteral("Remove Object"));
        for (int slot = 1; slot <= objects; ++slot)
            doc.removeObject({core::FamilyId::Textbox, slot});
    }
    b.canvas()->repaint();
    const double removal = timer.nsecsElapsed() / 1e6;

    timer.start();
    history.undo();
    b.canvas()->repaint();
    const double undo = timer.nsecsElapsed() / 1e6;
    const int back = doc.elementCount();

    timer.start();
    history.redo();
    b.canvas()->repaint();
    const double redo = timer.nsecsElapsed() / 1e6;

    std::printf("objects: %d (%d elements), back after undo: %d, left after redo: %d\n", objects, elements,
                back, doc.elementCount());
    std::printf("removal of all in one step: %.1f ms\nundo of it: %.1f ms\nredo of it: %.1f ms\n", removal,
                undo, redo);
    return 0;
}
