// SPDX-License-Identifier: GPL-3.0-or-later
// The Print Control window and its job in the user's language, through the real widgets and the
// job's message path: its captions, its status lines, a question of the job's checks and the
// summary of a job; and a PDF printed in German, French or Spanish holds exactly the text of the
// one printed in English.

#include "ScriptedDialogs.h"
#include "Translators.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "core/Translation.h"
#include "document/FormDocument.h"
#include "print/ImportSource.h"
#include "print/PrintControlWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace print;

namespace {

// Members are destroyed in reverse order, so the window goes first, while the document, the
// scripted dialogs and the program values it was built with still exist.
struct Window {
    document::FormDocument doc;
    ScriptedDialogs dialogs;
    core::ProgramValues program;
    std::unique_ptr<PrintControlWindow> window;

    // Two columns of five rows give ten labels a sheet, so the three records of printMergedPdf fit
    // on one sheet, as the expected summaries say. The 2 and the 5 also appear in the expected
    // status text.
    explicit Window(const QString& folder) {
        core::SheetFormat f;
        f.leftMargin = 1080;
        f.topMargin = 720;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        f.columnCount = 2;
        f.rowCount = 5;
        doc.setFormat(f);
        program.setLocation(folder + u'/', QStringLiteral("lumetta"));
        window = std::make_unique<PrintControlWindow>(doc, dialogs, program);
        // With the PDF printer chosen the job writes a file. It asks for the file's name through
        // the dialogs, so a test must queue that answer before it clicks Print.
        window->setPrinterName(PrintControlWindow::pdfPrinterName());
        window->show();
    }
    // findChild gives null when no child of type T has this object name, so the name must match an
    // existing widget exactly.
    template <class T> T* child(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
    void text(const QString& caption, double top) {
        core::TextElement& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("text");
        e.caption = caption;
        e.left = 200;
        e.top = top;
        e.foreColor = core::kBlack;
    }
    // The click runs the button's handler before it returns. The tests rely on this: they read the
    // dialogs and the status bar straight afterwards, without waiting.
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
};

// pdftotext's text of a PDF; empty when it cannot be read.
QString pdfText(const QString& pdf) {
    // The arguments go to the program as a list without a shell, so a folder name with spaces
    // needs no quoting. The last "-" sends the text to standard output.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // waitForFinished is also false when the program did not start, or still runs after 30
    // seconds.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A form of two merged lines and a plain one, printed from the window to a PDF with 3 records.
QString printMergedPdf(const QString& folder, const QString& name, QString* summary) {
    // When the records cannot be written the result is an empty name and *summary keeps its old
    // value.
    const QString records = folder + QStringLiteral("/records.csv");
    QFile f(records);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    // The names are spelled as UTF-8 bytes. The literal is split after \xb1 because the "e" that
    // follows is a hex digit and would otherwise be read as part of the escape.
    f.write("Name,Town\r\nZo\xc3\xab M\xc3\xbcller,Z\xc3\xbcrich\r\nJos\xc3\xa9 Nu\xc3\xb1"
            "ez,M\xc3\xa1laga\r\nFran\xc3\xa7ois Lef\xc3\xa8vre,Besan\xc3\xa7on\r\n");
    // Closing flushes the buffered bytes, so the window finds the whole file when it opens it.
    f.close();
    Window w(folder);
    w.text(QStringLiteral("*Import*[Name]"), 200);
    w.text(QStringLiteral("*Import*[Town]"), 500);
    w.text(QStringLiteral("Sheet 1 of ..."), 800);
    // Each answer is queued before the click that asks for it: first the import file for Browse,
    // then the PDF's name for Print.
    w.dialogs.fileAnswers.append(records);
    w.click("Browsebutton");
    const QString pdf = folder + u'/' + name;
    w.dialogs.fileAnswers.append(pdf);
    w.click("Printbutton");
    *summary = w.window->statusBarText();
    return pdf;
}

} // namespace

class TestPrintTranslation : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Fixed screen metrics and font substitutions keep the layout from depending on the machine.
    // Test mode and the memory file in m_dir keep the run away from the user's own settings.
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
        QStandardPaths::setTestModeEnabled(true);
        ImportSource::setMemoryFile(m_dir.filePath(QStringLiteral("import-files.ini")));
    }

    // Qt Test calls this after each test function and each data row, so one row's language does
    // not reach the next.
    void cleanup() { testsupport::removeTranslators(); }

    // The texts are compared whole, with their line breaks and padding spaces. The summary keeps
    // %1 for the PDF's path because its place in the sentence differs: Spanish names the file
    // before the counts.
    void windowAndJobInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("noImportFile");
        QTest::addColumn<QString>("summary");
        QTest::newRow("German") << "de_DE"
                                << "Drucksteuerung"
                                << "Drucker: PDF-Datei"
                                << "Bogenformat:\nSpalten: 2\nZeilen:   5"
                                << "Bitte geben Sie den Dateinamen für den importierten Text an."
                                << "1 Bogen (3 Etiketten) gedruckt in %1";
        QTest::newRow("French") << "fr_FR"
                                << "Contrôle d'impression"
                                << "Imprimante : Fichier PDF"
                                << "Planche :\nColonnes : 2\nLignes :    5"
                                << "Veuillez indiquer le nom du fichier du texte importé."
                                << "Impression de 1 planche (3 étiquettes) dans %1";
        QTest::newRow("Spanish") << "es_ES"
                                 << "Control de impresión"
                                 << "Impresora: Archivo PDF"
                                 << "Hoja:\nColumnas: 2\nFilas:       5"
                                 << "Indique el nombre del archivo del texto importado."
                                 << "Impreso en %1: 1 hoja (3 etiquetas)";
        QTest::newRow("English") << "en_US"
                                 << "Print Control"
                                 << "Printer: PDF file"
                                 << "Paper stock:\nColumns: 2\nRows:      5"
                                 << "Please specify file name for imported text."
                                 << "Printed 1 sheet (3 labels) to %1";
    }

    void windowAndJobInTheLanguage() {
        QFETCH(QString, locale);
        // The translators go in before the window is built, so captions set in its constructor are
        // already translated.
        core::installTranslations(QCoreApplication::applicationDirPath(), QLocale(locale));
        QTemporaryDir dir;
        {
            // The inner block destroys this window before printMergedPdf opens its own.
            Window w(dir.path());
            QFETCH(QString, title);
            QCOMPARE(w.window->windowTitle(), title);
            QFETCH(QString, printer);
            QCOMPARE(w.child<QLabel>("Printerlabel")->text(), printer);
            w.window->activated();
            QFETCH(QString, status);
            QCOMPARE(w.child<QLabel>("Statusbox")->text(), status);
            // A form that merges, printed without an import file: the job's check says so.
            w.text(QStringLiteral("*Import*[1]"), 200);
            // No import file was chosen, so the message comes from the job's check and is caught
            // by the scripted dialogs.
            w.click("Printbutton");
            QFETCH(QString, noImportFile);
            QCOMPARE(w.dialogs.last("message").text, noImportFile);
        }
        QString said;
        const QString pdf = printMergedPdf(dir.path(), QStringLiteral("labels.pdf"), &said);
        QFETCH(QString, summary);
        QCOMPARE(said, summary.arg(pdf));
    }

    // Nothing of the language reaches the labels: the same form and records print the same text.
    void pdfTextIsTheEnglishOne() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir english;
        QString said;
        // The English text is made before a translator is loaded. The two checks after it also
        // rule out an empty result, since two unreadable PDFs would otherwise compare as equal.
        const QString englishText = pdfText(printMergedPdf(english.path(), QStringLiteral("en.pdf"), &said));
        QVERIFY(englishText.contains(QStringLiteral("François Lefèvre")));
        QVERIFY(englishText.contains(QStringLiteral("Sheet 1 of ...")));
        for (const char* locale : {"de_DE", "fr_FR", "es_ES"}) {
            // An empty list would mean that no translation was loaded, and the loop would then
            // compare English with English.
            QVERIFY(!core::installTranslations(QCoreApplication::applicationDirPath(),
                                               QLocale(QString::fromLatin1(locale)))
                         .isEmpty());
            QTemporaryDir dir;
            const QString text = pdfText(printMergedPdf(dir.path(), QStringLiteral("labels.pdf"), &said));
            QVERIFY2(!said.startsWith(QLatin1String("Printed")), locale); // the window spoke the language
            QCOMPARE(text, englishText);
            // Qt Test calls cleanup only after the whole function, so the loop removes each
            // language itself. A check that fails returns early, and Qt Test's own call then
            // removes the translators.
            cleanup();
        }
    }
};

QTEST_MAIN(TestPrintTranslation)
#include "tst_printtranslation.moc"
