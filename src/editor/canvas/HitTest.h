// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lies under a point of the canvas (twips, label coordinates): the decorations in front,
// then the objects that take the mouse, front to back. Shapes and lines take no mouse input:
// their anchor labels do.

#include "document/FormDocument.h"

#include <QPointF>
#include <optional>

namespace editor {
struct Decorations;
}

namespace editor::canvas {

class HitTest {
public:
    // The frontmost visible Textbox, Graphicsbox or Rotextbox element whose bounds hold p.
    static std::optional<core::ElementRef> objectAt(const document::FormDocument& doc, const QPointF& p);
    // The visible handle (0 .. 7) that holds p, the one drawn last first; -1 for none.
    // zoom: the canvas's, at which handles and markers keep their size on screen.
    static int handleAt(const Decorations& d, const QPointF& p, double zoom = 1.0);
    // The visible line-end marker (0 or 1) that holds p; -1 for none.
    static int markerAt(const Decorations& d, const QPointF& p, double zoom = 1.0);
};

} // namespace editor::canvas
