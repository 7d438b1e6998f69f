// SPDX-License-Identifier: GPL-3.0-or-later
// The form's import file: the header default, the names read from the file, and the file
// remembered in the user's settings for each form's path.

#include "WriteFile.h"
#include "document/FormDocument.h"
#include "print/ImportSource.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using print::ImportSource;

class TestImportSource : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString write(const char* name, const QByteArray& bytes) {
        return testsupport::writeFile(m_dir.filePath(QLatin1String(name)), bytes);
    }

private slots:
    void init() {
        QFile::remove(m_dir.filePath(QStringLiteral("memory.ini")));
        ImportSource::setMemoryFile(m_dir.filePath(QStringLiteral("memory.ini")));
    }

    void headerByDefault_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("header");
        QTest::newRow(".csv") << "/a/list.csv" << true;
        QTest::newRow(".CSV") << "/a/LIST.CSV" << true;
        QTest::newRow(".txt") << "/a/list.txt" << false;
        QTest::newRow("csv in the folder only") << "/a.csv/list" << false;
        QTest::newRow("none") << "" << false;
        QTest::newRow(".ods") << "/a/list.ods" << true;
        QTest::newRow(".xlsx") << "/a/List.XLSX" << true;
        QTest::newRow(".vcf") << "/a/contacts.vcf" << true;
    }
    void headerByDefault() {
        QFETCH(QString, path);
        QFETCH(bool, header);
        QCOMPARE(print::firstRecordHoldsNamesByDefault(path), header);
        ImportSource source;
        source.choose(path);
        QCOMPARE(source.header(), header);
    }

    void namesFromTheFirstRecord() {
        ImportSource source;
        QSignalSpy changed(&source, &ImportSource::changed);
        source.choose(write("names.csv", "Name;\"Street, No\";;name;City\r\nA;B;C;D;E\r\n"));
        QCOMPARE(changed.count(), 1);
        const print::Fields& names = source.names();
        QCOMPARE(names.name(1), QStringLiteral("Name"));
        QCOMPARE(names.name(2), QStringLiteral("Street, No"));
        QCOMPARE(names.name(3), QString()); // empty
        QCOMPARE(names.name(4), QString()); // "name" again: the first one wins
        QCOMPARE(names.indexOfName(u"city"), 5);
        source.setHeader(false);
        QVERIFY(!source.names().hasNames());
        source.choose(m_dir.filePath(QStringLiteral("missing.csv")));
        QVERIFY(!source.names().hasNames());
        source.choose(m_dir.path()); // a folder
        QVERIFY(!source.names().hasNames());
    }

    // A spreadsheet's first row and an address book's field names name the fields; the sheet
    // chosen gives its own row, and goes with the form's path.
    void namesOfSpreadsheetsAndAddressBooks() {
        const QString folder = QStringLiteral(LUMETTA_FIXTURES "/print/spreadsheets/");
        ImportSource source;
        source.setFormPath(QStringLiteral("/forms/sheet.frm"));
        source.choose(folder + QStringLiteral("addresses.xlsx"));
        QCOMPARE(source.names().name(6), QStringLiteral("Since"));
        QSignalSpy changed(&source, &ImportSource::changed);
        source.setSheet(QStringLiteral("Second"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(source.names().name(1), QStringLiteral("Only"));
        QCOMPARE(source.names().name(6), QString());
        ImportSource later;
        later.setFormPath(QStringLiteral("/forms/sheet.frm"));
        QCOMPARE(later.sheet(), QStringLiteral("Second"));
        QCOMPARE(later.names().name(2), QStringLiteral("here"));
        // Another file starts at its first sheet again.
        source.choose(folder + QStringLiteral("addresses.ods"));
        QCOMPARE(source.sheet(), QString());
        QCOMPARE(source.names().name(1), QStringLiteral("Name"));

        source.choose(folder + QStringLiteral("contacts.vcf"));
        const QStringList expected = {"FN",          "N.family",     "N.given",    "ORG",
                                      "ADR.street",  "ADR.locality", "ADR.region", "ADR.code",
                                      "ADR.country", "TEL",          "EMAIL"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(source.names().name(i + 1), expected[i]);
        QCOMPARE(source.names().indexOfName(u"adr.locality"), 6);
    }

    // A header line of 10 MB and 100,000 columns: the names are bounded, and reading them ends.
    void hugeHeaderIsBounded() {
        QByteArray line;
        for (int i = 0; i < 100000; ++i)
            line += "Column" + QByteArray::number(i) + ",";
        line += QByteArray(10 << 20, 'x') + "\r\nA\r\n";
        ImportSource source;
        source.choose(write("wide.csv", line));
        const print::Fields& names = source.names();
        QCOMPARE(names.name(60), QStringLiteral("Column59"));
        QCOMPARE(names.name(61), QString());
        QCOMPARE(names.indexOfName(u"Column60"), 0);
    }

    // The file goes with the form's path: opening the form brings it back, another form has its
    // own, a new form none, and a file chosen before the first save goes with the saved form.
    void rememberedPerForm() {
        ImportSource source;
        source.setFormPath(QStringLiteral("/forms/a.frm"));
        QCOMPARE(source.path(), QString());
        source.choose(QStringLiteral("/data/a.csv"));
        source.setHeader(false);
        source.setFormPath(QStringLiteral("/forms/b.frm"));
        QCOMPARE(source.path(), QString());
        source.choose(QStringLiteral("/data/b.txt"));
        source.setFormPath(QStringLiteral("/forms/a.frm"));
        QCOMPARE(source.path(), QStringLiteral("/data/a.csv"));
        QVERIFY(!source.header());     // as it was changed
        source.setFormPath(QString()); // New
        QCOMPARE(source.path(), QString());
        source.choose(QStringLiteral("/data/new.csv"));
        source.setFormPath(QStringLiteral("/forms/c.frm")); // first save
        QCOMPARE(source.path(), QStringLiteral("/data/new.csv"));

        // Another run of the program reads the same settings.
        ImportSource later;
        later.setFormPath(QStringLiteral("/forms/b.frm"));
        QCOMPARE(later.path(), QStringLiteral("/data/b.txt"));
        later.setFormPath(QStringLiteral("/forms/c.frm"));
        QCOMPARE(later.path(), QStringLiteral("/data/new.csv"));
        QVERIFY(later.header());
    }

    // A form that merges and has no file remembered takes the file of its own name beside it
    // (.csv first), without writing it to the settings; a remembered file wins, a form without
    // import fields takes none, and neither does a FIFO of that name.
    void fileOfTheSameNameBesideTheForm() {
        QTemporaryDir forms;
        const auto put = [&forms](const char* name, const QByteArray& bytes) {
            return testsupport::writeFile(forms.filePath(QLatin1String(name)), bytes);
        };
        put("labels.frm", "");
        const QString txt = put("labels.txt", "\"Ann\",\"Rome\"\r\n");
        document::FormDocument doc;
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("text");
        e.caption = QStringLiteral("Plain");
        ImportSource& source = ImportSource::of(doc);
        const QString form = forms.filePath(QStringLiteral("labels.frm"));
        source.setFormPath(form);
        QCOMPARE(source.path(), QString()); // nothing to merge

        e.caption = QStringLiteral("*Import*[1]");
        source.setFormPath(QString());
        source.setFormPath(form);
        QCOMPARE(source.path(), txt);
        QVERIFY(!source.header());
        QVERIFY(!ImportSource::remembered(form));

        const QString csv = put("labels.csv", "Name,Town\r\nAnn,Rome\r\n");
        source.setFormPath(QString());
        source.setFormPath(form);
        QCOMPARE(source.path(), csv);
        QVERIFY(source.header());
        QCOMPARE(source.names().name(2), QStringLiteral("Town"));

        // The user's own choice is remembered and wins.
        source.choose(QStringLiteral("/data/other.txt"));
        source.setFormPath(QString());
        source.setFormPath(form);
        QCOMPARE(source.path(), QStringLiteral("/data/other.txt"));

        // A FIFO of the form's name is no file to read.
        const QString fifoForm = forms.filePath(QStringLiteral("pipe.frm"));
        const QByteArray fifo = QFile::encodeName(forms.filePath(QStringLiteral("pipe.csv")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        source.setFormPath(fifoForm);
        QCOMPARE(source.path(), QString());
    }

    // One per document.
    void onePerDocument() {
        document::FormDocument a, b;
        QCOMPARE(&ImportSource::of(a), &ImportSource::of(a));
        QVERIFY(&ImportSource::of(a) != &ImportSource::of(b));
    }

    // A settings file that is no regular file is not read.
    void memoryThatIsADevice() {
        ImportSource::setMemoryFile(QStringLiteral("/dev/zero"));
        QVERIFY(!ImportSource::remembered(QStringLiteral("/forms/a.frm")));
    }
};

QTEST_GUILESS_MAIN(TestImportSource)
#include "tst_importsource.moc"
