// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch folder for the targets that feed their input to readers through a file path. It
// lives as long as the process and holds, beside the files a target writes, the neighbours a
// hostile reference may name: a FIFO, a folder, a link to /dev/zero and a small valid PNG (each
// under a picture's name), and a drawing that names itself (self.svg), so that a form or a drawing
// that points at them is within reach.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

inline const QDir& scratchDir() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lumetta-fuzz-XXXXXX"));
    static const QDir made = [] {
        if (!dir.isValid())
            std::abort();
        const QDir d(dir.path());
        ::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("fifo.png"))).constData(), 0600);
        d.mkdir(QStringLiteral("folder.png"));
        QFile::link(QStringLiteral("/dev/zero"), d.filePath(QStringLiteral("zero.png")));
        QImage small(4, 3, QImage::Format_RGB32);
        small.fill(0xff336699);
        small.save(d.filePath(QStringLiteral("small.png")));
        QFile self(d.filePath(QStringLiteral("self.svg")));
        if (self.open(QIODevice::WriteOnly))
            self.write(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                "width=\"40\" height=\"30\"><image width=\"40\" height=\"30\" "
                "xlink:href=\"self.svg\"/></svg>\n");
        return d;
    }();
    return made;
}

// Writes bytes as the scratch folder's file name (replacing it) and returns its path.
inline QString writeScratch(const QString& name, const QByteArray& bytes) {
    const QString path = scratchDir().filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
    f.close();
    return path;
}

// While it lives, the scratch folder is the working folder, so a relative name in the input
// (an image record's path, a drawing's reference) resolves among the neighbours. Crash files of
// libFuzzer are written relative to the working folder too: run with -artifact_prefix=DIR/.
class InScratch {
public:
    InScratch() : m_old(QDir::currentPath()) {
        if (!QDir::setCurrent(scratchDir().path()))
            std::abort();
    }
    ~InScratch() { QDir::setCurrent(m_old); }
    InScratch(const InScratch&) = delete;
    InScratch& operator=(const InScratch&) = delete;

private:
    QString m_old;
};

} // namespace fuzz
