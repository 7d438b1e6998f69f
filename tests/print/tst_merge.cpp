// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Merge.h"

#include <QTest>

using namespace print;

namespace {
// Field numbers start at 1, so values[0] becomes field 1 and field 0 is never set. The same helper
// builds header records, where the position of a name gives the number of the field it names.
Fields fieldsOf(const QStringList& values) {
    Fields f;
    for (int i = 0; i < values.size(); ++i)
        f.set(i + 1, values[i]);
    return f;
}
} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row, so
// a pair must be renamed together and the QFETCH names must match the columns.
class TestMerge : public QObject {
    Q_OBJECT
private slots:
    void merge_data() {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("removeEmpty");
        QTest::addColumn<QString>("expected");
        const QStringList abc{"Smith", "John", "12 Main St"};
        QTest::newRow("three lines") << "[1]\r\n[2]\r\n[3]" << abc << true << "Smith\r\nJohn\r\n12 Main St";
        // With field 2 empty the text would be "A\r\n\r\nC"; removal takes out the empty line
        // together with one break.
        QTest::newRow("empty middle field removes its line")
            << "[1]\r\n[2]\r\n[3]" << QStringList{"A", "", "C"} << true << "A\r\nC";
        QTest::newRow("rotated keeps the empty line")
            << "[1]\r\n[2]\r\n[3]" << QStringList{"A", "", "C"} << false << "A\r\n\r\nC";
        // Two empty fields leave three breaks in a row between A and D, and just one may remain.
        QTest::newRow("several empty lines collapse")
            << "[1]\r\n[2]\r\n[3]\r\n[4]" << QStringList{"A", "", "", "D"} << true << "A\r\nD";
        // Only an empty line between two breaks is removed. One at the very start, or at the end
        // as in the next row, keeps its break.
        QTest::newRow("empty first line stays") << "[1]\r\n[2]" << QStringList{"", "B"} << true << "\r\nB";
        QTest::newRow("empty last line stays") << "[1]\r\n[2]" << QStringList{"A", ""} << true << "A\r\n";
        QTest::newRow("mixed with text") << "Dear [2] [1]," << abc << false << "Dear John Smith,";
        QTest::newRow("field 0 is empty") << "a[0]b" << abc << false << "ab";
        // 9 is a valid field number that this record does not fill, so the reference vanishes. A
        // number out of range, such as [61] below, stays in the text instead.
        QTest::newRow("field the record lacks is empty") << "a[9]b" << abc << false << "ab";
        QTest::newRow("field 60") << "[60]" << QStringList{} << false << "";
        QTest::newRow("leading zeros") << "[03]" << abc << false << "12 Main St";
        QTest::newRow("no brackets") << "plain text" << abc << false << "plain text";
        // Inserted text is scanned again: [1] gives "x[2]y", whose [2] then gives Z.
        QTest::newRow("field holding a reference is merged too")
            << "[1]" << QStringList{"x[2]y", "Z"} << false << "xZy";
        // Field 1 is a lone "[", so replacing [1] leaves "[2]", which resolves to Z. This works
        // only if scanning goes on at the start of the inserted text and not behind it.
        QTest::newRow("reference spanning field and template")
            << "[1]2]" << QStringList{"[", "Z"} << false << "Z";
        // References the replacement cannot resolve print as they stand.
        QTest::newRow("empty brackets") << "a[]b" << abc << false << "a[]b";
        QTest::newRow("not a number") << "[x][1]" << abc << false << "[x]Smith";
        QTest::newRow("above 60") << "[61][1]" << abc << false << "[61]Smith";
        QTest::newRow("sign") << "[-1]" << abc << false << "[-1]";
        QTest::newRow("blank inside") << "[ 1]" << abc << false << "[ 1]";
        QTest::newRow("closing before opening") << "a]b[1]" << abc << false << "a]bSmith";
        QTest::newRow("unclosed") << "[1" << abc << false << "[1";
        // A second opening bracket starts the reference anew, and the first one prints as plain
        // text.
        QTest::newRow("double opening") << "[[1]" << abc << false << "[Smith";
        // The value would be 1, but so long a run of digits is not taken as a field number, while
        // the short [03] above is.
        QTest::newRow("ten digits") << "[0000000001]" << abc << false << "[0000000001]";
    }
    void merge() {
        QFETCH(QString, templ);
        QFETCH(QStringList, fields);
        QFETCH(bool, removeEmpty);
        QFETCH(QString, expected);
        QCOMPARE(mergeFields(templ, fieldsOf(fields), removeEmpty), expected);
    }

    // Field names from a header record: named and numbered references in one text.
    void namedReferences_data() {
        // Only the names vary here; namedReferences() always merges the values Smith, 12 Main St
        // and Springfield as fields 1 to 3.
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("expected");
        const QStringList header{"Name", "Street", "City"};
        QTest::newRow("named and numbered in one text") << header << "[Name]\r\n[2], [CITY]"
                                                        << "Smith\r\n12 Main St, Springfield";
        QTest::newRow("any case") << header << "[name][nAmE]"
                                  << "SmithSmith";
        QTest::newRow("unknown name stays as written") << header << "[Zip] [Name]"
                                                       << "[Zip] Smith";
        // Field 1 is named "2", yet [2] yields field 2 and not Smith: a valid number goes before a
        // name.
        QTest::newRow("digits read as a number") << QStringList{"2", "x"} << "[2]"
                                                 << "12 Main St";
        // Blanks around a header name are dropped when names are set, but the text inside the
        // brackets is compared with its blanks, so [ Name] finds nothing.
        QTest::newRow("names trimmed, reference exact") << QStringList{"  Name ", "Street"} << "[Name][ Name]"
                                                        << "Smith[ Name]";
        // Fields 1 and 2 have the same name when case is ignored; the lower number is used.
        QTest::newRow("first of duplicates wins") << QStringList{"Name", "name", "City"} << "[NAME]"
                                                  << "Smith";
        QTest::newRow("empty names are skipped") << QStringList{"", "Street", "City"} << "[][Street]"
                                                 << "[]12 Main St";
        // The inner bracket of [a[b] starts a new reference, "b", which names no field, and "x" is
        // no name either, so all of it stays as written.
        QTest::newRow("name with a bracket cannot be referred to")
            << QStringList{"a[b", "x]y", "City"} << "[a[b][x]y][City]"
            << "[a[b][x]y]Springfield";
        QTest::newRow("name with blanks") << QStringList{"Full name", "b", "c"} << "[full NAME]"
                                          << "Smith";
        QTest::newRow("a name inside a field is merged too") << QStringList{"A", "B", "C"} << "[1]"
                                                             << "Smith";
        QTest::newRow("accented name")
            << QStringList{QString::fromUtf8("Straße"), "b", "c"} << QString::fromUtf8("[STRAßE]") << "Smith";
    }
    void namedReferences() {
        QFETCH(QStringList, header);
        QFETCH(QString, templ);
        QFETCH(QString, expected);
        Fields fields = fieldsOf({"Smith", "12 Main St", "Springfield"});
        // The names are themselves a Fields object: its value n is the name of field n.
        fields.setNames(fieldsOf(header));
        QCOMPARE(mergeFields(templ, fields, true), expected);
        // Without names the same text keeps its named references as written.
        Fields plain = fieldsOf({"Smith", "12 Main St", "Springfield"});
        // compare() returns 0 for equal strings, so the negation checks that the text came back
        // unchanged.
        QVERIFY(!mergeFields(u"[Name]", plain, true).compare(QLatin1String("[Name]")));
    }

    // A name reference longer than any name is given up at the bound, and the merge still ends.
    void longBracketedTextIsNoName() {
        Fields fields = fieldsOf({"v"});
        // A name of exactly the greatest length must still be found, here through a reference in
        // the other case.
        fields.setNames(fieldsOf({QString(Fields::kMaxNameLength, u'n')}));
        QCOMPARE(
            mergeFields(QStringLiteral("[") + QString(Fields::kMaxNameLength, u'N') + QStringLiteral("]"),
                        fields, false),
            QStringLiteral("v"));
        const QString tooLong =
            QStringLiteral("[") + QString(Fields::kMaxNameLength + 1, u'n') + QStringLiteral("]");
        QCOMPARE(mergeFields(tooLong, fields, false), tooLong);
        QString many;
        // No bracket is ever closed: 2000 pieces of 101 characters make 202,000, and all of them
        // must come out again.
        for (int i = 0; i < 2000; ++i) // below the merged text's cap
            many += QStringLiteral("[") + QString(100, u'q');
        QCOMPARE(mergeFields(many, fields, false).size(), many.size());
    }

    // A field that refers to itself, or doubles itself, must not loop forever or grow unbounded.
    void selfReferenceEnds_data() {
        QTest::addColumn<QString>("field1");
        QTest::newRow("[1]") << "[1]";
        QTest::newRow("[1][1]") << "[1][1]";
        QTest::newRow("x[1]x") << "x[1]x";
        QTest::newRow("[1] and 1000 characters") << QStringLiteral("[1]") + QString(1000, u'q');
    }
    void selfReferenceEnds() {
        QFETCH(QString, field1);
        Fields f;
        f.set(1, field1);
        // The brackets around the reference show that template text before it survives, however
        // often field 1 is inserted.
        const QString out = mergeFields(u"<[1]>", f, true);
        QVERIFY(out.size() <= kMaxMergedLength);
        QVERIFY(out.startsWith(u'<'));
        // The nested replacements stop: the innermost field prints as it stands.
        QVERIFY(out.contains(u"[1]"));
    }

    void selfReferenceBound() {
        // Each nested replacement of "x[1]" adds one x: exactly the bound's number of them.
        Fields f;
        // Replacing the template's own [1] gives the first x and does not count as nested. Each
        // nested replacement adds another, hence the bound plus one, and the last [1] is left as
        // text.
        f.set(1, u"x[1]");
        const QString out = mergeFields(u"[1]", f, false);
        QCOMPARE(out, QString(kMaxNestedReplacements + 1, u'x') + QStringLiteral("[1]"));
    }

    void templateReferencesAllResolve() {
        // The bound counts only references inside inserted text; a long template is merged whole.
        QString templ;
        for (int i = 0; i < 3 * kMaxNestedReplacements; ++i)
            templ += u"[1]";
        Fields f;
        f.set(1, u"a");
        QCOMPARE(mergeFields(templ, f, false), QString(3 * kMaxNestedReplacements, u'a'));
    }

    void growthIsCapped() {
        Fields f;
        // Each replacement swaps 3 characters for 100,006 and leaves two more references, so the
        // text would keep growing. The result must have exactly the length of the cap.
        f.set(1, QString(100000, u'w') + QStringLiteral("[1][1]"));
        const QString out = mergeFields(u"[1]", f, false);
        QCOMPARE(out.size(), kMaxMergedLength);
    }

    void outBufferIsReused() {
        Fields f;
        f.set(1, u"one");
        // The overload with an output argument must replace what the string held, not append to
        // it.
        QString out = QStringLiteral("old text that must go");
        mergeFields(u"[1]!", f, false, out);
        QCOMPARE(out, QStringLiteral("one!"));
    }

    void textSlotChoice_data() {
        QTest::addColumn<QString>("caption");
        // k is the amount added to the start number of a numbering caption; the other captions do
        // not use it.
        QTest::addColumn<qint64>("k");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("choice");
        const int caption = int(TextChoice::Caption), merged = int(TextChoice::Merged),
                  numbered = int(TextChoice::Numbered);
        QTest::newRow("editor's import") << "*Import*[1]\r\n[2]" << qint64(0) << "Smith\r\nJohn" << merged;
        QTest::newRow("upper-case marker") << "*IMPORT*[2]" << qint64(0) << "John" << merged;
        // With nothing but blanks after the marker there is nothing to merge, so the caption
        // prints with its marker.
        QTest::newRow("marker only prints itself") << "*IMPORT*" << qint64(0) << "*IMPORT*" << caption;
        QTest::newRow("marker and blanks prints itself")
            << "*Import*   " << qint64(0) << "*Import*   " << caption;
        QTest::newRow("marker not at start") << "x*Import*[1]" << qint64(0) << "x*Import*[1]" << caption;
        // 1 + 9 = 10, padded to the four digits of the start number. The character after the
        // marker, a blank here and a colon in the next row, does not print.
        QTest::newRow("numbering") << "*Numbering* 0001" << qint64(9) << "0010" << numbered;
        // Only the digits count up, 0099 to 0100; the letters on both sides stay.
        QTest::newRow("numbering any case") << "*NUMBERING*:AA0099XX" << qint64(1) << "AA0100XX" << numbered;
        // Without a start number the text is empty, but the choice is still Numbered, not Caption.
        QTest::newRow("numbering without start") << "*Numbering*" << qint64(1) << "" << numbered;
        // The import marker is tested first, and the numbering marker behind it then prints as
        // ordinary text.
        QTest::newRow("import wins") << "*Import*[1]*Numbering* 1" << qint64(1) << "Smith*Numbering* 1"
                                     << merged;
        QTest::newRow("plain caption") << "Hello" << qint64(0) << "Hello" << caption;
    }
    void textSlotChoice() {
        QFETCH(QString, caption);
        QFETCH(qint64, k);
        QFETCH(QString, expected);
        QFETCH(int, choice);
        TextChoice got = TextChoice::Caption;
        QCOMPARE(textSlotText(caption, fieldsOf({"Smith", "John"}), k, &got), expected);
        QCOMPARE(int(got), choice);
    }

    void rotatedChoice_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        // The record has only two fields, so [3] is empty, and its line stays.
        QTest::newRow("editor's import keeps empty lines") << "*Import*[1]\r\n[3]\r\n[2]"
                                                           << "Smith\r\n\r\nJohn";
        QTest::newRow("blanks trimmed first") << "   *Import*[2]  "
                                              << "John";
        // Eight characters, the length of the marker, are dropped from the start wherever the
        // marker stands: "ab*Impor" goes and "t*[1]" is merged.
        QTest::newRow("marker anywhere counts, text from the 9th character") << "ab*Import*[1]"
                                                                             << "t*Smith";
        // The slot passes 1 as the number to add, so 7 prints as 8, without the outer blanks.
        QTest::newRow("numbering anywhere") << "  *Numbering* 7  "
                                            << "8";
        // Blanks are trimmed only when a marker is found.
        QTest::newRow("plain") << " plain "
                               << " plain ";
    }
    void rotatedChoice() {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(rotatedTextText(caption, fieldsOf({"Smith", "John"}), 1), expected);
    }

    void imageFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("field 3") << "*Import*[3]" << 3 << "/img/c.png";
        QTest::newRow("upper case") << "*IMPORT*[1]" << 1 << "/img/a.png";
        QTest::newRow("field 0") << "*Import*[0]" << 0 << "";
        // Empty brackets read as field 0 here, whereas mergeFields() leaves them as written.
        QTest::newRow("no number") << "*Import*[]" << 0 << "";
        // -1 stands for no usable field number. With the marker present the file name is then
        // empty; without it, as in the last row, the name is used as it is.
        QTest::newRow("beyond 60") << "*Import*[99]" << -1 << "";
        QTest::newRow("negative") << "*Import*[-2]" << -1 << "";
        QTest::newRow("huge") << "*Import*[1e300]" << -1 << "";
        QTest::newRow("plain file name") << "/pictures/logo.png" << -1 << "/pictures/logo.png";
    }
    void imageFile() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, expected);
        const Fields f = fieldsOf({"/img/a.png", "/img/b.png", "/img/c.png"});
        QCOMPARE(imageFieldNumber(name), number);
        QCOMPARE(imageFileName(name, f), expected);
    }

    void markers() {
        QVERIFY(containsImportMarker(u"abc *import* def"));
        // The closing asterisk belongs to the marker.
        QVERIFY(!containsImportMarker(u"*IMPORT"));
        QVERIFY(containsNumberingMarker(u"x*Numbering*"));
        QVERIFY(startsWithImportMarker(u"*iMpOrT*"));
        // The start is tested without trimming, so one leading blank is enough to fail.
        QVERIFY(!startsWithNumberingMarker(u" *Numbering*"));
    }
};

// Merging needs only strings, so the test runs on a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(TestMerge)
#include "tst_merge.moc"
