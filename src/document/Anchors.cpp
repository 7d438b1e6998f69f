// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Anchors.h"

#include "core/EditorState.h"
#include "core/Fonts.h"
#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"

#include <algorithm>
#include <cmath>

namespace document {

namespace {
// Converts bounds in twips to pixels for the band, keeps shapes and old-style lines on their
// anchor label, and sizes labels to their captions. syncAnchor reads the anchor, sets the band
// through setBand and then updates the shape or line that shares the anchor's index. fitToCaption
// measures with the font from textFont and rounds through captionSize.
std::int16_t px16(double twips, double tpp) {
    const auto v = core::roundHalfEven(twips / tpp);
    // Far-off coordinates stop at the 16-bit limits instead of wrapping round: 40000 becomes
    // 32767.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, -32768, 32767));
}
} // namespace

QRect bandRect(const QRectF& b) {
    const auto& m = core::ScreenMetrics::instance();
    const int l = px16(b.left(), m.twipsPerPixelX()), t = px16(b.top(), m.twipsPerPixelY());
    const int r = px16(b.left() + b.width(), m.twipsPerPixelX());
    const int bo = px16(b.top() + b.height(), m.twipsPerPixelY());
    // A QRect made from two points includes both, hence the -1: edges 10 and 30 give pixels 10 to
    // 29, a width of 20. setBand stores the 30 itself.
    return QRect(QPoint(l, t), QPoint(r - 1, bo - 1));
}

void setBand(core::EditorState& state, const QRectF& b) {
    const auto& m = core::ScreenMetrics::instance();
    state.bandLeft = px16(b.left(), m.twipsPerPixelX());
    state.bandTop = px16(b.top(), m.twipsPerPixelY());
    state.bandRight = px16(b.left() + b.width(), m.twipsPerPixelX());
    state.bandBottom = px16(b.top() + b.height(), m.twipsPerPixelY());
}

void syncAnchor(document::FormDocument& doc, core::EditorState& state, const core::ElementRef& ref) {
    const core::ElementBase* e = doc.element(ref);
    if (!e)
        return;
    setBand(state, QRectF(e->left, e->top, e->width, e->height));
    if (ref.family != core::FamilyId::Textbox)
        return;
    const QString& tag = e->tag;
    if (tag == QLatin1String("circle") || tag == QLatin1String("square")) {
        // Only the position is copied; the shape keeps its own size.
        doc.update<core::ShapeElement>(ref.index, [e](core::ShapeElement& s) {
            s.left = e->left;
            s.top = e->top;
        });
    } else if (tag == QLatin1String("hline") || tag == QLatin1String("vline")) {
        const bool horizontal = tag == QLatin1String("hline");
        doc.update<core::LineElement>(ref.index, [e, horizontal](core::LineElement& l) {
            if (horizontal) {
                // An anchor at left 100, top 200 and width 500 gives a line from (100, 248) to
                // (600, 248).
                l.x1 = e->left;
                l.y1 = e->top + 48;
                l.x2 = e->left + e->width;
                l.y2 = e->top + 48;
            } else {
                l.x1 = e->left + 45;
                l.y1 = e->top;
                l.x2 = e->left + 45;
                l.y2 = e->top + e->height;
            }
        });
    }
}

QFont textFont(const core::TextElement& e) {
    return core::elementFont(e.fontName, e.fontSize, e.fontBold, e.fontItalic, e.fontUnderline);
}

QSizeF captionSize(const QString& caption, const QFont& font) {
    const auto& m = core::ScreenMetrics::instance();
    QSizeF s = core::measureText(caption, font);
    // The small subtraction keeps a division error from adding a pixel: 3.0000000001 stays 3. At
    // 15 twips per pixel, 46 twips round up to 4 pixels, or 60 twips.
    const double w = std::ceil(s.width() / m.twipsPerPixelX() - 1e-9) * m.twipsPerPixelX();
    const double h = std::ceil(s.height() / m.twipsPerPixelY() - 1e-9) * m.twipsPerPixelY();
    return QSizeF(std::max(w, m.twipsPerPixelX()), std::max(h, m.twipsPerPixelY()));
}

void fitToCaption(core::TextElement& e) {
    if (!e.autoSize)
        return;
    QSizeF s = captionSize(e.caption, textFont(e));
    if (e.borderStyle != 0) {
        const auto& m = core::ScreenMetrics::instance();
        // One pixel of border on each side makes two per axis.
        s += QSizeF(2 * m.twipsPerPixelX(), 2 * m.twipsPerPixelY());
    }
    e.width = float(s.width());
    e.height = float(s.height());
}

} // namespace document
