// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"

using namespace core;

// Answers dialogs from queues that a test fills beforehand, showing nothing. Each dialog method
// first appends a DialogCall with what it was asked, then takes the front answer of its queue; an
// empty queue raises unexpected and gives a declining reply, except for a plain OK message. As the
// record comes before the answer, last() and count() also see unanswered calls.
DialogCall ScriptedDialogs::last(const QString& kind) const {
    // Walks back from the newest call, so of two "message" calls the second is returned, as a
    // copy.
    for (auto it = calls.crbegin(); it != calls.crend(); ++it)
        if (it->kind == kind)
            return *it;
    return DialogCall{};
}

int ScriptedDialogs::count(const QString& kind) const {
    int n = 0;
    for (const auto& c : calls)
        n += c.kind == kind;
    return n;
}

// Assigning a fresh object empties the queues and calls, zeroes unexpected and puts printerPaper
// back to A4, so answers must be queued after a reset.
void ScriptedDialogs::reset() {
    *this = ScriptedDialogs();
}

MsgResult ScriptedDialogs::message(const QString& text, const QString& title, MsgButtons buttons,
                                   MsgIcon icon) {
    DialogCall c;
    c.kind = QStringLiteral("message");
    c.text = text;
    c.title = title;
    c.buttons = buttons;
    c.icon = icon;
    calls.append(c);
    if (!messageAnswers.isEmpty())
        return messageAnswers.takeFirst();
    // OK is the only reply such a box allows, so leaving it unscripted is not counted as
    // unexpected.
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    ++unexpected;
    return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString& initial) {
    DialogCall c;
    c.kind = QStringLiteral("input");
    c.text = prompt;
    c.title = title;
    c.initial = initial;
    calls.append(c);
    if (!inputAnswers.isEmpty())
        return inputAnswers.takeFirst();
    ++unexpected;
    return std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFile(const FileRequest& request) {
    DialogCall c;
    c.kind = QStringLiteral("open");
    c.text = request.title;
    c.file = request;
    calls.append(c);
    if (!fileAnswers.isEmpty())
        return fileAnswers.takeFirst();
    ++unexpected;
    return std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(const FileRequest& request) {
    DialogCall c;
    c.kind = QStringLiteral("save");
    c.text = request.title;
    c.file = request;
    calls.append(c);
    if (!fileAnswers.isEmpty())
        return fileAnswers.takeFirst();
    ++unexpected;
    return std::nullopt;
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& initial, int flags) {
    DialogCall c;
    c.kind = QStringLiteral("font");
    c.font = initial;
    c.fontFlags = flags;
    calls.append(c);
    if (!fontAnswers.isEmpty())
        return fontAnswers.takeFirst();
    ++unexpected;
    return std::nullopt;
}

std::optional<Colour> ScriptedDialogs::chooseColour(Colour initial) {
    DialogCall c;
    c.kind = QStringLiteral("colour");
    c.colour = initial;
    calls.append(c);
    if (!colourAnswers.isEmpty())
        return colourAnswers.takeFirst();
    ++unexpected;
    return std::nullopt;
}

std::optional<PrintSetup> ScriptedDialogs::printSetup(const PrintSetup& initial) {
    DialogCall c;
    c.kind = QStringLiteral("printSetup");
    c.setup = initial;
    calls.append(c);
    if (!printSetupAnswers.isEmpty()) {
        std::optional<PrintSetup> answer = printSetupAnswers.takeFirst();
        // A cancelled answer (nullopt) passes through untouched. An answer without paper takes a
        // valid initial.paper, say Letter; if that is invalid too, it takes printerPaper.
        if (answer && !answer->paper.isValid())
            answer->paper = initial.paper.isValid() ? initial.paper : printerPaper;
        return answer;
    }
    ++unexpected;
    return std::nullopt;
}
