// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files a print surface writes share: removing a hidden part file, the message of an
// output that is one of the job's inputs, and the system's text for an error number.

#include <QString>

#include <sys/types.h>

namespace print {

class OutputFile {
public:
    // Removes a hidden part file; it needs no removing at a signal any more.
    static void removePart(const QString& path);
    // The message of an output that is one of the job's inputs.
    static QString overwriteRefusal(const QString& output, const QString& input);
    // The system's text for an error number.
    static QString systemText(int error);
    // The permissions of a new file (0666 less the process's umask), read without changing the
    // umask: parts are opened on several threads at once, and a umask set to 0 for a moment (or
    // left so by two threads that swap it) would give every file made meanwhile 0666.
    static mode_t newFileMode();
};

} // namespace print
