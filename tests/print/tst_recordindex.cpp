// SPDX-License-Identifier: GPL-3.0-or-later
// The record index of an import file: the records' starts found in the background, record n read
// at once, the names' record left out, and stopping part way.

#include "WriteFile.h"
#include "print/ImportIndex.h"
#include "print/RecordIndex.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

using print::Fields;
using print::ImportIndex;
using print::PrintJob;
using print::RecordIndex;

namespace {
bool waitComplete(RecordIndex& index) {
    QElapsedTimer clock;
    clock.start();
    while (!index.complete() && clock.elapsed() < 20000)
        QThread::msleep(1);
    return index.complete();
}
} // namespace

class TestRecordIndex : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const char* name, const QByteArray& bytes) {
        return testsupport::writeFile(m_dir.filePath(QLatin1String(name)), bytes);
    }

private slots:

    // One index for each file and choice: the print-true view and the preview hold the same one,
    // another choice (or a changed file) gets its own.
    void oneIndexForEachFileAndChoice() {
        const QString path = write("shared.csv", "Name,Copies\r\nA,2\r\nB,1\r\n");
        RecordIndex view;
        QVERIFY(view.start(path, 0, true));
        const auto preview = ImportIndex::of({path, 0, true, QString()});
        QVERIFY(preview);
        const auto again = ImportIndex::of({path, 0, true, QString()});
        QCOMPARE(again.get(), preview.get());
        const auto withQuantity = ImportIndex::of({path, 0, true, QStringLiteral("Copies")});
        QVERIFY(withQuantity && withQuantity.get() != preview.get());
        QVERIFY(withQuantity->waitComplete(20000));
        QCOMPARE(withQuantity->count(), 2);
        QCOMPARE(withQuantity->labels(), 3);
        QVERIFY(preview->waitComplete(20000));
        QCOMPARE(preview->labels(), 2);
        QVERIFY(waitComplete(view));
        QCOMPARE(view.count(), 2);
        // The file grows: the next request indexes it anew.
        write("shared.csv", "Name,Copies\r\nA,2\r\nB,1\r\nC,4\r\n");
        const auto changed = ImportIndex::of({path, 0, true, QString()});
        QVERIFY(changed && changed.get() != preview.get());
        QVERIFY(changed->waitComplete(20000));
        QCOMPARE(changed->count(), 3);
    }

    // Where each sheet begins, against a walk through every record: records of several labels
    // that run over a sheet's end, a first sheet that starts part way, strides of the index.
    void sheetStartsFollowTheLabels_data() {
        QTest::addColumn<int>("labelsPerSheet");
        QTest::addColumn<int>("startLabel");
        QTest::newRow("7 a sheet from label 1") << 7 << 1;
        QTest::newRow("7 a sheet from label 5") << 7 << 5;
        QTest::newRow("30 a sheet from label 30") << 30 << 30;
        QTest::newRow("1 a sheet") << 1 << 1;
    }
    void sheetStartsFollowTheLabels() {
        QFETCH(int, labelsPerSheet);
        QFETCH(int, startLabel);
        QByteArray bytes = "Name;Copies\r\n";
        std::vector<int> copies;
        for (int i = 1; i <= 150; ++i) {
            copies.push_back(i % 5 == 0 ? 9 : i % 3 + 1);
            bytes += "R" + QByteArray::number(i) + ";" + QByteArray::number(copies.back()) + "\r\n";
            if (i % 11 == 0)
                bytes += "\r\n"; // an empty line gives no record
        }
        const auto index = ImportIndex::of({write("copies.csv", bytes), 0, true, QStringLiteral("Copies")});
        QVERIFY(index && index->waitComplete(20000));
        std::int64_t total = 0;
        for (int c : copies)
            total += c;
        QCOMPARE(index->labels(), total);
        std::int64_t sheets = 0;
        while (PrintJob::labelsBeforeSheet(sheets + 1, labelsPerSheet, startLabel) < total)
            ++sheets;
        QCOMPARE(index->sheetCount(labelsPerSheet, startLabel), sheets);
        Fields fields;
        for (std::int64_t sheet = 1; sheet <= sheets + 1; ++sheet) {
            const std::int64_t label = PrintJob::labelsBeforeSheet(sheet, labelsPerSheet, startLabel);
            const PrintJob::SheetStart s = index->sheetStart(sheet, labelsPerSheet, startLabel);
            QCOMPARE(s.labelsBefore, label);
            if (sheet > sheets) {
                QCOMPARE(s.recordOffset, qint64(-1)); // past the records
                continue;
            }
            std::int64_t before = 0, record = 0;
            while (before + copies[std::size_t(record)] <= label)
                before += copies[std::size_t(record++)];
            QCOMPARE(s.recordNumber, record + 1);
            QCOMPARE(s.copiesDone, int(label - before));
            // The offset is where that record begins.
            print::ImportReader reader;
            QVERIFY(reader.open(index->choice().path));
            QVERIFY(reader.seekRecord(s.recordOffset));
            QString text;
            QVERIFY(reader.readRecord(text));
            QCOMPARE(text, QStringLiteral("R%1;%2").arg(record + 1).arg(copies[std::size_t(record)]));
        }
    }
    // Every record, around the stride's edges, across quoted line breaks and empty lines.
    void readsEveryRecord_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("header");
        for (int n : {0, 1, RecordIndex::kStride - 1, RecordIndex::kStride, RecordIndex::kStride + 1, 100})
            for (bool header : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 records%2").arg(n).arg(header ? ", names" : "")))
                    << n << header;
    }
    void readsEveryRecord() {
        QFETCH(int, records);
        QFETCH(bool, header);
        QByteArray bytes = header ? "Name;Note\r\n" : "";
        for (int i = 1; i <= records; ++i)
            bytes += "R" + QByteArray::number(i) + ";\"two\r\nlines\"\r\n" + (i % 7 ? "" : "\r\n\r\n");
        RecordIndex index;
        // Called on the indexing thread just after the index counts as complete.
        std::atomic<bool> done = false;
        QVERIFY(index.start(write("r.csv", bytes), 0, header, [&done] { done = true; }));
        QVERIFY(waitComplete(index));
        QTRY_VERIFY(done.load());
        QCOMPARE(index.count(), records);
        if (records > 0 || header)
            QCOMPARE(index.separator(), ';');
        Fields fields;
        // In an order that jumps back and forth.
        for (int k = 0; k < records; ++k) {
            const int n = (k * 37) % records + 1;
            QVERIFY(index.read(n, fields));
            QCOMPARE(fields.field(1), QStringLiteral("R%1").arg(n));
            QCOMPARE(fields.field(2), QStringLiteral("two\r\nlines"));
            QCOMPARE(fields.indexOfName(u"note"), header ? 2 : 0);
        }
        QVERIFY(!index.read(0, fields));
        QVERIFY(!index.read(records + 1, fields));
    }

    // A large file: record 100,000 is read without reading the records before it.
    void jumpIntoALargeFile() {
        QByteArray bytes;
        for (int i = 1; i <= 100000; ++i)
            bytes += "Name " + QByteArray::number(i) + ",Street " + QByteArray::number(i) + ",Town\r\n";
        RecordIndex index;
        QVERIFY(index.start(write("large.txt", bytes), 0, false));
        QVERIFY(waitComplete(index));
        QCOMPARE(index.count(), 100000);
        Fields fields;
        QVERIFY(index.read(100000, fields));
        QCOMPARE(fields.field(1), QStringLiteral("Name 100000"));
        QVERIFY(index.read(50001, fields));
        QCOMPARE(fields.field(2), QStringLiteral("Street 50001"));
    }

    // Stopping part way ends the thread; a missing file or a folder starts nothing.
    void stopAndBadFiles() {
        QByteArray bytes;
        for (int i = 0; i < 200000; ++i)
            bytes += "x,y\n";
        RecordIndex index;
        QVERIFY(index.start(write("stop.txt", bytes), 0, false));
        index.stop();
        QVERIFY(!index.isOpen());
        QCOMPARE(index.count(), 0);
        QString error;
        QVERIFY(!index.start(m_dir.filePath(QStringLiteral("missing.txt")), 0, false, {}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!index.start(m_dir.path(), 0, false));
        QVERIFY(!index.isOpen());
        Fields fields;
        QVERIFY(!index.read(1, fields));
    }
};

QTEST_GUILESS_MAIN(TestRecordIndex)
#include "tst_recordindex.moc"
