// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resizing the current image, square or circle with its sizing handles (a dotted band shows the
// proposed bounds while the button is held) and moving a line's ends with its two markers.
// Pointer offsets are twips relative to the handle's or marker's top-left corner.

#include <QPointF>
#include <Qt>

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class Resizing {
public:
    explicit Resizing(EditorContext& context) : m_context(context) {}

    // A press on handle k: the handles go, the band shows the current object's bounds.
    void handlePress(int k);
    // Movement with the pointer at offset p of handle k's top-left corner.
    void handleMove(int k, const QPointF& p, Qt::MouseButtons buttons);
    // Release: the object takes the band's bounds. A band dragged past the opposite edge is
    // turned the right way round, and an object never becomes narrower or lower than one pixel.
    void handleRelease(int k);

    // Movement with marker k held, the pointer at offset p of its top-left corner.
    void markerMove(int k, const QPointF& p, Qt::MouseButtons buttons);
    void markerRelease(int k, const QPointF& p, Qt::MouseButton button);

    // The current line's anchor covers the line's ends again (192 twips across where the line is
    // nearly horizontal or vertical); both markers are shown.
    static void fitAnchorToLine(EditorContext& context);

    bool resizing() const { return m_resizing; }

private:
    EditorContext& m_context;
    bool m_resizing = false;
};

} // namespace editor::canvas
