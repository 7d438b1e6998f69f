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
#include <QShortcut>

namespace editor {

using namespace canvas;

CanvasCommands* CanvasCommands::install(FormEditorWindow& window) {
    auto* self = new CanvasCommands(&window);
    EditorContext& ctx = window;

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

    EditCommands* edit = self->m_edit;
    // Shapes, lines and images turn the Edit menu off, and with it the keys of its entries:
    // while it is off, the window's own shortcuts take Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z, so the
    // form's changes can still be taken back and redone. The keys live in one place at a time
    // (two holders of one key would make it ambiguous and neither would run).
    if (menu.edit && menu.undo && menu.redo) {
        QAction* title = menu.edit->menuAction();
        // Each entry with its keys and what its window shortcut does in its place; the object
        // clipboard's keys work for shapes, lines and images this way too.
        struct Entry {
            QAction* action;
            void (EditCommands::*run)();
            QList<QKeySequence> keys;
        };
        QList<Entry> entries;
        auto entry = [&entries](QAction* a, void (EditCommands::*run)()) {
            if (a)
                entries.push_back({a, run, a->shortcuts()});
        };
        entry(menu.undo, &EditCommands::undo);
        entry(menu.redo, &EditCommands::redo);
        entry(menu.cut, &EditCommands::cut);
        entry(menu.copy, &EditCommands::copy);
        entry(menu.paste, &EditCommands::paste);
        entry(menu.duplicate, &EditCommands::duplicate);
        entry(menu.selectAll, &EditCommands::selectAll);
        QList<QShortcut*> keys;
        for (const Entry& e : entries) {
            for (const QKeySequence& k : e.keys) {
                keys << new QShortcut(k, &window);
                connect(keys.back(), &QShortcut::activated, edit, e.run);
            }
        }
        auto follow = [title, entries, keys] {
            const bool menuOn = title->isEnabled();
            for (const Entry& e : entries)
                e.action->setShortcuts(menuOn ? e.keys : QList<QKeySequence>());
            for (QShortcut* k : keys)
                k->setEnabled(!menuOn);
        };
        connect(title, &QAction::changed, self, follow);
        follow();
    }
    self->m_keys = new KeyMoves(
        ctx, &window, [edit] { edit->removeObject(); }, self);

    self->m_locking = new Locking(ctx, window.action(QStringLiteral("mnuLocked")),
                                  window.findChild<QMenu*>(QStringLiteral("mnuTools")), self);
    if (CanvasMouse* mouse = window.canvasMouse())
        connect(mouse, &CanvasMouse::lockedObjectClicked, self->m_locking, &Locking::lockedObjectClicked);

    // The Snap-to-Grid buttons of the five panels.
    if (objects::ObjectCommands* o = objects::ObjectCommands::of(ctx)) {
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
        if (o->shapePanel())
            hook(o->shapePanel()->snapButton, &Snap::snapShape);
        if (o->linePanel())
            hook(o->linePanel()->snapButton, &Snap::snapLine);
    }
    return self;
}

} // namespace editor
