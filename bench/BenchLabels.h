// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the printing benchmarks share: their application, the process's peak memory, the Small Labels format
// (3 x 10 a sheet), the form most of them print on it (each label a frame, a three-line merged text and a
// Code 39 bar code), its import file and a timed run of the print job to a PDF.

#include "PeakMemory.h"
#include "ScriptedDialogs.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "formats/StandardFormats.h"
#include "print/PrintJob.h"
#include "print/PrintJobHost.h"
#include "print/PrintSurfacePainter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <ctime>

namespace bench {

// The application of a printing benchmark: offscreen unless QT_QPA_PLATFORM names a platform,
// 15 twips a pixel and the font substitutions, so that figures compare between machines.
inline int& offscreenUnlessSet(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

class Application : public QGuiApplication {
public:
    Application(int& argc, char** argv) : QGuiApplication(offscreenUnlessSet(argc), argv) {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
    }
};

inline void useSmallLabels(document::FormDocument& doc) {
    core::SheetFormat f = doc.format();
    formats::applyStandardFormat(3, f); // Small Labels, 3 x 10
    doc.setFormat(f);
}

// text: the caption of the merged text; barcode: the bar code's.
inline void buildLabels(document::FormDocument& doc, const QString& text, const QString& barcode) {
    useSmallLabels(doc);
    const int frame = doc.nextSlot();
    core::TextElement& anchor = doc.createText(frame);
    anchor.tag = QStringLiteral("square");
    core::ShapeElement& box = doc.createShape(frame);
    box.tag = QStringLiteral("square");
    box.left = 60;
    box.top = 60;
    box.width = 3660;
    box.height = 1320;

    core::TextElement& t = doc.createText(doc.nextSlot());
    t.tag = QStringLiteral("text");
    t.caption = text;
    t.left = 150;
    t.top = 120;
    t.fontSize = 8;
    t.foreColor = core::kBlack;

    core::TextElement& b = doc.createText(doc.nextSlot());
    b.tag = QStringLiteral("barcode");
    b.caption = barcode;
    b.left = 300;
    b.top = 820;
    b.foreColor = core::kBlack;
}

// The import file of the labels: a customer's name, street and town, and a 6-digit serial for
// the bar code, different on every label. false when it cannot be written.
inline bool writeImportFile(const QString& path, int labels) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (int i = 1; i <= labels; ++i)
        f.write(QStringLiteral("\"Customer %1\",\"%2 Long Street\",\"Springfield %3\",\"%4\"\r\n")
                    .arg(i)
                    .arg(i % 997 + 1)
                    .arg(10000 + i % 89999)
                    .arg(100000 + i, 6, 10, QLatin1Char('0'))
                    .toUtf8());
    return f.flush();
}

// Processor time of the calling thread so far.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

struct PrintedJob {
    bool printed = false;
    double seconds = 0;
    double threadSeconds = 0; // processor time of the job's own thread (figures on a busy machine)
    int sheets = 0;
    qint64 pdfBytes = 0;
};

// Runs job on surface as host sets it up and times the job alone. printed: it ended as printed
// with at least `labels` labels (else it says so on stderr, with the messages dialogs was shown).
template <class Surface>
PrintedJob timeJob(print::PrintJob& job, Surface& surface, print::PrintJobHost& host, std::int64_t labels,
                   const ScriptedDialogs& dialogs) {
    QElapsedTimer timer;
    timer.start();
    const double before = threadCpuSeconds();
    const auto outcome = job.run(surface, host);
    PrintedJob r;
    r.seconds = timer.nsecsElapsed() / 1e9;
    r.threadSeconds = threadCpuSeconds() - before;
    if (outcome != print::PrintJob::Outcome::Printed || job.labelCounter() < labels) {
        std::fprintf(stderr, "the job did not print (%d messages)\n", int(dialogs.calls.size()));
        return r;
    }
    r.printed = true;
    r.sheets = job.sheetsPrinted();
    return r;
}

// Prints doc's job as host sets it up to a US Letter PDF at pdfPath and times the job alone.
// printed: it ended as printed with at least `labels` labels (else it says so on stderr).
inline PrintedJob printToPdf(const document::FormDocument& doc, print::PrintJobHost& host,
                             const QString& pdfPath, std::int64_t labels) {
    ScriptedDialogs dialogs;
    print::PrintJob job(doc, dialogs);
    auto surface = print::PrintSurfacePainter::forPdf(pdfPath, QPageSize(QPageSize::Letter));
    PrintedJob r = timeJob(job, *surface, host, labels, dialogs);
    if (r.printed)
        r.pdfBytes = QFileInfo(pdfPath).size();
    return r;
}

// Prints doc's job as host sets it up to PNG sheets at dpi (path's name with "-1", "-2", ...) and
// times the job alone; pdfBytes holds the bytes of all sheets.
inline PrintedJob
printToPng(const document::FormDocument& doc, print::PrintJobHost& host, const QString& path,
           std::int64_t labels, int dpi,
           print::PrintSurfacePainter::SheetImages kind = print::PrintSurfacePainter::SheetImages::Png) {
    ScriptedDialogs dialogs;
    print::PrintJob job(doc, dialogs);
    auto surface = print::PrintSurfacePainter::forImages(path, QPageSize(QPageSize::Letter), kind, dpi);
    PrintedJob r = timeJob(job, *surface, host, labels, dialogs);
    if (r.printed)
        for (const QString& f : surface->writtenFiles())
            r.pdfBytes += QFileInfo(f).size();
    return r;
}

// One line of figures: lead (e.g. "QR "), then the labels, sheets, time, labels a second, peak
// memory and PDF bytes, in all and a label.
inline void printFigures(const char* lead, int labels, const PrintedJob& job) {
    std::printf("%slabels %d  sheets %d  time %.3f s  labels/s %.0f  peak memory %.1f MB  PDF %lld bytes  "
                "bytes/label %.1f  job thread cpu %.3f s\n",
                lead, labels, job.sheets, job.seconds, labels / job.seconds, peakKilobytes() / 1024.0,
                static_cast<long long>(job.pdfBytes), double(job.pdfBytes) / labels, job.threadSeconds);
}

} // namespace bench
