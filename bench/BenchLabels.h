#pragma once
// What the printing benchmarks share: the process's peak memory, and the Small Labels form they
// print (3 x 10 labels, each a frame, a three-line merged text and a Code 39 bar code).

#include "core/FormDocument.h"
#include "formats/StandardFormats.h"

#include <QString>
#include <sys/resource.h>

namespace bench {

inline long peakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// text: the caption of the merged text; barcode: the bar code's.
inline void buildLabels(core::FormDocument& doc, const QString& text, const QString& barcode) {
    core::SheetFormat f = doc.format();
    formats::applyStandardFormat(3, f); // Small Labels, 3 x 10
    doc.setFormat(f);
    const int frame = doc.nextSlot();
    core::TextElement& anchor = doc.createText(frame);
    anchor.tag = QStringLiteral("square");
    core::ShapeElement& box = doc.createShape(frame);
    box.tag = QStringLiteral("square");
    box.left = 60;
    box.top = 60;
    box.width = 3660;
    box.height = 1320;

    core::TextElement& t = doc.createText(doc.nextSlot());
    t.tag = QStringLiteral("text");
    t.caption = text;
    t.left = 150;
    t.top = 120;
    t.fontSize = 8;
    t.foreColor = core::kBlack;

    core::TextElement& b = doc.createText(doc.nextSlot());
    b.tag = QStringLiteral("barcode");
    b.caption = barcode;
    b.left = 300;
    b.top = 820;
    b.foreColor = core::kBlack;
}

} // namespace bench
