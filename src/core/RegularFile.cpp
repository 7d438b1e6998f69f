// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

FileOpen cannotOpen(int code, QString* error) {
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return FileOpen::CannotOpen;
}

} // namespace

FileOpen openRegularFile(QFile& file, const QString& path, qint64 maxBytes, QString* error) {
    file.close();
    if (path.isEmpty())
        return FileOpen::Missing;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO returns at once; the mode is checked on the open file.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        return code == ENOENT || code == ENOTDIR ? FileOpen::Missing : cannotOpen(code, error);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return cannotOpen(code, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileOpen::NotRegular;
    }
    if (maxBytes >= 0 && st.st_size > maxBytes) {
        ::close(fd);
        return FileOpen::TooLarge;
    }
    // A regular file reads the same blocking or not; QFile expects blocking reads.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = file.errorString();
        ::close(fd);
        return FileOpen::CannotOpen;
    }
    return FileOpen::Opened;
}

} // namespace core
