// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locking objects in place: the Tools menu's Locked command with its check mark, and the offer to
// unlock an object that is clicked while it is locked. A locked object (DragMode 0) cannot be
// dragged; it can still be moved with the keys, snapped and resized while it is current.

#include "core/ObjectKind.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace editor {
class EditorContext;
}

namespace editor::canvas {

class Locking : public QObject {
    Q_OBJECT
public:
    // locked: mnuLocked; tools: the Tools menu, whose opening sets the command's state.
    Locking(EditorContext& ctx, QAction* locked, QMenu* tools, QObject* parent = nullptr);

    // The Tools menu opens: Locked is enabled while there is a current object, and its check
    // mark shows whether that object is locked.
    void toolsMenuOpening();
    // The Locked command: locks the current object, or unlocks it when it is locked; the check
    // mark follows. No current object: nothing changes, not even the check mark.
    void lockedCommand();
    // A click on an object that is locked asks whether to unlock it; Yes makes it movable.
    // The object is not selected by the click.
    void lockedObjectClicked(const core::ElementRef& ref);

private:
    EditorContext& m_ctx;
    QPointer<QAction> m_locked;
};

} // namespace editor::canvas
