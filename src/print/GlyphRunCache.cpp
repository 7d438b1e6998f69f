// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/GlyphRunCache.h"

#include <QTextLayout>
#include <QTextOption>

namespace print {

// Shapes lines of text into glyph runs and keeps those asked for more than once, by font,
// direction and text. find() only notes a line the first time and returns nullptr, so the caller
// must cope without it; the second request calls shape() and stores the result. The two counts run
// over all fonts together and must change along with the sets they measure. A returned pointer is
// good only until the next find() or clear(), either of which may drop the entry.
GlyphRunCache::Shaped GlyphRunCache::shape(const QString& text, const QFont& font,
                                           Qt::LayoutDirection direction) {
    QTextLayout layout(text, font);
    // Kept past endLayout(): glyphRuns() would shape the line again otherwise.
    layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    GlyphRunCache::Shaped shaped;
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout(); // lays the line out: its ascent is known from here on
    if (line.isValid()) {
        shaped.ascent = line.ascent();
        shaped.runs = line.glyphRuns();
    }
    return shaped;
}

const GlyphRunCache::Shaped* GlyphRunCache::find(const QString& line, const QFont& font,
                                                 Qt::LayoutDirection direction) {
    const auto sameFont = [&](const FontLines& f) { return f.direction == direction && f.font == font; };
    // Tries the font of the last call first; the bounds test covers the empty list.
    if (m_last >= m_fonts.size() || !sameFont(m_fonts[m_last])) {
        m_last = m_fonts.size();
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            if (sameFont(m_fonts[i]))
                m_last = i;
        if (m_last == m_fonts.size()) {
            // A seventeenth font empties the whole cache, counts included, so the index is taken
            // afresh below.
            if (m_fonts.size() >= 16)
                clear();
            m_last = m_fonts.size();
            m_fonts.push_back(FontLines{font, direction, {}, {}});
        }
    }
    FontLines& lines = m_fonts[m_last];
    if (auto it = lines.shaped.constFind(line); it != lines.shaped.constEnd())
        return &*it;
    if (!lines.seen.contains(line)) {
        // When full, the notes of all fonts go at once; a line noted before that counts as new
        // again.
        if (m_seenCount >= kMaxLines) {
            for (FontLines& f : m_fonts)
                f.seen.clear();
            m_seenCount = 0;
        }
        lines.seen.insert(line);
        ++m_seenCount;
        return nullptr;
    }
    // Seen before: shaped now and kept.
    lines.seen.remove(line);
    // The line moves from one set to the other, so one count falls as the other rises.
    --m_seenCount;
    // Emptied before the new line goes in, so that line survives and the total never passes
    // kMaxLines.
    if (m_shapedCount >= kMaxLines) {
        for (FontLines& f : m_fonts)
            f.shaped.clear();
        m_shapedCount = 0;
    }
    ++m_shapedCount;
    return &*lines.shaped.insert(line, shape(line, font, direction));
}

void GlyphRunCache::clear() {
    m_fonts.clear();
    m_last = 0;
    m_seenCount = 0;
    m_shapedCount = 0;
}

} // namespace print
