// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A zip archive from outside (a spreadsheet file), read one entry at a time through QuaZip with
// bounds on what is unpacked, so that an archive made to explode (a "zip bomb") or a damaged one
// ends in a message instead of filling memory or disk:
//
// - an entry unpacks to at most kMaxRatio times its packed size (beyond a first kRatioAllowance
//   bytes that any entry may have), counted on the bytes really unpacked, not on what the
//   archive's directory claims;
// - all entries read from one archive together unpack to at most kMaxTotalBytes;
// - an entry's checksum is checked once it has been read to its end.
//
// Every failure leaves a message in error(); the archive is only read, never changed.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QFile;
class QuaZip;
class QuaZipFile;

namespace print {

class ZipArchive {
public:
    static constexpr qint64 kMaxRatio = 200;
    static constexpr qint64 kRatioAllowance = qint64(4) << 20; // 4 MiB
    static constexpr qint64 kMaxTotalBytes = qint64(1) << 30;  // 1 GiB
    static constexpr int kMaxEntries = 100000;

    // totalLimit: what all entries together may unpack to (tests set a smaller one).
    explicit ZipArchive(qint64 totalLimit = kMaxTotalBytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens a regular file as a zip archive; false with a message when it is none or is damaged.
    bool open(const QString& path);
    void close();
    bool contains(const QString& name) const;
    QStringList entries() const { return m_names; }

    // Makes name the entry that read() reads from its start; false (with a message) when the
    // archive has no such entry or it cannot be unpacked.
    bool openEntry(const QString& name);
    // Reads up to max bytes of the open entry; 0 at its end, -1 on an error (error() says).
    qint64 read(char* data, qint64 max);
    // An entry read whole (for the small parts of a spreadsheet), at most maxBytes; false with a
    // message when it is longer or cannot be read.
    bool readWhole(const QString& name, qint64 maxBytes, QByteArray& out);

    QString error() const { return m_error; }

private:
    bool fail(const QString& message);

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QuaZip> m_zip;
    std::unique_ptr<QuaZipFile> m_entry;
    QStringList m_names;
    QString m_entryName;
    qint64 m_entryPacked = 0;
    qint64 m_entryRead = 0;
    qint64 m_totalRead = 0;
    qint64 m_totalLimit;
    bool m_entryEnded = false;
    QString m_error;
};

} // namespace print
