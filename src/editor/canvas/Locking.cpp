// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/canvas/Locking.h"

#include "document/Arrange.h"
#include "document/FormDocument.h"
#include "document/Geometry.h"
#include "editor/EditorContext.h"
#include "editor/Selection.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace editor::canvas {

Locking::Locking(EditorContext& ctx, QAction* locked, QMenu* tools, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_locked(locked) {
    // The action is held by a QPointer, which becomes null if the action is destroyed, so it is
    // tested before each use.
    if (m_locked) {
        m_locked->setCheckable(true);
        connect(m_locked, &QAction::triggered, this, &Locking::lockedCommand);
    }
    if (tools)
        connect(tools, &QMenu::aboutToShow, this, &Locking::toolsMenuOpening);
    // Sets the action's state once at construction, before the menu has ever opened.
    toolsMenuOpening();
}

namespace {

const core::ElementBase* currentElement(EditorContext& ctx) {
    const auto& cur = ctx.state().currentObject;
    return cur ? ctx.document().element(*cur) : nullptr;
}

} // namespace

void Locking::toolsMenuOpening() {
    if (!m_locked)
        return;
    const core::ElementBase* e = currentElement(m_ctx);
    m_locked->setEnabled(e != nullptr);
    if (e)
        m_locked->setChecked(e->dragMode == 0);
}

void Locking::lockedCommand() {
    if (!m_locked)
        return;
    const core::ElementBase* e = currentElement(m_ctx);
    if (!e) {
        // The action has toggled its own check mark already: put it back.
        m_locked->setChecked(!m_locked->isChecked());
        return;
    }
    const bool lock = e->dragMode != 0;
    // Locked applies to every selected object, as the current one shows it.
    if (selectionCount(m_ctx) > 1)
        document::setObjectsLocked(m_ctx.document(), selectedObjects(m_ctx), lock);
    else
        document::setLocked(m_ctx.document(), *m_ctx.state().currentObject, lock);
    m_locked->setChecked(lock);
}

void Locking::lockedObjectClicked(const core::ElementRef& ref) {
    const core::ElementBase* e = m_ctx.document().element(ref);
    if (!e || e->dragMode != 0)
        return;
    const auto answer = m_ctx.dialogs().message(
        QCoreApplication::translate("Canvas", "This object is locked.  Press Yes to unlock."),
        QCoreApplication::translate("Canvas", "Locked"), core::MsgButtons::YesNo, core::MsgIcon::Question);
    if (answer != core::MsgResult::Yes)
        return;
    // The question may have run other events: look the object up again.
    document::setLocked(m_ctx.document(), ref, false);
    if (m_locked)
        m_locked->setChecked(false);
}

} // namespace editor::canvas
