// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintCommandLineDialogs.h"

#include <QCoreApplication>

namespace print {

// The text is passed as an argument, not as the format, so a percent sign in a file name prints as
// it stands.
void PrintCommandLineDialogs::say(const QString& text) {
    std::fprintf(m_out, "lumetta print: %s\n", text.toLocal8Bit().constData());
    // Flushed per message, so a line shows at once even when m_out is a buffered file or pipe.
    std::fflush(m_out);
}

// The title and icon are dropped; the text is written before any answer is chosen.
core::MsgResult PrintCommandLineDialogs::message(const QString& text, const QString&,
                                                 core::MsgButtons buttons, core::MsgIcon) {
    say(text);
    switch (buttons) {
    case core::MsgButtons::Ok:
        return core::MsgResult::Ok;
    case core::MsgButtons::OkCancel:
        if (m_yes)
            return core::MsgResult::Ok;
        say(QCoreApplication::translate("Print", "Not printed (give --yes to print anyway)."));
        return core::MsgResult::Cancel;
    // Without --yes both sets answer No, never Cancel, and no hint about --yes follows.
    case core::MsgButtons::YesNo:
    case core::MsgButtons::YesNoCancel:
        return m_yes ? core::MsgResult::Yes : core::MsgResult::No;
    }
    // Reached only by a button set that no case names.
    return core::MsgResult::Cancel;
}

// Even --yes supplies no value here, and the offered initial text is ignored.
std::optional<QString> PrintCommandLineDialogs::input(const QString& prompt, const QString&, const QString&) {
    //: The job's question for the number of sheets, which the command line cannot ask
    say(QCoreApplication::translate("Print", "%1 (give it with --sheets)").arg(prompt));
    return std::nullopt;
}

// Unlike input(), this and the choosers below decline without writing a line.
std::optional<QString> PrintCommandLineDialogs::openFile(const core::FileRequest&) {
    return std::nullopt;
}
std::optional<QString> PrintCommandLineDialogs::saveFile(const core::FileRequest&) {
    return std::nullopt;
}
std::optional<core::FontChoice> PrintCommandLineDialogs::chooseFont(const core::FontChoice&, int) {
    return std::nullopt;
}
std::optional<core::Colour> PrintCommandLineDialogs::chooseColour(core::Colour) {
    return std::nullopt;
}
std::optional<core::PrintSetup> PrintCommandLineDialogs::printSetup(const core::PrintSetup&) {
    return std::nullopt;
}

} // namespace print
