// SPDX-License-Identifier: GPL-3.0-or-later
// bench_print's labels from a spreadsheet's file: a header row naming the fields, texts that
// refer to the fields by name, and a quantity column (--quantity) giving each record's copies.
// Prints labels per second, peak memory and PDF bytes per label, to compare with bench_print.
//
//   bench_spreadsheet              30,000 labels, one copy a record, then three copies a record,
//                                  then the 100,000-row comparison below
//   bench_spreadsheet N COPIES     one run of N labels of COPIES copies each
//   bench_spreadsheet --sheet N    the same N rows as .csv and as .xlsx (shared texts, a number
//                                  format, as spreadsheet programs write it): the preview's sheet
//                                  index built, and all of it printed, each in a process of its own
//   bench_spreadsheet --sheet N DIR  the same, with the two files written to DIR and kept there
//   bench_spreadsheet --step index|print FILE N   one step alone (e.g. under perf record)

#include "BenchLabels.h"
#include "document/FormDocument.h"
#include "print/ImportIndex.h"
#include "print/PrintJobControls.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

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

// The rows of the sheet comparison: a customer, a street, a town, a code and an amount.
QStringList sheetRow(int i) {
    return {QStringLiteral("Customer %1").arg(i), QStringLiteral("%1 Long Street").arg(i % 997 + 1),
            QStringLiteral("Springfield %1").arg(10000 + i % 89999),
            QStringLiteral("%1").arg(100000 + i, 6, 10, QLatin1Char('0')), QString::number(i * 1.25, 'f', 2)};
}

bool writeCsv(const QString& path, int rows) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("Customer,Street,Town,Code,Amount\r\n");
    for (int i = 1; i <= rows; ++i) {
        const QStringList r = sheetRow(i);
        f.write(
            QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",%5\r\n").arg(r[0], r[1], r[2], r[3], r[4]).toUtf8());
    }
    return true;
}

bool writePart(QuaZip& zip, const QString& name, const QByteArray& bytes) {
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED))
        return false;
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    return ok;
}

// The rows as an .xlsx workbook: texts in the shared-text table, the amount a number in "0.00".
bool writeXlsx(const QString& path, int rows) {
    QByteArray shared =
        "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    QByteArray sheet = "<?xml version=\"1.0\"?><worksheet "
                       "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                       "<sheetData>";
    int index = 0;
    const auto text = [&](const QString& t, const QByteArray& ref) {
        shared += "<si><t>" + t.toHtmlEscaped().toUtf8() + "</t></si>";
        sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(index++) + "</v></c>";
    };
    for (int i = 0; i <= rows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        sheet += "<row r=\"" + n + "\">";
        if (i == 0) {
            int c = 0;
            for (const char* name : {"Customer", "Street", "Town", "Code", "Amount"})
                text(QLatin1String(name), QByteArray(1, char('A' + c++)) + n);
        } else {
            const QStringList r = sheetRow(i);
            for (int c = 0; c < 4; ++c)
                text(r[c], QByteArray(1, char('A' + c)) + n);
            sheet += "<c r=\"E" + n + "\" s=\"1\"><v>" + QByteArray::number(i * 1.25) + "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    shared += "</sst>";
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const bool ok =
        writePart(zip, QStringLiteral("xl/workbook.xml"),
                  "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                  "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                  "<sheet name=\"Customers\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>") &&
        writePart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"),
                  "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>") &&
        writePart(zip, QStringLiteral("xl/styles.xml"),
                  "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs>"
                  "<xf numFmtId=\"0\"/><xf numFmtId=\"2\"/></cellXfs></styleSheet>") &&
        writePart(zip, QStringLiteral("xl/sharedStrings.xml"), shared) &&
        writePart(zip, QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    zip.close();
    return ok && zip.getZipError() == 0;
}

// One step of the sheet comparison, in this process: "index" or "print" of the file at path.
int sheetStep(const QString& step, const QString& path, int rows) {
    document::FormDocument doc;
    bench::buildLabels(doc, QStringLiteral("*Import*[Customer]\r\n[Street]\r\n[Town] [Amount]"),
                       QStringLiteral("*Import*[Code]"));
    const QString kind = QFileInfo(path).suffix();
    if (step == QLatin1String("index")) {
        QElapsedTimer t;
        t.start();
        QString error;
        const std::shared_ptr<print::ImportIndex> index =
            print::ImportIndex::of({path, 0, true, QString(), QString()}, &error);
        if (!index || !index->waitComplete(600000)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("%-5s index  rows %d  sheets %lld  time %.3f s  peak memory %.1f MB\n", qPrintable(kind),
                    rows, static_cast<long long>(index->sheetCount(30, 1)), t.nsecsElapsed() / 1e9,
                    bench::peakKilobytes() / 1024.0);
        return 0;
    }
    print::PrintJobControls controls;
    controls.path = path;
    controls.sheets = QStringLiteral("...");
    controls.header = true;
    const bench::PrintedJob job = bench::printToPdf(doc, controls, path + QStringLiteral(".pdf"), rows);
    if (!job.printed)
        return 1;
    bench::printFigures(qPrintable(kind.leftJustified(6) + QStringLiteral("print ")), rows, job);
    return 0;
}

int sheetComparison(int rows, const QString& keepIn) {
    QTemporaryDir temporary;
    const QDir dir(keepIn.isEmpty() ? temporary.path() : keepIn);
    const QString csv = dir.filePath(QStringLiteral("customers.csv"));
    const QString xlsx = dir.filePath(QStringLiteral("customers.xlsx"));
    if (!writeCsv(csv, rows) || !writeXlsx(xlsx, rows)) {
        std::fprintf(stderr, "cannot write the sheets\n");
        return 1;
    }
    std::printf("%d rows: .csv %lld bytes, .xlsx %lld bytes\n", rows,
                static_cast<long long>(QFileInfo(csv).size()),
                static_cast<long long>(QFileInfo(xlsx).size()));
    std::fflush(stdout);
    for (const QString& step : {QStringLiteral("index"), QStringLiteral("print")})
        for (const QString& file : {csv, xlsx}) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedChannels);
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--step"), step, file, QString::number(rows)});
            p.waitForFinished(-1);
            if (p.exitCode() != 0)
                return 1;
        }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bench::Application app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() >= 5 && args[1] == QLatin1String("--step"))
        return sheetStep(args[2], args[3], args[4].toInt());
    if (args.size() >= 3 && args[1] == QLatin1String("--sheet"))
        return sheetComparison(std::max(1, args[2].toInt()), args.value(3));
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
    return sheetComparison(100000, QString());
}
