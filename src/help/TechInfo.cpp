// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/TechInfo.h"

#include <QCoreApplication>

namespace help {

// Puts the program's title and release into one translated line and shows it as an information
// message through the Dialogs object the caller passes in.
QString TechInfo::text(const core::ProgramValues& program) {
    return QCoreApplication::translate("Help", "Application: %1 %2")
        .arg(program.productTitle, program.releaseDateText);
}

void TechInfo::show(core::Dialogs& dialogs, const core::ProgramValues& program) {
    dialogs.message(text(program), QCoreApplication::translate("Help", "Technical Info"),
                    core::MsgButtons::Ok, core::MsgIcon::Information);
}

} // namespace help
