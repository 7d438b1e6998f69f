// SPDX-License-Identifier: GPL-3.0-or-later
// Creating objects one after another in the Form Editor, each followed by a repaint of the canvas:
// prints the time per creation (command plus synchronous repaint) as the form grows.
//
//   bench_create [count] [spread]   (default 1000; QT_QPA_PLATFORM=offscreen without a display)
//
// Plain: every object stays where it is created, so each new one lies on all earlier ones and the
// canvas repaints all of them (the worst case); the canvas is repainted whole (repaint()).
// "spread": after each timed creation the object is moved (untimed) to its own place on the label,
// as a user would, and the timed repaint is the one the window itself does (the area the command
// invalidated, through the event loop).

#include "core/Dialogs.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/objects/ObjectCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Answers every dialog as a user pressing OK or Cancel at once would; images come from one file.
class QuietDialogs : public core::Dialogs {
public:
    QString imagePath;
    core::MsgResult message(const QString&, const QString&, core::MsgButtons, core::MsgIcon) override {
        return core::MsgResult::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> openFile(const core::FileRequest&) override { return imagePath; }
    std::optional<QString> saveFile(const core::FileRequest&) override { return std::nullopt; }
    std::optional<core::FontChoice> chooseFont(const core::FontChoice&, int) override { return std::nullopt; }
    std::optional<core::Colour> chooseColour(core::Colour) override { return std::nullopt; }
    std::optional<core::PrintSetup> printSetup(const core::PrintSetup&) override { return std::nullopt; }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    core::installFontSubstitutions();
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    const bool spread = argc > 2 && QByteArray(argv[2]) == "spread";

    QuietDialogs dialogs;
    dialogs.imagePath = QStringLiteral(LUMETTA_BENCH_IMAGE);
    editor::FormEditorWindow::Options options;
    options.dialogs = &dialogs;
    editor::FormEditorWindow window(options);
    window.show();
    app.processEvents();
    auto* objects = editor::objects::ObjectCommands::of(window);
    if (!objects) {
        std::fprintf(stderr, "no objects installed in the editor\n");
        return 1;
    }
    const core::ObjectKind kinds[] = {core::ObjectKind::Text,    core::ObjectKind::RotatedText,
                                      core::ObjectKind::Image,   core::ObjectKind::Line,
                                      core::ObjectKind::Square,  core::ObjectKind::Circle,
                                      core::ObjectKind::BarCode, core::ObjectKind::Postnet};
    // LUMETTA_BENCH_KINDS=0,4 limits the run to some kinds (indices into the list above).
    std::vector<core::ObjectKind> order(std::begin(kinds), std::end(kinds));
    if (const QByteArray only = qgetenv("LUMETTA_BENCH_KINDS"); !only.isEmpty()) {
        order.clear();
        for (const QByteArray& k : only.split(','))
            if (int i = k.toInt(); i >= 0 && i < 8)
                order.push_back(kinds[i]);
        if (order.empty())
            order.assign(std::begin(kinds), std::end(kinds));
    }
    std::vector<double> ms;
    ms.reserve(std::size_t(count));
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        objects->create(order[std::size_t(i) % order.size()]);
        if (spread)
            app.processEvents();
        else
            window.canvas()->repaint();
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (spread && window.state().currentObject) {
            // Its own place: a 40 x 25 grid of 120-twip steps over the label.
            const auto ref = *window.state().currentObject;
            auto& doc = window.document();
            const core::ElementBase* e = doc.element(ref);
            const float dx = float(120 * (i % 40)) - e->left, dy = float(120 * ((i / 40) % 25)) - e->top;
            doc.update(ref, [dx, dy](core::ElementBase& el) {
                el.left += dx;
                el.top += dy;
            });
            if (ref.family == core::FamilyId::Textbox)
                doc.update<core::LineElement>(ref.index, [dx, dy](core::LineElement& l) {
                    l.x1 += dx, l.x2 += dx, l.y1 += dy, l.y2 += dy;
                });
            window.syncAnchor(ref);
            app.processEvents();
        }
    }
    const double all = total.nsecsElapsed() / 1e6;
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    auto pct = [&](double p) { return sorted[std::min(sorted.size() - 1, std::size_t(p * sorted.size()))]; };
    double firstHundred = 0, lastHundred = 0;
    const std::size_t n = std::min<std::size_t>(100, ms.size());
    for (std::size_t i = 0; i < n; ++i) {
        firstHundred += ms[i];
        lastHundred += ms[ms.size() - n + i];
    }
    std::printf("objects created: %d (elements on the form: %d), %s\n", count,
                window.document().elementCount(),
                spread ? "spread over the label, the window's own repaint"
                       : "all on one spot, whole canvas repainted");
    std::printf("per creation with repaint: mean %.3f ms, median %.3f ms, 95th %.3f ms, max %.3f ms\n",
                all / count, pct(0.5), pct(0.95), sorted.back());
    std::printf("first %zu: mean %.3f ms; last %zu: mean %.3f ms\n", n, firstHundred / n, n, lastHundred / n);
    std::printf("elements drawn by the last repaint: %d\n", window.canvas()->elementsPainted());
    return 0;
}
