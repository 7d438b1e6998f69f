// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ObjectsInstall.h"

#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "editor/objects/ObjectCommands.h"

#include <QAction>
#include <QToolButton>

namespace editor {

using objects::kToolButtonCount;
using objects::ObjectCommands;
using objects::ObjectCommandsHost;

// Gathers the window's parts into an ObjectCommandsHost and builds the ObjectCommands from it. The
// panels, tool bar and canvas must exist before the call, because their pointers are read once
// here; actions and the state of the instructions frame are looked up through callbacks whenever
// they are asked for.
ObjectCommands* installObjects(FormEditorWindow& window) {
    ObjectCommandsHost host;
    host.window = window.clientArea() ? window.clientArea() : &window;
    const PanelId panels[5] = {PanelId::Text, PanelId::RotatedText, PanelId::Graphics, PanelId::Line,
                               PanelId::Shape};
    for (int i = 0; i < 5; ++i)
        host.panelFrames[i] = window.panelFrame(panels[i]);
    host.toolBarArea = window.toolBarArea();
    for (int i = 0; i < kToolButtonCount; ++i)
        host.toolButtons[std::size_t(i)] = window.toolButton(i);
    host.canvas = window.canvas();
    // isHidden() tells the frame's own state, so the answer holds even while the window itself is
    // not shown.
    host.instructionsShown = [&window] { return window.basePanel() && !window.basePanel()->isHidden(); };
    host.action = [&window](const QString& name) { return window.action(name); };
    auto* objects = new ObjectCommands(window, host, &window);

    return objects;
}

} // namespace editor
