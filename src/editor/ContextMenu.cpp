// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ContextMenu.h"

#include "core/Elements.h"
#include "editor/ArrangeCommands.h"
#include "editor/CanvasCommands.h"
#include "editor/FormEditorWindow.h"
#include "editor/Selection.h"
#include "editor/canvas/Canvas.h"
#include "editor/canvas/EditCommands.h"
#include "editor/canvas/HitTest.h"
#include "editor/canvas/ObjectClipboard.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace editor {

// Turns a context menu request on the canvas into a fresh popup menu. menuFor converts the pixel
// to label coordinates, hit-tests it and fills the menu either for the object found or for the
// empty canvas. Building has effects of its own: it may change the selection, move the focus and
// set the check mark of the Locked command. Some entries run the clipboard and edit commands,
// others borrow actions and submenus from the rest of the window. The menu deletes itself on
// closing, and the QPointer in m_shown then becomes null.
ContextMenu* ContextMenu::install(FormEditorWindow& window) {
    auto* self = new ContextMenu(window);
    connect(window.canvas(), &canvas::Canvas::contextMenuRequested, self,
            [self](QPoint pixel, QPoint global) {
                QMenu* m = self->menuFor(pixel);
                self->m_shown = m;
                m->popup(global);
            });
    return self;
}

ContextMenu::ContextMenu(FormEditorWindow& window) : QObject(&window), m_window(window) {
    setObjectName(QStringLiteral("ContextMenu"));
}

QMenu* ContextMenu::shown() const {
    return m_shown;
}

QMenu* ContextMenu::menuFor(const QPoint& pixel) {
    EditorContext& ctx = m_window;
    auto* menu = new QMenu(&m_window);
    menu->setObjectName(QStringLiteral("CanvasContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Captured by value for Paste, so the objects land where the menu was asked for, not where the
    // pointer is when the entry is chosen.
    const QPointF at = m_window.canvas()->view().twipsPoint(pixel);
    // Looked up for each menu, so the commands may be installed after this object. A missing link
    // leaves clip or edit null, which disables the entries that need it.
    CanvasCommands* commands = m_window.findChild<CanvasCommands*>();
    canvas::EditCommands* edit = commands ? commands->editCommands() : nullptr;
    canvas::ObjectClipboard* clip = edit ? edit->objectClipboard() : nullptr;
    auto add = [menu](const char* name, const QString& caption, bool enabled, auto&& run) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        // The menu is the receiver, so the connection ends with it, even on an action that
        // outlives it.
        QObject::connect(a, &QAction::triggered, menu, run);
        return a;
    };
    const bool canPaste = clip && clip->canPaste();
    auto pasteHere = [this, clip, at] {
        if (clip)
            clip->paste(at);
        m_window.updateStatus();
    };

    const auto hit = canvas::HitTest::objectAt(ctx.document(), at);
    if (hit && ctx.document().exists(*hit)) {
        // A hit inside a selection of three objects keeps all three for Cut or Align; a hit on a
        // fourth object selects that one alone.
        if (!isSelected(ctx, *hit))
            selectObjects(ctx, {*hit});
        ctx.focusUtility();
        add("ctxCut", QCoreApplication::translate("Menus", "Cu&t"), bool(clip), [clip] { clip->cut(); });
        add("ctxCopy", QCoreApplication::translate("Menus", "&Copy"), bool(clip), [clip] { clip->copy(); });
        add("ctxPaste", QCoreApplication::translate("Menus", "&Paste"), canPaste, pasteHere);
        add("ctxDuplicate", QCoreApplication::translate("Menus", "D&uplicate"), bool(clip),
            [clip] { clip->duplicate(); });
        add("ctxDelete", QCoreApplication::translate("Menus", "&Delete"), bool(edit),
            [edit] { edit->removeObject(); });
        menu->addSeparator();
        if (ArrangeCommands* arrange = ArrangeCommands::of(m_window)) {
            // Brings the shared Align, Order and position entries up to date with the selection
            // just made.
            arrange->refresh();
            // addMenu with an existing menu takes no ownership, so the submenus survive the
            // deletion of this one.
            menu->addMenu(arrange->alignMenu());
            menu->addMenu(arrange->orderMenu());
            menu->addAction(arrange->positionAction());
        }
        if (QAction* locked = m_window.action(QStringLiteral("mnuLocked"))) {
            const core::ElementBase* e = ctx.document().element(*ctx.state().currentObject);
            QAction* a = add("ctxLocked", QCoreApplication::translate("Menus", "&Locked"), true,
                             [locked] { locked->trigger(); });
            a->setCheckable(true);
            // The Locked command toggles by the current object's state: the check mark shows it.
            locked->setChecked(e && e->dragMode == 0);
            // An element that is not found shows as unlocked. setChecked emits toggled, not
            // triggered, so setting the marks does not run the Locked command.
            a->setChecked(e && e->dragMode == 0);
        }
        menu->addSeparator();
        const QString kind = core::kindName(ctx.document().objectKind(*ctx.state().currentObject));
        add("ctxPanel", //: Context menu entry that goes to the object's panel; %1 is the kind of object
                        //: (Text, Line, ...)
            QCoreApplication::translate("Menus", "%1 P&roperties").arg(kind), true, [this] {
                // Runs when the entry is chosen and stops at the first visible panel, even if
                // nothing in it can take the focus.
                for (PanelId p : {PanelId::Text, PanelId::RotatedText, PanelId::Graphics, PanelId::Line,
                                  PanelId::Shape}) {
                    QWidget* frame = m_window.panelFrame(p);
                    if (frame && frame->isVisible()) {
                        // The first control of the panel that takes the keyboard.
                        for (QWidget* w : frame->findChildren<QWidget*>()) {
                            // Tests the Tab bit, which StrongFocus and WheelFocus include;
                            // controls that take focus by click alone are passed over.
                            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                                w->setFocus(Qt::OtherFocusReason);
                                return;
                            }
                        }
                        return;
                    }
                }
            });
    } else {
        add("ctxPaste", QCoreApplication::translate("Menus", "&Paste"), canPaste, pasteHere);
        // ctx is itself a reference, so the capture refers to the window and stays valid after
        // menuFor returns.
        add("ctxSelectAll", QCoreApplication::translate("Menus", "Select All &Objects"),
            ctx.document().elementCount() > 0, [this, &ctx] {
                selectAllObjects(ctx);
                ctx.focusUtility();
                m_window.updateStatus();
            });
        menu->addSeparator();
        QMenu* zoom = menu->addMenu(QCoreApplication::translate("Menus", "&Zoom"));
        zoom->setObjectName(QStringLiteral("ctxZoom"));
        // The same QAction objects as in the View menu, so captions, shortcuts and enabled state
        // agree.
        for (const char* name : {"mnuZoomIn", "mnuZoomOut", "mnuActualSize", "mnuFitLabel"})
            if (QAction* a = m_window.action(QString::fromLatin1(name)))
                zoom->addAction(a);
        if (QMenu* grid = m_window.findChild<QMenu*>(QStringLiteral("mnuGrid")))
            menu->addMenu(grid);
    }
    return menu;
}

} // namespace editor
