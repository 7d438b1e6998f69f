// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mask of a QR Code symbol chosen by the penalty rules: from one symbol drawn with any mask, the
// penalty each of the eight masks would give, so that the symbol is encoded once or twice instead
// of being laid out and scored eight times by the encoder.

#include <array>
#include <cstdint>
#include <optional>

namespace print {

// The penalties of the eight masks for the QR Code symbol modules (size x size, row-major, 1 dark)
// drawn with any one of them, read from its format information; none when the modules are no
// QR Code symbol of versions 1 to 40 or their format information reads as no level and mask.
// Each penalty is that of the whole symbol, function patterns, format and version information
// included: N1 runs of five or more alike in a row or column (3 + one for each module past five),
// N2 2 x 2 blocks alike (3 each), N3 dark-light-dark x3-light-dark (1:1:3:1:1) with four light
// modules before or after it in its row or column, the symbol's edge counting as light (40 each),
// N4 10 for every full 5 % the dark share lies away from 50 %.
std::optional<std::array<int, 8>> qrMaskPenalties(const std::uint8_t* modules, int size);

// The mask of the lowest penalty (the lowest number among equal ones), or -1 as above.
int qrBestMask(const std::uint8_t* modules, int size);

} // namespace print
