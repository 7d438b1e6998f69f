// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of one sheet deep in a long job: Small Labels (3 x 10 a sheet), 30,000 labels
// merged from a generated import file (three text lines, a Code 39 bar code, a frame), with
// "Copies from field" so that records run over sheet ends. Prints the time the first sheet
// takes (the job's checks included), the time of the sheet index, the time to show sheet 1,000
// (and to step back one and to the last sheet), and peak memory.
//
//   bench_preview [labels [picture.png]]    at least 30,000 labels (the default); with a picture
//                                           file, the window showing sheet 1,000 is saved there,
//                                           and zoomed in beside it (picture-zoomed.png)

#include "BenchLabels.h"
#include "ScriptedDialogs.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "formats/StandardFormats.h"
#include "print/ImportIndex.h"
#include "print/Preview.h"
#include "print/PrintControlWindow.h"
#include "print/PrintJobControls.h"

#include <QPrintPreviewWidget>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void buildForm(document::FormDocument& doc) {
    bench::buildLabels(doc, QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), QStringLiteral("*Import*[4]"));
    core::TextElement& n = doc.createText(doc.nextSlot());
    n.tag = QStringLiteral("text");
    n.caption = QStringLiteral("*Numbering* 000001");
    n.left = 2400;
    n.top = 120;
    n.fontSize = 8;
    n.foreColor = core::kBlack;
}

double ms(QElapsedTimer& t) {
    const double v = t.nsecsElapsed() / 1e6;
    t.restart();
    return v;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    core::ScreenMetrics::instance().setFixed(15, 15);
    core::installFontSubstitutions();
    const int labels = argc >= 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    if (labels < 30000) {
        std::fprintf(stderr, "usage: bench_preview [labels, at least 30000]\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString importPath = dir.filePath(QStringLiteral("labels.txt"));
    {
        QFile f(importPath);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // Every 7th record fills 3 labels, the others one: records cross sheet ends.
        int written = 0;
        for (int i = 1; written < labels; ++i) {
            const int copies = i % 7 == 0 ? std::min(3, labels - written) : 1;
            f.write(QStringLiteral("\"Customer %1\",\"%2 Long Street\",\"Springfield %3\",\"%4\",%5\r\n")
                        .arg(i)
                        .arg(i % 997 + 1)
                        .arg(10000 + i % 89999)
                        .arg(100000 + i, 6, 10, QLatin1Char('0'))
                        .arg(copies)
                        .toUtf8());
            written += copies;
        }
    }

    document::FormDocument doc;
    buildForm(doc);
    ScriptedDialogs dialogs;
    print::PrintJobControls controls;
    controls.path = importPath;
    controls.sheets = QStringLiteral("...");
    controls.quantity = QStringLiteral("5");

    QElapsedTimer t;
    t.start();
    {
        const auto alone = print::ImportIndex::of({importPath, 0, false, controls.quantity});
        if (alone)
            alone->waitComplete(600000);
    } // let go: the preview below builds its own
    const double indexAlone = ms(t);

    auto* preview =
        new print::Preview(doc, dialogs, 100, controls, print::PrintControlWindow::pdfPrinterName(),
                           QPageSize(QPageSize::Letter));
    const double first = ms(t);
    if (preview->outcome() != print::PrintJob::Outcome::Printed) {
        std::fprintf(stderr, "the preview did not open (%d messages)\n", int(dialogs.calls.size()));
        return 1;
    }
    if (!preview->indexReady()) {
        QSignalSpy built(preview, &print::Preview::indexBuilt);
        built.wait(60000);
    }
    const double index = ms(t);
    preview->showPage(1000);
    const double sheet1000 = ms(t);
    preview->showPage(999);
    const double previous = ms(t);
    preview->showPage(preview->pageCount());
    const double last = ms(t);
    if (preview->currentPage() != preview->pageCount() ||
        preview->pageCount() != std::min(9999, (labels + 29) / 30)) {
        std::fprintf(stderr, "the preview has %d sheets, at %d\n", preview->pageCount(),
                     preview->currentPage());
        return 1;
    }
    std::printf("labels %d  sheets %d  first sheet %.1f ms  index %.1f ms (built alone %.1f ms)  "
                "sheet 1000 %.1f ms  sheet 999 %.1f ms  last sheet %.1f ms  peak memory %.1f MB\n",
                labels, preview->pageCount(), first, index, indexAlone, sheet1000, previous, last,
                bench::peakKilobytes() / 1024.0);
    if (argc >= 3) {
        // The window as a user sees it, at sheet 1,000.
        preview->showPage(1000);
        preview->show();
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 500)
            QCoreApplication::processEvents();
        const QString picture = QString::fromLocal8Bit(argv[2]);
        preview->grab().save(picture);
        // And zoomed in three steps, beside it.
        for (int i = 0; i < 3; ++i)
            preview->view()->zoomIn(1.25);
        QCoreApplication::processEvents();
        QString zoomed = picture;
        zoomed.insert(zoomed.lastIndexOf(u'.') < 0 ? zoomed.size() : zoomed.lastIndexOf(u'.'),
                      QStringLiteral("-zoomed"));
        preview->grab().save(zoomed);
    }
    delete preview;
    return 0;
}
