// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the label stock catalogue reader: any bytes, as a template file or a paper
// sizes file, must read without a crash, a hang or an entity expanding; every stock it lists has
// its texts cut to kMaxStockText, whole rows and columns within what a sheet format holds and
// finite lengths, applies to a sheet format and describes itself. The bytes read the same from
// a file as from memory.
#include "formats/StockCatalogue.h"

#include "FuzzFiles.h"
#include "formats/FormatTemplate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList listing(const formats::StockCatalogue& c) {
    QStringList out;
    for (const formats::Stock& s : c.stocks())
        out << s.listingLine();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    formats::StockCatalogue memory;
    const int added = memory.loadBytes(bytes, QStringLiteral("fuzz-templates.xml"));
    if (added < 0 || std::size_t(added) != memory.stocks().size() ||
        memory.stocks().size() > std::size_t(formats::kMaxStocks))
        std::abort();
    for (const formats::Stock& s : memory.stocks()) {
        if (s.brand.size() > formats::kMaxStockText || s.part.size() > formats::kMaxStockText ||
            s.description.size() > formats::kMaxStockText)
            std::abort();
        if (s.columns < 1 || s.rows < 1 || s.columns > formats::kMaxLabelCount ||
            s.rows > formats::kMaxLabelCount)
            std::abort();
        for (double v : {s.paperWidth, s.paperHeight, s.labelWidth, s.labelHeight, s.cornerRadius, s.left,
                         s.top, s.columnPitch, s.rowPitch})
            if (!std::isfinite(v))
                std::abort();
        core::SheetFormat f;
        s.applyTo(f);
        (void)s.labelSizeText();
        (void)s.editorCaption();
        (void)memory.find(s.name());
        (void)memory.search(s.part);
    }

    // The same bytes as a file; and a folder where they are also the paper sizes (read first).
    formats::StockCatalogue file;
    if (file.loadFile(fuzz::writeScratch(QStringLiteral("fuzz-templates.xml"), bytes)) != added ||
        listing(file) != listing(memory))
        std::abort();
    fuzz::writeScratch(QStringLiteral("paper-sizes.xml"), bytes);
    formats::StockCatalogue folder;
    folder.loadFolders({fuzz::scratchDir().path()});
    if (folder.stocks().size() > std::size_t(formats::kMaxStocks))
        std::abort();
    for (const formats::Stock& s : folder.stocks())
        if (!std::isfinite(s.paperWidth) || !std::isfinite(s.paperHeight))
            std::abort();
    return 0;
}
