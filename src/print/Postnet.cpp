// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Postnet.h"

#include <array>

namespace print {

// Turns the digits of a text into bars: postnetSymbol collects them, appends the result of
// postnetCheckDigit as one more digit, and looks up the five bars of each here, between two frame
// bars.
const char* postnetPattern(int digit) {
    static constexpr std::array<const char*, 10> kPatterns = {
        "11000", "00011", "00101", "00110", "01001", "01010", "01100", "10001", "10010", "10100",
    };
    if (digit < 0 || digit > 9)
        return nullptr;
    return kPatterns[static_cast<std::size_t>(digit)];
}

int postnetCheckDigit(QStringView text) {
    int sum = 0;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            sum = (sum + (c.unicode() - u'0')) % 10;
    return (10 - sum) % 10;
}

bool postnetSymbol(QStringView text, BarSymbol& symbol) {
    symbol.clear();
    std::array<int, 12> digits{};
    qsizetype count = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        // Digits past the eleventh are counted but not stored: the count refuses the text below,
        // and the twelfth slot stays free for the check digit.
        if (count < 11)
            digits[static_cast<std::size_t>(count)] = c.unicode() - u'0';
        ++count;
    }
    if (count != 5 && count != 9 && count != 11)
        return false;
    digits[static_cast<std::size_t>(count)] = postnetCheckDigit(text);

    using G = PostnetGeometry;
    symbol.bars.reserve(static_cast<std::size_t>(5 * (count + 1) + 2));
    double x = 0;
    const auto bar = [&](double height) {
        symbol.bars.emplace_back(x, G::kBaseline - height, G::kBarWidth, height);
    };
    bar(G::kFullHeight);
    x += G::kBarPitch;
    // Up to and including count, the check digit's index.
    for (qsizetype i = 0; i <= count; ++i) {
        const char* pattern = postnetPattern(digits[static_cast<std::size_t>(i)]);
        for (int e = 0; e < 5; ++e) {
            bar(pattern[e] == '1' ? G::kFullHeight : G::kHalfHeight);
            x += G::kBarPitch;
        }
    }
    bar(G::kFullHeight); // the closing frame bar; the pen stays at its far corner
    // x is still the closing bar's left edge: for five digits, 31 * 66 + 24 = 2070.
    symbol.penEnd = QPointF(x + G::kBarWidth, G::kBaseline - G::kFullHeight);
    return true;
}

} // namespace print
