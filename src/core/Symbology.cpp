// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Symbology.h"

#include "core/Numbers.h"

#include <array>

namespace core {

namespace {
// libzint's numbers: Code 128 20, GS1-128 16, EAN 13, UPC-A 34, UPC-E 37, ITF-14 89, QR Code 58,
// Data Matrix 71, PDF417 55, Aztec 92.
constexpr std::array<Symbology, 11> kSymbologies = {{
    {"Code 128", 20, false, true, "ABC-12345"},
    {"GS1-128", 16, false, true, "(01)09501101530003"},
    {"EAN-13", 13, false, true, "9501101530003"},
    {"EAN-8", 13, true, true, "9638507"},
    {"UPC-A", 34, false, true, "036000291452"},
    {"UPC-E", 37, false, true, "0123456"},
    {"ITF-14", 89, false, true, "1540014128876"},
    {"QR Code", 58, false, false, "Sorvane Lumetta"},
    {"Data Matrix", 71, false, false, "Sorvane Lumetta"},
    {"PDF417", 55, false, false, "Sorvane Lumetta"},
    {"Aztec", 92, false, false, "Sorvane Lumetta"},
}};
} // namespace

// Looks up the fixed table of symbologies and converts between libzint numbers and LinkItem texts.
// symbolLinkItem adds 100; zintOfLinkItem parses, limits and rounds the text, then accepts the
// number only if symbologyEntry finds it in the table.
int symbologyCount() {
    return int(kSymbologies.size());
}

const Symbology& symbologyAt(int entry) {
    // An entry outside the table, including the -1 of symbologyEntry, falls back to the first one,
    // so the reference is always valid.
    if (entry < 0 || entry >= symbologyCount())
        entry = 0;
    return kSymbologies[std::size_t(entry)];
}

int symbologyEntry(int zint, bool ean8) {
    for (int i = 0; i < symbologyCount(); ++i) {
        const Symbology& s = kSymbologies[std::size_t(i)];
        // Number 13 stands in the table twice, so the flag decides: false gives entry 2, true
        // entry 3.
        if (s.zint == zint && (s.zint != 13 || s.ean8 == ean8))
            return i;
    }
    return -1;
}

QStringList symbologyNames() {
    QStringList names;
    for (const Symbology& s : kSymbologies)
        names << QString::fromLatin1(s.name);
    return names;
}

QString symbolLinkItem(int zint) {
    return QString::number(100 + zint);
}

int zintOfLinkItem(const QString& linkItem) {
    if (!hasLeadingNumber(linkItem))
        return 0;
    const double v = leadingNumber(linkItem);
    // The negated test also refuses NaN. "158" gives 58, while "105" passes here but 5 is not in
    // the table, so the result is 0.
    if (!(v >= 100 && v <= 300))
        return 0;
    const int zint = int(roundHalfEven(v)) - 100;
    return symbologyEntry(zint) >= 0 ? zint : 0;
}

} // namespace core
