// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of text shaped once a job. A label design repeats many texts from label to label (a
// serial's prefix, the same town, a caption without merge fields); shaping them again on every
// label costs more than drawing them. A line seen a second time in one font is laid out once into
// glyph runs and kept; a line seen once only is noted, not kept shaped, so a job of texts that all
// differ keeps no more than their keys. Lines seen once and lines kept shaped are bounded apart: each
// starts afresh when it holds kMaxLines lines, so a stream of lines that never repeat (names,
// serial numbers) does not push out the lines that do (the towns).

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <vector>

namespace print {

class GlyphRunCache {
public:
    static constexpr qsizetype kMaxLines = 4096;

    struct Shaped {
        QList<QGlyphRun> runs; // positions from the line's top-left corner
        double ascent = 0;     // from the top of the line to its base line
    };

    // The shaped line of text in font, or nullptr the first time the line is seen (shape it once
    // with shape() then). direction: the painter's layout direction, as its
    // own text drawing uses it.
    const Shaped* find(const QString& line, const QFont& font, Qt::LayoutDirection direction);
    // A line shaped as the painter's own text drawing shapes it, not kept.
    static Shaped shape(const QString& line, const QFont& font, Qt::LayoutDirection direction);
    void clear();
    // Lines noted: seen once, and kept shaped.
    qsizetype lines() const { return m_seenCount + m_shapedCount; }

private:
    struct FontLines {
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QSet<QString> seen;
        QHash<QString, Shaped> shaped;
    };
    std::vector<FontLines> m_fonts; // few: a job uses a handful of fonts
    std::size_t m_last = 0;         // the font looked up last
    qsizetype m_seenCount = 0;
    qsizetype m_shapedCount = 0;
};

} // namespace print
