// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recovery of unsaved work. While the form has unsaved changes, a copy of it is written to a
// recovery file in the user's state folder (~/.local/state/lumetta/): 5 seconds after the last
// change, at most once a minute, and every minute while changes go on. The copy is taken on the
// GUI thread (a snapshot of the document's values, which share their texts and pictures) and
// written on a thread of its own, atomically, with the original file name and the time beside it
// in a small description file. Save, New, Open (anything that leaves the form unchanged) and a
// clean exit remove it.
//
// Each running program holds a lock of its own in the folder, named like its recovery file; at
// start the program offers the recovery files whose lock nobody holds (their program ended
// without cleaning up), so two programs never take each other's files, and removes the stale
// locks of programs that left no file.
//
// The folder is the user's own (mode 0700, not a link, owned by the user; otherwise nothing is
// written to it or taken from it), and every file is created anew and renamed into place, so a
// link planted under a recovery file's name is replaced, never written through. The original
// name a recovery file gives is only a suggestion (see FileCommands::openRecovered).

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace editor {
class FormEditorWindow;
}

namespace app {

class Recovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kQuietMs = 5000;   // after the last change
    static constexpr int kPeriodMs = 60000; // at most this often, and this often while changes go on

    // Texts of the system (English; shown through the "Recovery" translation).
    // %1 the form's file, %2 when its unsaved changes were kept; a form never saved has no file.
    static constexpr char kRestoreQuestion[] =
        QT_TRANSLATE_NOOP("Recovery", "Restore the unsaved changes to %1 from %2?");
    static constexpr char kRestoreNewQuestion[] =
        QT_TRANSLATE_NOOP("Recovery", "Restore the unsaved new form (never saved) from %1?");
    static constexpr char kRestoreTitle[] = QT_TRANSLATE_NOOP("Recovery", "Unsaved Form");
    static constexpr char kDamaged[] = QT_TRANSLATE_NOOP(
        "Recovery", "The unsaved form from %1 cannot be restored: %2\nIt has been kept as %3.");
    static constexpr char kCannotWrite[] = QT_TRANSLATE_NOOP(
        "Recovery", "Unsaved changes cannot be kept safe in %1: %2\nSave the form to keep them.");

    // folder: where recovery files live (created when missing).
    Recovery(editor::FormEditorWindow& editor, const QString& folder, QObject* parent = nullptr);
    // A clean exit: waits for a write under way and removes this program's recovery file.
    ~Recovery() override;

    // $XDG_STATE_HOME/lumetta, or ~/.local/state/lumetta.
    static QString defaultFolder();

    // Asks about each recovery file that no running program owns: Yes opens it with its
    // original file name and the form marked changed, No deletes it. A damaged file is reported
    // and kept aside (renamed *.damaged). true when a form was restored.
    bool offerOrphans();

    // Writes the recovery file now (when the form has unsaved changes); the write runs on the
    // recovery thread.
    void writeNow();
    // Waits for a write under way (tests, exit).
    void waitForWrite();

    QString filePath() const { return m_base + QStringLiteral(".frm"); }
    QString descriptionPath() const { return m_base + QStringLiteral(".json"); }
    QString folder() const { return m_folder; }

signals:
    // A write finished: ok, or the system's text of what went wrong.
    void written(bool ok, const QString& error);

private:
    void documentChanged();
    void changedFlagChanged(bool changed);
    void quietElapsed();
    void removeFile();
    // Removes the locks (and half-written copies) of programs that ended with no copy left.
    void removeStaleLocks();
    void writeFinished(bool ok, const QString& error, quint64 generation);

    editor::FormEditorWindow& m_editor;
    QString m_folder;
    QString m_base;          // folder/recovery-<pid>-<start time>, without suffix
    QString m_folderRefusal; // why the folder cannot be trusted; empty when it is ours
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_quiet;
    QTimer m_period;
    QThreadPool m_pool;
    QDateTime m_lastWrite;
    bool m_dirty = false;
    bool m_warned = false;
    // Counts removals: a write that started before the form was saved does not bring its file back.
    quint64 m_generation = 0;
};

} // namespace app
