// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Calibration.h"

#include <QSettings>
#include <QStringList>
#include <cmath>
#include <memory>

namespace print {

namespace {
// Keeps a print offset in millimetres per printer, and optionally a second one for the back, in an
// INI file of the user, and parses typed offsets. Each read or write opens its own QSettings and
// nothing is cached here. Reading, writing and parsing share inRange(), so the same limit holds on
// every path.
std::unique_ptr<QSettings> openSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("lumetta"),
                                       QStringLiteral("calibration"));
}
// Printer names may hold anything; the key is their UTF-8 in hex, so none breaks the file.
QString keyOf(const QString& printer) {
    // "A4" becomes "printers/4134". Hex digits contain no hyphen, so the "-back" suffix cannot
    // collide with another printer's key.
    return QStringLiteral("printers/") + QString::fromLatin1(printer.toUtf8().toHex());
}
bool inRange(double v) {
    return std::isfinite(v) && std::abs(v) <= Calibration::kMaxMm;
}

// "DX,DY" as the file keeps it; nullopt for nothing, or a hand-edited value out of range.
std::optional<QPointF> storedOffset(const QString& key) {
    // The INI format splits an unquoted value at commas, and toString() of such a list is empty; a
    // hand-written pair counts only when quoted, as QSettings writes it.
    const QStringList parts = openSettings()->value(key).toString().split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool okX = false, okY = false;
    const double x = parts[0].toDouble(&okX), y = parts[1].toDouble(&okY);
    if (!okX || !okY || !inRange(x) || !inRange(y))
        return std::nullopt;
    return QPointF(x, y);
}
} // namespace

QPointF Calibration::offsetMm(const QString& printer) {
    if (printer.isEmpty())
        return QPointF();
    return storedOffset(keyOf(printer)).value_or(QPointF()); // out of range shifts nothing
}

// Unlike offsetMm(), this keeps "nothing stored" apart from a stored zero, and the caller decides
// what a missing back offset means.
std::optional<QPointF> Calibration::backOffsetMm(const QString& printer) {
    if (printer.isEmpty())
        return std::nullopt;
    return storedOffset(keyOf(printer) + QStringLiteral("-back"));
}

bool Calibration::setBackOffsetMm(const QString& printer, const std::optional<QPointF>& mm) {
    if (printer.isEmpty() || (mm && (!inRange(mm->x()) || !inRange(mm->y()))))
        return false;
    const auto s = openSettings();
    const QString key = keyOf(printer) + QStringLiteral("-back");
    // Only nullopt removes the entry; a zero offset is stored as "0,0".
    if (!mm)
        s->remove(key);
    else
        s->setValue(key, QStringLiteral("%1,%2").arg(mm->x()).arg(mm->y()));
    s->sync();
    return s->status() == QSettings::NoError;
}

bool Calibration::setOffsetMm(const QString& printer, const QPointF& mm) {
    // Checked before the file is opened, so a refused value leaves the stored one untouched.
    if (printer.isEmpty() || !inRange(mm.x()) || !inRange(mm.y()))
        return false;
    const auto s = openSettings();
    // A missing front entry reads as zero, so zero needs no entry. Other values are written with
    // arg()'s six significant digits: 1.2345678 is kept as 1.23457.
    if (mm.isNull())
        s->remove(keyOf(printer));
    else
        s->setValue(keyOf(printer), QStringLiteral("%1,%2").arg(mm.x()).arg(mm.y()));
    // QSettings delays its writes; after sync() the status also covers writing the file.
    s->sync();
    return s->status() == QSettings::NoError;
}

std::optional<double> Calibration::parseMm(const QString& text) {
    QString t = text.trimmed();
    t.replace(u'\u2212', u'-'); // a typographic minus
    bool ok = false;
    // Reads a decimal point whatever the user's locale; "1,5" is refused.
    const double v = t.toDouble(&ok);
    if (!ok || !inRange(v))
        return std::nullopt;
    return v;
}

std::optional<QPointF> Calibration::parseOffset(const QString& text) {
    // The comma only separates the two numbers: "1.5, -2" splits into 1.5 and -2 with the space
    // trimmed later, while "1,5,2" has three parts and is refused.
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    const auto x = parseMm(parts[0]), y = parseMm(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

} // namespace print
