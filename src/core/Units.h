// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lengths are twips everywhere in the model: 1440 to the inch, so exactly 1440 / 25.4 (about
// 56.69) to the millimetre wherever a user types or reads a stock's measurements. The canvas grid
// is a screen aid with round steps of its own: its "centimetre" is 576 twips (0.4 inch).

namespace core {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
inline constexpr double kTwipsPerCentimetre = 576.0; // the grid's, not 10 mm
inline constexpr double kTwipsPerPoint = 20.0;

// The largest index an element family hands out: the counters are 16-bit.
inline constexpr int kMaxElementIndex = 32767;

} // namespace core
