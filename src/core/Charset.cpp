// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Charset.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace core {

namespace {

// 0x80..0x9F, for a build of Qt without ICU (whose codec serves the rest) and for the five
// unassigned bytes, which ICU reports as errors.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isAscii(QByteArrayView bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

} // namespace

QString fromWindows1252(QByteArrayView bytes) {
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // Opening the codec costs more than most texts: one per thread, reset after each use.
    thread_local QStringDecoder decoder("windows-1252");
    if (decoder.isValid()) {
        QString s = decoder.decode(bytes);
        const bool ok = !decoder.hasError();
        decoder.resetState();
        if (ok)
            return s;
    }
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* out = s.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh1252[b - 0x80]) : QChar(char16_t(b));
    }
    return s;
}

bool toWindows1252(QStringView text, QByteArray& out) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        out = text.toLatin1();
        return true;
    }
    thread_local QStringEncoder encoder("windows-1252");
    // The unassigned bytes' C1 controls go back to their bytes, which ICU refuses.
    const bool c1 = std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
    });
    if (encoder.isValid() && !c1) {
        out = encoder.encode(text);
        const bool ok = !encoder.hasError();
        encoder.resetState();
        return ok;
    }
    out.resize(text.size());
    char* p = out.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *p++ = static_cast<char>(u);
            continue;
        }
        auto it = std::find(kHigh1252.begin(), kHigh1252.end(), u);
        if (it == kHigh1252.end())
            return false;
        *p++ = static_cast<char>(0x80 + (it - kHigh1252.begin()));
    }
    return true;
}

bool isValidUtf8(QByteArrayView bytes) {
    if (isAscii(bytes))
        return true;
    // Qt's decoder counts overlong forms, surrogates, code points past U+10FFFF and stray
    // continuation bytes as errors; a sequence cut off at the end it keeps for the next call,
    // which a line feed then finds incomplete.
    QStringDecoder decoder(QStringConverter::Utf8);
    // (The decoding runs when its result becomes a string.)
    const QString text = decoder.decode(bytes);
    const QString end = decoder.decode(QByteArrayView("\n", 1));
    Q_UNUSED(text);
    Q_UNUSED(end);
    return !decoder.hasError();
}

} // namespace core
