// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/XlsxReader.h"

#include "print/NumberFormat.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <charconv>
#include <string_view>

namespace print {

namespace {

// Turns a workbook into rows of displayed text. open() loads the sheet list, the styles and the
// shared texts, then selects a sheet. The shared texts and the sheet go through the same m_parser
// and handler methods, told apart by m_part, so one must be finished before the other starts. On
// the worker the handlers fill m_batch, which passes through m_batches under m_queueMutex to
// nextRow(), where raw cells become text. Shared texts and styles are complete before a worker
// starts, so the reading thread uses them without a lock. The worker must be joined before any
// parsing state is reset.
constexpr qint64 kMaxSmallPart = qint64(16) << 20; // workbook, relations, styles

// "BC12" -> column 55 (from 1), row 12; 0 where the reference has none.
void parseReference(const char* ref, qint64& column, qint64& row) {
    column = 0;
    row = 0;
    if (!ref)
        return;
    const char* p = ref;
    // Letters count in base 26 with A as 1: B gives 2, then C gives 2 * 26 + 3 = 55. Without
    // leading letters the column stays 0, which startSheetElement() takes as no position given.
    for (;; ++p) {
        const char c = *p;
        if (c >= 'a' && c <= 'z')
            column = column * 26 + (c - 'a' + 1);
        else if (c >= 'A' && c <= 'Z')
            column = column * 26 + (c - 'A' + 1);
        else
            break;
        // Clamping inside the loop keeps a long run of letters from overflowing: the next step is
        // at most 2^20 * 26 + 26. The row below is held in the same way.
        if (column > 1 << 20)
            column = 1 << 20;
    }
    for (; *p >= '0' && *p <= '9'; ++p) {
        row = row * 10 + (*p - '0');
        if (row > qint64(1) << 40)
            row = qint64(1) << 40;
    }
}

// A whole number (spaces around it allowed).
bool parseWhole(std::string_view s, qint64& out) {
    const auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    // from_chars accepts neither spaces nor a plus sign, hence the trimming above. It stops at the
    // first character that does not fit, so "12a" stores 12 in out and still returns false through
    // the end check, while a number too large fails through ec. Use out only when the result is
    // true.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}
bool parseWhole(const char* text, qint64& out) {
    return text && parseWhole(std::string_view(text), out);
}

QString tooLongMessage(bool shared) {
    // The digits are grouped the US English way whatever the system's locale, although the
    // sentence around them is translated.
    const QString limit =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(TableReader::kMaxCellChars);
    return shared ? QCoreApplication::translate(
                        "Import", "A shared text holds more than %1 characters: it is too large to be read.")
                        .arg(limit)
                  : QCoreApplication::translate(
                        "Import", "A cell holds more than %1 characters: it is too large to be read.")
                        .arg(limit);
}

// Line breaks of a cell as the merge prints them.
QString withLineBreaks(QString text) {
    if (text.contains(u'\n') || text.contains(u'\r')) {
        // The order matters: pairs are reduced first so that they do not become two breaks.
        // "a\r\nb\rc" turns into "a\nb\nc" and then into "a\r\nb\r\nc".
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
    // The chain stops at the first step that fails, which has already set its message.
    // selectSheet() comes last because it needs m_parts from readWorkbook() and takes over the
    // parser that readSharedStrings() used.
    return readWorkbook() && readStyles() && readSharedStrings() && selectSheet(QString());
}

bool XlsxReader::readWorkbook() {
    QByteArray bytes;
    if (!m_zip.readWhole(QStringLiteral("xl/workbook.xml"), kMaxSmallPart, bytes))
        return fail(m_zip.error());
    // Runs parallel to m_names: ids[i] is the relation id of sheet i, resolved to a part once the
    // relations are read.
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
            // The id carries a namespace prefix in the file, so it is looked up by its local name,
            // whichever prefix the writer chose.
            for (const QXmlStreamAttribute& a : attrs)
                if (a.name() == u"id")
                    id = a.value().toString();
            ids.push_back(id);
        } else if (xml.xml().name() == u"workbookPr") {
            const QStringView v = attrs.value(QLatin1String("date1904"));
            m_date1904 = v == u"1" || v == u"true";
        }
    }
    // next() gives NoToken both at the end and on an error, so this check has to follow the loop.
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
    // A sheet whose relation is absent falls back to its position: the second becomes
    // xl/worksheets/sheet2.xml. A target with a leading slash counts from the root of the archive,
    // others from xl/. One part is added for each name, so that m_sheetIndex fits both lists.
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
    // NoToken has the value 0, so it ends the loop.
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
            // The styles part holds xf elements in other lists too, such as cellStyleXfs. Cells
            // refer to positions in cellXfs, so counting the others would shift the style numbers.
            inCellXfs = true;
        } else if (inCellXfs && xml.xml().name() == u"xf") {
            const int id = attrs.value(QLatin1String("numFmtId")).toInt();
            // The code is resolved at once, so the numFmt elements have to come before cellXfs, as
            // they do in the format's order. A custom code takes precedence over a built-in one
            // with the same id.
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
    // Set before the parser runs, since startElement() and endElement() choose their branch by it.
    m_part = Part::SharedTexts;
    m_depth = 0;
    m_textDepth = 0;
    if (!m_parser.start(m_zip, part, *this) || !m_parser.run())
        return fail(m_parser.error());
    // The closing end mark: the texts "ab" and "c" give the starts 0, 2 and 3, so the length of
    // the last text is found like that of the others.
    m_sharedStarts.push_back(m_shared.size());
    m_shared.squeeze();
    return true;
}

void XlsxReader::startElement(std::string_view name, const char** attributes) {
    // Counted before anything looks at it, so an element's depth is at least 1 and 0 can stand for
    // none in the other depth fields.
    ++m_depth;
    if (m_textDepth > 0) {
        // Inside a text being collected: phonetic runs are left out, and of a rich text only
        // its <t> elements count.
        if (m_skipDepth == 0 && name == "rPh")
            m_skipDepth = m_depth;
        else if (m_tDepth == 0 && name == "t")
            m_tDepth = m_depth;
        return;
    }
    if (m_part == Part::SharedTexts)
        startSharedText(name);
    else
        startSheetElement(name, attributes);
}

void XlsxReader::endElement(std::string_view name) {
    if (m_textDepth > 0) {
        // m_depth still includes the element being closed, so it equals the value stored at its
        // start. That is why the count goes down only at the end of this method.
        if (m_depth == m_tDepth)
            m_tDepth = 0;
        if (m_depth == m_skipDepth)
            m_skipDepth = 0;
    }
    if (m_part == Part::SharedTexts)
        endSharedText(name);
    else
        endSheetElement(name);
    --m_depth;
}

void XlsxReader::characters(std::string_view text) {
    // A <v> holds its text directly, while shared and inline texts count only inside <t>. For
    // <si><r><t>a</t></r><rPh><t>b</t></rPh></si> the result is "a": the second <t> sets m_tDepth
    // too, but m_skipDepth holds it back.
    if (m_textDepth == 0 || m_skipDepth != 0 || (m_collecting != CellText::Value && m_tDepth == 0))
        return;
    // UTF-8 takes at most three bytes for a character of UTF-16's one: beyond three times the
    // bound the text is too long whatever it holds. (A single run of text that long is the
    // guard's to refuse first, as one too long to be parsed at all.)
    if (m_text.size() + qsizetype(text.size()) >
        std::max<qint64>(3 * kMaxCellChars, XmlGuard::kMaxRunBytes)) {
        m_parser.stop(tooLongMessage(m_part == Part::SharedTexts));
        return;
    }
    m_text.append(text.data(), qsizetype(text.size()));
}

bool XlsxReader::collectedText(QString& out, bool shared) {
    out = QString::fromUtf8(m_text);
    m_text.resize(0);
    if (out.size() > kMaxCellChars) {
        m_parser.stop(tooLongMessage(shared));
        return false;
    }
    return true;
}

void XlsxReader::startSharedText(std::string_view name) {
    if (name != "si")
        return;
    m_textDepth = m_depth;
    m_skipDepth = 0;
    m_tDepth = 0;
    m_collecting = CellText::Inline;
    m_text.resize(0);
}

void XlsxReader::endSharedText(std::string_view name) {
    if (m_depth != m_textDepth || name != "si")
        return;
    m_textDepth = 0;
    m_collecting = CellText::None;
    QString text;
    if (!collectedText(text, true))
        return;
    // Checked before the text is added, so the table stays within both bounds even when the last
    // text is long.
    if (qsizetype(m_sharedStarts.size()) >= kMaxSharedStrings ||
        m_shared.size() + text.size() > kMaxSharedChars) {
        m_parser.stop(QCoreApplication::translate(
                          "Import",
                          "Its table of shared texts is larger than %1 entries or %2 Mi characters: "
                          "it is too large to be read.")
                          .arg(kMaxSharedStrings)
                          .arg(kMaxSharedChars >> 20));
        return;
    }
    // The start is taken before the text is appended. An empty text gets an entry as well, because
    // cells refer to shared texts by position.
    m_sharedStarts.push_back(m_shared.size());
    m_shared += text;
}

QString XlsxReader::sharedString(qint64 index) const {
    // The last entry of m_sharedStarts is the end mark and no text, hence index + 1. With the
    // starts 0, 2 and 3, index 1 gives one character from 2, and index 2 gives an empty string.
    // Without a shared texts part the list is empty and the result is too.
    if (index < 0 || index + 1 >= qint64(m_sharedStarts.size()))
        return QString();
    const qsizetype begin = m_sharedStarts[std::size_t(index)];
    return m_shared.mid(begin, m_sharedStarts[std::size_t(index + 1)] - begin);
}

XlsxReader::~XlsxReader() {
    // The worker calls handlers of this object and uses its members, so it must end before they
    // are destroyed. Destroying a std::thread that is still joinable would also terminate the
    // program.
    stopSheetWorker();
}

bool XlsxReader::selectSheet(const QString& name) {
    // Comes first because a running worker is using m_parser, m_batch and the row state reset
    // below.
    stopSheetWorker();
    if (!TableReader::selectSheet(name))
        return false;
    m_part = Part::Sheet;
    m_depth = 0;
    m_textDepth = 0;
    m_collecting = CellText::None;
    m_batch = Batch();
    m_current = Batch();
    m_currentRow = 0;
    m_inSheetData = false;
    m_inRow = false;
    m_lastRow = 0;
    const QString part = m_parts.value(m_sheetIndex);
    if (!m_zip.contains(part))
        return fail(QCoreApplication::translate("Import", "It is damaged: the sheet \"%1\" is missing (%2).")
                        .arg(m_names.value(m_sheetIndex), part));
    // Only prepares the parser. The thread starts with the first nextRow(), so listing or changing
    // sheets costs no parsing of rows.
    if (!m_parser.start(m_zip, part, *this))
        return fail(m_parser.error());
    return true;
}

void XlsxReader::startSheetWorker() {
    m_produced = false;
    m_produceError.clear();
    m_stopWorker = false;
    // The thread is created last, so it sees the flags as reset above.
    m_worker = std::thread(&XlsxReader::produceRows, this);
}

void XlsxReader::stopSheetWorker() {
    if (m_worker.joinable()) {
        {
            // The flag is set under the lock even though it is atomic: otherwise the worker could
            // test its condition, miss the notification and wait forever, and join() would never
            // return.
            const std::lock_guard<std::mutex> lock(m_queueMutex);
            m_stopWorker = true;
        }
        m_queueChanged.notify_all();
        m_worker.join();
    }
    // After the join no other thread touches the queue, so no lock is needed here.
    m_batches.clear();
    m_produced = false;
    m_produceError.clear();
    m_stopWorker = false;
}

void XlsxReader::produceRows() {
    // The sheet unpacked and parsed chunk by chunk; each chunk's rows go to the queue, which
    // holds a few chunks at most (the worker waits while it is full).
    bool more = true;
    while (more && !m_stopWorker) {
        more = m_parser.feed();
        // False here means that the worker was told to stop. stopSheetWorker() is then waiting in
        // join() and no reader needs m_produced, so it is left unset.
        if (!queueBatch())
            return;
    }
    {
        // Flag and message change under one lock, so a reader that sees m_produced also sees the
        // error. The last batch is already queued by then.
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        m_produced = true;
        if (m_parser.failed())
            m_produceError = m_parser.error();
    }
    m_queueChanged.notify_all();
}

bool XlsxReader::queueBatch() {
    // A chunk may end inside a long row and complete none. Nothing is queued then, and the
    // unfinished row stays in m_rowCells until a later chunk closes it.
    if (m_batch.rows.empty())
        return !m_stopWorker;
    {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        // The bound keeps a slow reader from letting the whole sheet pile up in memory. A stop
        // request ends the wait as well.
        m_queueChanged.wait(lock, [this] { return m_stopWorker || m_batches.size() < kMaxQueuedBatches; });
        if (m_stopWorker)
            return false;
        m_batches.push_back(std::move(m_batch));
    }
    m_queueChanged.notify_all();
    // Offsets in cells and rows count from the start of their own batch, so the next one has to
    // begin empty.
    m_batch = Batch();
    return true;
}

QString XlsxReader::cellText(const RawCell& cell, const QByteArray& bytes) const {
    const std::string_view value(bytes.constData() + cell.at, std::size_t(cell.size));
    switch (cell.type) {
    case CellType::Shared: {
        qint64 index = 0;
        // An index that is no number or lies outside the table shows as an empty cell and does not
        // fail the sheet.
        return parseWhole(value, index) ? sharedString(index) : QString();
    }
    case CellType::Inline:
    case CellType::Text:
        return QString::fromUtf8(value.data(), qsizetype(value.size()));
    case CellType::Boolean:
        return QByteArray::fromRawData(value.data(), qsizetype(value.size())).trimmed() == "1"
                   ? QStringLiteral("TRUE")
                   : QStringLiteral("FALSE");
    case CellType::Number:
        break;
    }
    bool ok = false;
    const double number = QByteArray::fromRawData(value.data(), qsizetype(value.size())).toDouble(&ok);
    if (!ok)
        return QString::fromUtf8(value.data(), qsizetype(value.size()));
    // A missing or unknown style, including the -1 set by startSheetElement(), gives an empty
    // format code.
    const QString code = cell.style >= 0 && std::size_t(cell.style) < m_styleFormats.size()
                             ? m_styleFormats[std::size_t(cell.style)]
                             : QString();
    return NumberFormat::format(number, code, m_date1904);
}

void XlsxReader::startSheetElement(std::string_view name, const char** attributes) {
    if (name == "sheetData") {
        m_inSheetData = true;
    } else if (!m_inSheetData) {
        return;
    } else if (name == "row") {
        m_inRow = true;
        // Only the columns used by the row before are cleared, not the whole array. m_rowColumns
        // may even come from a sheet read earlier, which this clears too.
        for (int i = 0; i < m_rowColumns; ++i)
            m_rowCells[std::size_t(i)].present = false;
        m_rowColumns = 0;
        m_nextColumn = 1;
        qint64 number = 0;
        // Row numbers must rise. One that is absent, unreadable or not beyond the last is
        // replaced: after row 5, r="3" becomes row 6, while r="9" is kept.
        if (!parseWhole(XmlPushParser::attribute(attributes, "r"), number) || number <= m_lastRow)
            number = m_lastRow + 1;
        m_rowNumber = number;
        if (m_rowNumber > kMaxRows)
            m_parser.stop(
                QCoreApplication::translate("Import", "It has more than %1 rows: it is too large to be read.")
                    .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(kMaxRows)));
    } else if (!m_inRow) {
        return;
    } else if (name == "c") {
        qint64 r = 0;
        parseReference(XmlPushParser::attribute(attributes, "r"), m_column, r);
        // A cell without a usable reference stands right after the one before it. The row in the
        // reference, r, is ignored; the row element decides.
        if (m_column <= 0)
            m_column = m_nextColumn;
        m_nextColumn = m_column + 1;
        const char* type = XmlPushParser::attribute(attributes, "t");
        const std::string_view t = type ? std::string_view(type) : std::string_view();
        m_type = t == "s"                             ? CellType::Shared
                 : t == "inlineStr"                   ? CellType::Inline
                 : t == "str" || t == "e" || t == "d" ? CellType::Text
                 : t == "b"                           ? CellType::Boolean
                                                      : CellType::Number;
        // The upper bound makes the cast to int lossless.
        qint64 style = -1;
        m_style =
            parseWhole(XmlPushParser::attribute(attributes, "s"), style) && style >= 0 && style < INT_MAX
                ? int(style)
                : -1;
        // Emptied for each cell, so one without a value does not take over that of its neighbour.
        m_value.resize(0);
        m_inline.resize(0);
    } else if (name == "v" || name == "is") {
        // An <f> matches nothing here, so m_textDepth stays 0 and characters() drops the formula's
        // own text.
        m_collecting = name == "v" ? CellText::Value : CellText::Inline;
        m_textDepth = m_depth;
        m_skipDepth = 0;
        m_tDepth = 0;
        m_text.resize(0);
    }
}

void XlsxReader::endSheetElement(std::string_view name) {
    if (m_textDepth > 0) {
        if (m_depth != m_textDepth)
            return;
        m_textDepth = 0;
        // The bound in characters, counted only when the bytes could exceed it.
        if (m_text.size() > kMaxCellChars && QString::fromUtf8(m_text).size() > kMaxCellChars) {
            m_parser.stop(tooLongMessage(false));
            return;
        }
        (m_collecting == CellText::Value ? m_value : m_inline) = m_text;
        // QByteArray shares its data until one copy changes, so the text just assigned keeps its
        // bytes.
        m_text.resize(0);
        m_collecting = CellText::None;
        return;
    }
    if (!m_inRow) {
        if (name == "sheetData")
            m_inSheetData = false; // the rest of the part is parsed too, so its checksum is checked
        return;
    }
    if (name == "c") {
        // The type decides which of the two texts counts, should a cell hold both.
        const QByteArray& bytes = m_type == CellType::Inline ? m_inline : m_value;
        // Cells without bytes, such as those with only a style, are dropped, as are columns beyond
        // the bound. m_column is at least 1 here, so the index below is not negative.
        if (m_column <= kMaxColumns && !bytes.isEmpty()) {
            PendingCell& cell = m_rowCells[std::size_t(m_column - 1)];
            cell.type = m_type;
            cell.style = m_style;
            cell.bytes = bytes;
            cell.present = true;
            m_rowColumns = std::max(m_rowColumns, int(m_column));
        }
    } else if (name == "row") {
        m_inRow = false;
        // Rows left out of the file become one entry: row 9 after row 5 gives a gap of 3, put
        // before the row itself. Row numbers rise, so the gap is never negative.
        const qint64 gap = m_rowNumber - m_lastRow - 1;
        m_lastRow = m_rowNumber;
        const qsizetype first = qsizetype(m_batch.cells.size());
        if (gap > 0)
            m_batch.rows.push_back({gap, first, 0});
        for (int i = 0; i < m_rowColumns; ++i) {
            const PendingCell& cell = m_rowCells[std::size_t(i)];
            if (!cell.present)
                continue;
            // The offset is taken before the bytes are appended: "12" and "abc" get the offsets 0
            // and 2. Offsets are kept, not pointers, since appending may move the buffer. Going by
            // index also puts the cells in column order, whatever order the file had.
            m_batch.cells.push_back({i + 1, cell.style, cell.type, m_batch.bytes.size(), cell.bytes.size()});
            m_batch.bytes.append(cell.bytes);
        }
        m_batch.rows.push_back({1, first, qsizetype(m_batch.cells.size()) - first});
    }
}

bool XlsxReader::nextRow(QStringList& cells, qint64& repeat) {
    repeat = 1;
    cells.clear();
    if (failed())
        return false;
    // A worker that has finished stays joinable until stopSheetWorker(), so calls after the last
    // row do not start the sheet again.
    if (!m_worker.joinable())
        startSheetWorker();
    while (m_currentRow >= m_current.rows.size()) {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        m_queueChanged.wait(lock, [this] { return !m_batches.empty() || m_produced; });
        // The queue is looked at before the error, so rows parsed ahead of a damaged place are
        // still delivered first.
        if (m_batches.empty())
            return m_produceError.isEmpty() ? false : fail(m_produceError);
        m_current = std::move(m_batches.front());
        m_batches.pop_front();
        m_currentRow = 0;
        lock.unlock();
        // Wakes a worker that waits in queueBatch() for room.
        m_queueChanged.notify_all();
    }
    const RawRow& row = m_current.rows[m_currentRow++];
    repeat = row.repeat;
    // Sixty cells may each name a shared text of a million characters: past what a record
    // keeps, no more texts are made.
    qsizetype chars = 0;
    for (qsizetype i = row.first; i < row.first + row.count && chars <= kMaxRowChars; ++i) {
        const RawCell& cell = m_current.cells[std::size_t(i)];
        const QString text = withLineBreaks(cellText(cell, m_current.bytes));
        if (text.isEmpty())
            continue;
        chars += text.size();
        // Columns count from 1: a text in column 3 of an empty row pads the list to three entries
        // and lands at index 2. Nothing is added after the last cell with text.
        while (cells.size() < cell.column)
            cells.push_back(QString());
        cells[cell.column - 1] = text;
    }
    return true;
}

} // namespace print
