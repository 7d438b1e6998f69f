#include "editor/canvas/Dragging.h"

#include "core/Numbers.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"
#include "editor/commands/Anchors.h"
#include "editor/commands/History.h"

#include <QAction>
#include <algorithm>

namespace editor::canvas {

namespace {

std::int16_t whole16(double v) {
    return std::int16_t(std::clamp<std::int64_t>(core::roundHalfEven(v), -32768, 32767));
}

bool isTag(const core::ElementBase* e, const char* tag) {
    return e && e->tag == QLatin1String(tag);
}

} // namespace

void Dragging::setLockedAction(QAction* locked) {
    m_locked = locked;
}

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
    s.grabX = whole16(p.x());
    s.grabY = whole16(p.y());
    Decorations& d = m_context.decorations();
    d.hideHandles();
    if (target.family == core::FamilyId::Graphicsbox)
        d.hideMarkers();
    m_context.decorationsChanged();
    if (s.currentObject && *s.currentObject == target && m_context.document().exists(target))
        return;
    s.currentObject = target;
    if (target.family == core::FamilyId::Textbox || target.family == core::FamilyId::Graphicsbox)
        s.aspectRatio = e->width != 0 ? double(e->height) / double(e->width) : 0;
    m_context.selectObject(target);
}

void Dragging::placeMarkers(EditorContext& context, int slot) {
    const core::LineElement* l = context.document().line(slot);
    if (!l)
        return;
    Decorations& d = context.decorations();
    d.markers[0].rect = QRectF(l->x1 - 48, l->y1 - 48, 96, 96);
    d.markers[1].rect = QRectF(l->x2 - 48, l->y2 - 48, 96, 96);
}

void Dragging::fitShapeToAnchor(EditorContext& context) {
    const auto& cur = context.state().currentObject;
    if (!cur || cur->family != core::FamilyId::Textbox)
        return;
    core::FormDocument& doc = context.document();
    const core::TextElement* a = doc.text(cur->index);
    if (!a)
        return;
    doc.update<core::ShapeElement>(cur->index, [a](core::ShapeElement& s) {
        s.left = a->left;
        s.top = a->top;
        s.width = a->width;
        s.height = a->height;
    });
}

void Dragging::drop(const core::ElementRef& source, const std::optional<core::ElementRef>& target,
                    const QPointF& p) {
    core::FormDocument& doc = m_context.document();
    core::EditorState& st = m_context.state();
    commands::History::Step step(doc, QStringLiteral("Move"), commands::Merge::Move, source);
    // A movable object was dropped, so the current object is not locked.
    if (m_locked)
        m_locked->setChecked(false);
    const core::ElementBase* t = target ? doc.element(*target) : nullptr;
    if (target && !t)
        return; // the target went away during the drag
    if (target && (target->family == core::FamilyId::Textbox || target->family == core::FamilyId::Rotextbox))
        m_context.focusUtility();

    const core::ElementBase* s = doc.element(source);
    if (s) {
        st.oldLeft = whole16(s->left);
        st.oldTop = whole16(s->top);
        const double tl = t ? t->left : 0, tt = t ? t->top : 0;
        doc.update(source, [&](core::ElementBase& e) {
            e.left = core::finiteFloat(tl + p.x() - st.grabX);
            e.top = core::finiteFloat(tt + p.y() - st.grabY);
        });

        if (isTag(s, "line")) {
            // The line moves with its anchor; its markers go with its ends.
            const int slot = st.currentObject ? st.currentObject->index : source.index;
            const float dx = s->left - st.oldLeft, dy = s->top - st.oldTop;
            doc.update<core::LineElement>(slot, [dx, dy](core::LineElement& l) {
                l.x1 += dx;
                l.x2 += dx;
                l.y1 += dy;
                l.y2 += dy;
            });
            placeMarkers(m_context, slot);
            if (target && target->family == core::FamilyId::Textbox) {
                m_context.decorations().markers[0].visible = true;
                m_context.decorations().markers[1].visible = true;
            }
            m_context.decorationsChanged();
        } else {
            commands::setBand(st, QRectF(s->left, s->top, s->width, s->height));
            // Round the dropped object (the current one, unless a grab at its very corner let
            // another object take hold).
            showHandles(m_context, source);
            if (isTag(s, "square") || isTag(s, "circle")) {
                fitShapeToAnchor(m_context);
                if (const core::ElementBase* c = st.currentObject ? doc.element(*st.currentObject) : nullptr)
                    st.aspectRatio = c->width != 0 ? double(c->height) / double(c->width) : 0;
                doc.bringToFront({core::FamilyId::Shapebox, source.index});
            }
        }
        // The anchor stays in front of its shape.
        doc.bringToFront(source);
    }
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
    const bool changed = st.changed();
    m_context.showHandles();
    st.setChanged(changed);
}

void Dragging::clickEmpty() {
    m_context.showPanel(PanelId::None);
    Decorations& d = m_context.decorations();
    d.hideHandles();
    d.hideMarkers();
    m_context.decorationsChanged();
    m_context.state().clearSelection();
}

} // namespace editor::canvas
