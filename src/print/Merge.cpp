// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Merge.h"

#include "core/Numbers.h"
#include "print/Serial.h"

#include <QVarLengthArray>
#include <cmath>

namespace print {

namespace {

constexpr QStringView kImportMarker = u"*IMPORT*";
constexpr QStringView kNumberingMarker = u"*NUMBERING*";

QStringView tail(QStringView text, qsizetype from) {
    return from >= text.size() ? QStringView() : text.sliced(from);
}

bool hasNonBlank(QStringView text) {
    for (QChar c : text)
        if (c != u' ')
            return true;
    return false;
}

// Blanks (spaces) trimmed at both ends.
QStringView trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// Collapses every run of two or more CR LF into one CR LF, in place.
void removeEmptyLinesInPlace(QString& text) {
    const qsizetype n = text.size();
    if (n < 4)
        return;
    QChar* d = text.data();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n;) {
        if (d[r] == u'\r' && r + 1 < n && d[r + 1] == u'\n' && w >= 2 && d[w - 2] == u'\r' &&
            d[w - 1] == u'\n') {
            r += 2;
            continue;
        }
        d[w++] = d[r++];
    }
    text.resize(w);
}

struct Segment {
    QStringView text;
    bool inserted = false; // text that a replacement put in (a field), not the template's own
};

} // namespace

bool startsWithImportMarker(QStringView text) {
    return text.startsWith(kImportMarker, Qt::CaseInsensitive);
}

bool containsImportMarker(QStringView text) {
    return text.contains(kImportMarker, Qt::CaseInsensitive);
}

bool startsWithNumberingMarker(QStringView text) {
    return text.startsWith(kNumberingMarker, Qt::CaseInsensitive);
}

bool containsNumberingMarker(QStringView text) {
    return text.contains(kNumberingMarker, Qt::CaseInsensitive);
}

void mergeFields(QStringView templateText, const Fields& fields, bool removeEmptyLines, QString& out) {
    out.resize(0);
    // The text still to scan, in reading order from the back: the top segment is scanned first,
    // what lies below it follows it in the text.
    QVarLengthArray<Segment, 16> stack;
    stack.append(Segment{templateText, false});
    int nested = 0;
    bool full = false;
    const bool named = fields.hasNames();
    QVarLengthArray<QChar, 64> name;

    const auto put = [&out, &full](QStringView piece) {
        const qsizetype room = kMaxMergedLength - out.size();
        if (piece.size() >= room) {
            out.append(piece.first(room));
            full = true;
        } else {
            out.append(piece);
        }
    };

    while (!stack.isEmpty() && !full) {
        Segment& top = stack.back();
        const qsizetype open = top.text.indexOf(u'[');
        if (open < 0) {
            put(top.text);
            stack.removeLast();
            continue;
        }
        put(top.text.first(open));
        if (full)
            break;

        // Read what stands between the "[" and the next "]", across segment boundaries: one to
        // nine digits name a field by number; other text names one by name when the fields are
        // named. Another "[" first, or more than a name's length, makes it no reference.
        qsizetype si = stack.size() - 1;
        qsizetype off = open + 1;
        int digits = 0;
        bool allDigits = true;
        std::int64_t n = 0;
        bool valid = false;
        name.resize(0);
        for (;;) {
            while (si >= 0 && off >= stack[si].text.size()) {
                --si;
                off = 0;
            }
            if (si < 0)
                break;
            const QChar c = stack[si].text[off];
            if (c == u']') {
                if (allDigits)
                    valid = digits > 0 && digits <= 9 && n <= Fields::kMaxFields;
                else if (named)
                    valid = (n = fields.indexOfName(QStringView(name.constData(), name.size()))) > 0;
                break;
            }
            if (c == u'[' || name.size() >= Fields::kMaxNameLength)
                break;
            if (allDigits && c >= u'0' && c <= u'9') {
                if (++digits <= 9)
                    n = n * 10 + (c.unicode() - u'0');
            } else {
                allDigits = false;
                if (!named)
                    break;
            }
            name.append(c);
            ++off;
        }
        if (valid && top.inserted && nested >= kMaxNestedReplacements)
            valid = false;

        if (!valid) {
            // Not a reference: the "[" prints as it stands and the search goes on after it.
            put(u"[");
            stack.back().text = stack.back().text.sliced(open + 1);
            continue;
        }
        if (top.inserted)
            ++nested;
        // Consume up to and including the "]", then scan the field's text next.
        stack.resize(si + 1);
        stack[si].text = stack[si].text.sliced(off + 1);
        const QString& value = fields.field(n);
        if (!value.isEmpty())
            stack.append(Segment{value, true});
    }
    if (removeEmptyLines)
        removeEmptyLinesInPlace(out);
}

QString mergeFields(QStringView templateText, const Fields& fields, bool removeEmptyLines) {
    QString out;
    mergeFields(templateText, fields, removeEmptyLines, out);
    return out;
}

QString textSlotText(const QString& caption, const Fields& fields, std::int64_t serialOffset,
                     TextChoice* choice, bool* beep) {
    if (beep)
        *beep = false;
    const QStringView text(caption);
    if (startsWithImportMarker(text)) {
        const QStringView templ = tail(text, kImportMarker.size());
        if (hasNonBlank(templ)) {
            if (choice)
                *choice = TextChoice::Merged;
            return mergeFields(templ, fields, true);
        }
    }
    if (startsWithNumberingMarker(text)) {
        if (choice)
            *choice = TextChoice::Numbered;
        return serialText(tail(text, kNumberingMarker.size() + 1), serialOffset, beep);
    }
    if (choice)
        *choice = TextChoice::Caption;
    return caption;
}

QString rotatedTextText(const QString& caption, const Fields& fields, std::int64_t serialOffset,
                        TextChoice* choice, bool* beep) {
    if (beep)
        *beep = false;
    const QStringView text(caption);
    if (containsImportMarker(text)) {
        if (choice)
            *choice = TextChoice::Merged;
        return mergeFields(tail(trimBlanks(text), kImportMarker.size()), fields, false);
    }
    if (containsNumberingMarker(text)) {
        if (choice)
            *choice = TextChoice::Numbered;
        return serialText(tail(trimBlanks(text), kNumberingMarker.size() + 1), serialOffset, beep);
    }
    if (choice)
        *choice = TextChoice::Caption;
    return caption;
}

int imageFieldNumber(QStringView fileName) {
    if (!startsWithImportMarker(fileName))
        return -1;
    const QStringView rest = tail(fileName, kImportMarker.size() + 1);
    if (!core::hasLeadingNumber(rest))
        return 0; // "*Import*[]" and the like: field 0, an empty name
    const double value = core::leadingNumber(rest);
    if (!std::isfinite(value) || value < -0.5 || value > Fields::kMaxFields + 0.5)
        return -1;
    const std::int64_t n = core::roundHalfEven(value);
    return n >= 0 && n <= Fields::kMaxFields ? static_cast<int>(n) : -1;
}

QString imageFileName(const QString& fileName, const Fields& fields) {
    if (!startsWithImportMarker(fileName))
        return fileName;
    const int n = imageFieldNumber(fileName);
    return n > 0 ? fields.field(n) : QString();
}

} // namespace print
