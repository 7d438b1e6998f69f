// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse on the canvas: a press on a visible handle resizes, on a line-end marker moves a line
// end, on an unlocked object starts a drag at once (its outline follows the pointer and the
// release drops it), on a locked object is a click for the locking code, and on the empty canvas
// clears the selection. With several objects selected (editor/Selection): Shift or Ctrl+click
// adds an object or takes it out, a drag on the empty canvas draws a band that selects what it
// encloses (Shift or Ctrl add to the selection), and a drag of any selected object moves all of
// them but the locked ones as one step.

#include "core/ObjectKind.h"
#include "document/Arrange.h"
#include "editor/canvas/Dragging.h"
#include "editor/canvas/Resizing.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <optional>

class QAction;
class QMouseEvent;

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class Canvas;

class CanvasMouse : public QObject {
    Q_OBJECT
public:
    CanvasMouse(EditorContext& context, Canvas& canvas, QAction* locked = nullptr);

    Dragging& dragging() { return m_dragging; }
    Resizing& resizing() { return m_resizing; }
    // The object being dragged, if a drag is under way.
    std::optional<core::ElementRef> dragSource() const { return m_source; }

signals:
    // A click (press and release) on an object that is locked in place.
    void lockedObjectClicked(core::ElementRef ref);

private:
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);
    void updateOutline(const QPoint& pointer);
    void updateCursor(const QPointF& twips);
    std::optional<core::ElementRef> targetAt(const QPoint& pixel) const;
    // Whether the canvas itself is what lies under a canvas pixel.
    bool overCanvas(const QPoint& pixel) const;

    EditorContext& m_context;
    Canvas& m_canvas;
    Dragging m_dragging;
    Resizing m_resizing;

    // The selected objects that are not locked.
    document::Objects movableSelection() const;

    // Pixels the pointer moves before a press on the empty canvas draws a band, or a press on a
    // selection drags it.
    static constexpr int kBandStart = 3;

    enum class Mode { None, Drag, Handle, Marker, Empty, Locked, GroupDrag, Toggled };
    Mode m_mode = Mode::None;
    int m_index = -1; // handle or marker held
    std::optional<core::ElementRef> m_source;
    QPoint m_pressPixel;
    bool m_adding = false; // Shift or Ctrl held at the press
    QRect m_sourcePixels;
};

} // namespace editor::canvas
