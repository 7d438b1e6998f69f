// SPDX-License-Identifier: GPL-3.0-or-later
// The print-true canvas (View > Preview Data) on a business card of 50 objects (30 merged texts,
// 10 rectangles, 6 Code 39 bar codes of merged data, 4 POSTNET codes) over an import file of
// 100,000 records: the time to find the records' starts in the background, to step to the next
// record and repaint the canvas (mean and worst of 300 steps), and to jump to record 100,000.

#include "ScriptedDialogs.h"
#include "TestEditor.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "editor/PrintTrueView.h"
#include "editor/canvas/Canvas.h"
#include "print/ImportSource.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

// Sets up the platform, the fixed screen scale and a temporary directory, then writes the import
// file and fills the editor's own document before the preview is switched on. From there one clock
// is restarted for each figure: the index, each step and the final jump. Every canvas grab paints
// synchronously into a pixmap, so the repaint falls inside the timing without the event loop
// running. The results are read back from the view and printed at the end.
int main(int argc, char** argv) {
    // Must come before QApplication is constructed, which is when Qt picks its platform plugin; a
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::ScreenMetrics::instance().setFixed(15, 15);
    core::installFontSubstitutions();
    QTemporaryDir dir;
    print::ImportSource::setMemoryFile(dir.filePath(QStringLiteral("memory.ini")));
    ScriptedDialogs dialogs;
    auto editor = makeTestEditor(dir.path() + u'/', dialogs);
    editor->show();
    document::FormDocument& doc = editor->document();
    core::SheetFormat f = doc.format();
    // In twips, 1440 to the inch: 3.5 x 2 in.
    f.labelWidth = 5040;
    f.labelHeight = 2880;
    doc.setFormat(f);

    const int records = 100000;
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    {
        // The enclosing block closes the file, flushing its last buffered rows before the import
        // source is given the path.
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("Name,Street,Town,Code,Zip\r\n");
        // Field widths stay constant: codes run from 100001 to 200000, and zips stay within 10000
        // to 99998, wrapping at record 89999 to 10000.
        for (int i = 1; i <= records; ++i)
            out.write(QStringLiteral("\"Customer %1\",\"%2 Long Street\",Springfield,%3,%4\r\n")
                          .arg(i)
                          .arg(i % 997 + 1)
                          .arg(100000 + i)
                          .arg(10000 + i % 89999)
                          .toUtf8());
    }
    for (int i = 0; i < 30; ++i) {
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.tag = QStringLiteral("text");
        t.caption = QStringLiteral("*Import*[Name] [Street]");
        // Three columns of ten rows: i = 29 lands at left 3260, top 2580, and still ends inside
        // the label.
        t.left = 60 + (i % 3) * 1600;
        t.top = 60 + (i / 3) * 280;
        t.width = 1500;
        t.height = 260;
        t.fontSize = 6;
    }
    for (int i = 0; i < 10; ++i) {
        // The text and the shape of one square share this slot, so it is fetched once for both.
        const int slot = doc.nextSlot();
        doc.createText(slot).tag = QStringLiteral("square");
        core::ShapeElement& s = doc.createShape(slot);
        s.tag = QStringLiteral("square");
        s.left = 40 + i * 480;
        s.top = 2500;
        s.width = 400;
        s.height = 300;
    }
    for (int i = 0; i < 10; ++i) {
        core::TextElement& b = doc.createText(doc.nextSlot());
        b.tag = i < 6 ? QStringLiteral("barcode") : QStringLiteral("postnet");
        b.caption = i < 6 ? QStringLiteral("*Import*[Code]") : QStringLiteral("*Import*[Zip]");
        b.left = 100 + (i % 5) * 980;
        // Five to a row: i = 5, the last Code 39, starts the second row at 2150, followed by the
        // four POSTNET codes.
        b.top = 1800 + (i / 5) * 350;
        b.width = 900;
        b.height = 300;
    }
    doc.touchAll();

    print::ImportSource::of(doc).choose(path);
    auto* view = editor::PrintTrueView::of(*editor);
    editor::canvas::Canvas* canvas = editor->canvas();
    QElapsedTimer clock;
    clock.start();
    editor->action(QStringLiteral("mnuPreviewData"))->trigger();
    // A timeout after 60 seconds doesn't end the run; it is printed as "not all".
    const bool indexed = view->waitForIndex(60000);
    // Taken before the first grab, so the first painting counts neither here nor in the steps.
    const double indexMs = clock.nsecsElapsed() / 1e6;
    (void)canvas->grab();

    std::vector<double> steps;
    for (int i = 0; i < 300; ++i) {
        clock.restart();
        view->next();
        (void)canvas->grab();
        steps.push_back(clock.nsecsElapsed() / 1e6);
    }
    double sum = 0;
    for (double s : steps)
        sum += s;
    // Sorted so that the middle entry, index 150 of 300, is the median and the last one the worst.
    std::sort(steps.begin(), steps.end());

    clock.restart();
    // Records count from 1, so this is the last one in the file.
    view->setRecord(records);
    (void)canvas->grab();
    const double jumpMs = clock.nsecsElapsed() / 1e6;

    // The 50 is a literal, the sum of the three loops above (30 + 10 + 10), and has to change with
    // them.
    std::printf("records %lld (indexed %s)  canvas %dx%d px  objects 50\n",
                static_cast<long long>(view->recordCount()), indexed ? "all" : "not all", canvas->width(),
                canvas->height());
    std::printf("index the record starts: %.1f ms\n", indexMs);
    std::printf("next record + repaint: mean %.2f ms  median %.2f ms  worst %.2f ms (300 steps)\n",
                sum / steps.size(), steps[steps.size() / 2], steps.back());
    std::printf("jump to record %d + repaint: %.2f ms (shown: record %lld)\n", records, jumpMs,
                static_cast<long long>(view->record()));
    return 0;
}
