// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the objects of a form at one label's place on the page, through the print surface's
// persistent drawing state: crop marks, shapes, lines, text slots (text, Code 39, POSTNET),
// rotated texts and images. Objects are read, never changed: a merged or numbered text, an
// adjusted size or a merged image file is used for the one label only.

#include "document/FormDocument.h"
#include "print/BarSymbol.h"
#include "print/Code39.h"
#include "print/Fields.h"
#include "print/PrintSurface.h"
#include "print/Symbol.h"

#include <QHash>
#include <future>
#include <vector>

#include <QPointF>
#include <cstdint>
#include <functional>

namespace print {

class Renderer {
public:
    // Where labels lie on the page (twips from the printable area's corner), fixed at job start.
    struct Placement {
        double printLeft = 0;
        double printTop = 0;
        double horizontalPitch = 0;
        double verticalPitch = 0;
        int columnCount = 1;
        // The labels of a stock's further layouts, after those of the grid: their corners from
        // the first label's (twips).
        std::vector<QPointF> moreLabels;
        int gridCount = 0; // labels of the grid; 0: every label is the grid's
        // A back page: a label's place is reflected, x to mirrorLeft - x (the paper turned over
        // its long edge) or y to mirrorTop - y (over its short edge).
        bool mirrorColumns = false;
        bool mirrorRows = false;
        double mirrorLeft = 0;
        double mirrorTop = 0;
    };

    Renderer(PrintSurface& surface, const document::FormDocument& document);

    Placement placement;
    // The fields of the current import record (none: every field is empty).
    const Fields* fields = nullptr;
    // Labels begun in the job; the serial offset of the current label is labelCounter - 1.
    std::int64_t labelCounter = 1;
    // The screen's horizontal twips per pixel, as a whole number (border widths are screen pixels).
    int screenTwipsPerPixel = 15;
    Code39Geometry code39;
    // Lets queued events run (inside rotated texts); may be empty.
    std::function<void()> yield;
    // Called when a serial text cannot be formed (the computer beeps).
    std::function<void()> beep;

    // The top-left corner of label n (1-based, row by row, then the further layouts) on the page.
    QPointF labelOrigin(int n) const;

    void cropMarks(int n);
    void shape(int slot, int n);
    void line(int slot, int n);
    void textSlot(int slot, int n);
    void rotatedText(int index, int n);
    void image(int index, int n);
    // Everything of label n but its images, in the job's order (shapes, lines, text slots, rotated
    // texts); true when a symbol of it was left out. Then the images of label n, drawn on top once
    // every label of the page is drawn.
    bool label(int n);
    void labelImages(int n);
    // True when an image of the form takes its file from the import record.
    static bool mergesImages(const document::FormDocument& document);
    // The images of label n with a merged image's file taken from the label's own record (split
    // with the separator, the fields' names kept); none where no record was printed (null).
    void labelImages(int n, const QString* record, QChar separator);

    // The printer pen width for a border width in screen pixels: (width * 20) div t, at least 1.
    int penWidthFor(int borderWidth) const;

    // A symbol object's data encoded, kept while the same data comes again (a constant symbol is
    // encoded once per job, a merged one once per label even when the job checked it first).
    std::shared_ptr<const EncodedSymbol> symbolOf(const core::TextElement& e, const QString& data);
    // Encodes ahead what symbolOf will be asked for (the symbols of a sheet), on several threads:
    // libzint's encoding of a large symbol costs far more than its drawing.
    void encodeAhead(const std::vector<std::pair<const core::TextElement*, QString>>& requests);
    // The same without waiting (the next sheet's symbols while this one is drawn): the results
    // are taken at the next encodeAhead, or when symbolOf misses.
    void encodeInBackground(const std::vector<std::pair<const core::TextElement*, QString>>& requests);
    // Symbols left out because their data could not be encoded.
    int symbolsLeftOut = 0;
    // Encoded symbols kept at most (a few sheets' worth; one renderer of each thread that draws).
    qsizetype symbolsKept = 1024;

private:
    void doYield() {
        if (yield)
            yield();
    }

    PrintSurface& m_surface;
    const document::FormDocument& m_doc;
    Fields m_noFields;
    Fields m_imageFields; // a label's own record, for its merged images
    BarSymbol m_symbol;
    // The picture of a merged image file, kept while consecutive labels name the same file.
    QString m_mergedPath;
    core::Picture m_mergedViewer;
    struct SymbolKey {
        int zint = 0;
        core::SymbolOptions options;
        QString data;
        bool operator==(const SymbolKey&) const = default;
    };
    friend size_t qHash(const SymbolKey& k, size_t seed) {
        return qHashMulti(seed, k.zint, k.options.showText, k.options.moduleMm, k.options.qrLevel, k.data);
    }
    QHash<SymbolKey, std::shared_ptr<const EncodedSymbol>> m_symbols;
    using Encoded = std::vector<std::shared_ptr<const EncodedSymbol>>;
    std::future<std::pair<std::vector<SymbolKey>, Encoded>> m_background;
    std::vector<SymbolKey>
    missingKeys(const std::vector<std::pair<const core::TextElement*, QString>>& requests) const;
    static Encoded encodeKeys(const std::vector<SymbolKey>& keys);
    void keep(const std::vector<SymbolKey>& keys, const Encoded& symbols);
    void takeBackground();
};

} // namespace print
