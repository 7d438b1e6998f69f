// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/NumberFormat.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace print {

namespace {

// The sections of a code, split at ";" outside quotes and brackets.
QStringList sections(const QString& code) {
    // There is at least one section, even for an empty code, because the last piece is pushed
    // whatever it holds; format() indexes the first without a check. "0;;" gives "0" and two empty
    // sections.
    QStringList out;
    QString current;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // An escaped character is copied with its backslash, for tokens() to undo later, and
        // passes by the tests below: in "0\;0" the ";" splits nothing.
        if (c == u'\\' && i + 1 < code.size()) {
            current += c;
            current += code[++i];
            continue;
        }
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'[')
            ++bracket;
        else if (!quoted && c == u']')
            bracket = std::max(0, bracket - 1);
        if (c == u';' && !quoted && bracket == 0) {
            out.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    out.push_back(current);
    return out;
}

// One piece of a section: literal text, or a run of format characters.
struct Token {
    bool literal;
    QString text;
};

// Splits a section into literal text and format characters; brackets give a currency symbol
// ("[$€-407]") or nothing ("[Red]", "[$-F800]"), "_x" a space, "*x" nothing.
QList<Token> tokens(const QString& section) {
    QList<Token> out;
    // Neighbouring pieces of one kind grow into one token, so "h:mm" reaches formatDate as a
    // single run, where an "m" can be judged by the letters around it.
    const auto add = [&out](bool literal, const QString& text) {
        if (!out.isEmpty() && out.back().literal == literal)
            out.back().text += text;
        else
            out.push_back({literal, text});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            add(true, section.mid(i + 1, end < 0 ? -1 : end - i - 1));
            i = end < 0 ? section.size() : end;
        } else if (c == u'\\' && i + 1 < section.size()) {
            add(true, section[++i]);
        } else if (c == u'_' && i + 1 < section.size()) {
            ++i;
            add(true, QStringLiteral(" "));
        } else if (c == u'*' && i + 1 < section.size()) {
            ++i;
        } else if (c == u'[') {
            const qsizetype end = section.indexOf(u']', i + 1);
            const QString inside = section.mid(i + 1, end < 0 ? -1 : end - i - 1);
            if (inside.startsWith(u'$')) {
                // The symbol is what stands between "$" and the first "-": "$€-407" gives "€",
                // while "$-F800" gives an empty text and adds nothing.
                const QString symbol = inside.mid(1).section(u'-', 0, 0);
                if (!symbol.isEmpty())
                    add(true, symbol);
            } else if (inside.compare(QLatin1String("h"), Qt::CaseInsensitive) == 0 ||
                       inside.compare(QLatin1String("hh"), Qt::CaseInsensitive) == 0 ||
                       inside.compare(QLatin1String("m"), Qt::CaseInsensitive) == 0 ||
                       inside.compare(QLatin1String("mm"), Qt::CaseInsensitive) == 0 ||
                       inside.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0 ||
                       inside.compare(QLatin1String("ss"), Qt::CaseInsensitive) == 0) {
                // Elapsed-time codes count as format characters and keep their brackets, in lower
                // case, since formatDate compares with "[h]" exactly. Other tags, colours among
                // them, add nothing, so the "d" of "[Red]" makes no date.
                add(false, QStringLiteral("[") + inside.toLower() + QStringLiteral("]"));
            }
            i = end < 0 ? section.size() : end;
        } else if (QStringLiteral("0#?.,%Ee+-/yYmMdDhHsSaApP:@").contains(c)) {
            add(false, c);
        } else {
            add(true, c);
        }
    }
    return out;
}

QString formatCharacters(const QString& section) {
    QString out;
    for (const Token& t : tokens(section))
        if (!t.literal)
            out += t.text;
    return out;
}

// Looks at format characters alone: in 0" days" the d, y and s are literal, so the section is a
// number. AM/PM needs no test of its own, as its "M" counts already.
bool hasDateCharacters(const QString& section) {
    const QString chars = formatCharacters(section).toLower();
    for (const QChar c : chars)
        if (c == u'y' || c == u'd' || c == u'h' || c == u's' || c == u'm')
            return true;
    return false;
}

// Expects bare digits, without sign or decimals. A comma goes in wherever a multiple of three
// digits is left: "1234567" becomes "1,234,567".
QString groupThousands(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

// A number section: the digit places and what surrounds them. false when it is no simple one.
bool formatPlainNumber(double value, const QList<Token>& parts, QString& out) {
    // Literals are kept out of the pattern, so a "." or "," in quoted text does not count as a
    // place. Exponents, fractions and "?" places are refused here, and format() then prints the
    // shortest text.
    QString pattern;
    for (const Token& t : parts)
        if (!t.literal)
            pattern += t.text;
    if (pattern.contains(u'E', Qt::CaseInsensitive) || pattern.contains(u'/') || pattern.contains(u'?'))
        return false;
    const bool percent = pattern.contains(u'%');
    const qsizetype dot = pattern.indexOf(u'.');
    const QString integerPart = dot < 0 ? pattern : pattern.left(dot);
    const QString fractionPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int minDecimals = int(fractionPart.count(u'0'));
    const int maxDecimals = int(fractionPart.count(u'0') + fractionPart.count(u'#'));
    const int minInteger = int(integerPart.count(u'0'));
    // A comma groups only with characters of the integer part on both sides of it: "#,##0" has it
    // at index 1 of 5, while a comma that ends the integer part does not group.
    const bool thousands = integerPart.contains(u',') && (integerPart.indexOf(u',') > 0) &&
                           integerPart.lastIndexOf(u',') < integerPart.size() - 1;
    if (maxDecimals > 15)
        return false;
    // Works on the absolute value, as format() deals with the sign. Percent scales before
    // rounding: 0.1256 through "0.0%" becomes 12.56 and then "12.6".
    double v = std::fabs(value) * (percent ? 100.0 : 1.0);
    QString fixed = QString::number(v, 'f', maxDecimals);
    const qsizetype point = fixed.indexOf(u'.');
    QString intDigits = point < 0 ? fixed : fixed.left(point);
    QString decimals = point < 0 ? QString() : fixed.mid(point + 1);
    // Rounding gave as many decimals as the code allows; zeros beyond the "0" places go again. 2.5
    // through "0.0##" is "2.500" and ends as "2.5"; 3 through "#.##" loses both decimals and,
    // below, the point.
    while (decimals.size() > minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    if (intDigits == QLatin1String("0") && minInteger == 0)
        intDigits.clear();
    // Padding precedes grouping, so the added zeros are grouped too: 7 through "0,000" is "0007"
    // and then "0,007".
    while (intDigits.size() < minInteger)
        intDigits.prepend(u'0');
    QString number = thousands ? groupThousands(intDigits) : intDigits;
    if (!decimals.isEmpty() || (dot >= 0 && minDecimals > 0))
        number += u'.' + decimals;
    else if (dot >= 0 && maxDecimals == 0)
        number += u'.';
    // The number goes where its digit places stand; literal text around it stays.
    out.clear();
    // The whole number replaces the first run of format characters; a later run gives at most its
    // percent sign. 0.5 through "0 %" has the runs "0" and "%" around a literal space and prints
    // "50 %".
    bool placed = false;
    for (const Token& t : parts) {
        if (t.literal) {
            out += t.text;
        } else {
            if (!placed) {
                out += number;
                placed = true;
            }
            if (t.text.contains(u'%') && !out.endsWith(u'%'))
                out += u'%';
        }
    }
    if (!placed)
        out += number;
    return true;
}

QString formatDate(double value, const QList<Token>& parts, bool date1904) {
    // Day numbers count from 1899-12-30 (so that 60, the 29th of February 1900 that never was,
    // falls as spreadsheets place it for every later date), or from 1904-01-01.
    if (!std::isfinite(value) || value < 0 || value > 2958465.0)
        return NumberFormat::shortest(value);
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    double days = std::floor(value);
    qint64 ms = qint64(std::llround((value - days) * 86400000.0));
    // Seconds are rounded as shown.
    ms = (ms + 500) / 1000 * 1000;
    // Rounding can reach midnight: a fraction of 0.999999 is 86,399,914 ms and rounds to
    // 86,400,000. It is carried into the day, as QTime would wrap to 00:00 and leave the date a
    // day behind. The carry comes before the shift below, which has to test the final day.
    if (ms >= 86400000) {
        ms -= 86400000;
        days += 1;
    }
    // With the base of 1899-12-30, serial 1 has to move to 2 to be 1900-01-01, and 59 to 60 to be
    // 1900-02-28; 61 is 1900-03-01 unshifted.
    if (!date1904 && days < 61)
        days += 1; // before the day that never was
    const QDate date = base.addDays(qint64(days));
    const QTime time = QTime(0, 0).addMSecs(int(ms));
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    QString pattern;
    for (const Token& t : parts)
        if (!t.literal)
            pattern += t.text;
    // Looked for in the whole section beforehand, because the hour is written before the marker
    // that makes it a 12-hour one.
    const bool ampm = pattern.contains(QLatin1String("AM/PM"), Qt::CaseInsensitive) ||
                      pattern.contains(QLatin1String("A/P"), Qt::CaseInsensitive);

    QString out;
    for (const Token& t : parts) {
        if (t.literal) {
            out += t.text;
            continue;
        }
        const QString s = t.text;
        for (qsizetype i = 0; i < s.size();) {
            const QChar c = s[i].toLower();
            qsizetype run = 1;
            while (i + run < s.size() && s[i + run].toLower() == c)
                ++run;
            // One or two "m" are minutes when the nearest date letter before them is h, or the
            // nearest after them is s; separators and brackets are passed over. In "h:mm" the
            // first test holds, in "mm:ss" the second, in "m/d/yyyy" neither, so that one is the
            // month.
            const auto prevIsHour = [&] {
                for (qsizetype k = i - 1; k >= 0; --k) {
                    const QChar p = s[k].toLower();
                    if (p == u'h')
                        return true;
                    if (p == u'd' || p == u'y' || p == u'm' || p == u's')
                        return false;
                }
                return false;
            };
            const auto nextIsSecond = [&] {
                for (qsizetype k = i + run; k < s.size(); ++k) {
                    const QChar p = s[k].toLower();
                    if (p == u's')
                        return true;
                    if (p == u'd' || p == u'y' || p == u'm' || p == u'h')
                        return false;
                }
                return false;
            };
            // Tested before the single letters, or the "M" of the marker would be read as a month
            // or minutes.
            if (s.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
                out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
                i += 5;
                continue;
            }
            if (s.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
                out += time.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
                i += 3;
                continue;
            }
            if (s.mid(i, 3) == QLatin1String("[h]")) {
                out += QString::number(qint64(days) * 24 + time.hour());
                i += 3;
                continue;
            }
            if (c == u'y') {
                out += run <= 2 ? QString::number(date.year() % 100).rightJustified(2, u'0')
                                : QString::number(date.year());
            } else if (c == u'm' && (prevIsHour() || nextIsSecond()) && run <= 2) {
                out += run == 1 ? QString::number(time.minute())
                                : QString::number(time.minute()).rightJustified(2, u'0');
            } else if (c == u'm') {
                out += run == 1   ? QString::number(date.month())
                       : run == 2 ? QString::number(date.month()).rightJustified(2, u'0')
                       : run == 3 ? english.monthName(date.month(), QLocale::ShortFormat)
                       : run == 5 ? english.monthName(date.month()).left(1)
                                  : english.monthName(date.month());
            } else if (c == u'd') {
                out += run == 1   ? QString::number(date.day())
                       : run == 2 ? QString::number(date.day()).rightJustified(2, u'0')
                       : run == 3 ? english.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                                  : english.dayName(date.dayOfWeek());
            } else if (c == u'h') {
                int hour = time.hour();
                // Hours 0 and 12 both show as 12, and 13 as 1; AM or PM comes from the 24-hour
                // value, so half past midnight is "12:30 AM".
                if (ampm) {
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                out += run == 1 ? QString::number(hour) : QString::number(hour).rightJustified(2, u'0');
            } else if (c == u's') {
                out += run == 1 ? QString::number(time.second())
                                : QString::number(time.second()).rightJustified(2, u'0');
            } else if (c == u'0' && i > 0 && s[i - 1] == u'.') {
                // Fractions of a second are not kept: zeros.
                out += QString(run, u'0');
            } else {
                // Separators such as ":", "/" and "-" are format characters to tokens(), not
                // literal text, and are copied here.
                out += s.mid(i, run);
            }
            i += run;
        }
    }
    return out;
}

// A code taken apart once: its sections, and of each whether it shows a date and its tokens.
struct Compiled {
    // The three lists run in parallel: entry n of each belongs to section n, and format() uses one
    // index for all.
    QStringList sections;
    QList<bool> isDate;
    QList<QList<Token>> tokens;
};

// The codes of a sheet are few, and each is met for many cells: they are taken apart once for
// each thread (a few dozen kept).
const Compiled& compiledCode(const QString& code) {
    // One table for each thread needs no lock. The returned reference points into it and holds
    // only until the next call on that thread, which may insert or clear; format() finishes with
    // it before then.
    thread_local QHash<QString, Compiled> codes;
    if (auto it = codes.constFind(code); it != codes.constEnd())
        return *it;
    // Emptied as a whole, which bounds the memory; a code still in use is taken apart again when
    // next met.
    if (codes.size() >= 64)
        codes.clear();
    Compiled c;
    c.sections = sections(code);
    for (const QString& section : c.sections) {
        c.isDate.push_back(hasDateCharacters(section));
        c.tokens.push_back(tokens(section));
    }
    return *codes.insert(code, c);
}

} // namespace

QString NumberFormat::builtIn(int id) {
    // An id without a case, 0 for one, gives an empty code, which format() shows as the shortest
    // text, as it does "General".
    switch (id) {
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("0.00");
    case 3:
        return QStringLiteral("#,##0");
    case 4:
        return QStringLiteral("#,##0.00");
    case 9:
        return QStringLiteral("0%");
    case 10:
        return QStringLiteral("0.00%");
    case 14:
        return QStringLiteral("m/d/yyyy");
    case 15:
        return QStringLiteral("d-mmm-yy");
    case 16:
        return QStringLiteral("d-mmm");
    case 17:
        return QStringLiteral("mmm-yy");
    case 18:
        return QStringLiteral("h:mm AM/PM");
    case 19:
        return QStringLiteral("h:mm:ss AM/PM");
    case 20:
        return QStringLiteral("h:mm");
    case 21:
        return QStringLiteral("h:mm:ss");
    case 22:
        return QStringLiteral("m/d/yyyy h:mm");
    case 37:
        // Positive numbers end in a literal space, where negative ones have the closing bracket:
        // 1234 prints "1,234 " and -1234 "(1,234)".
        return QStringLiteral("#,##0 ;(#,##0)");
    case 38:
        return QStringLiteral("#,##0 ;[Red](#,##0)");
    case 39:
        return QStringLiteral("#,##0.00;(#,##0.00)");
    case 40:
        return QStringLiteral("#,##0.00;[Red](#,##0.00)");
    case 45:
        return QStringLiteral("mm:ss");
    case 46:
        return QStringLiteral("[h]:mm:ss");
    case 47:
        return QStringLiteral("mm:ss.0");
    case 49:
        return QStringLiteral("@");
    default:
        return QString();
    }
}

QString NumberFormat::shortest(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0");
    const double a = std::fabs(value);
    // Very large and very small numbers take the exponent form; in plain notation 1e300 would run
    // to 301 digits.
    if (a >= 1e15 || a < 1e-9)
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool NumberFormat::isDate(const QString& code) {
    // The first section alone decides: "0;yyyy" is no date.
    const QStringList s = sections(code);
    return !s.isEmpty() && hasDateCharacters(s.front());
}

QString NumberFormat::format(double value, const QString& code, bool date1904) {
    if (!std::isfinite(value))
        return shortest(value);
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ||
        trimmed == QLatin1String("@"))
        return shortest(value);
    const Compiled& compiled = compiledCode(trimmed);
    const QStringList& parts = compiled.sections;
    qsizetype at = 0;
    // minus stays set when a negative number goes through the first section. formatPlainNumber
    // gives no sign, so it is put before the whole text, literals included: -1.5 through
    // "[$€-407]0.00" is "-€1.50". With -0.001 and "0.00" the text has no digit from 1 to 9, and no
    // sign is added.
    bool minus = value < 0;
    if (value < 0 && parts.size() >= 2 && !parts[1].isEmpty()) {
        at = 1;
        minus = false; // the section shows the sign itself
    } else if (value == 0 && parts.size() >= 3 && !parts[2].isEmpty()) {
        at = 2;
    }
    // A negative number that meets a date section comes back from formatDate as a plain number
    // with its own sign, so minus is not applied.
    if (compiled.isDate[at])
        return formatDate(value, compiled.tokens[at], date1904);
    QString out;
    if (!formatPlainNumber(value, compiled.tokens[at], out))
        return shortest(value);
    // -0.00 shows as 0.00.
    if (minus && out.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        out.prepend(u'-');
    return out;
}

} // namespace print
