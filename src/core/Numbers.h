// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number and text forms shared by every file format and command: the leading decimal number of a
// line, booleans, rounding halves to even, whole-number division and remainder as the snapping
// and geometry rules use them, and the number texts written to form and format files.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace core {

// The line's leading decimal number: optional blanks, an optional sign, digits, an optional point
// and digits, an optional exponent (E or D). A text without one gives 0. Never NaN or infinite:
// a number beyond the double range gives +/- the largest finite double.
double leadingNumber(QStringView text);

// True when the text starts with a decimal number (after optional blanks and sign).
bool hasLeadingNumber(QStringView text);

// "True"/"False" in any case, or a number (non-zero is true).
bool readBool(QStringView text);
QString boolText(bool value);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// NaN gives 0; values beyond the 64-bit range are clamped.
std::int64_t roundHalfEven(double value);

// The line's number rounded half to even and clamped into the signed 16-bit range.
std::int16_t readInt16(QStringView text);
// Same, clamped into [lo, hi].
int readIntClamped(QStringView text, int lo, int hi);

// Whole-number division and remainder on operands rounded half to even first, truncating toward
// zero (the remainder takes the dividend's sign). A zero divisor gives 0 for both.
std::int64_t intDiv(double a, double b);
std::int64_t intMod(double a, double b);

// Shortest decimal text of a single-precision value that reads back to the same float, at most 7
// significant digits, point as decimal separator, no exponent for ordinary sizes ("720", "316.8",
// "-12.5", "0.25").
QString singleText(float value);

// Decimal text with up to 15 significant digits, trailing zeros dropped ("1440", "0.3125").
QString doubleText(double value);

// Clamps a double into a float-safe, finite range (|v| <= limit); NaN gives fallback.
float finiteFloat(double value, float limit = 1.0e7f, float fallback = 0.0f);

} // namespace core
