// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for address books (.vcf) as import files: whatever the bytes, the reader ends; its
// first record names the eleven fields; every record splits into at most eleven fields; a record
// read again at a position the reader gave is the same; a second read gives the same records.
#include "print/Fields.h"
#include "print/ImportReader.h"
#include "print/ImportSpool.h"
#include "print/VCardReader.h"

#include "FuzzFiles.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

QList<QString> readAll(const QString& path) {
    print::ImportReader reader;
    QList<QString> out;
    if (!reader.open(path))
        std::abort(); // a regular file always opens: an address book has no wrong form
    QString record;
    print::Fields fields;
    QList<qint64> starts;
    for (;;) {
        const qint64 at = reader.nextRecordStart();
        if (!reader.readRecord(record))
            break;
        const int n = print::splitFields(record, fields, QChar::fromLatin1(reader.separator()));
        if (n > print::VCardReader::kFieldCount)
            std::abort();
        if (out.isEmpty())
            for (int i = 0; i < print::VCardReader::kFieldCount; ++i)
                if (fields.field(i + 1) != print::VCardReader::fieldNames()[std::size_t(i)])
                    std::abort();
        out << record;
        starts << at;
    }
    if (out.isEmpty())
        std::abort();
    for (qsizetype i = out.size() - 1; i >= 0; i -= std::max<qsizetype>(1, out.size() / 5))
        if (!reader.seekRecord(starts[i]) || !reader.readRecord(record) || record != out[i])
            std::abort();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const fuzz::InScratch inScratch;
    const QString path = fuzz::writeScratch(QStringLiteral("contacts.vcf"), bytes);
    print::ImportSpool::clear();
    const QList<QString> first = readAll(path);
    print::ImportSpool::clear();
    if (readAll(path) != first)
        std::abort();
    return 0;
}
