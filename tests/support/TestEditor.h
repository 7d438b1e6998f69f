// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Form Editor window for the tests that need one: its program folder in dir, the scripted
// dialogs (reset first), U.S. measurements, and a quit that does nothing. Not shown.

#include "ScriptedDialogs.h"
#include "editor/FormEditorWindow.h"

#include <QLocale>
#include <QString>
#include <memory>

inline std::unique_ptr<editor::FormEditorWindow> makeTestEditor(const QString& dir,
                                                                ScriptedDialogs& dialogs) {
    dialogs.reset();
    editor::FormEditorWindow::Options o;
    o.program.setLocation(dir, QStringLiteral("lumetta"));
    o.dialogs = &dialogs;
    o.measurement = QLocale::ImperialUSSystem;
    auto b = std::make_unique<editor::FormEditorWindow>(o);
    b->setQuitHandler([] {});
    return b;
}
