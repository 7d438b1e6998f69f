// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden part files a print writes beside its output (".NAME.XXXXXX", renamed onto NAME when
// the file is whole). A part file is registered while it exists, so that a print ended by
// SIGTERM, SIGHUP or SIGINT removes it before the program dies (watchSignals, for the command
// line); and part files of ours that an earlier run left behind (it was killed outright, or the
// machine stopped) are removed when a job writes beside them again, when they are older than
// this run.

#include <QDateTime>
#include <QString>

class QTemporaryFile;

namespace print {

class PartFiles {
public:
    // Opens (creates) a part file and registers it in one step: a signal's clean-up that comes
    // meanwhile waits for it, so no part file is made that the clean-up does not remove.
    static bool open(QTemporaryFile& part);
    // Registers a part file that now exists / no longer needs removing.
    static void add(const QString& path);
    static void forget(const QString& path);

    // From now on SIGTERM, SIGHUP and SIGINT remove every registered part file and then end the
    // program as the signal would have. Call before any other thread starts.
    static void watchSignals();

    // When this run began (the first call of any of these functions at the latest).
    static QDateTime runStart();

    // Removes the part files of ours beside output (".NAME.XXXXXX" for NAME itself, and for
    // every numbered sheet NAME-N.suffix when sheets is true) that were last written before this
    // run began. Returns how many went.
    static int removeStale(const QString& output, bool sheets);
};

} // namespace print
