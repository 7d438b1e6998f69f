// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the grid redraw draws on: lines and numbers in twips, label coordinates. The canvas
// draws them into its persistent grid image; tests record them.

#include <QPointF>
#include <QString>

namespace editor::canvas {

class GridSurface {
public:
    virtual ~GridSurface() = default;
    // A solid line one pixel wide in the drawing colour, from a to b (twips).
    virtual void line(const QPointF& a, const QPointF& b) = 0;
    // A number text whose top-left corner is at topLeft (twips), transparent background.
    virtual void text(const QPointF& topLeft, const QString& text) = 0;
};

} // namespace editor::canvas
