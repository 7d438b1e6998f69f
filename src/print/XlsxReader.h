// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Office Open XML workbook (.xlsx) as a table: its sheets (the workbook's list and where each
// lies), the shared texts (held in memory, in one string, up to kMaxSharedChars characters and
// kMaxSharedStrings entries), the cells' number formats (styles), and the chosen sheet read
// row by row as it is unpacked.
//
// A cell shows: a shared or inline text (rich text as its plain text, phonetic runs left out),
// a number through its format (NumberFormat), TRUE/FALSE, an error's text, a formula's cached
// value (a formula never calculated shows nothing). Cells a merge covers are empty in the file
// (spreadsheet programs write the merged value into the top-left cell only).

#include "print/TableReader.h"
#include "print/XmlEntryReader.h"
#include "print/ZipArchive.h"

#include <QHash>
#include <vector>

namespace print {

class XlsxReader : public TableReader {
public:
    static constexpr qsizetype kMaxSharedChars = qsizetype(32) << 20; // 32 Mi characters
    static constexpr qsizetype kMaxSharedStrings = qsizetype(4) << 20;

    bool open(const QString& path) override;
    QStringList sheetNames() override { return m_names; }
    bool selectSheet(const QString& name) override;

protected:
    bool nextRow(QStringList& cells, qint64& repeat) override;

private:
    bool readWorkbook();
    bool readSharedStrings();
    bool readStyles();
    QString sharedString(qint64 index) const;
    QString cellText(const QString& type, int style, const QString& value, const QString& inlineText) const;

    ZipArchive m_zip;
    QStringList m_names;
    QStringList m_parts;
    bool m_date1904 = false;
    QString m_shared;
    std::vector<qsizetype> m_sharedStarts; // start of each shared string in m_shared, and its end
    std::vector<QString> m_styleFormats;   // the number format of each cell style
    XmlEntryReader m_sheet;
    bool m_inSheetData = false;
    qint64 m_lastRow = 0;
    qint64 m_gapRows = 0; // rows the file leaves out before the row held in m_heldCells
    QStringList m_heldCells;
    bool m_holding = false;
};

} // namespace print
