// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spreadsheet cell's number as the spreadsheet shows it, from the cell's number format code
// (the codes of Office Open XML files, "#,##0.00", "0%", "dd.mm.yyyy", "h:mm", ...):
//
// - simple number formats: the decimals the code asks for ("0.00", "#.##" trims trailing zeros
//   down to its "0"s), a thousands separator (a "," between digit places), percent, literal
//   text around the number (quoted, escaped with "\", a currency tag such as "[$€-407]"), and a
//   second section for negative numbers ("#,##0;(#,##0)");
// - date and time formats: y, m, d, h, m, s (m after h or before s is minutes), AM/PM, month and
//   day names, a serial day number counted from 1900 (or from 1904 when the workbook says so);
// - anything else ("General", fractions, exponents, a code this does not know): the shortest
//   text that reads back as exactly the same number.
//
// Separators are the ones the format codes are written in ("." for decimals, "," for thousands).

#include <QString>

namespace print {

class NumberFormat {
public:
    // The code of a built-in format number of Office Open XML (0 to 49); empty for "General"
    // and numbers it does not define.
    static QString builtIn(int id);
    // value shown through code.
    static QString format(double value, const QString& code, bool date1904 = false);
    // The shortest exact text of value ("12.5", "3", "1e+21").
    static QString shortest(double value);
    // code shows a date or a time.
    static bool isDate(const QString& code);
};

} // namespace print
