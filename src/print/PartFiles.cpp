// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PartFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

namespace print {

namespace {

// One lock guards the set of registered paths, and each use of registry() in these functions holds
// it. The signal thread takes it too and keeps it until the program ends, so open, add and forget
// then wait instead of changing the set.
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string>& registry() {
    static std::set<std::string> files;
    return files;
}

} // namespace

// The static is set by the first call and stays the same afterwards. open and add call this before
// they register anything, so the time that removeStale compares with is fixed before open creates
// its file.
QDateTime PartFiles::runStart() {
    static const QDateTime start = QDateTime::currentDateTimeUtc();
    return start;
}

bool PartFiles::open(QTemporaryFile& part) {
    (void)runStart();
    const std::lock_guard lock(registryMutex());
    if (!part.open())
        return false;
    // The name is read after open() because QTemporaryFile fills in its XXXXXX only then. A file
    // that failed to open is never registered.
    registry().insert(QFile::encodeName(part.fileName()).toStdString());
    return true;
}

void PartFiles::add(const QString& path) {
    (void)runStart();
    const std::lock_guard lock(registryMutex());
    registry().insert(QFile::encodeName(path).toStdString());
}

void PartFiles::forget(const QString& path) {
    const std::lock_guard lock(registryMutex());
    registry().erase(QFile::encodeName(path).toStdString());
}

void PartFiles::watchSignals() {
    (void)runStart();
    static std::once_flag once;
    std::call_once(once, [] {
        // The signals wait for a thread of their own (sigwait), where removing files and taking
        // the lock are safe; every other thread inherits the blocked mask.
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGHUP);
        sigaddset(&set, SIGINT);
        // Blocked before the thread starts, so that it inherits the mask as well: sigwait needs
        // the signals blocked, or their default action could end the program before the clean-up.
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
        std::thread([set] {
            int sig = 0;
            if (sigwait(&set, &sig) != 0)
                return;
            {
                const std::lock_guard lock(registryMutex());
                for (const std::string& path : registry())
                    ::unlink(path.c_str());
                registry().clear();
                // Ended as the signal ends a program, the lock still held: no part file comes after.
                std::signal(sig, SIG_DFL);
                // The signal is still blocked in this thread, so raise alone would leave it
                // pending. Only the one that arrived is let through; should the program survive
                // it, _exit gives the shell's usual code, 143 for SIGTERM (15).
                sigset_t one;
                sigemptyset(&one);
                sigaddset(&one, sig);
                pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
                ::raise(sig);
            }
            ::_exit(128 + sig);
        }).detach();
    });
}

int PartFiles::removeStale(const QString& output, bool sheets) {
    const QFileInfo fi(output);
    QString name = QRegularExpression::escape(fi.fileName());
    if (sheets) {
        const QString suffix = fi.suffix();
        // For "labels.png" the suffix "png" and its dot make 4 characters to cut, leaving
        // "labels"; with sheets set, ".labels.png.Ab3xY9" and ".labels-12.png.Ab3xY9" then both
        // match.
        const QString base = suffix.isEmpty() ? fi.fileName() : fi.fileName().chopped(suffix.size() + 1);
        name = QRegularExpression::escape(base) + QStringLiteral("(-[0-9]+)?") +
               (suffix.isEmpty() ? QString() : QRegularExpression::escape(u'.' + suffix));
    }
    // QTemporaryFile's XXXXXX: six letters or digits.
    const QRegularExpression part(QRegularExpression::anchoredPattern(QStringLiteral("\\.") + name +
                                                                      QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir dir = fi.absoluteDir();
    const QDateTime start = runStart();
    int removed = 0;
    // QDir::Hidden is needed because the part files' names begin with a dot.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!part.match(f.fileName()).hasMatch() || !(f.lastModified().toUTC() < start) || !f.isWritable())
            continue;
        {
            const std::lock_guard lock(registryMutex());
            if (registry().count(QFile::encodeName(f.absoluteFilePath()).toStdString()))
                continue; // this run's own
        }
        // A file that cannot be removed is left where it is and not counted.
        if (dir.remove(f.fileName()))
            ++removed;
    }
    return removed;
}

} // namespace print
