// SPDX-License-Identifier: GPL-3.0-or-later
// The file character sets through Qt's codecs: which bytes are well-formed UTF-8, and
// Windows-1252 both ways, every byte surviving a round trip.

#include "core/Charset.h"

#include <QTest>

// Checks the UTF-8 test on a table of byte strings, then the Windows-1252 conversions on sample
// text and on all 256 byte values. Decoding returns the text directly, while encoding returns a
// success flag and puts the bytes in its second argument.
class TestCharset : public QObject {
    Q_OBJECT
private slots:
    void utf8Validity_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("ascii") << QByteArray("Label 1") << true;
        QTest::newRow("euro sign") << QByteArray("\xE2\x82\xAC") << true;
        QTest::newRow("four bytes, U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << true;
        // Two bytes for a character that fits in one: C0 AF would decode to 2F, the slash.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
        // ED A0 80 would decode to U+D800, which is half of a surrogate pair and no character.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        // One step past the limit: F4 90 80 80 would be 110000 hex.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("stray continuation") << QByteArray("a\x80z") << false;
        QTest::newRow("cut off at the end") << QByteArray("ok \xE2\x82") << false;
        QTest::newRow("Windows-1252 e acute") << QByteArray("caf\xE9") << false;
    }
    void utf8Validity() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(core::isValidUtf8(bytes), valid);
    }

    void windows1252Text() {
        QCOMPARE(core::fromWindows1252(QByteArray("\x80\xE9\x93\x8C")), QString::fromUtf8("€é“Œ"));
        QByteArray out;
        QVERIFY(core::toWindows1252(QString::fromUtf8("€é“Œ"), out));
        QCOMPARE(out, QByteArray("\x80\xE9\x93\x8C"));
        // Windows-1252 has no arrow and no Omega, so the call must report failure and not pass a
        // substitute off as success.
        QVERIFY(!core::toWindows1252(QString::fromUtf8("→"), out));
        QVERIFY(!core::toWindows1252(QString::fromUtf8("Ω"), out));
    }

    void everyByteSurvivesARoundTrip() {
        QByteArray all;
        // The counter is an int because a char could not reach 256 to end the loop.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = core::fromWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x81), QChar(0x81)); // unassigned: the C1 control of that number
        QCOMPARE(text.at(0x9F), QChar(0x178));
        QByteArray back;
        QVERIFY(core::toWindows1252(text, back));
        QCOMPARE(back, all);
    }
};

QTEST_MAIN(TestCharset)
#include "tst_charset.moc"
