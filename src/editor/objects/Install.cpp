/*
 * Gathers the editor window's widgets and a few callbacks into an ObjectsHost and creates the
 * Objects from it. The callbacks hold the window by reference, so they must not be called after it
 * is gone.
 */
#include "editor/objects/Install.h"

#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/objects/Objects.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace editor::objects {

Objects* install(FormEditorWindow& window) {
    ObjectsHost host;
    host.window = window.clientArea() ? window.clientArea() : &window;
    // The order here fixes which index of host.panelFrames each panel gets.
    const PanelId panels[5] = {PanelId::Text, PanelId::RotatedText, PanelId::Graphics, PanelId::Line,
                               PanelId::Shape};
    for (int i = 0; i < 5; ++i)
        host.panelFrames[i] = window.panelFrame(panels[i]);
    host.toolBarArea = window.toolBarArea();
    for (int i = 0; i < kToolButtonCount; ++i)
        host.toolButtons[std::size_t(i)] = window.toolButton(i);
    host.canvas = window.canvas();
    // Asks the window on each call, so a base panel set later is seen. isHidden, unlike isVisible,
    // does not depend on whether the parents are shown.
    host.instructionsShown = [&window] { return window.basePanel() && !window.basePanel()->isHidden(); };
    host.action = [&window](const QString& name) { return window.action(name); };
    host.setEditMenuEnabled = [&window](bool on) {
        if (QMenu* edit = window.findChild<QMenu*>(QStringLiteral("mnuEdit")))
            edit->menuAction()->setEnabled(on);
    };
    auto* objects = new Objects(window, host, &window);

    return objects;
}

} // namespace editor::objects
