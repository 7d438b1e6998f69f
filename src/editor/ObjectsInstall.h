// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the objects side into the Form Editor window: panels into its frames, pictures and
// behaviour onto its tool-bar buttons, the Objects menu and "&ASCII Char" enabled and connected,
// and the canvas drawing every element through ElementPainter.

namespace editor {

class FormEditorWindow;

namespace objects {
class ObjectCommands;
}

// Returns the installed instance (owned by the window).
objects::ObjectCommands* installObjects(FormEditorWindow& window);

} // namespace editor
