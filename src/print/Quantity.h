// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many labels one import record fills: the value of its quantity field ("Copies from field"
// in Print Control, `--quantity FIELD` on the command line).

#include "print/Fields.h"

#include <QString>
#include <QStringView>

namespace print {

inline constexpr int kMaxCopiesPerRecord = 10000;

// The labels a record fills for the text of its quantity field: 1 for an empty, non-numeric or
// zero value; the value, rounded to a whole number, from 1 to kMaxCopiesPerRecord; 0 when the
// value is refused (negative, or more than kMaxCopiesPerRecord).
int copiesFor(QStringView quantity);

// The field that a quantity field's name on the command line or in the window means: a whole
// number 1 to 60, or a field name (when the fields are named). 0 when it names no field.
int quantityFieldIndex(QStringView field, const Fields& fields);

// The message for a record whose quantity is refused (record counted from 1, after the names).
QString refusedQuantityMessage(std::int64_t record, const QString& value);
// The message for a quantity field that names no field of the import file.
QString unknownQuantityFieldMessage(const QString& field);

} // namespace print
