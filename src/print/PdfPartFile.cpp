// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PdfPartFile.h"

#include "print/InputFiles.h"
#include "print/OutputFile.h"
#include "print/PartFiles.h"
#include "print/PdfImageStreams.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace print {

namespace {
// A PDF file written whole: it ends with its trailer, and the cross-reference table lies where
// the trailer's startxref says. Bytes lost anywhere (a write refused on a full disk) move the
// table or cut the trailer off.
bool pdfComplete(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    if (size < 32 || !f.seek(std::max<qint64>(0, size - 1024)))
        return false;
    const QByteArray tail = f.readAll();
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0 || !tail.trimmed().endsWith("%%EOF"))
        return false;
    bool ok = false;
    const qint64 xref = tail.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= size || !f.seek(xref))
        return false;
    // A cross-reference table, or a cross-reference stream (a document with object streams).
    const QByteArray table = f.read(256);
    if (table.startsWith("xref"))
        return true;
    static const QRegularExpression object(QStringLiteral("^\\d+\\s+\\d+\\s+obj\\b"));
    return object.match(QString::fromLatin1(table)).hasMatch() && table.contains("/XRef");
}

// Why the PDF could not be written whole: the disk's state when it is full.
QString notWritten(const QString& path) {
    // The PDF engine keeps its write errors to itself; a full disk is the usual cause.
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    const QString why = storage.isValid() && storage.bytesAvailable() < 64 * 1024
                            ? QStringLiteral(" ") + OutputFile::systemText(ENOSPC) + u'.'
                            : QString();
    return QCoreApplication::translate("Print", "Cannot write the PDF file %1.").arg(path) + why;
}

// The whole PDF at part written anew by write(part, spare) to a second part file beside target
// and renamed onto part only when that is whole too. Any failure leaves part as it was.
bool rewritePart(const QString& part, const QString& target,
                 const std::function<bool(const QString&, const QString&)>& write) {
    const QFileInfo fi(target);
    QTemporaryFile file(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!PartFiles::open(file))
        return false;
    const QString mended = file.fileName();
    file.close();
    struct stat st {};
    const bool ok =
        write(part, mended) && pdfComplete(mended) && ::stat(QFile::encodeName(part).constData(), &st) == 0 &&
        ::chmod(QFile::encodeName(mended).constData(), st.st_mode & 07777) == 0 &&
        std::rename(QFile::encodeName(mended).constData(), QFile::encodeName(part).constData()) == 0;
    if (ok)
        PartFiles::forget(mended);
    else
        OutputFile::removePart(mended);
    return ok;
}

// The whole PDF at part with the streams of its photos set.
void setPhotoStreams(const QString& part, const QString& target, const PdfImageStreams& photos) {
    if (photos.isEmpty())
        return;
    rewritePart(part, target,
                [&photos](const QString& from, const QString& to) { return photos.rewrite(from, to); });
}
} // namespace

bool PdfPartFile::rewrite(const std::function<bool(const QString&, const QString&)>& write) {
    return isOpen() && rewritePart(m_part, m_target, write);
}

QString PdfPartFile::check(bool painterOk) const {
    return painterOk && pdfComplete(m_part) ? QString() : notWritten(m_target);
}

bool PdfPartFile::open(const QString& output, QString* error) {
    m_target = output;
    // A link keeps pointing where it did: the file it names is the one replaced.
    const QFileInfo link(output);
    const QString target = link.isSymLink() ? link.symLinkTarget() : output;
    const QFileInfo fi(target);
    PartFiles::removeStale(target, false); // an earlier run's, killed while it wrote
    QTemporaryFile part(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    part.setAutoRemove(false);
    if (!PartFiles::open(part)) {
        *error = QCoreApplication::translate("Print", "Cannot write the PDF file %1. %2")
                     .arg(output, part.errorString());
        return false;
    }
    m_part = part.fileName();
    part.close();
    // The finished file gets the permissions of the file it replaces, or the usual ones of a new file.
    struct stat st {};
    mode_t mode = 0;
    if (::stat(QFile::encodeName(target).constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode = OutputFile::newFileMode();
    }
    ::chmod(QFile::encodeName(m_part).constData(), mode);
    m_target = target;
    return true;
}

void PdfPartFile::discard() {
    OutputFile::removePart(m_part);
    m_part.clear();
}

QString PdfPartFile::finish(bool painterOk, const InputFiles& inputs, const PdfImageStreams* photos) {
    const QString unwritten = check(painterOk);
    const QString part = m_part;
    const QString path = m_target;
    m_part.clear();
    if (!unwritten.isEmpty()) {
        OutputFile::removePart(part);
        return unwritten;
    }
    if (const QString in = inputs.overwrittenBy(path); !in.isEmpty()) {
        OutputFile::removePart(part);
        return OutputFile::overwriteRefusal(path, in);
    }
    if (photos)
        setPhotoStreams(part, path, *photos);
    const bool renamed =
        std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) == 0;
    PartFiles::forget(part);
    if (!renamed) {
        const int e = errno;
        OutputFile::removePart(part);
        return QCoreApplication::translate("Print", "Cannot write the PDF file %1. %2.")
            .arg(path, OutputFile::systemText(e));
    }
    return QString();
}

} // namespace print
