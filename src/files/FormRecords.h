// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the form file, described once: the header's lines and, for each record, the line
// each property stands on, how its value is written and read, and the range the element accepts.
// The reader, the writer and the round-trip tests all walk these tables; what the tables cannot
// say (a text's caption lines, the image's picture line, the stacking fix-up, a symbol's options
// past DragMode, the shape and angle rules) is named beside them as an exception.

#include "core/Elements.h"
#include "core/ObjectKind.h"
#include "core/SheetFormat.h"

#include <QStringView>

#include <cstdint>
#include <span>
#include <variant>

namespace files::records {

// How a value is written and read.
enum class Kind {
    Position, // a length that may be negative (-kMaxFileTwips..kMaxFileTwips), single-precision text
    Size,     // a length 0..kMaxFileTwips
    FontSize, // 1..2048 points
    FontName, // a one-line text that may not be blank
    Whole,    // a whole number in lo..hi (halves round to even), refused outside
    Boolean,  // "True"/"False", or a number (0 is false)
    Colour,   // a 32-bit colour number, written signed (system colours are negative)
    Text,     // a one-line text of at most kMaxValueChars characters
    LinkItem, // the number a text's LinkItem holds, kept as its shortest text
    Picture,  // exception: the image's picture, written from its tag, read into its viewer
    Blank,    // a line written empty and skipped when read
};

// Header lines: written and read into the sheet format, clamped instead of refused.
enum class HeaderKind {
    Tag,        // the version tag
    Boolean,    // as Kind::Boolean, a line without a number reads false
    Length,     // clamped into lo..hi
    Count,      // a whole number clamped into lo..hi
    CropMarks,  // 0 or 1 (any number but 0 reads 1)
    StockPaper, // exception: the stock's paper and outline, or empty
};

template <class E>
using Member =
    std::variant<std::monostate, float E::*, std::int16_t E::*, bool E::*, core::Colour E::*, QString E::*>;

// Extra rule for a whole number inside its range (the shape's and the angle's); nullptr when every
// value of the range is accepted.
using Accept = bool (*)(int value);

template <class E> struct Field {
    int line; // the line of the record: the marker is line 0, the index line 1
    Kind kind;
    Member<E> member;
    const char* name; // the property's name, for messages and tests
    int lo = 0;       // Kind::Whole only
    int hi = 0;
    Accept accept = nullptr;
};

struct HeaderField {
    int line; // the file's line, the tag is line 1
    HeaderKind kind;
    Member<core::SheetFormat> member;
    const char* name;
    double lo = 0;
    double hi = 0;
};

template <class E> struct Record {
    const char16_t* marker;
    core::FamilyId family;
    // Text records: caption lines follow the index line, and the property lines follow the
    // "*PROPERTIES*" marker, which stands as line 2 (the first property is line 3).
    bool hasCaption;
    // Exception of the old reader: images, texts and rotated texts come to the front with every
    // line read into them, so the stacking order of a file is the order of its records' last lines.
    bool bringsToFront;
    std::span<const Field<E>> fields;
};

// The property marker of the text records.
inline constexpr QStringView kPropertiesMarker = u"*PROPERTIES*";

std::span<const HeaderField> header();
const Record<core::ImageElement>& imageRecord();
const Record<core::ShapeElement>& shapeRecord();
const Record<core::LineElement>& lineRecord();
const Record<core::TextElement>& textRecord();
const Record<core::RotatedTextElement>& rotatedRecord();

// A symbol's options follow a symbol text's last property (DragMode), one "Name=value" line each:
// a reader that knows only the plain records skips lines past DragMode, so the file still opens
// there (the symbol shows as its data text).
inline constexpr QStringView kSymbolShowText = u"SymbolShowText=";
inline constexpr QStringView kSymbolModule = u"SymbolModuleMm=";
inline constexpr QStringView kSymbolQrLevel = u"SymbolQrLevel=";
inline constexpr QStringView kSymbolEan8 = u"SymbolEan8=";

} // namespace files::records
