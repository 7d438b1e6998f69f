// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserState.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace core {

namespace {

// Keeps the recent files and last dialog folders in memory and mirrors them to an INI file.
// setStatePath replaces the memory state with what the file holds, so it belongs before the first
// change; later changes go to disk through save. The integer value of a FileKind is its slot in
// m_folders, and folderKey gives the same kind its key on disk. dialogDirectory reads the
// remembered folder from the shared instance.
const char* folderKey(FileKind kind) {
    switch (kind) {
    case FileKind::Forms:
        return "Folders/Forms";
    case FileKind::Formats:
        return "Folders/Formats";
    case FileKind::Images:
        return "Folders/Images";
    case FileKind::Imports:
        return "Folders/Imports";
    }
    return "Folders/Forms";
}

// A remembered path is outside input too: only short absolute paths are taken.
bool usablePath(const QString& path) {
    return !path.isEmpty() && path.size() < 4096 && QDir::isAbsolutePath(path);
}

} // namespace

UserState& UserState::instance() {
    static UserState state;
    return state;
}

void UserState::setStatePath(const QString& path) {
    m_path = path;
    m_recent.clear();
    // One empty slot per FileKind; the loops up to 4 and the indexing by kind depend on this size.
    m_folders = QStringList(4);
    // The state file holds a few short lines; anything else (a huge or special file) is left
    // alone and the state starts empty.
    const QFileInfo info(m_path);
    if (m_path.isEmpty() || !info.isFile() || info.size() > kMaxStateBytes)
        return;
    QSettings s(m_path, QSettings::IniFormat);
    const int n = s.beginReadArray(QStringLiteral("RecentFiles"));
    // Unusable and repeated paths do not count towards the limit, so good entries after them still
    // get in.
    for (int i = 0; i < n && m_recent.size() < kMaxRecentFiles; ++i) {
        s.setArrayIndex(i);
        const QString p = s.value(QStringLiteral("path")).toString();
        if (usablePath(p) && !m_recent.contains(p))
            m_recent << p;
    }
    s.endArray();
    for (int k = 0; k < 4; ++k) {
        const QString p = s.value(QString::fromLatin1(folderKey(FileKind(k)))).toString();
        if (usablePath(p))
            m_folders[k] = p;
    }
}

void UserState::addRecentFile(const QString& path) {
    // Made absolute first, so that a relative and an absolute spelling give one entry. With A B C
    // D listed, adding C gives C A B D and adding E gives E A B C.
    const QString p = QFileInfo(path).absoluteFilePath();
    m_recent.removeAll(p);
    m_recent.prepend(p);
    while (m_recent.size() > kMaxRecentFiles)
        m_recent.removeLast();
    save();
}

void UserState::removeRecentFile(const QString& path) {
    // The path must match the listed text exactly; it is not made absolute here.
    if (m_recent.removeAll(path) > 0)
        save();
}

QString UserState::lastFolder(FileKind kind) const {
    return m_folders.value(int(kind));
}

void UserState::rememberFolderOf(FileKind kind, const QString& filePath) {
    if (filePath.isEmpty())
        return;
    const QString folder = QFileInfo(filePath).absolutePath();
    // An unchanged folder costs no write to the file.
    if (m_folders[int(kind)] == folder)
        return;
    m_folders[int(kind)] = folder;
    save();
}

void UserState::save() {
    if (m_path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSettings s(m_path, QSettings::IniFormat);
    // Without this, writing two entries over four would leave the old third and fourth in the
    // file.
    s.remove(QStringLiteral("RecentFiles"));
    s.beginWriteArray(QStringLiteral("RecentFiles"), int(m_recent.size()));
    for (int i = 0; i < m_recent.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("path"), m_recent[i]);
    }
    s.endArray();
    for (int k = 0; k < 4; ++k) {
        if (m_folders[k].isEmpty())
            s.remove(QString::fromLatin1(folderKey(FileKind(k))));
        else
            s.setValue(QString::fromLatin1(folderKey(FileKind(k))), m_folders[k]);
    }
}

QString dialogDirectory(const ProgramValues& program, FileKind kind) {
    if (!program.userFolders)
        return program.appDirectory;
    const QString last = UserState::instance().lastFolder(kind);
    // The remembered folder may have been deleted since, so it is checked again each time.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    if (kind == FileKind::Formats) {
        // Private Formats live in the user's folder; a dialog can only start in one that exists.
        QDir().mkpath(program.userDirectory);
        return program.userDirectory;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace core
