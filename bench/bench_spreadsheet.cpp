// SPDX-License-Identifier: GPL-3.0-or-later
// bench_print's labels from a spreadsheet's file: a header row naming the fields, texts that
// refer to the fields by name, and a quantity column (--quantity) giving each record's copies.
// Prints labels per second, peak memory and PDF bytes per label, to compare with bench_print.
//
//   bench_spreadsheet              30,000 labels, one copy a record, then three copies a record
//   bench_spreadsheet N COPIES     one run of N labels of COPIES copies each

#include "BenchLabels.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "print/PrintJobControls.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void buildForm(document::FormDocument& doc) {
    bench::buildLabels(doc, QStringLiteral("*Import*[Customer]\r\n[Street]\r\n[Town]"),
                       QStringLiteral("*Import*[Code]"));
}

int runOnce(int labels, int copies, const QString& dir) {
    const QString importPath = dir + QStringLiteral("/labels.txt");
    const QString pdfPath = dir + QStringLiteral("/labels.pdf");
    {
        QFile f(importPath);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(importPath));
            return 1;
        }
        f.write("Customer,Street,Town,Code,Copies\r\n");
        for (int i = 1; i <= labels / copies; ++i)
            f.write(QStringLiteral("\"Customer %1\",\"%2 Long Street\",\"Springfield %3\",\"%4\",%5\r\n")
                        .arg(i)
                        .arg(i % 997 + 1)
                        .arg(10000 + i % 89999)
                        .arg(100000 + i, 6, 10, QLatin1Char('0'))
                        .arg(copies)
                        .toUtf8());
    }

    document::FormDocument doc;
    buildForm(doc);
    print::PrintJobControls controls;
    controls.path = importPath;
    controls.sheets = QStringLiteral("...");
    controls.header = true;
    controls.quantity = QStringLiteral("Copies");
    const bench::PrintedJob job = bench::printToPdf(doc, controls, pdfPath, labels / copies * copies);
    if (!job.printed)
        return 1;
    bench::printFigures(qPrintable(QStringLiteral("copies %1  ").arg(copies)), labels, job);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::ScreenMetrics::instance().setFixed(15, 15);
    core::installFontSubstitutions();

    if (argc >= 3) {
        const int labels = QString::fromLocal8Bit(argv[1]).toInt();
        const int copies = QString::fromLocal8Bit(argv[2]).toInt();
        if (labels <= 0 || copies <= 0) {
            std::fprintf(stderr, "usage: bench_spreadsheet [labels copies]\n");
            return 2;
        }
        QTemporaryDir dir;
        return runOnce(labels, copies, dir.path());
    }
    // Each run in a process of its own, so peak memory is that run's alone.
    for (int copies : {1, 3}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("30000"), QString::number(copies)});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            return 1;
    }
    return 0;
}
