// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program remembers between runs of its own accord: the recent form files and the
// folders last used in the file dialogs. Kept in the state file (ProgramValues::statePath) with
// QSettings; the settings file itself is never written. Without a state file (the tests) it is
// kept in memory only.

#include "core/ProgramValues.h"

#include <QStringList>
#include <memory>

class QSettings;

namespace core {

// The folders a file dialog remembers, one per kind of file.
enum class FileKind { Forms, Formats, Images, Imports };

class UserState {
public:
    // The recent files list holds this many forms.
    static constexpr int kMaxRecentFiles = 4;
    // A state file larger than this is not read.
    static constexpr qint64 kMaxStateBytes = 64 * 1024;

    static UserState& instance();
    // Reads and keeps the state in this file from now on; empty: memory only. The file and its
    // folder are made when something is first remembered.
    void setStatePath(const QString& path);
    QString statePath() const { return m_path; }

    // Newest first, at most kMaxRecentFiles absolute paths.
    QStringList recentFiles() const { return m_recent; }
    // Puts path at the front (moving it up when it is already listed) and drops the oldest.
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    // The folder last used for a kind of file, or empty.
    QString lastFolder(FileKind kind) const;
    // Remembers the folder of a file chosen in a dialog.
    void rememberFolderOf(FileKind kind, const QString& filePath);

private:
    void save();

    QString m_path;
    QStringList m_recent;
    QStringList m_folders = QStringList(4);
};

// Where a file dialog for a kind of file starts. Run from a writable build folder: the program's
// folder, as always. Otherwise the folder last used for that kind, else the user's folder of
// Private Formats for format templates and the documents folder for everything else.
QString dialogDirectory(const ProgramValues& program, FileKind kind);

} // namespace core
