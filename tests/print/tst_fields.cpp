// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Fields.h"

#include <QTest>

using print::Fields;
using print::splitFields;

// Runs splitFields over literal records and checks the fields left in a Fields object, the count
// returned, and what indices outside the range give. The two table-driven tests take their rows
// from the _data method of the same name, which QtTest runs first; a row has to stream its values
// in the order of the addColumn calls. The first table relies on the default separator, the second
// passes one with the record. The remaining tests cover the upper limit on fields and reads and
// writes beyond it.
class TestFields : public QObject {
    Q_OBJECT
private slots:
    void split_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("expected"); // fields 1.. in order
        QTest::newRow("three quoted fields")
            << "\"Smith\",\"John\",\"12 Main St\"" << QStringList{"Smith", "John", "12 Main St"};
        QTest::newRow("quoted field with line break")
            << "\"Smith\",\"John\r\nDoe\"" << QStringList{"Smith", "John\r\nDoe"};
        QTest::newRow("unquoted with empty third")
            << "Smith,John,,12" << QStringList{"Smith", "John", "", "12"};
        QTest::newRow("two quoted fields") << "\"a\",\"b\"" << QStringList{"a", "b"};
        QTest::newRow("comma at the end adds none") << "a,b," << QStringList{"a", "b"};
        QTest::newRow("two commas in a row") << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("leading comma") << ",a" << QStringList{"", "a"};
        QTest::newRow("quote inside quoted field")
            << "\"say \"hi\" now\",x" << QStringList{"say \"hi\" now", "x"};
        QTest::newRow("comma inside quoted field")
            << "\"Smith, John\",12" << QStringList{"Smith, John", "12"};
        // With no closing quote the comma is text, and the last character is dropped as if it were
        // the closing quote: abc,def becomes abc,de.
        QTest::newRow("unclosed quote takes the rest less one") << "\"abc,def" << QStringList{"abc,de"};
        // A lone quote still makes one empty field, so the count is 1; the empty record further
        // down gives 0.
        QTest::newRow("lone quote") << "\"" << QStringList{""};
        QTest::newRow("empty quoted") << "\"\",b" << QStringList{"", "b"};
        QTest::newRow("quote not after comma is text") << "a,b\"c\",d" << QStringList{"a", "b\"c\"", "d"};
        QTest::newRow("blank before quote makes it unquoted")
            << "a, \"b\",c" << QStringList{"a", " \"b\"", "c"};
        QTest::newRow("empty record") << "" << QStringList{};
        QTest::newRow("mixed") << "1,\"two\",3" << QStringList{"1", "two", "3"};
    }
    void split() {
        QFETCH(QString, record);
        QFETCH(QStringList, expected);
        Fields fields;
        // A value is planted in field 7, beyond the four fields of the longest row, so the loop
        // below fails if splitFields leaves old contents in place.
        fields.set(7, u"left over from the last record");
        const int count = splitFields(record, fields);
        QCOMPARE(count, expected.size());
        // Fields count from 1 and the list from 0, so field(1) is compared with expected[0].
        // QString() equals an empty string here, so the check does not tell a null field from an
        // empty one.
        for (int n = 1; n <= Fields::kMaxFields; ++n)
            QCOMPARE(fields.field(n), n <= expected.size() ? expected[n - 1] : QString());
        QCOMPARE(fields.field(0), QString());
    }

    // Spreadsheet files: doubled quotes and the semicolon and tab separators.
    void splitSpreadsheet_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QStringList>("expected");
        const QChar comma(u','), semicolon(u';'), tab(u'\t');
        QTest::newRow("doubled quotes are one quote")
            << "\"Pat \"\"The Cat\"\" OBrien\",x" << comma << QStringList{"Pat \"The Cat\" OBrien", "x"};
        QTest::newRow("doubled quote before the closing one")
            << "\"say \"\"hi\"\"\",x" << comma << QStringList{"say \"hi\"", "x"};
        QTest::newRow("a field that is one quote") << "\"\"\"\",x" << comma << QStringList{"\"", "x"};
        // The pair after a stands for one quote character, so the comma behind it is still inside
        // the field; the quote after b is the one that closes it.
        QTest::newRow("doubled quote then comma is text")
            << "\"a\"\",b\",c" << comma << QStringList{"a\",b", "c"};
        QTest::newRow("doubled quotes in the last field")
            << "x,\"1\"\" pipe\"" << comma << QStringList{"x", "1\" pipe"};
        QTest::newRow("unquoted field keeps its quotes") << "a\"\"b,c" << comma << QStringList{"a\"\"b", "c"};
        // The text after the opening quote is ab"". Dropping its last character first leaves ab",
        // as expected; merging the pair first and dropping afterwards would leave ab.
        QTest::newRow("unclosed with a doubled quote at the end")
            << "\"ab\"\"" << comma << QStringList{"ab\""};
        QTest::newRow("semicolons") << "Name;Street;City" << semicolon
                                    << QStringList{"Name", "Street", "City"};
        QTest::newRow("semicolon file keeps commas in fields")
            << "\"Smith, John\";12,5;\"a;b\"" << semicolon << QStringList{"Smith, John", "12,5", "a;b"};
        // A quote closes a field only before the separator in use, so quote-comma is plain text in
        // a semicolon file.
        QTest::newRow("quote-comma does not end a semicolon field")
            << "\"a\",b\";c" << semicolon << QStringList{"a\",b", "c"};
        QTest::newRow("tabs") << "a\t\"b\tc\"\t\td" << tab << QStringList{"a", "b\tc", "", "d"};
        QTest::newRow("separator at the end adds none") << "a;b;" << semicolon << QStringList{"a", "b"};
    }
    void splitSpreadsheet() {
        QFETCH(QString, record);
        QFETCH(QChar, separator);
        QFETCH(QStringList, expected);
        Fields fields;
        QCOMPARE(splitFields(record, fields, separator), expected.size());
        for (int n = 1; n <= expected.size(); ++n)
            QCOMPARE(fields.field(n), expected[n - 1]);
        QCOMPARE(fields.field(expected.size() + 1), QString());
    }

    void sixtyFieldsAtMost() {
        QStringList parts;
        for (int i = 1; i <= 1000; ++i)
            parts << QString::number(i);
        Fields fields;
        // The surplus is discarded, not joined to the last field: field 60 holds just "60", and
        // the count returned is the number stored, not the 1000 found.
        QCOMPARE(splitFields(parts.join(u','), fields), 60);
        QCOMPARE(fields.field(60), QStringLiteral("60"));
        QCOMPARE(fields.field(61), QString());
        QCOMPARE(fields.lastNonEmpty(), 60);
        // The next record starts afresh.
        QCOMPARE(splitFields(u"x", fields), 1);
        QCOMPARE(fields.field(1), QStringLiteral("x"));
        QCOMPARE(fields.field(2), QString());
        QCOMPARE(fields.lastNonEmpty(), 1);
    }

    void outOfRangeIndices() {
        Fields fields;
        splitFields(u"a,b", fields);
        QCOMPARE(fields.field(-1), QString());
        QCOMPARE(fields.field(std::numeric_limits<qint64>::max()), QString());
        // Indices 0 and 61 are the nearest neighbours of the valid range 1 to 60; reading them
        // back empty shows that set() ignores them.
        fields.set(0, u"zero");
        fields.set(61, u"beyond");
        QCOMPARE(fields.field(0), QString());
        QCOMPARE(fields.field(61), QString());
    }
};

QTEST_GUILESS_MAIN(TestFields)
#include "tst_fields.moc"
