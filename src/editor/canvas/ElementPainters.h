#pragma once
// Plain drawings of each element family on the canvas, in canvas pixels. The canvas uses them
// until another painter is set for a family (Canvas::setElementPainter).

#include "core/FormDocument.h"

class QPainter;

namespace editor::canvas {

class ElementPainters {
public:
    static void paintText(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref);
    static void paintShape(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref);
    static void paintLine(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref);
    static void paintImage(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref);
    static void paintRotated(QPainter& p, const core::FormDocument& doc, const core::ElementRef& ref);
};

} // namespace editor::canvas
