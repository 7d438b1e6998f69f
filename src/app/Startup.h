// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window's load fixes before any window opens: the program's directory, the
// settings and help file paths, and the bar code size from the settings file.

#include "core/ProgramValues.h"

namespace editor {
class FormEditorWindow;
}

namespace app {

class Startup {
public:
    // directory is the program's directory (a "/" is appended when missing), name the program's
    // file name without extension.
    static core::ProgramValues programValues(const QString& directory, const QString& name);
    // "BarcodeSize" of section "Settings", default "100", read through a 5-character buffer (at
    // most 4 characters count), as the whole number of its leading number (no number gives 0).
    static std::int16_t readBarcodeSize(const QString& settingsPath);
    // Opens the form file named on the command line as the Open command opens a chosen file:
    // instructions hidden, the form read, the caption "Form Editor (" + path + ")" and 31 blanks,
    // handles and markers hidden, the canvas back to its origin with the new label. A file that
    // cannot be read gets the reader's message and leaves an empty form. Returns whether it was read.
    static bool openFormFile(editor::FormEditorWindow& editor, const QString& path);
};

} // namespace app
