// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FormRecords.h"

#include "files/FormFile.h"

namespace files::records {

namespace {

using core::ImageElement;
using core::LineElement;
using core::RotatedTextElement;
using core::ShapeElement;
using core::SheetFormat;
using core::TextElement;

// A shape's outline: 0 rectangle, 2 ellipse; 1 stands for a shape of old that is not drawn.
bool acceptShape(int value) {
    // This only shuts out 1; the 0 to 2 range in the Shape entry of kShape does the rest. Both
    // checks together leave 0 and 2, while a value such as 7 would pass here and is stopped by the
    // range alone.
    return value != 1;
}
// A rotated text turns in quarter turns.
bool acceptAngle(int value) {
    // Zero, negative multiples and full turns pass as well: -90 and 360 both leave remainder 0.
    // The 0 to 270 range in the Angle entry is what narrows the result to 0, 90, 180 and 270; 45
    // fails here.
    return value % 90 == 0;
}

// The first number of an entry is its line in the header, so the numbers must stay in step with
// the file layout. Tag and StockPaper name no member because neither line maps to a single
// SheetFormat value. Margins and gaps may be negative, label sizes may not. As header values are
// clamped, 250 rows become 99 and -3 become 0, where a record would refuse such values.
const HeaderField kHeader[] = {
    {1, HeaderKind::Tag, {}, "Version"},
    {2, HeaderKind::Boolean, &SheetFormat::inchUnits, "InchUnits"},
    {3, HeaderKind::Boolean, &SheetFormat::mmUnits, "MmUnits"},
    {4, HeaderKind::Length, &SheetFormat::leftMargin, "LeftMargin", -kMaxFileTwips, kMaxFileTwips},
    {5, HeaderKind::Length, &SheetFormat::topMargin, "TopMargin", -kMaxFileTwips, kMaxFileTwips},
    {6, HeaderKind::Length, &SheetFormat::labelWidth, "LabelWidth", 0, kMaxFileTwips},
    {7, HeaderKind::Length, &SheetFormat::labelHeight, "LabelHeight", 0, kMaxFileTwips},
    {8, HeaderKind::Count, &SheetFormat::rowCount, "Rows", 0, kMaxFileLabelCount},
    {9, HeaderKind::Count, &SheetFormat::columnCount, "Columns", 0, kMaxFileLabelCount},
    {10, HeaderKind::Length, &SheetFormat::columnGap, "ColumnGap", -kMaxFileTwips, kMaxFileTwips},
    {11, HeaderKind::Length, &SheetFormat::rowGap, "RowGap", -kMaxFileTwips, kMaxFileTwips},
    {12, HeaderKind::CropMarks, &SheetFormat::cropMarks, "CropMarks"},
    {13, HeaderKind::StockPaper, {}, "StockPaper"},
};

const Field<ImageElement> kImage[] = {
    {2, Kind::Picture, &ImageElement::tag, "Picture"},
    {3, Kind::Position, &ImageElement::left, "Left"},
    {4, Kind::Position, &ImageElement::top, "Top"},
    {5, Kind::Size, &ImageElement::width, "Width"},
    {6, Kind::Size, &ImageElement::height, "Height"},
    {7, Kind::Text, &ImageElement::tag, "Tag"},
    {8, Kind::Whole, &ImageElement::dragMode, "DragMode", 0, 1},
};

// A border width of 0 or 101 falls outside 1 to 100 and is refused, so the shape keeps the width
// it had. Outline 1 lies inside its range and needs acceptShape to be turned away.
const Field<ShapeElement> kShape[] = {
    {2, Kind::Whole, &ShapeElement::fillStyle, "FillStyle", 0, 7},
    {3, Kind::Whole, &ShapeElement::borderStyle, "BorderStyle", 0, 6},
    {4, Kind::Colour, &ShapeElement::fillColor, "FillColor"},
    {5, Kind::Colour, &ShapeElement::borderColor, "BorderColor"},
    {6, Kind::Whole, &ShapeElement::borderWidth, "BorderWidth", 1, 100},
    {7, Kind::Position, &ShapeElement::left, "Left"},
    {8, Kind::Position, &ShapeElement::top, "Top"},
    {9, Kind::Size, &ShapeElement::width, "Width"},
    {10, Kind::Size, &ShapeElement::height, "Height"},
    {11, Kind::Whole, &ShapeElement::shape, "Shape", 0, 2, &acceptShape},
    {12, Kind::Text, &ShapeElement::tag, "Tag"},
};

// A line is stored as two end points, so its coordinates are all positions and it has no size
// entries. The table sets no order between the ends: x2 may be smaller than x1.
const Field<LineElement> kLine[] = {
    {2, Kind::Whole, &LineElement::borderStyle, "BorderStyle", 0, 6},
    {3, Kind::Colour, &LineElement::borderColor, "BorderColor"},
    {4, Kind::Whole, &LineElement::borderWidth, "BorderWidth", 1, 100},
    {5, Kind::Position, &LineElement::x1, "X1"},
    {6, Kind::Position, &LineElement::y1, "Y1"},
    {7, Kind::Position, &LineElement::x2, "X2"},
    {8, Kind::Position, &LineElement::y2, "Y2"},
};

// The font lines of both text records: the size stands before and after the name.
#define LUMETTA_FONT_FIELDS(E)                                                                               \
    {3, Kind::FontSize, &E::fontSize, "FontSize"}, {4, Kind::FontName, &E::fontName, "FontName"},            \
        {5, Kind::FontSize, &E::fontSize, "FontSize"}, {6, Kind::Boolean, &E::fontBold, "FontBold"},         \
        {7, Kind::Boolean, &E::fontUnderline, "FontUnderline"}, {                                            \
        8, Kind::Boolean, &E::fontItalic, "FontItalic"                                                       \
    }

const Field<TextElement> kText[] = {
    LUMETTA_FONT_FIELDS(TextElement),
    {9, Kind::Blank, {}, "P7"},
    {10, Kind::Colour, &TextElement::foreColor, "ForeColor"},
    {11, Kind::Whole, &TextElement::borderStyle, "BorderStyle", 0, 1},
    {12, Kind::Position, &TextElement::left, "Left"},
    {13, Kind::Position, &TextElement::top, "Top"},
    {14, Kind::Size, &TextElement::width, "Width"},
    {15, Kind::Size, &TextElement::height, "Height"},
    {16, Kind::Boolean, &TextElement::autoSize, "AutoSize"},
    {17, Kind::Whole, &TextElement::backStyle, "BackStyle", 0, 1},
    {18, Kind::Colour, &TextElement::backColor, "BackColor"},
    {19, Kind::Whole, &TextElement::alignment, "Alignment", 0, 2},
    {20, Kind::LinkItem, &TextElement::linkItem, "LinkItem"},
    {21, Kind::Text, &TextElement::tag, "Tag"},
    {22, Kind::Whole, &TextElement::dragMode, "DragMode", 0, 1},
};

const Field<RotatedTextElement> kRotated[] = {
    LUMETTA_FONT_FIELDS(RotatedTextElement),
    {9, Kind::Whole, &RotatedTextElement::angle, "Angle", 0, 270, &acceptAngle},
    {10, Kind::Colour, &RotatedTextElement::foreColor, "ForeColor"},
    {11, Kind::Position, &RotatedTextElement::left, "Left"},
    {12, Kind::Position, &RotatedTextElement::top, "Top"},
    {13, Kind::Size, &RotatedTextElement::width, "Width"},
    {14, Kind::Size, &RotatedTextElement::height, "Height"},
    {15, Kind::Whole, &RotatedTextElement::backStyle, "BackStyle", 0, 1},
    {16, Kind::Colour, &RotatedTextElement::backColor, "BackColor"},
    {17, Kind::Text, &RotatedTextElement::tag, "Tag"},
    {18, Kind::Whole, &RotatedTextElement::dragMode, "DragMode", 0, 1},
};

#undef LUMETTA_FONT_FIELDS

// The starred strings are the markers that open records in the file, so changing one would leave
// existing forms unreadable. They must differ from each other and from kBackTag. A caption line
// equal to a marker cannot be brought back, which unreadableObjects reports.
const Record<ImageElement> kImageRecord{u"*GRAPHICS*", core::FamilyId::Graphicsbox, false, true, kImage};
const Record<ShapeElement> kShapeRecord{u"*SHAPE*", core::FamilyId::Shapebox, false, false, kShape};
const Record<LineElement> kLineRecord{u"*LINE*", core::FamilyId::Linebox, false, false, kLine};
// The two text records, whose tables start at 3, set the first flag; the records whose tables
// start at 2 leave it false.
const Record<TextElement> kTextRecord{u"*TEXT*", core::FamilyId::Textbox, true, true, kText};
const Record<RotatedTextElement> kRotatedRecord{u"*ROTATE*", core::FamilyId::Rotextbox, true, true, kRotated};

} // namespace

// The span takes its length from kHeader, so an added entry reaches callers without a count to
// update. It views static storage and stays valid while the program runs.
std::span<const HeaderField> header() {
    return kHeader;
}
// The records are local to this source file, so this and the four accessors below are the way to
// reach them. Each returns a reference to a constant, not a copy, which callers may keep.
const Record<ImageElement>& imageRecord() {
    return kImageRecord;
}
const Record<ShapeElement>& shapeRecord() {
    return kShapeRecord;
}
const Record<LineElement>& lineRecord() {
    return kLineRecord;
}
const Record<TextElement>& textRecord() {
    return kTextRecord;
}
const Record<RotatedTextElement>& rotatedRecord() {
    return kRotatedRecord;
}

} // namespace files::records
