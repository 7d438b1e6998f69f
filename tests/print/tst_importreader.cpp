// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Fields.h"
#include "print/ImportReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

using print::ImportReader;

namespace {

// Feeds ImportReader byte strings and files and checks the records it hands back, along with
// separator, encoding and truncation state. Input goes in through setData() or open(); readAll
// then drains it by calling readRecord() until that returns false. Tests interested in a single
// record call readRecord() themselves, because encoding() and recordTruncated() describe the
// record read last. Table-driven tests get their rows from the _data method of the same name.
// Files come from the fixture folder or are written to a temporary directory.
QStringList readAll(ImportReader& reader) {
    QStringList records;
    QString record;
    while (reader.readRecord(record))
        records << record;
    return records;
}

// LUMETTA_FIXTURES has to be a macro holding a string literal, since it is joined to "/print/" at
// compile time.
QString fixture(const char* name) {
    return QStringLiteral(LUMETTA_FIXTURES "/print/") + QString::fromLatin1(name);
}

} // namespace

// Records are compared raw: quotes stay in, and splitting is left to splitFields. Each test makes
// its own reader, so nothing carries over from one test to the next.
class TestImportReader : public QObject {
    Q_OBJECT
private slots:
    // A line break kept inside a quoted field comes out as CR LF whatever the file used, which is
    // why some expected strings hold \r\n where the bytes have \n or \r alone.
    void records_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("quoted lines, one record each")
            << QByteArray("\"Smith\",\"John\"\r\n\"Brown\",\"Ann\"\r\n")
            << QStringList{"\"Smith\",\"John\"", "\"Brown\",\"Ann\""};
        QTest::newRow("quoted field closed on the next line")
            << QByteArray("\"Smith\",\"John\r\nDoe\"\r\n\"Brown\",\"Ann\"\r\n")
            << QStringList{"\"Smith\",\"John\r\nDoe\"", "\"Brown\",\"Ann\""};
        QTest::newRow("plain comma-separated lines, one record each")
            << QByteArray("Smith,John,,12\r\nBrown,Ann,,14\r\n")
            << QStringList{"Smith,John,,12", "Brown,Ann,,14"};
        QTest::newRow("last field unquoted after quoted ones")
            << QByteArray("\"Smith\",\"John\",12\n\"Brown\",\"Ann\",14\n")
            << QStringList{"\"Smith\",\"John\",12", "\"Brown\",\"Ann\",14"};
        QTest::newRow("unclosed quote swallows the rest")
            << QByteArray("\"abc,def\nSmith,John\nBrown,Ann\n")
            << QStringList{"\"abc,def\r\nSmith,John\r\nBrown,Ann"};
        // The quote follows a comma but is also the last character of its line, so it does not
        // carry the record on to the next line.
        QTest::newRow("open quote at the end of a line ends the record (it is a quote)")
            << QByteArray("a,\"\nb\n") << QStringList{"a,\"", "b"};
        // The field opened by the first quote is closed by the one at the line end; the quote
        // before hi has no separator or line end behind it and stays text.
        QTest::newRow("quote inside a quoted field, line ending in a quote")
            << QByteArray("\"say \"hi\"\nnext\n") << QStringList{"\"say \"hi\"", "next"};
        QTest::newRow("quote inside an unquoted field opens nothing")
            << QByteArray("ab\"cd\nef\n") << QStringList{"ab\"cd", "ef"};
        QTest::newRow("quoted field closed mid-line, then unquoted")
            << QByteArray("\"a\r\nb\",c\r\nd\r\n") << QStringList{"\"a\r\nb\",c", "d"};
        QTest::newRow("empty lines are skipped")
            << QByteArray("\r\n\r\na,b\r\n\r\n\r\nc,d\r\n\r\n\r\n") << QStringList{"a,b", "c,d"};
        QTest::newRow("empty line inside a quoted field stays")
            << QByteArray("\"a\r\n\r\nb\"\r\n") << QStringList{"\"a\r\n\r\nb\""};
        // The field is still open, but no further line exists to join, so the final line break is
        // not added to the record.
        QTest::newRow("line break at the very end of an open field")
            << QByteArray("\"a\r\n") << QStringList{"\"a"};
        QTest::newRow("CR only") << QByteArray("one,\"two\rtwo b\"\rthree\r")
                                 << QStringList{"one,\"two\r\ntwo b\"", "three"};
        QTest::newRow("LF only") << QByteArray("a\nb\n\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a,b") << QStringList{"a,b"};
        // Only lines of zero length are skipped; a single blank is content.
        QTest::newRow("blank line is a record") << QByteArray("a\n \nb") << QStringList{"a", " ", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("only line ends") << QByteArray("\r\n\n\r\r") << QStringList{};
        // The length 5 is given because QByteArray would otherwise stop at the first NUL. The
        // expected string is put together from QChars for the same reason.
        QTest::newRow("NUL bytes kept")
            << QByteArray("a\0b\nc", 5) << QStringList{QString(QChar(u'a')) + QChar(0) + u'b', "c"};
    }
    void records() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        ImportReader reader;
        reader.setData(bytes);
        // The end has to be known before the first read: bytes made up of line ends alone are not
        // empty, yet they hold no record.
        QCOMPARE(reader.atEnd(), expected.isEmpty());
        QCOMPARE(readAll(reader), expected);
        QVERIFY(reader.atEnd());
        // Old text is put in first to show that a failed read empties the string and does not
        // leave the previous record in it.
        QString record = QStringLiteral("stale");
        QVERIFY(!reader.readRecord(record));
        QVERIFY(record.isEmpty());
    }

    // The separator follows the first line unless one is forced; the records then carry on over
    // line breaks only inside a quoted field as that separator delimits it.
    void separators_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("forced"); // 0: detect
        QTest::addColumn<int>("separator");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("comma") << QByteArray("a,b;c\n") << 0 << int(',') << QStringList{"a,b;c"};
        QTest::newRow("semicolon") << QByteArray("Name;Street\nPat;1 Elm\n") << 0 << int(';')
                                   << QStringList{"Name;Street", "Pat;1 Elm"};
        QTest::newRow("tab") << QByteArray("Name\tStreet\nPat\t1 Elm\n") << 0 << int('\t')
                             << QStringList{"Name\tStreet", "Pat\t1 Elm"};
        // The comma lies within quotes and does not count, so the semicolon is chosen.
        QTest::newRow("comma only inside quotes")
            << QByteArray("\"Smith, J\";12\n") << 0 << int(';') << QStringList{"\"Smith, J\";12"};
        QTest::newRow("a comma outside quotes wins")
            << QByteArray("a;b;c,d\n") << 0 << int(',') << QStringList{"a;b;c,d"};
        // Two tabs against one semicolon; with no comma outside quotes, the more frequent of the
        // two is taken.
        QTest::newRow("more tabs than semicolons")
            << QByteArray("a\tb;c\td\n") << 0 << int('\t') << QStringList{"a\tb;c\td"};
        // The first line has no separator at all, so the comma is the fallback, even though the
        // second line has a semicolon.
        QTest::newRow("only the first line counts")
            << QByteArray("one\na;b\n") << 0 << int(',') << QStringList{"one", "a;b"};
        QTest::newRow("after a byte order mark")
            << QByteArray("\xef\xbb\xbfx;y\n") << 0 << int(';') << QStringList{"x;y"};
        QTest::newRow("forced tab") << QByteArray("a,b\tc\n") << int('\t') << int('\t')
                                    << QStringList{"a,b\tc"};
        QTest::newRow("forced comma") << QByteArray("a;b\n") << int(',') << int(',') << QStringList{"a;b"};
        // "a";b is a closed field then b: the line ends the record with a semicolon separator...
        QTest::newRow("semicolon: closed field, no carry")
            << QByteArray("\"a\";b\nc;d\n") << 0 << int(';') << QStringList{"\"a\";b", "c;d"};
        // ...and a field opened after a semicolon carries on to its closing quote.
        QTest::newRow("semicolon: open field carries")
            << QByteArray("x;\"a\nb\";c\nd\n") << 0 << int(';') << QStringList{"x;\"a\r\nb\";c", "d"};
        // If the pair after hi closed the field, the first line would end the record. The pairs
        // stay doubled in the result because the reader does not merge them.
        QTest::newRow("doubled quotes do not close a field")
            << QByteArray("\"say \"\"hi\"\" then,\nmore\",x\ny\n") << 0 << int(',')
            << QStringList{"\"say \"\"hi\"\" then,\r\nmore\",x", "y"};
    }
    void separators() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, forced);
        QFETCH(int, separator);
        QFETCH(QStringList, expected);
        ImportReader reader;
        // A forced value of 0 becomes the NUL character, which leaves detection on. The separator
        // is compared before any record is read, so it must be settled once setData() returns.
        reader.setSeparator(char(forced));
        reader.setData(bytes);
        QCOMPARE(int(reader.separator()), separator);
        QCOMPARE(readAll(reader), expected);
    }

    // A byte order mark is dropped also from a file that is not valid UTF-8.
    void byteOrderMarkBeforeWindows1252() {
        ImportReader reader;
        // The single bytes FC and F6 are not valid UTF-8, so the record is decoded as
        // Windows-1252. The mark has to go before that, or it would appear as three characters
        // ahead of the M.
        reader.setData("\xef\xbb\xbfM\xfcller,K\xf6ln\n");
        QCOMPARE(readAll(reader), QStringList{QString::fromUtf8("Müller,Köln")});
    }

    // A record that is valid UTF-8, plain ASCII included, is reported as Utf8; one bad sequence
    // turns the whole record into Windows-1252.
    void encoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("expected");
        const int utf8 = int(ImportReader::Encoding::Utf8), cp1252 = int(ImportReader::Encoding::Windows1252);
        QTest::newRow("ASCII") << QByteArray("abc") << utf8 << "abc";
        QTest::newRow("UTF-8") << QByteArray("M\xc3\xbcller \xe2\x82\xac") << utf8
                               << QString::fromUtf8("Müller €");
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xef\xbb\xbfK\xc3\xb6ln") << utf8 << QString::fromUtf8("Köln");
        QTest::newRow("Windows-1252")
            << QByteArray("M\xfcller \x80 \x93q\x94") << cp1252 << QString::fromUtf8("Müller € “q”");
        // Windows-1252 assigns no character to these five bytes; each becomes the control
        // character of the same value, so nothing is lost or replaced.
        QTest::newRow("unassigned 1252 bytes") << QByteArray("\x81\x8d\x8f\x90\x9d") << cp1252
                                               << QString::fromUtf8("\u0081\u008d\u008f\u0090\u009d");
        // C0 AF is a two-byte spelling of the slash, which UTF-8 forbids because a one-byte form
        // exists.
        QTest::newRow("overlong UTF-8 is 1252")
            << QByteArray("\xc0\xaf") << cp1252 << QString::fromUtf8("À¯");
        // These three bytes would encode U+D800, half of a surrogate pair, which is not valid in
        // UTF-8.
        QTest::newRow("surrogate in UTF-8 is 1252")
            << QByteArray("\xed\xa0\x80") << cp1252 << QString::fromUtf8("í\u00a0€");
        // E2 82 is the start of the euro sign without its last byte.
        QTest::newRow("truncated UTF-8 at the end is 1252")
            << QByteArray("ab\xe2\x82") << cp1252 << QString::fromUtf8("abâ‚");
        QTest::newRow("4-byte UTF-8") << QByteArray("\xf0\x9f\x98\x80") << utf8 << QString::fromUtf8("😀");
    }
    void encoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, expected);
        ImportReader reader;
        reader.setData(bytes);
        QString record;
        QVERIFY(reader.readRecord(record));
        QCOMPARE(int(reader.encoding()), encoding);
        QCOMPARE(record, expected);
    }

    // One invalid byte far into the file makes only its own record Windows-1252.
    void encodingDecidedForEachRecord() {
        QByteArray bytes;
        // The literal is split after \x9f because the e that follows is a hex digit and would
        // become part of the escape. Each line is 12 bytes, so the 20000 lines make 240000 bytes,
        // and the bad byte comes several 64 KiB chunks into the data.
        for (int i = 0; i < 20000; ++i)
            bytes += "Stra\xc3\x9f"
                     "e,12\r\n";
        bytes += "M\xfcller\r\nK\xc3\xb6ln\r\n";
        ImportReader reader;
        reader.setData(bytes);
        QString record;
        QVERIFY(reader.readRecord(record));
        QCOMPARE(reader.encoding(), ImportReader::Encoding::Utf8);
        QCOMPARE(record, QString::fromUtf8("Straße,12"));
        // Counting starts at 1 because the first record has already been read; the next read after
        // the loop is the Windows-1252 one.
        for (int i = 1; i < 20000; ++i)
            QVERIFY(reader.readRecord(record));
        QVERIFY(reader.readRecord(record));
        QCOMPARE(reader.encoding(), ImportReader::Encoding::Windows1252);
        QCOMPARE(record, QString::fromUtf8("Müller"));
        QVERIFY(reader.readRecord(record));
        QCOMPARE(reader.encoding(), ImportReader::Encoding::Utf8);
        QCOMPARE(record, QString::fromUtf8("Köln"));
    }

    // The same through a file: a UTF-8 file with one record of Windows-1252 bytes.
    void oneDamagedRecordInAUtf8File() {
        ImportReader reader;
        QVERIFY(reader.open(fixture("utf8-one-damaged-record.txt")));
        // The extra parentheses keep the commas between the braces from being taken as separate
        // arguments of the QCOMPARE macro.
        QCOMPARE(readAll(reader),
                 (QStringList{QString::fromUtf8("Grâce €"), QString::fromUtf8("Müller, Straße 5"),
                              QString::fromUtf8("Café “Le Coq”")}));
    }

    // What open() says about a file it cannot read.
    void openSaysWhy_data() {
        // The messages are compared in full, so a change of wording in open() has to be made here
        // too.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "/nonexistent/records.txt"
                                 << "The file does not exist.";
        QTest::newRow("folder") << QStringLiteral(LUMETTA_FIXTURES) << "It is a folder, not a file.";
        QTest::newRow("device") << "/dev/null"
                                << "It is not a regular file (a device or a pipe).";
    }
    void openSaysWhy() {
        QFETCH(QString, path);
        QFETCH(QString, error);
        ImportReader reader;
        QString why;
        QVERIFY(!reader.open(path, &why));
        QCOMPARE(why, error);
        QVERIFY(!reader.isOpen());
    }

    void fixtureFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("quoted") << fixture("quoted.txt")
                                << QStringList{"\"Smith\",\"John\",\"12 Main St\"",
                                               "\"Brown\",\"Ann\r\nFlat 2\",\"3 High St\""};
        QTest::newRow("plain") << fixture("plain.txt") << QStringList{"Smith,John,,12", "Brown,Ann,,14"};
        QTest::newRow("cp1252") << fixture("cp1252.txt")
                                << QStringList{"Name,Town", QString::fromUtf8("Müller,Köln € 5")};
        // The expected records equal those of cp1252.txt: neither the encoding nor the byte order
        // mark may leave a trace in the text.
        QTest::newRow("utf8 with BOM")
            << fixture("utf8bom.txt") << QStringList{"Name,Town", QString::fromUtf8("Müller,Köln € 5")};
        QTest::newRow("CR only") << fixture("cronly.txt") << QStringList{"one,\"two\r\ntwo b\"", "three"};
        QTest::newRow("unclosed") << fixture("unclosed.txt")
                                  << QStringList{"\"abc,def\r\nSmith,John\r\nBrown,Ann"};
        QTest::newRow("empty") << fixture("empty.txt") << QStringList{};
    }
    void fixtureFiles() {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        ImportReader reader;
        QString error;
        // This holds for the empty fixture as well: a file without records opens successfully and
        // simply yields none.
        QVERIFY2(reader.open(file, &error), qPrintable(error));
        QCOMPARE(readAll(reader), expected);
    }

    // The records split as the job needs them.
    void recordsSplitIntoFields() {
        ImportReader reader;
        QVERIFY(reader.open(fixture("quoted.txt")));
        QString record;
        print::Fields fields;
        QVERIFY(reader.readRecord(record));
        QCOMPARE(print::splitFields(record, fields), 3);
        QCOMPARE(fields.field(3), QStringLiteral("12 Main St"));
        QVERIFY(reader.readRecord(record));
        // The same Fields object is used again, so the second record's values have to replace
        // those of the first.
        print::splitFields(record, fields);
        QCOMPARE(fields.field(2), QStringLiteral("Ann\r\nFlat 2"));
        QVERIFY(reader.atEnd()); // the trailing blank line is no record
    }

    void onlyRegularFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ImportReader reader;
        QString error;
        QVERIFY(!reader.open(dir.path(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!reader.open(dir.filePath("missing.txt"), &error));
        // This device delivers zero bytes without end, so a reader that accepted it could not
        // reach the end of its input.
        QVERIFY(!reader.open(QStringLiteral("/dev/zero"), &error));
        const QByteArray fifo = QFile::encodeName(dir.filePath("fifo"));
        // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain
        // open would hang the test. Where mkfifo fails, the check is skipped and the test goes on.
        if (::mkfifo(fifo.constData(), 0600) == 0)
            QVERIFY(!reader.open(QString::fromLocal8Bit(fifo), &error)); // and does not block
        QVERIFY(!reader.isOpen());
        QVERIFY(reader.atEnd());
    }

    // An over-long record keeps its first kMaxRecordBytes; the next record starts where it should.
    void overlongRecordIsCut() {
        QTemporaryDir dir;
        const QString path = dir.filePath("long.txt");
        {
            // The enclosing block destroys the QFile, and so flushes and closes it, before the
            // reader opens the same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("first\r\n");
            const QByteArray block(1 << 16, 'x');
            f.write("\"");
            // Blocks are 65536 bytes and a line break follows every second one, so the field runs
            // over lines of 128 KiB, and the limit has to hold across joined lines.
            for (int i = 0; i < 48; ++i) // 3 MiB in a quoted field over many lines
                f.write(block + (i % 2 ? "\r\n" : ""));
            f.write("\",end\r\nlast\r\n");
        }
        ImportReader reader;
        QVERIFY(reader.open(path));
        QString record;
        QVERIFY(reader.readRecord(record));
        QCOMPARE(record, QStringLiteral("first"));
        QVERIFY(!reader.recordTruncated());
        QVERIFY(reader.readRecord(record));
        QVERIFY(reader.recordTruncated());
        // The limit is in bytes while size() counts UTF-16 units; they agree here because the text
        // is ASCII.
        QCOMPARE(record.size(), ImportReader::kMaxRecordBytes);
        QVERIFY(record.startsWith(u"\"xxx"));
        // Cutting does not end the record early: the rest of the quoted field and ",end" are
        // passed over, and the following line is read next.
        QVERIFY(reader.readRecord(record));
        QCOMPARE(record, QStringLiteral("last"));
        QVERIFY(!reader.recordTruncated());
        QVERIFY(!reader.readRecord(record));
    }

    // Cutting a UTF-8 file inside a character leaves no broken character behind.
    void cutOnACharacterBoundary() {
        // The leading a shifts the three-byte euro signs to offsets 1, 4, 7 and so on, which
        // decides where the limit falls within a character.
        QByteArray bytes = "a";
        while (bytes.size() < ImportReader::kMaxRecordBytes + 10)
            bytes += "\xe2\x82\xac";
        ImportReader reader;
        reader.setData(bytes);
        QString record;
        QVERIFY(reader.readRecord(record));
        // Half a character left at the cut would make the bytes invalid UTF-8 and turn the whole
        // record into Windows-1252.
        QCOMPARE(reader.encoding(), ImportReader::Encoding::Utf8);
        QVERIFY(reader.recordTruncated());
        // One unit for the a, plus the whole euro signs that fit. With a limit of 12 bytes, for
        // example, (12 - 1) / 3 gives 3 signs, and the 2 bytes left over are dropped.
        QCOMPARE(record.size(), 1 + (ImportReader::kMaxRecordBytes - 1) / 3);
        QVERIFY(record.endsWith(QChar(0x20AC)));
    }

    // Line ends, quotes and carried lines at every place around the 64 KiB read chunk.
    void chunkBoundaries_data() {
        QTest::addColumn<int>("pad");
        // The range lies on both sides of 65536, so the bytes after the padding move across the
        // chunk edge one step at a time. With 65535, the CR is the last byte of the first chunk
        // and its LF the first of the second; they must still count as one line end.
        for (int pad = 65530; pad <= 65540; ++pad)
            QTest::newRow(qPrintable(QString::number(pad))) << pad;
    }
    void chunkBoundaries() {
        QFETCH(int, pad);
        const QByteArray a(pad, 'a');
        ImportReader reader;
        reader.setData(a + "\r\n\"q\r\nr\",s\r\n\r\nb\r");
        QCOMPARE(readAll(reader), (QStringList{QString::fromLatin1(a), "\"q\r\nr\",s", "b"}));
        // The opening quote moves everything along by one, so here it is pad 65534 that parts CR
        // from LF, this time inside an open field. The reader is loaded again without being
        // closed, and nothing of the previous data may remain.
        reader.setData("\"" + a + "\r\nz\"\r\ny");
        QCOMPARE(readAll(reader), (QStringList{"\"" + QString::fromLatin1(a) + "\r\nz\"", "y"}));
        // A UTF-8 character across the edge of a read chunk is still UTF-8.
        reader.setData(a + "\xe2\x82\xac\n");
        // With pad 65534 the bytes E2 82 end the first chunk and AC begins the next; checking a
        // chunk by itself would wrongly find invalid UTF-8.
        QCOMPARE(readAll(reader), QStringList{QString::fromLatin1(a) + QChar(0x20AC)});
        QCOMPARE(reader.encoding(), ImportReader::Encoding::Utf8);
    }

    void manyShortRecords() {
        QByteArray bytes;
        bytes.reserve(1000000 * 4);
        for (int i = 0; i < 1000000; ++i)
            bytes += "a,b\n";
        ImportReader reader;
        reader.setData(bytes);
        QString record;
        int count = 0;
        while (reader.readRecord(record)) {
            // A plain comparison spares the loop a million QCOMPARE calls; QFAIL returns from the
            // test at the first wrong record.
            if (record != QLatin1String("a,b"))
                QFAIL("wrong record");
            ++count;
        }
        QCOMPARE(count, 1000000);
    }

    void reopenStartsAfresh() {
        ImportReader reader;
        reader.setData("a\nb\n");
        QString record;
        QVERIFY(reader.readRecord(record));
        // The record b is still unread at this point; open() has to discard it, so that the next
        // record is the first one of the file.
        QVERIFY(reader.open(fixture("plain.txt")));
        QVERIFY(reader.readRecord(record));
        QCOMPARE(record, QStringLiteral("Smith,John,,12"));
        // One record of the file is left, yet after close() reading must fail and not deliver it
        // from data already buffered.
        reader.close();
        QVERIFY(!reader.readRecord(record));
    }
};

QTEST_GUILESS_MAIN(TestImportReader)
#include "tst_importreader.moc"
