// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF job drawn on several threads against the same job drawn sheet after sheet on one: the
// same outcome, counters, messages, progress (label by label, in sheet order) and host state, and
// the same PDF page by page (pdftotext of each page, every page rendered by pdftoppm); each part's
// fonts once, a picture on every label once in the whole document. Import files with quoted line
// breaks, copies, the start label, serial numbers, symbols, a symbol that cannot be encoded (go on,
// or stop), Stop inside a sheet and between sheets, and a full disk.

#include "FullDisk.h"
#include "RunProgram.h"
#include "ScriptedDialogs.h"
#include "core/Symbology.h"
#include "document/FormDocument.h"
#include "formats/StandardFormats.h"
#include "print/PdfPartFile.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfacePainter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using print::PrintJob;
using testsupport::haveTools;
using testsupport::run;

namespace {

const QString kDot = QStringLiteral(LUMETTA_FIXTURES "/printjob/dot.png");

enum class Case {
    QuotedLineBreaks,
    Copies,
    StartLabel,
    Serials,
    Symbols,
    FailingSymbolGoOn,
    FailingSymbolStop,
    TwoFailingSymbolsGoOn,
    StopInsideSheet,
    StopBetweenSheets,
    StopAtOnce,
    RecordsLeft,
    MergedPicturesStop,
};

// What a run of the job did, as the host and the job tell it.
struct Ran {
    PrintJob::Outcome outcome = PrintJob::Outcome::Busy;
    QStringList told; // progress, status, messages and host changes in their order
    QList<std::int64_t> counters;
    QString failure;
};

struct Job {
    document::FormDocument doc;
    ScriptedDialogs dialogs;
    print::PrintJobControls controls;
    int startLabel = 1;
    std::int64_t fileSheetLimit = PrintJob::kFileSheetLimit;
    std::function<void(PrintJob&, print::PrintJobControls&)> hooks;

    // Small Labels (3 x 10 a sheet) with a frame, a merged or numbered text and a Code 39 bar code.
    explicit Job(const QString& text, const QString& barcode = QString()) {
        core::SheetFormat f = doc.format();
        formats::applyStandardFormat(3, f);
        doc.setFormat(f);
        const int frame = doc.nextSlot();
        core::TextElement& anchor = doc.createText(frame);
        anchor.tag = QStringLiteral("square");
        core::ShapeElement& box = doc.createShape(frame);
        box.tag = QStringLiteral("square");
        box.left = 60;
        box.top = 60;
        box.width = 3660;
        box.height = 1320;
        add(QStringLiteral("text"), text, 150, 120);
        if (!barcode.isEmpty())
            add(QStringLiteral("barcode"), barcode, 300, 820);
    }
    core::TextElement& add(const QString& tag, const QString& caption, float left, float top) {
        core::TextElement& t = doc.createText(doc.nextSlot());
        t.tag = tag;
        t.caption = caption;
        t.left = left;
        t.top = top;
        t.fontSize = 8;
        t.foreColor = core::kBlack;
        return t;
    }
    core::TextElement& symbol(int zint, const QString& caption) {
        core::TextElement& e = add(QStringLiteral("symbol"), caption, 2600, 150);
        e.linkItem = core::symbolLinkItem(zint);
        e.symbol.moduleMm = 0.33f;
        e.width = 1000;
        e.height = 1000;
        return e;
    }
    void picture(const QString& file = kDot) {
        core::ImageElement& e = doc.createImage(doc.nextImage());
        e.viewer.setPicture(file);
        e.tag = file;
        e.left = 3300;
        e.top = 900;
        e.width = 300;
        e.height = 300;
    }

    Ran print(const QString& pdf, int threads) {
        Ran ran;
        ScriptedDialogs answers;
        answers.messageAnswers = dialogs.messageAnswers;
        PrintJob job(doc, answers);
        job.threads = threads;
        job.startLabel = startLabel;
        job.fileSheetLimit = fileSheetLimit;
        job.beep = [&ran] { ran.told << QStringLiteral("beep"); };
        print::PrintJobControls host = controls;
        host.onProgress = [&ran](int sheet, int sheets, int label, int labels) {
            ran.told << QStringLiteral("progress %1/%2 %3/%4").arg(sheet).arg(sheets).arg(label).arg(labels);
        };
        if (hooks)
            hooks(job, host);
        auto surface = print::PrintSurfacePainter::forPdf(pdf, QPageSize(QPageSize::Letter));
        ran.outcome = job.run(*surface, host);
        for (const DialogCall& call : answers.calls)
            ran.told << call.kind + u' ' + call.text;
        ran.told << QStringLiteral("sheets text ") + host.sheets << QStringLiteral("import ") + host.path
                 << QStringLiteral("busy %1").arg(host.busy);
        ran.counters = {job.sheetsPrinted(),       job.labelCounter(), job.labelsPrinted(),
                        job.labelsWithoutSymbol(), job.labelsCut(),    job.importExhausted(),
                        job.stopRequested(),       job.recordsLeft(),  surface->pageCount()};
        ran.failure = job.symbolFailure();
        return ran;
    }
};

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

// records of a customer's name, street and town and a 6-digit serial; with quantities, a fifth
// field of 1 to 3 copies; with line breaks, a street of two lines inside its quotes.
QByteArray records(int count, bool lineBreaks, bool quantities) {
    QByteArray out;
    for (int i = 1; i <= count; ++i) {
        out += QStringLiteral("\"Customer %1\",\"%2 Long Street%3\",\"Springfield %4\",\"%5\"")
                   .arg(i)
                   .arg(i % 97 + 1)
                   .arg(lineBreaks && i % 3 == 0 ? QStringLiteral("\r\nBuilding %1").arg(i % 7) : QString())
                   .arg(10000 + i)
                   .arg(100000 + i, 6, 10, QLatin1Char('0'))
                   .toUtf8();
        if (quantities)
            out += ",\"" + QByteArray::number(i % 3 + 1) + '"';
        out += "\r\n";
    }
    return out;
}

int pageCount(const QString& pdf) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(run(QStringLiteral("pdfinfo"), {pdf}).out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of every page, each page on its own (pdftotext ends each with a form feed).
QStringList pageTexts(const QString& pdf) {
    QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .out.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QList<QImage> rendered(const QString& pdf, const QString& prefix) {
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-gray"), pdf, prefix});
    QList<QImage> pages;
    const QFileInfo info(prefix);
    for (const QString& name :
         QDir(info.absolutePath())
             .entryList({info.fileName() + QStringLiteral("-*.pgm")}, QDir::Files, QDir::Name))
        pages << QImage(info.absolutePath() + u'/' + name);
    return pages;
}

// Rows of `pdffonts` / `pdfimages -list` after their two lines of headings.
QStringList tableRows(const QString& tool, const QStringList& args) {
    QStringList rows = run(tool, args).out.split(u'\n', Qt::SkipEmptyParts);
    return rows.mid(2);
}

} // namespace

class TestParallelPdf : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    void compareDocuments(const QString& one, const QString& many) {
        QCOMPARE(pageCount(many), pageCount(one));
        const QStringList a = pageTexts(one), b = pageTexts(many);
        QCOMPARE(b.size(), a.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            QVERIFY2(a[i] == b[i], qPrintable(QStringLiteral("page %1 differs").arg(i + 1)));
        const QList<QImage> x = rendered(one, one + QStringLiteral(".page")),
                            y = rendered(many, many + QStringLiteral(".page"));
        QCOMPARE(y.size(), x.size());
        for (qsizetype i = 0; i < x.size(); ++i)
            QVERIFY2(x[i] == y[i], qPrintable(QStringLiteral("page %1 renders otherwise").arg(i + 1)));
    }

private slots:
    void initTestCase() {
        if (!haveTools({QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"), QStringLiteral("pdftoppm"),
                        QStringLiteral("pdffonts"), QStringLiteral("pdfimages")}))
            QSKIP("Poppler's tools (poppler-utils) are not installed");
    }

    void sameAsOneThread_data() {
        QTest::addColumn<Case>("kind");
        QTest::newRow("quoted line breaks") << Case::QuotedLineBreaks;
        QTest::newRow("copies from a field") << Case::Copies;
        QTest::newRow("start label") << Case::StartLabel;
        QTest::newRow("serial numbers") << Case::Serials;
        QTest::newRow("symbols and a picture") << Case::Symbols;
        QTest::newRow("symbol that cannot be encoded, go on") << Case::FailingSymbolGoOn;
        QTest::newRow("symbol that cannot be encoded, stop") << Case::FailingSymbolStop;
        QTest::newRow("two symbols that cannot be encoded, go on") << Case::TwoFailingSymbolsGoOn;
        QTest::newRow("stop inside sheet 13") << Case::StopInsideSheet;
        QTest::newRow("stop after sheet 12") << Case::StopBetweenSheets;
        QTest::newRow("stop as the job begins") << Case::StopAtOnce;
        QTest::newRow("records left past the sheet limit") << Case::RecordsLeft;
        QTest::newRow("merged pictures, stop inside sheet 13") << Case::MergedPicturesStop;
    }
    void sameAsOneThread() {
        QFETCH(Case, kind);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString import = m_dir.filePath(tag + QStringLiteral(".txt"));
        const bool merged = kind != Case::Serials;
        Job job(merged ? QStringLiteral("*Import*[1]\r\n[2]\r\n[3]") : QStringLiteral("*Numbering* 000001"),
                merged ? QStringLiteral("*Import*[4]") : QStringLiteral("*Numbering* 900001"));
        if (merged) {
            QVERIFY(!writeFile(import, records(kind == Case::Copies ? 400 : 900,
                                               kind == Case::QuotedLineBreaks, kind == Case::Copies))
                         .isEmpty());
            job.controls.path = import;
            job.controls.sheets = QStringLiteral("...");
        } else {
            job.controls.sheets = QStringLiteral("33");
        }
        switch (kind) {
        case Case::Copies:
            job.controls.quantity = QStringLiteral("5");
            break;
        case Case::StartLabel:
            job.startLabel = 7;
            break;
        case Case::Symbols:
            job.symbol(58, QStringLiteral("*Import*[1] *Import*[4]"));
            job.picture();
            break;
        case Case::FailingSymbolGoOn:
        case Case::FailingSymbolStop:
        case Case::TwoFailingSymbolsGoOn: {
            // An EAN-13 of each record's serial and twelve more digits: record 500 holds letters
            // (and record 800 too, in a later part: the job tells of the first it met).
            job.symbol(13, QStringLiteral("*Import*[4]"));
            QByteArray bytes;
            for (int i = 1; i <= 900; ++i)
                bytes += QStringLiteral("\"Customer %1\",\"Street\",\"Town\",\"%2\"\r\n")
                             .arg(i)
                             .arg(i == 500 || (i == 800 && kind == Case::TwoFailingSymbolsGoOn)
                                      ? QStringLiteral("ABCDEF")
                                      : QString::number(100000 + i))
                             .toUtf8();
            QVERIFY(!writeFile(import, bytes).isEmpty());
            job.dialogs.messageAnswers = {kind == Case::FailingSymbolStop ? core::MsgResult::No
                                                                          : core::MsgResult::Yes};
            break;
        }
        case Case::MergedPicturesStop: {
            // Every other record names a picture; the images of a sheet are drawn once its labels
            // are, with the record its last label (or the label the Stop came at) took.
            job.picture(QStringLiteral("*Import*[5]"));
            QByteArray bytes;
            for (int i = 1; i <= 900; ++i)
                bytes += QStringLiteral("\"Customer %1\",\"Street\",\"Town\",\"%2\",\"%3\"\r\n")
                             .arg(i)
                             .arg(100000 + i)
                             .arg(i % 2 == 0 ? kDot : QString())
                             .toUtf8();
            QVERIFY(!writeFile(import, bytes).isEmpty());
            job.hooks = [](PrintJob& j, print::PrintJobControls& host) {
                host.onStatus = [&j](const QString& s) {
                    if (s == PrintJob::statusText(13, 5))
                        j.requestStop();
                };
            };
            break;
        }
        case Case::StopInsideSheet:
            job.hooks = [](PrintJob& j, print::PrintJobControls& host) {
                host.onStatus = [&j](const QString& s) {
                    if (s == PrintJob::statusText(13, 5))
                        j.requestStop();
                };
            };
            break;
        case Case::StopBetweenSheets:
            job.hooks = [](PrintJob& j, print::PrintJobControls& host) {
                const auto before = host.onProgress;
                host.onProgress = [&j, before](int sheet, int sheets, int label, int labels) {
                    before(sheet, sheets, label, labels);
                    if (sheet == 12 && label == labels)
                        j.requestStop();
                };
            };
            break;
        case Case::RecordsLeft:
            // A "..." job of 900 records that may print 20 sheets: 300 records left, and told.
            job.fileSheetLimit = 20;
            break;
        case Case::StopAtOnce:
            // Stop pressed before the first label: sheet 1 begun, and blank.
            job.hooks = [](PrintJob& j, print::PrintJobControls& host) {
                host.onYield = [&j] { j.requestStop(); };
            };
            break;
        default:
            break;
        }
        const QString one = m_dir.filePath(tag + QStringLiteral("-one.pdf"));
        const QString many = m_dir.filePath(tag + QStringLiteral("-many.pdf"));
        const Ran a = job.print(one, 1);
        const Ran b = job.print(many, 4);
        QCOMPARE(b.outcome, a.outcome);
        QCOMPARE(b.counters, a.counters);
        QCOMPARE(b.failure, a.failure);
        QCOMPARE(b.told.size(), a.told.size());
        for (qsizetype i = 0; i < a.told.size(); ++i)
            QCOMPARE(b.told[i], a.told[i]);
        QVERIFY2(a.counters.front() > (kind == Case::StopAtOnce ? 0 : 1), "the job prints sheets");
        if (kind == Case::RecordsLeft)
            QCOMPARE(a.counters[7], std::int64_t(300));
        compareDocuments(one, many);

        // Drawn in parts, each with its own font subset.
        const QStringList fonts = tableRows(QStringLiteral("pdffonts"), {many});
        if (kind != Case::StopAtOnce)
            QVERIFY2(fonts.size() > tableRows(QStringLiteral("pdffonts"), {one}).size(),
                     qPrintable(fonts.join(u'\n')));
        // A part holds kMinPartSheets sheets or more (the last fewer; a stopped sheet is a part of
        // its own): its fonts come once with it, not once a sheet.
        const int pages = pageCount(many);
        QVERIFY2(fonts.size() <= (pages + 7) / 8 + 1, qPrintable(fonts.join(u'\n')));
        if (kind == Case::Symbols) {
            // The picture on every label is one image in the whole document.
            QSet<QString> images;
            const QStringList rows = tableRows(QStringLiteral("pdfimages"), {QStringLiteral("-list"), many});
            for (const QString& row : rows)
                images.insert(row.simplified().section(u' ', 10, 11));
            QCOMPARE(rows.size(), a.counters[2]);
            QCOMPARE(images.size(), 1);
        }
    }

    // SVG and PNG sheets drawn in parts: the same files, byte for byte, as one thread writes; with
    // Stop inside a sheet, the same sheets up to it.
    void imageSheets_data() {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<int>("stopSheet");
        QTest::newRow("svg, every sheet") << true << 0;
        QTest::newRow("svg, stop inside sheet 13") << true << 13;
        QTest::newRow("png, every sheet") << false << 0;
        QTest::newRow("png, stop inside sheet 13") << false << 13;
    }
    void imageSheets() {
        QFETCH(bool, svg);
        QFETCH(int, stopSheet);
        Job job(QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), QStringLiteral("*Import*[4]"));
        job.picture();
        job.controls.path = m_dir.filePath(QStringLiteral("svg.txt"));
        QVERIFY(!writeFile(job.controls.path, records(700, true, false)).isEmpty());
        job.controls.sheets = QStringLiteral("...");
        if (stopSheet > 0)
            job.hooks = [stopSheet](PrintJob& j, print::PrintJobControls& host) {
                host.onStatus = [&j, stopSheet](const QString& s) {
                    if (s == PrintJob::statusText(stopSheet, 7))
                        j.requestStop();
                };
            };
        QList<QMap<QString, QByteArray>> written;
        QList<Ran> runs;
        for (int threads : {1, 4}) {
            QTemporaryDir dir;
            const QString path =
                dir.filePath(svg ? QStringLiteral("sheet.svg") : QStringLiteral("sheet.png"));
            Ran ran;
            {
                ScriptedDialogs answers;
                PrintJob j(job.doc, answers);
                j.threads = threads;
                print::PrintJobControls host = job.controls;
                if (job.hooks)
                    job.hooks(j, host);
                auto surface =
                    print::PrintSurfacePainter::forImages(path, QPageSize(QPageSize::Letter),
                                                          svg ? print::PrintSurfacePainter::SheetImages::Svg
                                                              : print::PrintSurfacePainter::SheetImages::Png,
                                                          100);
                ran.outcome = j.run(*surface, host);
                ran.counters = {j.sheetsPrinted(), j.labelCounter(), j.labelsPrinted(), surface->pageCount()};
                for (const DialogCall& call : answers.calls)
                    ran.told << call.text;
            }
            QMap<QString, QByteArray> files;
            for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
                QFile f(dir.filePath(name));
                QVERIFY(f.open(QIODevice::ReadOnly));
                files.insert(name, f.readAll());
            }
            written << files;
            runs << ran;
        }
        QCOMPARE(runs[1].outcome, runs[0].outcome);
        QCOMPARE(runs[1].counters, runs[0].counters);
        QCOMPARE(runs[1].told, runs[0].told);
        QCOMPARE(written[1].keys(), written[0].keys());
        QCOMPARE(written[0].size(), stopSheet > 0 ? stopSheet : 24);
        for (const QString& name : written[0].keys())
            QVERIFY2(written[1].value(name) == written[0].value(name), qPrintable(name));
    }

    // A vector picture of the form drawn by the parts' workers while the job's thread draws the
    // same picture (the editor's canvas repaints as the job yields): its renderer is shared, and
    // one draws with it at a time (a build with -fsanitize=thread sees any overlap).
    void vectorPictureWhileTheCanvasPaints() {
        const QString svg = m_dir.filePath(QStringLiteral("shape.svg"));
        QVERIFY(!writeFile(svg, "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
                                "<g opacity='0.5'><rect x='4' y='4' width='32' height='32' fill='#208'/></g>"
                                "<circle cx='20' cy='20' r='9' fill='#c40' fill-opacity='0.7'/></svg>")
                     .isEmpty());
        Job job(QStringLiteral("*Import*[1]"));
        job.picture(svg);
        job.controls.path = m_dir.filePath(QStringLiteral("vector.txt"));
        QVERIFY(!writeFile(job.controls.path, records(900, false, false)).isEmpty());
        job.controls.sheets = QStringLiteral("...");
        const core::Picture* found = nullptr;
        job.doc.graphicsboxes.forEach([&](int, const core::ImageElement& e) {
            if (e.tag == svg)
                found = &e.viewer;
        });
        QVERIFY(found && found->isVector());
        const core::Picture& picture = *found;
        QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
        int paints = 0;
        job.hooks = [&](PrintJob&, print::PrintJobControls& host) {
            host.onYield = [&] {
                canvas.fill(Qt::white);
                QPainter p(&canvas);
                picture.draw(p, QRectF(0, 0, 64, 64));
                ++paints;
            };
        };
        const Ran one = job.print(m_dir.filePath(QStringLiteral("vector-one.pdf")), 1);
        const Ran many = job.print(m_dir.filePath(QStringLiteral("vector-many.pdf")), 4);
        QCOMPARE(many.counters, one.counters);
        QVERIFY(paints > 0);
        compareDocuments(m_dir.filePath(QStringLiteral("vector-one.pdf")),
                         m_dir.filePath(QStringLiteral("vector-many.pdf")));
    }

    // An exception on the job's thread while the workers draw (out of memory, or a host's
    // callback) reaches the caller with every worker done and nothing left beside the output.
    void exceptionLeavesNothing() {
        Job job(QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), QStringLiteral("*Import*[4]"));
        job.controls.path = m_dir.filePath(QStringLiteral("exception.txt"));
        QVERIFY(!writeFile(job.controls.path, records(900, false, false)).isEmpty());
        job.controls.sheets = QStringLiteral("...");
        job.hooks = [](PrintJob&, print::PrintJobControls& host) {
            host.onStatus = [](const QString& s) {
                if (s == PrintJob::statusText(13, 5))
                    throw std::runtime_error("out of memory");
            };
        };
        for (int threads : {1, 4}) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     job.print(dir.filePath(QStringLiteral("labels.pdf")), threads));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
    }

    // Parts opened on several threads at once for a new file: each gets the permissions of a new
    // file, and the process's umask is the same after as before.
    void partsOpenedAtOnceKeepTheUmask() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const mode_t before = ::umask(022);
        std::atomic<int> wrongMode{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&dir, &wrongMode, t] {
                for (int i = 0; i < 200; ++i) {
                    print::PdfPartFile part;
                    QString error;
                    if (!part.open(dir.filePath(QStringLiteral("new-%1-%2.pdf").arg(t).arg(i)), &error)) {
                        ++wrongMode;
                        continue;
                    }
                    struct stat st {};
                    if (::stat(QFile::encodeName(part.part()).constData(), &st) != 0 ||
                        (st.st_mode & 07777) != 0644)
                        ++wrongMode;
                    part.discard();
                }
            });
        // Meanwhile a file made elsewhere in the process gets the umask's permissions too.
        std::atomic<bool> opening{true};
        std::atomic<int> wrongElsewhere{0};
        std::thread elsewhere([&] {
            const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("elsewhere")));
            while (opening) {
                const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0666);
                struct stat st {};
                if (fd < 0 || ::fstat(fd, &st) != 0 || (st.st_mode & 07777) != 0644)
                    ++wrongElsewhere;
                if (fd >= 0)
                    ::close(fd);
                ::unlink(name.constData());
            }
        });
        for (std::thread& t : threads)
            t.join();
        opening = false;
        elsewhere.join();
        QCOMPARE(wrongElsewhere.load(), 0);
        const mode_t after = ::umask(before);
        QCOMPARE(after, mode_t(022));
        QCOMPARE(wrongMode.load(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A disk that fills while the parts are written: the same message as one thread gives, the
    // earlier file kept, and no part left behind.
    void fullDisk() {
        testsupport::FullDisk disk(QStringLiteral("8m"));
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        Job job(QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), QStringLiteral("*Import*[4]"));
        job.controls.path = m_dir.filePath(QStringLiteral("full.txt"));
        QVERIFY(!writeFile(job.controls.path, records(3000, false, false)).isEmpty());
        job.controls.sheets = QStringLiteral("...");
        const QString pdf = disk.filePath(QStringLiteral("labels.pdf"));
        QVERIFY(!writeFile(pdf, "the previous PDF").isEmpty());
        disk.fill(100 * 1024); // the 3,000 labels make about 250 KB
        QStringList messages;
        for (int threads : {1, 4}) {
            const Ran ran = job.print(pdf, threads);
            QCOMPARE(ran.outcome, PrintJob::Outcome::DeviceFailed);
            messages << ran.told.filter(QStringLiteral("message ")).join(u'\n');
            QFile now(pdf);
            QVERIFY(now.open(QIODevice::ReadOnly));
            QCOMPARE(now.readAll(), QByteArray("the previous PDF"));
            QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{".filler", "labels.pdf"}));
        }
        QCOMPARE(messages[1], messages[0]);
        QVERIFY2(messages[0].contains(
                     QStringLiteral("Cannot write the PDF file %1. No space left on device.").arg(pdf)),
                 qPrintable(messages[0]));
    }
};

QTEST_MAIN(TestParallelPdf)
#include "tst_parallelpdf.moc"
