// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ZipArchive.h"

#include "core/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace print {

// Unpacks the entries of a zip file one at a time and counts what really comes out. open() checks
// the archive and lists its names, openEntry() selects an entry, and read() hands out its bytes
// until it returns 0; readWhole() runs the last two for a small part. m_entryRead starts again
// with each entry, while m_totalRead runs on until close(), so an entry read twice counts twice.
ZipArchive::ZipArchive(qint64 totalLimit) : m_totalLimit(totalLimit) {}

ZipArchive::~ZipArchive() {
    close();
}

// Keeps the first message, the one nearest the cause, and returns false so that a caller can
// return the call itself. Only open() clears the message, so success is judged by return values,
// not by an empty error().
bool ZipArchive::fail(const QString& message) {
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

void ZipArchive::close() {
    // The entry reads through m_zip and m_zip through m_file, so they are closed and freed in that
    // order.
    if (m_entry && m_entry->isOpen())
        m_entry->close();
    m_entry.reset();
    if (m_zip && m_zip->isOpen())
        m_zip->close();
    m_zip.reset();
    m_file.reset();
    m_names.clear();
    m_entryName.clear();
    m_totalRead = 0;
}

bool ZipArchive::open(const QString& path) {
    close();
    m_error.clear();
    m_file = std::make_unique<QFile>();
    QString reason;
    if (core::openRegularFile(*m_file, path, -1, &reason) != core::FileOpen::Opened)
        return fail(reason.isEmpty() ? QCoreApplication::translate("Import", "It is not a regular file.")
                                     : reason);
    m_zip = std::make_unique<QuaZip>(m_file.get());
    // m_file belongs to this class, so QuaZip must not close it on its own.
    m_zip->setAutoClose(false);
    if (!m_zip->open(QuaZip::mdUnzip))
        return fail(QCoreApplication::translate("Import", "It is damaged: it is no readable zip archive."));
    const int count = m_zip->getEntriesCount();
    if (count < 0 || count > kMaxEntries)
        return fail(
            QCoreApplication::translate("Import", "It is damaged: its zip directory lists %1 entries.")
                .arg(count));
    for (bool more = m_zip->goToFirstFile(); more; more = m_zip->goToNextFile())
        m_names.push_back(m_zip->getCurrentFileName());
    // goToNextFile() returns false at the end of the directory and on an error alike; the error
    // code tells them apart. An archive without entries is refused too.
    if (m_zip->getZipError() != UNZ_OK || m_names.isEmpty())
        return fail(
            QCoreApplication::translate("Import", "It is damaged: its zip directory cannot be read."));
    return true;
}

bool ZipArchive::contains(const QString& name) const {
    return m_names.contains(name);
}

bool ZipArchive::openEntry(const QString& name) {
    if (!m_zip)
        return fail(QCoreApplication::translate("Import", "The file is not open."));
    if (m_entry && m_entry->isOpen())
        m_entry->close();
    m_entry.reset();
    m_entryName = name;
    if (!m_zip->setCurrentFile(name))
        return fail(
            QCoreApplication::translate("Import", "It is damaged: the part %1 is missing.").arg(name));
    QuaZipFileInfo64 info;
    if (!m_zip->getCurrentFileInfo(&info))
        return fail(
            QCoreApplication::translate("Import", "It is damaged: the part %1 cannot be read.").arg(name));
    // Bit 0 of the flags marks an encrypted entry; below, method 0 is stored and 8 is deflated.
    if (info.flags & 1)
        return fail(QCoreApplication::translate("Import", "It is encrypted (protected by a password)."));
    if (info.method != 0 && info.method != 8)
        return fail(
            QCoreApplication::translate("Import", "It is packed in a way that cannot be read (method %1).")
                .arg(info.method));
    // The size is the directory's claim, up to 64 bits unsigned. Capping it before the cast keeps
    // a huge one from turning negative.
    m_entryPacked = qint64(std::min<quint64>(info.compressedSize, quint64(kMaxTotalBytes)));
    m_entryRead = 0;
    m_entryEnded = false;
    m_entry = std::make_unique<QuaZipFile>(m_zip.get());
    if (!m_entry->open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("Import", "It is damaged: the part %1 cannot be unpacked.")
                        .arg(name));
    return true;
}

qint64 ZipArchive::read(char* data, qint64 max) {
    // The entry is closed at its end, so a further read finds it closed and gives 0 again; with no
    // entry opened it is -1.
    if (!m_entry || !m_entry->isOpen())
        return m_entryEnded ? 0 : -1;
    const qint64 n = m_entry->read(data, max);
    if (n < 0 || (n == 0 && m_entry->getZipError() != UNZ_OK)) {
        fail(QCoreApplication::translate("Import", "It is damaged: the part %1 cannot be unpacked.")
                 .arg(m_entryName));
        return -1;
    }
    if (n == 0) {
        // The end: the checksum is checked as the entry closes.
        m_entry->close();
        m_entryEnded = true;
        if (m_entry->getZipError() != UNZ_OK) {
            fail(QCoreApplication::translate("Import", "It is damaged: the part %1 fails its checksum.")
                     .arg(m_entryName));
            return -1;
        }
        return 0;
    }
    m_entryRead += n;
    m_totalRead += n;
    // With 30000 packed bytes the quotient first passes 200 at 6030000 unpacked bytes. With 1000
    // it does so at 201000, but the allowance lets the entry run on to 4194304. The 1 avoids a
    // division by zero when the directory claims no packed bytes.
    if (m_entryRead > kRatioAllowance && m_entryRead / std::max<qint64>(1, m_entryPacked) > kMaxRatio) {
        fail(QCoreApplication::translate(
                 "Import", "It unpacks to more than %1 times its size (the part %2): it is refused as a "
                           "zip bomb.")
                 .arg(kMaxRatio)
                 .arg(m_entryName));
        return -1;
    }
    if (m_totalRead > m_totalLimit) {
        fail(QCoreApplication::translate("Import",
                                         "It unpacks to more than %1 MiB: it is too large to be read.")
                 .arg(m_totalLimit >> 20));
        return -1;
    }
    return n;
}

bool ZipArchive::readWhole(const QString& name, qint64 maxBytes, QByteArray& out) {
    out.clear();
    if (!openEntry(name))
        return false;
    char buffer[65536];
    for (;;) {
        const qint64 n = read(buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        // Checked before the append, so out never grows past maxBytes; exactly maxBytes is
        // accepted. After a failure out may hold the pieces read so far.
        if (out.size() + n > maxBytes)
            return fail(QCoreApplication::translate(
                            "Import", "The part %1 is larger than %2 MiB: it is too large to be read.")
                            .arg(name)
                            .arg(maxBytes >> 20));
        out.append(buffer, n);
    }
}

} // namespace print
