// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileCommands.h"

#include "core/UserState.h"
#include "files/FormFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

namespace files {

namespace {

const QString kOpenCaptionTail(31, u' ');

// A text of the commands marked in the header (QT_TRANSLATE_NOOP) in the user's language.
QString filesText(const char* text) {
    return QCoreApplication::translate("Files", text);
}

// The editor's caption: "Form Editor", with a file "Form Editor (path)".
QString editorCaption(const QString& path = QString()) {
    const QString name = QCoreApplication::translate("Editor", "Form Editor");
    return path.isEmpty() ? name : name + QStringLiteral(" (") + path + QLatin1Char(')');
}

// The wait pointer for as long as the object lives.
struct WaitPointer {
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

} // namespace

FileCommands::FileCommands(FileHost& editor, QWidget& window)
    : QObject(&window), m_editor(editor), m_window(window) {
    setObjectName(QStringLiteral("FileCommands"));
}

FileCommands* FileCommands::install(FileHost& editor, QWidget& window) {
    auto* commands = new FileCommands(editor, window);
    const struct {
        const char* name;
        void (FileCommands::*command)();
    } items[] = {{"mnuNew", &FileCommands::newClear},
                 {"mnuOpen", &FileCommands::open},
                 {"mnuSave", &FileCommands::save},
                 {"mnuSaveAs", &FileCommands::saveAs}};
    for (const auto& item : items) {
        if (QAction* a = window.findChild<QAction*>(QLatin1String(item.name))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, commands, item.command);
        }
    }
    commands->addRecentFileItems();
    return commands;
}

void FileCommands::addRecentFileItems() {
    // The recent files go between Print's separator and Exit, with a separator of their own.
    QAction* exit = m_window.findChild<QAction*>(QStringLiteral("mnuExit"));
    QMenu* menu = exit ? qobject_cast<QMenu*>(exit->parent()) : nullptr;
    if (!menu)
        return;
    for (int i = 0; i < core::UserState::kMaxRecentFiles; ++i) {
        auto* a = new QAction(menu);
        a->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
        a->setVisible(false);
        menu->insertAction(exit, a);
        connect(a, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_recentItems << a;
    }
    m_recentSeparator = new QAction(menu);
    m_recentSeparator->setObjectName(QStringLiteral("mnuRecentSeparator"));
    m_recentSeparator->setSeparator(true);
    menu->insertAction(exit, m_recentSeparator);
    // The list is shared by every window of the program; show it as it is now.
    connect(menu, &QMenu::aboutToShow, this, &FileCommands::updateRecentFileItems);
    updateRecentFileItems();
}

void FileCommands::updateRecentFileItems() {
    const QStringList recent = core::UserState::instance().recentFiles();
    for (int i = 0; i < m_recentItems.size(); ++i) {
        QAction* a = m_recentItems[i];
        if (i < recent.size()) {
            QString path = recent[i];
            a->setText(QStringLiteral("&%1 ").arg(i + 1) + path.replace(u'&', QStringLiteral("&&")));
            a->setData(recent[i]);
            a->setVisible(true);
        } else {
            a->setText(QString());
            a->setData(QString());
            a->setVisible(false);
        }
    }
    if (m_recentSeparator)
        m_recentSeparator->setVisible(!recent.isEmpty());
}

void FileCommands::openRecent(int index) {
    const QString path = core::UserState::instance().recentFiles().value(index);
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        m_editor.dialogs().message(filesText(kRecentFileGone).arg(path), QString(), core::MsgButtons::Ok,
                                   core::MsgIcon::Exclamation);
        core::UserState::instance().removeRecentFile(path);
        updateRecentFileItems();
        return;
    }
    openAsking(path);
}

bool FileCommands::openAsking(const QString& path) {
    if (!mayDiscardChanges())
        return false;
    m_editor.setInstructionsVisible(false);
    // A file that was not read leaves the form as it was, unsaved changes included (and with
    // them the undo history's record of the form last saved).
    return openPath(path);
}

FileCommands* FileCommands::of(const QWidget& window) {
    return window.findChild<FileCommands*>(QStringLiteral("FileCommands"), Qt::FindDirectChildrenOnly);
}

QString FileCommands::withFormExtension(const QString& name) {
    if (name.size() >= 4 && name.at(name.size() - 4) == u'.')
        return name;
    return name + QStringLiteral(".frm");
}

void FileCommands::setFormFilePath(const QString& path) {
    m_saveAsFirst = false;
    if (path == m_formFilePath)
        return;
    m_formFilePath = path;
    emit formFilePathChanged(path);
}

bool FileCommands::mayDiscardChanges() {
    if (!m_editor.state().changed())
        return true;
    const auto answer = m_editor.dialogs().message(filesText(kDiscardQuestion), filesText(kDiscardTitle),
                                                   core::MsgButtons::OkCancel, core::MsgIcon::Question);
    return answer == core::MsgResult::Ok;
}

bool FileCommands::discardChanges() {
    if (!mayDiscardChanges())
        return false;
    m_editor.state().setChanged(false);
    return true;
}

void FileCommands::newClear() {
    if (!discardChanges())
        return;
    m_editor.clearForm();
    setFormFilePath(QString());
    m_editor.setCaption(editorCaption());
    // Brings the canvas and its scroll bars back to the origin.
    m_editor.formatApplied();
}

void FileCommands::open() {
    if (!mayDiscardChanges())
        return;
    m_editor.setInstructionsVisible(false);
    core::FileRequest request;
    request.title = QCoreApplication::translate("Files", "Open");
    request.filter = filesText(kFormFilter);
    request.directory = core::dialogDirectory(m_editor.program(), core::FileKind::Forms);
    const std::optional<QString> path = m_editor.dialogs().openFile(request);
    if (path && !path->isEmpty()) {
        core::UserState::instance().rememberFolderOf(core::FileKind::Forms, *path);
        // A file that was not read leaves the form as it was, unsaved changes included (and
        // with them the undo history's record of the form last saved).
        openPath(*path);
    } else {
        // The changes were given up: the form stays, counted as unchanged.
        m_editor.state().setChanged(false);
        afterOpen();
    }
}

bool FileCommands::readAndTakeOver(const QString& path, QString* message) {
    // The file is read into a document of its own and taken over only once it has been read:
    // a refused file leaves the open form, its file name and caption as they were, so a later
    // Save cannot write an empty form over the previous file.
    document::FormDocument loaded;
    loaded.setFormat(m_editor.document().format());
    WaitPointer wait;
    if (!readFormFile(path, loaded, message))
        return false;
    m_editor.setCanvasVisible(false);
    m_editor.clearForm();
    m_editor.document().swapContents(loaded);
    m_editor.setCanvasVisible(true);
    m_editor.hidePanels();
    m_editor.state().clearSelection();
    m_editor.state().setChanged(false);
    m_editor.formatApplied();
    m_window.setFocus();
    return true;
}

void FileCommands::reportMissingImages() {
    // Once, at open: the images that were not found, also in the form file's own folder.
    const QString missing = missingImagesMessage(m_editor.document());
    if (!missing.isEmpty())
        m_editor.dialogs().message(missing, QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
}

bool FileCommands::openPath(const QString& path) {
    QString message;
    if (!readAndTakeOver(path, &message)) {
        // The form, its handles and the Format Control window stay as they were.
        const bool incompatible = message == QCoreApplication::translate("Files", kIncompatibleFormat);
        m_editor.dialogs().message(message, QString(), core::MsgButtons::Ok,
                                   incompatible ? core::MsgIcon::Exclamation : core::MsgIcon::Critical);
        return false;
    }
    setFormFilePath(path);
    m_editor.setCaption(editorCaption(path) + kOpenCaptionTail);
    afterOpen();
    reportMissingImages();
    core::UserState::instance().addRecentFile(path);
    updateRecentFileItems();
    return true;
}

bool FileCommands::openRecovered(const QString& recoveryPath, const QString& originalPath, QString* message) {
    if (!readAndTakeOver(recoveryPath, message))
        return false;
    m_editor.setInstructionsVisible(false);
    setFormFilePath(originalPath);
    if (!originalPath.isEmpty()) {
        // Save would replace the file without a question: only the form file it names.
        const QFileInfo original(originalPath);
        document::FormDocument scratch;
        m_saveAsFirst = !original.isFile() || !readFormFile(originalPath, scratch);
    }
    m_editor.setCaption(originalPath.isEmpty() ? editorCaption()
                                               : editorCaption(originalPath) + kOpenCaptionTail);
    afterOpen();
    reportMissingImages();
    // Not saved anywhere yet: Save writes it back to its own file, Exit asks first.
    m_editor.state().setChanged(true);
    return true;
}

void FileCommands::afterOpen() {
    m_editor.hideDecorations();
    formats::FormatCommands::closeFormatControlOf(m_window);
}

void FileCommands::save() {
    const QString path = m_formFilePath.trimmed();
    if (m_saveAsFirst || path.isEmpty() || path.startsWith(u'.') || path.contains(u'*')) {
        saveAs();
        return;
    }
    writeTo(path, false);
}

void FileCommands::saveAs() {
    core::FileRequest request;
    request.title = QCoreApplication::translate("Files", "Save As");
    request.filter = filesText(kFormFilter);
    request.directory = core::dialogDirectory(m_editor.program(), core::FileKind::Forms);
    request.fileName = m_formFilePath.isEmpty() ? QStringLiteral("*.frm") : m_formFilePath;
    const std::optional<QString> path = m_editor.dialogs().saveFile(request);
    if (!path || path->isEmpty())
        return;
    core::UserState::instance().rememberFolderOf(core::FileKind::Forms, *path);
    writeTo(*path, true);
}

void FileCommands::writeTo(QString path, bool askOverwrite) {
    path = withFormExtension(path);
    if (askOverwrite && QFileInfo::exists(path)) {
        const auto answer = m_editor.dialogs().message(filesText(kOverwriteQuestion), QString(),
                                                       core::MsgButtons::OkCancel, core::MsgIcon::Question);
        if (answer != core::MsgResult::Ok)
            return;
    }
    QString error;
    bool written = false;
    {
        WaitPointer wait;
        written = writeFormFile(path, m_editor.document(), &error);
    }
    if (!written) {
        m_editor.dialogs().message(error, QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return;
    }
    setFormFilePath(path);
    m_editor.state().setChanged(false);
    m_editor.setCaption(editorCaption(path) + u' ');
    core::UserState::instance().addRecentFile(path);
    updateRecentFileItems();
    const QString warning = unreadableObjectsMessage(m_editor.document());
    if (!warning.isEmpty())
        m_editor.dialogs().message(warning, QString(), core::MsgButtons::Ok, core::MsgIcon::Exclamation);
}

} // namespace files
