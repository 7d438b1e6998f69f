// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ShownNumbers.h"

#include <QLocale>

namespace core {

namespace {

QLocale shownLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString shownNumber(double value, char format, int precision) {
    return shownLocale().toString(value, format, precision);
}

QChar shownDecimalSeparator() {
    // One character in every locale the program speaks; the point where a locale has more.
    const QString point = shownLocale().decimalPoint();
    return point.size() == 1 ? point.at(0) : QChar(u'.');
}

QString withDecimalPoint(const QString& text) {
    const QChar separator = shownDecimalSeparator();
    if (separator == u'.')
        return text;
    QString out = text;
    out.replace(separator, u'.');
    return out;
}

} // namespace core
