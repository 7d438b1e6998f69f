// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The technical information box: the program's name and release.

#include "core/Dialogs.h"
#include "core/ProgramValues.h"

namespace help {

class TechInfo {
public:
    // "Application: " + productTitle + " " + releaseDateText.
    static QString text(const core::ProgramValues& program);
    // Shows it in an information box titled "Technical Info".
    static void show(core::Dialogs& dialogs, const core::ProgramValues& program);
};

} // namespace help
