#include "core/Settings.h"

#include <QFile>
#include <QFileInfo>

namespace core {

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback, int bufferSize) {
    auto cut = [bufferSize](QString v) {
        if (bufferSize > 0 && v.size() > bufferSize - 1)
            v.truncate(qMax(0, bufferSize - 1));
        return v;
    };
    QFileInfo fi(path);
    if (!fi.isFile())
        return cut(fallback);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return cut(fallback);

    constexpr qint64 kMaxBytes = 1 << 20; // a settings file is a few lines
    constexpr qint64 kMaxLine = 4096;
    qint64 consumed = 0;
    bool inSection = false;
    while (!f.atEnd() && consumed < kMaxBytes) {
        QByteArray raw = f.readLine(kMaxLine);
        consumed += raw.size();
        if (raw.size() >= kMaxLine - 1 && !raw.endsWith('\n')) {
            // Skip the rest of an overlong line.
            while (!f.atEnd() && consumed < kMaxBytes) {
                QByteArray more = f.readLine(kMaxLine);
                consumed += more.size();
                if (more.endsWith('\n'))
                    break;
            }
            continue;
        }
        QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'[')) {
            qsizetype close = line.indexOf(u']');
            QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(u';'))
            continue;
        qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return cut(value);
    }
    return cut(fallback);
}

} // namespace core
