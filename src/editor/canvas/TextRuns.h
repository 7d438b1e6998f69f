// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions laid out once: the glyph runs of a text in a font, kept (within bounds) until the
// text, the font or the box it is aligned in changes, so that a repaint only places glyphs.
// A text is laid out when it is drawn the second time; the first time drawText draws it.
// The runs come out where QPainter::drawText puts them; at any zoom of the painter, since they
// are laid out in the painter's own coordinates. Texts whose layout the runs would not
// reproduce (right-to-left scripts, tabs, underlined or struck-out fonts) are drawn with
// drawText as before.

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace editor::canvas {

// The painter's font is set to font only where drawText draws (setting it looks the font
// engine up again); glyph runs carry their own.
class TextRuns {
public:
    // One line, as drawText(baseline, text) draws it.
    static void drawLine(QPainter& p, const QFont& font, const QPointF& baseline, const QString& text);
    // Lines broken at '\n' only, aligned in rect by h and at its top, as drawText(rect, h |
    // Qt::AlignTop, text) draws them.
    static void drawLines(QPainter& p, const QFont& font, const QRectF& rect, Qt::Alignment h,
                          const QString& text);
    // As drawText(rect, flags, text) draws it, for flags of a horizontal alignment, Qt::AlignTop
    // or Qt::AlignVCenter and Qt::TextDontClip (other flags: drawText itself draws).
    static void drawText(QPainter& p, const QFont& font, const QRectF& rect, int flags, const QString& text);
    // How many layouts are kept (tests).
    static int cachedLayouts();
};

} // namespace editor::canvas
