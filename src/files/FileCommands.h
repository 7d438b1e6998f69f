// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's file commands: New/Clear, Open, Save and Save As. They guard unsaved changes,
// choose files through core::Dialogs, settle the extension, ask before overwriting, call the form
// file reader and writer and keep the editor's caption and formFilePath in step.
//
// Window-side code: it sets the wait pointer and finds the menu actions and the Format Control
// window; the reading and writing themselves are files::readFormFile / writeFormFile.

#include "files/FileHost.h"
#include "formats/FormatCommands.h"

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace files {

class FileCommands : public QObject {
    Q_OBJECT
public:
    // Texts of the commands' questions and captions (English; shown through the "Files" translation).
    static constexpr char kDiscardQuestion[] =
        QT_TRANSLATE_NOOP("Files", "The changes have not been saved.  OK to discard?");
    static constexpr char kDiscardTitle[] = QT_TRANSLATE_NOOP("Files", "New Form");
    static constexpr char kOverwriteQuestion[] =
        QT_TRANSLATE_NOOP("Files", "File already exists.  OK to overwrite?");
    //: A file dialog's filter: the name shown, then after '|' the pattern (keep it as it is).
    static constexpr char kFormFilter[] = QT_TRANSLATE_NOOP("Files", "Forms (*.frm)|*.frm");
    // Shown when a recent file chosen from the File menu is no longer there (%1: its path).
    static constexpr char kRecentFileGone[] = QT_TRANSLATE_NOOP(
        "Files", "The file \"%1\" no longer exists.  It has been removed from the list of recent files.");

    // window is the editor window: it owns the commands object, holds the actions mnuNew,
    // mnuOpen, mnuSave and mnuSaveAs, and gets the focus after Open.
    FileCommands(FileHost& editor, QWidget& window);

    // Creates the commands for an editor window, enables and connects its four file actions.
    static FileCommands* install(FileHost& editor, QWidget& window);
    // The Form Editor's one call: the file commands, and the format commands that go with the
    // Format Control window (Customize, Private Formats; the window opens as a child window of
    // the editor's frame and closes on the editor's request, after a standard format).
    template <class Editor> static FileCommands* install(Editor& e) {
        auto& context = static_cast<FileHost&>(e);
        formats::FormatCommands::Host host;
        host.showChild = [&e](QWidget* w, const QPoint& topLeft) { e.showChildWindow(w, topLeft); };
        host.raiseChild = [&e](QWidget* w) { e.raiseChildWindow(w); };
        // The editor sets the caption for Customize and then asks for the window.
        auto* formatCommands = formats::FormatCommands::install(context, e, host, false);
        QObject::connect(&e, &Editor::formatControlRequested, formatCommands,
                         &formats::FormatCommands::showFormatControl);
        QObject::connect(&e, &Editor::formatControlCloseRequested, formatCommands,
                         &formats::FormatCommands::closeFormatControl);
        return install(context, static_cast<QWidget&>(e));
    }
    // The commands installed on a window, or nullptr.
    static FileCommands* of(const QWidget& window);

    void newClear();
    void open();
    void save();
    void saveAs();

    // Opens a form file without asking (the command line): Open's reading, caption and clean-up.
    // Returns whether the file was read.
    bool openPath(const QString& path);
    // Opens a recovered copy of unsaved work as the form of originalPath (empty: an untitled
    // form), marked changed. false, with the reader's message, when the copy cannot be read;
    // the open form stays as it was then, and nothing is shown. The recovery folder's word is
    // not taken for where the form belongs: unless originalPath is a regular file that reads as
    // a form, the first Save is a Save As (offering that name).
    bool openRecovered(const QString& recoveryPath, const QString& originalPath, QString* message);
    // Opens a form file as Open does once the file is chosen, after the unsaved-changes
    // question (a recent file, a file dropped on the window). Returns whether it was read.
    bool openAsking(const QString& path);
    // The recent files' items of the File menu ("&1 path" ... "&4 path", above a separator of
    // their own before Exit), brought in line with the program's list.
    void updateRecentFileItems();

    QString formFilePath() const { return m_formFilePath; }

    // Save As's extension rule: ".frm" is appended unless the fourth character from the end is
    // a point (card -> card.frm; card.frm, card.txt and card.frm.bak stay as typed).
    static QString withFormExtension(const QString& name);

signals:
    void formFilePathChanged(const QString& path);

private:
    // With unsaved changes, asks whether to give them up; true when there are none or the user
    // agrees. The form still counts as changed: the caller decides when it no longer does.
    bool mayDiscardChanges();
    // mayDiscardChanges, and then the form counts as unchanged.
    bool discardChanges();
    // Save As from step 2 on: extension, optional overwrite question, write, caption.
    void writeTo(QString path, bool askOverwrite);
    void afterOpen();
    // Reads path into a document of its own and takes it over when it was read.
    bool readAndTakeOver(const QString& path, QString* message);
    void reportMissingImages();
    void setFormFilePath(const QString& path);
    void addRecentFileItems();
    void openRecent(int index);

    FileHost& m_editor;
    QWidget& m_window;
    QString m_formFilePath;
    bool m_saveAsFirst = false; // a restored form whose original is no form file
    QList<QAction*> m_recentItems;
    QAction* m_recentSeparator = nullptr;
};

} // namespace files
