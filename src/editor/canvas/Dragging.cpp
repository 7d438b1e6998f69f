// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/Dragging.h"

#include "core/Numbers.h"
#include "document/Geometry.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"

#include <QAction>
#include <algorithm>

namespace editor::canvas {

namespace {

// Rounds first, then clamps to the 16-bit range, so a far-off position saturates: 40000 gives
// 32767 instead of wrapping to -25536.
std::int16_t whole16(double v) {
    return std::int16_t(std::clamp<std::int64_t>(core::roundHalfEven(v), -32768, 32767));
}

bool isTag(const core::ElementBase* e, const char* tag) {
    return e && e->tag == QLatin1String(tag);
}

} // namespace

// The action is held in a QPointer, which turns null when the action is destroyed; drop then skips
// the check mark.
void Dragging::setLockedAction(QAction* locked) {
    m_locked = locked;
}

// There is no separate flag: a grab point of (0, 0) stands for no hold, so either coordinate being
// non-zero counts as holding.
bool Dragging::holding() const {
    const core::EditorState& s = m_context.state();
    return s.grabX != 0 || s.grabY != 0;
}

void Dragging::dragOver(const core::ElementRef& target, const QPointF& p) {
    core::EditorState& s = m_context.state();
    // Only the first notification of a drag takes hold.
    if (holding())
        return;
    const core::ElementBase* e = m_context.document().element(target);
    if (!e)
        return;
    // The offset inside the element, which drop subtracts again: a press at x 1500 on an object
    // whose left is 1000 stores 500.
    s.grabX = whole16(p.x());
    s.grabY = whole16(p.y());
    Decorations& d = m_context.decorations();
    d.hideHandles();
    if (target.family == core::FamilyId::Graphicsbox)
        d.hideMarkers();
    m_context.decorationsChanged();
    // Pressing the object that is already current needs no new selection; its handles stay hidden
    // while it is dragged.
    if (s.currentObject && *s.currentObject == target && m_context.document().exists(target))
        return;
    s.currentObject = target;
    if (target.family == core::FamilyId::Textbox || target.family == core::FamilyId::Graphicsbox)
        s.aspectRatio = e->aspectRatio();
    // Comes last because selecting fills a panel, which may let the release through before this
    // returns; the grab point and aspect ratio are stored by then.
    m_context.selectObject(target);
}

// Moves the markers only and leaves their visibility to the caller. Each is 96 twips square, so an
// end at x 1000 gives a marker from 952 to 1048.
void Dragging::placeMarkers(EditorContext& context, int slot) {
    const core::LineElement* l = context.document().line(slot);
    if (!l)
        return;
    Decorations& d = context.decorations();
    d.markers[0].rect = QRectF(l->x1 - 48, l->y1 - 48, 96, 96);
    d.markers[1].rect = QRectF(l->x2 - 48, l->y2 - 48, 96, 96);
}

void Dragging::drop(const core::ElementRef& source, const std::optional<core::ElementRef>& target,
                    const QPointF& p) {
    document::FormDocument& doc = m_context.document();
    core::EditorState& st = m_context.state();
    // A movable object was dropped, so the current object is not locked.
    if (m_locked)
        m_locked->setChecked(false);
    const core::ElementBase* t = target ? doc.element(*target) : nullptr;
    if (target && !t)
        return; // the target went away during the drag
    if (target && (target->family == core::FamilyId::Textbox || target->family == core::FamilyId::Rotextbox))
        m_context.focusUtility();

    if (const core::ElementBase* s = doc.element(source)) {
        const double tl = t ? t->left : 0, tt = t ? t->top : 0;
        const bool line = isTag(s, "line");
        // Target origin plus local position is the pointer on the canvas; less the grab offset it
        // is the new top-left corner. With left 1000, p.x 700 and grabX 500, the object lands at
        // 1200.
        document::dropObject(doc, st, source, QPointF(tl + p.x() - st.grabX, tt + p.y() - st.grabY));
        if (line) {
            // The line's markers go with its ends.
            placeMarkers(m_context, st.currentObject ? st.currentObject->index : source.index);
            if (target && target->family == core::FamilyId::Textbox) {
                m_context.decorations().markers[0].visible = true;
                m_context.decorations().markers[1].visible = true;
            }
            m_context.decorationsChanged();
        } else {
            showHandles(m_context, source);
        }
    }
    // Cleared only after the position above has used it; left set, it would make dragOver ignore
    // the next drag.
    st.grabX = 0;
    st.grabY = 0;
}

void Dragging::dropNowhere(const core::ElementRef& source) {
    core::EditorState& st = m_context.state();
    st.grabX = 0;
    st.grabY = 0;
    const core::ElementBase* s = m_context.document().element(source);
    if (!s || isTag(s, "line") || !st.currentObject)
        return;
    // Saved and put back around showHandles, so a drag that moved nothing leaves the changed flag
    // as it was.
    const bool changed = st.changed();
    m_context.showHandles();
    st.setChanged(changed);
}

void Dragging::clickEmpty() {
    m_context.showPanel(PanelId::None);
    Decorations& d = m_context.decorations();
    d.hideHandles();
    d.hideMarkers();
    d.marks.clear();
    d.endMarks.clear();
    // One notification after all four decoration changes, so the repaint sees them together.
    m_context.decorationsChanged();
    m_context.state().clearSelection();
}

} // namespace editor::canvas
