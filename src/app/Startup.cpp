// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "core/Numbers.h"
#include "core/Settings.h"
#include "editor/FormEditorWindow.h"
#include "files/FileCommands.h"
#include "files/FormFile.h"

#include <QCoreApplication>

namespace app {

core::ProgramValues Startup::programValues(const QString& directory, const QString& name) {
    core::ProgramValues program;
    program.setLocation(directory, name);
    // Must follow setLocation: until then program holds only its default settingsPath.
    program.barcodeSize = readBarcodeSize(program.settingsPath);
    return program;
}

std::int16_t Startup::readBarcodeSize(const QString& settingsPath) {
    // The buffer of 5 leaves four characters, so a stored 12345 is read as 1234.
    return core::readInt16(core::readProfileString(settingsPath, QStringLiteral("Settings"),
                                                   QStringLiteral("BarcodeSize"), QStringLiteral("100"), 5));
}

bool Startup::openFormFile(editor::FormEditorWindow& editor, const QString& path) {
    editor.setInstructionsVisible(false);
    // As the Open command does once its file is chosen, so formFilePath follows and Save writes
    // back to the file.
    if (files::FileCommands* commands = files::FileCommands::of(editor)) {
        const bool ok = commands->openPath(path);
        // Cleared after a failed open too. main creates Recovery only after this call, so its
        // changed-flag handler does not see it.
        editor.state().setChanged(false);
        return ok;
    }
    // Without FileCommands the load is done here. The form is emptied before the read, and the
    // canvas stays hidden until the read has ended, whatever its result.
    editor.clearForm();
    editor.setCanvasVisible(false);
    QString message;
    const bool ok = files::readFormFile(path, editor.document(), &message);
    editor.setCanvasVisible(true);
    if (ok) {
        editor.setCaption(QCoreApplication::translate("Editor", "Form Editor") + QStringLiteral(" (") + path +
                          u')' + QString(31, u' '));
    } else {
        // The reader may fail without giving a text; the general format message then stands in.
        editor.dialogs().message(
            message.isEmpty() ? QCoreApplication::translate("Files", files::kIncompatibleFormat) : message,
            QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
    }
    // From here on both outcomes take the same steps.
    editor.decorations().hideHandles();
    editor.decorations().hideMarkers();
    editor.decorationsChanged();
    emit editor.formatControlCloseRequested();
    editor.formatApplied();
    editor.document().touchAll();
    // Last, so that a changed mark set by any step above does not outlast the load.
    editor.state().setChanged(false);
    return ok;
}

} // namespace app
