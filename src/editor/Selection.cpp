// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/Selection.h"

#include "document/FormDocument.h"
#include "document/History.h"
#include "editor/EditorContext.h"
#include "editor/Handles.h"

#include <QHash>

namespace editor {

namespace {

// The family goes in the upper 32 bits and the index in the lower 32, so family 2 with index 5
// gives 0x200000005. The cast of the index to quint32 keeps a negative one from spreading its sign
// into the family's half.
quint64 keyOf(const core::ElementRef& ref) {
    return (quint64(int(ref.family)) << 32) | quint32(ref.index);
}

// Also asks for the line element itself, because updateMarks uses the pointer from line() without
// testing it again.
bool isLine(EditorContext& ctx, const core::ElementRef& ref) {
    return ctx.document().objectKind(ref) == core::ObjectKind::Line && ctx.document().line(ref.index);
}

void endRun(EditorContext& ctx) {
    // A new selection starts new runs: its keys do not merge with the last selection's.
    if (document::History* h = document::History::of(ctx.document()))
        h->endRun();
}

} // namespace

// The order matters to callers: the others come first and the current object last, and
// selectObjects takes the last one as current unless told otherwise.
document::Objects selectedObjects(EditorContext& ctx) {
    const core::EditorState& s = ctx.state();
    document::Objects all = s.others;
    if (s.currentObject)
        all.push_back(*s.currentObject);
    document::Objects objs = document::existingObjects(ctx.document(), all);
    // The current object stays last even if it was also listed among the others.
    if (s.currentObject && ctx.document().exists(*s.currentObject)) {
        std::erase(objs, *s.currentObject);
        objs.push_back(*s.currentObject);
    }
    return objs;
}

int selectionCount(EditorContext& ctx) {
    return int(selectedObjects(ctx).size());
}

// The state may still name an object that is gone from the document, so both ways to a true answer
// also ask whether it exists.
bool isSelected(EditorContext& ctx, const core::ElementRef& ref) {
    const core::EditorState& s = ctx.state();
    if (s.currentObject && *s.currentObject == ref)
        return ctx.document().exists(ref);
    return ctx.document().exists(ref) && std::find(s.others.begin(), s.others.end(), ref) != s.others.end();
}

void showSelection(EditorContext& ctx) {
    const auto& cur = ctx.state().currentObject;
    if (cur && ctx.document().exists(*cur)) {
        if (isLine(ctx, *cur)) {
            showLineMarkers(ctx, cur->index);
        } else {
            // The flag is put back as it was, not cleared: a form already changed before the
            // selection stays marked as changed.
            const bool changed = ctx.state().changed();
            showHandles(ctx, cur);
            // Selecting is no change of the form.
            ctx.state().setChanged(changed);
        }
    } else {
        hideHandlesAndMarkers(ctx);
    }
    updateMarks(ctx);
    ctx.selectionChanged();
}

// Without a usable current, the last existing object becomes it: A, B, C gives C as current and A,
// B as others; with A passed as current, the others are B, C. If nothing in the list exists, the
// selection is cleared.
void selectObjects(EditorContext& ctx, const document::Objects& objs,
                   std::optional<core::ElementRef> current) {
    document::Objects list = document::existingObjects(ctx.document(), objs);
    if (list.empty()) {
        clearSelected(ctx);
        return;
    }
    core::ElementRef cur = list.back();
    if (current && std::find(list.begin(), list.end(), *current) != list.end())
        cur = *current;
    std::erase(list, cur);
    endRun(ctx);
    if (!(ctx.state().currentObject && *ctx.state().currentObject == cur) ||
        !ctx.document().exists(*ctx.state().currentObject))
        ctx.selectObject(cur);
    // Stored after selectObject, so this list stands whatever that call leaves in the others.
    ctx.state().others = std::move(list);
    showSelection(ctx);
}

// Taking out the current object hands that role to the last one left; taking out the only one
// clears the selection. An added object becomes current.
void toggleSelected(EditorContext& ctx, const core::ElementRef& ref) {
    if (!ctx.document().exists(ref))
        return;
    document::Objects all = selectedObjects(ctx);
    if (std::find(all.begin(), all.end(), ref) != all.end()) {
        std::erase(all, ref);
        selectObjects(ctx, all);
        return;
    }
    all.push_back(ref);
    selectObjects(ctx, all, ref);
}

void clearSelected(EditorContext& ctx) {
    endRun(ctx);
    ctx.showPanel(PanelId::None);
    Decorations& d = ctx.decorations();
    d.hideHandles();
    d.hideMarkers();
    d.marks.clear();
    d.endMarks.clear();
    // The state is emptied before the two notifications, so whoever they reach finds no selection.
    ctx.state().clearSelection();
    ctx.decorationsChanged();
    ctx.selectionChanged();
}

void selectAllObjects(EditorContext& ctx) {
    document::Objects all;
    for (const core::ElementRef& e : ctx.document().stackingOrder())
        all.push_back(e);
    // existingObjects takes shapes and lines as their anchors; the front-most object is last.
    document::Objects objs = document::existingObjects(ctx.document(), all);
    if (!all.empty()) {
        // The list holds anchors, so a front-most Shapebox 4 must be looked up as Textbox 4;
        // otherwise selectObjects would not find it and would fall back to the list's last entry.
        core::ElementRef front = all.back();
        if (front.family == core::FamilyId::Shapebox || front.family == core::FamilyId::Linebox)
            front.family = core::FamilyId::Textbox;
        selectObjects(ctx, objs, front);
        return;
    }
    clearSelected(ctx);
}

// Takes only objects wholly inside, shared edges included: in an area from 0 to 100, bounds of 10
// to 100 fit and 10 to 101 do not. The area needs left <= right and top <= bottom.
document::Objects objectsWithin(EditorContext& ctx, const QRectF& area) {
    document::Objects all;
    for (const core::ElementRef& e : ctx.document().stackingOrder())
        all.push_back(e);
    document::Objects out;
    for (const core::ElementRef& o : document::existingObjects(ctx.document(), all)) {
        const QRectF b = document::objectBounds(ctx.document(), o);
        if (b.left() >= area.left() && b.top() >= area.top() && b.right() <= area.right() &&
            b.bottom() <= area.bottom())
            out.push_back(o);
    }
    return out;
}

// Rebuilds the marks of the others from nothing; the current object gets none here, as
// showSelection gives it handles or line markers.
void updateMarks(EditorContext& ctx) {
    Decorations& d = ctx.decorations();
    d.marks.clear();
    d.endMarks.clear();
    const core::EditorState& s = ctx.state();
    QHash<quint64, bool> seen;
    for (const core::ElementRef& r : s.others) {
        if ((s.currentObject && *s.currentObject == r) || seen.contains(keyOf(r)) ||
            !ctx.document().exists(r))
            continue;
        seen.insert(keyOf(r), true);
        if (isLine(ctx, r)) {
            const core::LineElement* l = ctx.document().line(r.index);
            // Half the size is taken off so that each square is centred on its line end: with a
            // size of 6, an end at 100 gives 97 to 103.
            const double half = kHandleSize / 2;
            d.endMarks.push_back(QRectF(l->x1 - half, l->y1 - half, kHandleSize, kHandleSize));
            d.endMarks.push_back(QRectF(l->x2 - half, l->y2 - half, kHandleSize, kHandleSize));
        } else {
            d.marks.push_back(document::objectBounds(ctx.document(), r));
        }
    }
    ctx.decorationsChanged();
}

} // namespace editor
