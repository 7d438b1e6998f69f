// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An OpenDocument spreadsheet (.ods) as a table: the sheets of its content part, and the chosen
// sheet read row by row as the part is unpacked.
//
// A cell shows the text the spreadsheet program wrote for it, which is the value as its format
// shows it (paragraphs as lines, spaces and tabs as written, spans and links as their text);
// a cell with a value but no text shows its value (a number in its shortest exact form, a date
// as written). Cells a merge covers show nothing, so a merged cell is its top-left value. Rows
// and cells that the file stores once with a repeat count stand as often as it says (the
// empty ones at the end of a sheet cost nothing).

#include "print/TableReader.h"
#include "print/XmlEntryReader.h"
#include "print/ZipArchive.h"

namespace print {

class OdsReader : public TableReader {
public:
    bool open(const QString& path) override;
    QStringList sheetNames() override;
    bool selectSheet(const QString& name) override;

protected:
    bool nextRow(QStringList& cells, qint64& repeat) override;

private:
    bool readCell(QString& text, bool covered);

    ZipArchive m_zip;
    QStringList m_names;
    bool m_namesRead = false;
    XmlEntryReader m_content;
    bool m_inTable = false;
};

} // namespace print
