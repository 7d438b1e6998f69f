// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours are 32-bit values: red + 256 * green + 65536 * blue. A value with the top bit set
// (0x80000000 + index) names a system colour, resolved through the application palette.

#include <QColor>
#include <cstdint>

namespace core {

using Colour = std::uint32_t;

inline constexpr Colour kSystemColourFlag = 0x80000000u;
inline constexpr Colour kWindowTextColour = 0x80000008u; // system colour 8
inline constexpr Colour kWindowColour = 0x80000005u;     // system colour 5
inline constexpr Colour kBlack = 0x000000u;
inline constexpr Colour kWhite = 0xFFFFFFu;

constexpr Colour rgbColour(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool isSystemColour(Colour c) {
    return (c & kSystemColourFlag) != 0;
}

// Resolves a colour value for drawing; system colours map to the nearest palette role.
QColor toQColor(Colour c);
// The 32-bit value of an RGB colour (alpha dropped).
Colour fromQColor(const QColor& c);

// The signed decimal form files store (system colours come out negative).
inline std::int32_t signedColour(Colour c) {
    return static_cast<std::int32_t>(c);
}
// A colour read back from a number: values beyond 32 bits wrap the way a signed 32-bit field does.
Colour colourFromNumber(double value);

} // namespace core
