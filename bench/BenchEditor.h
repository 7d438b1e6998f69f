// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor benchmarks share: a form editor window with a program folder of its own,
// dialogs that ask nothing, inches, and no quitting when it closes (not yet shown).

#include "ScriptedDialogs.h"
#include "editor/FormEditorWindow.h"

#include <QLocale>
#include <QTemporaryDir>

namespace bench {

class EditorWindow {
public:
    EditorWindow() {
        window.setQuitHandler([] {});
    }

    QTemporaryDir dir;
    ScriptedDialogs dialogs; // the benchmark asks nothing
    editor::FormEditorWindow window{options()};

private:
    editor::FormEditorWindow::Options options() {
        editor::FormEditorWindow::Options o;
        o.program.setLocation(dir.path(), QStringLiteral("lumetta"));
        o.dialogs = &dialogs;
        o.measurement = QLocale::ImperialUSSystem;
        return o;
    }
};

} // namespace bench
