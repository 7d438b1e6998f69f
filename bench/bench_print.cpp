// SPDX-License-Identifier: GPL-3.0-or-later
// Prints labels to a PDF through the print job: Small Labels (3 x 10 a sheet), each label with a
// 3-line text merged from a generated import file, a Code 39 bar code of a merged 6-digit serial
// and a rectangle outline. Prints labels per second, peak memory and PDF bytes per label.
//
//   bench_print            runs 1,000 and 30,000 labels, each in a process of its own
//   bench_print N [dir]    one run of N labels (files in dir, default a temporary directory)
//   bench_print N dir png  the same labels as PNG sheets at 300 dpi (the bytes of all sheets)
//   bench_print N dir svg  the same labels as SVG sheets

#include "BenchLabels.h"
#include "document/FormDocument.h"
#include "print/PrintJobControls.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void buildForm(document::FormDocument& doc) {
    bench::buildLabels(doc, QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), QStringLiteral("*Import*[4]"));
}

int runOnce(int labels, const QString& dir, const QByteArray& images = QByteArray()) {
    const bool png = images == "png", svg = images == "svg";
    const QString importPath = dir + QStringLiteral("/labels.txt");
    const QString pdfPath = dir + QStringLiteral("/labels.pdf");
    if (!bench::writeImportFile(importPath, labels)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(importPath));
        return 1;
    }

    document::FormDocument doc;
    buildForm(doc);
    print::PrintJobControls controls;
    controls.path = importPath;
    controls.sheets = QStringLiteral("...");
    const bench::PrintedJob job =
        png   ? bench::printToPng(doc, controls, dir + QStringLiteral("/sheet.png"), labels, 300)
        : svg ? bench::printToPng(doc, controls, dir + QStringLiteral("/sheet.svg"), labels, 300,
                                  print::PrintSurfacePainter::SheetImages::Svg)
              : bench::printToPdf(doc, controls, pdfPath, labels);
    if (!job.printed)
        return 1;
    bench::printFigures(png ? "PNG 300 dpi: " : svg ? "SVG: " : "", labels, job);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bench::Application app(argc, argv);

    if (argc >= 2) {
        const int labels = QString::fromLocal8Bit(argv[1]).toInt();
        if (labels <= 0) {
            std::fprintf(stderr, "usage: bench_print [labels [dir]]\n");
            return 2;
        }
        if (argc >= 3)
            return runOnce(labels, QString::fromLocal8Bit(argv[2]),
                           argc >= 4 ? QByteArray(argv[3]) : QByteArray());
        QTemporaryDir dir;
        return runOnce(labels, dir.path());
    }
    // Each size in a process of its own, so peak memory is that run's alone.
    for (int labels : {1000, 30000}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QString::number(labels)});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            return 1;
    }
    return 0;
}
