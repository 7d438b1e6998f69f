// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Serial.h"

#include <QTest>

using print::serialText;

// Checks serialText, which gives the text of a label from a start text and an offset k, by
// comparing its results with fixed expectations. The table rows run through one shared check that
// expects success, even where the text comes out empty. Separate tests cover a negative offset,
// which must fail, and a long unbroken run of offsets.
class TestSerial : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls serial once per row and finds the columns by the names used there. The numbers
    // are wrapped in qint64 because a streamed value must have its column's type. k counts from
    // zero, so label n has offset n - 1.
    void serial_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<qint64>("k");
        QTest::addColumn<QString>("expected");
        // Whole numbers keep their width and wrap.
        QTest::newRow("0001 first label") << "0001" << qint64(0) << "0001";
        QTest::newRow("0001 second label") << "0001" << qint64(1) << "0002";
        QTest::newRow("0001 tenth label") << "0001" << qint64(9) << "0010";
        QTest::newRow("999 wraps to 000") << "999" << qint64(1) << "000";
        QTest::newRow("9 first label") << "9" << qint64(0) << "9";
        QTest::newRow("9 second label wraps") << "9" << qint64(1) << "0";
        // 9 + 81 is 90, and a width of one digit leaves only the 0.
        QTest::newRow("9 keeps its width far on") << "9" << qint64(81) << "0";
        QTest::newRow("123 grows by k") << "123" << qint64(5) << "128";
        QTest::newRow("14 digits") << "12345678901234" << qint64(66) << "12345678901300";
        QTest::newRow("14 nines wrap") << "99999999999999" << qint64(1) << "00000000000000";
        // Thirty digits do not fit a 64-bit integer.
        QTest::newRow("30 digits") << "000000000000000000000000000009" << qint64(1)
                                   << "000000000000000000000000000010";
        // The last digit run, leading zeros keep width.
        QTest::newRow("AA0099XX + 1") << "AA0099XX" << qint64(1) << "AA0100XX";
        QTest::newRow("A09 + 1") << "A09" << qint64(1) << "A10";
        // 09 + 91 is 100; the run begins with 0, so it stays two digits wide and leaves 00.
        QTest::newRow("A09 + 91 wraps") << "A09" << qint64(91) << "A00";
        QTest::newRow("A0 + 10 wraps") << "A0" << qint64(10) << "A0";
        QTest::newRow("twelve-digit zero run") << "X000000000009" << qint64(1) << "X000000000010";
        QTest::newRow("fourteen-digit zero run keeps zeros")
            << "X00000000000009" << qint64(1) << "X00000000000010";
        // Runs that begin with another digit grow.
        QTest::newRow("AA123XX + 5") << "AA123XX" << qint64(5) << "AA128XX";
        QTest::newRow("A99 + 1 grows") << "A99" << qint64(1) << "A100";
        QTest::newRow("123XX first") << "123XX" << qint64(0) << "123XX";
        QTest::newRow("123XX second") << "123XX" << qint64(1) << "124XX";
        QTest::newRow("last run only") << "12-34" << qint64(7) << "12-41";
        QTest::newRow("blanks around digits are text") << " 0001 " << qint64(1) << " 0002 ";
        QTest::newRow("sign is text") << "-5" << qint64(1) << "-6";
        // Only the 5 counts up: 5 + 5 is 10, with no carry into the 12.
        QTest::newRow("decimal point is text") << "12.5" << qint64(5) << "12.10";
        // No digit.
        QTest::newRow("XX is empty") << "XX" << qint64(0) << "";
        QTest::newRow("empty start") << "" << qint64(3) << "";
        QTest::newRow("Arabic-Indic digits are not digits")
            << QString::fromUtf8("\u0661\u0662") << qint64(1) << "";
        // Long jobs: the offset is not limited to 16 bits.
        QTest::newRow("label 32769") << "0001" << qint64(32768) << "2769";
        QTest::newRow("label 40000") << "000001" << qint64(39999) << "040000";
        QTest::newRow("A1 at offset 40000") << "A1" << qint64(40000) << "A40001";
        // The sum is 9223372036854775808, one more than qint64 holds; its last digit is 8.
        QTest::newRow("largest offset") << "1" << qint64(std::numeric_limits<qint64>::max()) << "8";
        QTest::newRow("largest offset grows")
            << "A1" << qint64(std::numeric_limits<qint64>::max()) << "A9223372036854775808";
    }
    void serial() {
        QFETCH(QString, start);
        QFETCH(qint64, k);
        QFETCH(QString, expected);
        // Starts as true so that a call that leaves the flag untouched is caught.
        bool failed = true;
        QCOMPARE(serialText(start, k, &failed), expected);
        QVERIFY(!failed);
    }

    void negativeOffsetFails() {
        bool failed = false;
        // An empty text also comes back for a start without digits, so only the flag tells the
        // failure apart.
        QCOMPARE(serialText(u"0001", -1, &failed), QString());
        QVERIFY(failed);
    }

    // A job of 40,000 numbered labels numbers every one, each one more than the last.
    void fortyThousandLabels() {
        // The largest offset, 39999, fits the five digits, so nothing wraps here.
        for (qint64 k = 0; k < 40000; ++k) {
            const QString text = serialText(u"N00000", k);
            if (text != QStringLiteral("N%1").arg(k, 5, 10, QLatin1Char('0')))
                QFAIL(qPrintable(QStringLiteral("label %1 gave %2").arg(k + 1).arg(text)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
