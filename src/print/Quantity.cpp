// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Quantity.h"

#include "core/Numbers.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace print {

// Works out how many labels a record fills, which import field holds that number, and what to tell
// the user when either is refused. A result of 0 is the refusal in both lookups, so a quantity of
// zero has to come back as 1.
int copiesFor(QStringView quantity) {
    const QStringView text = quantity.trimmed();
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return 1; // not a number: the record prints once
    // A value such as -0.2 rounds to 0 and goes on to print once; -3 is refused.
    if (value < 0 && core::roundHalfEven(value) < 0)
        return 0;
    // Tested before the conversion, so a huge positive value does not reach the 64-bit integer.
    // 10000.3 passes and gives 10000.
    if (value > kMaxCopiesPerRecord + 0.5)
        return 0;
    const std::int64_t copies = core::roundHalfEven(value);
    return copies < 1 ? 1 : int(std::min<std::int64_t>(copies, kMaxCopiesPerRecord));
}

int quantityFieldIndex(QStringView field, const Fields& fields) {
    const QStringView text = field.trimmed();
    if (text.isEmpty())
        return 0;
    // Nine digits fit an int; a longer run of digits is looked up as a name.
    bool digits = text.size() <= 9;
    for (QChar c : text)
        digits = digits && c >= u'0' && c <= u'9';
    if (digits) {
        const int n = text.toInt();
        // A number out of range gives 0 and is not tried as a field name.
        return n >= 1 && n <= Fields::kMaxFields ? n : 0;
    }
    return fields.indexOfName(text);
}

QString refusedQuantityMessage(std::int64_t record, const QString& value) {
    QString shown = value.trimmed();
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    // The value and the limit go in with one call, so a "%3" inside the record's own text is not
    // replaced.
    return QCoreApplication::translate(
               "Print",
               "Record %1 asks for %2 copies: a quantity must be a number up to %3 (0, an empty field "
               "or one that is not a number prints the record once).")
        .arg(record)
        .arg(shown, QLocale(QLocale::English).toString(kMaxCopiesPerRecord));
}

QString unknownQuantityFieldMessage(const QString& field) {
    return QCoreApplication::translate("Print",
                                       "The import file has no field \"%1\" for the number of copies.")
        .arg(field.left(80));
}

} // namespace print
