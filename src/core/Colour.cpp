// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Colour.h"

#include "core/Numbers.h"

#include <QGuiApplication>
#include <QPalette>

namespace core {

QColor toQColor(Colour c) {
    // A plain colour keeps red in its lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
    if (!isSystemColour(c))
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    // Without an application object there is no application palette to ask, so a
    // default-constructed one stands in.
    const QPalette pal = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    // The low byte alone picks the role: 0x80000005 gives 5 and so Base. An index without a case
    // gets the window text colour.
    switch (c & 0xFF) {
    case 5: // window background
        return pal.color(QPalette::Base);
    case 8:  // window text
    case 7:  // menu text
    case 18: // button text
        return pal.color(QPalette::Text);
    case 15: // button face
        return pal.color(QPalette::Button);
    case 12: // application workspace
        return pal.color(QPalette::Dark);
    case 13: // highlight
        return pal.color(QPalette::Highlight);
    case 14:
        return pal.color(QPalette::HighlightedText);
    case 17: // grey text
        return pal.color(QPalette::Disabled, QPalette::Text);
    default:
        return pal.color(QPalette::WindowText);
    }
}

Colour fromQColor(const QColor& c) {
    return rgbColour(c.red(), c.green(), c.blue());
}

Colour colourFromNumber(double value) {
    std::int64_t v = roundHalfEven(value);
    // Going through unsigned keeps the low 32 bits of a negative number, so -2147483640 becomes
    // 0x80000008.
    return static_cast<Colour>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
}

} // namespace core
