// SPDX-License-Identifier: GPL-3.0-or-later
// Cost per label of the print logic: reading and splitting one import record, merging a
// three-line text template, forming a six-digit serial text and the bars of its Code 39 symbol
// and of a POSTNET code. Prints figures; asserts nothing.
#include "PeakMemory.h"
#include "print/Code39.h"
#include "print/Fields.h"
#include "print/ImportReader.h"
#include "print/Merge.h"
#include "print/Postnet.h"
#include "print/Serial.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

namespace {

// bench_merge --file PATH: reads every record of an import file and splits it.
int readFile(const char* path) {
    QElapsedTimer timer;
    timer.start();
    print::ImportReader reader;
    QString error;
    if (!reader.open(QString::fromLocal8Bit(path), &error)) {
        std::printf("cannot open %s: %s\n", path, qPrintable(error));
        return 1;
    }
    // Taken as soon as open() returns, so the figure printed as the encoding scan covers the whole
    // of open().
    const qint64 openNs = timer.nsecsElapsed();
    print::Fields fields;
    QString record;
    long long records = 0, truncated = 0;
    qsizetype longest = 0;
    while (reader.readRecord(record)) {
        print::splitFields(record, fields);
        ++records;
        // Asked right after the read, as it concerns the record just returned.
        truncated += reader.recordTruncated();
        // QString::size() counts UTF-16 units, not bytes: a character outside the basic plane
        // counts as two.
        longest = std::max(longest, record.size());
    }
    // The timer has run since before open(), so the time "in all" includes the encoding scan.
    std::printf("%s: %s, encoding scan %.1f ms, %lld records (%lld cut), longest %lld characters, "
                "%.1f ms in all, peak memory %ld KiB\n",
                path, reader.encoding() == print::ImportReader::Encoding::Utf8 ? "UTF-8" : "Windows-1252",
                openNs / 1e6, records, truncated, static_cast<long long>(longest), timer.nsecsElapsed() / 1e6,
                bench::peakKilobytes());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The path is read from argv[2], hence the test for more than two arguments.
    if (argc > 2 && std::strcmp(argv[1], "--file") == 0)
        return readFile(argv[2]);
    const int labels = argc > 1 ? std::atoi(argv[1]) : 30000;
    QByteArray file;
    // Built before the timer starts. Record 150 reads "Customer 150","50 Long Street","Town
    // 53","12340": 150 * 7 % 1000 is 50, 150 % 97 is 53, and the last digit is 150 % 10.
    for (int i = 0; i < labels; ++i)
        file += "\"Customer " + QByteArray::number(i) + "\",\"" + QByteArray::number(i * 7 % 1000) +
                " Long Street\",\"Town " + QByteArray::number(i % 97) + "\",\"1234" +
                QByteArray::number(i % 10) + "\"\r\n";

    const QString caption = QStringLiteral("*Import*[1]\r\n[2]\r\n[3]");
    const QString numbering = QStringLiteral("*Numbering* 000001");
    const QString zipCaption = QStringLiteral("*Import*[4]");
    const print::Code39Geometry geometry = print::Code39Geometry::forBarcodeSize(100);

    QElapsedTimer timer;
    timer.start();
    print::ImportReader reader;
    // The reader works on bytes in memory, so no disk access enters the per-label figures.
    reader.setData(file);
    const qint64 openNs = timer.nsecsElapsed();

    print::Fields fields;
    print::BarSymbol code39;
    print::BarSymbol postnet;
    QString record;
    std::size_t bars = 0;
    qsizetype chars = 0;
    qint64 readNs = 0, mergeNs = 0, serialNs = 0, barsNs = 0;
    // Four stages share five clock readings: the end of one stage is the start of the next, so
    // nothing between them is lost. The sums at the bottom of the loop come after t4 and stay
    // uncounted.
    for (int k = 0; k < labels; ++k) {
        qint64 t0 = timer.nsecsElapsed();
        if (!reader.readRecord(record))
            break;
        print::splitFields(record, fields);
        qint64 t1 = timer.nsecsElapsed();
        const QString text = print::textSlotText(caption, fields, k);
        // The POSTNET text is merged here rather than beside its bars, so its merging counts as
        // merging; this is the second of the "2 texts" in the output.
        const QString zip = print::textSlotText(zipCaption, fields, k);
        qint64 t2 = timer.nsecsElapsed();
        // Timed apart from the merges, and needed before the next stage, which draws the Code 39
        // bars from this string.
        const QString serial = print::textSlotText(numbering, fields, k);
        qint64 t3 = timer.nsecsElapsed();
        print::code39Symbol(serial, geometry, 1.2, code39);
        print::postnetSymbol(zip, postnet);
        qint64 t4 = timer.nsecsElapsed();
        readNs += t1 - t0;
        mergeNs += t2 - t1;
        serialNs += t3 - t2;
        barsNs += t4 - t3;
        // Bars of both symbols are added up, while the characters are those of the three-line text
        // alone, without the postal code or serial.
        bars += code39.bars.size() + postnet.bars.size();
        chars += text.size();
    }
    // A double, so the averages keep their fractions. Nanoseconds divided by n and then 1e3 give
    // microseconds per label: 60,000,000 ns over 30,000 labels is 2.00 us.
    const double n = labels;
    std::printf("labels: %d, import bytes: %lld, encoding scan: %.1f ms\n", labels,
                static_cast<long long>(file.size()), openNs / 1e6);
    std::printf("per label: read+split %.2f us, merge (2 texts) %.2f us, serial %.2f us, "
                "Code 39 + POSTNET bars %.2f us, total %.2f us\n",
                readNs / n / 1e3, mergeNs / n / 1e3, serialNs / n / 1e3, barsNs / n / 1e3,
                (readNs + mergeNs + serialNs + barsNs) / n / 1e3);
    // The peak is that of the whole process, so it includes the generated import data held in
    // memory.
    std::printf("bars per label: %.1f, merged characters per label: %.1f, peak memory %ld KiB\n",
                double(bars) / n, double(chars) / n, bench::peakKilobytes());
    return 0;
}
