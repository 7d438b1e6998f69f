// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Office Open XML workbook (.xlsx) as a table: its sheets (the workbook's list and where each
// lies), the shared texts (held in memory, in one string, up to kMaxSharedChars characters and
// kMaxSharedStrings entries), the cells' number formats (styles), and the chosen sheet read
// row by row as it is unpacked.
//
// The shared texts and the sheet, the large parts, go through expat (XmlPushParser). The sheet
// is unpacked and parsed on a worker thread, a chunk at a time, ahead of the rows asked for: its
// cells are queued as the file holds them (a few chunks at most), and nextRow() makes their texts
// on the reading thread meanwhile.
//
// A cell shows: a shared or inline text (rich text as its plain text, phonetic runs left out),
// a number through its format (NumberFormat), TRUE/FALSE, an error's text, a formula's cached
// value (a formula never calculated shows nothing). Cells a merge covers are empty in the file
// (spreadsheet programs write the merged value into the top-left cell only).

#include "print/TableReader.h"
#include "print/XmlEntryReader.h"
#include "print/XmlPushParser.h"
#include "print/ZipArchive.h"

#include <QByteArray>
#include <QHash>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace print {

class XlsxReader : public TableReader, private XmlPushParser::Handler {
public:
    static constexpr qsizetype kMaxSharedChars = qsizetype(32) << 20; // 32 Mi characters
    static constexpr qsizetype kMaxSharedStrings = qsizetype(4) << 20;

    ~XlsxReader() override;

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

    // A cell as the sheet holds it (its bytes in its batch), its text made on the reading thread.
    enum class CellType : quint8 { Number, Shared, Inline, Text, Boolean };
    struct RawCell {
        qint64 column;
        int style;
        CellType type;
        qsizetype at;
        qsizetype size;
    };
    struct RawRow {
        qint64 repeat; // how often it stands (a run of rows the file leaves out: no cells)
        qsizetype first;
        qsizetype count;
    };
    // The rows of one chunk of the sheet.
    struct Batch {
        std::vector<RawCell> cells;
        std::vector<RawRow> rows;
        QByteArray bytes;
    };
    static constexpr std::size_t kMaxQueuedBatches = 4;
    QString cellText(const RawCell& cell, const QByteArray& bytes) const;
    void startSheetWorker();
    void stopSheetWorker();
    void produceRows(); // on the worker
    bool queueBatch();  // on the worker; false once the worker is to stop

    // What expat reads of the shared texts or the sheet.
    void startElement(std::string_view name, const char** attributes) override;
    void endElement(std::string_view name) override;
    void characters(std::string_view text) override;
    void startSharedText(std::string_view name);
    void endSharedText(std::string_view name);
    void startSheetElement(std::string_view name, const char** attributes);
    void endSheetElement(std::string_view name);
    // The text collected (UTF-8) as a text of at most kMaxCellChars characters (of a shared text
    // when shared); false (the parser stopped with a message) when it is longer.
    bool collectedText(QString& out, bool shared);

    ZipArchive m_zip;
    QStringList m_names;
    QStringList m_parts;
    bool m_date1904 = false;
    QString m_shared;
    std::vector<qsizetype> m_sharedStarts; // start of each shared string in m_shared, and its end
    std::vector<QString> m_styleFormats;   // the number format of each cell style
    XmlPushParser m_parser;
    enum class Part { SharedTexts, Sheet } m_part = Part::SharedTexts;

    // Collecting a text: the depth of the element whose text it is (0: none), a part to leave
    // out (phonetic runs), and only the text of <t> elements when inT is asked for.
    QByteArray m_text;
    int m_depth = 0;
    int m_textDepth = 0;
    int m_skipDepth = 0;
    int m_tDepth = 0;

    // The sheet, on the worker: the batch being filled, the row and the cell being read.
    Batch m_batch;
    bool m_inSheetData = false;
    bool m_inRow = false;
    qint64 m_lastRow = 0;
    qint64 m_rowNumber = 0;
    qint64 m_nextColumn = 1;
    // The row's cells so far by column (a column written twice keeps its last cell).
    struct PendingCell {
        CellType type = CellType::Number;
        int style = -1;
        QByteArray bytes;
        bool present = false;
    };
    std::array<PendingCell, kMaxColumns> m_rowCells;
    int m_rowColumns = 0; // the columns of m_rowCells in use
    qint64 m_column = 0;
    int m_style = -1;
    CellType m_type = CellType::Number;
    QByteArray m_value;  // UTF-8
    QByteArray m_inline; // UTF-8
    enum class CellText { None, Value, Inline } m_collecting = CellText::None;

    // Between the worker and the reading thread.
    std::thread m_worker;
    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<Batch> m_batches;
    bool m_produced = false; // the worker has ended (m_produceError says why when it failed)
    QString m_produceError;
    std::atomic<bool> m_stopWorker{false};

    // The reading thread's batch.
    Batch m_current;
    std::size_t m_currentRow = 0;
};

} // namespace print
