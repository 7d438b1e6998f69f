// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: `lumetta print` with spreadsheets and address books as import files; Poppler's
// pdftotext reads the PDFs back. The same 30 addresses written by a spreadsheet program as .csv,
// .ods and .xlsx print the same text; 20 vCards of three versions print 20 address labels.

#include "RunProgram.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::haveTools;
using testsupport::Run;
using testsupport::run;

QString fixture(const QString& name) {
    return QStringLiteral(LUMETTA_FIXTURES "/print/spreadsheets/") + name;
}

Run lumetta(const QStringList& args) {
    return run(QStringLiteral(LUMETTA_PROGRAM), QStringList{"print"} + args);
}

// The dash sends the text to standard output. The exit code isn't looked at: if the conversion
// fails, the text comes back empty and the callers' label counts don't match.
QString text(const QString& pdf) {
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out;
}

// Gives -1 when pdfinfo prints no page count, for example because the PDF is missing, so a failure
// can't be mistaken for a real number of pages.
int pages(const QString& pdf) {
    Run r = run(QStringLiteral("pdfinfo"), {pdf});
    QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(r.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The labels of a PDF's text: blocks separated by empty lines (page breaks too).
QStringList labels(const QString& pdfText) {
    // pdftotext ends each page with a form feed. In "A\n\fB" there is one line break between two
    // labels, so without this replacement the last label of a page would run together with the
    // first of the next.
    QString t = pdfText;
    t.replace(u'\f', u'\n');
    QStringList out;
    // A block ends at two line breaks with nothing but white space between them. The lines within
    // a label are one break apart and so stay together.
    for (const QString& block : t.split(QRegularExpression(QStringLiteral("\n\\s*\n")), Qt::SkipEmptyParts))
        if (!block.trimmed().isEmpty())
            out << block.trimmed();
    return out;
}

} // namespace

// The tests share one temporary folder for the life of the object, so each writes its PDFs under
// names of its own. Two of them check that a file does not exist, which a shared name would upset.
class TestSpreadsheetPdf : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        // A skip in initTestCase() skips every test of the class, so the tests themselves need not
        // ask for the tools.
        if (!haveTools({QStringLiteral("pdfinfo"), QStringLiteral("pdftotext")}))
            QSKIP("Poppler's tools (poppler-utils) are not installed");
    }

    void sameAddressesPrintTheSame() {
        QMap<QString, QString> texts;
        for (const char* suffix : {"csv", "ods", "xlsx"}) {
            const QString pdf = m_dir.filePath(QStringLiteral("addresses-%1.pdf").arg(QLatin1String(suffix)));
            Run r = lumetta({fixture(QStringLiteral("addresses.frm")), "--import",
                             fixture(QStringLiteral("addresses.") + QLatin1String(suffix)), "--output", pdf});
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            QCOMPARE(pages(pdf), 3);
            texts.insert(QLatin1String(suffix), text(pdf));
        }
        // The .csv printout is the yardstick for the other two. Because the whole texts are equal,
        // it is enough to look at the labels of one of them below.
        QCOMPARE(texts.value("ods"), texts.value("csv"));
        QCOMPARE(texts.value("xlsx"), texts.value("csv"));
        const QStringList l = labels(texts.value("xlsx"));
        // QCOMPARE leaves the function when it fails, so the fixed indices below are reached only
        // if all 30 labels are there.
        QCOMPARE(l.size(), 30);
        // Accents, a number with decimals and a date in their formats, a line break, an empty cell.
        QCOMPARE(l[2],
                 QStringLiteral(
                     "José Núñez\n3 Rue de l'Église\nMálaga 01074\n1,437.00 15.03.2024\nFloor 2\nRoom 14"));
        // The note of this record is empty and adds no line. The code 01037 must keep its leading
        // zero, which it would lose if it were taken as a number.
        QCOMPARE(l[1],
                 QStringLiteral("François Lefèvre\n2 Rue de l'Église\nBesançon 01037\n1,335.75 08.02.2024"));
    }

    void otherSheet() {
        const QString pdf = m_dir.filePath(QStringLiteral("second.pdf"));
        // --sheet takes a position here and a name in the next run. With --no-header the first row
        // is printed too instead of being used up as names.
        Run r = lumetta({fixture(QStringLiteral("addresses.frm")), "--import",
                         fixture(QStringLiteral("addresses.xlsx")), "--sheet", "2", "--no-header", "--output",
                         pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(labels(text(pdf)).size(), 2);
        r = lumetta({fixture(QStringLiteral("addresses.frm")), "--import",
                     fixture(QStringLiteral("addresses.ods")), "--sheet", "Nowhere", "--output",
                     m_dir.filePath(QStringLiteral("none.pdf"))});
        // An unknown sheet must fail and list the sheets there are. The run has an output name of
        // its own, as second.pdf already exists.
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.contains(QLatin1String("no sheet \"Nowhere\" (its sheets: Addresses, Second)")),
                 qPrintable(r.err));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("none.pdf"))));
    }

    void damagedSpreadsheetPrintsNothing() {
        QFile good(fixture(QStringLiteral("addresses.xlsx")));
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QString damaged = m_dir.filePath(QStringLiteral("damaged.xlsx"));
        QFile out(damaged);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // An .xlsx file is a ZIP archive, and its directory stands at the end. The first 3000
        // bytes therefore look like a spreadsheet at the start but lack that directory.
        out.write(good.readAll().left(3000));
        // Closing writes out what is still buffered, so the program started below finds all the
        // bytes.
        out.close();
        const QString pdf = m_dir.filePath(QStringLiteral("damaged.pdf"));
        Run r = lumetta({fixture(QStringLiteral("addresses.frm")), "--import", damaged, "--output", pdf});
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.contains(QLatin1String("damaged")), qPrintable(r.err));
        QVERIFY(!QFile::exists(pdf));
    }

    void addressBookPrintsItsCards() {
        const QString pdf = m_dir.filePath(QStringLiteral("contacts.pdf"));
        Run r = lumetta({fixture(QStringLiteral("contacts.frm")), "--import",
                         fixture(QStringLiteral("contacts.vcf")), "--output", pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(pages(pdf), 2);
        const QStringList l = labels(text(pdf));
        QCOMPARE(l.size(), 20);
        QCOMPARE(l[0], QStringLiteral(
                           "Zoë Müller\nMüller & Söhne\nHauptstraße 5\nHinterhaus\n50667 Köln\nGermany"));
        // The comma and the semicolon in this label are characters that vCard uses as separators,
        // so it shows both arriving on paper as text.
        QCOMPARE(l[7],
                 QStringLiteral(
                     "François Lefèvre, Jr.\nAtelier; Lefèvre\n12 rue de l'Église\n25000 Besançon\nFrance"));
        QCOMPARE(l[14], QStringLiteral("José Núñez\nNúñez S.L.\nCalle Mayor 1\n29001 Málaga\nSpain"));
        QCOMPARE(l[15], QStringLiteral("Yuki Nakamura\nNakamura Shōten\n1-2-3 Ginza\n104-0061 Chūō\nJapan"));
    }
};

// A core application without a GUI is enough: the drawing happens in the program that is started,
// not here.
QTEST_GUILESS_MAIN(TestSpreadsheetPdf)
#include "tst_spreadsheetpdf.moc"
