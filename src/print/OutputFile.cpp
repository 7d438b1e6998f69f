// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/OutputFile.h"

#include "print/InputFiles.h"
#include "print/PartFiles.h"

#include <QFile>
#include <cstring>
#include <mutex>

#include <sys/stat.h>

namespace print {

// Static helpers for writing output files, which share no state; a part file is deleted before
// PartFiles forgets it, so it stays registered until its removal has been tried.
void OutputFile::removePart(const QString& path) {
    QFile::remove(path);
    PartFiles::forget(path);
}

QString OutputFile::overwriteRefusal(const QString& output, const QString& input) {
    QString text = InputFiles::refusal(output, input) + u'.';
    // The full stop just added means there is always a first character to raise.
    text[0] = text[0].toUpper();
    return text;
}

QString OutputFile::systemText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

mode_t OutputFile::newFileMode() {
    // Linux tells the umask in the process's status.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray& line : lines) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The mask is written in octal: 0022 leaves 0644. A value that does not parse is
            // passed over, and the umask call below then decides.
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(0666 & ~mask);
        }
    }
    // Elsewhere the umask is read by setting it: one thread at a time.
    static std::mutex swap;
    const std::lock_guard lock(swap);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mode_t(0666 & ~mask);
}

} // namespace print
