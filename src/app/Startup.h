#pragma once
// What the main window's load fixes before any window opens: the program's directory, the
// settings and help file paths, and the bar code size from the settings file.

#include "core/ProgramValues.h"

namespace app {

class Startup {
public:
    // directory is the program's directory (a "/" is appended when missing), name the program's
    // file name without extension.
    static core::ProgramValues programValues(const QString& directory, const QString& name);
    // "BarcodeSize" of section "Settings", default "100", read through a 5-character buffer (at
    // most 4 characters count), as the whole number of its leading number (no number gives 0).
    static std::int16_t readBarcodeSize(const QString& settingsPath);
};

} // namespace app
