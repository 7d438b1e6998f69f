// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny file system for the full-disk tests: a tmpfs mounted on a fresh temporary folder for the
// life of the object (root only; a test skips when it cannot be mounted) and filled to its last
// byte on request, so every later write fails with ENOSPC.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

class FullDisk {
public:
    explicit FullDisk(const QString& size = QStringLiteral("64k")) {
        if (::geteuid() != 0 || !m_dir.isValid()) {
            m_why = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=") + size, QStringLiteral("tmpfs"), m_dir.path()});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0) {
            m_why = QStringLiteral("cannot mount a tmpfs: ") +
                    QString::fromLocal8Bit(mount.readAllStandardError());
            return;
        }
        m_mounted = true;
    }
    ~FullDisk() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes a filler file until no byte more fits, then gives back about `leave` bytes.
    void fill(qint64 leave = 0) {
        const QByteArray path = QFile::encodeName(filePath(QStringLiteral(".filler")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return;
        static const char block[4096] = {};
        for (size_t n = sizeof block; n > 0; n /= 2)
            while (::write(fd, block, n) == ssize_t(n)) {
            }
        if (leave > 0) {
            const off_t size = ::lseek(fd, 0, SEEK_END);
            if (::ftruncate(fd, size > leave ? size - leave : 0) != 0) {
            }
        }
        ::close(fd);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

} // namespace testsupport
