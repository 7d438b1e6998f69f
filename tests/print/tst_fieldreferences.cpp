// SPDX-License-Identifier: GPL-3.0-or-later
// The fields an import file offers (names or numbers, with a sample record), the references to
// them in captions, and the question asked before a job about captions that hold such a
// reference but are not marked for import.

#include "document/FormDocument.h"
#include "print/FieldReferences.h"

#include "WriteFile.h"

#include <QTemporaryDir>
#include <QTest>

using print::FieldReferences;

namespace {
// Writes a small import file, lets FieldReferences read it, and checks which bracketed references
// in captions then count as fields. The header flag decides what a reference looks like: with a
// header the fields go by name, as in [Name], without one by number from 1, as in [2]. The last
// test passes such fields and a form document to unmarkedReferenceQuestion, which returns an empty
// string when there is nothing to ask. readFields does not report a failed read, so the failure
// cases call read() directly.
FieldReferences readFields(const QTemporaryDir& dir, const QByteArray& bytes, bool header) {
    const QString path = testsupport::writeFile(dir.filePath(QStringLiteral("data.csv")), bytes);
    FieldReferences fields;
    fields.read(path, header);
    return fields;
}
} // namespace

class TestFieldReferences : public QObject {
    Q_OBJECT
private slots:
    void namesOrNumbersWithASample() {
        QTemporaryDir dir;
        // The header " City " must lose its blanks, and the quoted comma in "Hopper, Grace" must
        // not split the field.
        const FieldReferences named =
            readFields(dir, "Name,Street, City \r\n\"Hopper, Grace\",1 Compiler Way,Arlington\r\n", true);
        QCOMPARE(named.count(), 3);
        QVERIFY(named.named());
        QCOMPARE(named.name(3), QStringLiteral("City"));
        QCOMPARE(named.reference(1), QStringLiteral("[Name]"));
        QCOMPARE(named.sample(1), QStringLiteral("Hopper, Grace"));
        QCOMPARE(named.sample(3), QStringLiteral("Arlington"));

        // The semicolon is recognised as the separator without being told. With no header the
        // first line is already a record, and so becomes the sample.
        const FieldReferences numbered =
            readFields(dir, "Grace Hopper;1 Compiler Way\r\nAlan Turing;x\r\n", false);
        QCOMPARE(numbered.count(), 2);
        QVERIFY(!numbered.named());
        QCOMPARE(numbered.reference(2), QStringLiteral("[2]"));
        QCOMPARE(numbered.sample(2), QStringLiteral("1 Compiler Way"));

        FieldReferences none;
        QVERIFY(!none.read(dir.filePath(QStringLiteral("missing.csv")), true));
        QVERIFY(!none.read(dir.path(), true)); // a folder
        // A failed read leaves no fields, and without fields no caption holds a reference, whether
        // by number or by name.
        QCOMPARE(none.count(), 0);
        QCOMPARE(none.firstReferenceIn(u"[1] [Name]"), QString());
    }

    // A spreadsheet offers the fields of the sheet chosen.
    void fieldsOfTheSheetChosen() {
        const QString book = QStringLiteral(LUMETTA_FIXTURES "/print/spreadsheets/addresses.xlsx");
        FieldReferences first;
        QVERIFY(first.read(book, true));
        QCOMPARE(first.name(6), QStringLiteral("Since"));
        FieldReferences second;
        // Only the sheet name makes the difference: the same book read without one offers other
        // fields, at least six of them.
        QVERIFY(second.read(book, true, 0, QStringLiteral("Second")));
        QCOMPARE(second.count(), 2);
        QCOMPARE(second.name(1), QStringLiteral("Only"));
        QCOMPARE(second.sample(1), QStringLiteral("a"));
    }

    void referencesInACaption_data() {
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("reference");
        QTest::newRow("a name") << true << "Dear [Name],"
                                << "[Name]";
        // Names match in any case, but the reference comes back as typed, so that a message can
        // quote the caption.
        QTest::newRow("a name in another case, as typed") << true << "[city]"
                                                          << "[city]";
        // An unknown name does not end the search; it goes on to the next bracket.
        QTest::newRow("the first of several") << true << "[Nobody] [Street]\r\n[Name]"
                                              << "[Street]";
        QTest::newRow("no such name") << true << "[Nobody]"
                                      << "";
        QTest::newRow("numbers do not count where the fields are named") << true << "[1]"
                                                                         << "";
        // The outer bracket opens no valid reference, so the one inside it still has to be found.
        QTest::newRow("a bracket inside") << true << "[[Name]"
                                          << "[Name]";
        QTest::newRow("no closing bracket") << true << "[Name"
                                            << "";
        QTest::newRow("empty brackets") << true << "[]"
                                        << "";
        QTest::newRow("a number of the file") << false << "Item [2]"
                                              << "[2]";
        // The file has three fields, so [4] is past the end; counting from 1 also rules out [0]
        // below.
        QTest::newRow("a number past its fields") << false << "[4]"
                                                  << "";
        QTest::newRow("field 0") << false << "[0]"
                                 << "";
        QTest::newRow("not a number") << false << "[Name]"
                                      << "";
    }
    void referencesInACaption() {
        QFETCH(bool, header);
        QFETCH(QString, caption);
        QFETCH(QString, reference);
        QTemporaryDir dir;
        // Every row reads the same bytes. With header false, "Name,Street,City" is just the first
        // record and only [1] to [3] count.
        const FieldReferences fields = readFields(dir, "Name,Street,City\r\nGrace,Way,Arlington\r\n", header);
        QCOMPARE(fields.firstReferenceIn(caption), reference);
    }

    void questionNamesTheFirstUnmarkedCaption() {
        QTemporaryDir dir;
        // A header line without any record is enough to know the names.
        const FieldReferences fields = readFields(dir, "Name,Street,City\r\n", true);
        document::FormDocument doc;
        const auto text = [&doc](const QString& tag, const QString& caption) {
            core::TextElement& e = doc.createText(doc.nextSlot());
            e.tag = tag;
            e.caption = caption;
        };
        text(QStringLiteral("text"), QStringLiteral("*Import*[Name]")); // marked: merges
        text(QStringLiteral("square"), QStringLiteral("[Name]"));       // a shape's anchor prints no caption
        QCOMPARE(print::unmarkedReferenceQuestion(doc, fields), QString());

        // This is the third text created, hence "Text 3". Its three references make one caption,
        // so the question names the first of them and mentions no others.
        text(QStringLiteral("text"), QStringLiteral("[Name]\r\n[Street]\r\n[City]"));
        QCOMPARE(print::unmarkedReferenceQuestion(doc, fields),
                 QStringLiteral("Text 3 holds [Name] but is not marked for import: print it as typed?"));

        // Of the three captions added here, the first is marked and drops out. The second rotated
        // text and the symbol's caption remain, and give the "2 more captions".
        core::RotatedTextElement& r = doc.createRotated(doc.nextRotated());
        r.caption = QStringLiteral("  *Import*[City]"); // marked: a rotated text's marker counts anywhere
        core::RotatedTextElement& r2 = doc.createRotated(doc.nextRotated());
        r2.caption = QStringLiteral("To [City]");
        text(QStringLiteral("symbol"), QStringLiteral("Name [Street] *Import*")); // marked only at the start
        QCOMPARE(print::unmarkedReferenceQuestion(doc, fields),
                 QStringLiteral("Text 3 holds [Name] but is not marked for import, and 2 more captions like "
                                "it: print them as typed?"));

        // With a file of numbered fields, references by number count.
        const FieldReferences numbered = readFields(dir, "a,b\r\n", false);
        // The captions so far refer to fields by name, which means nothing in a file of numbered
        // fields, so there is no question.
        QCOMPARE(print::unmarkedReferenceQuestion(doc, numbered), QString());
        // The fifth text created, hence "Bar Code 5": the rotated texts are not part of that
        // count. The file has two fields, so [2] is the last valid number.
        text(QStringLiteral("barcode"), QStringLiteral("[2]"));
        QCOMPARE(print::unmarkedReferenceQuestion(doc, numbered),
                 QStringLiteral("Bar Code 5 holds [2] but is not marked for import: print it as typed?"));
    }
};

QTEST_APPLESS_MAIN(TestFieldReferences)
#include "tst_fieldreferences.moc"
