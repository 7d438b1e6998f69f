// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas with a form of 10,000 objects (texts of several lines, squares and circles, lines,
// pictures, rotated texts): opens the form in the Form Editor and prints, at 100 % and 400 %,
// the first paint, a scroll step and a zoom step (the median and the worst of several), and the
// time from Open to a painted canvas. Meant for a real display (run under Xvfb):
//   xvfb-run -a -s "-screen 0 1600x1000x24" bench_canvas [spread|page] [runs] [zooms]
// (a zoom step back to a view just left shows the canvas's kept drawing; the first step in, to a
// view not shown since the open, draws it all.)
// (zooms: per cents, comma-separated, 100,400 unless given).
// spread: the objects over a 22 x 22 in label (a part shows at a time); page: on a Letter page,
// nearly all of them in view at 100 %.
//   bench_canvas --write FILE [spread|page]   writes the form only (for bench/startup_time.sh).

#include "ScriptedDialogs.h"
#include "core/Fonts.h"
#include "document/FormDocument.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/ScrollBars.h"
#include "editor/canvas/ViewTransform.h"
#include "files/FileCommands.h"
#include "files/FormFile.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 6,000 texts (a third of them three lines), 1,500 squares and circles, 1,000 lines, 500
// pictures, 1,000 rotated texts, on a grid of 100 x 100 cells over the label.
void buildForm(document::FormDocument& doc, bool page, const QString& picture) {
    core::SheetFormat f = doc.format();
    f.labelWidth = page ? 12240 : 31680;
    f.labelHeight = page ? 15840 : 31680;
    doc.setFormat(f);
    const double cw = f.labelWidth / 100.0, ch = f.labelHeight / 100.0;
    for (int i = 0; i < 10000; ++i) {
        const float x = float((i % 100) * cw), y = float((i / 100) * ch);
        const int kind = i % 20;
        if (kind < 12) {
            auto& t = doc.createText(doc.nextSlot());
            t.tag = QStringLiteral("text");
            t.caption = i % 3 == 0 ? QStringLiteral("Name %1\r\nStreet %1\r\nTown").arg(i)
                                   : QStringLiteral("Item %1").arg(i);
            t.left = x;
            t.top = y;
            t.width = float(cw * 2);
            t.height = float(ch);
            t.fontSize = 8;
            t.autoSize = i % 2 == 0;
            t.linkItem = QStringLiteral("0");
        } else if (kind < 15) {
            const int s = doc.nextSlot();
            const bool circle = i % 2;
            auto& a = doc.createText(s);
            a.tag = circle ? QStringLiteral("circle") : QStringLiteral("square");
            a.linkItem = QStringLiteral("0");
            auto& sh = doc.createShape(s);
            sh.tag = a.tag;
            sh.shape = circle ? 2 : 0;
            sh.fillStyle = i % 4 == 0 ? 0 : 1;
            sh.fillColor = core::rgbColour(200, 220, 255);
            sh.left = a.left = x;
            sh.top = a.top = y;
            sh.width = a.width = float(cw * 0.9);
            sh.height = a.height = float(ch * 0.9);
        } else if (kind < 17) {
            const int s = doc.nextSlot();
            auto& a = doc.createText(s);
            a.tag = QStringLiteral("line");
            a.linkItem = QStringLiteral("0");
            auto& l = doc.createLine(s);
            l.x1 = x;
            l.y1 = y;
            l.x2 = float(x + cw * 1.5);
            l.y2 = float(y + ch * (i % 3));
        } else if (kind < 18) {
            auto& g = doc.createImage(doc.nextImage());
            g.tag = QStringLiteral("picture");
            g.viewer.setPicture(picture);
            g.left = x;
            g.top = y;
            g.width = float(cw);
            g.height = float(ch);
        } else {
            auto& r = doc.createRotated(doc.nextRotated());
            r.tag = QStringLiteral("rotate");
            r.caption = QStringLiteral("Rotated %1").arg(i);
            r.angle = i % 4 == 0 ? 90 : 270;
            r.fontSize = 8;
            r.left = x;
            r.top = y;
            r.width = float(cw * 0.8);
            r.height = float(ch * 2);
        }
    }
}

// Times every paint event of the canvas (the drawing into the window's back buffer).
class PaintTimer : public QObject {
public:
    std::vector<double> ms;
    qint64 pixels = 0;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
            pixels += qint64(r.width()) * r.height();
        QElapsedTimer t;
        t.start();
        static_cast<QObject*>(watched)->event(e);
        ms.push_back(t.nsecsElapsed() / 1e6);
        m_inside = false;
        return true;
    }

private:
    bool m_inside = false;
};

struct Stat {
    double median = 0, worst = 0;
};
Stat stat(std::vector<double> v) {
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}
double sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::installFontSubstitutions();
    QStringList args = QApplication::arguments();
    args.removeFirst();
    QString writeTo;
    if (args.size() >= 2 && args[0] == QLatin1String("--write")) {
        writeTo = args[1];
        args.remove(0, 2);
    }
    const bool page = !args.isEmpty() && args[0] == QLatin1String("page");
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;
    std::vector<double> zoomList;
    for (const QString& z : (args.size() > 2 ? args[2] : QStringLiteral("100,400")).split(u','))
        if (const int percent = z.toInt(); percent > 0)
            zoomList.push_back(editor::canvas::ViewTransform::boundZoom(percent / 100.0));
    const QString picture = QStringLiteral(LUMETTA_BENCH_IMAGE);

    QTemporaryDir dir;
    const QString path = writeTo.isEmpty() ? dir.filePath(QStringLiteral("big.frm")) : writeTo;
    {
        document::FormDocument doc;
        buildForm(doc, page, picture);
        QString message;
        if (!files::writeFormFile(path, doc, &message)) {
            std::fprintf(stderr, "cannot write the form: %s\n", qPrintable(message));
            return 1;
        }
        if (!writeTo.isEmpty()) {
            std::printf("wrote %s: %d elements\n", qPrintable(path), doc.elementCount());
            return 0;
        }
    }

    ScriptedDialogs dialogs;
    editor::FormEditorWindow::Options o;
    o.program.setLocation(dir.path(), QStringLiteral("lumetta"));
    o.dialogs = &dialogs;
    o.measurement = QLocale::ImperialUSSystem;
    editor::FormEditorWindow b(o);
    b.setQuitHandler([] {});
    b.resize(1580, 960);
    b.show();
    if (!QTest::qWaitForWindowExposed(&b)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    QApplication::processEvents();
    editor::canvas::Canvas* canvas = b.canvas();
    files::FileCommands* commands = files::FileCommands::of(b);
    PaintTimer paints;
    canvas->installEventFilter(&paints);

    std::printf("platform %s, form: %s, canvas %dx%d\n", qPrintable(QGuiApplication::platformName()),
                page ? "Letter page" : "22 x 22 in", canvas->width(), canvas->height());
    // Open, until the canvas has painted the form (the paint events of the open included).
    std::vector<double> open, openPaint;
    double firstPaint = 0;
    for (int i = 0; i < runs; ++i) {
        b.state().setChanged(false);
        paints.ms.clear();
        QElapsedTimer t;
        t.start();
        if (!commands->openPath(path)) {
            std::fprintf(stderr, "cannot open the form\n");
            return 1;
        }
        QApplication::processEvents();
        open.push_back(t.nsecsElapsed() / 1e6);
        openPaint.push_back(sum(paints.ms));
        if (i == 0)
            firstPaint = paints.ms.empty() ? 0 : *std::max_element(paints.ms.begin(), paints.ms.end());
    }
    std::printf("elements: %d\n", b.document().elementCount());
    const Stat o1 = stat(open), o2 = stat(openPaint);
    std::printf("open to painted: median %.1f ms, worst %.1f ms (of which painting: median %.1f ms)\n",
                o1.median, o1.worst, o2.median);
    // The first open of the process: nothing of the form laid out yet.
    std::printf("first open in the process: %.1f ms to painted (%.1f ms painting, longest paint %.1f ms)\n",
                open.front(), openPaint.front(), firstPaint);

    for (const double zoom : zoomList) {
        b.setZoom(zoom);
        QApplication::processEvents();
        // The first paint of the form at this zoom: the longest paint event while the form is
        // opened again (nothing of it kept), and Open to painted at this zoom.
        std::vector<double> first, full;
        for (int i = 0; i < runs; ++i) {
            b.state().setChanged(false);
            paints.ms.clear();
            QElapsedTimer t;
            t.start();
            commands->openPath(path);
            QApplication::processEvents();
            full.push_back(t.nsecsElapsed() / 1e6);
            first.push_back(paints.ms.empty() ? 0 : *std::max_element(paints.ms.begin(), paints.ms.end()));
        }
        if (canvas->view().zoom() != zoom)
            std::printf("(the form opened at %d %%)\n", canvas->view().zoomPercent());
        // LUMETTA_BENCH_SHOTS=DIR keeps what the canvas shows, to compare builds pixel by pixel.
        // With both bars at their ends the canvas spans the whole label (what lies off the
        // screen has no grid): the "-whole" image shows every object at this zoom.
        if (const QString shots = qEnvironmentVariable("LUMETTA_BENCH_SHOTS"); !shots.isEmpty()) {
            const QString name = QStringLiteral("%1/%2-%3")
                                     .arg(shots, QLatin1String(page ? "page" : "spread"))
                                     .arg(int(zoom * 100));
            canvas->grab().save(name + QStringLiteral(".png"));
            // And what the screen shows there (the canvas's kept drawing of the design).
            if (QBackingStore* store = canvas->backingStore();
                store && store->paintDevice()->devType() == QInternal::Image) {
                const QImage& buffer = *static_cast<const QImage*>(store->paintDevice());
                const QRect shown = canvas->rect() & QRect(canvas->mapFromParent(QPoint(0, 0)),
                                                           canvas->parentWidget()->size());
                buffer.copy(shown.translated(canvas->mapTo(canvas->window(), QPoint(0, 0))))
                    .save(name + QStringLiteral("-screen.png"));
            }
            QScrollBar* v = b.scrollBars()->vertical();
            QScrollBar* h = b.scrollBars()->horizontal();
            v->setValue(v->maximum());
            h->setValue(h->maximum());
            QApplication::processEvents();
            canvas->grab().save(name + QStringLiteral("-whole.png"));
            v->setValue(0);
            h->setValue(0);
            QApplication::processEvents();
        }
        // Scroll steps: one click on the vertical and the horizontal bar's arrow, down and back.
        std::vector<double> scroll, scrollPaint;
        std::size_t scrollEvents = 0;
        paints.pixels = 0;
        QScrollBar* bars[] = {b.scrollBars()->vertical(), b.scrollBars()->horizontal()};
        for (int i = 0; i < runs * 4; ++i) {
            QScrollBar* bar = bars[i % 2];
            if (bar->isHidden())
                continue;
            const int to =
                (i / 2) % 2 == 0 ? bar->value() + bar->singleStep() : bar->value() - bar->singleStep();
            paints.ms.clear();
            QElapsedTimer t;
            t.start();
            bar->setValue(std::clamp(to, 0, bar->maximum()));
            QApplication::processEvents();
            scroll.push_back(t.nsecsElapsed() / 1e6);
            scrollPaint.push_back(sum(paints.ms));
            scrollEvents += paints.ms.size();
        }
        const double scrollPixels = double(paints.pixels) / std::max<std::size_t>(1, scroll.size());
        const double perStep = double(scrollEvents) / std::max<std::size_t>(1, scroll.size());
        // A zoom step in and back out. The canvas keeps the drawing of the views it last left,
        // so the first step in (to a view not shown since the form was opened) is timed apart.
        std::vector<double> zooms, zoomPaint;
        double newView = 0, newViewPaint = 0;
        for (int i = 0; i < runs * 2; ++i) {
            const double to = i % 2 == 0 ? editor::canvas::ViewTransform::zoomIn(zoom) : zoom;
            paints.ms.clear();
            QElapsedTimer t;
            t.start();
            b.setZoom(to);
            QApplication::processEvents();
            if (i == 0) {
                newView = t.nsecsElapsed() / 1e6;
                newViewPaint = sum(paints.ms);
            }
            if (i % 2 == 1) {
                zooms.push_back(t.nsecsElapsed() / 1e6);
                zoomPaint.push_back(sum(paints.ms));
            }
        }
        const Stat f1 = stat(full), f2 = stat(first), s1 = stat(scroll), s2 = stat(scrollPaint),
                   z1 = stat(zooms), z2 = stat(zoomPaint);
        std::printf("zoom %d %%:\n", int(zoom * 100));
        std::printf("  first paint:   median %6.2f ms, worst %6.2f ms (open to painted %6.2f ms)\n",
                    f2.median, f2.worst, f1.median);
        std::printf("  scroll step:   median %6.2f ms, worst %6.2f ms (paint events %6.2f ms)\n", s1.median,
                    s1.worst, s2.median);
        std::printf("  a scroll step paints %.1f times, %.0f %% of the canvas's shown area\n", perStep,
                    100.0 * scrollPixels / (double(b.clientArea()->width()) * b.clientArea()->height()));
        std::printf("  zoom step out: median %6.2f ms, worst %6.2f ms (paint events %6.2f ms)\n", z1.median,
                    z1.worst, z2.median);
        std::printf("  zoom step in to a view not shown before: %6.2f ms (paint events %6.2f ms)\n", newView,
                    newViewPaint);
        std::printf("  elements drawn by the last paint: %d\n", canvas->elementsPainted());
    }
    canvas->removeEventFilter(&paints);
    return 0;
}
