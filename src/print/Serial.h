// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Serial numbers: the text of the numbering placeholder advanced by the label's offset.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace print {

// The serial text for start text s on the label with offset k (0 for the first label of a job,
// counting every label begun across sheets; 64-bit, so long jobs keep numbering).
//
// - s made only of the digits 0-9: s + k keeping the width of s, leading zeros included; a number
//   that outgrows its width wraps (0001, 0002, ...; 999 is followed by 000).
// - otherwise the last run of digits in s is advanced and the text around it kept: a run that
//   begins with 0 keeps its width and wraps (AA0099XX + 1 = AA0100XX, A09 + 91 = A00); a run that
//   begins with another digit grows as needed (A99 + 1 = A100).
// - s without a digit gives an empty text.
// Digit runs of any length are handled (the arithmetic works on the digits). A negative k gives
// an empty text and sets *failed (the caller beeps).
QString serialText(QStringView s, std::int64_t k, bool* failed = nullptr);

} // namespace print
