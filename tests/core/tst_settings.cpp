// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Settings.h"

#include "core/Numbers.h"
#include "formats/FormatTemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Writes the bytes unchanged, so that line ends, NULs and byte order marks reach the reader as
// given. A short write aborts the run, since a partial file would test something else. The file
// lives as long as the caller's dir.
QString write(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("lumetta.ini");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Two outcomes look alike but differ: a key that is not found gives the default 100, while a
    // key that is found with no number in it gives 0.
    void barcodeSize_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("expected");
        // The value is cut to four characters before it becomes a number, so 12345 reads as 1234.
        QTest::newRow("plain") << QByteArray("[Settings]\r\nBarcodeSize=250\r\n") << 250;
        QTest::newRow("five digits: first four count")
            << QByteArray("[Settings]\r\nBarcodeSize=12345\r\n") << 1234;
        QTest::newRow("missing key") << QByteArray("[Settings]\r\nOther=5\r\n") << 100;
        QTest::newRow("missing section") << QByteArray("[Other]\r\nBarcodeSize=5\r\n") << 100;
        QTest::newRow("empty file") << QByteArray() << 100;
        QTest::newRow("not a number") << QByteArray("[Settings]\r\nBarcodeSize=big\r\n") << 0;
        QTest::newRow("empty value") << QByteArray("[Settings]\r\nBarcodeSize=\r\n") << 0;
        QTest::newRow("number then text") << QByteArray("[Settings]\r\nBarcodeSize=80px\r\n") << 80;
        // A half goes to the even neighbour, so 12.5 gives 12 and not 13.
        QTest::newRow("decimal, half to even") << QByteArray("[Settings]\nBarcodeSize=12.5\n") << 12;
        QTest::newRow("negative") << QByteArray("[Settings]\nBarcodeSize=-5\n") << -5;
        // Section and key match without regard to case, and blanks inside the brackets and round
        // the equals sign are dropped.
        QTest::newRow("blanks around") << QByteArray("[ settings ]\r\n  barcodesize  =  300  \r\n") << 300;
        QTest::newRow("quoted") << QByteArray("[Settings]\r\nBarcodeSize=\"120\"\r\n") << 120;
        QTest::newRow("LF lines") << QByteArray("[Settings]\nBarcodeSize=130\n") << 130;
        QTest::newRow("CR lines") << QByteArray("[Settings]\rBarcodeSize=140\r") << 140;
        QTest::newRow("no line end at all") << QByteArray("[Settings]\r\nBarcodeSize=150") << 150;
        // The three mark bytes stand before the bracket; a reader that kept them would miss the
        // section and return 100.
        QTest::newRow("UTF-8 byte order mark")
            << QByteArray("\xEF\xBB\xBF[Settings]\r\nBarcodeSize=160\r\n") << 160;
        QTest::newRow("key of another section first")
            << QByteArray("[Print]\r\nBarcodeSize=1\r\n[Settings]\r\nBarcodeSize=170\r\n") << 170;
        QTest::newRow("key before any section") << QByteArray("BarcodeSize=1\r\n[Settings]\r\n") << 100;
        QTest::newRow("first occurrence counts")
            << QByteArray("[Settings]\r\nBarcodeSize=180\r\nBarcodeSize=190\r\n") << 180;
        QTest::newRow("comment") << QByteArray("[Settings]\r\n;BarcodeSize=1\r\n") << 100;
        // 3 << 20 adds 3145728 sevens after 4321; the four-character cut still leaves 4321.
        QTest::newRow("megabyte value")
            << QByteArray("[Settings]\r\nBarcodeSize=4321") + QByteArray(3 << 20, '7') << 4321;
        // The filler line is 2 << 20 = 2097152 bytes long, so the section starts past the part
        // that is searched and the default comes back.
        QTest::newRow("section beyond the first megabyte")
            << QByteArray(2 << 20, 'x') + "\r\n[Settings]\r\nBarcodeSize=5\r\n"
            << 100;
        // The step 131 is odd, so 256 bytes in a row take 256 different values (7, 138, 13 and so
        // on), with NUL, CR, LF and brackets among them. The 4096 bytes repeat that run 16 times.
        QByteArray binary(4096, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 131 + 7) & 0xff);
        QTest::newRow("binary") << binary << 100;
        QTest::newRow("NUL bytes then the section")
            << QByteArray(100, '\0') + "\n[Settings]\nBarcodeSize=210\n"
            << 210;
    }
    void barcodeSize() {
        QFETCH(QByteArray, file);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QCOMPARE(int(core::readBarcodeSize(write(dir, file))), expected);
    }

    // The size counts a closing NUL as a C buffer does: 5 leaves four characters. 0 means no cut,
    // and the fallback is cut like a value from the file.
    void valueIsCutToTheBuffer() {
        QTemporaryDir dir;
        const QString path = write(dir, "[Settings]\r\nKey=abcdefgh\r\n");
        QCOMPARE(core::readProfileString(path, "Settings", "Key", "", 5), QStringLiteral("abcd"));
        QCOMPARE(core::readProfileString(path, "Settings", "Key", "", 0), QStringLiteral("abcdefgh"));
        QCOMPARE(core::readProfileString(path, "Settings", "None", "fallback", 5), QStringLiteral("fall"));
    }

    void missingOrSpecialFilesGiveTheDefault_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("/dev/zero") << "/dev/zero";
        QTest::newRow("FIFO") << "fifo";
    }
    // For "missing" nothing is created at the path. The other kinds exist but are not regular
    // files, and reading /dev/zero to its end would never finish.
    void missingOrSpecialFilesGiveTheDefault() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath("lumetta.ini");
        if (kind == "directory")
            QVERIFY(QDir(dir.path()).mkdir("lumetta.ini"));
        else if (kind == "/dev/zero")
            path = kind;
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QCOMPARE(int(core::readBarcodeSize(path)), 100); // a FIFO would block here
    }

    void shippedSettingsFile() {
        // The macro is a string literal from the build, joined to the file name at compile time.
        const QString path = QStringLiteral(LUMETTA_APP_SOURCE "/lumetta.ini");
        QCOMPARE(int(core::readBarcodeSize(path)), 100);
        // The fallback is empty here, so a missing file, section or key fails the check, and the
        // message names the key.
        for (const char* key : {"SupportPhone", "SupportEmail", "SupportWeb"})
            QVERIFY2(!core::readProfileString(path, "Settings", key, "", 0).isEmpty(), key);
    }

    void shippedDefaultFormatIsABusinessCardStock() {
        core::SheetFormat f;
        // Units and width start out different from the values expected below, so the checks pass
        // only if the read replaces them.
        f.inchUnits = false;
        f.mmUnits = true;
        f.labelWidth = 1;
        QVERIFY(formats::readDefaultFormat(QStringLiteral(LUMETTA_APP_SOURCE "/DEFAULT.fmt"), f));
        QVERIFY(f.inchUnits);
        QVERIFY(!f.mmUnits);
        // Lengths are in twips, 1440 to the inch: margins of 0.75 and 0.5 inch and labels of 3.5 x
        // 2 inches. Two columns and five rows with equal margins on both sides make 8.5 x 11
        // inches, a Letter sheet.
        QCOMPARE(f.leftMargin, 1080.0f);
        QCOMPARE(f.topMargin, 720.0f);
        QCOMPARE(f.labelWidth, 5040.0f);
        QCOMPARE(f.labelHeight, 2880.0f);
        QCOMPARE(int(f.rowCount), 5);
        QCOMPARE(int(f.columnCount), 2);
        // And it holds all eleven lines of the template layout.
        QStringList lines;
        QVERIFY(formats::readFormatTemplateLines(QStringLiteral(LUMETTA_APP_SOURCE "/DEFAULT.fmt"), lines));
        QCOMPARE(lines.size(), 11);
    }
};

// Nothing here draws or measures fonts, so a core application is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
