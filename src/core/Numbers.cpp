// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Numbers.h"

#include <QByteArray>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace core {

namespace {

// Scans the leading number and returns the number of characters it spans (0 when none).
qsizetype scanNumber(QStringView t, QByteArray* out) {
    // The result is an end offset into t with the leading blanks counted, while out receives the
    // number without them: "  12" returns 4 and stores "12". Callers can therefore use the result
    // as an index into the same text.
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && (t[i] == u' ' || t[i] == u'\t'))
        ++i;
    qsizetype start = i;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    // isDigit() also accepts digits of other scripts. The bound of 128 keeps the ASCII ones, which
    // leadingNumber() relies on when it narrows each character to char.
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the point count together, so ".5" and "5." are numbers while "-" and
    // "." are not.
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < n && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == u'+' || t[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128 && expDigits < 6) {
            ++j;
            ++expDigits;
        }
        // The exponent joins the number once at least one digit follows its mark; in "12em" the
        // number ends after "12".
        if (expDigits > 0)
            end = j;
    }
    if (out) {
        // A line may hold megabytes of digits; strtod only ever needs a bounded prefix.
        QString s = t.mid(start, end - start).toString();
        // Neither from_chars nor strtod knows D as an exponent mark.
        s.replace(u'D', u'E').replace(u'd', u'e');
        if (s.size() > 4096)
            s.truncate(4096);
        *out = s.toLatin1();
    }
    return end;
}

} // namespace

double leadingNumber(QStringView text) {
    // The common case, a number of a few characters, is read without allocating, and the same
    // whatever the C library's locale (a decimal comma there would cut "1.5" to 1).
    {
        qsizetype i = 0;
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        const qsizetype end = scanNumber(text, nullptr);
        if (end == 0)
            return 0.0;
        // std::from_chars accepts a leading minus but not a plus.
        if (i < end && text[i] == u'+')
            ++i;
        constexpr qsizetype kShort = 64;
        // A longer number takes the allocating path below, so the copy cannot overrun the buffer.
        if (end - i <= kShort) {
            char buffer[kShort];
            qsizetype n = 0;
            for (qsizetype k = i; k < end; ++k) {
                const char c = char(text[k].unicode());
                buffer[n++] = c == 'D' ? 'E' : c == 'd' ? 'e' : c;
            }
            double v = 0;
            const auto [ptr, ec] = std::from_chars(buffer, buffer + n, v);
            if (ec == std::errc())
                return v;
            // Out of a double's range: read as below.
        }
    }
    QByteArray number;
    if (scanNumber(text, &number) == 0)
        return 0.0;
    double v = 0;
    const char* from = number.constData() + (number.startsWith('+') ? 1 : 0);
    if (std::from_chars(from, number.constData() + number.size(), v).ec == std::errc())
        return v;
    // Beyond a double's range: strtod says which way, with the C library's decimal point.
    if (const lconv* conv = std::localeconv(); conv && conv->decimal_point && conv->decimal_point[0])
        number.replace('.', conv->decimal_point);
    // from_chars reports overflow and underflow with the same error and leaves v untouched. strtod
    // tells them apart: "1e400" comes back infinite and becomes the largest double below, "1e-400"
    // comes back as 0.
    v = std::strtod(number.constData(), nullptr);
    if (std::isnan(v))
        return 0.0;
    if (std::isinf(v))
        return v > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    return v;
}

bool hasLeadingNumber(QStringView text) {
    return scanNumber(text, nullptr) > 0;
}

bool readBool(QStringView text) {
    QStringView t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    // Text without a number reads as 0 and so as false: "yes" is false, "-1" is true.
    return leadingNumber(t) != 0.0;
}

QString boolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::int64_t roundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    // Slightly below 2^63 (about 9.223e18), so the casts stay defined. It also keeps the lowest
    // 64-bit value out of the results, whose division by -1 in intDiv() would overflow.
    constexpr double lim = 9.2e18;
    if (value >= lim)
        return static_cast<std::int64_t>(lim);
    if (value <= -lim)
        return -static_cast<std::int64_t>(lim);
    double r = std::nearbyint(value); // default rounding mode: to nearest, ties to even
    return static_cast<std::int64_t>(r);
}

std::int16_t readInt16(QStringView text) {
    // The clamp comes before the narrowing cast, so "40000" gives 32767 instead of wrapping.
    return static_cast<std::int16_t>(readIntClamped(text, -32768, 32767));
}

int readIntClamped(QStringView text, int lo, int hi) {
    // The bounds are compared in 64 bits, before narrowing to int. Text without a number counts as
    // 0 and is clamped too: with lo = 1 it gives 1.
    std::int64_t v = roundHalfEven(leadingNumber(text));
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return static_cast<int>(v);
}

std::int64_t intDiv(double a, double b) {
    std::int64_t x = roundHalfEven(a), y = roundHalfEven(b);
    // The test is on the rounded divisor, so b = 0.5 counts as zero too.
    if (y == 0)
        return 0;
    return x / y;
}

std::int64_t intMod(double a, double b) {
    std::int64_t x = roundHalfEven(a), y = roundHalfEven(b);
    if (y == 0)
        return 0;
    // -7 and 3 give -1, not 2.
    return x % y;
}

QString singleText(float value) {
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral("0");
    char buf[64];
    // Stops at the first precision that reads back as the same float: 316.8 fails as "3e+02",
    // "3.2e+02" and "317", then matches at 4 digits. If none matches, the 7-digit text stays in
    // buf.
    for (int precision = 1; precision <= 7; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value)
            break;
    }
    QString s = QString::fromLatin1(buf);
    // %g switches to exponent form for large or tiny values; write plain decimals instead.
    if (s.contains(u'e')) {
        // Ordinary values get here as well: 720 already matches at two digits as "7.2e+02" and is
        // rewritten as "720.0000000", then trimmed to "720". With seven decimals, a tiny value
        // such as 1e-8 ends as "0".
        double v = std::strtod(buf, nullptr);
        std::snprintf(buf, sizeof buf, "%.7f", v);
        s = QString::fromLatin1(buf);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString doubleText(double value) {
    if (std::isnan(value) || std::isinf(value))
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString s = QString::fromLatin1(buf);
    if (s.contains(u'e')) {
        // Very large or tiny: spell the 15 significant digits out as plain decimals.
        std::snprintf(buf, sizeof buf, "%.14e", value); // [-]d.dddddddddddddde[+-]x
        const QString e = QString::fromLatin1(buf);
        const qsizetype ePos = e.indexOf(u'e');
        const bool negative = e.startsWith(u'-');
        QString digits = e.left(ePos).remove(u'-').remove(u'.');
        // Trailing zeros go first, so that the padding below depends on the significant digits
        // alone.
        while (digits.size() > 1 && digits.endsWith(u'0'))
            digits.chop(1);
        const int exponent = e.mid(ePos + 1).toInt();
        // The exponent gives the place of the point: 1.5e20 has the digits "15" and exponent 20,
        // so 19 zeros follow.
        if (exponent >= 0) {
            if (digits.size() <= exponent + 1)
                s = digits + QString(exponent + 1 - digits.size(), u'0');
            else
                s = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
        } else {
            // 1.5e-5 gets four zeros after the point: "0.000015".
            s = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
        }
        if (negative)
            s.prepend(u'-');
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

float finiteFloat(double value, float limit, float fallback) {
    // NaN compares false with both limits and would otherwise reach the cast; infinities are
    // caught by the limits.
    if (std::isnan(value))
        return fallback;
    if (value > limit)
        return limit;
    if (value < -limit)
        return -limit;
    return static_cast<float>(value);
}

} // namespace core
