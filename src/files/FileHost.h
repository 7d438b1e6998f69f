// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file commands (New, Open, Save, Save As, recent files, a recovered form) reach of the
// Form Editor: the form and the editor's state, the editor's reset around a new form, and the
// format host the Format Control window sees as well. The Form Editor window implements it.

#include "core/EditorState.h"
#include "formats/FormatHost.h"

namespace files {

class FileHost : public formats::FormatHost {
public:
    virtual core::EditorState& state() = 0;
    // Empties the form and resets the editor around it: handles, markers, panels, selection.
    virtual void clearForm() = 0;
    // Shows or hides the canvas (hidden while a form read from a file is taken over).
    virtual void setCanvasVisible(bool visible) = 0;
    // The instructions frame with the welcome text.
    virtual void setInstructionsVisible(bool visible) = 0;
    // Hides the five property panels.
    virtual void hidePanels() = 0;
    // Hides the sizing handles and line-end markers and repaints them away.
    virtual void hideDecorations() = 0;
};

} // namespace files
