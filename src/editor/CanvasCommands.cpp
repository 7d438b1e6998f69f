// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/CanvasCommands.h"

#include "editor/FormEditorWindow.h"
#include "editor/canvas/CanvasMouse.h"
#include "editor/canvas/EditCommands.h"
#include "editor/canvas/KeyMoves.h"
#include "editor/canvas/Locking.h"
#include "editor/canvas/ObjectClipboard.h"
#include "editor/canvas/Snap.h"
#include "editor/objects/GraphicsPanel.h"
#include "editor/objects/LinePanel.h"
#include "editor/objects/ObjectCommands.h"
#include "editor/objects/RotatedTextPanel.h"
#include "editor/objects/ShapePanel.h"
#include "editor/objects/TextPanel.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace editor {

using namespace canvas;

// Wires the editing commands, keyboard moves, locking and snap buttons to an existing window. It
// collects menus and actions by their object names, builds the helper objects around the shared
// editor context and connects the panels' buttons to the snap functions. The window's menus, mouse
// handler and object panels must be set up before this call, since they are looked up once and a
// missing mouse handler or panel is passed over.
CanvasCommands* CanvasCommands::install(FormEditorWindow& window) {
    auto* self = new CanvasCommands(&window);
    EditorContext& ctx = window;

    // The names must match the object names given in the window; findChild returns null for a menu
    // it does not find.
    EditCommands::Menu menu;
    menu.edit = window.findChild<QMenu*>(QStringLiteral("mnuEdit"));
    menu.objects = window.findChild<QMenu*>(QStringLiteral("mnuObjects"));
    menu.undo = window.action(QStringLiteral("mnuUndo"));
    menu.redo = window.action(QStringLiteral("mnuRedo"));
    menu.cut = window.action(QStringLiteral("mnuCut"));
    menu.copy = window.action(QStringLiteral("mnuCopy"));
    menu.paste = window.action(QStringLiteral("mnuPaste"));
    menu.ascii = window.action(QStringLiteral("mnuAscii"));
    menu.remove = window.action(QStringLiteral("mnuRemove"));
    menu.duplicate = window.action(QStringLiteral("mnuDuplicate"));
    menu.selectAll = window.action(QStringLiteral("mnuSelectAll"));
    self->m_edit = new EditCommands(ctx, &window, menu, self);
    self->m_edit->setObjectClipboard(new ObjectClipboard(ctx, self));

    // The lambda below copies this pointer, so m_edit has to be created before m_keys. Removal by
    // key then runs the same removeObject() as the edit commands.
    EditCommands* edit = self->m_edit;
    self->m_keys = new KeyMoves(
        ctx, &window, [edit] { edit->removeObject(); }, self);

    self->m_locking = new Locking(ctx, window.action(QStringLiteral("mnuLocked")),
                                  window.findChild<QMenu*>(QStringLiteral("mnuTools")), self);
    // A click on a locked object is only reported by the mouse handler; m_locking answers it.
    if (CanvasMouse* mouse = window.canvasMouse())
        connect(mouse, &CanvasMouse::lockedObjectClicked, self->m_locking, &Locking::lockedObjectClicked);

    // The Snap-to-Grid buttons of the five panels.
    if (objects::ObjectCommands* o = objects::ObjectCommands::of(ctx)) {
        // snap is copied into the handler, while ctx refers to the window. With self as the
        // receiver, the connections end when self is destroyed.
        auto hook = [self, &ctx](QPushButton* b, void (*snap)(EditorContext&)) {
            if (b)
                connect(b, &QPushButton::clicked, self, [&ctx, snap] { snap(ctx); });
        };
        if (o->textPanel())
            hook(o->textPanel()->snapButton, &Snap::snapObject);
        if (o->rotatedTextPanel())
            hook(o->rotatedTextPanel()->snapButton, &Snap::snapObject);
        if (o->graphicsPanel())
            hook(o->graphicsPanel()->snapButton, &Snap::snapObject);
        // Shapes and lines have snap functions of their own; the three panels above share
        // snapObject.
        if (o->shapePanel())
            hook(o->shapePanel()->snapButton, &Snap::snapShape);
        if (o->linePanel())
            hook(o->linePanel()->snapButton, &Snap::snapLine);
    }
    return self;
}

} // namespace editor
