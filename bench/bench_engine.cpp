// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of bench_print: the same labels drawn straight onto Qt's PDF engine, without the
// print job, the renderers or the print surface. Each label of Small Labels (3 x 10 a sheet, US
// Letter) gets its frame (one drawRect), its three text lines (one drawText each) and the bars of
// the Code 39 symbol of its serial (one fillRect each), from the same generated import file, read
// line by line. Prints the time, labels per second, peak memory and PDF bytes, in the format of
// bench_print, so that the two can be compared line by line.
//
//   bench_engine N [dir]    one run of N labels (files in dir, default a temporary directory)

#include "BenchLabels.h"
#include "core/Fonts.h"
#include "print/BarSymbol.h"
#include "print/Code39.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int runOnce(int labels, const QString& dir) {
    const QString importPath = dir + QStringLiteral("/labels.txt");
    const QString pdfPath = dir + QStringLiteral("/engine.pdf");
    if (!bench::writeImportFile(importPath, labels)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(importPath));
        return 1;
    }
    core::SheetFormat f;
    formats::applyStandardFormat(3, f); // Small Labels, 3 x 10
    const double pitchX = f.labelWidth + f.columnGap, pitchY = f.labelHeight + f.rowGap;
    const int perSheet = f.rowCount * f.columnCount;

    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = bench::threadCpuSeconds();
    QFile in(importPath);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1440); // draw in twips
    QPainter p(&writer);
    p.translate(360, 360); // the printable area, as the print job places it
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(160); // 8 points
    p.setFont(font);
    QPen frame(Qt::black);
    frame.setWidthF(2.4);
    const print::Code39Geometry code39;
    print::BarSymbol bars;
    int label = 0, sheets = 0;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        QStringList fields = line.mid(1, line.size() - 2).split(QStringLiteral("\",\""));
        if (fields.size() < 4)
            continue;
        if (label == perSheet) {
            writer.newPage();
            label = 0;
        }
        if (label == 0)
            ++sheets;
        const QPointF o(f.leftMargin + (label % f.columnCount) * pitchX,
                        f.topMargin + (label / f.columnCount) * pitchY);
        ++label;
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(o + QPointF(60, 60), QSizeF(3660, 1320)));
        p.setPen(Qt::black);
        const double lineHeight = p.fontMetrics().height();
        for (int i = 0; i < 3; ++i)
            p.drawText(o + QPointF(150, 120 + i * lineHeight + p.fontMetrics().ascent()), fields[i]);
        print::code39Symbol(fields[3], code39, 2.4, bars); // a pen of one 600-dpi pixel, as printed
        for (const QRectF& r : bars.bars)
            p.fillRect(r.translated(o + QPointF(300, 820)), Qt::black);
    }
    p.end();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpu = bench::threadCpuSeconds() - cpuBefore;
    const qint64 bytes = QFileInfo(pdfPath).size();
    std::printf(
        "engine alone: labels %d  sheets %d  time %.3f s  labels/s %.0f  peak memory %.1f MB  PDF %lld "
        "bytes  bytes/label %.1f  job thread cpu %.3f s\n",
        labels, sheets, seconds, labels / seconds, bench::peakKilobytes() / 1024.0,
        static_cast<long long>(bytes), double(bytes) / labels, cpu);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::installFontSubstitutions();
    const int labels = argc >= 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 30000;
    if (labels <= 0) {
        std::fprintf(stderr, "usage: bench_engine [labels [dir]]\n");
        return 2;
    }
    if (argc >= 3)
        return runOnce(labels, QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;
    return runOnce(labels, dir.path());
}
