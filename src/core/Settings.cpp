// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include "core/Numbers.h"

#include <QFile>
#include <QFileInfo>

namespace core {

// Finds one key by scanning the file's bytes line by line up to the first match, and passes value
// and fallback alike through the same length cut. readBarcodeSize() builds on it and turns the
// text into a number with readInt16(). Nothing is cached, so each call reads the file again.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback, int bufferSize) {
    auto cut = [bufferSize](QString v) {
        // A size of 5 keeps four characters, so "12345" becomes "1234"; zero or less sets no
        // limit.
        if (bufferSize > 0 && v.size() > bufferSize - 1)
            v.truncate(qMax(0, bufferSize - 1));
        return v;
    };
    if (!QFileInfo(path).isFile())
        return cut(fallback);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return cut(fallback);
    QByteArray bytes = f.read(kMaxProfileBytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    bool inSection = false;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        qsizetype end = i;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QString line = QString::fromLatin1(bytes.constData() + i, end - i).trimmed();
        // After CR LF the LF yields an extra empty line, which is skipped for want of a '='.
        i = end + 1;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // Without a closing bracket, -1 takes the rest of the line as the name.
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(u';'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        // The size check keeps a lone quote from counting as both opening and closing one.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return cut(value);
    }
    return cut(fallback);
}

std::int16_t readBarcodeSize(const QString& settingsPath) {
    const QString text = readProfileString(settingsPath, QStringLiteral("Settings"),
                                           QStringLiteral("BarcodeSize"), QStringLiteral("100"), 5);
    return readInt16(text);
}

} // namespace core
