// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the elements of a form on the canvas: text labels (text, bar code and POSTNET objects),
// shapes, lines, images and rotated texts, in pixel space. Pens and brushes come from
// core::Styles, the mapping that printing uses too. Anchor labels draw nothing of their own.

#include "core/ObjectKind.h"

#include <QRect>
#include <QRectF>

class QPainter;

namespace document {
class FormDocument;
}

namespace editor::canvas {

class ElementPainter {
public:
    // twipsPerPixelX/Y: the scale from the document's twips to the painter's pixels.
    ElementPainter(double twipsPerPixelX, double twipsPerPixelY)
        : m_tx(twipsPerPixelX), m_ty(twipsPerPixelY) {}

    // Paints one element; a missing or hidden element paints nothing.
    void paint(QPainter& painter, const document::FormDocument& doc, const core::ElementRef& ref) const;
    // Paints every element in stacking order (back to front) whose area meets clip (pixels; an
    // empty clip paints all).
    void paintAll(QPainter& painter, const document::FormDocument& doc, const QRectF& clip = QRectF()) const;

    // What paint() does to the pixels of a painter without a transformation or antialiasing of
    // its own (the canvas's): reach holds every pixel it may change; inside opaque (possibly
    // empty) it surely paints opaque colour, so that nothing behind the element shows there.
    // Both are empty for an element that draws nothing.
    struct Area {
        QRect reach;
        QRect opaque;
    };
    Area area(const document::FormDocument& doc, const core::ElementRef& ref) const;

    // The pixel rectangle of a twips rectangle.
    QRectF toPixels(const QRectF& twips) const;

private:
    double m_tx = 15;
    double m_ty = 15;
};

} // namespace editor::canvas
