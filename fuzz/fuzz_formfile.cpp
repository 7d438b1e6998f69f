// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the form file reader: any bytes must parse without a crash, a hang or memory
// growing with a record index, and whatever the reader builds must save and read back to the same
// bytes (the writer and the reader agree on every form the reader can produce). The same bytes
// are also opened as a file beside hostile neighbours (a FIFO, a folder, a link to /dev/zero) that
// its image records may name, and must read as they parse.
#include "files/FormFile.h"

#include "FuzzFiles.h"

#include "core/Units.h"
#include "document/FormDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const fuzz::InScratch here; // image records may name the neighbours
    document::FormDocument doc;
    const bool parsed = files::parseFormFile(bytes, doc);
    document::FormDocument fromFile;
    const QString path = fuzz::writeScratch(QStringLiteral("form.frm"), bytes);
    if (files::readFormFile(path, fromFile) != parsed)
        std::abort();
    if (!parsed)
        return 0;
    if (files::formFileBytes(fromFile) != files::formFileBytes(doc))
        std::abort();

    // One header value cannot ask for more labels than Format Control accepts.
    const core::SheetFormat& f = doc.format();
    if (f.rowCount < 0 || f.rowCount > files::kMaxFileLabelCount || f.columnCount < 0 ||
        f.columnCount > files::kMaxFileLabelCount)
        std::abort();

    // Counters cover every element and never pass the 16-bit limit.
    if (doc.slotCount() > core::kMaxElementIndex || doc.textboxes.extent() > core::kMaxElementIndex + 1 ||
        doc.shapeboxes.extent() > core::kMaxElementIndex + 1 ||
        doc.lineboxes.extent() > core::kMaxElementIndex + 1 ||
        doc.graphicsboxes.extent() > core::kMaxElementIndex + 1 ||
        doc.rotextboxes.extent() > core::kMaxElementIndex + 1)
        std::abort();
    doc.textboxes.forEach([&](int i, const core::TextElement&) {
        if (i > doc.slotCount())
            std::abort();
    });
    doc.shapeboxes.forEach([&](int i, const core::ShapeElement&) {
        if (!doc.textboxes.exists(i))
            std::abort();
    });

    // The first save settles what the reader fills in for values a file left out (an empty
    // LinkItem comes back as "0"); from then on a save reads back to the same bytes.
    document::FormDocument settled;
    if (!files::parseFormFile(files::formFileBytes(doc), settled))
        std::abort();
    const QByteArray once = files::formFileBytes(settled);
    document::FormDocument again;
    if (!files::parseFormFile(once, again))
        std::abort();
    const QByteArray twice = files::formFileBytes(again);
    if (once != twice) {
        const QList<QByteArray> a = once.split('\n'), b = twice.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                std::fprintf(stderr, "write/read/write differs at line %lld: [%s] / [%s]\n",
                             static_cast<long long>(i + 1), a.value(i).toHex().constData(),
                             b.value(i).toHex().constData());
                break;
            }
        std::abort();
    }
    return 0;
}
