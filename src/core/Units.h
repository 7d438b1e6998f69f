#pragma once
// Lengths are twips everywhere in the model: 1440 to the inch. Millimetres use 57.6 twips, so one
// "centimetre" of grid is 576 twips (0.4 inch), as the stored formats expect.

namespace core {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerMillimetre = 57.6;
inline constexpr double kTwipsPerCentimetre = 576.0;
inline constexpr double kTwipsPerPoint = 20.0;

// The largest index an element family hands out: the counters are 16-bit.
inline constexpr int kMaxElementIndex = 32767;

} // namespace core
