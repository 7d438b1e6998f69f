// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar code symbologies of the symbol object (tag "symbol"), encoded by libzint at print and
// draw time. The form file stores the symbology in the text record's LinkItem as 100 plus
// libzint's symbology number; the other options ride on lines after the record's last property,
// which older readers skip.

#include <QString>
#include <QStringList>

namespace core {

// What a symbol object carries besides its data (the caption) and its symbology (the LinkItem).
struct SymbolOptions {
    bool showText = true;  // the human-readable line of the linear codes
    float moduleMm = 0.5f; // width of one module (X-dimension), millimetres
    int qrLevel = 2;       // QR Code error correction: 1 L, 2 M, 3 Q, 4 H
    bool ean8 = false;     // shown as EAN-8 (libzint's EAN symbology with eight digits)
    bool operator==(const SymbolOptions&) const = default;
};

inline constexpr float kMinModuleMm = 0.1f;
inline constexpr float kMaxModuleMm = 10.0f;

// One entry of the Objects menu's "Other Bar Codes" and of the Symbol Panel's list.
struct Symbology {
    const char* name;       // "Code 128"
    int zint;               // libzint's symbology number
    bool ean8;              // the EAN-8 entry of libzint's EAN symbology
    bool linear;            // one row of bars with a human-readable line under it
    const char* sampleData; // data of a new object, and what the editor shows for merged data
};

// The eleven symbologies in menu order: Code 128, GS1-128, EAN-13, EAN-8, UPC-A, UPC-E, ITF-14,
// QR Code, Data Matrix, PDF417, Aztec.
int symbologyCount();
const Symbology& symbologyAt(int entry);
// The list entry of a libzint number (EAN-8 when ean8 and the number is EAN's); -1 for none.
int symbologyEntry(int zint, bool ean8 = false);
QStringList symbologyNames();

// The LinkItem of a symbol object: 100 + libzint's number ("158" for QR Code).
QString symbolLinkItem(int zint);
// The libzint number a LinkItem names (its leading number less 100), 0 when it names none of
// the eleven.
int zintOfLinkItem(const QString& linkItem);

// Millimetres of a length in twips, and back: exact millimetres (1440 / 25.4 twips each), since a
// module width is a physical measure that scanners rely on.
inline constexpr double kTwipsPerExactMillimetre = 1440.0 / 25.4;

} // namespace core
