// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of a print job run from the command line: every message goes to standard error;
// a question is answered OK only when the user said so beforehand (--yes); the input box and the
// file dialogs are answered as Cancel.

#include "core/Dialogs.h"

#include <cstdio>

namespace print {

class PrintCommandLineDialogs : public core::Dialogs {
public:
    explicit PrintCommandLineDialogs(bool yes, std::FILE* out = stderr) : m_yes(yes), m_out(out) {}

    core::MsgResult message(const QString& text, const QString& title, core::MsgButtons buttons,
                            core::MsgIcon icon) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    std::optional<QString> openFile(const core::FileRequest& request) override;
    std::optional<QString> saveFile(const core::FileRequest& request) override;
    std::optional<core::FontChoice> chooseFont(const core::FontChoice& initial, int flags) override;
    std::optional<core::Colour> chooseColour(core::Colour initial) override;
    std::optional<core::PrintSetup> printSetup(const core::PrintSetup& initial) override;

private:
    void say(const QString& text);

    bool m_yes = false;
    std::FILE* m_out = stderr;
};

} // namespace print
