// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a test's fixture file: bytes into path, replacing what was there. Returns path, or an
// empty name when the file could not be written whole (the test's next step then fails on it).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace testsupport
