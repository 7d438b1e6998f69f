// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and saves a form of 10,000 objects (about 250,000 lines) and prints the times: the
// smallest and the median of several runs, in milliseconds.
#include "files/FormFile.h"

#include "document/FormDocument.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "files/FileCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 7,000 texts, 1,000 squares and circles, 1,000 lines, 500 images, 500 rotated texts.
void buildForm(document::FormDocument& doc) {
    using namespace core;
    // The periods 97 and 89 share no factor, so a left and top pair would first repeat after 97 *
    // 89 = 8633 texts. With 7,000 of them, no two lie at the same place.
    for (int i = 0; i < 7000; ++i) {
        auto& t = doc.createText(doc.nextSlot());
        t.tag = i % 10 == 0 ? QStringLiteral("barcode") : QStringLiteral("text");
        // QString::arg replaces both %1 in one call, so text 3 becomes "Name 3", "Street 3" and
        // "Town" on three lines. The CR LF pairs put line breaks inside a value that the file
        // format has to carry.
        t.caption = i % 3 == 0 ? QStringLiteral("Name %1\r\nStreet %1\r\nTown").arg(i)
                               : QStringLiteral("Item %1").arg(i);
        t.left = float(i % 97) * 15.5f;
        t.top = float(i % 89) * 12.25f;
        t.width = 1500;
        t.height = 300;
        t.fontSize = 12;
        t.autoSize = true;
        t.linkItem = QStringLiteral("0");
    }
    for (int i = 0; i < 1000; ++i) {
        // The slot is asked for once and handed to both create calls, which ties the text element
        // and its shape to the same number. The lines below do the same.
        const int s = doc.nextSlot();
        const bool circle = i % 2;
        auto& a = doc.createText(s);
        a.tag = circle ? QStringLiteral("circle") : QStringLiteral("square");
        a.linkItem = QStringLiteral("0");
        auto& sh = doc.createShape(s);
        sh.tag = a.tag;
        sh.shape = circle ? 2 : 0;
        // Text and shape get the same box through chained assignments; change them together or the
        // two halves of the object drift apart.
        sh.left = a.left = float(i % 50) * 20;
        sh.top = a.top = float(i % 40) * 30;
        sh.width = a.width = 720;
        sh.height = a.height = 360;
    }
    for (int i = 0; i < 1000; ++i) {
        const int s = doc.nextSlot();
        auto& a = doc.createText(s);
        a.tag = QStringLiteral("line");
        a.linkItem = QStringLiteral("0");
        auto& l = doc.createLine(s);
        l.x1 = float(i);
        l.y1 = 100;
        l.x2 = float(i) + 1000;
        l.y2 = 100;
    }
    for (int i = 0; i < 500; ++i) {
        auto& g = doc.createImage(doc.nextImage());
        // Field numbers run from 1 to 60 and start over: image 59 gets [60], image 60 gets [1].
        g.tag = QStringLiteral("*Import*[%1]").arg(i % 60 + 1);
        g.width = 1440;
        g.height = 1440;
    }
    for (int i = 0; i < 500; ++i) {
        auto& r = doc.createRotated(doc.nextRotated());
        r.tag = QStringLiteral("rotate");
        r.caption = QStringLiteral("Rotated %1").arg(i);
        r.angle = 90;
        r.width = 300;
        r.height = 1500;
    }
}

struct Figures {
    double best, median;
};
// Takes the vector by value, so sorting leaves the caller's runs in the order they were measured.
// It must not be empty. With seven runs ms[3] is the true median; an even count would give the
// upper of the two middle values.
Figures figures(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

} // namespace

int main(int argc, char** argv) {
    // With a DISPLAY set, the editor opens on that screen and its paint times include a real
    // window. The variable has to be set before QApplication is constructed, which is when Qt
    // picks its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.frm"));
    document::FormDocument doc;
    buildForm(doc);

    constexpr int kRuns = 7;
    std::vector<double> save, open, bytesOnly, parseOnly;
    QElapsedTimer t;
    for (int i = 0; i < kRuns; ++i) {
        t.start();
        QString message;
        if (!files::writeFormFile(path, doc, &message)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(message));
            return 1;
        }
        save.push_back(t.nsecsElapsed() / 1e6);

        // Restarting here keeps the push_back above out of the next figure.
        t.restart();
        const QByteArray bytes = files::formFileBytes(doc);
        bytesOnly.push_back(t.nsecsElapsed() / 1e6);

        // A fresh document for every run, made before the clock restarts and destroyed after the
        // last reading, so neither its construction nor its release is timed.
        document::FormDocument back;
        t.restart();
        if (!files::readFormFile(path, back, &message)) {
            std::fprintf(stderr, "open failed: %s\n", qPrintable(message));
            return 1;
        }
        open.push_back(t.nsecsElapsed() / 1e6);

        document::FormDocument parsed;
        t.restart();
        files::parseFormFile(bytes, parsed);
        parseOnly.push_back(t.nsecsElapsed() / 1e6);
        // Compared after the last reading of the run, so the check costs no measured time. A
        // differing count ends the program before any figures are printed.
        if (back.elementCount() != doc.elementCount()) {
            std::fprintf(stderr, "read back %d of %d elements\n", back.elementCount(), doc.elementCount());
            return 1;
        }
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    // The 10000 is written out by hand and must follow the loops of buildForm. Squares, circles
    // and lines take two create calls apiece, so the 10,000 objects come from 12,000 calls.
    std::printf("form: %d objects, %d elements, %lld lines, %lld bytes\n", 10000, doc.elementCount(),
                static_cast<long long>(bytes.count('\n')), static_cast<long long>(bytes.size()));
    auto print = [](const char* what, const std::vector<double>& v) {
        const Figures fg = figures(v);
        std::printf("%-34s best %7.1f ms   median %7.1f ms\n", what, fg.best, fg.median);
    };
    // The indented rows come from separate calls with their own clock, not from inside the save or
    // open above them. Best and median may therefore stem from different runs, and a difference
    // between two rows is an estimate.
    print("save (writeFormFile)", save);
    print("  of which building the bytes", bytesOnly);
    print("open (readFormFile, document)", open);
    print("  of which parsing the bytes", parseOnly);

    // The editor's Open once the file is chosen, until the canvas has painted the form: the
    // reader, the editor's clean-up, the scroll bars and grid, and one full paint of the canvas.
    editor::FormEditorWindow::Options options;
    options.program.setLocation(dir.path(), QStringLiteral("lumetta"));
    editor::FormEditorWindow editor(options);
    editor.resize(1280, 900);
    editor.show();
    // Handles the events of the first showing now, so that they don't fall into the first timed
    // open.
    QCoreApplication::processEvents();
    files::FileCommands* commands = files::FileCommands::of(editor);
    std::vector<double> editorOpen, editorSave;
    for (int i = 0; i < kRuns; ++i) {
        t.restart();
        if (!commands->openPath(path))
            return 1;
        // repaint() paints at once, where update() would merely queue it; the events still pending
        // are then handled before the clock is read.
        editor.canvas()->repaint();
        QCoreApplication::processEvents();
        editorOpen.push_back(t.nsecsElapsed() / 1e6);
        // Marks the form as changed before the clock restarts. The check after save() expects the
        // mark to be gone, and takes one still set as a failed save.
        editor.state().setChanged(true);
        t.restart();
        commands->save();
        editorSave.push_back(t.nsecsElapsed() / 1e6);
        if (editor.state().changed() || editor.document().elementCount() != doc.elementCount())
            return 1;
    }
    print("open in the Form Editor, painted", editorOpen);
    print("save from the Form Editor", editorSave);
    return 0;
}
