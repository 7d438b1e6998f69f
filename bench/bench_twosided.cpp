// SPDX-License-Identifier: GPL-3.0-or-later
// Two-sided printing against single-sided: 30,000 business cards (2 x 5 a sheet) merged from a
// generated import file, printed to a PDF once with the fronts only and once with front and back
// pages (long edge). Two forms: the example's card (name and address on the front, a QR Code of
// the name on the back) and a card whose back is its front again, which shows what the second
// side costs beyond drawing it, and a card with the QR Code on both sides. Prints each job's time and the
// ratio two-sided / single-sided.
//
//   bench_twosided [cards]    (default 30,000)

#include "BenchLabels.h"
#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "print/PrintJobControls.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void cardFormat(document::FormDocument& doc) {
    core::SheetFormat f = doc.format();
    f.leftMargin = 1080;
    f.topMargin = 720;
    f.labelWidth = 5040;
    f.labelHeight = 2880;
    f.rowCount = 5;
    f.columnCount = 2;
    doc.setFormat(f);
}

void text(document::FormDocument& doc, const QString& caption, float top, float size) {
    core::TextElement& e = doc.createText(doc.nextSlot());
    e.tag = QStringLiteral("text");
    e.caption = caption;
    e.left = 360;
    e.top = top;
    e.width = 4300;
    e.height = 600;
    e.fontSize = size;
    e.foreColor = core::kBlack;
}

void front(document::FormDocument& doc) {
    text(doc, QStringLiteral("*IMPORT*[1]"), 480, 16);
    text(doc, QStringLiteral("*IMPORT*[2]\r\n[3]"), 1200, 10);
}

void qrBack(document::FormDocument& doc) {
    core::TextElement& q = doc.createText(doc.nextSlot());
    q.tag = QStringLiteral("symbol");
    q.linkItem = core::symbolLinkItem(58);
    q.caption = QStringLiteral("*IMPORT*[1]");
    q.symbol.moduleMm = 0.5f;
    q.left = 1920;
    q.top = 360;
    q.width = 1200;
    q.height = 1200;
    q.foreColor = core::kBlack;
    text(doc, QStringLiteral("*IMPORT*[1]"), 1920, 9);
}

double run(const document::FormDocument& doc, const QString& importPath, const QString& pdf,
           print::PrintJob::Sides sides, int cards, int* pages) {
    ScriptedDialogs dialogs;
    print::PrintJob job(doc, dialogs);
    job.sides = sides;
    print::PrintJobControls controls;
    controls.path = importPath;
    controls.separator = ',';
    controls.sheets = QStringLiteral("...");
    auto surface = print::PrintSurfacePainter::forPdf(pdf, QPageSize(QPageSize::Letter));
    QElapsedTimer timer;
    timer.start();
    const auto outcome = job.run(*surface, controls);
    const double seconds = timer.nsecsElapsed() / 1e9;
    *pages = surface->pageCount();
    if (outcome != print::PrintJob::Outcome::Printed || job.labelsPrinted() < cards)
        return -1;
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    bench::Application app(argc, argv);
    const int cards = argc >= 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    if (cards <= 0) {
        std::fprintf(stderr, "usage: bench_twosided [cards]\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString importPath = dir.filePath(QStringLiteral("cards.txt"));
    {
        QFile f(importPath);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 1; i <= cards; ++i)
            f.write(QStringLiteral("\"Card holder %1\",\"%2 Lantern Row\",\"Springfield %3\"\r\n")
                        .arg(i, 6, 10, QLatin1Char('0'))
                        .arg(i % 997)
                        .arg(i % 89)
                        .toLatin1());
    }
    const struct {
        const char* name;
        void (*front)(document::FormDocument&);
        void (*back)(document::FormDocument&);
    } forms[] = {{"QR Code back", front, qrBack},
                 {"back = front", front, front},
                 // The QR Code on both sides: what the back costs when the front has the same work.
                 {"QR both sides", qrBack, qrBack}};
    for (const auto& form : forms) {
        document::FormDocument doc;
        cardFormat(doc);
        form.front(doc);
        doc.showSide(document::Side::Back);
        form.back(doc);
        doc.showSide(document::Side::Front);
        int onePages = 0, twoPages = 0;
        const double one = run(doc, importPath, dir.filePath(QStringLiteral("one.pdf")),
                               print::PrintJob::Sides::One, cards, &onePages);
        const double two = run(doc, importPath, dir.filePath(QStringLiteral("two.pdf")),
                               print::PrintJob::Sides::LongEdge, cards, &twoPages);
        if (one < 0 || two < 0) {
            std::fprintf(stderr, "a job did not print\n");
            return 1;
        }
        std::printf(
            "%-13s cards %d  single-sided %.3f s (%d pages)  two-sided %.3f s (%d pages)  ratio %.2f\n",
            form.name, cards, one, onePages, two, twoPages, two / one);
        std::fflush(stdout);
    }
    return 0;
}
