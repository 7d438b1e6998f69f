// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print surface on a QPrinter: a system printer (CUPS here) or a PDF file. The painter draws
// in twips from the printable area's top-left corner: in a PDF that corner lies 360 twips in from
// each paper edge; on a system printer it is the printable-area offset the printer reports.

#include "core/SheetFormat.h"
#include "print/GlyphRunCache.h"
#include "print/InputFiles.h"
#include "print/PdfImageStreams.h"
#include "print/PdfPartFile.h"
#include "print/PrintImages.h"
#include "print/PrintSurface.h"
#include "print/SheetImageFiles.h"
#include "print/SheetPngWriter.h"
#include "print/SvgSheetPieces.h"

#include <QPageSize>
#include <QPainter>
#include <QRawFont>
#include <QStringList>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBuffer;
class QFile;
class QPaintDevice;
class QPainterPath;
class QPDF;
class QPdfWriter;
class QPrinter;

namespace print {

class PrintSurfacePainter : public PrintSurface {
public:
    // The fixed printable-area offset of PDF output, twips.
    static constexpr double kPdfOffset = 360;
    // Printer pixels of a PDF: the resolution DrawWidth counts in, and photos are scaled to.
    static constexpr int kPdfResolution = 600;
    // The PDF engine's own unit in a PDF of ours: a twip. Its page matrix (72/1440) and every
    // transform the painter adds (1/64 for text) are then exact in the nine decimals it writes,
    // so that text and bars land exactly where they are meant to.
    static constexpr int kPdfDeviceResolution = 1440;

    // The paper of a stock chosen from the catalogue as a page size (a standard size when it is
    // one, within Qt's tolerance); invalid when the format has none.
    static QPageSize stockPageSize(const core::SheetFormat& format);
    // The page size a job uses: the one chosen (--paper, Printer Setup), else the stock's, else
    // fallback (Letter for a PDF; invalid, the printer's own, for a printer).
    static QPageSize pageSizeFor(const QPageSize& chosen, const core::SheetFormat& format,
                                 const QPageSize& fallback);

    // A PDF written to path (the path may be settled later through setOutputChooser).
    static std::unique_ptr<PrintSurfacePainter> forPdf(const QString& path, const QPageSize& paper);
    // A system printer by name (empty: the default printer). paper invalid: the printer's own.
    static std::unique_ptr<PrintSurfacePainter> forPrinter(const QString& name,
                                                           const QPageSize& paper = QPageSize());
    // Sheets as image files: one file per sheet, path's name with "-1", "-2", ... before its
    // suffix (path itself when the job has one sheet). Pen widths count 600 dpi pixels, as in a PDF,
    // so an image looks like the PDF page rendered at its dpi.
    enum class SheetImages { Png, Svg };
    static constexpr int kMinImageDpi = 72;
    static constexpr int kMaxImageDpi = 1200;
    static constexpr int kDefaultImageDpi = 300;
    // A PNG sheet is drawn whole in memory at 4 bytes a pixel: beyond this many pixels (560 MB;
    // Letter and A4 at 1200 dpi fit) the job is refused before anything is written.
    static constexpr qint64 kMaxSheetPixels = 140'000'000;
    // An SVG sheet is kept in memory until it is written (as the generator's UTF-16 text, then
    // its bytes: about five times its size at the end): a sheet whose drawing would pass this
    // size (counted as about 500 bytes a primitive) ends the job.
    static constexpr qint64 kMaxSvgSheetBytes = 48LL * 1024 * 1024;
    // Why a PNG sheet of paper at dpi cannot be drawn (its size, and the dpi that fits), or an
    // empty text when it can.
    static QString sheetTooLarge(const QPageSize& paper, int dpi);
    static std::unique_ptr<PrintSurfacePainter> forImages(const QString& path, const QPageSize& paper,
                                                          SheetImages kind, int dpi);
    // The kind of sheet images a file name asks for by its suffix (.png, .svg), if any.
    static std::optional<SheetImages> sheetImagesFor(const QString& path);
    // The file sheet (1-based) of a job of sheets is written to.
    static QString sheetImagePath(const QString& path, int sheet, int sheets);
    bool isImages() const { return m_images.has_value(); }
    // The PNG colour type of sheet images (Auto: the smallest that keeps every pixel).
    void setPngColour(SheetPngWriter::Colour colour) {
        if (m_images)
            m_images->files.setColour(colour);
    }
    // The files the last job wrote (sheet images).
    QStringList writtenFiles() const { return m_written; }
    // The files the job reads: an output that is one of them is refused before anything is
    // written, and a finished file is not moved onto one (pictures drawn are added as they come).
    void setInputs(InputFiles inputs) { m_inputs = std::move(inputs); }

    // Draws on a printer someone else owns (the preview's); offset in twips.
    PrintSurfacePainter(QPrinter* printer, const QPointF& offset);
    // Draws on any paint device (the print-true canvas's image): page twips become device pixels
    // by pixelsPerTwip, and pen widths count pixels of a printer of resolution dots per inch, so
    // that lines are as wide as they print. The paper has no bottom edge here.
    PrintSurfacePainter(QPaintDevice* device, const QPointF& pixelsPerTwip, int resolution = kPdfResolution);
    ~PrintSurfacePainter() override;

    // For a PDF without a path: asked at beginDocument(); an empty answer prints nothing, and a
    // name ending in .png or .svg writes that job's sheets as images (see forImages).
    void setOutputChooser(std::function<QString()> chooser) { m_chooser = std::move(chooser); }
    bool isPdf() const { return m_pdf; }
    QString outputPath() const;
    QString printerName() const;
    QPrinter* printer() const { return m_printer; }
    QPointF offset() const { return m_offset; }

    double paperWidth() const override;
    double paperHeight() const override;
    double resolution() const override;
    QPointF printableOffset() const override { return m_offset; }
    bool beginDocument() override;
    bool setDuplex(int mode) override;
    bool printsOnPaper() const override;
    // A PDF of our own takes its pages from parts: each a PDF of its own under a hidden name beside
    // the output, joined into the output when the job ends (PdfJoin), removed on every path. SVG
    // sheets too: each part writes its sheets' hidden files, renamed into place at the end.
    bool takesParts() const override;
    bool beginParts() override;
    std::unique_ptr<PrintSurface> partSurface(int pagesBefore) const override;
    void finishParts(const std::vector<PartPages>& parts) override;
    int partsAtOnce() const override;
    // PNG sheets drawn at once in parts: each holds its sheet's pixels (34 MB for Letter at 300 dpi)
    // while it draws and encodes it.
    static constexpr int kPngPartsAtOnce = 6;

protected:
    bool deviceOpen(QString* error) override;
    void deviceNewPage() override;
    void deviceClose() override;
    void deviceText(const QPointF& topLeft, double ascent, const QString& line, const QFont& font,
                    const QColor& colour) override;
    void deviceLine(const QPointF& a, const QPointF& b, const Stroke& stroke) override;
    void deviceBox(const QRectF& rect, const Stroke& stroke, const Fill& fill) override;
    void deviceEllipse(const QRectF& rect, const Stroke& stroke, const Fill& fill) override;
    void deviceFillRect(const QRectF& rect, const QColor& colour) override;
    void deviceFillRects(const QRectF* rects, std::size_t count, const QColor& colour) override;
    bool deviceModules(const QImage& grid, const QRectF& rect, const QColor& colour) override;
    void deviceImage(const core::Picture& viewer, const QRectF& rect) override;
    void deviceRotated(const core::RotatedTextElement& element, const QString& text, const QRectF& rect,
                       const QFont& font) override;
    void devicePath(const QPainterPath& path, const Stroke& stroke) override;
    void deviceClip(const QPointF& pageCorner, const QRectF& cell, const QPainterPath* area) override;
    void deviceUnclip() override;

private:
    PrintSurfacePainter() = default;
    // A box or an ellipse: its hatch lines, then its outline and fill.
    void drawShape(const QRectF& rect, const Stroke& stroke, const Fill& fill, bool ellipse);
    // Fills area with the hatch lines of a fill pattern (styles 2 to 7).
    void drawHatch(const QPainterPath& area, const Fill& fill);
    // stroke's pen for drawing at scale units a twip.
    void applyPen(const Stroke& stroke, double scale = 1);
    void applyBrush(const Fill& fill);
    QPen penFor(const Stroke& stroke) const;

    // A PDF is written under a temporary name beside its file and renamed into place only when
    // it was written whole (PdfPartFile).
    bool openPartFile(QString* error);
    void finishPdf(bool painterOk);
    // After a document went to a system printer: what the print system did with it.
    void checkPrinterJob();
    // Sheet images: the painter on the next sheet's image; the finished sheet written under a
    // hidden name; at the end every sheet renamed into place, or all removed when one failed
    // (SheetImageFiles).
    bool beginSheetImage(QString* error);
    bool endSheetImage();
    void finishSheetImages(bool ok);
    // For an SVG sheet: counts about what a primitive adds to the sheet's text; true (and the job
    // failed) once the sheet would pass kMaxSvgSheetBytes, and the primitive is left out.
    bool svgSheetFull(qint64 bytes);
    // SVG sheets: ends the piece being drawn and starts the next, clipped to clip (or not).
    void nextSvgPiece(const QString& clip, bool evenOdd);
    // The dots per inch pictures are drawn for (the device's; for sheet images the chosen dpi).
    double deviceDpi() const;
    // The dots per inch of the painter's device (a PDF of ours: kPdfDeviceResolution).
    double painterDpi() const;
    void setUpPainter();

    std::unique_ptr<QPrinter> m_owned;
    // A part of a PDF drawn in parts: written through a QPdfWriter of its own (a QPrinter is not
    // to be made off the window's thread), its paper and its output's name taken from the PDF.
    bool m_isPart = false;
    QPageSize m_partPaper;
    QString m_partOutput;
    std::unique_ptr<QFile> m_partFile; // what it writes to
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    std::shared_ptr<QPDF> m_partRead;    // the part read back once written, for the join
    std::shared_ptr<QPDF> m_partScratch; // where its pictures are made inline before (PdfJoin)
    bool m_drewPictures = false;         // the document holds pictures (some may be made inline)
    PdfPartFile m_pdfPart;               // the PDF being written, under its hidden name
    // The photos drawn on it, whose streams are set at its end; its parts record theirs here too.
    mutable PdfImageStreams m_photoStreams;
    PdfImageStreams* m_photoSink = nullptr; // a part's: the job's surface's
    QPrinter* m_printer = nullptr;
    QPaintDevice* m_device = nullptr; // instead of a printer
    QPointF m_devicePixelsPerTwip;
    int m_deviceResolution = kPdfResolution;
    QPainter m_painter;
    QPointF m_offset;
    bool m_pdf = false;
    std::function<QString()> m_chooser;
    // What the painter holds, so unchanged state is not sent again (the PDF engine writes every change).
    QFont m_painterFont;
    bool m_fontSet = false;
    QPen m_pen;
    QBrush m_brush;
    std::vector<QRectF> m_rounded; // reused by deviceFillRects
    PrintImages m_scaledImages;    // pictures scaled to what the device needs
    GlyphRunCache m_glyphRuns;     // lines of text that repeat, shaped once a job

    // The PDF engine writes every glyph as its offset from the one before, each number with nine
    // digits unless it is whole, and every change of transform, pen or text object as commands of
    // their own; what it writes is then compressed. Text and bars are therefore drawn in spaces
    // of their own, where those numbers come out short:
    //  - text in 1/kTextUnits twip (the engine's own 1/64 of a unit, so every glyph position is a
    //    whole number), the lines that follow one another in one font and colour gathered into
    //    one glyph run (one text object) and drawn when anything else is drawn;
    //  - lines, boxes, ellipses and outlines in text space too, so that a label's frame and its
    //    text need no change of transform between them;
    //  - a batch of bars from its own top-left corner, one unit its height when all bars share it.
    // The glyphs and edges land where they land in page space; only the numbers differ.
    static constexpr int kTextUnits = 64;
    enum class Space { Page, Text, Local };
    Space m_space = Space::Page;
    QTransform m_pageTransform; // the painter's transform for page twips
    // Glyphs waiting to be drawn, in text units.
    struct PendingText {
        QRawFont font; // at kTextUnits times the size of the lines'
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    PendingText m_text;
    // Fonts of lines and the same at kTextUnits times their size (an invalid one where that
    // size cannot be had: such a line is drawn in page space).
    std::vector<std::pair<QRawFont, QRawFont>> m_textFonts;
    const QRawFont* textFont(const QRawFont& font);
    // One run of a line whose glyph run starts at origin (page twips), gathered or drawn.
    void addText(const QPointF& origin, const QGlyphRun& run, const QColor& colour);
    void flushText();
    // Before anything but text is drawn: the gathered text drawn, page space again.
    void settle();
    // Before a line, box, ellipse or outline: the gathered text drawn; strokes are drawn in text
    // space (a pen change between them and the text writes no transform). The units a twip.
    double strokeSpace();
    void useSpace(Space space, const QTransform& local = QTransform());
    void usePen(const QPen& pen);
    // Module grids drawn as images, kept while their symbol repeats: the PDF engine writes an
    // image it has seen before once and refers to it again.
    struct GridImage {
        qint64 grid = 0; // the grid's cache key
        QImage image;
    };
    std::vector<GridImage> m_grids;
    // What the current page holds so far (page twips, generously): a module grid is drawn as an
    // opaque image only where nothing lies beneath it. A line of text is kept unmeasured (all
    // right of its start) until a grid comes near it. Past kMaxMarks a page draws its grids as
    // rectangles.
    struct Mark {
        QRectF bounds;
        int text = -1; // a line not measured yet: its index in m_markTexts
    };
    static constexpr std::size_t kMaxMarks = 20000;
    std::vector<Mark> m_marks;
    std::vector<std::pair<QString, QFont>> m_markTexts;
    void mark(const QRectF& pageBounds) {
        if (m_shapeOnce && m_marks.size() <= kMaxMarks)
            m_marks.push_back(Mark{pageBounds, -1});
    }
    // Whether anything drawn on the page so far reaches into rect.
    bool marked(const QRectF& rect);
    // Text shaped once per job, and what the page has drawn noted for the symbols drawn as one
    // image.
    bool m_shapeOnce = false;
    struct ImageSheets {
        SheetImages kind = SheetImages::Png;
        int dpi = 300;
        QPageSize paper;
        QString path;
        std::unique_ptr<QPaintDevice> device;
        std::unique_ptr<QBuffer> svgBytes; // what the SVG generator writes, before it reaches the disk
        // The SVG generator cannot clip: a label that needs a clip is drawn as a piece of its own.
        SvgSheetPieces svgPieces;
        qint64 svgEstimate = 0; // about the bytes of the SVG sheet drawn so far
        SheetImageFiles files;  // the sheets written so far, under hidden names
    };
    std::optional<ImageSheets> m_images;
    bool m_imagesChosen = false; // m_images came from the chooser of a PDF surface, for one job
    QStringList m_written;
    InputFiles m_inputs;
};

} // namespace print
