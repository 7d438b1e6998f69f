// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/SheetImageFiles.h"

#include "print/InputFiles.h"
#include "print/OutputFile.h"
#include "print/PartFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace print {

// Writes each finished sheet to a hidden part file beside its target and swaps the whole set into
// place at the end. writePng and writeSvg get their file from openPart and append its name to
// m_parts, whose order is the sheet order and whose size gives the next sheet number. finish ends
// the PNG encoder first, then works out the final names, because a job of one sheet takes the path
// itself and the count is known only then. Until the last rename has succeeded, a failure there
// puts the earlier files back.
QString SheetImageFiles::sheetPath(const QString& path, int sheet, int sheets) {
    if (sheets == 1)
        return path;
    const QFileInfo fi(path);
    const QString suffix = fi.suffix();
    // Only the last suffix is split off: sheet 2 of labels.png is labels-2.png, and a.b.png gives
    // a.b-2.png.
    const QString base = suffix.isEmpty() ? fi.fileName() : fi.fileName().chopped(suffix.size() + 1);
    const QString name =
        base + u'-' + QString::number(sheet) + (suffix.isEmpty() ? QString() : u'.' + suffix);
    const QString dir = fi.path();
    // QFileInfo reports "." for a bare name too, so a bare name stays bare and only a path written
    // with ./ keeps its directory.
    return dir == QLatin1String(".") && !path.startsWith(QLatin1String("./")) ? name : dir + u'/' + name;
}

QImage SheetImageFiles::spareSheet(const QSize& size, QImage::Format format) {
    // The encoder exists only once writePng has run, so the first sheet gets a null image.
    return m_png ? m_png->spareSheet(size, format) : QImage();
}

bool SheetImageFiles::openPart(const QString& path, QTemporaryFile& part, QString& named) const {
    const int sheet = nextSheet();
    // The length of the job is not known yet; passing 0 keeps the number even on sheet 1, so
    // labels.png gives labels-1.png.
    const QString target = sheetPath(path, sheet, 0);
    // Messages name the first sheet by the output's own name: the file of a one-sheet job.
    named = sheet == 1 ? path : target;
    const QFileInfo fi(target);
    // The part lies in the target's own directory, as a rename cannot cross file systems.
    part.setFileTemplate(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() +
                         QStringLiteral(".XXXXXX"));
    // Otherwise the file would be deleted when the caller's QTemporaryFile goes out of scope,
    // while m_parts still names it.
    part.setAutoRemove(false);
    return PartFiles::open(part);
}

bool SheetImageFiles::fail(const QTemporaryFile& part, const QString& named, const QString& why,
                           QString* failure) {
    if (!part.fileName().isEmpty())
        OutputFile::removePart(part.fileName());
    *failure = QCoreApplication::translate("Print", "Cannot write the image file %1. %2").arg(named, why);
    return false;
}

bool SheetImageFiles::writePng(const QString& path, QImage image, QString* failure) {
    QTemporaryFile part;
    QString named;
    if (!openPart(path, part, named))
        return fail(part, named, part.errorString(), failure);
    // Encoded and written on a worker while the next sheet is drawn; a failure is told at the
    // next sheet or at the end.
    part.close(); // the hidden file is there; the writer fills it
    if (!m_png)
        m_png =
            std::make_unique<SheetPngWriter>(m_encoders >= 0 ? m_encoders : QThread::idealThreadCount() - 1);
    // Listed before the encoding, so that discard also removes a sheet whose encoding fails. The
    // failure read below may belong to an earlier sheet.
    m_parts << part.fileName();
    m_png->write(std::move(image), part.fileName(), named, m_colour);
    const QString why = m_png->failure();
    if (!why.isEmpty()) {
        *failure = why;
        return false;
    }
    return true;
}

bool SheetImageFiles::writeSvg(const QString& path, const QByteArray& bytes, QString* failure) {
    QTemporaryFile part;
    QString named;
    if (!openPart(path, part, named))
        return fail(part, named, part.errorString(), failure);
    // The flush brings a write error out here, since close returns no result.
    const bool written =
        part.write(bytes) == bytes.size() && part.flush() && part.error() == QFileDevice::NoError;
    if (!written) {
        const QStorageInfo storage(QFileInfo(part.fileName()).absolutePath());
        const bool full = storage.isValid() && storage.bytesAvailable() < 1024 * 1024;
        return fail(part, named, full ? OutputFile::systemText(ENOSPC) + u'.' : part.errorString(), failure);
    }
    part.close();
    m_parts << part.fileName();
    return true;
}

QString SheetImageFiles::finish(const QString& path, bool ok, const InputFiles& inputs,
                                QStringList* written) {
    QString failure;
    if (m_png) {
        const QString why = m_png->finish();
        m_png.reset();
        if (!why.isEmpty()) {
            // A job that had already failed returns an empty text, even when the encoder failed
            // too.
            if (ok)
                failure = why;
            ok = false;
        }
    }
    const int sheets = count();
    if (!ok) {
        discard();
        return failure;
    }
    // A picture merged from the import file is known once it was drawn: no sheet replaces one.
    for (int i = 0; i < sheets; ++i) {
        const QString target = sheetPath(path, i + 1, sheets);
        // All targets are checked before the first rename, so a refusal leaves the existing files
        // untouched.
        if (const QString in = inputs.overwrittenBy(target); !in.isEmpty()) {
            discard();
            return OutputFile::overwriteRefusal(target, in);
        }
    }
    // The sheets of an earlier job under these names are moved aside first and come back when
    // a sheet cannot take its place, so the files are either all this job's or all as they were,
    // never a mix of new and old sheets.
    const auto encoded = [](const QString& p) { return QFile::encodeName(p); };
    QStringList targets, moved, placed;
    for (int i = 0; i < sheets; ++i)
        targets << sheetPath(path, i + 1, sheets);
    const auto previousOf = [](const QString& target) {
        const QFileInfo fi(target);
        return fi.path() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".previous");
    };
    // If the third of three renames fails, the two new sheets are removed and the earlier files
    // return. The error number comes in as an argument, read before these calls can change errno.
    const auto undo = [&](const QString& target, int e) {
        for (const QString& p : std::as_const(placed))
            QFile::remove(p);
        for (const QString& t : std::as_const(moved))
            std::rename(encoded(previousOf(t)).constData(), encoded(t).constData());
        discard();
        return QCoreApplication::translate("Print", "Cannot write the image file %1. %2.")
            .arg(target, OutputFile::systemText(e));
    };
    for (const QString& target : std::as_const(targets)) {
        struct stat st {};
        // lstat does not follow links, so a symbolic link is itself moved aside, even a dangling
        // one.
        if (::lstat(encoded(target).constData(), &st) != 0)
            continue;
        // A rename would move a directory aside as well, so it is refused here.
        if (S_ISDIR(st.st_mode))
            return undo(target, EISDIR);
        if (std::rename(encoded(target).constData(), encoded(previousOf(target)).constData()) != 0)
            return undo(target, errno);
        moved << target;
    }
    // QTemporaryFile creates its files for the owner only; the sheets get the mode of an ordinary
    // new file before they appear.
    const mode_t mode = OutputFile::newFileMode();
    for (int i = 0; i < sheets; ++i) {
        const QString& target = targets.at(i);
        const QString part = m_parts.at(i);
        ::chmod(encoded(part).constData(), mode);
        if (std::rename(encoded(part).constData(), encoded(target).constData()) != 0)
            return undo(target, errno);
        PartFiles::forget(part);
        placed << target;
    }
    // Kept until every sheet is in place, because undo needs them up to then.
    for (const QString& t : std::as_const(moved))
        QFile::remove(previousOf(t));
    *written = placed;
    m_parts.clear();
    return QString();
}

QStringList SheetImageFiles::takeSheets(int sheets, QString* failure) {
    if (m_png) {
        *failure = m_png->finish();
        m_png.reset();
    }
    // A negative length would make mid return the whole list, hence the lower bound of 0.
    QStringList taken = m_parts.mid(0, std::max(0, sheets));
    // The taken names leave m_parts first, so discard removes only the rest: of 5 parts with 3
    // taken, the last 2.
    m_parts = m_parts.mid(taken.size());
    discard();
    return taken;
}

void SheetImageFiles::discard() {
    for (const QString& p : std::as_const(m_parts))
        OutputFile::removePart(p);
    m_parts.clear();
}

} // namespace print
