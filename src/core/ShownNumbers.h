// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal numbers as the user reads and types them in the windows: in the user's locale (a
// decimal comma in German or French, a point in English and in the C locale), without group
// separators, as the windows' spin boxes show them. What is written to files, INI files and the
// command line keeps the point (Numbers).

#include <QString>

namespace core {

// value with this format and precision as QString::number takes them ('f' with its decimals,
// 'g' with its significant digits), in the user's locale.
QString shownNumber(double value, char format, int precision);

// A number text the user typed or was shown, with the locale's decimal separator written as a
// point, so that the readers of plain decimal text take it. A point stays a point.
QString withDecimalPoint(const QString& text);

// The user's locale's decimal separator ('.' in English and in the C locale).
QChar shownDecimalSeparator();

} // namespace core
