// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs with scripted answers for tests: every call is recorded in calls; answers are taken
// from the queue of their kind in order. A call with no answer left records unexpected and
// answers as a user pressing Cancel (or No) would.

#include "core/Dialogs.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <optional>

struct DialogCall {
    QString kind; // "message", "input", "open", "save", "font", "colour", "printSetup"
    QString text; // message text, input prompt or file dialog title
    QString title;
    QString initial; // the text an input box starts with
    core::MsgButtons buttons = core::MsgButtons::Ok;
    core::MsgIcon icon = core::MsgIcon::None;
    core::FileRequest file;
    core::FontChoice font;
    int fontFlags = 0;
    core::Colour colour = 0;
    core::PrintSetup setup; // what the print set-up dialog was opened with
};

class ScriptedDialogs : public core::Dialogs {
public:
    QList<core::MsgResult> messageAnswers;
    QList<std::optional<QString>> inputAnswers;
    QList<std::optional<QString>> fileAnswers; // open and save share one queue
    QList<std::optional<core::FontChoice>> fontAnswers;
    QList<std::optional<core::Colour>> colourAnswers;
    // A set-up answer without a paper keeps the paper the dialog showed, as the real dialog
    // does when the user leaves it: the one it was opened with, else the printer's own.
    QList<std::optional<core::PrintSetup>> printSetupAnswers;
    QPageSize printerPaper = QPageSize(QPageSize::A4);

    QList<DialogCall> calls;
    int unexpected = 0;

    // The last call of a kind (an empty call when there was none).
    DialogCall last(const QString& kind) const;
    int count(const QString& kind) const;
    void reset();

    core::MsgResult message(const QString& text, const QString& title, core::MsgButtons buttons,
                            core::MsgIcon icon) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    std::optional<QString> openFile(const core::FileRequest& request) override;
    std::optional<QString> saveFile(const core::FileRequest& request) override;
    std::optional<core::FontChoice> chooseFont(const core::FontChoice& initial, int flags) override;
    std::optional<core::Colour> chooseColour(core::Colour initial) override;
    std::optional<core::PrintSetup> printSetup(const core::PrintSetup& initial) override;
};
