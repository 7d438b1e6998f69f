// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Serial.h"

namespace print {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Adds k to the decimal digits text[begin, end). keepWidth: a carry out of the first digit is
// dropped (the number wraps); otherwise it becomes new leading digits.
void addToDigits(QString& text, qsizetype begin, qsizetype end, std::uint64_t k, bool keepWidth) {
    QChar* d = text.data();
    std::uint64_t carry = k;
    for (qsizetype pos = end - 1; carry != 0 && pos >= begin; --pos) {
        std::uint64_t digit = (d[pos].unicode() - u'0') + carry % 10;
        carry /= 10;
        if (digit >= 10) {
            digit -= 10;
            ++carry;
        }
        d[pos] = QChar(char16_t(u'0' + digit));
    }
    if (carry != 0 && !keepWidth)
        text.insert(begin, QString::number(carry));
}

} // namespace

QString serialText(QStringView s, std::int64_t k, bool* failed) {
    if (failed)
        *failed = k < 0;
    if (k < 0)
        return QString();
    const std::uint64_t offset = static_cast<std::uint64_t>(k);

    bool allDigits = !s.isEmpty();
    for (QChar c : s) {
        if (!isDigit(c)) {
            allDigits = false;
            break;
        }
    }
    if (allDigits) {
        QString text = s.toString();
        addToDigits(text, 0, text.size(), offset, true);
        return text;
    }

    // The last run of digits.
    qsizetype end = s.size();
    while (end > 0 && !isDigit(s[end - 1]))
        --end;
    if (end == 0)
        return QString();
    qsizetype begin = end;
    while (begin > 0 && isDigit(s[begin - 1]))
        --begin;

    QString text = s.toString();
    addToDigits(text, begin, end, offset, s[begin] == u'0');
    return text;
}

} // namespace print
