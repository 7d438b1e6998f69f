// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bar code symbols of libzint (Code 128, GS1-128, EAN, UPC, ITF-14, QR Code, Data Matrix, PDF417,
// Aztec) as data: libzint encodes the data and lays the symbol out as vectors, which are kept here
// as our own primitives in twips from the symbol's top-left corner (x to the right, y downward):
// filled rectangles (libzint already merges the dark modules of a row into one rectangle),
// hexagons, circles and the human-readable text. drawSymbol() puts them on a print surface as
// plain filled rectangles, discs and text, the same on the page and on the canvas. A 2-D symbol
// whose rectangles all lie on its module grid (QR Code, Data Matrix, PDF417, Aztec) also keeps
// that grid as a 1-bit image, one pixel a module, which a PDF or a printer draws in one piece.

#include "core/Colour.h"
#include "core/Symbology.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace print {

class PrintSurface;

struct SymbolText {
    QPointF anchor;     // on the base line: the centre, left or right end as align says
    double emTwips = 0; // font size (em) in twips
    int align = 0;      // 0 centre, 1 left, 2 right
    QString text;
};

struct SymbolHexagon {
    QPointF centre;
    double diameter = 0; // across the corners
    int rotation = 0;    // 0, 90, 180, 270 degrees
};

struct SymbolCircle {
    QPointF centre;
    double diameter = 0;
    double ringWidth = 0;    // 0: a disc
    bool background = false; // drawn in the background colour (white)
};

struct EncodedSymbol {
    bool ok = false;
    QString error; // libzint's message when the data cannot be encoded
    QSizeF size;   // twips, quiet zones and text included
    std::vector<QRectF> rects;
    std::vector<SymbolHexagon> hexagons;
    std::vector<SymbolCircle> circles;
    std::vector<SymbolText> texts;
    // The dark modules as a grid (QImage::Format_Mono, index 1 dark, index 0 light; one pixel a
    // module, a PDF417 row one pixel high) covering moduleArea (twips from the top-left corner):
    // exactly what rects cover. Null where the rectangles do not lie on one grid (linear codes,
    // MaxiCode).
    QImage modules;
    QRectF moduleArea;
};

// Twips of one module at a module size in millimetres (exact millimetres).
double moduleTwips(float moduleMm);

// Encodes data in the symbology libzint numbers zint. The data is taken as UTF-8 text; GS1-128
// reads GS1 data with its application identifiers in square brackets, or in parentheses when the
// data starts with "(".
EncodedSymbol encodeSymbol(int zint, const core::SymbolOptions& options, const QString& data);
// encodeSymbol through libzint's vector output every time. encodeSymbol lays a 2-D symbol out from
// its modules once a symbol of its size went through the vectors; both give the same symbol.
EncodedSymbol encodeSymbolFromVectors(int zint, const core::SymbolOptions& options, const QString& data);
std::shared_ptr<const EncodedSymbol> encodeSymbolShared(int zint, const core::SymbolOptions& options,
                                                        const QString& data);

// The dark modules of the symbol as libzint encodes them, one text per row ('1' dark, '0' light),
// without quiet zones or text; empty when the data cannot be encoded. For checks of the drawing.
QStringList symbolModules(int zint, const core::SymbolOptions& options, const QString& data);

// Draws symbol at the surface's drawing origin, every length multiplied by scale, in colour
// (rectangles, discs and hexagons as filled areas without outline; texts in "Arial"). The
// surface's pen, fill and font are left as the renderers expect between objects: solid pen,
// transparent fill.
void drawSymbol(PrintSurface& surface, const EncodedSymbol& symbol, double scale, core::Colour colour);

// The scale that fits a symbol of size into a box of width x height (never above what fits
// either way; 1 when either is empty).
double symbolFitScale(const QSizeF& size, double width, double height);

} // namespace print
