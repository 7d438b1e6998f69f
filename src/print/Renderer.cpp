// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Renderer.h"

#include "core/Fonts.h"
#include "core/RotatedText.h"
#include "print/Merge.h"
#include "print/Postnet.h"

#include <QSet>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

namespace print {

namespace {
// The printer DrawStyle of a border style code: 0 none gives 5 (invisible), 1..5 give 0..4,
// 6 gives 6 (inside solid); lines have no inside form.
int drawStyleFor(int borderStyle, bool inside) {
    if (borderStyle == 0)
        return 5;
    if (borderStyle >= 1 && borderStyle <= 5)
        return borderStyle - 1;
    // Code 6 on a line, like an unknown code, falls through to 0, solid.
    if (borderStyle == 6 && inside)
        return 6;
    return 0;
}

bool sameTag(const QString& tag, const char* word) {
    return tag.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
} // namespace

// The drawing methods take a label number n counted from 1 and read placement, fields and
// labelCounter at each call, so these must fit that label beforehand. A null fields is allowed:
// texts then merge from m_noFields.
Renderer::Renderer(PrintSurface& surface, const document::FormDocument& document)
    : m_surface(surface), m_doc(document) {}

QPointF Renderer::labelOrigin(int n) const {
    QPointF o;
    if (placement.gridCount > 0 && n > placement.gridCount && !placement.moreLabels.empty()) {
        // Labels past the grid take their offset from moreLabels, and numbers past its end share
        // the last entry. With gridCount 10 and three entries, label 12 takes entry 1 and label 20
        // entry 2. The conditions above keep the minimum at 1 or more, so the unsigned subtraction
        // cannot wrap.
        const std::size_t i = std::min(std::size_t(n - placement.gridCount), placement.moreLabels.size()) - 1;
        o = QPointF(placement.printLeft, placement.printTop) + placement.moreLabels[i];
    } else {
        const int columns = std::max(1, placement.columnCount);
        // Labels fill a row before the next begins: with 3 columns, label 5 has c 2 and r 1, one
        // pitch right and one down.
        const int c = ((n - 1) % columns) + 1;
        const int r = (n - 1) / columns;
        o = QPointF(placement.printLeft + (c - 1) * placement.horizontalPitch,
                    placement.printTop + r * placement.verticalPitch);
    }
    // Mirroring reverses the order of the label positions, not the drawing inside a label: with
    // mirrorLeft 200, origins 0, 100 and 200 become 200, 100 and 0. It applies to moreLabels as
    // well.
    if (placement.mirrorColumns)
        o.setX(placement.mirrorLeft - o.x());
    if (placement.mirrorRows)
        o.setY(placement.mirrorTop - o.y());
    return o;
}

int Renderer::penWidthFor(int borderWidth) const {
    // The width is converted at 20 twips per unit in whole numbers: 3 at 15 twips per pixel gives
    // 4, and 1 at 30 would give 0 but is raised to 1. The lower limit on t also prevents a
    // division by zero.
    const int t = std::max(1, screenTwipsPerPixel);
    return std::max(1, (borderWidth * 20) / t);
}

void Renderer::cropMarks(int n) {
    const QPointF o = labelOrigin(n);
    PrintSurface& s = m_surface;
    // The marks set no pen style or width of their own, so they are drawn with whatever the
    // surface holds at the time.
    s.setOrigin(o.x(), o.y());
    s.currentX = 0;
    s.currentY = 0;
    const double w = m_doc.format().labelWidth;
    const double h = m_doc.format().labelHeight;
    // Two 120-twip arms at each corner, running into the label along its edges.
    s.line(0, 0, 120, 0);
    s.line(0, 0, 0, 120);
    s.line(w - 120, 0, w, 0);
    s.line(w, 0, w, 120);
    s.line(0, h, 120, h);
    s.line(0, h, 0, h - 120);
    s.line(w - 120, h, w, h);
    s.line(w, h, w, h - 120);
    // Centre ticks of 12 twips pointing out of the label.
    s.line(w / 2, 0, w / 2, -12);
    s.line(w / 2, h, w / 2, h + 12);
}

void Renderer::shape(int slot, int n) {
    const core::ShapeElement* e = m_doc.shapeboxes.find(slot);
    if (!e)
        return;
    PrintSurface& s = m_surface;
    s.fillStyle = e->fillStyle;
    s.fillColor = e->fillColor;
    s.drawStyle = drawStyleFor(e->borderStyle, true);
    s.drawWidth = penWidthFor(e->borderWidth);
    const QPointF o = labelOrigin(n);
    s.setOrigin(o.x() + e->left, o.y() + e->top);
    s.currentX = 0;
    s.currentY = 0;
    // A shape without a tag takes that of the text object in the same slot. Any tag other than
    // square or circle draws nothing.
    QString tag = e->tag;
    if (tag.isEmpty())
        if (const core::TextElement* anchor = m_doc.textboxes.find(slot))
            tag = anchor->tag;
    // A circle needs both sides above zero, since its aspect is h / w: 400 by 200 gives radius 200
    // and aspect 0.5.
    const double w = e->width, h = e->height;
    if (sameTag(tag, "square")) {
        s.box(0, 0, w, h, e->borderColor);
    } else if (sameTag(tag, "circle") && w > 0 && h > 0) {
        // The radius is the longer half-axis, so the ellipse fills the shape's bounds.
        s.circle(w / 2, h / 2, std::max(w, h) / 2, e->borderColor, h / w);
    }
    s.currentX = 0;
    s.currentY = 0;
    // Put back so that the next object does not inherit this one's fill and pen. The width matters
    // most: textSlot hands drawWidth to code39Symbol.
    s.fillStyle = 1;
    s.fillColor = core::kBlack;
    s.drawStyle = 0;
    s.drawWidth = 1;
}

void Renderer::line(int slot, int n) {
    const core::LineElement* e = m_doc.lineboxes.find(slot);
    if (!e)
        return;
    PrintSurface& s = m_surface;
    s.drawStyle = drawStyleFor(e->borderStyle, false);
    s.drawWidth = penWidthFor(e->borderWidth);
    const QPointF o = labelOrigin(n);
    // The end points are relative to the label, so the origin is the label's corner and not the
    // object's, as it is for a shape.
    s.setOrigin(o.x(), o.y());
    s.currentX = 0;
    s.currentY = 0;
    s.line(e->x1, e->y1, e->x2, e->y2, e->borderColor);
    s.currentX = 0;
    s.currentY = 0;
    s.drawStyle = 0;
    s.drawWidth = 1;
}

void Renderer::textSlot(int slot, int n) {
    const core::TextElement* e = m_doc.textboxes.find(slot);
    if (!e)
        return;
    PrintSurface& s = m_surface;
    s.setFont(e->fontName, e->fontSize, e->fontBold, e->fontItalic, e->fontUnderline);
    s.foreColor = e->foreColor;
    s.fillStyle = 1;

    bool beeped = false;
    // The text is made before the tests below, so the beep sounds even for an object that is then
    // left out.
    const QString text =
        textSlotText(e->caption, fields ? *fields : m_noFields, labelCounter - 1, nullptr, &beeped);
    if (beeped && beep)
        beep();

    // Only the object's top edge counts for the limit of 720 twips (half an inch) below; an object
    // that starts above it is drawn whatever its height.
    const QPointF o = labelOrigin(n);
    s.setOrigin(o.x() + e->left, o.y() + e->top);
    s.currentX = 0;
    s.currentY = 0;
    // Objects too near the page's bottom are left out.
    if (o.y() + e->top > s.paperHeight() - 720)
        return;
    // An empty symbol goes on to the encoder, so that a refusal is counted in symbolsLeftOut.
    if (text.isEmpty() && !sameTag(e->tag, "symbol"))
        return;

    if (sameTag(e->tag, "barcode")) {
        // m_symbol is a buffer shared by the Code 39 and POSTNET branches; its bars hold until the
        // next such object is drawn.
        code39Symbol(text, code39, s.drawWidth * s.twipsPerPixel(), m_symbol);
        s.fillStyle = 0;
        s.fillColor = core::kBlack;
        s.bars(m_symbol.bars.data(), m_symbol.bars.size());
        s.currentX = m_symbol.penEnd.x();
        s.currentY = m_symbol.penEnd.y();
        return;
    }
    if (sameTag(e->tag, "symbol")) {
        // The symbol fits the object's box: at its module size when the box was made for it,
        // scaled down or up for merged data of another length.
        const auto symbol = symbolOf(*e, text);
        if (!symbol->ok) {
            // The label carries on without the symbol; label() compares this counter to report it.
            ++symbolsLeftOut;
            return;
        }
        drawSymbol(s, *symbol, symbolFitScale(symbol->size, e->width, e->height), e->foreColor);
        return;
    }
    if (sameTag(e->tag, "postnet")) {
        s.drawStyle = 6;
        s.fillStyle = 0;
        s.fillColor = core::kBlack;
        // A text that postnetSymbol turns down prints nothing and, unlike a symbol, is not
        // counted.
        if (postnetSymbol(text, m_symbol)) {
            s.bars(m_symbol.bars.data(), m_symbol.bars.size());
            s.currentX = m_symbol.penEnd.x();
            s.currentY = m_symbol.penEnd.y();
        }
        return;
    }

    // The next object places the pen afresh: where a text ends is of no use.
    if (e->alignment != 1 && e->alignment != 2) {
        s.print(text, false, false);
        return;
    }
    // Right and centre: every line is aligned on the widest line, whose left edge lies at the
    // object's left. Pieces end after a CR and the character that follows it (its LF).
    const double widest = s.textWidth(text);
    const bool right = e->alignment == 1;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype cr = text.indexOf(u'\r', start);
        // For "AB", CR, LF, "CD" the CR is at 2, so the first piece ends at 4 and the second is
        // "CD". The minimum covers a CR that is the last character.
        qsizetype end = cr < 0 ? size : std::min(size, cr + 2);
        const QString piece = text.mid(start, end - start);
        // With a widest line of 1000 and a piece of 600, the piece moves 400 for right alignment
        // and 200 for centre.
        const double shift = widest - s.textWidth(piece);
        s.currentX += right ? shift : shift / 2;
        // A piece may end inside a line (a lone CR takes the next character along): the pen's
        // place counts until the last piece.
        s.print(piece, false, end < size);
        start = end;
    }
}

bool Renderer::label(int n) {
    const int slotTop = m_doc.slotCount();
    const int rotated = m_doc.rotatedCount();
    // The order is the stacking: shapes lie lowest, then lines, texts and rotated texts, so a
    // filled shape does not cover a text. Objects numbered above the document's counts are
    // skipped. Pictures are not drawn here but by labelImages.
    m_doc.shapeboxes.forEach([&](int i, const core::ShapeElement&) {
        if (i <= slotTop)
            shape(i, n);
    });
    m_doc.lineboxes.forEach([&](int i, const core::LineElement&) {
        if (i <= slotTop)
            line(i, n);
    });
    // The counter runs on over many labels, so only its change during this one tells whether a
    // symbol was left out.
    const int leftOutBefore = symbolsLeftOut;
    m_doc.textboxes.forEach([&](int i, const core::TextElement&) {
        if (i <= slotTop)
            textSlot(i, n);
    });
    const bool leftOut = symbolsLeftOut != leftOutBefore;
    m_doc.rotextboxes.forEach([&](int i, const core::RotatedTextElement&) {
        if (i <= rotated)
            rotatedText(i, n);
    });
    return leftOut;
}

void Renderer::labelImages(int n) {
    const int images = m_doc.imageCount();
    m_doc.graphicsboxes.forEach([&](int i, const core::ImageElement& e) {
        if (i <= images && !e.viewer.picture().isEmpty())
            image(i, n);
    });
}

void Renderer::labelImages(int n, const QString* record, QChar separator) {
    const Fields* own = fields;
    if (record) {
        // The record is split into a copy, which leaves the caller's fields as they were. The copy
        // is a member, so the pointer set below stays valid while the pictures are drawn.
        m_imageFields = own ? *own : Fields();
        splitFields(*record, m_imageFields, separator);
        fields = &m_imageFields;
    } else {
        // Without a record, merged pictures take their names from m_noFields.
        fields = nullptr;
    }
    labelImages(n);
    // Texts drawn afterwards must see the caller's record again.
    fields = own;
}

bool Renderer::mergesImages(const document::FormDocument& document) {
    const int images = document.imageCount();
    bool merged = false;
    // Uses the same index limit as labelImages, so a picture that would not be printed does not
    // count.
    document.graphicsboxes.forEach([&](int i, const core::ImageElement& e) {
        if (i <= images && startsWithImportMarker(e.viewer.picture()))
            merged = true;
    });
    return merged;
}

std::shared_ptr<const EncodedSymbol> Renderer::symbolOf(const core::TextElement& e, const QString& data) {
    // The key holds what decides the encoding. Colour and box size are left out because they are
    // applied when drawing, so objects that differ only in these share one symbol.
    SymbolKey key{core::zintOfLinkItem(e.linkItem), e.symbol, data};
    if (auto it = m_symbols.constFind(key); it != m_symbols.constEnd())
        return *it;
    // The batch under way may hold this very symbol, so waiting for it comes before encoding here.
    if (m_background.valid()) {
        takeBackground();
        if (auto it = m_symbols.constFind(key); it != m_symbols.constEnd())
            return *it;
    }
    // A few sheets' worth of merged symbols; a job of constant ones keeps them all.
    if (m_symbols.size() >= symbolsKept)
        m_symbols.clear();
    auto symbol = encodeSymbolShared(key.zint, key.options, data);
    // Symbols that failed to encode are kept too, so the same bad data is not tried again for each
    // label. Clearing the cache does not harm a symbol being drawn, as its user holds a shared
    // pointer.
    m_symbols.insert(key, symbol);
    return symbol;
}

std::vector<Renderer::SymbolKey>
Renderer::missingKeys(const std::vector<std::pair<const core::TextElement*, QString>>& requests) const {
    std::vector<SymbolKey> missing;
    // Drops repeats within the requests; without it, equal labels on a sheet would be encoded once
    // each.
    QSet<SymbolKey> seen;
    for (const auto& [e, data] : requests) {
        SymbolKey key{core::zintOfLinkItem(e->linkItem), e->symbol, data};
        if (!m_symbols.contains(key) && !seen.contains(key)) {
            seen.insert(key);
            missing.push_back(std::move(key));
        }
    }
    return missing;
}

std::vector<std::shared_ptr<const EncodedSymbol>> Renderer::encodeKeys(const std::vector<SymbolKey>& keys) {
    std::vector<std::shared_ptr<const EncodedSymbol>> encoded(keys.size());
    // Each worker draws its next index from this counter, so an element of encoded is written by
    // one thread only and needs no lock. Long and short jobs even out by themselves.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < keys.size();)
            encoded[i] = encodeSymbolShared(keys[i].zint, keys[i].options, keys[i].data);
    };
    // A few workers at most: encoding is pure computation on data no one else touches meanwhile.
    const std::size_t workers =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, (keys.size() + 3) / 4});
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread is a worker too. Ten keys give (10 + 3) / 4 = 3
    // workers at most, hence two threads; four keys or fewer start none.
    for (std::size_t w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    return encoded;
}

void Renderer::keep(const std::vector<SymbolKey>& keys,
                    const std::vector<std::shared_ptr<const EncodedSymbol>>& symbols) {
    // The cache is emptied as a whole when the batch would not fit. A batch larger than
    // symbolsKept is still stored completely, so the limit can be exceeded.
    if (m_symbols.size() + qsizetype(keys.size()) > symbolsKept)
        m_symbols.clear();
    for (std::size_t i = 0; i < keys.size(); ++i)
        m_symbols.insert(keys[i], symbols[i]);
}

void Renderer::takeBackground() {
    if (!m_background.valid())
        return;
    // get() waits for the task, rethrows what it threw and leaves the future invalid, so a second
    // call returns at the test above.
    auto [keys, symbols] = m_background.get();
    keep(keys, symbols);
}

void Renderer::encodeAhead(const std::vector<std::pair<const core::TextElement*, QString>>& requests) {
    // Collected first, so that symbols already encoded in the background do not count as missing.
    takeBackground();
    const std::vector<SymbolKey> missing = missingKeys(requests);
    if (!missing.empty())
        keep(missing, encodeKeys(missing));
}

void Renderer::encodeInBackground(const std::vector<std::pair<const core::TextElement*, QString>>& requests) {
    // One batch runs at a time. Assigning a new future over an unfinished one would wait as well,
    // but would lose its symbols.
    takeBackground();
    std::vector<SymbolKey> missing = missingKeys(requests);
    if (missing.empty())
        return;
    // The task owns copies of the keys: it touches nothing of the renderer or the document.
    m_background = std::async(std::launch::async, [keys = std::move(missing)]() mutable {
        // Encoded in a statement of its own, before the keys are moved into the result.
        auto symbols = encodeKeys(keys);
        return std::make_pair(std::move(keys), std::move(symbols));
    });
}

void Renderer::rotatedText(int index, int n) {
    const core::RotatedTextElement* e = m_doc.rotextboxes.find(index);
    if (!e)
        return;
    TextChoice choice = TextChoice::Caption;
    bool beeped = false;
    const QString text =
        rotatedTextText(e->caption, fields ? *fields : m_noFields, labelCounter - 1, &choice, &beeped);
    if (beeped && beep)
        beep();
    // Blanks alone print nothing here, whereas textSlot leaves out only an empty text.
    if (text.trimmed().isEmpty())
        return;

    double width = e->width, height = e->height;
    if (choice != TextChoice::Caption) {
        // The size follows the text as the Form Editor measures it (screen metrics).
        const double w = core::measureText(text, core::rotatedTextFont(*e)).width();
        // Only the side along the text changes. At 90 degrees a text of 900 makes the height 960;
        // with top 500 and a pitch of 1440 that would reach 1460, so the height is cut to 1440 -
        // 500 - 60 = 880.
        const int a = core::quarterAngle(e->angle);
        if (a == 90 || a == 270) {
            height = w + 60;
            if (e->top + height > placement.verticalPitch)
                height = placement.verticalPitch - e->top - 60;
        } else {
            width = w + 60;
            if (e->left + width > placement.horizontalPitch)
                width = placement.horizontalPitch - e->left - 60;
        }
        doYield();
    }

    PrintSurface& s = m_surface;
    // drawRotated gets a rectangle that already includes the label's origin, so the surface's own
    // origin must be zero.
    s.setOrigin(0, 0);
    s.print(QString(), true);
    s.setFont(e->fontName, e->fontSize, e->fontBold, e->fontItalic, e->fontUnderline);
    s.foreColor = e->foreColor;

    const QPointF o = labelOrigin(n);
    const QRectF rect(o.x() + e->left, o.y() + e->top, width, height);
    doYield();
    // A rectangle cut back to nothing (the object lies within 60 twips of the next label) prints nothing.
    if (width <= 0 || height <= 0)
        return;
    s.drawRotated(*e, text, rect);
}

void Renderer::image(int index, int n) {
    const core::ImageElement* e = m_doc.graphicsboxes.find(index);
    if (!e)
        return;
    const QString fileName = e->viewer.picture();
    if (fileName.isEmpty())
        return;
    PrintSurface& s = m_surface;
    s.print(QStringLiteral(" "), true);

    const core::Picture* viewer = &e->viewer;
    if (startsWithImportMarker(fileName)) {
        const QString path = imageFileName(fileName, fields ? *fields : m_noFields);
        // Labels in a row that name the same file reuse the loaded picture; a new path loads
        // again.
        if (path != m_mergedPath || m_mergedViewer.picture() != path) {
            m_mergedPath = path;
            m_mergedViewer = core::Picture();
            if (!path.isEmpty())
                m_mergedViewer.setPicture(path);
        }
        // A merged picture that has no name or did not load leaves its place blank, and the label
        // goes on.
        if (m_mergedViewer.errCode() != 0 || path.isEmpty())
            return;
        viewer = &m_mergedViewer;
    }
    const QPointF o = labelOrigin(n);
    s.drawImage(*viewer, QRectF(o.x() + e->left, o.y() + e->top, e->width, e->height));
}

} // namespace print
