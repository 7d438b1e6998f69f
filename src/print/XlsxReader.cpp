// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/XlsxReader.h"

#include "print/NumberFormat.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

namespace print {

namespace {

constexpr qint64 kMaxSmallPart = qint64(16) << 20; // workbook, relations, styles

// "BC12" -> column 55 (from 1), row 12; 0 where the reference has none.
void parseReference(QStringView ref, qint64& column, qint64& row) {
    column = 0;
    row = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        column = column * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (column > 1 << 20)
            column = 1 << 20;
    }
    for (; i < ref.size() && ref[i].isDigit(); ++i) {
        row = row * 10 + (ref[i].unicode() - '0');
        if (row > qint64(1) << 40)
            row = qint64(1) << 40;
    }
}

// Line breaks of a cell as the merge prints them.
QString withLineBreaks(QString text) {
    if (text.contains(u'\n') || text.contains(u'\r')) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    }
    return text;
}

} // namespace

bool XlsxReader::open(const QString& path) {
    if (!m_zip.open(path))
        return fail(m_zip.error());
    if (!m_zip.contains(QStringLiteral("xl/workbook.xml")))
        return fail(QCoreApplication::translate(
            "Import", "It is no Office Open XML workbook (it has no xl/workbook.xml)."));
    return readWorkbook() && readStyles() && readSharedStrings() && selectSheet(QString());
}

bool XlsxReader::readWorkbook() {
    QByteArray bytes;
    if (!m_zip.readWhole(QStringLiteral("xl/workbook.xml"), kMaxSmallPart, bytes))
        return fail(m_zip.error());
    QStringList ids;
    XmlEntryReader xml;
    xml.startData(bytes, QStringLiteral("xl/workbook.xml"));
    while (xml.next() != QXmlStreamReader::NoToken) {
        if (!xml.xml().isStartElement())
            continue;
        const auto attrs = xml.xml().attributes();
        if (xml.xml().name() == u"sheet") {
            m_names.push_back(attrs.value(QLatin1String("name")).toString());
            QString id;
            for (const QXmlStreamAttribute& a : attrs)
                if (a.name() == u"id")
                    id = a.value().toString();
            ids.push_back(id);
        } else if (xml.xml().name() == u"workbookPr") {
            const QStringView v = attrs.value(QLatin1String("date1904"));
            m_date1904 = v == u"1" || v == u"true";
        }
    }
    if (xml.failed())
        return fail(xml.error());
    if (m_names.isEmpty())
        return fail(QCoreApplication::translate("Import", "It has no sheet."));

    QHash<QString, QString> targets;
    if (m_zip.contains(QStringLiteral("xl/_rels/workbook.xml.rels"))) {
        if (!m_zip.readWhole(QStringLiteral("xl/_rels/workbook.xml.rels"), kMaxSmallPart, bytes))
            return fail(m_zip.error());
        xml.startData(bytes, QStringLiteral("xl/_rels/workbook.xml.rels"));
        while (xml.next() != QXmlStreamReader::NoToken)
            if (xml.xml().isStartElement() && xml.xml().name() == u"Relationship") {
                const auto attrs = xml.xml().attributes();
                targets.insert(attrs.value(QLatin1String("Id")).toString(),
                               attrs.value(QLatin1String("Target")).toString());
            }
        if (xml.failed())
            return fail(xml.error());
    }
    for (int i = 0; i < m_names.size(); ++i) {
        QString target = targets.value(ids[i]);
        if (target.isEmpty())
            target = QStringLiteral("worksheets/sheet%1.xml").arg(i + 1);
        target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        m_parts.push_back(target);
    }
    return true;
}

bool XlsxReader::readStyles() {
    const QString part = QStringLiteral("xl/styles.xml");
    if (!m_zip.contains(part))
        return true;
    QByteArray bytes;
    if (!m_zip.readWhole(part, kMaxSmallPart, bytes))
        return fail(m_zip.error());
    QHash<int, QString> custom;
    XmlEntryReader xml;
    xml.startData(bytes, part);
    bool inCellXfs = false;
    while (const auto t = xml.next()) {
        if (t == QXmlStreamReader::EndElement && xml.xml().name() == u"cellXfs")
            inCellXfs = false;
        if (t != QXmlStreamReader::StartElement)
            continue;
        const auto attrs = xml.xml().attributes();
        if (xml.xml().name() == u"numFmt") {
            custom.insert(attrs.value(QLatin1String("numFmtId")).toInt(),
                          attrs.value(QLatin1String("formatCode")).toString());
        } else if (xml.xml().name() == u"cellXfs") {
            inCellXfs = true;
        } else if (inCellXfs && xml.xml().name() == u"xf") {
            const int id = attrs.value(QLatin1String("numFmtId")).toInt();
            if (m_styleFormats.size() < 1000000)
                m_styleFormats.push_back(custom.contains(id) ? custom.value(id) : NumberFormat::builtIn(id));
        }
    }
    if (xml.failed())
        return fail(xml.error());
    return true;
}

bool XlsxReader::readSharedStrings() {
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    if (!m_zip.contains(part))
        return true;
    XmlEntryReader xml;
    if (!xml.start(m_zip, part))
        return fail(xml.error());
    QString text;
    while (const auto t = xml.next()) {
        if (t != QXmlStreamReader::StartElement || xml.xml().name() != u"si")
            continue;
        bool truncated = false;
        if (!xml.elementText(text, kMaxCellChars, &truncated, u"rPh"))
            break;
        if (truncated)
            return fail(
                QCoreApplication::translate(
                    "Import", "A shared text holds more than %1 characters: it is too large to be read.")
                    .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxCellChars)));
        if (qsizetype(m_sharedStarts.size()) >= kMaxSharedStrings ||
            m_shared.size() + text.size() > kMaxSharedChars)
            return fail(QCoreApplication::translate(
                            "Import",
                            "Its table of shared texts is larger than %1 entries or %2 Mi characters: "
                            "it is too large to be read.")
                            .arg(kMaxSharedStrings)
                            .arg(kMaxSharedChars >> 20));
        m_sharedStarts.push_back(m_shared.size());
        m_shared += text;
    }
    if (xml.failed())
        return fail(xml.error());
    m_sharedStarts.push_back(m_shared.size());
    m_shared.squeeze();
    return true;
}

QString XlsxReader::sharedString(qint64 index) const {
    if (index < 0 || index + 1 >= qint64(m_sharedStarts.size()))
        return QString();
    const qsizetype begin = m_sharedStarts[std::size_t(index)];
    return m_shared.mid(begin, m_sharedStarts[std::size_t(index + 1)] - begin);
}

bool XlsxReader::selectSheet(const QString& name) {
    if (!TableReader::selectSheet(name))
        return false;
    m_inSheetData = false;
    m_lastRow = 0;
    m_gapRows = 0;
    m_holding = false;
    const QString part = m_parts.value(m_sheetIndex);
    if (!m_zip.contains(part))
        return fail(QCoreApplication::translate("Import", "It is damaged: the sheet \"%1\" is missing (%2).")
                        .arg(m_names.value(m_sheetIndex), part));
    if (!m_sheet.start(m_zip, part))
        return fail(m_sheet.error());
    return true;
}

QString XlsxReader::cellText(const QString& type, int style, const QString& value,
                             const QString& inlineText) const {
    if (type == u"s") {
        bool ok = false;
        const qint64 index = value.trimmed().toLongLong(&ok);
        return ok ? sharedString(index) : QString();
    }
    if (type == u"inlineStr")
        return inlineText;
    if (type == u"str" || type == u"e" || type == u"d")
        return value;
    if (type == u"b")
        return value.trimmed() == u"1" ? QStringLiteral("TRUE")
               : value.isEmpty()       ? QString()
                                       : QStringLiteral("FALSE");
    if (value.isEmpty())
        return QString();
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok)
        return value;
    const QString code = style >= 0 && std::size_t(style) < m_styleFormats.size()
                             ? m_styleFormats[std::size_t(style)]
                             : QString();
    return NumberFormat::format(number, code, m_date1904);
}

bool XlsxReader::nextRow(QStringList& cells, qint64& repeat) {
    repeat = 1;
    if (m_gapRows > 0) {
        // Rows the file leaves out (they hold nothing) before the row read last.
        repeat = m_gapRows;
        m_gapRows = 0;
        cells.clear();
        return true;
    }
    if (m_holding) {
        m_holding = false;
        cells = m_heldCells;
        return true;
    }
    if (failed())
        return false;
    QXmlStreamReader& x = m_sheet.xml();
    QStringList row;
    qint64 rowNumber = 0;
    qint64 nextColumn = 1;
    QString type, value, inlineText;
    int style = -1;
    qint64 column = 0;
    bool inRow = false;
    while (const auto t = m_sheet.next()) {
        if (t == QXmlStreamReader::StartElement) {
            const QStringView name = x.name();
            if (name == u"sheetData") {
                m_inSheetData = true;
            } else if (!m_inSheetData) {
                continue;
            } else if (name == u"row") {
                inRow = true;
                row.clear();
                nextColumn = 1;
                const QStringView r = x.attributes().value(QLatin1String("r"));
                bool ok = false;
                rowNumber = r.toLongLong(&ok);
                if (!ok || rowNumber <= m_lastRow)
                    rowNumber = m_lastRow + 1;
                if (rowNumber > kMaxRows)
                    return fail(
                        QCoreApplication::translate("Import",
                                                    "It has more than %1 rows: it is too large to be read.")
                            .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxRows)));
            } else if (name == u"c" && inRow) {
                const auto attrs = x.attributes();
                qint64 r = 0;
                parseReference(attrs.value(QLatin1String("r")), column, r);
                if (column <= 0)
                    column = nextColumn;
                nextColumn = column + 1;
                type = attrs.value(QLatin1String("t")).toString();
                bool ok = false;
                style = attrs.value(QLatin1String("s")).toInt(&ok);
                if (!ok)
                    style = -1;
                value.clear();
                inlineText.clear();
            } else if (name == u"v" && inRow) {
                bool truncated = false;
                if (!m_sheet.elementText(value, kMaxCellChars, &truncated))
                    break;
                if (truncated)
                    return fail(
                        QCoreApplication::translate(
                            "Import", "A cell holds more than %1 characters: it is too large to be read.")
                            .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxCellChars)));
            } else if (name == u"is" && inRow) {
                bool truncated = false;
                if (!m_sheet.elementText(inlineText, kMaxCellChars, &truncated, u"rPh"))
                    break;
                if (truncated)
                    return fail(
                        QCoreApplication::translate(
                            "Import", "A cell holds more than %1 characters: it is too large to be read.")
                            .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxCellChars)));
            }
        } else if (t == QXmlStreamReader::EndElement) {
            const QStringView name = x.name();
            if (name == u"c" && inRow) {
                if (column <= kMaxColumns) {
                    const QString text = withLineBreaks(cellText(type, style, value, inlineText));
                    if (!text.isEmpty()) {
                        while (row.size() < column)
                            row.push_back(QString());
                        row[column - 1] = text;
                    }
                }
            } else if (name == u"row" && inRow) {
                const qint64 gap = rowNumber - m_lastRow - 1;
                m_lastRow = rowNumber;
                if (gap > 0) {
                    m_heldCells = row;
                    m_holding = true;
                    repeat = gap;
                    cells.clear();
                    return true;
                }
                cells = row;
                return true;
            } else if (name == u"sheetData") {
                // The rest of the part is read too, so that its checksum is checked.
                m_inSheetData = false;
                while (m_sheet.next() != QXmlStreamReader::NoToken) {
                }
                break;
            }
        }
    }
    if (m_sheet.failed())
        return fail(m_sheet.error());
    return false;
}

} // namespace print
