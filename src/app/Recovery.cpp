// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Recovery.h"

#include "core/Dialogs.h"
#include "core/EditorState.h"
#include "core/RegularFile.h"
#include "document/FormDocument.h"
#include "editor/FormEditorWindow.h"
#include "files/FileCommands.h"
#include "files/FormFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

const QString kOriginalKey = QStringLiteral("original");
const QString kTimeKey = QStringLiteral("time");

// Writes bytes to path atomically without following a link planted there: a new file of mode 0600
// is created exclusively beside it and renamed over the name (replacing a link, never writing
// through one). The system's text on failure.
QString writeWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo fi(path);
    QTemporaryFile f(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    if (!f.open())
        return f.errorString();
    if (f.write(bytes) != bytes.size() || !f.flush() || ::fsync(f.handle()) != 0)
        return f.error() != QFileDevice::NoError ? f.errorString()
                                                 : QString::fromLocal8Bit(std::strerror(errno));
    if (::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    f.setAutoRemove(false); // it has its final name now
    return QString();
}

// The recovery folder, made when missing: a folder of our own (not a link) that nobody else may
// read or write (0700). The reason when it is not one.
QString claimFolder(const QString& folder) {
    QDir().mkpath(folder);
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("Recovery", "it is not a folder");
    if (st.st_uid != ::getuid())
        return QCoreApplication::translate("Recovery", "the folder belongs to someone else");
    if ((st.st_mode & 0777) != 0700 && ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

// A text of the system marked in the header (QT_TRANSLATE_NOOP) in the user's language.
QString recoveryText(const char* text) {
    return QCoreApplication::translate("Recovery", text);
}

struct Found {
    QString base; // folder/recovery-..., without suffix
    QString original;
    QDateTime time;
};

Found describe(const QString& base) {
    Found found{base, QString(), QFileInfo(base + QStringLiteral(".frm")).lastModified()};
    // Only a small regular file: a FIFO planted under the name would block the start for ever.
    QFile f;
    if (core::openRegularFile(f, base + QStringLiteral(".json"), 64 * 1024) == core::FileOpen::Opened) {
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        found.original = o.value(kOriginalKey).toString();
        const QDateTime t = QDateTime::fromString(o.value(kTimeKey).toString(), Qt::ISODateWithMs);
        if (t.isValid())
            found.time = t;
    }
    return found;
}

} // namespace

QString Recovery::defaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/lumetta");
}

Recovery::Recovery(editor::FormEditorWindow& editor, const QString& folder, QObject* parent)
    : QObject(parent), m_editor(editor), m_folder(folder) {
    m_folderRefusal = claimFolder(m_folder);
    m_base = m_folder + QStringLiteral("/recovery-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QDateTime::currentMSecsSinceEpoch());
    if (m_folderRefusal.isEmpty()) {
        m_lock = std::make_unique<QLockFile>(m_base + QStringLiteral(".lock"));
        m_lock->setStaleLockTime(0);
        m_lock->tryLock(0);
    }
    m_pool.setMaxThreadCount(1);

    m_quiet.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &Recovery::quietElapsed);
    m_period.setInterval(kPeriodMs);
    connect(&m_period, &QTimer::timeout, this, [this] {
        if (m_dirty)
            writeNow();
    });

    document::FormDocument& doc = m_editor.document();
    connect(&doc, &document::FormDocument::elementChanged, this, &Recovery::documentChanged);
    connect(&doc, &document::FormDocument::elementRemoved, this, &Recovery::documentChanged);
    connect(&doc, &document::FormDocument::everythingChanged, this, &Recovery::documentChanged);
    connect(&doc, &document::FormDocument::formatChanged, this, &Recovery::documentChanged);
    connect(&m_editor.state(), &core::EditorState::changedChanged, this, &Recovery::changedFlagChanged);

    connect(this, &Recovery::written, this, [this](bool ok, const QString& error) {
        if (ok || m_warned)
            return;
        // Once a run: the work goes on, and Save still works where the form lives.
        m_warned = true;
        m_editor.dialogs().message(recoveryText(kCannotWrite).arg(m_folder, error), QString(),
                                   core::MsgButtons::Ok, core::MsgIcon::Exclamation);
    });
}

Recovery::~Recovery() {
    m_quiet.stop();
    m_period.stop();
    // A job under way would put the file back after its removal, and it still uses this object, so
    // the pool is emptied first. The lock goes later, when m_lock is destroyed.
    m_pool.waitForDone();
    removeFile();
}

void Recovery::documentChanged() {
    m_dirty = true;
    m_quiet.start(kQuietMs);
}

void Recovery::changedFlagChanged(bool changed) {
    if (changed) {
        m_dirty = true;
        // A period that is already running is left alone, since restarting it would put off its
        // next tick.
        if (!m_period.isActive())
            m_period.start();
        if (!m_quiet.isActive())
            m_quiet.start(kQuietMs);
        return;
    }
    // Saved, opened, new, or discarded: nothing left to recover.
    m_quiet.stop();
    m_period.stop();
    m_dirty = false;
    removeFile();
}

void Recovery::quietElapsed() {
    if (!m_dirty)
        return;
    // Before the first write, since equals kPeriodMs and the copy is written at once. If the last
    // write began 20 seconds ago, since is 20000 and the timer is set for the remaining 40000 ms.
    const qint64 since =
        m_lastWrite.isValid() ? m_lastWrite.msecsTo(QDateTime::currentDateTimeUtc()) : kPeriodMs;
    if (since < kPeriodMs) {
        m_quiet.start(int(kPeriodMs - since));
        return;
    }
    writeNow();
}

void Recovery::writeNow() {
    if (!m_editor.state().changed())
        return;
    m_dirty = false;
    m_lastWrite = QDateTime::currentDateTimeUtc();
    // The snapshot shares its texts and pictures with the form; copying the values takes a
    // fraction of what writing them out does, which happens on the recovery thread.
    auto snapshot = std::make_shared<document::FormDocument>();
    snapshot->copyContentsOf(m_editor.document());
    snapshot->moveToThread(nullptr);
    QJsonObject description;
    if (files::FileCommands* commands = files::FileCommands::of(m_editor))
        description.insert(kOriginalKey, commands->formFilePath());
    description.insert(kTimeKey, QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    const QByteArray about = QJsonDocument(description).toJson();
    const QString form = filePath(), aboutPath = descriptionPath();
    const quint64 generation = m_generation;
    const QString refusal = m_folderRefusal;
    m_pool.start([this, snapshot, about, form, aboutPath, generation, refusal] {
        // The description first: a copy that shows (the .frm) always has the name of its form
        // beside it, also when the program is killed between the two.
        QString error = refusal;
        if (error.isEmpty())
            error = writeWhole(aboutPath, about);
        if (error.isEmpty())
            error = writeWhole(form, files::formFileBytes(*snapshot));
        QMetaObject::invokeMethod(
            this, [this, error, generation] { writeFinished(error.isEmpty(), error, generation); },
            Qt::QueuedConnection);
    });
}

void Recovery::writeFinished(bool ok, const QString& error, quint64 generation) {
    // The form was saved (or left) while the copy was being written: the copy is out of date.
    if (generation != m_generation)
        removeFile();
    emit written(ok, error);
}

void Recovery::waitForWrite() {
    m_pool.waitForDone();
    // When the pool is done, writeFinished may still be queued; delivering it here lets written go
    // out before the caller continues.
    QCoreApplication::sendPostedEvents(this);
}

void Recovery::removeFile() {
    ++m_generation;
    QFile::remove(filePath());
    QFile::remove(descriptionPath());
}

void Recovery::removeStaleLocks() {
    QDir dir(m_folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("recovery-*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString base = dir.filePath(name.chopped(5));
        if (base == m_base || QFileInfo::exists(base + QStringLiteral(".frm")))
            continue; // ours, or one the offer below looks at
        QLockFile owner(base + QStringLiteral(".lock"));
        owner.setStaleLockTime(0);
        if (owner.tryLock(0)) {
            // Its program ended: the lock goes, and any copy it was writing when it ended.
            const QString stem = QStringLiteral(".") + QFileInfo(base).fileName();
            for (const QString& part :
                 dir.entryList({stem + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
                dir.remove(part);
            owner.unlock();
        }
    }
}

bool Recovery::offerOrphans() {
    if (!m_folderRefusal.isEmpty())
        return false; // a folder that is not ours holds nothing to trust
    removeStaleLocks();
    const QDir dir(m_folder);
    const QStringList names = dir.entryList({QStringLiteral("recovery-*.frm")}, QDir::Files, QDir::Name);
    bool restored = false;
    for (const QString& name : names) {
        const QString base = dir.filePath(name.chopped(4));
        if (base == m_base)
            continue;
        // A running program holds the lock of its file; the lock of one that ended is stale.
        QLockFile owner(base + QStringLiteral(".lock"));
        owner.setStaleLockTime(0);
        if (!owner.tryLock(0))
            continue;
        const Found found = describe(base);
        const QString when = QLocale().toString(found.time, QLocale::ShortFormat);
        if (restored) {
            // One form at a time: the others wait for the next start.
            continue;
        }
        // The question names the form whose changes they are.
        const QString question =
            found.original.isEmpty()
                ? recoveryText(kRestoreNewQuestion).arg(when)
                : recoveryText(kRestoreQuestion).arg(QDir::toNativeSeparators(found.original), when);
        const core::MsgResult answer = m_editor.dialogs().message(
            question, recoveryText(kRestoreTitle), core::MsgButtons::YesNo, core::MsgIcon::Question);
        if (answer != core::MsgResult::Yes) {
            QFile::remove(base + QStringLiteral(".frm"));
            QFile::remove(base + QStringLiteral(".json"));
            continue;
        }
        files::FileCommands* commands = files::FileCommands::of(m_editor);
        QString why;
        if (commands && commands->openRecovered(base + QStringLiteral(".frm"), found.original, &why)) {
            restored = true;
            QFile::remove(base + QStringLiteral(".frm"));
            QFile::remove(base + QStringLiteral(".json"));
            // From now on this program keeps the restored form safe under its own name.
            m_dirty = true;
            writeNow();
            continue;
        }
        const QString aside = base + QStringLiteral(".damaged");
        QFile::remove(aside);
        QFile::rename(base + QStringLiteral(".frm"), aside);
        QFile::remove(base + QStringLiteral(".json"));
        m_editor.dialogs().message(recoveryText(kDamaged).arg(when, why, aside), QString(),
                                   core::MsgButtons::Ok, core::MsgIcon::Exclamation);
    }
    return restored;
}

} // namespace app
