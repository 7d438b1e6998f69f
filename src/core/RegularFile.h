// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file that comes from outside: only a regular file is opened, never a directory, a
// device (/dev/zero, /dev/random) or a FIFO, and the check is made on what was opened, so a file
// swapped for a FIFO in between cannot block the program.

#include <QFile>
#include <QString>

namespace core {

enum class FileOpen {
    Opened,
    Missing,    // no such file
    NotRegular, // a directory, device, FIFO or socket
    TooLarge,   // larger than the caller's limit
    CannotOpen, // no permission, or another error of the system
};

// Opens path read-only into file (closed first) when it is a regular file of at most maxBytes
// (a negative limit takes any size; read a bounded prefix then). Anything but Opened leaves
// file closed; for CannotOpen, error (when given) gets the system's reason.
FileOpen openRegularFile(QFile& file, const QString& path, qint64 maxBytes = -1, QString* error = nullptr);

} // namespace core
