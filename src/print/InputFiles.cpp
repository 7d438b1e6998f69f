// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/InputFiles.h"

#include "document/FormDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

namespace print {

namespace {

// stat() follows symbolic links and hard links share an inode, so every name of one file gives the
// same pair. On failure device and inode keep their old values.
bool identity(const QString& path, quint64& device, quint64& inode) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    device = quint64(st.st_dev);
    inode = quint64(st.st_ino);
    return true;
}

} // namespace

InputFiles InputFiles::ofJob(const document::FormDocument& doc, const QString& formPath,
                             const QString& importPath) {
    InputFiles in;
    in.add(formPath);
    if (!importPath.trimmed().isEmpty())
        in.add(importPath);
    // Picture names need no test here: add() drops an empty one or one that stat() cannot find.
    doc.graphicsboxes.forEach([&in](int, const core::ImageElement& e) { in.add(e.viewer.picture()); });
    return in;
}

void InputFiles::add(const QString& path) {
    if (path.isEmpty() || m_paths.contains(path))
        return;
    // Noted before the lookup, so a path that fails it is not tried again by a later add().
    m_paths.insert(path);
    File f;
    f.path = path;
    if (identity(path, f.device, f.inode))
        m_files.push_back(f);
}

void InputFiles::add(const InputFiles& other) {
    // Device and inode are copied without a new stat(). Paths that failed in the other list are
    // not carried over.
    for (const File& f : other.m_files)
        if (!m_paths.contains(f.path)) {
            m_paths.insert(f.path);
            m_files.push_back(f);
        }
}

QString InputFiles::overwrittenBy(const QString& output) const {
    quint64 device = 0, inode = 0;
    // An output that does not exist yet has no identity, so it can replace nothing.
    if (m_files.empty() || !identity(output, device, inode))
        return {};
    for (const File& f : m_files)
        if (f.device == device && f.inode == inode)
            return f.path;
    return {};
}

QString InputFiles::overwrittenBySheets(const QString& path) const {
    if (m_files.empty())
        return {};
    if (QString in = overwrittenBy(path); !in.isEmpty())
        return in;
    const QFileInfo fi(path);
    const QString suffix = fi.suffix();
    // For "labels.png" the suffix "png" and its dot are chopped, leaving "labels"; the pattern
    // then takes "labels-12.png" but not "labels-a.png" or "mylabels-1.png".
    const QString base = suffix.isEmpty() ? fi.fileName() : fi.fileName().chopped(suffix.size() + 1);
    const QRegularExpression sheet(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(base) + QStringLiteral("-[0-9]+") +
        (suffix.isEmpty() ? QString() : QRegularExpression::escape(u'.' + suffix))));
    const QDir dir = fi.absoluteDir();
    // Hidden is needed for an output whose name starts with a dot, as its sheets do too.
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!sheet.match(name).hasMatch())
            continue;
        // Compared by identity again, so a sheet name that is a link to an input is found.
        if (QString in = overwrittenBy(dir.filePath(name)); !in.isEmpty())
            return in;
    }
    return {};
}

QString InputFiles::refusal(const QString& output, const QString& input) {
    return QCoreApplication::translate("Print", "the output %1 would overwrite the input file %2")
        .arg(output, input);
}

} // namespace print
