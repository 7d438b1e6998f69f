// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/CanvasMouse.h"

#include "document/History.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/HitTest.h"

#include <QMouseEvent>

namespace editor::canvas {

CanvasMouse::CanvasMouse(EditorContext& context, Canvas& canvas, QAction* locked)
    : QObject(&canvas), m_context(context), m_canvas(canvas), m_dragging(context), m_resizing(context) {
    m_dragging.setLockedAction(locked);
    connect(&canvas, &Canvas::mousePressed, this, &CanvasMouse::pressed);
    connect(&canvas, &Canvas::mouseMoved, this, &CanvasMouse::moved);
    connect(&canvas, &Canvas::mouseReleased, this, &CanvasMouse::released);
}

std::optional<core::ElementRef> CanvasMouse::targetAt(const QPoint& pixel) const {
    return HitTest::objectAt(m_context.document(), m_canvas.view().twipsPoint(pixel));
}

bool CanvasMouse::overCanvas(const QPoint& pixel) const {
    if (!m_canvas.rect().contains(pixel))
        return false;
    QWidget* parent = m_canvas.parentWidget();
    if (!parent)
        return true;
    QWidget* top = parent->childAt(m_canvas.mapToParent(pixel));
    return top == &m_canvas || (top && m_canvas.isAncestorOf(top));
}

void CanvasMouse::pressed(QMouseEvent* event) {
    if (m_mode != Mode::None)
        return; // a second button while one is held
    // A press starts a new run: one drag is one undo step, however many moves make it.
    if (document::History* h = document::History::of(m_context.document()))
        h->endRun();
    const QPoint px = event->position().toPoint();
    const QPointF tw = m_canvas.view().twipsPoint(px);
    Decorations& d = m_context.decorations();
    if (int h = HitTest::handleAt(d, tw, m_canvas.view().zoom()); h >= 0) {
        m_mode = Mode::Handle;
        m_index = h;
        m_resizing.handlePress(h);
        return;
    }
    // Everything but the handles answers the left button only.
    if (event->button() != Qt::LeftButton)
        return;
    if (int k = HitTest::markerAt(d, tw, m_canvas.view().zoom()); k >= 0) {
        m_mode = Mode::Marker;
        m_index = k;
        return;
    }
    const auto hit = targetAt(px);
    const core::ElementBase* e = hit ? m_context.document().element(*hit) : nullptr;
    if (!e) {
        m_mode = Mode::Empty;
        return;
    }
    if (e->dragMode == 0) {
        m_mode = Mode::Locked;
        m_source = hit;
        return;
    }
    // An unlocked object: the drag starts at once and its first drag-over is over itself.
    m_mode = Mode::Drag;
    m_source = hit;
    m_pressPixel = px;
    m_sourcePixels = m_canvas.view().pixelRect(m_context.document().bounds(*hit));
    m_dragging.dragOver(*hit, tw - QPointF(e->left, e->top));
    // Selecting fills a panel; should that let the release through first, no outline is left.
    if (m_mode == Mode::Drag)
        updateOutline(px);
}

void CanvasMouse::updateOutline(const QPoint& pointer) {
    m_canvas.setDragOutline(m_sourcePixels.translated(pointer - m_pressPixel));
}

void CanvasMouse::updateCursor(const QPointF& tw) {
    const Decorations& d = m_context.decorations();
    if (int h = HitTest::handleAt(d, tw, m_canvas.view().zoom()); h >= 0 && d.handles[h].enabled)
        m_canvas.setCursor(handleCursor(h));
    else if (HitTest::markerAt(d, tw, m_canvas.view().zoom()) >= 0)
        m_canvas.setCursor(Qt::CrossCursor);
    else
        m_canvas.unsetCursor();
}

void CanvasMouse::moved(QMouseEvent* event) {
    const QPoint px = event->position().toPoint();
    const QPointF tw = m_canvas.view().twipsPoint(px);
    Decorations& d = m_context.decorations();
    switch (m_mode) {
    case Mode::Handle:
        m_resizing.handleMove(m_index, tw - d.handles[m_index].rect.topLeft(), event->buttons());
        break;
    case Mode::Marker:
        m_resizing.markerMove(m_index, tw - d.markers[m_index].rect.topLeft(), event->buttons());
        break;
    case Mode::Drag:
        updateOutline(px);
        // Until a drag has taken hold, the object under the pointer may take hold.
        if (!m_dragging.holding()) {
            if (const auto t = targetAt(px)) {
                if (const core::ElementBase* e = m_context.document().element(*t))
                    m_dragging.dragOver(*t, tw - QPointF(e->left, e->top));
            }
        }
        break;
    case Mode::None:
        updateCursor(tw);
        break;
    default:
        break;
    }
}

void CanvasMouse::released(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton && m_mode == Mode::Drag)
        return; // the drag ends when the last button goes up
    const QPoint px = event->position().toPoint();
    const QPointF tw = m_canvas.view().twipsPoint(px);
    const Mode mode = m_mode;
    m_mode = Mode::None;
    Decorations& d = m_context.decorations();
    switch (mode) {
    case Mode::Handle:
        m_resizing.handleRelease(m_index);
        break;
    case Mode::Marker:
        m_resizing.markerRelease(m_index, tw - d.markers[m_index].rect.topLeft(), event->button());
        break;
    case Mode::Drag: {
        m_canvas.setDragOutline(QRect());
        const core::ElementRef source = *m_source;
        m_source.reset();
        // Outside the canvas, over a control that lies on it (a scroll bar once the canvas has
        // grown under it) or over a line-end marker, nothing takes the drop.
        if (!overCanvas(px) || HitTest::markerAt(d, tw, m_canvas.view().zoom()) >= 0) {
            m_dragging.dropNowhere(source);
            break;
        }
        const auto target = targetAt(px);
        const core::ElementBase* t = target ? m_context.document().element(*target) : nullptr;
        const QPointF local = t ? tw - QPointF(t->left, t->top) : tw;
        m_dragging.drop(source, t ? target : std::nullopt, local);
        break;
    }
    case Mode::Empty:
        if (overCanvas(px) && !targetAt(px))
            m_dragging.clickEmpty();
        break;
    case Mode::Locked:
        if (m_source && targetAt(px) == m_source)
            emit lockedObjectClicked(*m_source);
        m_source.reset();
        break;
    case Mode::None:
        break;
    }
    m_index = -1;
    updateCursor(tw);
}

} // namespace editor::canvas
