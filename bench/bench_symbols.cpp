// SPDX-License-Identifier: GPL-3.0-or-later
// Prints QR Code labels to a PDF through the print job: Small Labels (3 x 10 a sheet), each label
// a QR Code of 100 characters merged from a generated import file, different on every label.
// Prints labels per second, peak memory and PDF bytes per label and what encoding the symbols
// alone costs on one thread, then runs bench_print's job of as many labels (merged text, Code 39,
// a box) for comparison and prints the ratio of the times.
//
//   bench_symbols            30,000 labels, then bench_print 30000 (when it lies beside this one)
//   bench_symbols N [dir]    one run of N labels (files in dir, default a temporary directory)

#include "BenchLabels.h"
#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "print/PrintJobControls.h"
#include "print/Symbol.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Not BenchLabels' form: a single QR Code object, sized to its symbol.
void buildForm(document::FormDocument& doc) {
    bench::useSmallLabels(doc);
    core::TextElement& q = doc.createText(doc.nextSlot());
    q.tag = QStringLiteral("symbol");
    q.linkItem = core::symbolLinkItem(58);
    q.caption = QStringLiteral("*Import*[1]");
    q.left = 120;
    q.top = 60;
    q.symbol.moduleMm = 0.25f;
    q.foreColor = core::kBlack;
    const print::EncodedSymbol s = print::encodeSymbol(58, q.symbol, QString(100, u'x'));
    q.width = float(s.size.width());
    q.height = float(s.size.height());
}

// 100 characters, different on every label.
QString record(int i) {
    QString s = QStringLiteral("https://example.org/track?id=%1&lot=%2&sig=")
                    .arg(i, 8, 10, QLatin1Char('0'))
                    .arg(i % 977);
    while (s.size() < 100)
        s += QChar(char16_t(u'A' + (s.size() * 7 + i) % 26));
    return s.left(100);
}

int runOnce(int labels, const QString& dir) {
    const QString importPath = dir + QStringLiteral("/qr.txt");
    const QString pdfPath = dir + QStringLiteral("/qr.pdf");
    {
        QFile f(importPath);
        if (!f.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(importPath));
            return 1;
        }
        for (int i = 1; i <= labels; ++i)
            f.write(QStringLiteral("\"%1\"\r\n").arg(record(i)).toUtf8());
    }
    document::FormDocument doc;
    buildForm(doc);
    print::PrintJobControls controls;
    controls.path = importPath;
    controls.sheets = QStringLiteral("...");
    const bench::PrintedJob job = bench::printToPdf(doc, controls, pdfPath, labels);
    if (!job.printed)
        return 1;
    bench::printFigures("QR ", labels, job);
    // What encoding the symbols alone takes (libzint, on this thread), the floor of the job on
    // every core: labels x this / cores.
    core::SymbolOptions options;
    doc.textboxes.forEach([&options](int, const core::TextElement& e) { options = e.symbol; });
    const int sample = std::min(labels, 2000);
    QElapsedTimer clock;
    clock.start();
    int encoded = 0;
    for (int i = 1; i <= sample; ++i)
        encoded += print::encodeSymbol(58, options, record(i)).ok ? 1 : 0;
    const double each = double(clock.nsecsElapsed()) / 1000.0 / sample;
    std::printf("QR encoding alone: %.0f us a symbol on one thread (%d of %d encoded), %.2f s of CPU for "
                "%d labels\n",
                each, encoded, sample, each * labels / 1e6, labels);
    std::fflush(stdout);
    return 0;
}

// Runs a program and returns the "time N s" figure of its output (negative when there is none).
double timedRun(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    std::printf("%s", qPrintable(out));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("time ([\\d.]+) s")).match(out);
    return p.exitCode() == 0 && m.hasMatch() ? m.captured(1).toDouble() : -1;
}

} // namespace

int main(int argc, char** argv) {
    bench::Application app(argc, argv);

    if (argc >= 2) {
        const int labels = QString::fromLocal8Bit(argv[1]).toInt();
        if (labels <= 0) {
            std::fprintf(stderr, "usage: bench_symbols [labels [dir]]\n");
            return 2;
        }
        if (argc >= 3)
            return runOnce(labels, QString::fromLocal8Bit(argv[2]));
        QTemporaryDir dir;
        return runOnce(labels, dir.path());
    }
    // Each job in a process of its own, so peak memory is that run's alone.
    const double qr = timedRun(QCoreApplication::applicationFilePath(), {QStringLiteral("30000")});
    const QString other = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_print");
    if (qr < 0)
        return 1;
    if (!QFileInfo(other).isExecutable())
        return 0;
    const double plain = timedRun(other, {QStringLiteral("30000")});
    if (plain > 0)
        std::printf("QR labels take %.2f times the printing benchmark's time for as many labels\n",
                    qr / plain);
    return 0;
}
