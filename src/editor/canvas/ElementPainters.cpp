/*
 * Draws one element at a time, with one static function for each element family. A function looks
 * its element up by ref.index in its own container of the document and paints nothing if it is not
 * there; ref.family is not checked, so the caller has to choose the function that fits. Twips go
 * through Canvas::pixelRect or Canvas::pixelPoint before anything is drawn. Pen, brush, font, clip
 * and render hints set here are undone by save and restore, and visibility is not tested.
 */
#include "editor/canvas/ElementPainters.h"

#include "core/Fonts.h"
#include "core/RotatedText.h"
#include "core/Styles.h"
#include "editor/canvas/Canvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace editor::canvas {

void ElementPainters::paintText(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref) {
    const core::TextElement* e = doc.textboxes.find(ref.index);
    if (!e)
        return;
    const QRect r = Canvas::pixelRect(QRectF(e->left, e->top, e->width, e->height));
    if (r.isEmpty())
        return;
    p.save();
    // The last text line can start inside the box and end below it; the clip cuts it off at the
    // box edge.
    p.setClipRect(r);
    if (e->backStyle == 1)
        p.fillRect(r, core::toQColor(e->backColor));
    if (!e->caption.isEmpty()) {
        const QFont f = core::elementFont(e->fontName, e->fontSize, e->fontBold, e->fontItalic, e->fontUnderline);
        p.setFont(f);
        p.setPen(core::toQColor(e->foreColor));
        const QFontMetricsF fm(f);
        const Qt::Alignment h = e->alignment == 1 ? Qt::AlignRight : e->alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        double y = r.top();
        for (const QString& line : core::captionLines(e->caption)) {
            // The test looks at the top of the line, so a partly visible line is still drawn. With
            // top 0, height 20 and a line height of 15, lines start at 0 and 15; the next, at 30,
            // lies past bottom 19 and ends the loop.
            if (y > r.bottom())
                break;
            p.drawText(QRectF(r.left(), y, r.width(), fm.height()), int(h | Qt::AlignTop), line);
            y += fm.height();
        }
    }
    if (e->borderStyle == 1) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one column and one row more than its rectangle's size.
        // Without the -1 the right and bottom edges would fall outside the clip and vanish.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

void ElementPainters::paintShape(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref) {
    const core::ShapeElement* e = doc.shapeboxes.find(ref.index);
    if (!e)
        return;
    QRectF r = Canvas::pixelRect(QRectF(e->left, e->top, e->width, e->height));
    if (r.isEmpty())
        return;
    p.save();
    // Values below 2 are drawn as plain rectangles, whose straight edges need no smoothing.
    p.setRenderHint(QPainter::Antialiasing, e->shape >= 2);
    const double width = std::max<double>(1, e->borderWidth);
    QPen pen = core::stylePen(e->borderStyle, width, core::toQColor(e->borderColor));
    // Qt centres a stroke on the outline, so half the width would lie outside r; for this style
    // the rectangle is first adjusted to the pen width.
    if (e->borderStyle == 6)
        r = core::insideStrokeRect(r, width);
    p.setPen(pen);
    p.setBrush(core::fillBrush(e->fillStyle, core::toQColor(e->fillColor)));
    switch (e->shape) {
    case 2:
    case 3:
        p.drawEllipse(r);
        break;
    case 4:
    case 5:
        // The corner radii follow the box: 80 x 40 pixels gives 10 across and 5 down.
        p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
        break;
    default:
        p.drawRect(r);
        break;
    }
    p.restore();
}

void ElementPainters::paintLine(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref) {
    const core::LineElement* e = doc.lineboxes.find(ref.index);
    if (!e)
        return;
    p.save();
    p.setPen(core::stylePen(e->borderStyle, std::max<double>(1, e->borderWidth), core::toQColor(e->borderColor)));
    // There is no test for an empty rectangle here, because a horizontal or vertical line has no
    // height or no width and must still show.
    p.drawLine(Canvas::pixelPoint(QPointF(e->x1, e->y1)), Canvas::pixelPoint(QPointF(e->x2, e->y2)));
    p.restore();
}

void ElementPainters::paintImage(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref) {
    const core::ImageElement* e = doc.graphicsboxes.find(ref.index);
    if (!e)
        return;
    const QRect r = Canvas::pixelRect(QRectF(e->left, e->top, e->width, e->height));
    if (r.isEmpty())
        return;
    if (!e->viewer.isEmpty()) {
        e->viewer.draw(p, QRectF(r));
        return;
    }
    // An image without a picture (an import placeholder, a file that could not be loaded) still
    // shows where it lies, so it can be found and selected.
    p.save();
    p.setPen(QPen(QColor(128, 128, 128), 0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void ElementPainters::paintRotated(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref) {
    const core::RotatedTextElement* e = doc.rotextboxes.find(ref.index);
    if (!e)
        return;
    const QRect r = Canvas::pixelRect(QRectF(e->left, e->top, e->width, e->height));
    if (r.isEmpty())
        return;
    p.save();
    p.setClipRect(r);
    core::drawRotatedText(p, *e, QRectF(r), core::rotatedTextFont(*e));
    p.restore();
}

} // namespace editor::canvas
