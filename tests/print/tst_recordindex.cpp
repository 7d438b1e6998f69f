// SPDX-License-Identifier: GPL-3.0-or-later
// The record index of an import file: the records' starts found in the background, record n read
// at once, the names' record left out, and stopping part way.

#include "WriteFile.h"
#include "print/RecordIndex.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>

using print::Fields;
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
