// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor shows of a symbol object (a Textbox with the tag "symbol"): the data it encodes
// there, the encoded symbol (kept between repaints), and the object's size at its module size.
// Printing merges each label's data itself (Renderer); the editor has no record to merge, so a
// symbol whose data comes from the import file shows its symbology's sample data.

#include "core/Elements.h"
#include "print/Symbol.h"

#include <QSizeF>
#include <memory>
#include <optional>

namespace print {

// The data the editor encodes: the caption as it stands; numbered data as the first label prints
// it; for data merged from an import file, the symbology's sample (sample is set then).
QString shownSymbolData(const core::TextElement& e, bool* sample = nullptr);

// The symbol of shownSymbolData, encoded once for as long as data and options stay the same.
std::shared_ptr<const EncodedSymbol> shownSymbol(const core::TextElement& e);

// libzint's message for data that cannot be encoded as the editor shows it; empty when it can
// (and for merged data, which only the labels' records decide).
QString symbolProblem(const core::TextElement& e);

// The object's size: the shown symbol at its module size (nothing when it cannot be encoded).
std::optional<QSizeF> symbolNaturalSize(const core::TextElement& e);

} // namespace print
