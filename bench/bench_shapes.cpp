// SPDX-License-Identifier: GPL-3.0-or-later
// What confining each label's drawing costs: bench_print's form (a frame, a three-line merged
// text, a Code 39 bar code) printed to a PDF on three stocks of the same 3 x 10 grid:
//
//   rectangle   Small Labels: everything lies inside the labels, nothing is clipped
//   overflow    the same with a second frame reaching 300 twips past each label's right edge:
//               every label of the first two columns clipped at its cell (and counted)
//   round       1 in round labels at the same pitches: every label clipped to its circle
//
//   bench_shapes            runs 30,000 labels of each, each in a process of its own
//   bench_shapes KIND N     one run of N labels on KIND

#include "BenchLabels.h"
#include "document/FormDocument.h"
#include "print/PrintJobControls.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int runOnce(const QString& kind, int labels, const QString& dir) {
    const QString importPath = dir + QStringLiteral("/labels.txt");
    const QString pdfPath = dir + QStringLiteral("/labels.pdf");
    {
        QFile f(importPath);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(importPath));
            return 1;
        }
        for (int i = 1; i <= labels; ++i)
            f.write(QStringLiteral("\"Customer %1\",\"%2 Long Street\",\"Springfield %3\",\"%4\"\r\n")
                        .arg(i)
                        .arg(i % 997 + 1)
                        .arg(10000 + i % 89999)
                        .arg(100000 + i, 6, 10, QLatin1Char('0'))
                        .toUtf8());
    }

    document::FormDocument doc;
    bench::buildLabels(doc, QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), QStringLiteral("*Import*[4]"));
    core::SheetFormat f = doc.format();
    if (kind == u"overflow") {
        // A second frame, from the first's corner to 300 twips past the label's right edge.
        const core::ShapeElement* frame = doc.shape(1);
        if (!frame) {
            std::fprintf(stderr, "the form has no frame\n");
            return 1;
        }
        const int slot = doc.nextSlot();
        core::TextElement& anchor = doc.createText(slot);
        anchor.tag = QStringLiteral("square");
        core::ShapeElement& wide = doc.createShape(slot);
        wide = *frame;
        wide.width = f.labelWidth + 300 - wide.left;
    } else if (kind == u"round") {
        // The same pitches, the labels 1 in across: the frame reaches past every circle.
        const double hp = f.labelWidth + f.columnGap, vp = f.labelHeight + f.rowGap;
        f.labelWidth = f.labelHeight = 1440;
        f.columnGap = float(hp - 1440);
        f.rowGap = float(vp - 1440 > 0 ? vp - 1440 : 0);
        f.labelShape = core::SheetFormat::LabelShape::Round;
        doc.setFormat(f);
    } else if (kind != u"rectangle") {
        std::fprintf(stderr, "unknown kind %s\n", qPrintable(kind));
        return 2;
    }
    print::PrintJobControls controls;
    controls.path = importPath;
    controls.sheets = QStringLiteral("...");
    const bench::PrintedJob job = bench::printToPdf(doc, controls, pdfPath, labels);
    if (!job.printed)
        return 1;
    bench::printFigures(qPrintable(kind.leftJustified(10) + u' '), labels, job);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bench::Application app(argc, argv);

    if (argc >= 3) {
        const int labels = QString::fromLocal8Bit(argv[2]).toInt();
        if (labels <= 0) {
            std::fprintf(stderr, "usage: bench_shapes [rectangle|overflow|round labels]\n");
            return 2;
        }
        QTemporaryDir dir;
        return runOnce(QString::fromLocal8Bit(argv[1]), labels, dir.path());
    }
    for (const char* kind : {"rectangle", "overflow", "round"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kind), QStringLiteral("30000")});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            return 1;
    }
    return 0;
}
