// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the import file reader where it reads a file: the bytes written to a file read
// as the same records as from memory; and the cut of an over-long record. For the cut the input's
// first two bytes give a distance d (0..65535), and a run of kMaxRecordBytes - d filler bytes goes
// in front of the rest, so the 1 MiB cut falls d bytes into the fuzzed text. The filler changes no
// field state, so the records after the first are those of the same text behind one filler byte;
// the first is that record with the long run, cut at kMaxRecordBytes where it is longer.
#include "print/ImportReader.h"

#include "FuzzFiles.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

struct Records {
    QList<QString> texts;
    QList<bool> cut;
};

Records readAll(print::ImportReader& reader) {
    Records out;
    QString record;
    while (reader.readRecord(record)) {
        if (record.size() > print::ImportReader::kMaxRecordBytes)
            std::abort();
        out.texts << record;
        out.cut << reader.recordTruncated();
        if (out.texts.size() > 100000)
            break;
    }
    return out;
}

bool isAscii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    constexpr qsizetype kMax = print::ImportReader::kMaxRecordBytes;

    print::ImportReader memory;
    memory.setData(bytes);
    const Records fromMemory = readAll(memory);
    print::ImportReader file;
    if (!file.open(fuzz::writeScratch(QStringLiteral("import.txt"), bytes)))
        std::abort();
    const Records fromFile = readAll(file);
    if (fromFile.texts != fromMemory.texts || fromFile.cut != fromMemory.cut ||
        file.encoding() != memory.encoding() || file.separator() != memory.separator())
        std::abort();
    for (bool cut : fromMemory.cut)
        if (cut)
            std::abort(); // nothing this short is cut

    if (size < 2)
        return 0;
    const qsizetype distance = data[0] | (qsizetype(data[1]) << 8);
    const QByteArray rest = bytes.mid(2);
    const qsizetype run = kMax - distance;

    print::ImportReader shortReader;
    shortReader.setData('x' + rest);
    const Records shortRecords = readAll(shortReader);
    print::ImportReader longReader;
    longReader.setSeparator(shortReader.separator()); // the first line's head is filler only
    longReader.setData(QByteArray(run, 'x') + rest);
    const Records longRecords = readAll(longReader);

    if (longRecords.texts.size() != shortRecords.texts.size() || shortRecords.texts.isEmpty())
        std::abort();
    for (qsizetype i = 1; i < shortRecords.texts.size(); ++i)
        if (longRecords.texts[i] != shortRecords.texts[i] || longRecords.cut[i] != shortRecords.cut[i])
            std::abort();
    const QString whole = QString(run - 1, u'x') + shortRecords.texts[0];
    const QString& first = longRecords.texts[0];
    if (isAscii(whole)) {
        // One character a byte: the cut is exactly at kMaxRecordBytes.
        if (longRecords.cut[0] != (whole.size() > kMax) || first != whole.left(kMax))
            std::abort();
    } else if (!longRecords.cut[0] && first != whole) {
        std::abort();
    }
    return 0;
}
