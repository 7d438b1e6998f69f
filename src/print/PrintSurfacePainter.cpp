// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSurfacePainter.h"

#include "core/RotatedText.h"
#include "core/Styles.h"
#include "print/OutputFile.h"
#include "print/PartFiles.h"
#include "print/PdfJoin.h"
#include "print/PrintSystemBound.h"
#include "print/PrinterCheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace print {

namespace {
// The border-style code of core::Styles for a printer DrawStyle.
int styleCodeFor(int drawStyle) {
    // Styles 0 to 4 move up by one, 5 becomes code 0 and 6 keeps its number. A value outside 0 to
    // 6 is treated like style 0.
    switch (drawStyle) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 5;
    case 5:
        return 0;
    case 6:
        return 6;
    default:
        return 1;
    }
}
// Shortest dash element, twips: dashes of a one-pixel pen stay visible at 600 dpi and above.
constexpr double kMinDashUnit = 15;
// Hatch lines lie 8 screen pixels apart, as the editor shows them: 120 twips.
constexpr double kHatchSpacing = 120;

bool isHatch(int fillStyle) {
    return fillStyle >= 2 && fillStyle <= 7;
}
} // namespace

QPageSize PrintSurfacePainter::stockPageSize(const core::SheetFormat& f) {
    // A format without stock paper gives an invalid QPageSize, which pageSizeFor takes as the sign
    // to use its fallback.
    if (!f.hasStockPaper())
        return QPageSize();
    // Twips per millimetre, about 56.69: a width of 12240 twips becomes 215.9 mm.
    const double mm = 1440.0 / 25.4;
    return QPageSize(QSizeF(f.paperWidth / mm, f.paperHeight / mm), QPageSize::Millimeter, f.paperName,
                     QPageSize::FuzzyMatch);
}

QPageSize PrintSurfacePainter::pageSizeFor(const QPageSize& chosen, const core::SheetFormat& f,
                                           const QPageSize& fallback) {
    // The order of preference is the caller's choice, then the format's stock paper, then the
    // fallback, which is returned unchecked and may itself be invalid.
    if (chosen.isValid())
        return chosen;
    const QPageSize stock = stockPageSize(f);
    return stock.isValid() ? stock : fallback;
}

std::unique_ptr<PrintSurfacePainter> PrintSurfacePainter::forPdf(const QString& path,
                                                                 const QPageSize& paper) {
    std::unique_ptr<PrintSurfacePainter> s(new PrintSurfacePainter);
    s->m_owned = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter* p = s->m_owned.get();
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setResolution(kPdfDeviceResolution);
    p->setCreator(QStringLiteral("Sorvane Lumetta"));
    p->setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::Letter));
    p->setPageOrientation(QPageLayout::Portrait);
    p->setFullPage(true);
    p->setPageMargins(QMarginsF(0, 0, 0, 0));
    p->setOutputFileName(path);
    s->m_printer = p;
    s->m_pdf = true;
    s->m_offset = QPointF(kPdfOffset, kPdfOffset);
    return s;
}

std::unique_ptr<PrintSurfacePainter> PrintSurfacePainter::forPrinter(const QString& name,
                                                                     const QPageSize& paper) {
    std::unique_ptr<PrintSurfacePainter> s(new PrintSurfacePainter);
    // The print engine asks the print system about the printer here: within the usual bound.
    const PrintSystemBound bound;
    QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    s->m_owned = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    QPrinter* p = s->m_owned.get();
    p->setOutputFormat(QPrinter::NativeFormat);
    if (!name.isEmpty())
        p->setPrinterName(name);
    p->setCreator(QStringLiteral("Sorvane Lumetta"));
    if (paper.isValid())
        p->setPageSize(paper);
    p->setPageOrientation(QPageLayout::Portrait);
    // Drawing starts at the paper's corner; the printable area's offset is added by hand.
    QPageLayout layout = p->pageLayout();
    QMarginsF m = layout.minimumMargins();
    double toTwips = 20; // points
    switch (layout.units()) {
    case QPageLayout::Millimeter:
        toTwips = 1440.0 / 25.4;
        break;
    case QPageLayout::Inch:
        toTwips = 1440.0;
        break;
    case QPageLayout::Pica:
        toTwips = 240.0;
        break;
    case QPageLayout::Didot:
        toTwips = 20.0 * 1.07;
        break;
    case QPageLayout::Cicero:
        toTwips = 20.0 * 12.84;
        break;
    default:
        break;
    }
    s->m_offset = QPointF(m.left() * toTwips, m.top() * toTwips);
    p->setFullPage(true);
    s->m_printer = p;
    return s;
}

PrintSurfacePainter::PrintSurfacePainter(QPrinter* printer, const QPointF& offset)
    : m_printer(printer), m_offset(offset) {
    // A borrowed printer keeps its own settings. Only its output format is noted, since deviceOpen
    // words its error by it and deviceClose asks the print system about a job only when it is not
    // a PDF.
    m_pdf = printer && printer->outputFormat() == QPrinter::PdfFormat;
}

PrintSurfacePainter::PrintSurfacePainter(QPaintDevice* device, const QPointF& pixelsPerTwip, int resolution)
    : m_device(device), m_devicePixelsPerTwip(pixelsPerTwip), m_deviceResolution(resolution) {}

PrintSurfacePainter::~PrintSurfacePainter() {
    if (m_painter.isActive())
        m_painter.end();
    if (m_images)
        m_images->files.discard();
    // A part that was never joined (the job stopped or failed), or a document never finished (a
    // job left by an exception), leaves nothing behind.
    if (m_pdfPart.isOpen())
        m_pdfPart.discard();
}

QString PrintSurfacePainter::outputPath() const {
    if (m_images)
        return m_images->path;
    if (m_pdfPart.isOpen())
        return m_pdfPart.target();
    return m_printer ? m_printer->outputFileName() : QString();
}
QString PrintSurfacePainter::printerName() const {
    return m_printer ? m_printer->printerName() : QString();
}

double PrintSurfacePainter::paperWidth() const {
    if (m_isPart)
        return m_partPaper.size(QPageSize::Inch).width() * 1440.0;
    if (m_images)
        return m_images->paper.size(QPageSize::Inch).width() * 1440.0;
    return m_printer ? m_printer->pageLayout().fullRect(QPageLayout::Inch).width() * 1440.0 : 12240;
}

double PrintSurfacePainter::paperHeight() const {
    if (m_device)
        return 1e9;
    if (m_isPart)
        return m_partPaper.size(QPageSize::Inch).height() * 1440.0;
    if (m_images)
        return m_images->paper.size(QPageSize::Inch).height() * 1440.0;
    return m_printer ? m_printer->pageLayout().fullRect(QPageLayout::Inch).height() * 1440.0 : 15840;
}

double PrintSurfacePainter::resolution() const {
    if (m_device)
        return m_deviceResolution > 0 ? m_deviceResolution : kPdfResolution;
    if (m_images || m_isPart || (m_owned && m_pdf))
        return kPdfResolution;
    int r = m_printer ? m_printer->resolution() : 0;
    return r > 0 ? r : 600;
}

double PrintSurfacePainter::deviceDpi() const {
    return m_images ? m_images->dpi : resolution();
}

double PrintSurfacePainter::painterDpi() const {
    if (m_images)
        return m_images->dpi;
    if (m_pdfWriter)
        return m_pdfWriter->resolution();
    if (m_owned && m_pdf)
        return kPdfDeviceResolution;
    return resolution();
}

std::unique_ptr<PrintSurfacePainter>
PrintSurfacePainter::forImages(const QString& path, const QPageSize& paper, SheetImages kind, int dpi) {
    std::unique_ptr<PrintSurfacePainter> s(new PrintSurfacePainter);
    ImageSheets sheets;
    sheets.kind = kind;
    // A dpi outside the allowed range is moved to the nearest limit, not refused.
    sheets.dpi = std::clamp(dpi, kMinImageDpi, kMaxImageDpi);
    sheets.paper = paper.isValid() ? paper : QPageSize(QPageSize::Letter);
    sheets.path = path;
    s->m_images = std::move(sheets);
    // Label 1 sits where it sits in a PDF of the same job.
    s->m_offset = QPointF(kPdfOffset, kPdfOffset);
    return s;
}

std::optional<PrintSurfacePainter::SheetImages> PrintSurfacePainter::sheetImagesFor(const QString& path) {
    // Only the last suffix counts, in upper or lower case: "a.b.PNG" is a PNG. Any other suffix,
    // or none, gives no value, and beginDocument then keeps the job a PDF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return SheetImages::Png;
    if (suffix == QLatin1String("svg"))
        return SheetImages::Svg;
    return std::nullopt;
}

QString PrintSurfacePainter::sheetImagePath(const QString& path, int sheet, int sheets) {
    return SheetImageFiles::sheetPath(path, sheet, sheets);
}

QString PrintSurfacePainter::sheetTooLarge(const QPageSize& paper, int dpi) {
    const QSizeF inches = paper.size(QPageSize::Inch);
    const auto pixels = [&inches](int d) {
        return qint64(std::llround(inches.width() * d)) * qint64(std::llround(inches.height() * d));
    };
    if (pixels(dpi) <= kMaxSheetPixels)
        return QString();
    int fits = int(dpi * std::sqrt(double(kMaxSheetPixels) / double(pixels(dpi))));
    while (fits > 0 && pixels(fits) > kMaxSheetPixels)
        --fits;
    const QLocale english(QLocale::English);
    const QString size = QCoreApplication::translate(
                             "Print", "A sheet of %1 x %2 pixels (%3 dpi) is more than a PNG sheet may have "
                                      "(%4 megapixels)")
                             .arg(english.toString(std::llround(inches.width() * dpi)),
                                  english.toString(std::llround(inches.height() * dpi)))
                             .arg(dpi)
                             .arg(kMaxSheetPixels / 1'000'000);
    return fits >= kMinImageDpi
               ? QCoreApplication::translate("Print", "%1: print it at %2 dpi or less.").arg(size).arg(fits)
               : QCoreApplication::translate("Print", "%1: print it to a PDF file.").arg(size);
}

bool PrintSurfacePainter::svgSheetFull(qint64 bytes) {
    if (!m_images || m_images->kind != SheetImages::Svg)
        return false;
    if (failed())
        return true;
    m_images->svgEstimate += bytes;
    if (m_images->svgEstimate <= kMaxSvgSheetBytes)
        return false;
    reportFailure(QCoreApplication::translate(
                      "Print", "Sheet %1 would make an SVG file of more than %2 MB: print it to a PDF or PNG "
                               "file.")
                      .arg(m_images->files.nextSheet())
                      .arg(kMaxSvgSheetBytes >> 20));
    return true;
}

bool PrintSurfacePainter::beginSheetImage(QString* error) {
    ImageSheets& sh = *m_images;
    const QSizeF inches = sh.paper.size(QPageSize::Inch);
    const QSize pixels(int(std::lround(inches.width() * sh.dpi)), int(std::lround(inches.height() * sh.dpi)));
    sh.svgEstimate = 0;
    if (sh.kind == SheetImages::Png) {
        if (const QString refusal = sheetTooLarge(sh.paper, sh.dpi); !refusal.isEmpty()) {
            *error = refusal;
            return false;
        }
        QImage spare = sh.files.spareSheet(pixels, QImage::Format_RGB32);
        auto image = spare.isNull() ? std::make_unique<QImage>(pixels, QImage::Format_RGB32)
                                    : std::make_unique<QImage>(std::move(spare));
        if (image->isNull()) {
            *error = QCoreApplication::translate("Print",
                                                 "There is not enough memory for a sheet of %1 x %2 pixels.")
                         .arg(pixels.width())
                         .arg(pixels.height());
            return false;
        }
        image->fill(Qt::white);
        const int dotsPerMetre = int(std::lround(sh.dpi / 0.0254));
        image->setDotsPerMeterX(dotsPerMetre);
        image->setDotsPerMeterY(dotsPerMetre);
        sh.device = std::move(image);
    } else {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setSize(pixels);
        svg->setViewBox(QRect(QPoint(0, 0), pixels));
        svg->setResolution(sh.dpi);
        svg->setTitle(QFileInfo(sh.path).completeBaseName());
        svg->setDescription(QStringLiteral("Sorvane Lumetta"));
        // The generator writes into memory; the sheet reaches the disk in endSheetImage, checked.
        sh.svgBytes = std::make_unique<QBuffer>();
        sh.svgBytes->open(QIODevice::WriteOnly);
        svg->setOutputDevice(sh.svgBytes.get());
        sh.device = std::move(svg);
    }
    if (!m_painter.begin(sh.device.get())) {
        *error =
            QCoreApplication::translate("Print", "Cannot write the image file %1.")
                .arg(sh.files.nextSheet() == 1 ? sh.path : sheetImagePath(sh.path, sh.files.nextSheet(), 0));
        return false;
    }
    if (sh.kind == SheetImages::Svg) {
        // White paper, as the PNG and the PDF show it.
        m_painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
    }
    setUpPainter();
    return true;
}

bool PrintSurfacePainter::endSheetImage() {
    ImageSheets& sh = *m_images;
    if (!m_painter.isActive())
        return true;
    m_painter.end();
    QString failure;
    bool ok = false;
    if (sh.kind == SheetImages::Png) {
        ok = sh.files.writePng(sh.path, std::move(*static_cast<QImage*>(sh.device.get())), &failure);
    } else {
        QByteArray bytes = sh.svgBytes->data();
        if (!sh.svgPieces.isEmpty())
            bytes = sh.svgPieces.joined(bytes);
        ok = sh.files.writeSvg(sh.path, bytes, &failure);
    }
    sh.device.reset();
    sh.svgBytes.reset();
    sh.svgPieces.clear();
    if (!ok)
        reportFailure(failure);
    return ok;
}

void PrintSurfacePainter::finishSheetImages(bool ok) {
    m_written.clear();
    const QString why = m_images->files.finish(m_images->path, ok, m_inputs, &m_written);
    if (!why.isEmpty())
        reportFailure(why);
}

bool PrintSurfacePainter::setDuplex(int mode) {
    if (!printsOnPaper())
        return true;
    const QPrinter::DuplexMode wanted = mode == 1   ? QPrinter::DuplexLongSide
                                        : mode == 2 ? QPrinter::DuplexShortSide
                                                    : QPrinter::DuplexNone;
    m_printer->setDuplex(wanted);
    if (wanted == QPrinter::DuplexNone)
        return true;
    // A printer without a duplex unit leaves the mode alone: its job prints one side.
    return QPrinterInfo::printerInfo(m_printer->printerName()).supportedDuplexModes().contains(wanted);
}

bool PrintSurfacePainter::printsOnPaper() const {
    return m_printer && m_owned && !m_pdf && !m_images && !m_device;
}

bool PrintSurfacePainter::beginDocument() {
    PrintSurface::beginDocument();
    if (m_device)
        return true;
    if (m_imagesChosen) {
        // The last job's file was an image; this one asks afresh.
        m_images.reset();
        m_imagesChosen = false;
    }
    // An empty path is asked for once and then kept for later jobs. A chooser that returns
    // nothing, or no chooser at all, ends the job with false.
    if (m_images) {
        m_written.clear();
        if (m_images->path.isEmpty())
            m_images->path = m_chooser ? m_chooser() : QString();
        return !m_images->path.isEmpty();
    }
    if (!m_printer)
        return false;
    // Only an owned PDF printer without a file name asks. A PDF name chosen here stays in the
    // printer, so the next job does not ask again.
    if (m_owned && m_pdf && m_printer->outputFileName().isEmpty()) {
        QString path = m_chooser ? m_chooser() : QString();
        if (path.isEmpty())
            return false;
        if (const auto kind = sheetImagesFor(path)) {
            // The file chosen for a PDF job may be an image: the sheets become images.
            ImageSheets sheets;
            sheets.kind = *kind;
            sheets.dpi = kDefaultImageDpi;
            sheets.paper = m_printer->pageLayout().pageSize();
            sheets.path = path;
            m_images = std::move(sheets);
            m_imagesChosen = true;
            m_written.clear();
            return true;
        }
        m_printer->setOutputFileName(path);
    }
    return true;
}

bool PrintSurfacePainter::openPartFile(QString* error) {
    m_photoStreams.clear();
    if (!m_pdfPart.open(m_printer->outputFileName(), error))
        return false;
    m_printer->setOutputFileName(m_pdfPart.part());
    return true;
}

void PrintSurfacePainter::finishPdf(bool painterOk) {
    m_printer->setOutputFileName(m_pdfPart.target());
    const QString why = m_pdfPart.finish(painterOk, m_inputs, &m_photoStreams);
    m_photoStreams.clear();
    if (!why.isEmpty())
        reportFailure(why);
}

bool PrintSurfacePainter::deviceOpen(QString* error) {
    // The PDF engine (a PDF or a system printer of our own) writes glyph runs as the glyphs and
    // positions its own text drawing writes. Sheet images keep the painter's text drawing: the
    // raster engine smooths glyph runs a shade differently, and the SVG generator writes text from
    // characters; so does a printer someone else holds (the preview records its pages).
    m_glyphRuns.clear();
    m_textFonts.clear();
    m_space = Space::Page;
    m_grids.clear();
    m_marks.clear();
    m_markTexts.clear();
    m_shapeOnce = (m_owned || m_isPart) && !m_device && !m_images;
    m_drewPictures = false;
    if (m_isPart && !m_images) {
        if (!m_pdfPart.open(m_partOutput, error))
            return false;
        // Through a file of ours, whose write errors the engine would keep to itself: a part that
        // cannot be written (a full disk) fails as its next page begins, not once it is drawn.
        m_partFile = std::make_unique<QFile>(m_pdfPart.part());
        if (!m_partFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_partFile.reset();
            m_pdfPart.discard();
            *error = QCoreApplication::translate("Print", "Cannot write the PDF file %1.").arg(m_partOutput);
            return false;
        }
        m_pdfWriter = std::make_unique<QPdfWriter>(m_partFile.get());
        m_pdfWriter->setResolution(kPdfDeviceResolution);
        m_pdfWriter->setCreator(QStringLiteral("Sorvane Lumetta"));
        m_pdfWriter->setPageSize(m_partPaper);
        m_pdfWriter->setPageOrientation(QPageLayout::Portrait);
        m_pdfWriter->setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!m_painter.begin(m_pdfWriter.get())) {
            m_pdfWriter.reset();
            m_partFile.reset();
            m_pdfPart.discard();
            *error = QCoreApplication::translate("Print", "Cannot write the PDF file %1.").arg(m_partOutput);
            return false;
        }
        setUpPainter();
        return true;
    }
    if (m_device) {
        if (!m_painter.begin(m_device)) {
            *error = QCoreApplication::translate("Print", "Cannot draw the label.");
            return false;
        }
        m_painter.scale(m_devicePixelsPerTwip.x(), m_devicePixelsPerTwip.y());
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_fontSet = false;
        m_pen = m_painter.pen();
        m_brush = m_painter.brush();
        return true;
    }
    if (m_images) {
        m_images->files.clear();
        // A part's sheets were checked for the whole job (beginParts).
        if (m_isPart)
            return beginSheetImage(error);
        if (const QString in = m_inputs.overwrittenBySheets(m_images->path); !in.isEmpty()) {
            *error = OutputFile::overwriteRefusal(m_images->path, in);
            return false;
        }
        PartFiles::removeStale(m_images->path, true); // an earlier run's, killed while it wrote
        return beginSheetImage(error);
    }
    if (m_printer && m_owned && m_pdf) {
        if (const QString in = m_inputs.overwrittenBy(m_printer->outputFileName()); !in.isEmpty()) {
            *error = OutputFile::overwriteRefusal(m_printer->outputFileName(), in);
            return false;
        }
        if (!openPartFile(error))
            return false;
    }
    bool begun = false;
    bool unanswered = false;
    if (m_printer) {
        // Beginning a document on a system printer talks to the print system: within the bound.
        std::optional<PrintSystemBound> bound;
        if (!m_pdf)
            bound.emplace();
        begun = m_painter.begin(m_printer);
        unanswered = bound && bound->cut();
    }
    if (!begun) {
        if (m_pdfPart.isOpen()) {
            m_printer->setOutputFileName(m_pdfPart.target());
            m_pdfPart.discard();
        }
        if (m_pdf)
            *error = QCoreApplication::translate("Print", "Cannot write the PDF file %1.").arg(outputPath());
        else if (unanswered)
            *error =
                QCoreApplication::translate("Print", "The printer %1 does not answer.").arg(printerName());
        else
            *error =
                QCoreApplication::translate("Print", "The printer %1 cannot be opened.").arg(printerName());
        return false;
    }
    setUpPainter();
    return true;
}

void PrintSurfacePainter::setUpPainter() {
    m_painter.scale(painterDpi() / 1440.0, painterDpi() / 1440.0);
    m_painter.translate(m_offset);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    // Logos and scanned bar codes keep their exact pixels in a PDF (no JPEG re-encoding).
    m_painter.setRenderHint(QPainter::LosslessImageRendering, true);
    m_fontSet = false;
    m_pen = m_painter.pen();
    m_brush = m_painter.brush();
    m_pageTransform = m_painter.worldTransform();
    m_space = Space::Page;
    m_text.glyphs.clear();
    m_text.positions.clear();
}

void PrintSurfacePainter::deviceNewPage() {
    settle();
    if (m_images) {
        QString error;
        if (endSheetImage() && !beginSheetImage(&error))
            reportFailure(error);
        return;
    }
    if (m_pdfWriter) {
        m_pdfWriter->newPage();
        if (m_partFile->error() != QFileDevice::NoError)
            reportFailure(m_pdfPart.check(false));
    } else if (m_printer)
        m_printer->newPage();
    m_marks.clear();
    m_markTexts.clear();
}

void PrintSurfacePainter::deviceClose() {
    settle();
    if (m_images) {
        const bool ok = endSheetImage();
        // A part's sheets are the job's to rename into place (finishParts).
        if (!m_isPart)
            finishSheetImages(ok && !failed());
        return;
    }
    if (!m_painter.isActive())
        return;
    if (m_isPart) {
        bool ok = m_painter.end();
        m_pdfWriter.reset();
        m_partFile->close();
        ok = ok && m_partFile->error() == QFileDevice::NoError;
        m_partFile.reset();
        if (const QString why = m_pdfPart.check(ok); !why.isEmpty())
            reportFailure(why);
        else {
            // A part whose pictures cannot be made inline is joined as the engine wrote it.
            if (m_partScratch && m_drewPictures)
                m_pdfPart.rewrite([this](const QString& from, const QString& to) {
                    return PdfJoin::inlinePictures(*m_partScratch, from, to);
                });
            m_partScratch.reset();
            if (m_partRead && !PdfJoin::readAhead(*m_partRead, m_pdfPart.part()))
                m_partRead.reset(); // read again, and refused, at the join
        }
        return;
    }
    bool ok = false;
    bool unanswered = false;
    {
        // A system printer gets the job here, from the print engine on this thread: within the
        // bound, so that a print system that stopped meanwhile is given up on in seconds.
        std::optional<PrintSystemBound> bound;
        if (!m_pdf)
            bound.emplace();
        ok = m_painter.end();
        unanswered = bound && bound->cut();
    }
    if (m_pdfPart.isOpen())
        finishPdf(ok);
    else if (unanswered)
        reportFailure(
            QCoreApplication::translate("Print", "The printer %1 does not answer.").arg(printerName()));
    else if (!ok)
        reportFailure(QCoreApplication::translate("Print", "The printer %1 did not take the document.")
                          .arg(printerName()));
    else if (!m_pdf && m_printer && m_printer->outputFormat() == QPrinter::NativeFormat)
        checkPrinterJob();
}

bool PrintSurfacePainter::takesParts() const {
    if (m_device)
        return false;
    if (m_images)
        return true;
    return m_printer && m_owned && m_pdf;
}

int PrintSurfacePainter::partsAtOnce() const {
    return m_images && m_images->kind == SheetImages::Png ? kPngPartsAtOnce : PrintSurface::partsAtOnce();
}

bool PrintSurfacePainter::beginParts() {
    if (!takesParts())
        return false;
    QString error;
    if (m_images) {
        // What the first sheet checks as it opens, for the parts' sheets together.
        m_images->files.clear();
        if (const QString in = m_inputs.overwrittenBySheets(m_images->path); !in.isEmpty()) {
            reportFailure(OutputFile::overwriteRefusal(m_images->path, in));
            return false;
        }
        PartFiles::removeStale(m_images->path, true);
        return true;
    }
    if (const QString in = m_inputs.overwrittenBy(m_printer->outputFileName()); !in.isEmpty())
        error = OutputFile::overwriteRefusal(m_printer->outputFileName(), in);
    else if (openPartFile(&error))
        return true;
    reportFailure(error);
    return false;
}

std::unique_ptr<PrintSurface> PrintSurfacePainter::partSurface(int pagesBefore) const {
    if (m_images) {
        auto s = forImages(m_images->path, m_images->paper, m_images->kind, m_images->dpi);
        s->m_isPart = true;
        s->m_partPaper = m_images->paper;
        s->m_images->files.setFirstSheet(pagesBefore + 1);
        // Each part encodes its PNG sheets on its own thread: the parts are the job's threads.
        s->m_images->files.setColour(m_images->files.colour());
        s->m_images->files.setEncoders(0);
        return s;
    }
    if (!m_pdfPart.isOpen())
        return nullptr;
    std::unique_ptr<PrintSurfacePainter> s(new PrintSurfacePainter);
    s->m_isPart = true;
    s->m_pdf = true;
    s->m_partPaper = m_printer->pageLayout().pageSize();
    s->m_partOutput = m_pdfPart.target();
    s->m_offset = m_offset;
    s->m_partRead = PdfJoin::newPart();
    s->m_partScratch = PdfJoin::newPart();
    s->m_photoSink = &m_photoStreams;
    return s;
}

void PrintSurfacePainter::finishParts(const std::vector<PartPages>& parts) {
    std::vector<PdfJoin::Part> pages;
    QStringList sheets;
    QString failure;
    int total = 0;
    for (const PartPages& p : parts) {
        auto* part = static_cast<PrintSurfacePainter*>(p.part);
        m_inputs.add(part->m_inputs);
        if (part->failed() && failure.isEmpty())
            failure = part->errorText();
        if (m_images) {
            QString why;
            sheets << part->m_images->files.takeSheets(p.pages, &why);
            if (!why.isEmpty() && failure.isEmpty())
                failure = why;
            total += p.pages;
        } else if (p.pages > 0 && part->m_pdfPart.isOpen()) {
            pages.push_back({part->m_pdfPart.part(), p.pages, part->m_partRead});
            total += p.pages;
        }
    }
    setPartsPages(total);
    if (m_images) {
        m_images->files.adopt(sheets);
        if (!failure.isEmpty())
            reportFailure(failure);
        finishSheetImages(failure.isEmpty());
    } else if (!failure.isEmpty() || total == 0) {
        // Nothing of a document that drew nothing, or whose part could not be written, is kept.
        m_printer->setOutputFileName(m_pdfPart.target());
        m_pdfPart.discard();
        if (!failure.isEmpty())
            reportFailure(failure);
    } else {
        // The photos the parts drew: their streams set in the joined document as it is written,
        // not again once it is.
        const bool written =
            PdfJoin::write(pages, m_pdfPart.part(), [this](QPDF& pdf) { m_photoStreams.apply(pdf); });
        m_photoStreams.clear();
        finishPdf(written);
    }
    for (const PartPages& p : parts) {
        auto* part = static_cast<PrintSurfacePainter*>(p.part);
        if (part->m_pdfPart.isOpen())
            part->m_pdfPart.discard();
    }
}

void PrintSurfacePainter::checkPrinterJob() {
    // The print engine hands the document to the print system on this thread and keeps the
    // answer to itself; the print system's last answer on this thread is that answer.
    const QString refused = lastSubmissionError();
    if (!refused.isEmpty()) {
        reportFailure(QCoreApplication::translate("Print", "The printer %1 did not take the job: %2")
                          .arg(printerName(), refused.endsWith(u'.') ? refused : refused + u'.'));
        return;
    }
    // Taken, but a queue that stopped or a print system that went away prints nothing.
    const PrinterStatus after = checkPrinter(printerName());
    if (after.state == PrinterStatus::Stopped)
        reportFailure(
            QCoreApplication::translate("Print", "The printer %1 has stopped: the job waits in its queue.")
                .arg(printerName()));
    else if (after.state != PrinterStatus::Ready)
        reportFailure(after.message());
}

QPen PrintSurfacePainter::penFor(const Stroke& stroke) const {
    const double width = stroke.widthPixels * twipsPerPixel();
    const int code = styleCodeFor(stroke.drawStyle);
    QPen pen = core::stylePen(code, width, stroke.colour);
    if (pen.style() != Qt::NoPen && pen.style() != Qt::SolidLine && width < kMinDashUnit) {
        // Qt's dash patterns count pen widths; stretch them so a thin pen's dashes stay visible.
        QVector<qreal> pattern = pen.dashPattern();
        // For a width of 5 twips the factor is 3: a dash of 4 pen widths grows from 20 to 60
        // twips, and an element of one pen width becomes exactly 15.
        const double factor = kMinDashUnit / width;
        for (qreal& v : pattern)
            v *= factor;
        pen.setDashPattern(pattern);
    }
    return pen;
}

void PrintSurfacePainter::applyPen(const Stroke& stroke, double scale) {
    QPen pen = penFor(stroke);
    // Dash patterns count pen widths: they scale with it.
    if (scale != 1 && pen.style() != Qt::NoPen)
        pen.setWidthF(pen.widthF() * scale);
    usePen(pen);
}

void PrintSurfacePainter::usePen(const QPen& pen) {
    if (pen != m_pen) {
        m_painter.setPen(pen);
        m_pen = pen;
    }
}

void PrintSurfacePainter::applyBrush(const Fill& fill) {
    // Hatches are drawn as lines of their own (drawHatch): a pattern brush would be laid out in
    // device pixels, far finer than the editor shows it.
    QBrush brush =
        isHatch(fill.fillStyle) ? QBrush(Qt::NoBrush) : core::fillBrush(fill.fillStyle, fill.colour);
    if (brush != m_brush) {
        m_painter.setBrush(brush);
        m_brush = brush;
    }
}

void PrintSurfacePainter::deviceText(const QPointF& topLeft, double ascent, const QString& line,
                                     const QFont& font, const QColor& colour) {
    if (svgSheetFull(500 + 6 * line.size()))
        return;
    const QPointF baseline(topLeft.x(), topLeft.y() + ascent);
    // The line's width is not measured here: everything right of its start, an em round it,
    // until a module grid comes near (marked()).
    if (m_shapeOnce && m_marks.size() <= kMaxMarks) {
        const double em = font.pixelSize() > 0 ? font.pixelSize() : 240;
        m_marks.push_back(
            Mark{QRectF(topLeft.x() - em, topLeft.y() - em, 1e9, ascent + 3 * em), int(m_markTexts.size())});
        m_markTexts.emplace_back(line, font);
    }
    if (!m_shapeOnce) {
        if (!m_fontSet || font != m_painterFont) {
            m_painter.setFont(font);
            m_painterFont = font;
            m_fontSet = true;
        }
        usePen(QPen(colour));
        m_painter.drawText(baseline, line);
        return;
    }
    // The PDF engine: the line as glyph runs, shaped once a job when it repeats.
    const GlyphRunCache::Shaped* shaped = m_glyphRuns.find(line, font, m_painter.layoutDirection());
    GlyphRunCache::Shaped once;
    if (!shaped) {
        once = GlyphRunCache::shape(line, font, m_painter.layoutDirection());
        shaped = &once;
    }
    const QPointF origin(baseline.x(), baseline.y() - shaped->ascent);
    for (const QGlyphRun& run : shaped->runs)
        addText(origin, run, colour);
}

const QRawFont* PrintSurfacePainter::textFont(const QRawFont& font) {
    for (const auto& [line, text] : m_textFonts)
        if (line == font)
            return text.isValid() ? &text : nullptr;
    // Few fonts a job; a font engine past what the font system sizes well keeps page space.
    if (m_textFonts.size() >= 32)
        m_textFonts.clear();
    QRawFont text;
    if (font.isValid() && font.pixelSize() > 0 && font.pixelSize() * kTextUnits <= 32768) {
        text = font;
        text.setPixelSize(font.pixelSize() * kTextUnits);
        if (!text.isValid() || text.pixelSize() != font.pixelSize() * kTextUnits)
            text = QRawFont();
    }
    m_textFonts.emplace_back(font, text);
    return m_textFonts.back().second.isValid() ? &m_textFonts.back().second : nullptr;
}

void PrintSurfacePainter::addText(const QPointF& origin, const QGlyphRun& run, const QColor& colour) {
    // A run with lines of its own (underline, strike-out) is drawn as it is: its lines span the run.
    const bool decorated = run.underline() || run.overline() || run.strikeOut();
    const QRawFont* font = decorated ? nullptr : textFont(run.rawFont());
    if (!font) {
        settle();
        usePen(QPen(colour));
        m_painter.drawGlyphRun(origin, run);
        return;
    }
    if (m_text.glyphs.isEmpty() || m_text.colour != colour || m_text.font != *font) {
        flushText();
        m_text.font = *font;
        m_text.colour = colour;
    }
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const qsizetype n = std::min(glyphs.size(), positions.size());
    // Where the painter puts a glyph of a run: its position in 1/64 twip, cut towards zero.
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF at = origin + positions[i];
        m_text.glyphs.push_back(glyphs[i]);
        m_text.positions.push_back(QPointF(std::trunc(at.x() * kTextUnits), std::trunc(at.y() * kTextUnits)));
    }
}

void PrintSurfacePainter::flushText() {
    if (m_text.glyphs.isEmpty())
        return;
    useSpace(Space::Text);
    // The PDF engine fills glyphs with the pen's brush alone: a solid pen of the colour (a
    // frame's, of any width) serves as it is, and no pen change is written.
    if (m_pen.style() == Qt::NoPen || m_pen.brush() != QBrush(m_text.colour))
        usePen(QPen(m_text.colour));
    QGlyphRun run;
    run.setRawFont(m_text.font);
    run.setGlyphIndexes(m_text.glyphs);
    run.setPositions(m_text.positions);
    m_painter.drawGlyphRun(QPointF(0, 0), run);
    m_text.glyphs.clear();
    m_text.positions.clear();
}

void PrintSurfacePainter::settle() {
    if (!m_shapeOnce)
        return;
    flushText();
    useSpace(Space::Page);
}

void PrintSurfacePainter::useSpace(Space space, const QTransform& local) {
    if (space == m_space && space != Space::Local)
        return;
    m_space = space;
    if (space == Space::Page)
        m_painter.setWorldTransform(m_pageTransform);
    else if (space == Space::Text)
        m_painter.setWorldTransform(QTransform::fromScale(1.0 / kTextUnits, 1.0 / kTextUnits) *
                                    m_pageTransform);
    else
        m_painter.setWorldTransform(local * m_pageTransform);
}

double PrintSurfacePainter::strokeSpace() {
    if (!m_shapeOnce)
        return 1;
    flushText();
    useSpace(Space::Text);
    return kTextUnits;
}

void PrintSurfacePainter::devicePath(const QPainterPath& path, const Stroke& stroke) {
    const double k = strokeSpace();
    applyPen(stroke, k);
    applyBrush(Fill{1, Qt::black});
    m_painter.drawPath(k == 1 ? path : QTransform::fromScale(k, k).map(path));
    const double pen = stroke.widthPixels * twipsPerPixel();
    mark(path.boundingRect().adjusted(-pen, -pen, pen, pen));
}

void PrintSurfacePainter::deviceClip(const QPointF& pageCorner, const QRectF& cell,
                                     const QPainterPath* area) {
    settle();
    // A cell's open sides reach far past the paper: the device gets them cut at a margin round it.
    const QRectF around(-m_offset.x() - 1440, -m_offset.y() - 1440, paperWidth() + 2880,
                        paperHeight() + 2880);
    const QRectF rect = cell.translated(pageCorner).intersected(around);
    if (m_images && m_images->kind == SheetImages::Svg) {
        QPainterPath page;
        if (area)
            page = area->translated(pageCorner);
        else
            page.addRect(rect);
        nextSvgPiece(SvgSheetPieces::pathData(m_painter.worldTransform().map(page)),
                     page.fillRule() == Qt::OddEvenFill);
        return;
    }
    if (area)
        m_painter.setClipPath(area->translated(pageCorner));
    else
        m_painter.setClipRect(rect);
}

void PrintSurfacePainter::deviceUnclip() {
    settle();
    if (m_images && m_images->kind == SheetImages::Svg) {
        nextSvgPiece(QString(), false);
        return;
    }
    m_painter.setClipping(false);
}

void PrintSurfacePainter::nextSvgPiece(const QString& clip, bool evenOdd) {
    ImageSheets& sh = *m_images;
    if (!m_painter.isActive() || !sh.svgBytes)
        return;
    m_painter.end();
    sh.svgPieces.next(sh.svgBytes->data(), clip, evenOdd);
    // A generator draws one document: the next piece has a generator of its own, alike.
    const auto* previous = static_cast<const QSvgGenerator*>(sh.device.get());
    auto next = std::make_unique<QSvgGenerator>();
    next->setSize(previous->size());
    next->setViewBox(previous->viewBox());
    next->setResolution(previous->resolution());
    sh.svgBytes = std::make_unique<QBuffer>();
    sh.svgBytes->open(QIODevice::WriteOnly);
    next->setOutputDevice(sh.svgBytes.get());
    QSvgGenerator* svg = next.get();
    sh.device = std::move(next);
    if (!m_painter.begin(svg)) {
        reportFailure(QCoreApplication::translate("Print", "Cannot write the image file %1.").arg(sh.path));
        return;
    }
    setUpPainter();
}

void PrintSurfacePainter::deviceLine(const QPointF& a, const QPointF& b, const Stroke& stroke) {
    if (svgSheetFull(500))
        return;
    const double k = strokeSpace();
    applyPen(stroke, k);
    m_painter.drawLine(a * k, b * k);
    const double pen = stroke.widthPixels * twipsPerPixel();
    mark(QRectF(a, b).normalized().adjusted(-pen, -pen, pen, pen));
}

void PrintSurfacePainter::drawHatch(const QPainterPath& area, const Fill& fill) {
    const Qt::BrushStyle style = core::brushStyleFor(fill.fillStyle);
    const QRectF b = area.boundingRect();
    if (b.isEmpty())
        return;
    // Clip and pen are set here behind the cache's back; the restore at the end makes m_pen true
    // again.
    m_painter.save();
    m_painter.setClipPath(area, Qt::IntersectClip);
    QPen pen(fill.colour);
    pen.setWidthF(twipsPerPixel());
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    // Each loop starts at the grid line at or before the area's edge and leaves the trimming to
    // the clip. For a top of 250 and a bottom of 500 the horizontal lines lie at 240, 360 and 480.
    // Rounding down also holds for negative coordinates, which the falling diagonals use: a square
    // from 0 to 240 has c from -240 to 240, five lines.
    const double step = kHatchSpacing;
    const bool horizontal = style == Qt::HorPattern || style == Qt::CrossPattern;
    const bool vertical = style == Qt::VerPattern || style == Qt::CrossPattern;
    const bool up = style == Qt::BDiagPattern || style == Qt::DiagCrossPattern;
    const bool down = style == Qt::FDiagPattern || style == Qt::DiagCrossPattern;
    // Lines lie on a grid of the page, so neighbouring shapes' hatches line up.
    if (horizontal)
        for (double y = std::floor(b.top() / step) * step; y <= b.bottom(); y += step)
            m_painter.drawLine(QPointF(b.left(), y), QPointF(b.right(), y));
    if (vertical)
        for (double x = std::floor(b.left() / step) * step; x <= b.right(); x += step)
            m_painter.drawLine(QPointF(x, b.top()), QPointF(x, b.bottom()));
    if (up) // bottom-left to top-right: x + y = c
        for (double c = std::floor((b.left() + b.top()) / step) * step; c <= b.right() + b.bottom();
             c += step)
            m_painter.drawLine(QPointF(c - b.bottom(), b.bottom()), QPointF(c - b.top(), b.top()));
    if (down) // top-left to bottom-right: x - y = c
        for (double c = std::floor((b.left() - b.bottom()) / step) * step; c <= b.right() - b.top();
             c += step)
            m_painter.drawLine(QPointF(b.top() + c, b.top()), QPointF(b.bottom() + c, b.bottom()));
    m_painter.restore();
}

void PrintSurfacePainter::deviceBox(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    if (svgSheetFull(500))
        return;
    drawShape(rect, stroke, fill, false);
}

void PrintSurfacePainter::deviceEllipse(const QRectF& rect, const Stroke& stroke, const Fill& fill) {
    if (svgSheetFull(500))
        return;
    drawShape(rect, stroke, fill, true);
}

void PrintSurfacePainter::drawShape(const QRectF& rect, const Stroke& stroke, const Fill& fill,
                                    bool ellipse) {
    if (isHatch(fill.fillStyle)) {
        QPainterPath area;
        if (ellipse)
            area.addEllipse(rect);
        else
            area.addRect(rect);
        settle();
        drawHatch(area, fill);
    }
    const double k = strokeSpace();
    applyPen(stroke, k);
    applyBrush(fill);
    QRectF r = rect;
    if (stroke.drawStyle == 6)
        r = core::insideStrokeRect(rect, stroke.widthPixels * twipsPerPixel());
    if (k != 1)
        r = QRectF(r.topLeft() * k, r.size() * k);
    if (ellipse)
        m_painter.drawEllipse(r);
    else
        m_painter.drawRect(r);
    const double pen = stroke.widthPixels * twipsPerPixel();
    mark(rect.normalized().adjusted(-pen, -pen, pen, pen));
}

void PrintSurfacePainter::deviceFillRect(const QRectF& rect, const QColor& colour) {
    settle();
    if (svgSheetFull(500))
        return;
    m_painter.fillRect(rect, colour);
    mark(rect.normalized());
}

void PrintSurfacePainter::deviceFillRects(const QRectF* rects, std::size_t count, const QColor& colour) {
    if (svgSheetFull(500 + 100 * qint64(count)))
        return;
    settle();
    // One fill of many rectangles: a PDF gets one colour setting and a list of rectangles
    // instead of a saved state per rectangle.
    const QPen none(Qt::NoPen);
    if (m_pen != none) {
        m_painter.setPen(none);
        m_pen = none;
    }
    const QBrush brush(colour);
    if (m_brush != brush) {
        m_painter.setBrush(brush);
        m_brush = brush;
    }
    // Edges on whole twips (1/1440 inch, 18 micrometres: finer than a 1200-dpi printer's dot and
    // far inside a bar code's print tolerance): a PDF writes whole numbers short, and
    // neighbouring modules still share their edge exactly.
    const auto whole = [](double v) { return std::round(v); };
    m_rounded.resize(count);
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (std::size_t i = 0; i < count; ++i) {
        const QRectF& r = rects[i];
        const double x1 = whole(r.left()), y1 = whole(r.top()), x2 = whole(r.right()), y2 = whole(r.bottom());
        m_rounded[i] = QRectF(x1, y1, x2 - x1, y2 - y1);
        left = std::min({left, x1, x2});
        right = std::max({right, x1, x2});
        top = std::min({top, y1, y2});
        bottom = std::max({bottom, y1, y2});
    }
    if (count > 0)
        mark(QRectF(QPointF(left, top), QPointF(right, bottom)));
    if (m_shapeOnce && count > 0) {
        // The PDF engine writes every rectangle of a fill without pen as it gets it: from the
        // batch's own top-left corner, bars of one height one unit high, the numbers are short.
        double height = m_rounded[0].height();
        bool oneHeight = height > 0;
        for (std::size_t i = 1; i < count && oneHeight; ++i)
            oneHeight = m_rounded[i].top() == top && m_rounded[i].height() == height;
        oneHeight = oneHeight && m_rounded[0].top() == top;
        if (!oneHeight)
            height = 1;
        for (QRectF& r : m_rounded)
            r = QRectF(r.left() - left, oneHeight ? 0 : r.top() - top, r.width(), oneHeight ? 1 : r.height());
        useSpace(Space::Local, QTransform(1, 0, 0, height, left, top));
    }
    constexpr std::size_t kBatch = 1 << 16;
    for (std::size_t i = 0; i < count; i += kBatch)
        m_painter.drawRects(m_rounded.data() + i, int(std::min(kBatch, count - i)));
}

bool PrintSurfacePainter::marked(const QRectF& rect) {
    if (m_marks.size() > kMaxMarks)
        return true;
    for (Mark& m : m_marks) {
        if (!m.bounds.intersects(rect))
            continue;
        if (m.text < 0)
            return true;
        // A line of text near: measured now, an em round its advance.
        const auto& [text, font] = m_markTexts[std::size_t(m.text)];
        const double em = font.pixelSize() > 0 ? font.pixelSize() : 240;
        m.bounds.setWidth(QFontMetricsF(font).horizontalAdvance(text) + 2 * em);
        m.text = -1;
        if (m.bounds.intersects(rect))
            return true;
    }
    return false;
}

bool PrintSurfacePainter::deviceModules(const QImage& grid, const QRectF& rect, const QColor& colour) {
    // A black symbol on a PDF or a printer of our own, over nothing but paper: the grid becomes one
    // 1-bit grey image (the PDF engine writes a black and white table's bits as they are, Flate,
    // without interpolation), white where the light modules lie, which on bare paper is the picture
    // the rectangles give. Colours and symbols over other drawing keep their rectangles.
    // A part of a job drawn on a thread of its own draws its grids so too: the join makes the
    // images that one page alone draws inline images of that page (PdfJoin).
    if (!m_shapeOnce || colour != QColor(Qt::black) || grid.format() != QImage::Format_Mono)
        return false;
    if (marked(rect.adjusted(-1, -1, 1, 1)))
        return false;
    settle();
    const QImage* image = nullptr;
    for (const GridImage& g : m_grids)
        if (g.grid == grid.cacheKey())
            image = &g.image;
    if (!image) {
        // Three image pixels a module: a reader that smooths an image it enlarges (poppler does
        // below four times, /Interpolate false or not) blurs a third of a module at most, and the
        // PDF engine's deflate (most of the time this drawing costs) has little more to do than
        // for one pixel a module. Each byte of the grid (eight modules) becomes three bytes, each
        // row three rows.
        static const auto spread = [] {
            std::array<quint32, 256> t{};
            for (int b = 0; b < 256; ++b)
                for (int bit = 0; bit < 8; ++bit)
                    if (b & (0x80 >> bit))
                        t[b] |= 0x7u << (21 - 3 * bit);
            return t;
        }();
        constexpr int kPixels = 3;
        QImage big(grid.width() * kPixels, grid.height() * kPixels, QImage::Format_Mono);
        if (big.isNull())
            return false;
        big.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)}); // 0 black (dark), 1 white
        const int bytes = (grid.width() + 7) / 8;
        const qsizetype out = big.bytesPerLine();
        for (int y = 0; y < grid.height(); ++y) {
            const uchar* from = grid.constScanLine(y);
            uchar* line = big.scanLine(y * kPixels);
            for (int b = 0; b < bytes; ++b) {
                // Set bits are white: the dark modules are the clear ones.
                const quint32 v = ~spread[from[b]];
                for (int i = 0; i < 3 && 3 * b + i < out; ++i)
                    line[3 * b + i] = uchar(v >> (16 - 8 * i));
            }
            for (int i = 1; i < kPixels; ++i)
                std::copy(line, line + out, big.scanLine(y * kPixels + i));
        }
        // A symbol drawn on every label stays among the last few; merged ones pass through.
        if (m_grids.size() >= 16)
            m_grids.erase(m_grids.begin());
        m_grids.push_back(GridImage{grid.cacheKey(), std::move(big)});
        image = &m_grids.back().image;
    }
    // Outer edges on whole twips, as the rectangles have them.
    const double x1 = std::round(rect.left()), y1 = std::round(rect.top());
    const QRectF onPage(x1, y1, std::round(rect.right()) - x1, std::round(rect.bottom()) - y1);
    m_painter.drawImage(onPage, *image, QRectF(image->rect()));
    m_drewPictures = true;
    mark(onPage);
    return true;
}

void PrintSurfacePainter::deviceImage(const core::Picture& viewer, const QRectF& rect) {
    m_drewPictures = true;
    settle();
    m_inputs.add(viewer.picture());
    const QImage* scaled =
        viewer.isVector() ? nullptr : m_scaledImages.scaledFor(viewer.image(), rect, deviceDpi());
    // An SVG embeds the picture drawn as base64 PNG: about 4 bytes a pixel at most.
    const QImage& drawn = scaled ? *scaled : viewer.image();
    if (svgSheetFull(500 + 4 * qint64(drawn.width()) * drawn.height()))
        return;
    // A photo stays a photo: a JPEG source goes into a PDF as JPEG again. The engine writes its own
    // JPEG; in a PDF file of ours that stream then becomes the file's own bytes (drawn unscaled)
    // or our JPEG of the copy at print resolution. Every other picture keeps its exact pixels.
    const bool photo = !viewer.isVector() && m_scaledImages.isJpeg(viewer);
    if (photo) {
        m_painter.setRenderHint(QPainter::LosslessImageRendering, false);
        if (m_pdfPart.isOpen())
            (m_photoSink ? *m_photoSink : m_photoStreams)
                .addPhoto(drawn, scaled ? QByteArray() : viewer.jpegBytes());
    }
    if (!scaled) {
        // A vector picture's renderer is the form's, shared by the threads that draw the parts of
        // a PDF (and the canvas): Picture::draw lets one draw with it at a time.
        viewer.draw(m_painter, rect);
        if (viewer.isVector() && m_shapeOnce) {
            // A picture drawn at an opacity leaves the PDF engine taking the pen for one it cannot
            // stroke as it is (lines become filled outlines) until the pen changes. The drawing
            // that follows may keep the pen it had (text does): the pen is given again.
            m_painter.setPen(Qt::NoPen);
            m_painter.setPen(m_pen);
        }
    } else {
        m_painter.save();
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        m_painter.drawImage(rect.normalized(), *scaled);
        m_painter.restore();
    }
    if (photo)
        m_painter.setRenderHint(QPainter::LosslessImageRendering, true);
    mark(rect.normalized());
}

void PrintSurfacePainter::deviceRotated(const core::RotatedTextElement& element, const QString& text,
                                        const QRectF& rect, const QFont& font) {
    settle();
    if (svgSheetFull(500 + 6 * text.size()))
        return;
    // A rotated text's lines may reach past its box: its box and as much again round it.
    const QRectF box = rect.normalized();
    mark(box.adjusted(-box.width() - box.height(), -box.width() - box.height(), box.width() + box.height(),
                      box.width() + box.height()));
    if (text == element.caption) {
        core::drawRotatedText(m_painter, element, rect, font);
    } else {
        core::RotatedTextElement e = element;
        e.caption = text;
        core::drawRotatedText(m_painter, e, rect, font);
    }
}

} // namespace print
