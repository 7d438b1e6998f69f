// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Merge fields: the import placeholder "*IMPORT*" (any case) in object texts and image file names,
// the replacement of its field references, and the choice of the text an object prints.

#include "print/Fields.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace print {

// Bounds that make every merge end, whatever the fields hold:
// - a field reference found inside text that an earlier replacement inserted is replaced too, but
//   at most kMaxNestedReplacements times per merge (references of the template itself always
//   are); past that the inserted text prints as it stands;
// - the merged text stops growing at kMaxMergedLength characters and is cut there (far more
//   than a label can show; it keeps the renderer from measuring megabytes of text).
inline constexpr int kMaxNestedReplacements = 1000;
inline constexpr qsizetype kMaxMergedLength = qsizetype(1) << 18; // 262,144

// "*IMPORT*" at the start of, or anywhere in, a text, without regard to case.
bool startsWithImportMarker(QStringView text);
bool containsImportMarker(QStringView text);
// "*NUMBERING*" likewise.
bool startsWithNumberingMarker(QStringView text);
bool containsNumberingMarker(QStringView text);

// Replaces each field reference of templateText (the text after the marker) by its field and
// writes the result to out (out's storage is reused).
//
// A reference is "[" n "]" with n one to nine decimal digits: n from 1 to 60 gives that field,
// 0 gives an empty text. When the fields are named (an import file whose first record holds
// the field names), "[" name "]" gives the field of that name, compared without regard to case;
// digits always read as a number. The search takes the first "[" and the first "]" after it, and
// after each replacement starts again at the inserted text, so a reference inside a field is
// replaced too. Anything else in brackets (no digits, a name that no field has, a number above
// 60) prints as it stands, and so does a "]" before any "[".
//
// removeEmptyLines (text slots): then every run of two or more CR LF becomes a single CR LF, so
// a line whose field is empty disappears; an empty first or last line stays.
void mergeFields(QStringView templateText, const Fields& fields, bool removeEmptyLines, QString& out);
QString mergeFields(QStringView templateText, const Fields& fields, bool removeEmptyLines);

// How an object's printed text was chosen.
enum class TextChoice { Caption, Merged, Numbered };

// The text a text slot (text, bar code, POSTNET) prints on the label whose serial offset is
// serialOffset (labels begun in the job minus one): a caption that begins with "*IMPORT*" and
// has something other than blanks after the marker merges its 9th character on, with empty lines
// removed; else one that begins with "*NUMBERING*" prints the serial text of its 13th character
// on; else the caption prints unchanged. *beep is set when a serial text could not be formed.
QString textSlotText(const QString& caption, const Fields& fields, std::int64_t serialOffset,
                     TextChoice* choice = nullptr, bool* beep = nullptr);

// The same for a rotated text: the markers count anywhere in the caption; the caption is trimmed
// of blanks and the template taken from its 9th character (import, no empty-line removal) or the
// start text from its 13th (numbering). Import wins over numbering.
QString rotatedTextText(const QString& caption, const Fields& fields, std::int64_t serialOffset,
                        TextChoice* choice = nullptr, bool* beep = nullptr);

// An image's file name that begins with "*IMPORT*" names a field: the leading number of the name
// from its 10th character on ("*Import*[3]" names field 3). Gives that field's text (empty for
// field 0, a number outside 0..60 or no number). Any other file name is returned unchanged.
QString imageFileName(const QString& fileName, const Fields& fields);
// The field number such a file name names, or -1 when it names none of 0..60.
int imageFieldNumber(QStringView fileName);

} // namespace print
