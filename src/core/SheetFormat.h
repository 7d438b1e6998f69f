// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label stock: how labels sit on a printed sheet. Lengths in twips.

#include <QString>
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
    // The paper of a stock chosen from the label stock catalogue, in twips, with its name
    // ("US Letter") and the stock's ("Avery 5160"). 0 x 0 when the format did not come from a
    // stock: then the printer's own paper is used. Form files keep it only when it is set.
    float paperWidth = 0;
    float paperHeight = 0;
    QString paperName;
    QString stockName;
    // The outline of the stock's labels within their box: the canvas draws a round or elliptic
    // one as a guide. Kept with the stock's paper.
    enum class LabelShape : std::int16_t { Rectangle = 0, Round = 1, Ellipse = 2 };
    LabelShape labelShape = LabelShape::Rectangle;

    bool hasStockPaper() const { return paperWidth > 0 && paperHeight > 0; }
    void clearStockPaper() {
        paperWidth = paperHeight = 0;
        paperName.clear();
        stockName.clear();
        labelShape = LabelShape::Rectangle;
    }

    bool operator==(const SheetFormat&) const = default;
};

} // namespace core
