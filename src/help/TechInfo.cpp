// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/TechInfo.h"

namespace help {

QString TechInfo::text(const core::ProgramValues& program) {
    return QStringLiteral("Application: ") + program.productTitle + QStringLiteral(" ") +
           program.releaseDateText;
}

void TechInfo::show(core::Dialogs& dialogs, const core::ProgramValues& program) {
    dialogs.message(text(program), QStringLiteral("Technical Info"), core::MsgButtons::Ok,
                    core::MsgIcon::Information);
}

} // namespace help
