// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Form Editor's menu bar, EditorMenus: File, Edit, View, Formats, Objects, Tools and Help with
// every item as a QAction named for it, the window's own commands connected (Exit, the zoom
// items, Front and Back, the standard formats, Customize, the Help items) and the rest left for
// the installers of the other subsystems, which find their items by object name.

class QAction;

namespace editor {

class FormEditorWindow;

namespace canvas {
class CanvasMouse;
class GridMenu;
} // namespace canvas

class EditorMenus {
public:
    // What the window keeps of the menus it was given.
    struct Built {
        canvas::GridMenu* gridMenu = nullptr;
        // Selecting, dragging and resizing on the canvas, with Tools > Locked.
        canvas::CanvasMouse* mouse = nullptr;
        QAction* frontItem = nullptr;
        QAction* backItem = nullptr;
    };

    // Fills the window's menu bar.
    static Built build(FormEditorWindow& window);
};

} // namespace editor
