#include "editor/objects/ElementPainter.h"

#include "core/Fonts.h"
#include "core/FormDocument.h"
#include "core/RotatedText.h"
#include "core/Styles.h"
#include "editor/objects/Anchors.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace editor::objects {

namespace {

void paintText(QPainter& p, const core::TextElement& e, const QRectF& r) {
    const core::ObjectKind kind = core::kindFromTag(e.tag);
    // An anchor is an invisible, transparent label over its shape or line.
    if (core::isShapeKind(kind) || core::isLineKind(kind))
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
    const QFont font = textFont(e);
    p.setFont(font);
    p.setPen(core::toQColor(e.foreColor));
    // A label that sizes itself to its caption holds its text; the others cut it at their edges.
    if (!e.autoSize)
        p.setClipRect(r, Qt::IntersectClip);
    if (!e.caption.contains(u'\r') && !e.caption.contains(u'\n')) {
        // One line (the common case): placed by its advance, without a layout pass.
        const QFontMetricsF fm(font);
        double x = textRect.left();
        if (e.alignment == 1 || e.alignment == 2) {
            const double spare = textRect.width() - fm.horizontalAdvance(e.caption);
            x += e.alignment == 1 ? spare : spare / 2;
        }
        p.drawText(QPointF(x, textRect.top() + fm.ascent()), e.caption);
    } else {
        const Qt::Alignment h =
            e.alignment == 1 ? Qt::AlignRight : e.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        p.drawText(textRect, int(h | Qt::AlignTop), core::captionLines(e.caption).join(QLatin1Char('\n')));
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
        const QRectF edge = s.borderStyle == 6 ? core::insideStrokeRect(r, w) : r.adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        outline(edge);
    }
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
    auto* scaled = new QImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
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
        const QSize shown(int(std::lround(r.width())), int(std::lround(r.height())));
        const bool cacheable = !e.viewer.isVector() && p.transform().isIdentity() && shown.width() <= 4096 &&
                               shown.height() <= 4096;
        if (cacheable)
            p.drawImage(QPointF(std::round(r.left()), std::round(r.top())), scaledPicture(e.viewer.image(), shown));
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
            QFont f = core::elementFont(QStringLiteral("Arial"), 8, false, false, false);
            p.setFont(f);
            p.setPen(QColor(96, 96, 96));
            const QString shown = QFontMetricsF(f).elidedText(name, Qt::ElideLeft, std::max(0.0, r.width() - 4));
            p.drawText(r.adjusted(2, 2, -2, -2), int(Qt::AlignCenter | Qt::TextSingleLine), shown);
        }
    }
    p.restore();
}

} // namespace

QRectF ElementPainter::toPixels(const QRectF& t) const {
    return QRectF(t.left() / m_tx, t.top() / m_ty, t.width() / m_tx, t.height() / m_ty);
}

void ElementPainter::paint(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref) const {
    switch (ref.family) {
    case core::FamilyId::Textbox:
        if (const auto* e = doc.textboxes.find(ref.index); e && e->visible)
            paintText(p, *e, toPixels(QRectF(e->left, e->top, e->width, e->height)));
        break;
    case core::FamilyId::Shapebox:
        if (const auto* s = doc.shapeboxes.find(ref.index); s && s->visible)
            paintShape(p, *s, toPixels(QRectF(s->left, s->top, s->width, s->height)));
        break;
    case core::FamilyId::Linebox:
        if (const auto* l = doc.lineboxes.find(ref.index); l && l->visible) {
            p.save();
            const QPen pen = core::stylePen(l->borderStyle == 0 ? 0 : l->borderStyle,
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
            core::drawRotatedText(p, *e, r, core::rotatedTextFont(*e));
        }
        break;
    }
}

void ElementPainter::paintAll(QPainter& p, const core::FormDocument& doc, const QRectF& clip) const {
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

} // namespace editor::objects
