// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer as the renderers see it: a drawing state that persists from one call to the next
// (and from one job to the next) and a handful of primitives in twips. The base class keeps the
// state and the coordinate arithmetic; a device (a QPainter on a QPrinter, or a recorder for
// tests) receives every primitive in page twips, measured from the top-left corner of the
// printable area.
//
// Pages begin lazily: the first primitive of a document opens the device, the first primitive
// after newPage() ejects the previous page. A newPage() directly before endDocument() therefore
// yields no empty page, and a document that never drew anything never opens its device (no file
// is written).

#include "core/Colour.h"
#include "core/Elements.h"
#include "core/SheetGeometry.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QFontMetricsF;

namespace print {

// Pen of a primitive: the printer's DrawStyle (0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 invisible, 6 inside solid), width in printer pixels, colour.
struct Stroke {
    int drawStyle = 0;
    int widthPixels = 1;
    QColor colour = Qt::black;
    bool operator==(const Stroke&) const = default;
};

// Fill of a primitive: the printer's FillStyle (0 solid, 1 transparent, 2..7 hatches), colour.
struct Fill {
    int fillStyle = 1;
    QColor colour = Qt::black;
    bool operator==(const Fill&) const = default;
};

class PrintSurface {
public:
    PrintSurface();
    virtual ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    // --- the device ---
    // Paper size in twips.
    virtual double paperWidth() const = 0;
    virtual double paperHeight() const = 0;
    // Dots per inch of the device: DrawWidth counts these pixels.
    virtual double resolution() const = 0;
    double twipsPerPixel() const { return 1440.0 / resolution(); }
    // Where the printable area (drawing's page origin) lies from the paper's corner, twips.
    virtual QPointF printableOffset() const { return QPointF(360, 360); }

    // Two-sided printing for the next document: 0 one side, 1 long edge, 2 short edge. Only a
    // system printer takes it (its job asks the print system for duplex); false when that
    // printer cannot print on both sides.
    virtual bool setDuplex(int mode) {
        (void)mode;
        return true;
    }
    // Pages go to paper as a document ends (a system printer), not into a file.
    virtual bool printsOnPaper() const { return false; }
    // Prepares a document (for a PDF the output path is settled here). false when no document can
    // be printed; nothing has been opened then.
    virtual bool beginDocument();
    // Ejects the current page; the next primitive starts a new one.
    void newPage();
    // Ends the document: the last page is ejected and the device closed. A document that drew
    // nothing opens nothing.
    void endDocument();
    bool documentOpen() const { return m_open; }
    // Pages begun in the current (or last) document.
    int pageCount() const { return m_pages; }
    // Set when the device could not be opened or written; the text says why.
    bool failed() const { return m_failed; }
    QString errorText() const { return m_error; }

    // --- the drawing state ---
    // ScaleLeft/ScaleTop: the negated page position of drawing coordinate (0, 0).
    double scaleLeft = 0;
    double scaleTop = 0;
    void setOrigin(double pageX, double pageY) {
        scaleLeft = -pageX;
        scaleTop = -pageY;
    }
    double currentX = 0;
    double currentY = 0;
    core::Colour foreColor = core::kBlack; // 24-bit RGB
    int drawStyle = 0;
    int drawWidth = 1;
    int fillStyle = 1;
    core::Colour fillColor = core::kBlack;

    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool fontBold() const { return m_fontBold; }
    bool fontItalic() const { return m_fontItalic; }
    bool fontUnderline() const { return m_fontUnderline; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFont(const QString& name, double points, bool bold, bool italic, bool underline);
    // The current font, sized in twips (pixel size = points * 20) for a painter that draws in twips.
    const QFont& font() const;

    // --- primitives, in drawing coordinates ---
    // Prints text at the pen: the top of the first line at currentY; a CR LF (or a lone CR or LF)
    // moves the pen to x = 0 and down one line height. With lineBreakAfter the pen ends at the
    // start of the next line, else right after the last character. A caller that has no use for the
    // pen's place after the text passes advancePen false: the text is then not measured, and
    // without a break after it the pen stays where the last line began.
    void print(const QString& text, bool lineBreakAfter, bool advancePen = true);
    // Width of the widest line of text in the current font, twips.
    double textWidth(const QString& text) const;
    // Height of one line in the current font, twips.
    double lineHeight() const;
    // From the top of a line to its base line in the current font, twips.
    double ascent() const;
    // A line with the current pen style and width in colour; the pen ends at (x2, y2).
    void line(double x1, double y1, double x2, double y2, core::Colour colour);
    void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreColor); }
    // A box between two corners, filled with the current fill and outlined with the pen in colour;
    // the pen ends at (x2, y2).
    void box(double x1, double y1, double x2, double y2, core::Colour colour);
    // An ellipse: the longer half-axis is radius, height / width is aspect; filled and outlined as a box.
    void circle(double cx, double cy, double radius, core::Colour colour, double aspect);
    // An outline (curves, several closed figures) drawn with the current pen in colour, unfilled.
    void outline(const QPainterPath& path, core::Colour colour);
    // Bars of a bar code: boxes with the current pen in foreColor and the current fill. Each rect
    // (drawing coordinates) covers a box with its outline; it is drawn as plain filled rectangles,
    // one when pen and fill have the same colour, never as a stroked path. The rectangles of one
    // colour reach the device as one batch (deviceFillRects) for the whole symbol.
    void bars(const QRectF* rects, std::size_t count);
    // The modules of a 2-D symbol in the current fill colour, without outline: grid (one pixel a
    // module, QImage::Format_Mono, index 1 dark) stretched over area, and the same modules as
    // rects (both in drawing coordinates). A device that can draws the grid in one piece; the
    // others get the rects through bars().
    void modules(const QImage& grid, const QRectF& area, const QRectF* rects, std::size_t count);

    // --- outside components, in page twips ---
    void drawImage(const core::Picture& viewer, const QRectF& pageRect);
    void drawRotated(const core::RotatedTextElement& element, const QString& text, const QRectF& pageRect);

    // --- the label being drawn ---
    // From beginLabel() to endLabel() every primitive is confined to what the label may print on
    // (clip, in the label's coordinates; the label's corner lies at pageCorner, page twips).
    // The device is clipped only once a primitive reaches out of clip.unclipped, so a label drawn
    // well inside costs nothing more and prints exactly as it would unclipped.
    void beginLabel(const QPointF& pageCorner, const core::LabelClip& clip);
    // Ends the label; true when some of its drawing reached past its cell and was cut there.
    bool endLabel();

    // Page position of a drawing point.
    QPointF toPage(double x, double y) const { return QPointF(x - scaleLeft, y - scaleTop); }

    // --- the drawing state as a whole ---
    // Everything the renderers leave behind for the next primitive: a run of sheets drawn on
    // another surface starts from the state the sheets before left.
    struct DrawingState {
        double scaleLeft = 0, scaleTop = 0, currentX = 0, currentY = 0;
        core::Colour foreColor = core::kBlack;
        int drawStyle = 0, drawWidth = 1, fillStyle = 1;
        core::Colour fillColor = core::kBlack;
        QString fontName;
        double fontSize = 9;
        bool fontBold = false, fontItalic = false, fontUnderline = false;
        bool operator==(const DrawingState&) const = default;
    };
    DrawingState drawingState() const;
    void setDrawingState(const DrawingState& state);

    // --- a document drawn in parts ---
    // A surface that writes files (a PDF, SVG sheets) may take its pages from parts: runs of sheets, each
    // drawn on a surface of its own (partSurface(), on any thread), joined in order into the
    // document by finishParts() in place of endDocument(). False for every other surface (a
    // system printer takes one document, sheet images and someone else's printer draw their own).
    virtual bool takesParts() const { return false; }
    // Begins a document made of parts after beginDocument(): checks its output as the first
    // primitive would and opens it; false (failed(), errorText()) when it cannot be written.
    virtual bool beginParts() { return false; }
    // A surface for one part, alike in paper and resolution, whose first page follows
    // pagesBefore pages of the document; drawn on, then ended (endDocument()), on one thread.
    // Null when the surface takes no parts.
    virtual std::unique_ptr<PrintSurface> partSurface(int pagesBefore) const {
        (void)pagesBefore;
        return nullptr;
    }
    // The first `pages` pages of each part, in order, become the document; the parts' files go.
    struct PartPages {
        PrintSurface* part = nullptr;
        int pages = 0;
    };
    virtual void finishParts(const std::vector<PartPages>& parts) { (void)parts; }
    // Parts drawn at the same time at most (a part of PNG sheets holds a sheet's pixels).
    virtual int partsAtOnce() const { return 1 << 16; }

protected:
    // Device primitives, all in page twips. deviceOpen() may fail (sets the error text).
    virtual bool deviceOpen(QString* error) = 0;
    virtual void deviceNewPage() = 0;
    virtual void deviceClose() = 0;
    // One line of text; topLeft is the top of the line box, baseline = top + ascent.
    virtual void deviceText(const QPointF& topLeft, double ascent, const QString& line, const QFont& font,
                            const QColor& colour) = 0;
    virtual void deviceLine(const QPointF& a, const QPointF& b, const Stroke& stroke) = 0;
    virtual void deviceBox(const QRectF& rect, const Stroke& stroke, const Fill& fill) = 0;
    virtual void deviceEllipse(const QRectF& rect, const Stroke& stroke, const Fill& fill) = 0;
    virtual void deviceFillRect(const QRectF& rect, const QColor& colour) = 0;
    // An unfilled outline in page twips; by default its figures as straight lines.
    virtual void devicePath(const QPainterPath& path, const Stroke& stroke) {
        for (const QPolygonF& figure : path.toSubpathPolygons())
            for (qsizetype i = 1; i < figure.size(); ++i)
                deviceLine(figure[i - 1], figure[i], stroke);
    }
    // Many filled rectangles of one colour (a symbol's modules); by default one deviceFillRect each.
    virtual void deviceFillRects(const QRectF* rects, std::size_t count, const QColor& colour) {
        for (std::size_t i = 0; i < count; ++i)
            deviceFillRect(rects[i], colour);
    }
    // A module grid (see modules()) over rect in page twips, its dark modules in colour; false
    // when the device leaves it to the rectangles (the default). A device that draws it keeps the
    // picture the rectangles give.
    virtual bool deviceModules(const QImage& grid, const QRectF& rect, const QColor& colour) {
        Q_UNUSED(grid);
        Q_UNUSED(rect);
        Q_UNUSED(colour);
        return false;
    }
    virtual void deviceImage(const core::Picture& viewer, const QRectF& rect) = 0;
    virtual void deviceRotated(const core::RotatedTextElement& element, const QString& text,
                               const QRectF& rect, const QFont& font) = 0;

    // Confines drawing to area (already within cell), or to cell when area is null; both in the
    // label's coordinates with its corner at pageCorner. Until deviceUnclip(). A device that
    // cannot clip draws everything.
    virtual void deviceClip(const QPointF& pageCorner, const QRectF& cell, const QPainterPath* area) {
        Q_UNUSED(pageCorner);
        Q_UNUSED(cell);
        Q_UNUSED(area);
    }
    virtual void deviceUnclip() {}

    // A device that fails while it is open (a write error at the end) says so here.
    void reportFailure(const QString& text) {
        m_failed = true;
        m_error = text;
    }
    Stroke currentStroke(core::Colour colour) const;
    Fill currentFill() const;
    // A document made of parts: its pages (finishParts).
    void setPartsPages(int pages) { m_pages = pages; }

private:
    // Opens the device or the next page before a primitive; false when the device failed.
    bool ensurePage();
    const QFontMetricsF& metrics() const;
    // Before a primitive that covers pageBounds (page twips) inside a label: clips the device
    // when it reaches out of the unclipped part, and notes when it reaches past the cell.
    void confine(const QRectF& pageBounds);
    bool unclippedContains(const QRectF& pageBounds) const;
    // A figure's rectangle with the half of its outline that lies outside it.
    QRectF outlined(const QRectF& r, const Stroke& stroke) const;

    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 9;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    bool m_fontUnderline = false;
    mutable QFont m_font;
    mutable std::unique_ptr<QFontMetricsF> m_metrics;
    mutable bool m_fontDirty = true;

    std::vector<QRectF> m_fills; // reused by bars()
    std::vector<QRectF> m_strokes;

    const core::LabelClip* m_label = nullptr; // the label being drawn, if any
    QPointF m_labelCorner;
    QRectF m_pageCell, m_pageUnclipped;
    bool m_clipped = false;
    bool m_cut = false;

    bool m_open = false;
    bool m_pageOpen = false;
    bool m_failed = false;
    int m_pages = 0;
    QString m_error;
};

// A pen colour for drawing: system colours resolve through the palette, others are RGB.
QColor surfaceColour(core::Colour c);

} // namespace print
