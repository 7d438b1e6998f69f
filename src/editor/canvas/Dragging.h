// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Selecting and dragging objects on the canvas: taking hold (the first drag-over of a drag
// records the grab point and selects), the drop arithmetic for every drop target, shapes and
// lines following their anchors, and a click on the empty canvas. Positions are twips in the
// coordinates of the element (or the canvas) they are given for.

#include "core/ObjectKind.h"

#include <QPointF>
#include <QPointer>
#include <optional>

class QAction;

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class Dragging {
public:
    explicit Dragging(EditorContext& context) : m_context(context) {}

    // The Locked command, whose check mark a drop removes.
    void setLockedAction(QAction* locked);

    // A drag-over notification on element target at p (twips, inside the element).
    void dragOver(const core::ElementRef& target, const QPointF& p);
    // Drops source on target at p (twips, inside target); no target is the canvas, whose
    // position counts as (0, 0).
    void drop(const core::ElementRef& source, const std::optional<core::ElementRef>& target,
              const QPointF& p);
    // A drag that ended where nothing takes a drop: the grab point is cleared, so that the next
    // drag takes hold again, and the object, which stays where it was, gets its handles back
    // (without counting as a change).
    void dropNowhere(const core::ElementRef& source);
    // A click on the empty canvas: no panel, no handles or markers, no current object.
    void clickEmpty();

    // The line-end markers centred on the ends of the line of a slot.
    static void placeMarkers(EditorContext& context, int slot);

    // Whether a grab point is held (a drag has taken hold).
    bool holding() const;

private:
    EditorContext& m_context;
    QPointer<QAction> m_locked;
};

} // namespace editor::canvas
