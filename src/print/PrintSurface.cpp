// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintSurface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace print {

// Turns drawing calls into work for the device functions: text, lines, boxes, circles, paths, bars
// and pictures. A drawing call checks its numbers, has ensurePage() open the device or start a
// page if needed, then has confine() compare its bounds with the current label before anything
// reaches the device. Nothing is opened until something draws, and a failed opening blocks drawing
// until beginDocument() clears it. Pen position, scale, colours, styles and font are shared state
// that later calls build on. beginLabel() and endLabel() bracket one label's drawing, and
// endDocument() closes the device.
QColor surfaceColour(core::Colour c) {
    if (core::isSystemColour(c))
        return core::toQColor(c);
    // The lowest byte is red, then green, then blue: 0x4080FF gives red 255, green 128, blue 64.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

PrintSurface::PrintSurface() = default;
PrintSurface::~PrintSurface() = default;

// Clears the last failure and the page count but opens nothing; the first drawing call does that,
// so an opening error shows up there and not here.
bool PrintSurface::beginDocument() {
    m_failed = false;
    m_error.clear();
    m_pages = 0;
    return true;
}

// Must succeed before any device drawing. A failure is remembered, so later calls return false at
// once and do not try the device again.
bool PrintSurface::ensurePage() {
    if (m_failed)
        return false;
    if (!m_open) {
        QString error;
        if (!deviceOpen(&error)) {
            m_failed = true;
            m_error = error;
            return false;
        }
        m_open = true;
        // Opening the device brings the first page with it, so deviceNewPage() is called only from
        // the second page on.
        m_pageOpen = true;
        m_pages = 1;
        return true;
    }
    if (!m_pageOpen) {
        deviceNewPage();
        m_pageOpen = true;
        ++m_pages;
    }
    return true;
}

// Keeps a pointer to clip, not a copy, so the caller must keep it alive until endLabel(). Both
// rectangles are moved to page coordinates once here, which lets confine() compare without further
// conversion.
void PrintSurface::beginLabel(const QPointF& pageCorner, const core::LabelClip& clip) {
    // A label still open is ended first, so that its clip does not stay on the device for this
    // one.
    if (m_label)
        endLabel();
    m_label = &clip;
    m_labelCorner = pageCorner;
    m_pageCell = clip.cell.translated(pageCorner);
    m_pageUnclipped = clip.unclipped.translated(pageCorner);
    m_clipped = false;
    m_cut = false;
}

// Returns whether anything drawn since beginLabel() reached outside the label's cell. The flag is
// copied before the reset, which readies the state for the next label.
bool PrintSurface::endLabel() {
    if (m_clipped && m_open)
        deviceUnclip();
    const bool cut = m_cut;
    m_label = nullptr;
    m_clipped = false;
    m_cut = false;
    return cut;
}

bool PrintSurface::unclippedContains(const QRectF& r) const {
    return m_label && m_pageUnclipped.left() <= r.left() && r.right() <= m_pageUnclipped.right() &&
           m_pageUnclipped.top() <= r.top() && r.bottom() <= m_pageUnclipped.bottom();
}

// Call this before the device draws, since it may have to set the clip first. The cut flag is
// measured against the cell and the clip against the unclipped rectangle, so one can be set
// without the other. The clip is set at most once per label, and only when some bounds need it; a
// label that stays inside never costs one.
void PrintSurface::confine(const QRectF& pageBounds) {
    if (!m_label)
        return;
    // An empty rectangle (a hair line along an axis) still lies somewhere: compare its corners.
    auto inside = [&](const QRectF& r) {
        return r.left() <= pageBounds.left() && pageBounds.right() <= r.right() &&
               r.top() <= pageBounds.top() && pageBounds.bottom() <= r.bottom();
    };
    if (!m_cut && !inside(m_pageCell))
        m_cut = true;
    if (!m_clipped && !inside(m_pageUnclipped)) {
        m_clipped = true;
        deviceClip(m_labelCorner, m_label->cell, m_label->area.get());
    }
}

// Half the pen's width falls outside the rectangle: a pen 3 pixels wide at 2.4 twips per pixel
// adds 3.6 twips on each side. Styles 5 and 6 add nothing outside.
QRectF PrintSurface::outlined(const QRectF& r, const Stroke& stroke) const {
    if (stroke.drawStyle == 5 || stroke.drawStyle == 6)
        return r;
    const double half = std::max(1, stroke.widthPixels) * twipsPerPixel() / 2;
    return r.adjusted(-half, -half, half, half);
}

void PrintSurface::newPage() {
    // The eject happens when the next page draws, so a page break before the end adds nothing.
    if (m_open)
        m_pageOpen = false;
}

// A document in which nothing was drawn never opened the device, so there is nothing to close.
void PrintSurface::endDocument() {
    if (m_open)
        deviceClose();
    m_open = false;
    m_pageOpen = false;
}

// A snapshot for setDrawingState() to put back. It holds pen, scale, colours, styles and font; the
// page and the current label are not part of it.
PrintSurface::DrawingState PrintSurface::drawingState() const {
    return DrawingState{scaleLeft,  scaleTop,   currentX,     currentY,       foreColor,
                        drawStyle,  drawWidth,  fillStyle,    fillColor,      m_fontName,
                        m_fontSize, m_fontBold, m_fontItalic, m_fontUnderline};
}

void PrintSurface::setDrawingState(const DrawingState& s) {
    scaleLeft = s.scaleLeft;
    scaleTop = s.scaleTop;
    currentX = s.currentX;
    currentY = s.currentY;
    foreColor = s.foreColor;
    drawStyle = s.drawStyle;
    drawWidth = s.drawWidth;
    fillStyle = s.fillStyle;
    fillColor = s.fillColor;
    m_fontName = s.fontName;
    m_fontSize = s.fontSize;
    m_fontBold = s.fontBold;
    m_fontItalic = s.fontItalic;
    m_fontUnderline = s.fontUnderline;
    // The fields are written directly, past the setters, so the cached font has to be marked stale
    // here.
    m_fontDirty = true;
}

// --- font ---

void PrintSurface::setFontName(const QString& name) {
    if (name != m_fontName) {
        m_fontName = name;
        m_fontDirty = true;
    }
}

void PrintSurface::setFontSize(double points) {
    // A NaN would pass through the clamp and then differ from every size, so it is refused before.
    if (!std::isfinite(points))
        return;
    points = std::clamp(points, 1.0, 1000.0);
    if (points != m_fontSize) {
        m_fontSize = points;
        m_fontDirty = true;
    }
}

void PrintSurface::setFontBold(bool on) {
    if (on != m_fontBold) {
        m_fontBold = on;
        m_fontDirty = true;
    }
}

void PrintSurface::setFontItalic(bool on) {
    if (on != m_fontItalic) {
        m_fontItalic = on;
        m_fontDirty = true;
    }
}

void PrintSurface::setFontUnderline(bool on) {
    if (on != m_fontUnderline) {
        m_fontUnderline = on;
        m_fontDirty = true;
    }
}

// Goes through the setters, so an unchanged font keeps its cache and several changes cost one
// rebuild at the next use.
void PrintSurface::setFont(const QString& name, double points, bool bold, bool italic, bool underline) {
    setFontName(name);
    setFontSize(points);
    setFontBold(bold);
    setFontItalic(italic);
    setFontUnderline(underline);
}

// Builds the font on demand. The setters only mark it stale, and font and metrics are renewed
// together so that measured and drawn text agree.
const QFont& PrintSurface::font() const {
    if (m_fontDirty) {
        QFont f(m_fontName.isEmpty() ? QStringLiteral("Arial") : m_fontName);
        // The painter draws in twips: 20 twips to the point.
        f.setPixelSize(std::max(1, int(std::lround(m_fontSize * 20.0))));
        f.setBold(m_fontBold);
        f.setItalic(m_fontItalic);
        f.setUnderline(m_fontUnderline);
        f.setHintingPreference(QFont::PreferNoHinting);
        m_font = f;
        m_metrics = std::make_unique<QFontMetricsF>(m_font);
        m_fontDirty = false;
    }
    return m_font;
}

const QFontMetricsF& PrintSurface::metrics() const {
    // Called for its effect: it renews m_metrics if the font has changed.
    font();
    return *m_metrics;
}

// --- text ---

namespace {
// Calls f(line, breakFollows) for each line of text; CR LF, a lone CR and a lone LF end a line.
template <class F> void forEachLine(const QString& text, F&& f) {
    // The views passed to f point into text and hold only while it lives.
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (c == u'\r' || c == u'\n') {
            f(QStringView(p + start, i - start), true);
            // The LF of a CR LF pair is skipped, or it would count as a second, empty line.
            if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // The last piece is reported even when empty: "A" with a line feed after it gives "A" with a
    // break, then an empty line without one. Empty text gives a single empty line.
    f(QStringView(p + start, n - start), false);
}

bool finite(double a) {
    return std::isfinite(a);
}
bool finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}
bool finite(const QRectF& r) {
    return finite(r.x(), r.y()) && finite(r.width(), r.height());
}

// An empty line counts as blank too.
bool isBlank(QStringView s) {
    for (QChar c : s)
        if (!c.isSpace())
            return false;
    return true;
}
} // namespace

double PrintSurface::lineHeight() const {
    return metrics().height();
}

double PrintSurface::ascent() const {
    return metrics().ascent();
}

// The width of the widest line, not the sum of the lines; the pen stays where it is.
double PrintSurface::textWidth(const QString& text) const {
    const QFontMetricsF& fm = metrics();
    double w = 0;
    forEachLine(text, [&](QStringView line, bool) {
        if (!line.isEmpty())
            w = std::max(w, fm.horizontalAdvance(line.toString()));
    });
    return w;
}

void PrintSurface::print(const QString& text, bool lineBreakAfter, bool advancePen) {
    // A position that is no number (a corrupt design) draws nothing; the pen starts afresh.
    if (!finite(currentX, currentY) || !finite(scaleLeft, scaleTop)) {
        // When only the pen was not finite, printing goes on from 0, 0; a scale that is not finite
        // ends the call.
        currentX = 0;
        currentY = 0;
        if (!finite(scaleLeft, scaleTop))
            return;
    }
    if (!ensurePage())
        return;
    const QFontMetricsF& fm = metrics();
    const double height = fm.height();
    const double ascent = fm.ascent();
    const QColor colour = surfaceColour(foreColor);
    forEachLine(text, [&](QStringView line, bool breakFollows) {
        // Blank lines send nothing to the device and are not confined, so spaces past the label's
        // edge do not mark it as cut.
        if (!isBlank(line)) {
            const QString s = line.toString();
            const QPointF at = toPage(currentX, currentY);
            // The line's width is measured only where it is needed: for the pen to move on, or
            // for a clip of a line that does not lie inside the label even at the font's widest
            // character for each of its own.
            const bool moves = !breakFollows && advancePen;
            // -1 stands for not measured yet.
            double advance = moves ? fm.horizontalAdvance(s) : -1;
            if (m_label && !unclippedContains(QRectF(at, QSizeF(double(s.size()) * fm.maxWidth(), height)))) {
                if (advance < 0)
                    advance = fm.horizontalAdvance(s);
                // The clip must be in place before deviceText() draws.
                confine(QRectF(at, QSizeF(advance, height)));
            }
            deviceText(at, ascent, s, font(), colour);
            if (moves)
                currentX += advance;
        } else if (!breakFollows && !line.isEmpty() && advancePen) {
            // Spaces alone still move the pen, so text printed next on the same line starts after
            // them.
            currentX += fm.horizontalAdvance(line.toString());
        }
        if (breakFollows) {
            // A new line starts at x 0, not at the x where printing began. Printing "A", a line
            // feed and "B" from 500, 100 with a height of 240 and lineBreakAfter puts A at 500,
            // 100 and B at 0, 340, and leaves the pen at 0, 580.
            currentX = 0;
            currentY += height;
        }
    });
    if (lineBreakAfter) {
        currentX = 0;
        currentY += height;
    }
}

// --- figures ---

Stroke PrintSurface::currentStroke(core::Colour colour) const {
    // A width below 1 is drawn as 1 pixel, the same minimum that line(), outlined() and bars() use
    // for their bounds.
    return Stroke{drawStyle, std::max(1, drawWidth), surfaceColour(colour)};
}

Fill PrintSurface::currentFill() const {
    return Fill{fillStyle, surfaceColour(fillColor)};
}

void PrintSurface::line(double x1, double y1, double x2, double y2, core::Colour colour) {
    // The page is opened before the style is tested, so a line of style 5 draws nothing but still
    // starts a page.
    if (finite(x1, y1) && finite(x2, y2) && finite(scaleLeft, scaleTop) && ensurePage() && drawStyle != 5) {
        const QPointF a = toPage(x1, y1), b = toPage(x2, y2);
        if (m_label) {
            const double half = std::max(1, drawWidth) * twipsPerPixel() / 2;
            // The ends may come in any order, so the rectangle is normalized before it grows by
            // half the pen's width.
            confine(QRectF(a, b).normalized().adjusted(-half, -half, half, half));
        }
        deviceLine(a, b, currentStroke(colour));
    }
    // The pen moves to the end point even if nothing was drawn. Should that point not be finite,
    // print() resets it.
    currentX = x2;
    currentY = y2;
}

void PrintSurface::box(double x1, double y1, double x2, double y2, core::Colour colour) {
    if (finite(x1, y1) && finite(x2, y2) && finite(scaleLeft, scaleTop) && ensurePage()) {
        QRectF r = QRectF(toPage(x1, y1), toPage(x2, y2)).normalized();
        Stroke s = currentStroke(colour);
        Fill f = currentFill();
        // Style 5 means no outline and fill style 1 no fill; with both there is nothing to draw.
        if (s.drawStyle != 5 || f.fillStyle != 1) {
            if (m_label)
                confine(outlined(r, s));
            deviceBox(r, s, f);
        }
    }
    currentX = x2;
    currentY = y2;
}

void PrintSurface::circle(double cx, double cy, double radius, core::Colour colour, double aspect) {
    if (!std::isfinite(aspect) || aspect <= 0)
        aspect = 1;
    // The radius is the longer half axis. A radius of 100 with aspect 0.5 gives 100 across and 50
    // down; with aspect 2 it gives 50 across and 100 down.
    double rx = radius, ry = radius;
    if (aspect < 1)
        ry = radius * aspect;
    else
        rx = radius / aspect;
    if (finite(cx, cy) && finite(rx, ry) && finite(scaleLeft, scaleTop) && ensurePage()) {
        Stroke s = currentStroke(colour);
        Fill f = currentFill();
        if (s.drawStyle != 5 || f.fillStyle != 1) {
            QPointF c = toPage(cx, cy);
            const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
            if (m_label)
                confine(outlined(r, s));
            deviceEllipse(r, s, f);
        }
    }
    // The pen ends at the centre, not on the edge.
    currentX = cx;
    currentY = cy;
}

void PrintSurface::outline(const QPainterPath& path, core::Colour colour) {
    // The page is asked for last, so a path that draws nothing starts no page. The pen is not
    // moved.
    if (path.isEmpty() || !finite(scaleLeft, scaleTop) || !finite(path.boundingRect()) || drawStyle == 5 ||
        !ensurePage())
        return;
    const QPainterPath onPage = path.translated(toPage(0, 0));
    if (m_label)
        confine(outlined(onPage.boundingRect(), currentStroke(colour)));
    devicePath(onPage, currentStroke(colour));
}

void PrintSurface::bars(const QRectF* rects, std::size_t count) {
    if (count == 0 || !ensurePage())
        return;
    const double px = twipsPerPixel();
    const double w = std::max(1, drawWidth) * px;
    const QColor pen = surfaceColour(foreColor);
    const QColor fill = surfaceColour(fillColor);
    const bool filled = fillStyle != 1;
    if (m_label) {
        // One check of the joint bounds does for all the bars, since they lie inside a rectangle
        // exactly when each of them does. Rectangles that are not finite are left out, as one
        // would spoil the union.
        QRectF all;
        for (std::size_t i = 0; i < count; ++i)
            if (finite(rects[i]))
                all |= QRectF(toPage(rects[i].left(), rects[i].top()), rects[i].size()).normalized();
        if (!all.isNull())
            confine(all);
    }
    const bool outlined = drawStyle != 5;
    if (!outlined && !filled)
        return;
    // Each bar becomes rectangles of the pen's colour (the bar, or its outline as four strips) and
    // of the fill's (the inside within the outline). Every colour goes to the device as one batch,
    // the pen's first: the same picture as bar by bar as long as no bar reaches into the one
    // before it, which holds for symbols drawn from left to right with gaps between their bars.
    // Bars that overlap in another order are drawn one by one, as the picture needs.
    m_fills.clear();
    m_strokes.clear();
    bool twoColours = false;
    bool ordered = true;
    // Minus infinity lets the first bar pass as ordered.
    double lastRight = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < count; ++i) {
        const QRectF r = QRectF(toPage(rects[i].left(), rects[i].top()), rects[i].size()).normalized();
        if (!finite(r))
            continue;
        // Compared with the furthest right edge so far, not just the previous bar's. Bars 0 to 40
        // and 40 to 60 only touch and stay ordered; 0 to 40 and 30 to 60 do not.
        if (r.left() < lastRight)
            ordered = false;
        lastRight = std::max(lastRight, r.right());
        if (!outlined) {
            m_fills.push_back(r);
            continue;
        }
        // The rectangle already covers the box with its outline; the outline is w wide inside it.
        const QRectF inner = r.adjusted(w, w, -w, -w);
        // A bar no wider or higher than two outlines has no inside: 50 wide with an outline of 30
        // leaves -10, so it is drawn solid in the pen's colour.
        const bool hasInside = inner.width() > 0 && inner.height() > 0;
        if (!hasInside || (filled && pen == fill)) {
            m_strokes.push_back(r);
        } else if (filled) {
            m_strokes.push_back(r);
            m_fills.push_back(inner);
            twoColours = true;
        } else {
            // Outline only: four strips.
            m_strokes.emplace_back(r.left(), r.top(), r.width(), w);
            m_strokes.emplace_back(r.left(), r.bottom() - w, r.width(), w);
            m_strokes.emplace_back(r.left(), inner.top(), w, inner.height());
            m_strokes.emplace_back(r.right() - w, inner.top(), w, inner.height());
        }
    }
    // Without twoColours only one of the two lists has entries, so the order of the bars cannot
    // matter.
    if (!twoColours || ordered) {
        if (!m_strokes.empty())
            deviceFillRects(m_strokes.data(), m_strokes.size(), pen);
        if (!m_fills.empty())
            deviceFillRects(m_fills.data(), m_fills.size(), fill);
        return;
    }
    // Overlapping bars of two colours: each bar's outline, then its inside, bar after bar.
    for (std::size_t i = 0; i < count; ++i) {
        const QRectF r = QRectF(toPage(rects[i].left(), rects[i].top()), rects[i].size()).normalized();
        if (!finite(r))
            continue;
        const QRectF inner = r.adjusted(w, w, -w, -w);
        deviceFillRect(r, pen);
        if (inner.width() > 0 && inner.height() > 0)
            deviceFillRect(inner, fill);
    }
}

// Offers the device the whole symbol as one image. grid and rects must describe the same symbol,
// because bars() draws the rects whenever the image cannot be used.
void PrintSurface::modules(const QImage& grid, const QRectF& area, const QRectF* rects, std::size_t count) {
    // The image carries only the fill colour, so it serves only for filled shapes without an
    // outline.
    if (grid.isNull() || drawStyle != 5 || fillStyle == 1 || !finite(area) || !finite(scaleLeft, scaleTop)) {
        bars(rects, count);
        return;
    }
    if (count == 0 || !ensurePage())
        return;
    if (m_label) {
        // What the rectangles cover, as bars() confines them.
        QRectF all;
        for (std::size_t i = 0; i < count; ++i)
            if (finite(rects[i]))
                all |= QRectF(toPage(rects[i].left(), rects[i].top()), rects[i].size()).normalized();
        if (!all.isNull())
            confine(all);
    }
    const QRectF page = QRectF(toPage(area.left(), area.top()), area.size()).normalized();
    // Falling back here confines the same bounds again, which changes nothing: the cut and clip
    // flags are already set where needed.
    if (!deviceModules(grid, page, surfaceColour(fillColor)))
        bars(rects, count);
}

// pageRect is already in page coordinates, so neither scale nor pen plays a part. An empty picture
// draws nothing but still starts a page.
void PrintSurface::drawImage(const core::Picture& viewer, const QRectF& pageRect) {
    if (finite(pageRect) && ensurePage() && !viewer.isEmpty()) {
        if (m_label)
            confine(pageRect.normalized());
        deviceImage(viewer, pageRect);
    }
}

void PrintSurface::drawRotated(const core::RotatedTextElement& element, const QString& text,
                               const QRectF& pageRect) {
    if (!finite(pageRect) || !ensurePage())
        return;
    if (m_label)
        confine(pageRect.normalized());
    // The current font goes along, so it must be set before the call; the pen is left where it
    // was.
    deviceRotated(element, text, pageRect, font());
}

} // namespace print
