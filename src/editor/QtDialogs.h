// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's dialogs: Qt's message box, input box, file, font, colour and print set-up
// dialogs behind core::Dialogs. A message or input box without a title of its own shows the
// program's title.

#include "core/Dialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace editor {

class QtDialogs : public core::Dialogs {
public:
    QtDialogs(QWidget* parent, QString programTitle);

    core::MsgResult message(const QString& text, const QString& title, core::MsgButtons buttons,
                            core::MsgIcon icon) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    std::optional<QString> openFile(const core::FileRequest& request) override;
    std::optional<QString> saveFile(const core::FileRequest& request) override;
    std::optional<core::FontChoice> chooseFont(const core::FontChoice& initial, int flags) override;
    std::optional<core::Colour> chooseColour(core::Colour initial) override;
    std::optional<core::PrintSetup> printSetup(const core::PrintSetup& initial) override;

    // "Form Files (*.frm)|*.frm|All Files|*.*" as a Qt file dialog filter.
    static QString qtFilter(const QString& filter);

private:
    QString titleOr(const QString& title) const { return title.isEmpty() ? m_title : title; }
    QPointer<QWidget> m_parent;
    QString m_title;
};

} // namespace editor
