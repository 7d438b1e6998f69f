// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/OdsReader.h"

#include "print/NumberFormat.h"

#include <QCoreApplication>
#include <QLocale>

namespace print {

namespace {
const QString kContent = QStringLiteral("content.xml");
constexpr qint64 kMaxRepeat = qint64(1) << 20;

// A missing or unreadable attribute counts as 1, and so does 0 or less, so callers can rely on at
// least one; larger counts stop at 1,048,576.
qint64 repeatOf(const QXmlStreamAttributes& attrs, QLatin1String name) {
    bool ok = false;
    const qint64 n = attrs.value(name).toLongLong(&ok);
    return ok ? std::clamp<qint64>(n, 1, kMaxRepeat) : 1;
}
} // namespace

bool OdsReader::open(const QString& path) {
    if (!m_zip.open(path))
        return fail(m_zip.error());
    if (!m_zip.contains(kContent))
        return fail(QCoreApplication::translate(
            "Import", "It is no OpenDocument spreadsheet (it has no content.xml)."));
    return selectSheet(QString());
}

// m_namesRead is set before the reading, so a part that fails is not read again: later calls
// return what m_names holds. A reader of its own leaves the place of m_content in the chosen sheet
// alone.
QStringList OdsReader::sheetNames() {
    if (m_namesRead)
        return m_names;
    m_namesRead = true;
    // The sheets are known only by reading the content part through.
    XmlEntryReader xml;
    if (!xml.start(m_zip, kContent)) {
        fail(xml.error());
        return {};
    }
    int depth = 0;
    int tableDepth = -1;
    while (const auto t = xml.next()) {
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            // tableDepth is the depth of the open sheet, or -1 outside one; a table nested in a
            // cell is met while it is set and gives no name.
            if (tableDepth < 0 && xml.xml().name() == u"table" && xml.xml().prefix() == u"table") {
                m_names.push_back(xml.xml().attributes().value(QLatin1String("table:name")).toString());
                tableDepth = depth;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            if (depth == tableDepth)
                tableDepth = -1;
            --depth;
        }
    }
    if (xml.failed())
        fail(xml.error());
    return m_names;
}

bool OdsReader::selectSheet(const QString& name) {
    // The first sheet is found without reading the names of all (which reads the whole part).
    if (name.trimmed().isEmpty())
        m_sheetIndex = 0;
    else if (!TableReader::selectSheet(name))
        return false;
    // Cleared first, so that nextRow gives no rows when the sheet is not found. The content part
    // is started over, as the count of sheets begins at its top.
    m_inTable = false;
    if (!m_content.start(m_zip, kContent))
        return fail(m_content.error());
    // On to the chosen sheet's start.
    int seen = -1;
    // ++seen stands last in the test, so other elements do not count; from -1 the first table
    // gives 0, the index of the first sheet. The reader is left just after the table's start tag,
    // where nextRow goes on.
    while (const auto t = m_content.next()) {
        if (t == QXmlStreamReader::StartElement && m_content.xml().name() == u"table" &&
            m_content.xml().prefix() == u"table" && ++seen == m_sheetIndex) {
            m_inTable = true;
            return true;
        }
    }
    return fail(m_content.failed()
                    ? m_content.error()
                    : QCoreApplication::translate("Import", "It is damaged: a sheet is missing."));
}

// Called with the reader on the cell's start tag; on success the cell's end tag has been read, so
// the caller next meets another cell or the row's end.
bool OdsReader::readCell(QString& text, bool covered) {
    // The cell's paragraphs, each a line; its value when it has no text.
    QXmlStreamReader& x = m_content.xml();
    const auto attrs = x.attributes();
    const QString type = attrs.value(QLatin1String("office:value-type")).toString();
    QString fallback;
    // Numbers used as a fallback print bare: a percentage of 0.5 gives "0.5", not "50%".
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        bool ok = false;
        const double v = attrs.value(QLatin1String("office:value")).toDouble(&ok);
        if (ok)
            fallback = NumberFormat::shortest(v);
    } else if (type == u"date") {
        fallback = attrs.value(QLatin1String("office:date-value")).toString();
    } else if (type == u"time") {
        fallback = attrs.value(QLatin1String("office:time-value")).toString();
    } else if (type == u"boolean") {
        fallback = attrs.value(QLatin1String("office:boolean-value")) == u"true" ? QStringLiteral("TRUE")
                                                                                 : QStringLiteral("FALSE");
    } else if (type == u"string") {
        fallback = attrs.value(QLatin1String("office:string-value")).toString();
    }
    text.clear();
    bool paragraphs = false;
    int depth = 1;
    int paragraph = 0; // depth of the open paragraph, 0 outside
    int skip = 0;      // depth of an annotation (a note on the cell) being read past
    while (depth > 0) {
        const auto t = m_content.next();
        if (t == QXmlStreamReader::NoToken)
            return false;
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = x.name();
            // Inside a note only the depth is kept up; its paragraphs would otherwise join the
            // cell's text.
            if (skip)
                continue;
            if (name == u"annotation") {
                skip = depth;
            } else if (name == u"p" && paragraph == 0) {
                // The line break goes between paragraphs only: "a" and "b" give "a", CR LF, "b".
                // The flag is set even by an empty paragraph, so a cell that has one keeps its
                // empty text and does not take the fallback.
                if (paragraphs)
                    text += QLatin1String("\r\n");
                paragraphs = true;
                paragraph = depth;
            } else if (paragraph && name == u"s") {
                bool ok = false;
                const int n = x.attributes().value(QLatin1String("text:c")).toInt(&ok);
                text += QString(ok ? std::clamp(n, 1, 1000) : 1, u' ');
            } else if (paragraph && name == u"tab") {
                text += u'\t';
            } else if (paragraph && name == u"line-break") {
                text += QLatin1String("\r\n");
            }
        } else if (t == QXmlStreamReader::EndElement) {
            // Both are compared before depth goes down: an end tag is met at the depth its start
            // tag had.
            if (skip == depth)
                skip = 0;
            if (paragraph == depth)
                paragraph = 0;
            --depth;
        } else if (t == QXmlStreamReader::Characters && paragraph && !skip) {
            text += x.text();
        }
        if (text.size() > kMaxCellChars)
            return fail(QCoreApplication::translate(
                            "Import", "A cell holds more than %1 characters: it is too large to be read.")
                            .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxCellChars)));
    }
    // A covered cell, hidden under a merged one, is still read through to keep the reader in step,
    // and takes up its columns as empty.
    if (covered)
        text.clear();
    else if (!paragraphs)
        text = fallback;
    return true;
}

bool OdsReader::nextRow(QStringList& cells, qint64& repeat) {
    cells.clear();
    repeat = 1;
    if (!m_inTable || failed())
        return false;
    QXmlStreamReader& x = m_content.xml();
    // Rows may stand in groups (header rows, row groups); a table inside a cell is read with
    // its cell, so the end of a table here is the sheet's end.
    while (const auto t = m_content.next()) {
        if (t == QXmlStreamReader::EndElement) {
            if (x.name() == u"table" && x.prefix() == u"table") {
                m_inTable = false;
                return false;
            }
            continue;
        }
        if (t != QXmlStreamReader::StartElement || x.name() != u"table-row")
            continue;
        repeat = repeatOf(x.attributes(), QLatin1String("table:number-rows-repeated"));
        qint64 columns = 0;      // cells of the row so far
        qint64 emptyPending = 0; // empty cells not yet stood in cells
        QString text;
        while (const auto c = m_content.next()) {
            // Only the row's own end can turn up here, as readCell and skipElement each read past
            // the end of their element.
            if (c == QXmlStreamReader::EndElement)
                break; // the row's end
            if (c != QXmlStreamReader::StartElement)
                continue;
            const bool covered = x.name() == u"covered-table-cell";
            if (!covered && x.name() != u"table-cell") {
                m_content.skipElement();
                continue;
            }
            // Read before readCell, which moves the reader off this tag.
            const qint64 n = repeatOf(x.attributes(), QLatin1String("table:number-columns-repeated"));
            if (!readCell(text, covered))
                return m_content.failed() ? fail(m_content.error()) : false;
            // Empty cells wait until a text follows, so a row's empty tail is never stored,
            // however often it repeats. "a", three empty cells, "b" and 1000 empty ones give five
            // cells; a row of empty cells alone gives an empty list and still counts as a row.
            if (text.isEmpty()) {
                emptyPending += n;
            } else {
                for (; emptyPending > 0 && columns < kMaxColumns; --emptyPending, ++columns)
                    cells.push_back(QString());
                emptyPending = 0;
                for (qint64 k = 0; k < n && columns < kMaxColumns; ++k, ++columns)
                    cells.push_back(text);
            }
        }
        // The loop over the cells also ends when the reader fails, so a row cut short is not
        // returned as a good one.
        if (failed() || m_content.failed())
            break;
        return true;
    }
    if (m_content.failed())
        return fail(m_content.error());
    m_inTable = false;
    return false;
}

} // namespace print
