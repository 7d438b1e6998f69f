// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private profile (INI) files: a bounded reader for the settings file beside the program.

#include <QString>
#include <cstdint>

namespace core {

// The settings file holds a few short lines; nothing past this many bytes is looked at.
inline constexpr qint64 kMaxProfileBytes = 1 << 20;

// Reads key from [section] of the INI file at path (section and key compared without regard to
// case, blanks around names and values dropped, a value in double quotes unquoted), giving
// fallback when the file, section or key is missing. The first occurrence counts. At most
// bufferSize - 1 characters of the value count, as with a fixed read buffer. Lines end in CR LF,
// LF or CR; a UTF-8 byte order mark is skipped; lines starting with ';' are comments. Only a
// regular file is opened and only its first kMaxProfileBytes bytes are read, so a huge, binary
// or device file cannot hang start-up.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback, int bufferSize);

// The bar code size of the settings file: [Settings] BarcodeSize read through a buffer of five
// characters (so at most four count), default "100", as the whole number of the text's leading
// number (0 when it does not start with one).
std::int16_t readBarcodeSize(const QString& settingsPath);

} // namespace core
