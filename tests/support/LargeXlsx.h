// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A large .xlsx workbook for the tests of what happens while one is read (link QuaZip::QuaZip).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace testsupport {

// An .xlsx workbook of two sheets, "Big" and "Other": Big has a header row (Name, Town) and rows
// "Name 1", "Town 1" and on, large enough that reading it takes far longer than a window may
// wait; Other has one row.
inline bool writeLargeXlsx(const QString& path, int rows) {
    QByteArray sheet =
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c>"
        "<c r=\"B1\" t=\"inlineStr\"><is><t>Town</t></is></c></row>";
    for (int i = 1; i <= rows; ++i) {
        const QByteArray r = QByteArray::number(i + 1);
        const QByteArray n = QByteArray::number(i);
        sheet += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"inlineStr\"><is><t>Name " + n +
                 "</t></is></c><c r=\"B" + r + "\" t=\"inlineStr\"><is><t>Town " + n + "</t></is></c></row>";
    }
    sheet += "</sheetData></worksheet>";
    const QList<QPair<QString, QByteArray>> parts = {
        {QStringLiteral("xl/workbook.xml"),
         "<workbook xmlns:r=\"r\"><sheets><sheet name=\"Big\" r:id=\"rId1\"/><sheet name=\"Other\" "
         "r:id=\"rId2\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/><Relationship "
         "Id=\"rId2\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet},
        {QStringLiteral("xl/worksheets/sheet2.xml"),
         "<worksheet><sheetData><row><c "
         "t=\"inlineStr\"><is><t>other</t></is></c></row></sheetData></worksheet>"},
    };
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& [name, bytes] : parts) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, 1) ||
            f.write(bytes) != bytes.size())
            return false;
        f.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace testsupport
