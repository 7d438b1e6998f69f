// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SymbolObject.h"

#include "print/Fields.h"
#include "print/Merge.h"

#include <QHash>

namespace print {

// The caption is resolved against a Fields object without a record's values, and the choice
// reported back decides the result: Merged swaps the text for the symbology's sample data. An item
// with no symbology entry gives an empty string then.
QString shownSymbolData(const core::TextElement& e, bool* sample) {
    static const Fields none;
    TextChoice choice = TextChoice::Caption;
    const QString data = textSlotText(e.caption, none, 0, &choice);
    if (sample)
        *sample = choice == TextChoice::Merged;
    if (choice != TextChoice::Merged)
        return data;
    const int entry = core::symbologyEntry(core::zintOfLinkItem(e.linkItem), e.symbol.ean8);
    return entry >= 0 ? QString::fromLatin1(core::symbologyAt(entry).sampleData) : QString();
}

std::shared_ptr<const EncodedSymbol> shownSymbol(const core::TextElement& e) {
    // The editor's own thread only; a few hundred symbols on a form at most.
    static QHash<QString, std::shared_ptr<const EncodedSymbol>> cache;
    const int zint = core::zintOfLinkItem(e.linkItem);
    const QString data = shownSymbolData(e);
    // Every option the symbol depends on here must be part of the key, or a stale symbol is shown
    // after a change. The data comes last and is appended rather than passed to arg(), so neither
    // a "|" nor a "%1" in it can disturb the fields before it. Nine significant digits tell any
    // two floats apart.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|")
                            .arg(zint)
                            .arg(e.symbol.showText)
                            .arg(double(e.symbol.moduleMm), 0, 'g', 9)
                            .arg(e.symbol.qrLevel)
                            .arg(e.symbol.ean8) +
                        data;
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    // Dropping the whole cache is harmless to callers, whose shared pointers keep their symbols
    // alive.
    if (cache.size() >= 512)
        cache.clear();
    auto symbol = encodeSymbolShared(zint, e.symbol, data);
    // A failed encoding is kept too, so bad data is not encoded again at each repaint.
    cache.insert(key, symbol);
    return symbol;
}

QString symbolProblem(const core::TextElement& e) {
    bool sample = false;
    shownSymbolData(e, &sample);
    if (sample)
        return QString();
    const auto symbol = shownSymbol(e);
    return symbol->ok ? QString() : symbol->error;
}

std::optional<QSizeF> symbolNaturalSize(const core::TextElement& e) {
    const auto symbol = shownSymbol(e);
    if (!symbol->ok)
        return std::nullopt;
    return symbol->size;
}

} // namespace print
