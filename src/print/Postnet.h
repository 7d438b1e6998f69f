// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// POSTNET codes as data: the bars of a ZIP code and its check digit, standing on one baseline.

#include "print/BarSymbol.h"

#include <QStringView>

namespace print {

struct PostnetGeometry {
    static constexpr double kBarWidth = 24;    // twips, 1/60 inch
    static constexpr double kBarPitch = 66;    // bar width + 42 twips of space
    static constexpr double kFullHeight = 180; // 1/8 inch
    static constexpr double kHalfHeight = 72;  // 1/20 inch
    static constexpr double kBaseline = 180;   // below the object's top
};

// The five-bar pattern of digit 0..9 ('1' full bar, '0' half bar), nullptr for other values.
const char* postnetPattern(int digit);

// The check digit of the decimal digits in text (other characters are ignored):
// 10 - (sum mod 10), 0 when that is 10.
int postnetCheckDigit(QStringView text);

// The bars of text from the object's top-left corner: the digits of the text (every other
// character ignored) must number 5, 9 or 11, else nothing is drawn and false is returned. Then a
// frame bar, five bars per digit and check digit, and a closing frame bar, 66 twips apart, every
// bar 24 twips wide, standing on the baseline 180 twips below the top and reaching 180 (full) or
// 72 (half) twips up. The pen is inside solid, so each rectangle is the bar's own bounds.
bool postnetSymbol(QStringView text, BarSymbol& symbol);

} // namespace print
