// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/StandardFormats.h"

#include <QTest>

using formats::StandardFormat;

// Checks the table of eleven built-in sheet formats and the function that writes one of them into
// a sheet format, with lengths in twips, 1440 to the inch. The data-driven test holds its own copy
// of each entry and compares it twice: first with the table's captions and flags, then with what
// applying that index leaves in a prepared sheet. The remaining tests cover what single rows can't
// show: one format applied after another, the switch of units, the loss of a stock's paper, and
// indexes outside the table. Each test builds its own sheet, so the order of the tests doesn't
// matter.
class TestStandardFormats : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot first, by its _data suffix, then runs valuesAndCaptions once for
    // each row. The column names and types must match the QFETCH lines there.
    void valuesAndCaptions_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<QList<double>>("lengths"); // left, top, width, height
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("setsGaps");
        QTest::addColumn<double>("columnGap");
        QTest::addColumn<double>("rowGap");
        QTest::addColumn<bool>("mm");

        // Values are streamed in the order the columns were added, so a new column needs its place
        // in both. The captions hold characters such as ½, hence fromUtf8.
        auto row = [](int index, const char* menu, const char* caption, int blanks, QList<double> lengths,
                      int rows, int columns, bool setsGaps, double cg, double rg, bool mm) {
            QTest::newRow(QByteArray::number(index).constData())
                << index << QString::fromUtf8(menu) << QString::fromUtf8(caption) << blanks << lengths << rows
                << columns << setsGaps << cg << rg << mm;
        };
        // A card of 3½ x 2 inches is 3.5 * 1440 = 5040 twips wide and 2 * 1440 = 2880 high.
        row(0, "&Business Cards (2'' x 3½'')", "Form Editor (Business Cards 2'' x 3½'', 2 c, 5 r)", 31,
            {1080, 720, 5040, 2880}, 5, 2, true, 0, 0, false);
        row(1, "&Post Cards (3 ½'' x 6'')", "Form Editor (Post Cards 3½'' x 6'', 1 column, 3 r) ", 31,
            {1800, 720, 8640, 5040}, 3, 1, true, 0, 0, false);
        row(2, "&Very Small Labels (½\" x 1¾\")", "Form Editor (Very Small Labels ½'' x 1¾'',  4 c, 20 r) ",
            31, {400, 720, 2520, 720}, 20, 4, true, 453, 0, false);
        row(3, "&Small Labels (1'' x 2 5/8'')", "Form Editor (Small Labels 1'' x 2 5/8'',  3 c, 10 r) ", 31,
            {360, 720, 3780, 1440}, 10, 3, true, 240, 0, false);
        row(4, "&Medium Labels (1 1/3'' x 4'')", "Form Editor (Medium Labels 1 1/3'' x 4'',  2 c, 7 r) ", 31,
            {360, 1200, 5760, 1920}, 7, 2, true, 180, 0, false);
        row(5, "&Large Labels (2'' x 4'')", "Form Editor (Large Labels 2'' x 4'',  2 c, 5 r) ", 31,
            {360, 720, 5760, 2880}, 5, 2, true, 180, 0, false);
        row(6, "&Diskette Face Labels (2'' x 2 2/3'' )", "Form Editor (3.5 '' Diskette, 3 c, 5 r) ", 31,
            {360, 720, 3840, 2880}, 5, 3, true, 144, 0, false);
        row(7, "A&4 (297 mm x 210 mm)", "Form Editor  (A4 Letter Size 297 mm x 210 mm) ", 31,
            {360, 360, 11376, 16387}, 1, 1, false, 0, 0, true);
        // The single label is the sheet less 360 twips (¼ inch) on each side: 8.5 * 1440 - 720 =
        // 11520 wide and 11 * 1440 - 720 = 15120 high. With setsGaps false the two gap values here
        // aren't compared.
        row(8, "Le&tter (11\" x 8½\")", "Form Editor (Letter Size 11'' x 8½'')", 31, {360, 360, 11520, 15120},
            1, 1, false, 0, 0, false);
        row(9, "Le&gal (14\" x 8½\")", "Form Editor (Legal Letter 14'' x 8½'')", 31, {360, 360, 11520, 19440},
            1, 1, false, 0, 0, false);
        // This caption is followed by 30 blanks, where the other rows have 31.
        row(10, "&Executive (10½\" x 7¼\")", "Form Editor (Executive Letter 10½'' x 7¼'')", 30,
            {360, 360, 9720, 14400}, 1, 1, false, 0, 0, false);
    }
    void valuesAndCaptions() {
        QFETCH(int, index);
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(int, blanks);
        QFETCH(QList<double>, lengths);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, setsGaps);
        QFETCH(double, columnGap);
        QFETCH(double, rowGap);
        QFETCH(bool, mm);

        // A failed QCOMPARE leaves the test, so a shorter table is reported here before at() is
        // reached.
        QCOMPARE(formats::standardFormats().size(), size_t(11));
        const StandardFormat& f = formats::standardFormats().at(size_t(index));
        QCOMPARE(f.menuCaption, menu);
        // The blanks come on top of any the caption already ends in: row 1 ends in one, so 32 in
        // all.
        QCOMPARE(f.editorCaption, caption + QString(blanks, u' '));
        QCOMPARE(f.setsGaps, setsGaps);
        QCOMPARE(f.millimetres, mm);

        // Applied over a format with distinct gaps and crop marks on, so that what the command
        // leaves alone shows.
        core::SheetFormat s;
        s.columnGap = 77;
        s.rowGap = 55;
        s.cropMarks = 1;
        // Both unit flags start opposite to the expected result, so a format that left either
        // alone would fail.
        s.inchUnits = mm;
        s.mmUnits = !mm;
        formats::applyStandardFormat(index, s);
        QCOMPARE(double(s.leftMargin), lengths[0]);
        QCOMPARE(double(s.topMargin), lengths[1]);
        QCOMPARE(double(s.labelWidth), lengths[2]);
        QCOMPARE(double(s.labelHeight), lengths[3]);
        QCOMPARE(int(s.rowCount), rows);
        QCOMPARE(int(s.columnCount), columns);
        // Single-label formats keep the 77 and 55 set above; the others must overwrite them, even
        // with 0.
        QCOMPARE(double(s.columnGap), setsGaps ? columnGap : 77.0);
        QCOMPARE(double(s.rowGap), setsGaps ? rowGap : 55.0);
        QCOMPARE(s.inchUnits, !mm);
        QCOMPARE(s.mmUnits, mm);
        QCOMPARE(int(s.cropMarks), 1);
    }

    void fourMenuCaptionsUseTheDoubleQuoteInchMark() {
        int withQuote = 0;
        for (const StandardFormat& f : formats::standardFormats())
            withQuote += f.menuCaption.contains(u'"') ? 1 : 0;
        QCOMPARE(withQuote, 4);
        // The count alone would pass if the mark moved to another entry, so the four indexes are
        // pinned too.
        QVERIFY(formats::standardFormats()[2].menuCaption.contains(u'"'));
        QVERIFY(formats::standardFormats()[8].menuCaption.contains(u'"'));
        QVERIFY(formats::standardFormats()[9].menuCaption.contains(u'"'));
        QVERIFY(formats::standardFormats()[10].menuCaption.contains(u'"'));
    }

    void letterAfterSmallLabelsKeepsTheGaps() {
        core::SheetFormat s;
        formats::applyStandardFormat(3, s); // Small Labels
        formats::applyStandardFormat(8, s); // Letter
        // Format 3 sets the column gap to 240 and format 8 leaves it, though one column has no use
        // for it.
        QCOMPARE(s.columnGap, 240.0f);
        QCOMPARE(s.rowGap, 0.0f);
        QCOMPARE(int(s.rowCount), 1);
        QCOMPARE(int(s.columnCount), 1);
        QCOMPARE(s.labelWidth, 11520.0f);
    }

    void a4SwitchesToMillimetres() {
        core::SheetFormat s;
        s.inchUnits = true;
        s.mmUnits = false;
        formats::applyStandardFormat(7, s);
        QVERIFY(s.mmUnits);
        QVERIFY(!s.inchUnits);
        // 11376 twips are 200.66 mm at 1440 / 25.4 twips to the millimetre.
        QCOMPARE(QString::number(s.labelWidth / (1440.0 / 25.4), 'f', 2), QStringLiteral("200.66"));
        formats::applyStandardFormat(0, s); // back to inches with Business Cards
        QVERIFY(s.inchUnits);
        QVERIFY(!s.mmUnits);
    }

    void standardFormatDropsAStocksPaper() {
        core::SheetFormat s;
        // 210 x 297 mm in twips, rounded.
        s.paperWidth = 11906;
        s.paperHeight = 16838;
        s.paperName = QStringLiteral("A4");
        s.stockName = QStringLiteral("Avery L7163");
        formats::applyStandardFormat(3, s);
        QVERIFY(!s.hasStockPaper());
        QVERIFY(s.paperName.isEmpty() && s.stockName.isEmpty());
    }

    void indexOutOfRangeChangesNothing() {
        core::SheetFormat s;
        s.labelWidth = 1234;
        const core::SheetFormat before = s;
        // Valid indexes run from 0 to 10, so these are the nearest ones outside on either side.
        formats::applyStandardFormat(-1, s);
        formats::applyStandardFormat(11, s);
        QCOMPARE(s, before);
    }
};

// The guiless main creates a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestStandardFormats)
#include "tst_standardformats.moc"
