#pragma once
// The label stock: how labels sit on a printed sheet. Lengths in twips.

#include <cstdint>

namespace core {

struct SheetFormat {
    float leftMargin = 720;
    float topMargin = 720;
    float labelWidth = 5040;
    float labelHeight = 2880;
    std::int16_t rowCount = 1;
    std::int16_t columnCount = 1;
    float columnGap = 0;
    float rowGap = 0;
    bool inchUnits = true;
    bool mmUnits = false;
    std::int16_t cropMarks = 0;

    bool operator==(const SheetFormat&) const = default;
};

} // namespace core
