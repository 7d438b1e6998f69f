// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/objects/ToolIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace editor::objects {

namespace {

// Paints the tool buttons' pictures in code, at whatever size is asked for. toolPicture starts
// from a transparent pixmap, has drawFace lay down the button face and then has drawGlyph draw the
// object kind in an inset rectangle on top. Both work on the same painter, whose pen, brush and
// antialiasing carry over from one step to the next, so the order of the calls matters. The
// pressed state swaps the light and black edges and shifts the drawing.
void drawFace(QPainter& p, const QRect& r, bool pressed) {
    p.fillRect(r, QColor(192, 192, 192));
    const QColor light = Qt::white, dark(128, 128, 128), black = Qt::black;
    const QColor topLeft = pressed ? black : light, bottomRight = pressed ? light : black;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the first pair, so the two corners that the pairs share take this colour.
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(dark);
    // The inner grey line is the shadow: along the top and left when sunken, along the bottom and
    // right when raised.
    if (pressed) {
        p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    } else {
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

void drawGlyph(QPainter& p, core::ObjectKind kind, const QRectF& g) {
    using K = core::ObjectKind;
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 0, 0);
    switch (kind) {
    case K::Text: {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(int(g.height()));
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(g, Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case K::RotatedText: {
        // A letter lying on its side with an arrow that shows the turn.
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(int(g.height() * 1.1));
        f.setBold(true);
        // The saved state undoes the move and the turn before the arrow is drawn, which uses the
        // unrotated coordinates of g.
        p.save();
        p.translate(g.left() + g.width() * 0.35, g.center().y());
        p.rotate(90);
        p.setFont(f);
        p.setPen(QColor(0, 0, 128));
        // The origin is now the letter's centre and the axes are turned, so the rectangle is
        // centred on 0,0 with width and height swapped: for g of 14.4 x 13.2 it is 13.2 x 14.4.
        p.drawText(QRectF(-g.height() / 2, -g.width() / 2, g.height(), g.width()), Qt::AlignCenter,
                   QStringLiteral("T"));
        p.restore();
        QPainterPath arc;
        const QRectF ar(g.right() - g.width() * 0.45, g.top(), g.width() * 0.45, g.height() * 0.8);
        arc.arcMoveTo(ar, 90);
        // Qt measures angles counter-clockwise from three o'clock, so this starts at the top and
        // sweeps 150 degrees clockwise, ending at -60 degrees on the lower right.
        arc.arcTo(ar, 90, -150);
        p.setPen(QPen(QColor(128, 0, 0), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        // Taking the arc's end point keeps the arrow head attached at any size; the head itself is
        // a fixed 5 wide and 3.5 high.
        const QPointF tip = arc.currentPosition();
        p.setBrush(QColor(128, 0, 0));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({tip + QPointF(-2.5, -1), tip + QPointF(2.5, -1), tip + QPointF(0, 2.5)}));
        break;
    }
    case K::Image: {
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(160, 208, 255));
        p.drawRect(g.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 0));
        // Both sides are taken from the width, so the disc stays round when g is not square.
        p.drawEllipse(QRectF(g.left() + g.width() * 0.6, g.top() + g.height() * 0.15, g.width() * 0.25,
                             g.width() * 0.25));
        QPainterPath hill;
        hill.moveTo(g.left() + 1, g.bottom() - 1);
        hill.lineTo(g.left() + g.width() * 0.35, g.top() + g.height() * 0.4);
        hill.lineTo(g.left() + g.width() * 0.6, g.bottom() - g.height() * 0.3);
        hill.lineTo(g.left() + g.width() * 0.75, g.top() + g.height() * 0.55);
        hill.lineTo(g.right() - 1, g.bottom() - 1);
        hill.closeSubpath();
        p.setBrush(QColor(0, 128, 0));
        p.drawPath(hill);
        break;
    }
    case K::Line:
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(g.bottomLeft() + QPointF(1, -1), g.topRight() + QPointF(-1, 1));
        break;
    case K::Square:
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(g.adjusted(1, 2, -1, -2));
        break;
    case K::Circle:
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(g.adjusted(0.5, 2, -0.5, -2));
        break;
    case K::BarCode: {
        p.setRenderHint(QPainter::Antialiasing, false);
        const int widths[] = {1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 1};
        double x = g.left();
        bool bar = true;
        // Widths alternate between bar and gap, starting with a bar. A strip may pass the right
        // edge by one pixel at most: with g from 4.8 to 19.2, eleven strips end at 19.8 and the
        // twelfth, a gap that would reach 20.8, is left out.
        for (int w : widths) {
            if (x + w > g.right() + 1)
                break;
            if (bar)
                p.fillRect(QRectF(x, g.top(), w, g.height()), ink);
            x += w;
            bar = !bar;
        }
        break;
    }
    case K::Symbol: {
        // A small QR Code: three finder squares and a few modules.
        p.setRenderHint(QPainter::Antialiasing, false);
        // The symbol is 9 modules square, and a whole number of pixels per module keeps them
        // equal. For g of 14.4 x 13.2, 13.2 / 9 is rounded down to 1, and the 9-pixel symbol is
        // centred in the rest.
        const double m = std::max(1.0, std::floor(std::min(g.width(), g.height()) / 9));
        const QPointF o(g.left() + (g.width() - 9 * m) / 2, g.top() + (g.height() - 9 * m) / 2);
        auto finder = [&](double x, double y) {
            p.fillRect(QRectF(o.x() + x * m, o.y() + y * m, 3 * m, 3 * m), ink);
            p.fillRect(QRectF(o.x() + (x + 1) * m, o.y() + (y + 1) * m, m, m), Qt::white);
        };
        finder(0, 0);
        finder(6, 0);
        finder(0, 6);
        // Pairs are column and row, counted from 0 to 8 in modules.
        const int modules[][2] = {{4, 1}, {4, 3}, {3, 4}, {5, 4}, {7, 4}, {4, 5},
                                  {6, 6}, {8, 6}, {5, 7}, {7, 8}, {4, 8}};
        for (const auto& mod : modules)
            p.fillRect(QRectF(o.x() + mod[0] * m, o.y() + mod[1] * m, m, m), ink);
        break;
    }
    case K::Postnet: {
        p.setRenderHint(QPainter::Antialiasing, false);
        const bool tall[] = {true, false, true, false, false, true, true, false, true, true};
        double x = g.left();
        // Bars are 1 wide and start 2 apart, so a narrow rectangle shows fewer of them: with g
        // from 4.8 to 19.2, eight of the ten fit.
        for (bool t : tall) {
            if (x + 1 > g.right() + 1)
                break;
            const double h = t ? g.height() : g.height() * 0.45;
            // Measured up from the bottom, so short and tall bars share a base line.
            p.fillRect(QRectF(x, g.bottom() - h, 1, h), ink);
            x += 2;
        }
        break;
    }
    // A kind without a drawing leaves the bare button face.
    default:
        break;
    }
}

} // namespace

QPixmap toolPicture(core::ObjectKind kind, bool pressed, const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // QRect's right() and bottom() are the last pixels inside it: in a 24 x 22 picture the face
    // covers columns 0 to 22 and rows 0 to 20, and the last column and row stay transparent.
    const QRect r(0, 0, size.width() - 1, size.height() - 1);
    // Has to come first: it fills the whole face, and its edges are drawn before drawGlyph turns
    // antialiasing on.
    drawFace(p, r, pressed);
    const int off = pressed ? 1 : 0;
    // A fifth of the size on each side, but at least 3 pixels: 24 x 22 gives margins of 4.8 and
    // 4.4 and leaves 14.4 x 13.2 for the drawing.
    const double mx = std::max(3.0, size.width() * 0.2), my = std::max(3.0, size.height() * 0.2);
    drawGlyph(p, kind, QRectF(mx + off, my + off, size.width() - 2 * mx, size.height() - 2 * my));
    return pm;
}

} // namespace editor::objects
