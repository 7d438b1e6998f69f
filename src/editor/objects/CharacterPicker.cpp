// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/CharacterPicker.h"

#include "core/Fonts.h"
#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "editor/objects/InsertCommands.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace editor::objects {

// Draws a grid of single-byte characters and turns a mouse press into a character code. Painting
// and hit-testing share one layout in twips, which cellOrigin maps from code to position and
// codeAt from position to code, so the two must change together. Pixels come in only through
// ScreenMetrics, when sizing, painting or reading the mouse. The widget starts hidden, and a press
// is reported through picked without closing it.
CharacterPicker::CharacterPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ansibox"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 255, 192));
    setPalette(p);
    setAutoFillBackground(true);
    setFont(core::elementFont(QStringLiteral("MS Sans Serif"), 12, false, false, false));
    const auto& m = core::ScreenMetrics::instance();
    resize(m.toPixelsX(kWidthTwips), m.toPixelsY(kHeightTwips));
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
}

// Code 255 gives i = 94, so column 4 of row 9: (1320, 2700).
QPointF CharacterPicker::cellOrigin(int code) {
    const int i = code - kFirstCode;
    return QPointF(120 + kCellTwips * (i % 10), kCellTwips * (i / 10));
}

int CharacterPicker::codeAt(double xTwips, double yTwips) {
    // The point (500, 700) gives row 2 and column 380 / 300 = 1, so code 161 + 1 + 20 = 182.
    const auto row = core::roundHalfEven(yTwips) / kCellTwips;
    // Truncation puts the 120-twip left margin into column 0 instead of a negative column.
    const auto column = (core::roundHalfEven(xTwips) - 120) / kCellTwips; // toward zero
    // The strip right of the tenth column belongs to no cell (it would otherwise reach into the
    // next row's first character).
    if (row < 0 || column < 0 || column > 9)
        return 0;
    // Not capped at kLastCode: the cells after 255 give 256 and up, which receivers must treat as
    // no character.
    return int(kFirstCode + column + 10 * row);
}

void CharacterPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const auto& m = core::ScreenMetrics::instance();
    p.setFont(font());
    const QFontMetricsF fm(font());
    p.setPen(Qt::black);
    for (int c = kFirstCode; c <= kLastCode; ++c) {
        const QPointF at = cellOrigin(c);
        // drawText places the baseline, so the ascent is added to make the cell's origin the top
        // of the text.
        p.drawText(QPointF(at.x() / m.twipsPerPixelX(), at.y() / m.twipsPerPixelY() + fm.ascent()),
                   QString(singleByteCharacter(c)));
    }
    const QPointF last = cellOrigin(kLastCode);
    const double x =
        last.x() / m.twipsPerPixelX() + fm.horizontalAdvance(QString(singleByteCharacter(kLastCode)));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QPointF(x, last.y() / m.twipsPerPixelY() + fm.ascent()),
               QStringLiteral("     ") + QCoreApplication::translate("Objects", "(none)"));
}

void CharacterPicker::mousePressEvent(QMouseEvent* event) {
    const auto& m = core::ScreenMetrics::instance();
    const QPointF pos = event->position();
    emit picked(codeAt(m.pixelsToTwipsX(pos.x()), m.pixelsToTwipsY(pos.y())));
}

} // namespace editor::objects
