// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Format template files (".fmt"): eleven lines ended by CR LF, the sheet format in twips, and
// one more CR LF after the last (an empty last line, which readers pass over).
//
//   1 inchUnits ("True"/"False")   5 labelWidth    9 cropMarks (0 or 1)
//   2 mmUnits   ("True"/"False")   6 labelHeight  10 columnGap
//   3 leftMargin                   7 rowCount     11 rowGap
//   4 topMargin                    8 columnCount
//
// Readers take the booleans as "True"/"False" in any case or as a number (non-zero is true), and
// every other line as its leading decimal number. A template may come from anywhere, so reading
// is bounded: only a regular file is opened (never a directory, device or FIFO), and only its
// first kMaxTemplateBytes bytes are looked at.
//
// A line that is missing or holds no number leaves its field as it was. Values that no sheet can
// have are clamped so the result is always usable: margins and gaps into [0, kMaxSheetLength],
// the label size into [kMinLabelLength, kMaxSheetLength], rows and columns into
// [1, kMaxLabelCount] (whole numbers, halves rounded to even).

#include "core/SheetFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace formats {

inline constexpr qint64 kMaxTemplateBytes = 64 * 1024;
inline constexpr float kMaxSheetLength = 144000; // twips: 100 inches
inline constexpr float kMinLabelLength = 15;     // twips: one screen pixel at 15 twips per pixel
inline constexpr int kMaxLabelCount = 99;        // the Format Control fields hold two digits
inline constexpr int kTemplateLines = 11;

// Reads all eleven lines into format (Private Formats). false with a message when the file
// cannot be opened; format is then untouched.
bool readFormatTemplate(const QString& path, core::SheetFormat& format, QString* error = nullptr);

// Reads the first eight lines (units, margins, label size, rows, columns) as at start-up; the
// gaps and crop marks keep what format holds. Pass the fallback format in: fields whose line is
// missing or holds no number keep it. false when the file cannot be opened.
bool readDefaultFormat(const QString& path, core::SheetFormat& format);

// Writes the eleven lines through a temporary file renamed over the target, so a failed write
// leaves the previous file as it was. false with the system's error text on failure.
bool writeFormatTemplate(const QString& path, const core::SheetFormat& format, QString* error = nullptr);

// The same reading and writing on bytes. parseFormatTemplate reads the first lineCount lines
// (8 or 11) of at most kMaxTemplateBytes bytes.
void parseFormatTemplate(const QByteArray& bytes, core::SheetFormat& format, int lineCount = kTemplateLines);
QByteArray formatTemplateBytes(const core::SheetFormat& format);

// The raw lines of a template (at most eleven, without line ends), bounded as above, for a
// window that reads them into its fields. false with a message when the file cannot be opened.
bool readFormatTemplateLines(const QString& path, QStringList& lines, QString* error = nullptr);
QStringList formatTemplateLines(const QByteArray& bytes);

// A number of a template line: up to 15 significant digits, the shortest text that reads back
// to the same single-precision value ("446.4", not "446.399993896484").
QString templateNumberText(float value);

} // namespace formats
