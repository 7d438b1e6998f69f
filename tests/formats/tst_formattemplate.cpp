// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "formats/FormatTemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sys/stat.h>

using core::SheetFormat;

namespace {

// LUMETTA_FIXTURES has to be a string literal given by the build, because it is joined with the
// folder name at compile time.
QString fixture(const char* name) {
    return QStringLiteral(LUMETTA_FIXTURES "/formats/") + QString::fromLatin1(name);
}

// What the editor needs to show a canvas: finite lengths in range, at least one row and column.
bool usable(const SheetFormat& f) {
    // The test for finite values turns away NaN and both infinities before the range is looked at.
    // Margins and gaps may be 0, while a label needs the minimum length.
    auto inRange = [](float v, float lo) {
        return std::isfinite(v) && v >= lo && v <= formats::kMaxSheetLength;
    };
    return inRange(f.leftMargin, 0) && inRange(f.topMargin, 0) &&
           inRange(f.labelWidth, formats::kMinLabelLength) &&
           inRange(f.labelHeight, formats::kMinLabelLength) && inRange(f.columnGap, 0) &&
           inRange(f.rowGap, 0) && f.rowCount >= 1 && f.rowCount <= formats::kMaxLabelCount &&
           f.columnCount >= 1 && f.columnCount <= formats::kMaxLabelCount &&
           (f.cropMarks == 0 || f.cropMarks == 1);
}

// The start-up fallback on a U.S. locale, with gaps and crop marks set so that a reader that
// touches them shows.
SheetFormat fallback() {
    SheetFormat f;
    f.leftMargin = 720;
    f.topMargin = 720;
    f.labelWidth = 9000;
    f.labelHeight = 6000;
    f.rowCount = 1;
    f.columnCount = 1;
    // The odd 11 and 22 are easy to tell from real gaps, so a test sees at once whether they were
    // kept or overwritten.
    f.columnGap = 11;
    f.rowGap = 22;
    f.cropMarks = 0;
    f.inchUnits = true;
    f.mmUnits = false;
    return f;
}

} // namespace

// Checks the reading and writing of format templates, plain text files with eleven values, one to
// a line. The tests start from fallback() and let a reader change it, so a value that the reader
// leaves alone stays recognisable. Good files must give exact values and the same bytes when
// written again, damaged ones must still give a format that usable() accepts, and files that
// cannot be read must leave the format untouched. The writing tests also look at what is on the
// disk after a failure. No window is opened, and files are written in temporary folders or on a
// small test disk.
class TestFormatTemplate : public QObject {
    Q_OBJECT
private slots:
    void writesElevenCrLfLines() {
        SheetFormat f;
        f.inchUnits = true;
        f.mmUnits = false;
        f.leftMargin = 1080;
        f.topMargin = 720;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        f.rowCount = 5;
        f.columnCount = 2;
        f.cropMarks = 1;
        // As a float this is 446.399993896484, so the comparison of bytes also covers the short
        // number text.
        f.columnGap = 446.4f;
        f.rowGap = 0.3125f;
        // Eleven values, each ended by CR LF, and one more CR LF after the last: an empty last line.
        QFile expected(QStringLiteral(LUMETTA_FIXTURES "/formats/written_letter_2x5.fmt"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QByteArray bytes = expected.readAll();
        QVERIFY(bytes.endsWith("0.3125\r\n\r\n"));
        QCOMPARE(formats::formatTemplateBytes(f), bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("written.fmt"));
        QVERIFY(formats::writeFormatTemplate(path, f));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);
        // The empty last line is no twelfth value: reading gives the format back.
        SheetFormat back = fallback();
        QVERIFY(formats::readFormatTemplate(expected.fileName(), back));
        QCOMPARE(back, f);
        QCOMPARE(formats::formatTemplateLines(bytes).size(), formats::kTemplateLines);
    }

    void numberText_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1440.0f << "1440";
        // The text is the shortest one that gives the same float again, not the digits of the
        // float widened to double.
        QTest::newRow("446.4 not 446.399993896484") << 446.4f << "446.4";
        QTest::newRow("millimetres") << float(87.5 * 57.6) << "5040";
        QTest::newRow("316.8") << 316.8f << "316.8";
        QTest::newRow("negative") << -12.5f << "-12.5";
        // All digits are written out and the ones beyond the float's precision are zeros, so no
        // exponent ever stands in a template.
        QTest::newRow("no exponent for large") << 1.0e30f << "1000000000000000000000000000000";
        // NaN has no number text, and the 0 keeps the line readable as a number.
        QTest::newRow("nan") << float(qQNaN()) << "0";
    }
    void numberText() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(formats::templateNumberText(value), text);
    }

    void roundTripThroughAFile_data() {
        QTest::addColumn<bool>("mm");
        QTest::addColumn<float>("odd"); // a length that needs digits after the point
        QTest::newRow("inches") << false << 446.4f;
        QTest::newRow("millimetres") << true << float(12.34 * 57.6);
        QTest::newRow("tiny fraction") << false << 0.1f;
    }
    void roundTripThroughAFile() {
        QFETCH(bool, mm);
        QFETCH(float, odd);
        QTemporaryDir dir;
        const QString path = dir.filePath("t.fmt");
        SheetFormat f;
        f.inchUnits = !mm;
        f.mmUnits = mm;
        // The odd length is used twice, in the third line and in the last, so it is tested with
        // lines after it and at the end of the values.
        f.leftMargin = odd;
        f.topMargin = 360;
        f.labelWidth = 11376;
        f.labelHeight = 16387;
        f.rowCount = 7;
        f.columnCount = 3;
        f.cropMarks = 1;
        f.columnGap = 453;
        f.rowGap = odd;
        QString error;
        QVERIFY2(formats::writeFormatTemplate(path, f, &error), qPrintable(error));
        SheetFormat back = fallback();
        QVERIFY(formats::readFormatTemplate(path, back, &error));
        QCOMPARE(back, f);
        // Writing what was read gives the same bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(formats::formatTemplateBytes(back), file.readAll());
    }

    void defaultFormatInMillimetres() {
        // A U.S. start (inches) meets a template saved in millimetres: the units follow the
        // file; only the first eight lines count, so the gaps and crop marks stay.
        SheetFormat f = fallback();
        QVERIFY(formats::readDefaultFormat(fixture("default_mm.fmt"), f));
        QVERIFY(f.mmUnits);
        QVERIFY(!f.inchUnits);
        QCOMPARE(f.leftMargin, 576.0f);
        QCOMPARE(f.topMargin, 864.0f);
        QCOMPARE(f.labelWidth, 5760.0f);
        QCOMPARE(f.labelHeight, 2880.0f);
        QCOMPARE(int(f.rowCount), 4);
        QCOMPARE(int(f.columnCount), 2);
        // These three values are those of fallback(). The file does hold others, as
        // privateFormatReadsAllElevenLines shows with the same fixture: crop marks 1 and gaps of
        // 288 and 144.
        QCOMPARE(f.columnGap, 11.0f);
        QCOMPARE(f.rowGap, 22.0f);
        QCOMPARE(int(f.cropMarks), 0);
    }

    void privateFormatReadsAllElevenLines() {
        SheetFormat f = fallback();
        QVERIFY(formats::readFormatTemplate(fixture("default_mm.fmt"), f));
        QCOMPARE(int(f.cropMarks), 1);
        QCOMPARE(f.columnGap, 288.0f);
        QCOMPARE(f.rowGap, 144.0f);
    }

    void lineEnds_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("mm");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        // A lone carriage return has to end a line too; otherwise the whole file would be a single
        // value.
        QTest::newRow("CR only") << fixture("cr_only.fmt") << true << 11376.0f << 16387.0f;
        // Five LF lines: the label height and everything after it keep their values.
        QTest::newRow("LF only, truncated") << fixture("truncated_lf.fmt") << false << 5040.0f << 6000.0f;
    }
    void lineEnds() {
        QFETCH(QString, file);
        QFETCH(bool, mm);
        QFETCH(float, width);
        QFETCH(float, height);
        SheetFormat f = fallback();
        QVERIFY(formats::readFormatTemplate(file, f));
        QCOMPARE(f.mmUnits, mm);
        QCOMPARE(f.inchUnits, !mm);
        QCOMPARE(f.labelWidth, width);
        QCOMPARE(f.labelHeight, height);
    }

    void absurdValuesAreClamped() {
        SheetFormat f = fallback();
        // The reader reports success although hardly a value is usable as it stands: numbers out
        // of range are pulled to the nearest limit and are no reason to refuse the file.
        QVERIFY(formats::readFormatTemplate(fixture("absurd.fmt"), f));
        QVERIFY(usable(f));
        QCOMPARE(f.leftMargin, 0.0f);                          // -500
        QCOMPARE(f.topMargin, formats::kMaxSheetLength);       // 1e30
        QCOMPARE(f.labelWidth, formats::kMinLabelLength);      // -5040
        QCOMPARE(f.labelHeight, formats::kMinLabelLength);     // 0
        QCOMPARE(int(f.rowCount), 1);                          // 0
        QCOMPARE(int(f.columnCount), formats::kMaxLabelCount); // 100000
        QCOMPARE(int(f.cropMarks), 1);                         // 7: any non-zero value is on
        QCOMPARE(f.columnGap, 0.0f);                           // -1
        QCOMPARE(f.rowGap, formats::kMaxSheetLength);          // 1e30
    }

    void textWhereNumbersBelongLeavesTheFields() {
        SheetFormat f = fallback();
        // Success again, but with a different rule from numbers out of range: a text that is no
        // number is skipped, and the field keeps the value it had.
        QVERIFY(formats::readFormatTemplate(fixture("text_numbers.fmt"), f));
        QCOMPARE(f, fallback());
    }

    void badFilesGiveAUsableFormat_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The lambda is called on the spot, so the fixture is read while the rows are being built.
        QTest::newRow("binary fixture") << [] {
            QFile f(fixture("binary.fmt"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing fixture");
        }();
        QTest::newRow("NUL bytes") << QByteArray(300, '\0');
        QTest::newRow("one huge line of digits") << QByteArray(200000, '9');
        QTest::newRow("many empty lines") << QByteArray(100000, '\n');
        QTest::newRow("nan and inf") << QByteArray("nan\r\ninf\r\nnan\r\ninf\r\n-inf\r\nnan\r\n"
                                                   "nan\r\ninf\r\nnan\r\nnan\r\ninf\r\n");
        // These numbers are too large even for a double, so the conversion overflows before any
        // range can be applied.
        QTest::newRow("exponent overflow") << QByteArray("1\r\n0\r\n1e999\r\n-1e999\r\n1e999\r\n"
                                                         "1e999\r\n1e999\r\n-1e999\r\n1e999\r\n"
                                                         "1e999\r\n1e999\r\n");
        // Rows are 2.5 and columns 0.5. Rounding halves upwards would give 3 rows, rounding to
        // even gives 2.
        QTest::newRow("halves round to even") << QByteArray("1\r\n0\r\n0\r\n0\r\n100\r\n100\r\n"
                                                            "2.5\r\n0.5\r\n0\r\n0\r\n0\r\n");
    }
    void badFilesGiveAUsableFormat() {
        QFETCH(QByteArray, bytes);
        SheetFormat f = fallback();
        // Works on bytes in memory, so content that is hard to keep as a fixture can be tested
        // without a file.
        formats::parseFormatTemplate(bytes, f);
        QVERIFY(usable(f));
        // The other rows only have to end up usable; this one also has exact results.
        if (QByteArray(QTest::currentDataTag()) == "halves round to even") {
            QCOMPARE(int(f.rowCount), 2);
            QCOMPARE(int(f.columnCount), 1); // 0.5 rounds to 0, raised to one column
        }
    }

    void hundredMegabyteFileIsReadOnlyInPart() {
        QTemporaryDir dir;
        const QString path = dir.filePath("DEFAULT.fmt");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // These are the eight lines that readDefaultFormat uses. The last one ends with CR LF,
            // so the NUL bytes behind it cannot become part of the 3.
            f.write("False\r\nTrue\r\n360\r\n360\r\n5760\r\n2880\r\n2\r\n3\r\n");
            // Growing the file by resize() avoids writing 100 MB from the test. The inner block
            // closes the file before it is read.
            QVERIFY(f.resize(100LL * 1024 * 1024)); // the rest: NUL bytes
        }
        SheetFormat f = fallback();
        QVERIFY(formats::readDefaultFormat(path, f));
        QVERIFY(f.mmUnits);
        QCOMPARE(f.labelWidth, 5760.0f);
        QCOMPARE(int(f.columnCount), 3);
    }

    void notARegularFileIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("/dev/zero") << "/dev/zero";
        QTest::newRow("FIFO") << "fifo";
    }
    void notARegularFileIsRefused() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path;
        // None of these can be read like a normal file: /dev/zero has no end, and opening a FIFO
        // for reading waits until somebody opens it for writing.
        if (kind == "missing")
            path = dir.filePath("none.fmt");
        else if (kind == "directory")
            path = dir.path();
        else if (kind == "/dev/zero")
            path = kind;
        else {
            path = dir.filePath("pipe.fmt");
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        SheetFormat f = fallback();
        QString error;
        QVERIFY(!formats::readFormatTemplate(path, f, &error)); // a FIFO would block here
        QVERIFY(!error.isEmpty());
        QVERIFY(!formats::readDefaultFormat(path, f));
        QStringList lines;
        QVERIFY(!formats::readFormatTemplateLines(path, lines));
        // Two refused reads have gone over the same format by now, and neither may have changed a
        // field.
        QCOMPARE(f, fallback());
    }

    void rawLinesForTheWindow() {
        QStringList lines;
        QVERIFY(formats::readFormatTemplateLines(fixture("truncated_lf.fmt"), lines));
        QCOMPARE(lines, (QStringList{"True", "False", "1080", "720", "5040"}));
        // Empty lines in the middle are kept, because the position of a line decides which value
        // it is. The last line counts without a line end.
        QCOMPARE(formats::formatTemplateLines(QByteArray("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
        // Never more than eleven lines.
        QCOMPARE(formats::formatTemplateLines(QByteArray(50, '\n')).size(), 11);
    }

    void failedWriteKeepsThePreviousFile() {
        QTemporaryDir dir;
        // A folder in the way of the target: nothing can be written.
        const QString blocked = dir.filePath("blocked.fmt");
        QVERIFY(QDir(dir.path()).mkdir("blocked.fmt"));
        QString error;
        // The error text is filled in on failure and is what the user could be shown, so it must
        // not be empty.
        QVERIFY(!formats::writeFormatTemplate(blocked, SheetFormat{}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(blocked).isDir());

        // A missing folder: false with a message, no file.
        QVERIFY(!formats::writeFormatTemplate(dir.filePath("no/such/dir/t.fmt"), SheetFormat{}, &error));
        QVERIFY(!error.isEmpty());

        // A successful write replaces the file as a whole.
        const QString path = dir.filePath("t.fmt");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The old content is much longer than a template, so anything left of it behind the
            // new lines would show in the comparison.
            f.write(QByteArray(5000, 'x'));
        }
        QVERIFY(formats::writeFormatTemplate(path, SheetFormat{}, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), formats::formatTemplateBytes(SheetFormat{}));
    }

    // Eleven short lines stay in the write buffer: the full disk shows only at the flush.
    void saveOntoAFullDiskKeepsTheOldTemplate() {
        testsupport::FullDisk disk;
        // The disk needs a mount, which is not possible everywhere; the test is then skipped with
        // the reason and does not fail.
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.filePath(QStringLiteral("mine.fmt"));
        QVERIFY(QFile::copy(fixture("default_mm.fmt"), path));
        // Filled only now, because the old template needs room to be copied first.
        disk.fill();
        SheetFormat format;
        // Seven rows instead of the fixture's four, so the new content could not be mistaken for
        // the old.
        format.rowCount = 7;
        QString error;
        QVERIFY(!formats::writeFormatTemplate(path, format, &error));
        QVERIFY2(error.contains(QLatin1String("No space left on device")), qPrintable(error));
        QFile old(fixture("default_mm.fmt")), now(path);
        QVERIFY(old.open(QIODevice::ReadOnly) && now.open(QIODevice::ReadOnly));
        QCOMPARE(now.readAll(), old.readAll());
        // The folder lists the old template alone, so a partly written file under another name
        // would be noticed.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{"mine.fmt"});
    }
};

// These tests use no widgets, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestFormatTemplate)
#include "tst_formattemplate.moc"
