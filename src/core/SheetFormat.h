// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label stock: how labels sit on a printed sheet. Lengths in twips.

#include <QString>
#include <cstdint>
#include <vector>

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
    // The outline of the stock's labels within their box (SheetGeometry builds it as a path):
    // a rectangle with rounded corners (cornerRadius), a round or elliptic label filling its box,
    // or a CD/DVD label: a disc of discRadius around the box's centre with a hole of holeRadius,
    // cut straight where the box is narrower than the disc (business-card CDs). bleed: how far
    // the stock lets printing run past the outline. All twips; kept with the stock's paper.
    enum class LabelShape : std::int16_t { Rectangle = 0, Round = 1, Ellipse = 2, Disc = 3 };
    LabelShape labelShape = LabelShape::Rectangle;
    float cornerRadius = 0;
    float discRadius = 0;
    float holeRadius = 0;
    float bleed = 0;
    // Further grids of the same label on the sheet (a stock with several layouts), after the
    // one the fields above describe; lengths from the paper's corner, pitches between labels.
    struct Layout {
        float left = 0;
        float top = 0;
        std::int16_t rowCount = 1;
        std::int16_t columnCount = 1;
        float columnPitch = 0;
        float rowPitch = 0;
        bool operator==(const Layout&) const = default;
    };
    std::vector<Layout> moreLayouts;

    bool hasStockPaper() const { return paperWidth > 0 && paperHeight > 0; }
    // The stock gives its labels an outline other than the plain rectangle of today's forms.
    bool hasShapedLabels() const {
        return labelShape != LabelShape::Rectangle || cornerRadius > 0 || bleed > 0 || !moreLayouts.empty();
    }
    void clearStockPaper() {
        paperWidth = paperHeight = 0;
        paperName.clear();
        stockName.clear();
        labelShape = LabelShape::Rectangle;
        cornerRadius = discRadius = holeRadius = bleed = 0;
        moreLayouts.clear();
    }

    bool operator==(const SheetFormat&) const = default;
};

} // namespace core
