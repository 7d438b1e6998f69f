// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/TextRuns.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace editor::canvas {

namespace {

struct Key {
    QFont font;
    // The font's number in the cache's list: compared and hashed in its place.
    int fontId = -1;
    QString text;
    bool lines = false;
    int direction = 0;
    // Only for lines: the box's size and the drawText flags (which lines fit, where each goes).
    double width = 0, height = 0;
    int flags = 0;
    bool operator==(const Key& o) const {
        return lines == o.lines && direction == o.direction && width == o.width && height == o.height &&
               flags == o.flags && fontId == o.fontId && text == o.text;
    }
};
size_t qHash(const Key& k, size_t seed = 0) {
    return qHashMulti(seed, k.fontId, k.text, k.lines, k.direction, k.width, k.height, k.flags);
}

struct Laid {
    bool plain = false; // drawn with drawText instead
    bool seen = false;  // drawn once with drawText; laid out when it is drawn again
    struct Run {
        QGlyphRun run;
        QPointF offset;
    };
    QList<Run> runs;
    // Lines: the box of the lines from the top-left corner of the rectangle, where they start
    // at its top; drawText cuts the text at the rectangle when this does not fit in it.
    QRectF bounds;
};

bool needsDrawText(const QFont& font, const QString& text) {
    if (font.underline() || font.strikeOut() || font.overline())
        return true;
    for (const QChar c : text) {
        if (c == u'\t' || c == u'\r')
            return true;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirAN:
            return true;
        default:
            break;
        }
    }
    return false;
}

// The layout QPainter::drawText makes for text in font: one line placed at the origin's
// baseline, or lines broken at line separators, placed on whole pixels from the top of rect.
Laid layOut(const Key& k) {
    Laid out;
    if (needsDrawText(k.font, k.text)) {
        out.plain = true;
        return out;
    }
    QString text = k.text;
    if (k.lines)
        text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, k.font);
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirection(k.direction));
    option.setWrapMode(QTextOption::NoWrap);
    if (k.lines)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const QFontMetricsF fm(k.font);
    layout.beginLayout();
    std::vector<std::pair<QTextLine, double>> placed; // line, its x offset
    double height = -fm.leading();
    while (true) {
        QTextLine l = layout.createLine();
        if (!l.isValid())
            break;
        l.setLineWidth(0x01000000);
        if (k.lines) {
            height = std::ceil(height + fm.leading());
            l.setPosition(QPointF(0, height));
            height += l.ascent() + l.descent();
        } else {
            l.setPosition(QPointF(0, 0));
        }
        placed.emplace_back(l, 0.0);
        if (k.lines && !(k.flags & Qt::TextDontClip) && height >= k.height)
            break;
    }
    layout.endLayout();
    double width = 0;
    for (const auto& pl : placed)
        width = std::max(width, pl.first.naturalTextWidth());
    double left = 0;
    if (k.flags & Qt::AlignRight)
        left = k.width - width;
    else if (k.flags & Qt::AlignHCenter)
        left = (k.width - width) / 2;
    out.bounds = QRectF(left, 0, width, height);
    for (auto& [line, x] : placed) {
        if (k.lines) {
            const double advance = line.horizontalAdvance();
            if (k.flags & Qt::AlignRight)
                x = k.width - advance;
            else if (k.flags & Qt::AlignHCenter)
                x = (k.width - advance) / 2;
        }
        // Single lines are drawn from their baseline.
        const QPointF offset(x, k.lines ? 0.0 : -line.ascent());
        for (const QGlyphRun& run : line.glyphRuns())
            out.runs.append(Laid::Run{run, offset});
    }
    return out;
}

class Cache {
public:
    static Cache& instance() {
        static Cache c;
        return c;
    }
    // A text drawn for the first time is drawn with drawText (laying it out and keeping the
    // runs costs more than that); from its second drawing on it comes from its runs.
    const Laid& get(Key&& k) {
        k.fontId = fontId(k.font);
        auto it = m_laid.find(k);
        if (it == m_laid.end()) {
            if (m_laid.size() >= kMax)
                m_laid.clear();
            Laid first;
            first.plain = true;
            first.seen = true;
            it = m_laid.insert(std::move(k), std::move(first));
        } else if (it->seen) {
            *it = layOut(it.key());
        }
        return *it;
    }
    int size() const { return int(m_laid.size()); }

private:
    // The canvas draws with a few fonts, each one QFont shared by its elements: a copy is known
    // at once, another font of the same make by comparing. The layouts go with a full list.
    int fontId(const QFont& font) {
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            if (m_fonts[i].isCopyOf(font))
                return int(i);
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            if (m_fonts[i] == font)
                return int(i);
        constexpr std::size_t kMaxFonts = 64;
        if (m_fonts.size() >= kMaxFonts) {
            m_fonts.clear();
            m_laid.clear();
        }
        m_fonts.push_back(font);
        return int(m_fonts.size()) - 1;
    }
    std::vector<QFont> m_fonts;
    // Enough for every caption of a large form; beyond it the layouts are made afresh.
    static constexpr qsizetype kMax = 32768;
    QHash<Key, Laid> m_laid;
};

// What is drawn with drawText as it stands.
const Laid& plainText() {
    static const Laid plain{true, false, {}, {}};
    return plain;
}

void drawRuns(QPainter& p, const Laid& laid, const QPointF& at) {
    for (const Laid::Run& r : laid.runs)
        p.drawGlyphRun(at + r.offset, r.run);
}

// A number on the text engine's grid of 1/64 pixel, as it takes it there (cut towards zero).
double onTextGrid(double v) {
    return std::trunc(v * 64) / 64;
}

// Lines as drawText(rect) draws them: it puts where each line starts across on the text
// engine's grid before it adds the glyphs' places; so do these, or a glyph may land a pixel
// away from where drawText puts it.
void drawGridRuns(QPainter& p, const Laid& laid, const QPointF& at) {
    for (const Laid::Run& r : laid.runs)
        p.drawGlyphRun(QPointF(onTextGrid(at.x() + r.offset.x()), at.y() + r.offset.y()), r.run);
}

// Lines in a box, aligned by flags; onGrid: where each line starts across on the text engine's
// grid, as drawText puts it (the canvas's captions are drawn from where their runs lie as they
// always were, the turned texts as drawText drew them).
void drawInBox(QPainter& p, const QFont& font, const QRectF& rect, int flags, const QString& text,
               bool onGrid) {
    constexpr int kKept = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop |
                          Qt::AlignVCenter | Qt::TextDontClip;
    // Made from the font: a default font would be the application's, fetched under a lock.
    Key k{font, -1, text};
    k.lines = true;
    k.direction = int(p.layoutDirection());
    k.width = rect.width();
    k.height = rect.height();
    k.flags = flags;
    const Laid& laid = (flags & ~kKept) == 0 ? Cache::instance().get(std::move(k)) : plainText();
    if (laid.plain || text.isEmpty()) {
        p.setFont(font);
        p.drawText(rect, flags, text);
        return;
    }
    // Centred, the lines move down by half the room they leave (or up by half what they lack).
    const double down = flags & Qt::AlignVCenter ? (rect.height() - laid.bounds.height()) / 2 : 0.0;
    const QPointF at = rect.topLeft() + QPointF(0, down);
    const bool cut =
        !(flags & Qt::TextDontClip) && !rect.contains(QRectF(at + laid.bounds.topLeft(), laid.bounds.size()));
    if (cut) {
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
    }
    if (onGrid)
        drawGridRuns(p, laid, at);
    else
        drawRuns(p, laid, at);
    if (cut)
        p.restore();
}

} // namespace

void TextRuns::drawLine(QPainter& p, const QFont& font, const QPointF& baseline, const QString& text) {
    // Made from the font: a default font would be the application's, fetched under a lock.
    Key k{font, -1, text};
    k.direction = int(p.layoutDirection());
    const Laid& laid = Cache::instance().get(std::move(k));
    if (laid.plain) {
        p.setFont(font);
        p.drawText(baseline, text);
        return;
    }
    drawRuns(p, laid, baseline);
}

void TextRuns::drawLines(QPainter& p, const QFont& font, const QRectF& rect, Qt::Alignment h,
                         const QString& text) {
    drawInBox(p, font, rect, int(h | Qt::AlignTop), text, false);
}

void TextRuns::drawText(QPainter& p, const QFont& font, const QRectF& rect, int flags, const QString& text) {
    drawInBox(p, font, rect, flags, text, true);
}

int TextRuns::cachedLayouts() {
    return Cache::instance().size();
}

} // namespace editor::canvas
