// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/ElementPainter.h"

#include "core/Fonts.h"
#include "core/RotatedText.h"
#include "core/ScreenMetrics.h"
#include "core/Styles.h"
#include "document/Anchors.h"
#include "document/FormDocument.h"
#include "editor/canvas/TextRuns.h"
#include "print/PainterSurface.h"
#include "print/SymbolObject.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace editor::canvas {

namespace {

// What makes an element's font (core::elementFont): the family, the pixel size and the styles.
struct FontKey {
    QString name;
    int pixelSize = 0;
    int styles = 0;
    bool operator==(const FontKey& o) const {
        return pixelSize == o.pixelSize && styles == o.styles && name == o.name;
    }
};
size_t qHash(const FontKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.name, k.pixelSize, k.styles);
}

struct CaptionKey {
    FontKey font;
    QString caption;
    bool operator==(const CaptionKey& o) const { return font == o.font && caption == o.caption; }
};
size_t qHash(const CaptionKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.caption);
}

// An element font with its metrics, and what a one-line caption measures in it.
struct TextFont {
    QFont font;
    QFontMetricsF metrics;
    // The advances of the printable ASCII characters, measured when first asked for (< 0: not
    // yet).
    mutable std::array<double, 95> ascii;
    double asciiAdvance(char16_t c) const {
        double& a = ascii[c - 0x20];
        if (a < 0)
            a = metrics.horizontalAdvance(QChar(c));
        return a;
    }
};

// Of a line cut at limit pixels from its start, what may show: the characters up to two ems
// past the limit (by their advances alone, which kerning changes by far less). Glyphs are
// placed from the start of the line, so those left show where the whole line puts them. Only
// printable ASCII is cut; any other line is kept whole.
QString visiblePart(const TextFont& f, const QString& line, double limit) {
    const double stop = limit + 2 * std::max(f.metrics.height(), double(f.font.pixelSize()));
    double x = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c < 0x20 || c > 0x7e)
            return line;
        if (x > stop)
            return line.left(i);
        x += f.asciiAdvance(c);
    }
    return line;
}

struct CutKey {
    FontKey font;
    QString caption;
    int limit = 0;
    bool operator==(const CutKey& o) const {
        return limit == o.limit && font == o.font && caption == o.caption;
    }
};
size_t qHash(const CutKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.caption, k.limit);
}
// Each measured when first asked for: most captions need only one of them.
struct CaptionMetrics {
    double advance(const TextFont& f, const QString& caption) {
        if (!m_advance)
            m_advance = f.metrics.horizontalAdvance(caption);
        return *m_advance;
    }
    // From the start of the base line.
    QRectF ink(const TextFont& f, const QString& caption) {
        if (!m_ink)
            m_ink = f.metrics.tightBoundingRect(caption);
        return *m_ink;
    }
    // Laid out as core::drawRotatedText does, in an empty rectangle at the origin.
    QRectF rotated(const TextFont& f, const QString& caption) {
        if (!m_rotated)
            m_rotated = f.metrics.boundingRect(
                QRectF(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip), caption);
        return *m_rotated;
    }
    std::optional<double> m_advance;
    std::optional<QRectF> m_ink, m_rotated;
};

// A caption of several lines laid out in a box of a size and alignment: the box of its lines
// from the box's top-left corner.
struct LinesKey {
    FontKey font;
    QString caption;
    double width = 0, height = 0;
    int align = 0;
    bool operator==(const LinesKey& o) const {
        return width == o.width && height == o.height && align == o.align && font == o.font &&
               caption == o.caption;
    }
};
size_t qHash(const LinesKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.caption, k.width, k.height, k.align);
}

// Building a font and its metrics (and measuring a caption) for every element on every repaint
// is most of what a repaint of text costs; the results only depend on the font's make and the
// caption, so they are kept, within bounds.
class TextMetricsCache {
public:
    static TextMetricsCache& instance() {
        static TextMetricsCache c;
        return c;
    }
    const TextFont& font(const QString& name, double pointSize, bool bold, bool italic, bool underline,
                         FontKey* keyOut = nullptr) {
        FontKey key;
        key.name = name;
        key.pixelSize = core::elementPixelSize(pointSize);
        key.styles = (bold ? 1 : 0) | (italic ? 2 : 0) | (underline ? 4 : 0);
        auto it = m_fonts.find(key);
        if (it == m_fonts.end()) {
            if (m_fonts.size() >= kMaxFonts) {
                m_fonts.clear();
                m_captions.clear();
                m_lines.clear();
                m_cut.clear();
            }
            const QFont f = core::elementFont(name, pointSize, bold, italic, underline);
            TextFont made{f, QFontMetricsF(f), {}};
            made.ascii.fill(-1);
            it = m_fonts.insert(key, made);
        }
        if (keyOut)
            *keyOut = key;
        return *it;
    }
    CaptionMetrics& caption(const FontKey& fontKey, const QString& caption) {
        CaptionKey key{fontKey, caption};
        auto it = m_captions.find(key);
        if (it == m_captions.end()) {
            if (m_captions.size() >= kMaxCaptions)
                m_captions.clear();
            it = m_captions.insert(key, CaptionMetrics{});
        }
        return *it;
    }
    // A caption cut at its box limit pixels from where its lines start, joined by line feeds
    // (what is drawn of a left-aligned caption that its box cuts).
    const QString& visibleLines(const FontKey& fontKey, const TextFont& f, const QString& caption,
                                double limit) {
        CutKey key{fontKey, caption, int(std::ceil(std::clamp(limit, -1.0, 1e6)))};
        auto it = m_cut.find(key);
        if (it == m_cut.end()) {
            if (m_cut.size() >= kMaxCut)
                m_cut.clear();
            QStringList lines = core::captionLines(caption);
            for (QString& line : lines)
                line = visiblePart(f, line, key.limit);
            it = m_cut.insert(key, lines.join(QLatin1Char('\n')));
        }
        return *it;
    }
    // The lines of a caption (core::captionLines) joined by line feeds.
    const QString& joinedLines(const QString& caption) {
        auto it = m_joined.find(caption);
        if (it == m_joined.end()) {
            if (m_joined.size() >= kMaxCaptions)
                m_joined.clear();
            it = m_joined.insert(caption, core::captionLines(caption).join(QLatin1Char('\n')));
        }
        return *it;
    }
    // Where the lines of caption lie when drawn in a box of size at its top (h: the horizontal
    // alignment), from the box's top-left corner.
    QRectF linesBounds(const FontKey& fontKey, const TextFont& f, const QString& caption, const QSizeF& size,
                       Qt::Alignment h) {
        LinesKey key{fontKey, caption, size.width(), size.height(), int(h)};
        auto it = m_lines.find(key);
        if (it == m_lines.end()) {
            if (m_lines.size() >= kMaxCaptions)
                m_lines.clear();
            const QRectF laid = f.metrics.boundingRect(QRectF(QPointF(0, 0), size), int(h | Qt::AlignTop),
                                                       joinedLines(caption));
            it = m_lines.insert(key, laid);
        }
        return *it;
    }

private:
    static constexpr qsizetype kMaxFonts = 256;
    // Enough for every caption of a large form (10,000 objects); beyond it they are measured afresh.
    static constexpr qsizetype kMaxCaptions = 32768;
    QHash<FontKey, TextFont> m_fonts;
    QHash<CaptionKey, CaptionMetrics> m_captions;
    QHash<QString, QString> m_joined;
    static constexpr qsizetype kMaxCut = 32768;
    QHash<CutKey, QString> m_cut;
    QHash<LinesKey, QRectF> m_lines;
};

const TextFont& elementTextFont(const core::TextElement& e, FontKey* key = nullptr) {
    return TextMetricsCache::instance().font(e.fontName, e.fontSize, e.fontBold, e.fontItalic,
                                             e.fontUnderline, key);
}
const TextFont& rotatedFont(const core::RotatedTextElement& e, FontKey* key = nullptr) {
    return TextMetricsCache::instance().font(e.fontName, e.fontSize, e.fontBold, e.fontItalic,
                                             e.fontUnderline, key);
}

// The name in the frame of a picture that is not there.
const TextFont& placeholderFont() {
    return TextMetricsCache::instance().font(QStringLiteral("Arial"), 8, false, false, false);
}

bool isAnchor(const core::TextElement& e) {
    const core::ObjectKind kind = core::kindFromTag(e.tag);
    return core::isShapeKind(kind) || core::isLineKind(kind);
}

bool oneLine(const QString& caption) {
    return !caption.contains(u'\r') && !caption.contains(u'\n');
}

// The pixels a fill of r covers without antialiasing: its corners rounded to the nearest pixel
// edge.
QRect fillPixels(const QRectF& r) {
    const int x1 = qRound(r.left()), y1 = qRound(r.top()), x2 = qRound(r.right()), y2 = qRound(r.bottom());
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// Every pixel a rectangle of ink touches, d pixels of room round it.
QRect touched(const QRectF& r, int d) {
    return r.normalized().toAlignedRect().adjusted(-d, -d, d, d);
}

bool isOpaque(const QColor& c) {
    return c.isValid() && c.alpha() == 255;
}

bool isSymbol(const core::TextElement& e) {
    return e.tag == QLatin1String("symbol");
}

// A symbol object: the symbol as it prints, fitted into its box, drawn by the printing code on a
// surface over this painter. Red when the box does not fit the label; data that cannot be
// encoded shows a red frame with libzint's message.
void paintSymbol(QPainter& p, const core::TextElement& e, const QRectF& r, double tx, double ty,
                 bool fitsLabel) {
    const auto symbol = print::shownSymbol(e);
    p.save();
    const QColor red(255, 0, 0);
    if (!symbol->ok) {
        p.setPen(QPen(red, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        QFont f = core::elementFont(QStringLiteral("Arial"), 8, false, false, false);
        p.setFont(f);
        p.setPen(red);
        p.setClipRect(r, Qt::IntersectClip);
        p.drawText(r.adjusted(2, 2, -2, -2), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap),
                   symbol->error);
        p.restore();
        return;
    }
    p.translate(r.topLeft());
    p.scale(1 / tx, 1 / ty);
    print::PainterSurface surface(p, 1 / tx);
    surface.beginDocument();
    const double scale = print::symbolFitScale(symbol->size, e.width, e.height);
    print::drawSymbol(surface, *symbol, scale, fitsLabel ? e.foreColor : core::rgbColour(255, 0, 0));
    surface.endDocument();
    p.restore();
}

void paintText(QPainter& p, const core::TextElement& e, const QRectF& r) {
    // An anchor is an invisible, transparent label over its shape or line.
    if (isAnchor(e))
        return;
    p.save();
    if (e.backStyle != 0)
        p.fillRect(r, core::toQColor(e.backColor));
    QRectF textRect = r;
    if (e.borderStyle != 0) {
        p.setPen(QPen(core::toQColor(core::kWindowTextColour), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        textRect = r.adjusted(1, 1, -1, -1);
    }
    FontKey key;
    const TextFont& tf = elementTextFont(e, &key);
    const QFont& font = tf.font;
    // The font is set by TextRuns where drawText draws; glyph runs carry their own.
    p.setPen(core::toQColor(e.foreColor));
    // A label that sizes itself to its caption holds its text; the others cut it at their edges.
    if (!e.autoSize)
        p.setClipRect(r, Qt::IntersectClip);
    if (oneLine(e.caption)) {
        // One line (the common case): placed by its advance, without a layout pass.
        const QFontMetricsF& fm = tf.metrics;
        double x = textRect.left();
        if (e.alignment == 1 || e.alignment == 2) {
            const double spare = textRect.width() -
                                 TextMetricsCache::instance().caption(key, e.caption).advance(tf, e.caption);
            x += e.alignment == 1 ? spare : spare / 2;
        }
        // Cut at its box, a left-aligned caption is laid out and drawn only as far as it shows.
        const bool cut = !e.autoSize && e.alignment == 0;
        TextRuns::drawLine(p, font, QPointF(x, textRect.top() + fm.ascent()),
                           cut ? TextMetricsCache::instance().visibleLines(key, tf, e.caption, r.right() - x)
                               : e.caption);
    } else {
        const Qt::Alignment h = e.alignment == 1   ? Qt::AlignRight
                                : e.alignment == 2 ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
        const bool cut = !e.autoSize && e.alignment == 0;
        TextRuns::drawLines(
            p, font, textRect, h,
            cut ? TextMetricsCache::instance().visibleLines(key, tf, e.caption, r.right() - textRect.left())
                : TextMetricsCache::instance().joinedLines(e.caption));
    }
    p.restore();
}

void paintShape(QPainter& p, const core::ShapeElement& s, const QRectF& r) {
    // Shape codes: 0 rectangle, 1 square, 2 oval, 3 circle, 4 and 5 rounded rectangle and square
    // (only 0 and 2 are made here; the others may come from older files).
    const bool ellipse = s.shape == 2 || s.shape == 3;
    const bool rounded = s.shape == 4 || s.shape == 5;
    const double radius = rounded ? std::min(r.width(), r.height()) / 6 : 0;
    auto outline = [&](const QRectF& box) {
        if (ellipse)
            p.drawEllipse(box);
        else if (rounded)
            p.drawRoundedRect(box, radius, radius);
        else
            p.drawRect(box);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, ellipse || rounded);
    const QBrush brush = core::fillBrush(s.fillStyle, core::toQColor(s.fillColor));
    if (brush.style() != Qt::NoBrush) {
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.setBrushOrigin(r.topLeft());
        outline(r);
    }
    const double w = s.borderWidth > 0 ? s.borderWidth : 1;
    const QPen pen = core::stylePen(s.borderStyle, w, core::toQColor(s.borderColor));
    if (pen.style() != Qt::NoPen) {
        // Inside solid lies within the box; the other styles run on its outer pixels.
        const QRectF edge =
            s.borderStyle == 6 ? core::insideStrokeRect(r, w) : r.adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        outline(edge);
    }
    p.restore();
}

// A rotated text as core::drawRotatedText draws it; a caption of one line from its kept glyph
// runs, turned with the painter.
void paintRotated(QPainter& p, const core::RotatedTextElement& e, const QRectF& rect, const QFont& font) {
    if (!oneLine(e.caption)) {
        core::drawRotatedText(p, e, rect, font);
        return;
    }
    p.save();
    if (e.backStyle != 0)
        p.fillRect(rect, core::toQColor(e.backColor));
    p.setPen(core::toQColor(e.foreColor));
    const int a = core::quarterAngle(e.angle);
    p.translate(rect.center());
    p.rotate(-a);
    const bool across = a == 90 || a == 270;
    const double w = across ? rect.height() : rect.width();
    const double h = across ? rect.width() : rect.height();
    TextRuns::drawText(p, font, QRectF(-w / 2.0, -h / 2.0, w, h),
                       int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip), e.caption);
    p.restore();
}

// Raster pictures scaled to the size they are shown at, so that a repaint copies pixels instead of
// scaling the whole picture again. Keyed by the picture's identity (a rotation or another file
// gives a new one) and the shown size; the cost is counted in kilobytes.
QImage scaledPicture(const QImage& image, const QSize& size) {
    static QCache<QString, QImage> cache(96 * 1024);
    const QString key = QStringLiteral("%1:%2x%3").arg(image.cacheKey()).arg(size.width()).arg(size.height());
    if (const QImage* hit = cache.object(key))
        return *hit;
    auto* scaled =
        new QImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                : QImage::Format_RGB32));
    const QImage out = *scaled;
    const int cost = int(std::max<qint64>(1, qint64(size.width()) * size.height() * 4 / 1024));
    cache.insert(key, scaled, cost);
    return out;
}

void paintImage(QPainter& p, const core::ImageElement& e, const QRectF& r) {
    p.save();
    if (!e.viewer.isEmpty() && r.width() >= 1 && r.height() >= 1) {
        // The picture is drawn from a copy scaled to the pixels it covers on the screen (at the
        // view's zoom too), so a photo of many megapixels is scaled once, not at every repaint.
        const QTransform& t = p.transform();
        const QRectF device = t.mapRect(r);
        const QSize shown(int(std::lround(device.width())), int(std::lround(device.height())));
        const bool cacheable = !e.viewer.isVector() && t.type() <= QTransform::TxScale &&
                               shown.width() >= 1 && shown.height() >= 1 && shown.width() <= 4096 &&
                               shown.height() <= 4096;
        if (cacheable && t.isIdentity())
            p.drawImage(QPointF(std::round(r.left()), std::round(r.top())),
                        scaledPicture(e.viewer.image(), shown));
        else if (cacheable)
            p.drawImage(r, scaledPicture(e.viewer.image(), shown));
        else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setClipRect(r, Qt::IntersectClip);
            e.viewer.draw(p, r);
        }
    } else {
        // No picture (an import placeholder or a file that could not be read): a frame that
        // shows where the image sits and what it names.
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        const QString name = e.tag.isEmpty() ? e.viewer.picture() : e.tag;
        if (!name.isEmpty()) {
            const TextFont& f = placeholderFont();
            p.setFont(f.font);
            p.setPen(QColor(96, 96, 96));
            const QString shown = f.metrics.elidedText(name, Qt::ElideLeft, std::max(0.0, r.width() - 4));
            p.drawText(r.adjusted(2, 2, -2, -2), int(Qt::AlignCenter | Qt::TextSingleLine), shown);
        }
    }
    p.restore();
}

} // namespace

QRectF ElementPainter::toPixels(const QRectF& t) const {
    return QRectF(t.left() / m_tx, t.top() / m_ty, t.width() / m_tx, t.height() / m_ty);
}

void ElementPainter::paint(QPainter& p, const document::FormDocument& doc,
                           const core::ElementRef& ref) const {
    switch (ref.family) {
    case core::FamilyId::Textbox:
        if (const auto* e = doc.textboxes.find(ref.index); e && e->visible) {
            const QRectF r = toPixels(QRectF(e->left, e->top, e->width, e->height));
            if (isSymbol(*e)) {
                const core::SheetFormat& f = doc.format();
                const bool fits = e->left >= 0 && e->top >= 0 && e->left + e->width <= f.labelWidth + 0.5f &&
                                  e->top + e->height <= f.labelHeight + 0.5f;
                paintSymbol(p, *e, r, m_tx, m_ty, fits);
            } else {
                paintText(p, *e, r);
            }
        }
        break;
    case core::FamilyId::Shapebox:
        if (const auto* s = doc.shapeboxes.find(ref.index); s && s->visible)
            paintShape(p, *s, toPixels(QRectF(s->left, s->top, s->width, s->height)));
        break;
    case core::FamilyId::Linebox:
        if (const auto* l = doc.lineboxes.find(ref.index); l && l->visible) {
            p.save();
            const QPen pen =
                core::stylePen(l->borderStyle == 0 ? 0 : l->borderStyle,
                               l->borderWidth > 0 ? l->borderWidth : 1, core::toQColor(l->borderColor));
            p.setPen(pen);
            p.drawLine(QPointF(l->x1 / m_tx, l->y1 / m_ty), QPointF(l->x2 / m_tx, l->y2 / m_ty));
            p.restore();
        }
        break;
    case core::FamilyId::Graphicsbox:
        if (const auto* e = doc.graphicsboxes.find(ref.index); e && e->visible)
            paintImage(p, *e, toPixels(QRectF(e->left, e->top, e->width, e->height)));
        break;
    case core::FamilyId::Rotextbox:
        if (const auto* e = doc.rotextboxes.find(ref.index); e && e->visible) {
            const QRectF r = toPixels(QRectF(e->left, e->top, e->width, e->height));
            paintRotated(p, *e, r, rotatedFont(*e).font);
        }
        break;
    }
}

ElementPainter::Area ElementPainter::area(const document::FormDocument& doc,
                                          const core::ElementRef& ref) const {
    Area a;
    switch (ref.family) {
    case core::FamilyId::Textbox: {
        const auto* e = doc.textboxes.find(ref.index);
        if (!e || !e->visible || isAnchor(*e))
            break;
        const QRectF r = toPixels(QRectF(e->left, e->top, e->width, e->height));
        if (isSymbol(*e)) {
            // Modules and text within the box, give or take the rounding of their edges.
            a.reach = touched(r, 2);
            break;
        }
        // The back, the border (a one-pixel pen on the edge) and the text, cut at the edges
        // unless the label sizes itself to its caption.
        if (e->backStyle != 0)
            a.reach |= fillPixels(r);
        if (e->borderStyle != 0)
            a.reach |= touched(r, 1);
        if (!e->caption.isEmpty() && !e->autoSize) {
            a.reach |= fillPixels(r);
        } else if (!e->caption.isEmpty()) {
            // Where the ink lies, give or take the rounding of the glyphs' places.
            const QRectF textRect = e->borderStyle != 0 ? r.adjusted(1, 1, -1, -1) : r;
            FontKey key;
            const TextFont& tf = elementTextFont(*e, &key);
            const QFontMetricsF& fm = tf.metrics;
            if (oneLine(e->caption)) {
                CaptionMetrics& cm = TextMetricsCache::instance().caption(key, e->caption);
                double x = textRect.left();
                if (e->alignment == 1 || e->alignment == 2) {
                    const double spare = textRect.width() - cm.advance(tf, e->caption);
                    x += e->alignment == 1 ? spare : spare / 2;
                }
                const double baseline = textRect.top() + fm.ascent();
                QRectF ink = cm.ink(tf, e->caption).translated(x, baseline);
                if (e->fontUnderline)
                    ink |= QRectF(x, baseline, cm.advance(tf, e->caption),
                                  fm.underlinePos() + 2 * fm.lineWidth() + 1);
                a.reach |= touched(ink, 1);
            } else {
                const Qt::Alignment h = e->alignment == 1   ? Qt::AlignRight
                                        : e->alignment == 2 ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
                // The same layout at every place: measured once for the box's size.
                const QRectF laid = TextMetricsCache::instance()
                                        .linesBounds(key, tf, e->caption, textRect.size(), h)
                                        .translated(textRect.topLeft());
                // Glyphs may stand out of their lines' boxes by part of an em.
                a.reach |= touched(laid | textRect, tf.font.pixelSize() / 2 + 3);
            }
        }
        if (e->backStyle != 0 && isOpaque(core::toQColor(e->backColor)))
            a.opaque = fillPixels(r);
        break;
    }
    case core::FamilyId::Shapebox: {
        const auto* s = doc.shapeboxes.find(ref.index);
        if (!s || !s->visible)
            break;
        const QRectF r = toPixels(QRectF(s->left, s->top, s->width, s->height));
        // The pen runs half a pixel inside the edge, or inside the box (inside solid); with
        // miter corners its outline is a rectangle half its width beyond that line.
        const double w = s->borderWidth > 0 ? s->borderWidth : 1;
        const QRectF outer = r.adjusted(-(w - 1) / 2, -(w - 1) / 2, (w - 1) / 2, (w - 1) / 2) | r;
        const bool smooth = s->shape == 2 || s->shape == 3 || s->shape == 4 || s->shape == 5;
        if (smooth) {
            // Antialiased, and round a tight bend a miter join juts out by up to the pen's width.
            a.reach = touched(r, int(std::ceil(w)) + 1);
        } else {
            // Without antialiasing a pixel is painted when its centre lies inside (give or take
            // the rasteriser's fixed point).
            a.reach = touched(outer.adjusted(0.45, 0.45, -0.45, -0.45), 0);
        }
        const bool plain = !smooth;
        const QBrush brush = core::fillBrush(s->fillStyle, core::toQColor(s->fillColor));
        if (plain && brush.style() == Qt::SolidPattern && isOpaque(brush.color())) {
            // A solid rectangle: every pixel wholly inside it is filled.
            const QRect inner(QPoint(int(std::ceil(r.left())), int(std::ceil(r.top()))),
                              QPoint(int(std::floor(r.right())) - 1, int(std::floor(r.bottom())) - 1));
            if (inner.isValid())
                a.opaque = inner;
        }
        break;
    }
    case core::FamilyId::Linebox: {
        const auto* l = doc.lineboxes.find(ref.index);
        if (!l || !l->visible)
            break;
        const QPointF p1(l->x1 / m_tx, l->y1 / m_ty), p2(l->x2 / m_tx, l->y2 / m_ty);
        const double w = l->borderWidth > 0 ? l->borderWidth : 1;
        a.reach = touched(QRectF(p1, p2), int(std::ceil(w)) + 2);
        break;
    }
    case core::FamilyId::Graphicsbox: {
        const auto* e = doc.graphicsboxes.find(ref.index);
        if (!e || !e->visible)
            break;
        const QRectF r = toPixels(QRectF(e->left, e->top, e->width, e->height));
        if (!e->viewer.isEmpty() && r.width() >= 1 && r.height() >= 1) {
            const QSize shown(int(std::lround(r.width())), int(std::lround(r.height())));
            if (!e->viewer.isVector() && shown.width() <= 4096 && shown.height() <= 4096) {
                // The scaled picture, copied at the rounded corner.
                a.reach = QRect(QPoint(int(std::round(r.left())), int(std::round(r.top()))), shown);
                if (!e->viewer.image().hasAlphaChannel())
                    a.opaque = a.reach;
            } else {
                a.reach = touched(r, 1);
            }
        } else {
            // The frame and the name centred in it, which may stand out of a small frame.
            a.reach = touched(r, 2);
            if (!(e->tag.isEmpty() ? e->viewer.picture() : e->tag).isEmpty()) {
                a.reach |= touched(r, int(std::ceil(placeholderFont().metrics.height())) + 2);
            }
        }
        break;
    }
    case core::FamilyId::Rotextbox: {
        const auto* e = doc.rotextboxes.find(ref.index);
        if (!e || !e->visible)
            break;
        const QRectF r = toPixels(QRectF(e->left, e->top, e->width, e->height));
        if (e->backStyle != 0)
            a.reach = fillPixels(r);
        if (!e->caption.isEmpty()) {
            // The caption's ink in the frame where it reads left to right (as core::drawRotatedText
            // places it: from the reading start, centred across the line), turned as drawn.
            FontKey key;
            const TextFont& tf = rotatedFont(*e, &key);
            const QFontMetricsF& fm = tf.metrics;
            CaptionMetrics& cm = TextMetricsCache::instance().caption(key, e->caption);
            const int angle = core::quarterAngle(e->angle);
            const bool across = angle == 90 || angle == 270;
            const double w = across ? r.height() : r.width();
            const double h = across ? r.width() : r.height();
            const QRectF local(-w / 2, -h / 2, w, h);
            // Left-aligned and centred across: the same box moved to the rectangle's reading start.
            const QRectF laid = cm.rotated(tf, e->caption).translated(local.left(), local.center().y());
            QRectF ink = laid;
            if (oneLine(e->caption)) {
                ink |= cm.ink(tf, e->caption).translated(laid.left(), laid.top() + fm.ascent());
                if (e->fontUnderline)
                    ink |= QRectF(laid.left(), laid.top() + fm.ascent(), cm.advance(tf, e->caption),
                                  fm.underlinePos() + 2 * fm.lineWidth() + 1);
                // Room for the rounding of where the line falls and for the turned glyphs' outlines.
                ink.adjust(-1, -1, 1, 1);
            } else {
                // Glyphs may stand out of their lines' boxes by part of an em.
                const double d = tf.font.pixelSize() / 2 + 3;
                ink.adjust(-d, -d, d, d);
            }
            QTransform t;
            t.translate(r.center().x(), r.center().y());
            t.rotate(-angle);
            a.reach |= touched(t.mapRect(ink), 1);
        }
        if (e->backStyle != 0 && isOpaque(core::toQColor(e->backColor)))
            a.opaque = fillPixels(r);
        break;
    }
    }
    return a;
}

void ElementPainter::paintAll(QPainter& p, const document::FormDocument& doc, const QRectF& clip) const {
    for (const core::ElementRef& ref : doc.stackingOrder()) {
        if (!clip.isEmpty()) {
            // Lines and borders reach a few pixels beyond their bounds.
            const QRectF area = toPixels(doc.bounds(ref)).adjusted(-12, -12, 12, 12);
            if (!area.intersects(clip))
                continue;
        }
        paint(p, doc, ref);
    }
}

} // namespace editor::canvas
