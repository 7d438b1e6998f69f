// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files a print surface writes share: removing a hidden part file, the message of an
// output that is one of the job's inputs, and the system's text for an error number.

#include <QString>

namespace print {

class OutputFile {
public:
    // Removes a hidden part file; it needs no removing at a signal any more.
    static void removePart(const QString& path);
    // The message of an output that is one of the job's inputs.
    static QString overwriteRefusal(const QString& output, const QString& input);
    // The system's text for an error number.
    static QString systemText(int error);
};

} // namespace print
