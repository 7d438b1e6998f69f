// SPDX-License-Identifier: GPL-3.0-or-later
// Import records from arbitrary bytes: the record reader, the field splitter, the merge of the
// record's fields into templates taken from the input itself, and the serial text.
#include "print/Code39.h"
#include "print/Fields.h"
#include "print/ImportReader.h"
#include "print/Merge.h"
#include "print/Postnet.h"
#include "print/Serial.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    print::ImportReader reader;
    reader.setData(bytes);
    print::Fields fields;
    QString record;
    QString merged;
    QString previous; // the record before serves as a template for this one
    print::BarSymbol bars;
    const print::Code39Geometry geometry = print::Code39Geometry::forBarcodeSize(100);
    std::int64_t k = 0;
    int records = 0;
    while (reader.readRecord(record)) {
        if (record.size() > print::ImportReader::kMaxRecordBytes)
            std::abort();
        const int count = print::splitFields(record, fields, QChar::fromLatin1(reader.separator()));
        if (count < 0 || count > print::Fields::kMaxFields)
            std::abort();
        for (const QString& templ : {record, previous}) {
            print::mergeFields(templ, fields, true, merged);
            if (merged.size() > print::kMaxMergedLength)
                std::abort();
            print::mergeFields(templ, fields, false, merged);
            if (merged.size() > print::kMaxMergedLength)
                std::abort();
        }
        // Text without a bracket merges to itself.
        if (!record.contains(u'[') && record.size() <= print::kMaxMergedLength &&
            print::mergeFields(record, fields, false) != record)
            std::abort();
        (void)print::textSlotText(record, fields, k, nullptr, nullptr);
        (void)print::rotatedTextText(record, fields, k, nullptr, nullptr);
        (void)print::imageFileName(record, fields);
        const QString serial = print::serialText(fields.field(1), k);
        // A start text of digits only keeps its width.
        const QString& first = fields.field(1);
        if (!first.isEmpty() &&
            std::all_of(first.begin(), first.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
            serial.size() != first.size())
            std::abort();
        const QString serialFar = print::serialText(record, k * 7919 + 32767);
        (void)serialFar;
        print::code39Symbol(serial, geometry, 1.2, bars);
        print::postnetSymbol(record, bars);
        previous = record;
        ++k;
        if (++records > 100000)
            break;
    }
    return 0;
}
