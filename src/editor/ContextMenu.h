// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas's context menu (a right click, or the menu key). On an object, which becomes the
// selection unless it is selected already: Cut, Copy, Paste (at the pointer), Duplicate, Delete,
// the Align and Order submenus, Position and Size, Locked, and an entry that takes the keyboard
// to the object's property panel. On the empty canvas: Paste (at the pointer), Select All
// Objects, the zoom entries and the Grid submenu.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMenu;

namespace editor {

class FormEditorWindow;

class ContextMenu : public QObject {
    Q_OBJECT
public:
    static ContextMenu* install(FormEditorWindow& window);

    // Builds the menu for a canvas pixel (and selects the object there); the caller shows it.
    QMenu* menuFor(const QPoint& pixel);
    // The menu last shown, while it is open.
    QMenu* shown() const;

private:
    explicit ContextMenu(FormEditorWindow& window);

    FormEditorWindow& m_window;
    QPointer<QMenu> m_shown;
};

} // namespace editor
