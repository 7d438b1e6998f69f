// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/CanvasMouse.h"

#include "core/Numbers.h"
#include "document/Arrange.h"
#include "document/History.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/Selection.h"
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
    const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!e) {
        // On the empty canvas a drag draws the selection band; a click clears the selection.
        m_mode = Mode::Empty;
        m_pressPixel = px;
        m_adding = adding;
        return;
    }
    if (adding) {
        // Shift or Ctrl+click adds the object to the selection or takes it out; no drag.
        toggleSelected(m_context, *hit);
        m_mode = Mode::Toggled;
        return;
    }
    if (selectionCount(m_context) > 1 && isSelected(m_context, *hit) && e->dragMode != 0) {
        // A press on one of several selected objects drags them all: one outline of their bounds.
        m_mode = Mode::GroupDrag;
        m_source = hit;
        m_pressPixel = px;
        m_sourcePixels =
            m_canvas.view().pixelRect(document::objectsBounds(m_context.document(), movableSelection()));
        hideHandlesAndMarkers(m_context);
        updateOutline(px);
        return;
    }
    // A plain press on an object outside a selection of several makes it the only one.
    if (!m_context.state().others.empty()) {
        m_context.state().others.clear();
        updateMarks(m_context);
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

document::Objects CanvasMouse::movableSelection() const {
    // Locked objects stay selected but are not dragged.
    document::Objects out;
    for (const core::ElementRef& r : selectedObjects(m_context))
        if (const core::ElementBase* e = m_context.document().element(r); e && e->dragMode != 0)
            out.push_back(r);
    return out;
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
    case Mode::Empty:
        // Past a few pixels the press becomes a selection band.
        if ((px - m_pressPixel).manhattanLength() >= kBandStart || d.selectBandVisible) {
            d.selectBand = QRect(m_pressPixel, px).normalized();
            d.selectBandVisible = true;
            m_context.decorationsChanged();
        }
        break;
    case Mode::GroupDrag:
        updateOutline(px);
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
        if (d.selectBandVisible) {
            const QRect band = d.selectBand;
            d.selectBandVisible = false;
            m_context.decorationsChanged();
            const QRectF area(m_canvas.view().twipsPoint(band.topLeft()),
                              m_canvas.view().twipsPoint(band.bottomRight() + QPoint(1, 1)));
            document::Objects objs = m_adding ? selectedObjects(m_context) : document::Objects{};
            const document::Objects within = objectsWithin(m_context, area);
            objs.insert(objs.end(), within.begin(), within.end());
            if (objs.empty())
                m_dragging.clickEmpty();
            else
                selectObjects(m_context, objs, within.empty() ? std::nullopt : std::optional(within.back()));
        } else if (!m_adding && overCanvas(px) && !targetAt(px)) {
            m_dragging.clickEmpty();
        }
        break;
    case Mode::GroupDrag: {
        m_canvas.setDragOutline(QRect());
        const core::ElementRef source = *m_source;
        m_source.reset();
        const QPointF from = m_canvas.view().twipsPoint(m_pressPixel);
        const QPointF delta(core::roundHalfEven(tw.x() - from.x()), core::roundHalfEven(tw.y() - from.y()));
        if ((px - m_pressPixel).manhattanLength() < kBandStart) {
            // A click on one of the selected objects makes it the only one.
            selectObjects(m_context, {source});
        } else if (overCanvas(px) && HitTest::markerAt(d, tw) < 0 && !delta.isNull()) {
            document::moveObjects(m_context.document(), m_context.state(), movableSelection(), delta);
            m_context.focusUtility();
            showSelection(m_context);
        } else {
            showSelection(m_context);
        }
        break;
    }
    case Mode::Toggled:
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
