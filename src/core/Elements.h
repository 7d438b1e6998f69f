// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The element kinds of a form: plain value structs with the properties the editor, the form file
// and the print job read and write. Lengths are float twips; colours 32-bit values.

#include "core/Colour.h"
#include "core/Picture.h"
#include "core/Symbology.h"

#include <QString>
#include <cstdint>

namespace core {

// Properties every canvas element has.
struct ElementBase {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = true;
    QString tag;
    std::int16_t dragMode = 1;  // 1 movable, 0 locked
    std::uint64_t stacking = 0; // higher draws in front; set by FormDocument
    bool operator==(const ElementBase&) const = default;

    // Height over width, which the corner handles keep; 0 for an element without width.
    double aspectRatio() const { return width != 0 ? double(height) / double(width) : 0; }
};

// A text label: text, bar code and POSTNET objects, and the invisible anchors of shapes and lines.
struct TextElement : ElementBase {
    QString caption;
    QString fontName = QStringLiteral("Arial");
    float fontSize = 9;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    Colour foreColor = kWindowTextColour;
    Colour backColor = kBlack;
    std::int16_t backStyle = 0;   // 0 transparent, 1 opaque
    std::int16_t borderStyle = 0; // 0 none, 1 single line
    std::int16_t alignment = 0;   // 0 left, 1 right, 2 centre
    bool autoSize = false;
    QString linkItem;     // "1" bar code, "2" POSTNET, 100 + libzint's number for a symbol
    SymbolOptions symbol; // symbol objects only
    bool operator==(const TextElement&) const = default;
};

// A rectangle or ellipse: the visible part of square and circle objects.
struct ShapeElement : ElementBase {
    std::int16_t shape = 0;       // 0 rectangle, 2 ellipse
    std::int16_t borderStyle = 1; // 0 none .. 6 inside solid
    std::int16_t borderWidth = 1; // pixels
    Colour borderColor = kBlack;
    Colour fillColor = kWhite;
    std::int16_t fillStyle = 1; // 0 solid, 1 transparent, 2..7 hatches
    ShapeElement() {
        width = 720;
        height = 720;
    }
    bool operator==(const ShapeElement&) const = default;
};

// A straight line: the visible part of line objects.
struct LineElement : ElementBase {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int16_t borderStyle = 1; // 1 solid .. 5 dash-dot-dot
    std::int16_t borderWidth = 1; // pixels, 1 to 6
    Colour borderColor = kBlack;
    bool operator==(const LineElement&) const = default;
};

// An image object; tag holds the same path or import placeholder as the picture.
struct ImageElement : ElementBase {
    Picture viewer;
    bool operator==(const ImageElement&) const = default;
};

// A rotated text object.
struct RotatedTextElement : ElementBase {
    QString caption;
    QString fontName = QStringLiteral("Arial");
    float fontSize = 9;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    std::int16_t angle = 0; // 0, 90, 180, 270
    Colour foreColor = kWindowTextColour;
    Colour backColor = kWhite;
    std::int16_t backStyle = 0;
    bool operator==(const RotatedTextElement&) const = default;
};

} // namespace core
