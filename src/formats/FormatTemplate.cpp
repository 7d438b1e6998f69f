// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatTemplate.h"
#include "core/RegularFile.h"

#include "core/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace formats {

namespace {

// Opens only regular files and reads a bounded prefix, so a directory, /dev/zero or a FIFO is
// refused at once and a file of gigabytes costs no more than a small one.
bool readPrefix(const QString& path, QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    // A link whose target is gone counts as missing too, because QFileInfo looks at the file the
    // link points to.
    if (!info.exists()) {
        if (error)
            *error = QCoreApplication::translate("Formats", "%1: No such file or directory").arg(path);
        return false;
    }
    if (!info.isFile()) {
        if (error)
            *error = QCoreApplication::translate("Formats", "%1: Not a regular file").arg(path);
        return false;
    }
    // The path can come to name something else after the test above, so the result of this open
    // decides. When it gives no reason, the message falls back to the plain "Not a regular file".
    QFile file;
    QString reason;
    if (core::openRegularFile(file, path, -1, &reason) != core::FileOpen::Opened) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(
                path,
                reason.isEmpty() ? QCoreApplication::translate("Formats", "Not a regular file") : reason);
        return false;
    }
    // A longer file is cut here without an error, so a line that crosses the limit is seen
    // shortened.
    bytes = file.read(kMaxTemplateBytes);
    return true;
}

// A boolean line: "True"/"False" in any case, or a number. false when the line is neither.
bool boolLine(const QString& line, bool& value) {
    // value is written only when the line is recognised. Callers can therefore pass a field of the
    // format directly, and it keeps its setting when the line is unreadable.
    const QString t = line.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"false", Qt::CaseInsensitive) == 0 ||
        core::hasLeadingNumber(t)) {
        value = core::readBool(t);
        return true;
    }
    return false;
}

// Reads a length in twips into value and clamps it into [lo, kMaxSheetLength]; without a leading
// number value stays as it was. With lo 0 a parsed -5 becomes 0, with lo 15 a parsed 3 becomes 15,
// and 200000 becomes 144000 in both cases.
void lengthLine(const QString& line, float& value, float lo) {
    if (!core::hasLeadingNumber(line))
        return;
    const double v = core::leadingNumber(line);
    value = static_cast<float>(std::clamp(v, double(lo), double(kMaxSheetLength)));
}

void countLine(const QString& line, std::int16_t& value) {
    if (!core::hasLeadingNumber(line))
        return;
    // Rounding comes before the clamp: 2.5 gives 2, 3.5 gives 4, and 0.4 gives 0, which the clamp
    // lifts to 1. The clamp must run on the 64-bit value, because 70000 cast to 16 bits first
    // would wrap to 4464 and pass as a number.
    const std::int64_t v = core::roundHalfEven(core::leadingNumber(line));
    value = static_cast<std::int16_t>(std::clamp<std::int64_t>(v, 1, kMaxLabelCount));
}

} // namespace

QStringList formatTemplateLines(const QByteArray& input) {
    // The limit is applied again because callers may hand in bytes that did not come through
    // readPrefix().
    const QByteArray bytes = input.left(kMaxTemplateBytes);
    QStringList lines;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    // An end of line at the very end of the input adds no empty line: "a" CR LF gives one line,
    // while "a" CR LF CR LF gives two, the second empty. Text after the eleventh line is ignored.
    while (i < n && lines.size() < kTemplateLines) {
        qsizetype end = i;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.append(QString::fromLatin1(bytes.constData() + i, end - i));
        // CR LF, LF or a lone CR ends a line.
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            i = end + 2;
        else
            i = end + 1;
    }
    return lines;
}

void parseFormatTemplate(const QByteArray& bytes, core::SheetFormat& format, int lineCount) {
    const QStringList lines = formatTemplateLines(bytes);
    // A short file or a small lineCount simply ends the loop early, and the fields of the lines
    // not reached keep what the caller put in format.
    const int count = std::min<int>(std::clamp(lineCount, 0, kTemplateLines), lines.size());
    for (int i = 0; i < count; ++i) {
        const QString& line = lines[i];
        // The case numbers count from 0 in the order in which formatTemplateBytes() writes the
        // lines. Both must change together, or saved files would be read into the wrong fields.
        switch (i) {
        case 0:
            boolLine(line, format.inchUnits);
            break;
        case 1:
            boolLine(line, format.mmUnits);
            break;
        case 2:
            lengthLine(line, format.leftMargin, 0);
            break;
        case 3:
            lengthLine(line, format.topMargin, 0);
            break;
        case 4:
            lengthLine(line, format.labelWidth, kMinLabelLength);
            break;
        case 5:
            lengthLine(line, format.labelHeight, kMinLabelLength);
            break;
        case 6:
            countLine(line, format.rowCount);
            break;
        case 7:
            countLine(line, format.columnCount);
            break;
        case 8: {
            // The line is read into a local first because cropMarks is stored as 1 or 0, and it
            // must stay untouched when the line is unreadable.
            bool marks = false;
            if (boolLine(line, marks))
                format.cropMarks = marks ? 1 : 0;
            break;
        }
        case 9:
            lengthLine(line, format.columnGap, 0);
            break;
        case 10:
            lengthLine(line, format.rowGap, 0);
            break;
        }
    }
}

QString templateNumberText(float value) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The shortest decimal that reads back to this float, then written with doubleText's rules
    // (no exponent, at most 15 significant digits).
    char buf[64];
    // For 446.4f this gives "446.4", which strtod reads as the double nearest to 446.4. Converting
    // the float straight to double would bring out the digits 446.399993896484 instead. A float's
    // shortest form is far below 64 characters, so there is room for the closing zero.
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    if (result.ec != std::errc())
        return core::doubleText(value);
    *result.ptr = '\0';
    return core::doubleText(std::strtod(buf, nullptr));
}

QByteArray formatTemplateBytes(const core::SheetFormat& f) {
    const QStringList lines = {
        core::boolText(f.inchUnits),
        core::boolText(f.mmUnits),
        templateNumberText(f.leftMargin),
        templateNumberText(f.topMargin),
        templateNumberText(f.labelWidth),
        templateNumberText(f.labelHeight),
        QString::number(f.rowCount),
        QString::number(f.columnCount),
        QString::number(f.cropMarks != 0 ? 1 : 0),
        templateNumberText(f.columnGap),
        templateNumberText(f.rowGap),
    };
    QByteArray out;
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    // The layout ends with an empty line after the last value.
    out += "\r\n";
    return out;
}

bool readFormatTemplate(const QString& path, core::SheetFormat& format, QString* error) {
    QByteArray bytes;
    if (!readPrefix(path, bytes, error))
        return false;
    // Parsing starts only after the whole read has succeeded, which is why a failed open leaves
    // format alone. A file without a single usable line still returns true.
    parseFormatTemplate(bytes, format, kTemplateLines);
    return true;
}

bool readDefaultFormat(const QString& path, core::SheetFormat& format) {
    QByteArray bytes;
    if (!readPrefix(path, bytes, nullptr))
        return false;
    parseFormatTemplate(bytes, format, 8);
    return true;
}

bool readFormatTemplateLines(const QString& path, QStringList& lines, QString* error) {
    QByteArray bytes;
    if (!readPrefix(path, bytes, error))
        return false;
    lines = formatTemplateLines(bytes);
    return true;
}

bool writeFormatTemplate(const QString& path, const core::SheetFormat& format, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = formatTemplateBytes(format);
    // A template fits in the write buffer: a full disk shows only at the flush, and commit()
    // alone would rename the cut file into place.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        // The error text is fetched before cancelWriting(), which replaces it with its own message
        // about the cancelled write.
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace formats
