// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields an import file offers to a design: their names (when its first record holds them)
// or their numbers, with the values of the first record of data as a sample. Insert Field lists
// them; the print job asks about captions that refer to them but are not marked for import.

#include "print/Fields.h"

#include <QString>
#include <QStringView>

namespace document {
class FormDocument;
}

namespace print {

class FieldReferences {
public:
    // Reads the file's first record (the names when header is set) and its first record of data;
    // of a spreadsheet, the sheet's (a name or a number, empty for the first). false when the
    // file cannot be read; the fields are then none.
    bool read(const QString& path, bool header, char separator = 0, const QString& sheet = QString());
    // Fields of the first record (0 when the file was not read or is empty), at most 60.
    int count() const { return m_count; }
    bool named() const { return m_fields.hasNames(); }
    // Field n's name ("" when it has none) and its value in the first record of data.
    QString name(int n) const { return m_fields.name(n); }
    QString sample(int n) const { return m_sample.field(n); }
    // What refers to field n in a caption: "[Name]" for a named field, else "[n]".
    QString reference(int n) const;
    // The first reference in text to one of these fields, as it stands in the text: "[name]" for
    // a field name (without regard to case) when the fields are named, else "[n]" for n from 1 to
    // count(). Empty when there is none.
    QString firstReferenceIn(QStringView text) const;

private:
    Fields m_fields; // carries the names only
    Fields m_sample;
    int m_count = 0;
};

// A caption marked for import: a text slot's caption that begins with "*IMPORT*", a rotated
// text's that holds it anywhere (what makes the job merge it).
bool markedForImport(QStringView caption, bool rotated);

// The question asked before a job when a caption that is not marked for import holds a reference
// to one of the fields ("Text 3 holds [Name] but is not marked for import: print it as typed?");
// empty when no caption does. Objects are named by kind and number, text slots first.
QString unmarkedReferenceQuestion(const document::FormDocument& document, const FieldReferences& fields);

} // namespace print
