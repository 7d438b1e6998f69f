// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the format template reader: any bytes must parse without a crash or a hang,
// leave a usable sheet format (lengths finite and within the clamps, at least one row and
// column), and write and read back to the same format and the same bytes.
#include "formats/FormatTemplate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool usable(const core::SheetFormat& f) {
    auto in = [](float v, float lo) { return std::isfinite(v) && v >= lo && v <= formats::kMaxSheetLength; };
    return in(f.leftMargin, 0) && in(f.topMargin, 0) && in(f.labelWidth, formats::kMinLabelLength) &&
           in(f.labelHeight, formats::kMinLabelLength) && in(f.columnGap, 0) && in(f.rowGap, 0) &&
           f.rowCount >= 1 && f.rowCount <= formats::kMaxLabelCount && f.columnCount >= 1 &&
           f.columnCount <= formats::kMaxLabelCount && (f.cropMarks == 0 || f.cropMarks == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    core::SheetFormat start; // the default format is usable
    core::SheetFormat f = start;
    formats::parseFormatTemplate(bytes, f);
    if (!usable(f))
        std::abort();

    // Start-up reads eight lines and leaves the gaps and crop marks alone.
    core::SheetFormat eight = start;
    formats::parseFormatTemplate(bytes, eight, 8);
    if (!usable(eight) || eight.columnGap != start.columnGap || eight.rowGap != start.rowGap ||
        eight.cropMarks != start.cropMarks)
        std::abort();

    const QByteArray written = formats::formatTemplateBytes(f);
    core::SheetFormat back;
    formats::parseFormatTemplate(written, back);
    if (!(back == f) || formats::formatTemplateBytes(back) != written)
        std::abort();

    (void)formats::formatTemplateLines(bytes);
    return 0;
}
