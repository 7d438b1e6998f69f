// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Import, Numbering and ASCII Char commands write: import field placeholders, the
// numbering placeholder and the characters 161 to 255 of the single-byte character set.

#include <QString>

class QListWidget;
class QPushButton;

namespace print {
class Fields;
}

namespace editor::objects {

// Fills a field list with its 16 entries: an empty entry, then "1" to "15".
void fillImportList(QListWidget* list);
// Names the entries of a field list after the fields of the form's import file: entry n reads
// "n  Name" for a named field, "n" for the others. The entries and their numbers stay. Names
// widen the list to the left as far as they need, up to the nearest control beside it.
void nameImportList(QListWidget* list, const print::Fields& names);
// Opens a field list: (deselects its entries when asked,) shows it, and the button reads "&OK Import".
void openImportList(QListWidget* list, QPushButton* button, bool deselect);
// Closes it: entries deselected, hidden, the button reads "&Import".
void closeImportList(QListWidget* list, QPushButton* button);
bool importListOpen(const QPushButton* button);

// "[n]" for every chosen entry in list order, joined by CR LF; empty when none is chosen.
QString importFieldPart(const QListWidget* list);
// The text placeholder: "*Import*" followed by the field part.
QString textImportPlaceholder(const QListWidget* list);
// The image placeholder for field n: "*Import*[n]".
QString imageImportPlaceholder(int field);

// A field reference put into a caption at the selection from..to (positions in caption), by
// Insert Field: the caption that results and the position right after the reference. A caption
// not marked for import gets the marker "*Import*" in front (a rotated text's marker may stand
// anywhere), so that it merges; the new object's placeholder text gives way to the reference.
struct InsertedReference {
    QString caption;
    int cursor = 0;
};
InsertedReference insertFieldReference(const QString& caption, int from, int to, const QString& reference,
                                       bool rotated);

// The Numbering input box.
QString numberingPrompt();
QString numberingTitle();
// The text that an answer writes, or an empty text when the answer is blank.
QString numberingPlaceholder(const QString& answer);

// The character with a code of the single-byte (Windows-1252) character set; 161..255 here.
QChar singleByteCharacter(int code);

} // namespace editor::objects
