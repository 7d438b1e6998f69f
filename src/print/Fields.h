// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields of the current import record (importFields) and the record splitter.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace print {

// Fields 1 to 60 of one record. Index 0 and any index outside 1..60 read as an empty text, so a
// reference to a field the record does not have merges as nothing.
//
// The fields may also carry names, taken from an import file's first record when that holds the
// field names; they stay from record to record until they are set again.
class Fields {
public:
    static constexpr int kMaxFields = 60;
    // A longer field name cannot be referred to (it keeps every reference search short).
    static constexpr int kMaxNameLength = 256;

    const QString& field(std::int64_t n) const;
    // Stores field n (1..60); other indices are ignored.
    void set(int n, QStringView text);
    // Empties every field; the strings keep their storage for the next record.
    void clear();
    // The highest field index that is not empty (0 when all are).
    int lastNonEmpty() const;

    // Names the fields after the fields of a header record: each name trimmed of white space;
    // an empty name, one longer than kMaxNameLength and a name that an earlier field already has
    // (compared without regard to case) name nothing.
    void setNames(const Fields& header);
    void clearNames();
    bool hasNames() const { return m_named; }
    // The field a name names, without regard to case; 0 when none does.
    int indexOfName(QStringView name) const;
    // The name of field n ("" when it has none).
    const QString& name(std::int64_t n) const;

private:
    std::array<QString, kMaxFields + 1> m_values;
    std::array<QString, kMaxFields + 1> m_names;
    bool m_named = false;
};

// Splits one record into fields (all fields are emptied first). Fields are separated by the
// separator (a comma unless the import file says otherwise); a field is quoted when its first
// character (right after the separator before it, or the record's start) is a double quote. A
// quoted field ends at a quote that the separator follows, or at a quote that is the record's
// last character; inside it a doubled quote "" is one quote, as spreadsheets write it, and any
// other quote is text. A quoted field with no end is the rest of the record without its last
// character. Two separators in a row give an empty field; one at the end adds none. Fields past
// the 60th are dropped. Returns the number of fields stored (0..60).
int splitFields(QStringView record, Fields& fields, QChar separator = u',');

} // namespace print
