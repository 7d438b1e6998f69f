#pragma once
// Private profile (INI) files: a bounded reader for the settings file beside the program.

#include <QString>

namespace core {

// Reads key from [section] of the INI file at path (section and key compared without regard to
// case), giving fallback when the file, section or key is missing. At most bufferSize - 1
// characters of the value count, as with a fixed read buffer. Reads at most a bounded prefix
// of the file and only from a regular file, so a huge, binary or device file cannot hang start-up.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback, int bufferSize);

} // namespace core
