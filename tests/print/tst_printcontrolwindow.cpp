// SPDX-License-Identifier: GPL-3.0-or-later
// The Print Control window offscreen through its real widgets, with scripted dialogs.

#include "LargeXlsx.h"
#include "ScriptedDialogs.h"
#include "core/Fonts.h"
#include "core/ScreenMetrics.h"
#include "document/FormDocument.h"
#include "help/HelpViewer.h"
#include "print/ImportSource.h"
#include "print/Preview.h"
#include "print/PrintControlWindow.h"

#include "print/SheetMap.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace print;

namespace {
// One test's world: a fresh form, scripted dialogs, program values and a shown Print Control
// window. A test queues the dialogs' answers first, then works the real widgets, which it finds by
// object name, and at last reads what the dialogs recorded, the window's status texts and the
// files written to the temporary folder. The window was built on the form, the dialogs and the
// program values, so it is declared after them and is destroyed before them.
struct Fixture {
    document::FormDocument doc;
    ScriptedDialogs dialogs;
    core::ProgramValues program;
    QTemporaryDir dir;
    std::unique_ptr<PrintControlWindow> window;

    // The grid of 2 columns by 5 rows gives 10 labels a sheet, and many expected numbers below
    // rest on that: 12 records fill 2 sheets, 3 sheets make 30 labels. Whoever changes it must
    // work those numbers out again. The crop marks are set here because layoutAndMenus expects the
    // window to take its check box from the form.
    Fixture() {
        core::SheetFormat f;
        f.leftMargin = 1080;
        f.topMargin = 720;
        f.labelWidth = 5040;
        f.labelHeight = 2880;
        f.columnCount = 2;
        f.rowCount = 5;
        f.cropMarks = 1;
        doc.setFormat(f);
        // The program's folder is the temporary one. importFileChoice compares it with the folder
        // in which the file dialog opens.
        program.setLocation(dir.path() + u'/', QStringLiteral("lumetta"));
        window = std::make_unique<PrintControlWindow>(doc, dialogs, program);
        // With the PDF printer a job asks for a file through the scripted dialogs and needs no
        // print system. The tests about a silent printer set another name afterwards.
        window->setPrinterName(PrintControlWindow::pdfPrinterName());
        window->show();
        // Waits for the window to be on the screen, because the tests go on to read its widgets'
        // visibility, focus and geometry.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Looks the widget up by type and object name at any depth. The result is null when the window
    // has no such widget, and most callers use it without a check, so a renamed widget must be
    // renamed in the tests too.
    template <class T> T* child(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    // Puts a text into the next free slot of the side the form is showing, so a test calls
    // showSide(Back) first to get it on the back. The offset of 200 twips from the label's corner
    // is part of the position that startAtLabelFromTheMap works out.
    void text(const QString& caption) {
        int slot = doc.nextSlot();
        core::TextElement& e = doc.createText(slot);
        e.tag = QStringLiteral("text");
        e.caption = caption;
        e.left = 200;
        e.top = 200;
        e.foreColor = core::kBlack;
    }
    // Writes records.txt with one quoted field a record, "Name1" to "NameN", and returns its path.
    // A count of 0 leaves an empty file. Every call uses the same name, so a second call in one
    // test replaces the first file. The QFile closes on return, which puts the records on disk
    // before the window reads them.
    QString importFile(int records) {
        QString path = dir.filePath(QStringLiteral("records.txt"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        for (int i = 1; i <= records; ++i)
            f.write(QStringLiteral("\"Name%1\"\r\n").arg(i).toUtf8());
        return path;
    }
};

// Asks pdfinfo for the number of pages. The result is -1 when the program cannot be started, does
// not end within 30 s or prints no page line, so a comparison with a real count then fails instead
// of passing by chance.
int pdfPages(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return -1;
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // A line such as "Pages:           2" loses its six-character label, then the blanks, and
    // gives 2.
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}
// pdfinfo's page size in points ("612 x 792"); empty when it cannot be read.
QString pdfPageSize(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return QString();
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    // "Page size:" is ten characters long: from "Page size:      612 x 792 pts (letter)" the cut
    // leaves "612 x 792 pts (letter)", and the part before " pts" is the result.
    for (const QString& line : out.split(u'\n'))
        if (line.startsWith(QLatin1String("Page size:")))
            return line.mid(10).trimmed().section(QLatin1String(" pts"), 0, 0);
    return QString();
}
} // namespace

// Each private slot is a test that Qt Test calls in the order of declaration; a slot ending in
// _data supplies the rows for the test of the same name. The temporary folder is a member because
// it has to outlive the single fixtures: it holds the list of remembered import files and the
// large spreadsheet that is still needed after its fixture is gone.
class TestPrintControlWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_memory;
private slots:
    // Runs once before the tests. The fixed 15 twips per pixel make the expected pixel positions
    // independent of the screen.
    void initTestCase() {
        core::ScreenMetrics::instance().setFixed(15, 15);
        core::installFontSubstitutions();
        // Test mode moves Qt's writable standard locations away from the user's own. The list of
        // import files is sent to the temporary folder for the same reason: a run neither reads
        // nor changes what the user's program remembers.
        QStandardPaths::setTestModeEnabled(true);
        ImportSource::setMemoryFile(m_memory.filePath(QStringLiteral("import-files.ini")));
    }

    // Checks captions, start values, positions and menus by object name. The ampersands belong to
    // the expected texts, so a changed access key fails here as well as a changed word.
    void layoutAndMenus() {
        Fixture fx;
        QCOMPARE(fx.window->windowTitle(), QStringLiteral("Print Control"));
        QCOMPARE(fx.child<QLabel>("Label1_12")->text(), QStringLiteral("Text Import File Name"));
        QCOMPARE(fx.child<QLabel>("Label1_11")->text(), QStringLiteral("Number of Sheets"));
        QCOMPARE(fx.child<QPushButton>("Browsebutton")->text(), QStringLiteral("&Browse"));
        QCOMPARE(fx.child<QPushButton>("Printbutton")->text(), QStringLiteral("&Print"));
        QCOMPARE(fx.child<QPushButton>("Setupbutton")->text(), QStringLiteral("Printer Set&up"));
        QCOMPARE(fx.child<QPushButton>("Stopbutton")->text(), QStringLiteral("&STOP"));
        QCOMPARE(fx.child<QPushButton>("Closebutton")->text(), QStringLiteral("&Close"));
        QCOMPARE(fx.child<QCheckBox>("markercheck")->text(), QStringLiteral("&Crop Marks"));
        QVERIFY(fx.child<QCheckBox>("markercheck")->isChecked()); // the form's cropMarks
        QCOMPARE(fx.child<QLineEdit>("Field11")->text(), QStringLiteral("1"));
        QCOMPARE(fx.child<QLineEdit>("Field11")->maxLength(), 4);
        // Positions in twips at 15 twips per pixel: the print button at (5400, 420).
        QCOMPARE(fx.child<QPushButton>("Printbutton")->geometry(), QRect(360, 28, 89, 27));
        // At 15 twips per pixel these are 300 and 420 twips for the corner and 3975 by 315 twips
        // for the size. The panel's top is level with the print button's.
        QCOMPARE(fx.child<QLabel>("Filepanel")->geometry(), QRect(20, 28, 265, 21));
        QVERIFY(fx.child<QProgressBar>("Progress"));
        QCOMPARE(fx.child<QLabel>("Printerlabel")->text(), QStringLiteral("Printer: PDF file"));

        // One menu command: the action's object name, its caption and its shortcut.
        struct Item {
            const char* name;
            QString text;
            QKeySequence key;
        };
        // An empty key sequence is an expectation too: a shortcut given to Exit or Online Help
        // would fail the comparison.
        const Item items[] = {
            {"printmenu", QStringLiteral("&Print"), QKeySequence(QStringLiteral("Ctrl+P"))},
            {"mnuStop", QStringLiteral("&Stop Print"), QKeySequence(QStringLiteral("Ctrl+S"))},
            {"printersetupmenu", QStringLiteral("Printer Set&up"), QKeySequence(QStringLiteral("Ctrl+U"))},
            {"exitmenu", QStringLiteral("E&xit"), QKeySequence()},
            {"helpsubmenu", QStringLiteral("Online &Help"), QKeySequence()},
        };
        for (const Item& i : items) {
            QAction* a = fx.action(i.name);
            // Stops before the pointer is used, and the failure message names the action that was
            // not found.
            QVERIFY2(a, i.name);
            QCOMPARE(a->text(), i.text);
            QCOMPARE(a->shortcut(), i.key);
        }
        QCOMPARE(fx.window->findChild<QMenu*>(QStringLiteral("filemenu"))->title(), QStringLiteral("&File"));
        QCOMPARE(fx.window->findChild<QMenu*>(QStringLiteral("helpmenu"))->title(), QStringLiteral("&Help"));
    }

    void statusLinesOnActivation() {
        Fixture fx;
        // Calls the handler directly, so the test does not depend on the window system really
        // activating the window.
        fx.window->activated();
        QCOMPARE(fx.window->statusText(), QStringLiteral("Paper stock:\r\nColumns: 2\r\nRows:      5\r\n"));
        // The label shows the same lines with plain line feeds and without the closing line break
        // that statusText() keeps.
        QCOMPARE(fx.child<QLabel>("Statusbox")->text(),
                 QStringLiteral("Paper stock:\nColumns: 2\nRows:      5"));
    }

    // The Sides box: a form with a back prints a back page after its front; "One" the fronts only.
    void sidesBoxChoosesTheBackPages_data() {
        // "side" is an index into the Sides box. The fourth entry, turning the stack by hand, has
        // no row here; the test checks its caption.
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("pages");
        QTest::newRow("One") << 0 << 1;
        QTest::newRow("Two, long edge") << 1 << 2;
        QTest::newRow("Two, short edge") << 2 << 2;
    }
    void sidesBoxChoosesTheBackPages() {
        QFETCH(int, side);
        QFETCH(int, pages);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        Fixture fx;
        fx.text(QStringLiteral("Front"));
        // From here on text() writes to the back, which makes this a form with two sides. The
        // front already has its text.
        fx.doc.showSide(document::Side::Back);
        fx.text(QStringLiteral("Back"));
        auto* box = fx.child<QComboBox>("Sidesbox");
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->itemText(3), QStringLiteral("Two, turn the stack by hand"));
        box->setCurrentIndex(side);
        const QString pdf = fx.dir.filePath(QStringLiteral("sides.pdf"));
        // The answer must be waiting before the click: the click runs the whole job, and the file
        // dialog comes up inside it. When the click returns, the PDF is complete and can be
        // counted.
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QCOMPARE(pdfPages(pdf), pages);
    }

    // A job that printed one row for a row count of 0 leaves 1 in the form: the status lines of
    // the next activation, and anything else that reads the form, show what was printed.
    void countBelowOneIsKeptInTheForm() {
        Fixture fx;
        core::SheetFormat f = fx.doc.format();
        f.rowCount = 0;
        fx.doc.setFormat(f);
        fx.text(QStringLiteral("Card"));
        // The counter is connected after the row count was set to 0, so that change is not
        // counted. The one change expected below is the job writing its corrected count back to
        // the form.
        int formatChanges = 0;
        QObject::connect(&fx.doc, &document::FormDocument::formatChanged,
                         [&formatChanges] { ++formatChanges; });
        fx.dialogs.fileAnswers.append(fx.dir.filePath(QStringLiteral("rows.pdf")));
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        // 2 columns by the one row that was printed make 2 labels.
        QCOMPARE(fx.window->statusBarText(), QStringLiteral("Printed 1 sheet (2 labels) to ") +
                                                 fx.dir.filePath(QStringLiteral("rows.pdf")));
        QCOMPARE(fx.doc.format().rowCount, std::int16_t(1));
        QCOMPARE(fx.doc.format().columnCount, std::int16_t(2));
        QCOMPARE(fx.doc.format().labelWidth, 5040.f); // the rest of the format as it was
        QCOMPARE(formatChanges, 1);
        fx.window->activated();
        QCOMPARE(fx.window->statusText(), QStringLiteral("Paper stock:\r\nColumns: 2\r\nRows:      1\r\n"));
    }

    // Typed letters, dots and signs are dropped, although the window itself puts "..." into this
    // box when an import file is chosen: the filter works on keys, not on text set by the program.
    // "1a2.-3" leaves "123", Backspace makes it "12", and of "3456" just two digits still fit.
    void sheetsBoxKeyFilter() {
        Fixture fx;
        QLineEdit* box = fx.child<QLineEdit>("Field11");
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1a2.-3"));
        QCOMPARE(box->text(), QStringLiteral("123"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QTest::keyClicks(box, QStringLiteral("3456"));
        QCOMPARE(box->text(), QStringLiteral("1234")); // at most four characters
    }

    void sheetsBoxSelectsAllOnFocus() {
        Fixture fx;
        QLineEdit* box = fx.child<QLineEdit>("Field11");
        box->setText(QStringLiteral("25"));
        // The focus goes elsewhere first, so that the box really receives it on the next line;
        // setting the focus on a widget that already has it brings no focus event and no
        // selection.
        fx.child<QPushButton>("Printbutton")->setFocus();
        box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(box->selectedText(), QStringLiteral("25"));
    }

    // A text that holds a field name of the chosen file but is not marked for import is asked
    // about before anything is written: Cancel prints nothing, OK prints it as typed.
    void unmarkedFieldNameIsAskedAbout() {
        Fixture fx;
        // The question names the first field it finds, [Name], although this text holds two more.
        // The second text is marked for import, so the form does take an import file.
        fx.text(QStringLiteral("[Name]/[Street]/[City]"));
        fx.text(QStringLiteral("*Import*[City]"));
        const QString csv = fx.dir.filePath(QStringLiteral("addresses.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Name,Street,City\r\nGrace Hopper,1 Compiler Way,Arlington\r\n");
        f.close();
        fx.dialogs.fileAnswers.append(csv);
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        // Forgets the file dialog of the Browse click, so that the call count below covers the
        // print click alone.
        fx.dialogs.reset();
        fx.dialogs.messageAnswers.append(core::MsgResult::Cancel);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        // One call in all means that Cancel ended the job at the question, before the dialog that
        // asks for the output file.
        QCOMPARE(fx.dialogs.calls.size(), 1);
        QCOMPARE(fx.dialogs.calls[0].text,
                 QStringLiteral("Text 1 holds [Name] but is not marked for import: print it as typed?"));
        QCOMPARE(fx.dialogs.calls[0].buttons, core::MsgButtons::OkCancel);

        const QString pdf = fx.dir.filePath(QStringLiteral("typed.pdf"));
        // The same click again, now with OK: the question comes once more, since the first answer
        // was not remembered, and after it the file dialog.
        fx.dialogs.reset();
        fx.dialogs.messageAnswers.append(core::MsgResult::Ok);
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QCOMPARE(fx.dialogs.count("message"), 1);
        QVERIFY(QFile::exists(pdf));
    }

    // The panel and the Browse button open the same dialog; the test uses one of them to choose
    // and the other to cancel. A chosen file sets the sheet count to "...", meaning as many sheets
    // as the records fill.
    void importFileChoice() {
        Fixture fx;
        QLabel* panel = fx.child<QLabel>("Filepanel");
        QLineEdit* sheets = fx.child<QLineEdit>("Field11");
        fx.dialogs.fileAnswers.append(QStringLiteral("/data/addresses.txt"));
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(fx.dialogs.count("open"), 1);
        // The first choice of the dialog, the one it starts on, shows every kind of import file.
        const QStringList filter = fx.dialogs.last("open").file.filter.split(u'|');
        // The filter is a list of captions and patterns in turn, separated by bars: entry 0 is the
        // first caption, entry 1 its patterns, which are separated by semicolons.
        QVERIFY(filter.size() >= 2);
        QCOMPARE(filter[0], QStringLiteral("Import files (*.txt *.csv *.ods *.xlsx *.vcf)"));
        // The names mix upper and lower case, and QDir::match ignores case, so "Book.XLSX" counts
        // as a match for "*.xlsx".
        for (const char* name :
             {"addresses.txt", "Addresses.CSV", "sheet.csv", "book.ods", "Book.XLSX", "contacts.vcf"})
            QVERIFY2(QDir::match(filter[1].split(u';'), QString::fromLatin1(name)), name);
        // The form's own kind of file must stay out of the first choice; "All files" still lets
        // the user reach it.
        QVERIFY(!QDir::match(filter[1].split(u';'), QStringLiteral("form.frm")));
        QVERIFY(fx.dialogs.last("open").file.filter.contains(QStringLiteral("All files (*)|*")));
        QVERIFY(fx.dialogs.last("open").file.filter.contains(
            QStringLiteral("Spreadsheets (*.ods *.xlsx)|*.ods;*.xlsx|")));
        QVERIFY(fx.dialogs.last("open").file.filter.contains(QStringLiteral("Address books (*.vcf)|*.vcf|")));
        QCOMPARE(fx.dialogs.last("open").file.directory, fx.program.appDirectory);
        QCOMPARE(panel->text(), QStringLiteral("/data/addresses.txt"));
        QCOMPARE(sheets->text(), QStringLiteral("..."));
        // Cancel clears the file and puts "..." back to 1.
        fx.dialogs.fileAnswers.append(std::nullopt);
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        QCOMPARE(panel->text(), QString());
        QCOMPARE(sheets->text(), QStringLiteral("1"));
    }

    // The header box follows the kind of file chosen (on for .csv) and can be changed; the
    // copies list names the fields of a file whose first record holds the names.
    void headerAndCopiesFollowTheFile() {
        // Entry n of the copies list stands for field n, so entry 2 is field 2 with or without a
        // name. Without a file the entries are bare numbers; with a names record each has the
        // field's name after its number.
        Fixture fx;
        QCheckBox* header = fx.child<QCheckBox>("Headercheck");
        QComboBox* copies = fx.child<QComboBox>("Copiesbox");
        QVERIFY(header && copies);
        QCOMPARE(header->text(), QStringLiteral("First record holds field &names"));
        QVERIFY(!header->isChecked());
        QCOMPARE(copies->count(), 16);
        QCOMPARE(copies->itemText(2), QStringLiteral("2"));
        // The extension is in capitals on purpose: ".CSV" has to switch the header box on just as
        // ".csv" does.
        const QString csv = fx.dir.filePath(QStringLiteral("list.CSV"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Name;Copies\r\nA;2\r\n");
        f.close();
        fx.dialogs.fileAnswers.append(csv);
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        QVERIFY(header->isChecked());
        QCOMPARE(copies->itemText(1), QStringLiteral("1  Name"));
        QCOMPARE(copies->itemText(2), QStringLiteral("2  Copies"));
        // Without a names record the first record is data, so the list goes back from "2  Copies"
        // to "2". The form's import source has to learn of the change as well, because that is
        // what the job reads.
        header->setChecked(false);
        QCOMPARE(copies->itemText(2), QStringLiteral("2"));
        QVERIFY(!ImportSource::of(fx.doc).header());
        fx.dialogs.fileAnswers.append(fx.importFile(3));
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        QVERIFY(!header->isChecked());
    }

    // A large spreadsheet is read on a worker: the window answers meanwhile, says so, and waits
    // with the commands that print; the sheets and field names appear when the read is done.
    void largeSpreadsheetReadOnAWorker() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[Name] [Town]"));
        const QString big = fx.dir.filePath(QStringLiteral("big.xlsx"));
        // The count is this large so that the read is still running when the click returns. With a
        // small file the checks on the state in between would find it already over.
        QVERIFY(testsupport::writeLargeXlsx(big, 150000));
        // The source belongs to the form and is the same object before and after the choice, so
        // one reference taken here can follow the whole read.
        const ImportSource& source = ImportSource::of(fx.doc);
        QComboBox* box = fx.child<QComboBox>("Sheetbox");
        QPushButton* printButton = fx.child<QPushButton>("Printbutton");
        fx.dialogs.fileAnswers.append(big);
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        // Back at once, with the read still going on.
        QVERIFY(source.reading());
        // While the read goes on, the status bar, the busy cursor and the two disabled buttons
        // have to agree. The sheet list is still empty and the copies list has no names, since
        // both come out of the file.
        QVERIFY2(fx.window->statusBarText().contains(QLatin1String("Reading the import file")),
                 qPrintable(fx.window->statusBarText()));
        QCOMPARE(fx.window->cursor().shape(), Qt::BusyCursor);
        QVERIFY(!printButton->isEnabled());
        QVERIFY(!fx.child<QPushButton>("Previewbutton")->isEnabled());
        QCOMPARE(box->count(), 0);
        QCOMPARE(fx.child<QComboBox>("Copiesbox")->itemText(1), QStringLiteral("1"));
        // The window takes input meanwhile.
        QLineEdit* sheetsField = fx.child<QLineEdit>("Field11");
        // Typing shows that the window still takes input, and it also replaces the "..." set by
        // the choice with 1. That is why the job at the end prints one sheet and not the whole
        // spreadsheet.
        sheetsField->clear();
        QTest::keyClicks(sheetsField, QStringLiteral("1"));
        QCOMPARE(sheetsField->text(), QStringLiteral("1"));
        QVERIFY(source.reading());

        // The macro runs the event loop while it waits, which lets the worker's result reach the
        // window. The bound of 120 s leaves room for slow machines.
        QTRY_VERIFY_WITH_TIMEOUT(!source.reading(), 120000);
        QCOMPARE(source.readError(), QString());
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), QStringLiteral("Big"));
        QCOMPARE(box->itemText(1), QStringLiteral("Other"));
        QCOMPARE(fx.child<QComboBox>("Copiesbox")->itemText(2), QStringLiteral("2  Town"));
        QVERIFY(printButton->isEnabled());
        QVERIFY(fx.child<QPushButton>("Previewbutton")->isEnabled());
        QVERIFY(!fx.window->statusBarText().contains(QLatin1String("Reading")));
        QVERIFY(fx.window->cursor().shape() != Qt::BusyCursor);

        // One sheet of it prints from the records read.
        const QString pdf = fx.dir.filePath(QStringLiteral("big.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(printButton, Qt::LeftButton);
        QCOMPARE(fx.dialogs.count("message"), 0);
        // One sheet of the fixture's 2 by 5 grid is 10 labels.
        QVERIFY2(fx.window->statusBarText().contains(QLatin1String("(10 labels")),
                 qPrintable(fx.window->statusBarText()));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QProcess p;
            // The "-" sends the text to standard output instead of to a file.
            p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            const QString text = QString::fromLocal8Bit(p.readAllStandardOutput());
            // The sheet must hold record 1 and record 10 and nothing of record 11, which would be
            // the first one on the next sheet.
            QVERIFY2(text.contains(QLatin1String("Name 1 Town 1")) &&
                         text.contains(QLatin1String("Name 10 Town 10")) &&
                         !text.contains(QLatin1String("Name 11")),
                     qPrintable(text));
        }
    }

    // A second file chosen while the first is read wins: the first one's result, when it comes,
    // changes nothing. A window closed, or a form closed, while a read goes on is safe.
    void secondFileWinsAndClosingIsSafe() {
        const QString folder = QStringLiteral(LUMETTA_FIXTURES "/print/spreadsheets/");
        QString big;
        {
            Fixture fx;
            fx.text(QStringLiteral("*Import*[Name]"));
            // Written to the class's folder and not to the fixture's, because it is needed again
            // after the fixture and its folder are gone.
            big = m_memory.filePath(QStringLiteral("big.xlsx"));
            QVERIFY(testsupport::writeLargeXlsx(big, 150000));
            QComboBox* box = fx.child<QComboBox>("Sheetbox");
            fx.dialogs.fileAnswers.append(big);
            QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
            QVERIFY(ImportSource::of(fx.doc).reading());
            fx.dialogs.fileAnswers.append(folder + QStringLiteral("addresses.xlsx"));
            QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
            // The small spreadsheet is already read when the click returns, although the large one
            // was still being read when it was chosen.
            QVERIFY(!ImportSource::of(fx.doc).reading());
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->itemText(0), QStringLiteral("Addresses"));
            // The first read ends (or stops) on the worker, and its result is dropped.
            QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
            QCoreApplication::processEvents();
            QCOMPARE(box->itemText(0), QStringLiteral("Addresses"));
            QCOMPARE(fx.child<QComboBox>("Copiesbox")->itemText(6), QStringLiteral("6  Since"));
            QCOMPARE(ImportSource::of(fx.doc).path(), folder + QStringLiteral("addresses.xlsx"));
            // The line about reading has to go as well, although the read that caused it ended
            // after the second choice.
            QVERIFY(fx.window->statusBarText().isEmpty());
            QVERIFY(fx.child<QPushButton>("Printbutton")->isEnabled());

            // The window closed while the form's file is read: the read ends, and the next
            // window shows what it found.
            fx.dialogs.fileAnswers.append(big);
            QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
            QVERIFY(ImportSource::of(fx.doc).reading());
            // Destroys the window alone. The form stays, and with it the import source that is
            // reading, so the read can still come to its end without a window to report to.
            fx.window.reset();
            QTRY_VERIFY_WITH_TIMEOUT(!ImportSource::of(fx.doc).reading(), 120000);
            // A second window on the same form fills its sheet list from the finished read when it
            // is built; nothing is chosen again here.
            PrintControlWindow again(fx.doc, fx.dialogs, fx.program);
            again.show();
            QComboBox* sheets = again.findChild<QComboBox*>(QStringLiteral("Sheetbox"));
            QCOMPARE(sheets->count(), 2);
            QCOMPARE(sheets->itemText(1), QStringLiteral("Other"));
        }
        // The form closed while its file is read (the spreadsheet changed, so it is read anew).
        QFile::remove(big);
        // Another count makes this a different file from the one read before. If the earlier
        // result were used again, the next check would find no read going on.
        QVERIFY(testsupport::writeLargeXlsx(big, 150001));
        auto doc = std::make_unique<document::FormDocument>();
        ImportSource::of(*doc).choose(big);
        QVERIFY(ImportSource::of(*doc).reading());
        // Destroys the form, and its import source with it, in the middle of the read. Waiting for
        // the pool and handling the events afterwards brings out a result that would still be
        // delivered to the destroyed objects.
        doc.reset();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
        QCoreApplication::processEvents();
        QFile::remove(big);
    }

    // A spreadsheet's sheets are listed, the one chosen gives the records that print; a text file
    // has no sheets.
    void sheetListFollowsTheFile() {
        Fixture fx;
        // Both field names exist on the second sheet of the spreadsheet, so the text can be filled
        // from that sheet's names record.
        fx.text(QStringLiteral("*Import*[Only]-[here]"));
        QComboBox* box = fx.child<QComboBox>("Sheetbox");
        QVERIFY(box);
        QVERIFY(!box->isEnabled());
        fx.dialogs.fileAnswers.append(QStringLiteral(LUMETTA_FIXTURES "/print/spreadsheets/addresses.xlsx"));
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        QVERIFY(fx.child<QCheckBox>("Headercheck")->isChecked());
        QVERIFY(box->isEnabled());
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->itemText(0), QStringLiteral("Addresses"));
        QCOMPARE(box->currentText(), QStringLiteral("Addresses"));
        QCOMPARE(fx.child<QComboBox>("Copiesbox")->itemText(6), QStringLiteral("6  Since"));
        box->setFocus();
        // The arrow key chooses the next sheet as a user would. The form's source has to take the
        // new sheet, and the copies list has to show that sheet's fields.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(ImportSource::of(fx.doc).sheet(), QStringLiteral("Second"));
        QCOMPARE(fx.child<QComboBox>("Copiesbox")->itemText(1), QStringLiteral("1  Only"));
        const QString pdf = fx.dir.filePath(QStringLiteral("second.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QCOMPARE(fx.dialogs.count("message"), 0);
        QVERIFY(fx.window->statusBarText().contains(QLatin1String("(1 label")));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            // The second sheet's one record has "a" under Only and "b" under here, so
            // "[Only]-[here]" prints as "a-b".
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed(), QStringLiteral("a-b"));
        }
        // A text file after a spreadsheet must empty and disable the list and also clear the sheet
        // name in the source, or the old sheet would stay attached to a file that has none.
        fx.dialogs.fileAnswers.append(fx.importFile(3));
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        QCOMPARE(box->count(), 0);
        QVERIFY(!box->isEnabled());
        QCOMPARE(ImportSource::of(fx.doc).sheet(), QString());
    }

    // Names and copies from the window's controls reach the printed PDF: ten records of two
    // copies fill two sheets; the names' record would make it a third when printed.
    void headerAndCopiesPrint_data() {
        // 10 records of 2 copies are 20 labels, which fill 2 sheets of 10 exactly. With no place
        // left on the second sheet, whatever the names' record adds shows up as a third page.
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("pages");
        QTest::newRow("names not printed") << true << 2;
        QTest::newRow("names printed as a record") << false << 3;
    }
    void headerAndCopiesPrint() {
        QFETCH(bool, header);
        QFETCH(int, pages);
        Fixture fx;
        fx.text(QStringLiteral("*Import*[Name]"));
        const QString csv = fx.dir.filePath(QStringLiteral("list.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Name,Copies\r\n");
        for (int i = 1; i <= 10; ++i)
            f.write(QStringLiteral("N%1,2\r\n").arg(i).toLatin1());
        f.close();
        fx.dialogs.fileAnswers.append(csv);
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        // Set after the file was chosen, because choosing a .csv file switches the box on by
        // itself.
        fx.child<QCheckBox>("Headercheck")->setChecked(header);
        QComboBox* copies = fx.child<QComboBox>("Copiesbox");
        // Entry 2 is the field that holds the number of copies, 2 in every data record.
        copies->setCurrentIndex(2);
        const QString pdf = fx.dir.filePath(QStringLiteral("copies.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QCOMPARE(fx.dialogs.count("message"), 0);
        QVERIFY(QFile::exists(pdf));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPages(pdf), pages);
    }

    // A window opened for a form whose import file is known offers it again.
    void rememberedFileIsOffered() {
        document::FormDocument doc;
        auto& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("text");
        e.caption = QStringLiteral("*Import*[1]");
        // The file is chosen before a window exists, so what the window shows can come from
        // nowhere but the form's import source.
        ImportSource::of(doc).choose(QStringLiteral("/data/list.csv"));
        ScriptedDialogs dialogs;
        core::ProgramValues program;
        PrintControlWindow window(doc, dialogs, program);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Filepanel"))->text(),
                 QStringLiteral("/data/list.csv"));
        QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Field11"))->text(), QStringLiteral("..."));
        QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("Headercheck"))->isChecked());
        // A form without merge fields is not offered a file it would refuse.
        document::FormDocument plain;
        // This form has the same file in its source but no text marked for import, so its window
        // leaves the file panel empty.
        ImportSource::of(plain).choose(QStringLiteral("/data/list.csv"));
        PrintControlWindow other(plain, dialogs, program);
        QCOMPARE(other.findChild<QLabel*>(QStringLiteral("Filepanel"))->text(), QString());
    }

    void printerSetupCopiesRule_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("message");
        QTest::newRow("one copy") << 1 << false;
        QTest::newRow("two copies") << 2 << true;
    }
    // The set-up dialog may answer with a number of copies, but more than one of them brings the
    // message that copies are set in this window. One copy passes without a word.
    void printerSetupCopiesRule() {
        QFETCH(int, copies);
        QFETCH(bool, message);
        Fixture fx;
        core::PrintSetup s;
        s.printerName = PrintControlWindow::pdfPrinterName();
        s.copies = copies;
        fx.dialogs.printSetupAnswers.append(s);
        QTest::mouseClick(fx.child<QPushButton>("Setupbutton"), Qt::LeftButton);
        QCOMPARE(fx.dialogs.count("printSetup"), 1);
        QCOMPARE(fx.dialogs.count("message"), message ? 1 : 0);
        if (message)
            QCOMPARE(fx.dialogs.last("message").text,
                     QStringLiteral("Number of copies must be set in Print Control window."));
        // A cancelled set-up changes nothing and says nothing.
        fx.dialogs.printSetupAnswers.append(std::nullopt);
        // The menu command opens the same dialog as the button. The recorded calls add up over the
        // test, so an unchanged message count means that the cancelled dialog brought no new
        // message, and the printer stays the one chosen before.
        fx.action("printersetupmenu")->trigger();
        QCOMPARE(fx.dialogs.count("message"), message ? 1 : 0);
        QCOMPARE(fx.window->printerName(), PrintControlWindow::pdfPrinterName());
    }

    // Ctrl+A in a field selects its text, as in every text field; what is typed replaces it.
    void ctrlASelectsAllInAField() {
        Fixture fx;
        auto* sheets = fx.child<QLineEdit>("Field11");
        sheets->setText(QStringLiteral("12"));
        sheets->setFocus();
        // Putting the cursor between the digits removes any selection that came with the focus, so
        // the selection checked below is the work of Ctrl+A.
        sheets->setCursorPosition(1);
        QTest::keyClick(sheets, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(sheets->selectedText(), QStringLiteral("12"));
        QTest::keyClicks(sheets, QStringLiteral("3"));
        QCOMPARE(sheets->text(), QStringLiteral("3"));
        QCOMPARE(fx.dialogs.calls.size(), 0);
    }

    // After a job, another form (New, Open) clears what the window said of the job: its
    // summary, the progress and the status box, which shows the new form's sheet.
    void anotherFormClearsTheLastJob() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        const QString pdf = fx.dir.filePath(QStringLiteral("one.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QTRY_VERIFY(fx.window->statusBarText().startsWith(QLatin1String("Printed 1 sheet")));
        QVERIFY(fx.child<QProgressBar>("Progress")->value() > 0);

        // The second form has 3 columns by 4 rows, unlike the fixture's 2 by 5, so the status box
        // shows which form it describes.
        document::FormDocument opened;
        core::SheetFormat f = fx.doc.format();
        f.columnCount = 3;
        f.rowCount = 4;
        opened.setFormat(f);
        // The contents change places inside the same document object. The window keeps its
        // reference to it and has to notice the change by itself.
        fx.doc.swapContents(opened); // as Open puts a read form in place
        QCOMPARE(fx.window->statusBarText(), QString());
        // The comparison is "at most 0" because QProgressBar::reset() sets the value to one below
        // the minimum, which is -1 for a range that starts at 0.
        QVERIFY(fx.child<QProgressBar>("Progress")->value() <= 0);
        QCOMPARE(fx.window->statusText(), QStringLiteral("Paper stock:\r\nColumns: 3\r\nRows:      4\r\n"));
        fx.doc.clearForm(); // New
        QCOMPARE(fx.window->statusBarText(), QString());
    }

    // Printer Set-up shows the stock's paper and keeps it when the user leaves the paper as it
    // is (the dialog's Print button): three columns of 2.625 in labels on US Letter print on
    // Letter, without the warning that they may not fit. Another paper chosen there is used.
    void printerSetupKeepsTheStockPaper_data() {
        // The page sizes are in points, 20 twips each: the stock's 12240 by 15840 twips are 612 by
        // 792 points, which is Letter.
        QTest::addColumn<bool>("chooseA4");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("paper left as shown") << false << QStringLiteral("612 x 792");
        QTest::newRow("A4 chosen") << true << QStringLiteral("595 x 842");
    }
    void printerSetupKeepsTheStockPaper() {
        QFETCH(bool, chooseA4);
        QFETCH(QString, pageSize);
        Fixture fx;
        // The stock fits Letter and just misses A4. Its last column ends at 270 + 3 x 3780 + 2 x
        // 180 = 11970 twips; Letter is 12240 twips wide, A4 about 11905. So the warning has to
        // come with A4 and stay away with Letter.
        core::SheetFormat f;
        f.leftMargin = 270;
        f.topMargin = 720;
        f.labelWidth = 3780;
        f.labelHeight = 1440;
        f.columnGap = 180;
        f.columnCount = 3;
        f.rowCount = 10;
        f.paperWidth = 12240;
        f.paperHeight = 15840;
        f.paperName = QStringLiteral("US Letter");
        fx.doc.setFormat(f);
        fx.text(QStringLiteral("Card"));

        // An answer whose paper is not set stands for a user who left the paper as the dialog
        // showed it. The job must then keep the stock's paper.
        core::PrintSetup answer;
        answer.printerName = PrintControlWindow::pdfPrinterName();
        if (chooseA4)
            answer.paper = QPageSize(QPageSize::A4);
        fx.dialogs.printSetupAnswers.append(answer);
        QTest::mouseClick(fx.child<QPushButton>("Setupbutton"), Qt::LeftButton);
        QCOMPARE(fx.dialogs.count("printSetup"), 1);
        // Looks at what the window handed to the dialog, not at the answer: the dialog has to open
        // with the stock's own paper.
        QVERIFY(fx.dialogs.last("printSetup").setup.paper.isEquivalentTo(QPageSize(QPageSize::Letter)));

        const QString pdf = fx.dir.filePath(QStringLiteral("labels.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        if (chooseA4)
            fx.dialogs.messageAnswers.append(core::MsgResult::Ok); // print all the same
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(pdf));
        const bool warned =
            fx.dialogs.last("message").text.startsWith(QLatin1String("Warning! Labels may not fit"));
        QCOMPARE(warned, chooseA4);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPageSize(pdf), pageSize);
        QCOMPARE(fx.dialogs.unexpected, 0);
    }

    // A print system that does not answer is told, and no job starts (the window never waits
    // on it for longer than its bound).
    void printerThatDoesNotAnswer() {
        // The variable belongs to the whole process, so its old value is kept and put back at the
        // end for the tests that follow.
        const QByteArray before = qgetenv("CUPS_SERVER");
        // CUPS takes a value that begins with a slash as the path of a local socket. No server
        // listens at this one, so connecting fails.
        qputenv("CUPS_SERVER", QFile::encodeName(QDir::tempPath() + QStringLiteral("/no-such-cupsd.sock")));
        {
            // The fixture has a block of its own, so that its window is gone before the variable
            // is restored.
            Fixture fx;
            fx.text(QStringLiteral("Card"));
            // A name other than the PDF printer's makes the job turn to the print system before it
            // starts.
            fx.window->setPrinterName(QStringLiteral("Nowhere"));
            QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
            QCOMPARE(fx.dialogs.count("message"), 1);
            QCOMPARE(fx.dialogs.last("message").text, QStringLiteral("The printer Nowhere does not answer."));
            QCOMPARE(fx.dialogs.last("message").icon, core::MsgIcon::Critical);
            QCOMPARE(fx.window->statusBarText(), QStringLiteral("The printer Nowhere does not answer."));
            // After the refusal the window must be ready for the next try, with Print enabled
            // again.
            QVERIFY(fx.child<QPushButton>("Printbutton")->isEnabled());
            QCOMPARE(fx.dialogs.count("save"), 0); // nothing was begun
        }
        // qgetenv gives a null array for a variable that was not set and an empty one for a
        // variable set to nothing. Testing for null restores the first case by removing the
        // variable, not by setting it empty.
        if (before.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", before);
    }

    // A print system that takes the connection but never answers (a cupsd that hangs): the
    // window gives up after its bound for a job and for the set-up dialog alike.
    void printSystemThatHangs() {
        QTemporaryDir dir;
        const QByteArray socketPath = QFile::encodeName(dir.filePath(QStringLiteral("hung.sock")));
        // Makes a local socket that listens but is never accepted from. A client can connect and
        // send its request, and then it waits for an answer that does not come, which differs from
        // the missing socket of the test before.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listener >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path has to be shorter than the field. The structure starts out as zeros and the
        // copy brings no terminator, so the byte left over is what ends the string.
        QVERIFY(size_t(socketPath.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 16), 0); // connections complete in the backlog; nothing answers
        const QByteArray before = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", socketPath);
        {
            Fixture fx;
            fx.text(QStringLiteral("Card"));
            // Sets the window's own limit for the wait, which runs out twice in this test: once
            // for the job and once for the set-up dialog.
            fx.window->setPrinterAnswerBound(300);
            fx.window->setPrinterName(QStringLiteral("Hung"));
            QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
            QCOMPARE(fx.dialogs.last("message").text, QStringLiteral("The printer Hung does not answer."));
            // The answer is queued in case the dialog opens, but it must stay unused: the set-up
            // asks the print system first and stops at its silence.
            fx.dialogs.printSetupAnswers.append(std::nullopt);
            QTest::mouseClick(fx.child<QPushButton>("Setupbutton"), Qt::LeftButton);
            QCOMPARE(fx.dialogs.count("printSetup"), 0); // the dialog would have hung
            // Two messages, one for the print click and one for the set-up click.
            QCOMPARE(fx.dialogs.count("message"), 2);
            QCOMPARE(fx.window->statusBarText(), QStringLiteral("The printer Hung does not answer."));
        }
        if (before.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", before);
        ::close(listener);
    }

    void printToPdf() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        const QString pdf = fx.dir.filePath(QStringLiteral("out.pdf"));
        // The dialogs hand out file answers in the order they were queued: this one goes to the
        // click on the file panel, the PDF's path to the print click.
        fx.dialogs.fileAnswers.append(fx.importFile(12));
        QTest::mouseClick(fx.child<QLabel>("Filepanel"), Qt::LeftButton);
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QVERIFY(fx.dialogs.last("save").file.filter.startsWith(QLatin1String("PDF File (*.pdf)|*.pdf")));
        QVERIFY(QFile::exists(pdf));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPages(pdf), 2);
        // The file ran out: the boxes are reset and the status cleared.
        QCOMPARE(fx.child<QLineEdit>("Field11")->text(), QStringLiteral("1"));
        // The panel is cleared once the file has run out, so another job from the same file needs
        // it chosen again.
        QCOMPARE(fx.child<QLabel>("Filepanel")->text(), QString());
        QCOMPARE(fx.window->statusText(), QString());
        // The status bar says what the job did and where it went.
        QCOMPARE(fx.window->statusBarText(), QStringLiteral("Printed 2 sheets (12 labels) to ") + pdf);
        QVERIFY(fx.window->findChild<QStatusBar*>()->isVisible());
        // The bar ends full although the job was asked for "..." and not for a number of sheets.
        QCOMPARE(fx.child<QProgressBar>("Progress")->value(), fx.child<QProgressBar>("Progress")->maximum());
        QVERIFY(fx.child<QPushButton>("Printbutton")->isEnabled());
        // The cursor set for the length of the job must be taken off again, or it would stay over
        // the whole application.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void emptyImportFileSaysNothingWasPrinted() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        // A count of 0 gives a file of no bytes. The file exists, so the job gets past its check
        // for a missing file and finds out that there is nothing to read.
        fx.dialogs.fileAnswers.append(fx.importFile(0));
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        const QString pdf = fx.dir.filePath(QStringLiteral("empty.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QCOMPARE(fx.dialogs.last("message").text,
                 QStringLiteral("The import file holds no records: nothing was printed."));
        // No empty PDF is left behind, although a path for one was at hand.
        QVERIFY(!QFile::exists(pdf));
    }

    void secondJobWritesItsOwnPdf() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        const QString first = fx.dir.filePath(QStringLiteral("first.pdf"));
        const QString second = fx.dir.filePath(QStringLiteral("second"));
        fx.dialogs.fileAnswers.append(first);
        fx.window->printCommand();
        // The second job has two sheets, so the page counts tell the two files apart and show that
        // the first was not written over.
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("2"));
        fx.dialogs.fileAnswers.append(second); // ".pdf" is added
        fx.window->printCommand();
        QCOMPARE(fx.dialogs.count("save"), 2);
        QVERIFY(QFile::exists(first));
        QVERIFY(QFile::exists(second + ".pdf"));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            QCOMPARE(pdfPages(first), 1);
            QCOMPARE(pdfPages(second + ".pdf"), 2);
        }
    }

    void jobEndingInChecksWritesNoPdf() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        // The form wants imported text and no file was chosen, so the job ends at its checks. They
        // come before the question of where to write, and the cursor has to be back to normal
        // afterwards.
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        QCOMPARE(fx.dialogs.last("message").text,
                 QStringLiteral("Please specify file name for imported text."));
        QCOMPARE(fx.dialogs.count("save"), 0); // never asked where to write
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void cancelledPdfPathPrintsNothing() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        // An empty answer is the dialog's Cancel. The job ends there without a message, and Print
        // is enabled again.
        fx.dialogs.fileAnswers.append(std::nullopt);
        fx.action("printmenu")->trigger();
        QCOMPARE(fx.dialogs.count("save"), 1);
        QCOMPARE(fx.dialogs.count("message"), 0);
        QVERIFY(fx.child<QPushButton>("Printbutton")->isEnabled());
    }

    void stopButtonAndDisabledPrintWhileRunning() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("50"));
        const QString pdf = fx.dir.filePath(QStringLiteral("stopped.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        // The flags start with the opposite of what is expected, so the test also fails when the
        // timer's code does not run. The checks themselves come after the job, because a failed
        // QVERIFY inside the lambda would leave just the lambda.
        bool printEnabled = true, menuEnabled = true, progressShown = false;
        // printCommand() returns when the job is over, so the timer is set before it. The job
        // handles events as it prints, and that is when this code runs, in the middle of the job.
        QTimer::singleShot(0, fx.window.get(), [&] {
            progressShown = fx.child<QProgressBar>("Progress")->isVisible();
            printEnabled = fx.child<QPushButton>("Printbutton")->isEnabled();
            menuEnabled = fx.action("printmenu")->isEnabled();
            // Print again while running does nothing.
            fx.action("printmenu")->trigger();
            // Stop is a request: the click sets a flag in the job, which ends by itself a little
            // later.
            QTest::mouseClick(fx.child<QPushButton>("Stopbutton"), Qt::LeftButton);
        });
        fx.window->printCommand();
        QVERIFY(!printEnabled);
        QVERIFY(!menuEnabled);
        QVERIFY(progressShown);
        QVERIFY(!fx.child<QProgressBar>("Progress")->isVisible());
        // One file dialog in all proves that the print command given during the job did not begin
        // a second one.
        QCOMPARE(fx.dialogs.count("save"), 1);
        QCOMPARE(fx.window->job().stopRequested(), 1);
        // 50 sheets of 10 labels would be 500; a smaller count shows that the job ended early. The
        // sheet it was stopped on is still written, so the PDF has one page.
        QVERIFY(fx.window->job().labelCounter() < 50 * 10);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPages(pdf), 1);
        QVERIFY(fx.child<QPushButton>("Printbutton")->isEnabled());
        QCOMPARE(fx.window->statusBarText(), QStringLiteral("Stopped after sheet 1"));
    }

    void statusBarSaysWhatTheJobDid_data() {
        QTest::addColumn<QString>("sheets");
        QTest::addColumn<int>("records");      // import records; -1: a form without import fields
        QTest::addColumn<QString>("expected"); // "%1": the PDF's path
        // Three full sheets of the 2 by 5 grid give 30 labels. In the import rows it is the
        // records that set the number: 21 of them need 3 sheets, the last with one label. Sheet
        // and label are each in the singular for one.
        QTest::newRow("three sheets") << "3" << -1 << "Printed 3 sheets (30 labels) to %1";
        QTest::newRow("one sheet") << "1" << -1 << "Printed 1 sheet (10 labels) to %1";
        QTest::newRow("the import file runs out") << "..." << 21 << "Printed 3 sheets (21 labels) to %1";
        QTest::newRow("one record") << "..." << 1 << "Printed 1 sheet (1 label) to %1";
        QTest::newRow("no records") << "..." << 0 << "Nothing was printed";
    }
    void statusBarSaysWhatTheJobDid() {
        QFETCH(QString, sheets);
        QFETCH(int, records);
        QFETCH(QString, expected);
        Fixture fx;
        fx.text(records < 0 ? QStringLiteral("Card") : QStringLiteral("*Import*[1]"));
        if (records >= 0) {
            fx.dialogs.fileAnswers.append(fx.importFile(records));
            QTest::mouseClick(fx.child<QLabel>("Filepanel"), Qt::LeftButton);
        }
        // Comes after the file was chosen, because the choice writes "..." into this box.
        fx.child<QLineEdit>("Field11")->setText(sheets);
        const QString pdf = fx.dir.filePath(QStringLiteral("labels.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        // Waits for the message that the row without records brings; the other rows do not need
        // it.
        fx.dialogs.messageAnswers.append(core::MsgResult::Ok);
        fx.window->printCommand();
        // For the row without a "%1" the text comes back from arg() unchanged, so one comparison
        // serves all rows.
        QCOMPARE(fx.window->statusBarText(), expected.arg(pdf));
        // Activation refills the Status box, not the status bar.
        fx.window->activated();
        QCOMPARE(fx.window->statusBarText(), expected.arg(pdf));
        // A job that ends in its checks says nothing of the last one.
        fx.doc.createText(fx.doc.nextSlot()).caption = QStringLiteral("*Import*[2]");
        // With an import text in the form and no file in the panel the next job ends in its
        // checks. The old summary must be gone then, so that it is not taken for the result of
        // this job.
        fx.child<QLabel>("Filepanel")->clear();
        fx.window->printCommand();
        QCOMPARE(fx.window->statusBarText(), QString());
    }

    void statusBarTextsForAPrinter_data() {
        QTest::addColumn<int>("sheets");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three sheets") << 3 << false << "Sent 3 sheets to printer Office";
        QTest::newRow("one sheet") << 1 << false << "Sent 1 sheet to printer Office";
        QTest::newRow("stopped") << 12 << true << "Stopped after sheet 12";
    }
    void statusBarTextsForAPrinter() {
        QFETCH(int, sheets);
        QFETCH(bool, stopped);
        QFETCH(QString, expected);
        // The text is made by a static function, so the wording for a printer can be checked
        // without one. Unlike the text for a file it leaves out the number of labels, although
        // that number is passed in.
        QCOMPARE(PrintJob::summaryText(PrintJob::Outcome::Printed, stopped, sheets, sheets * 30, false,
                                       QStringLiteral("Office")),
                 expected);
    }

    void pngAndSvgBesideThePdf() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        // The file asked for a "PDF file" job may be a PNG or SVG file: one image per sheet.
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("2"));
        // The name is a pattern for several sheets: "sheets.png" with two sheets becomes
        // sheets-1.png and sheets-2.png, and no file has the plain name.
        const QString png = fx.dir.filePath(QStringLiteral("sheets.png"));
        fx.dialogs.fileAnswers.append(png);
        fx.window->printCommand();
        QVERIFY(fx.dialogs.last("save").file.filter.contains(QLatin1String("PNG images (*.png)")));
        QVERIFY(fx.dialogs.last("save").file.filter.contains(QLatin1String("SVG files (*.svg)")));
        QVERIFY(QFileInfo::exists(fx.dir.filePath(QStringLiteral("sheets-1.png"))));
        QVERIFY(QFileInfo::exists(fx.dir.filePath(QStringLiteral("sheets-2.png"))));
        QCOMPARE(QImage(fx.dir.filePath(QStringLiteral("sheets-1.png"))).width(), 2550); // Letter at 300 dpi
        QVERIFY(!QFileInfo::exists(png));
        // The next job asks again; a PDF name gives a PDF.
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("1"));
        const QString pdf = fx.dir.filePath(QStringLiteral("sheet.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        fx.window->printCommand();
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The first five bytes show that the name's ending chose a real PDF and that the PNG
        // choice of the job before did not carry over.
        QVERIFY(f.read(5) == "%PDF-");
        const QString svg = fx.dir.filePath(QStringLiteral("sheet.svg"));
        fx.dialogs.fileAnswers.append(svg);
        fx.window->printCommand();
        // A single sheet keeps the name as it was given, without a number.
        QVERIFY(QFileInfo::exists(svg));
    }

    // A PDF file chosen in the window that is the import file under another name (a link) is
    // refused with a message before anything is written; the import file keeps its bytes.
    void pdfThatIsTheImportFileIsRefused() {
        Fixture fx;
        fx.text(QStringLiteral("*Import*[1]"));
        const QString data = fx.importFile(3);
        QFile original(data);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();
        fx.dialogs.fileAnswers.append(data);
        QTest::mouseClick(fx.child<QPushButton>("Browsebutton"), Qt::LeftButton);
        const QString pdf = fx.dir.filePath(QStringLiteral("labels.pdf"));
        // The link has the PDF's name and points to the import file. The two paths differ, so
        // comparing names would not show that writing to one destroys the other.
        QVERIFY(QFile::link(data, pdf));
        fx.dialogs.fileAnswers.append(pdf);
        // The link's name already exists, so the question about overwriting comes first. Even
        // after OK the job has to refuse.
        fx.dialogs.messageAnswers.append(core::MsgResult::Ok); // "OK to overwrite?"
        fx.window->printCommand();
        QCOMPARE(fx.dialogs.last("message").text,
                 QStringLiteral("The output %1 would overwrite the input file %2.").arg(pdf, data));
        QCOMPARE(fx.dialogs.last("message").icon, core::MsgIcon::Critical);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), bytes);
        // Looks for working files the refused job might have left in the folder. Their names would
        // begin with a dot, so the listing has to ask for hidden files too.
        QCOMPARE(QDir(fx.dir.path())
                     .entryList({QStringLiteral(".*.pdf.*"), QStringLiteral(".records*")},
                                QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void everyPdfJobAsksForTheFile() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        // Printer Set-up chose "PDF file" with a file of its own.
        const QString chosen = fx.dir.filePath(QStringLiteral("print.pdf"));
        core::PrintSetup setup;
        setup.printerName = PrintControlWindow::pdfPrinterName();
        // The path from the set-up is just the first suggestion: the job still asks and offers
        // this name.
        setup.outputFile = chosen;
        fx.dialogs.printSetupAnswers.append(setup);
        fx.action("printersetupmenu")->trigger();
        QCOMPARE(fx.child<QLabel>("Printerlabel")->text(), QStringLiteral("Printer: PDF file"));

        // First job: asked, offering the file from the set-up.
        fx.dialogs.fileAnswers.append(chosen);
        fx.window->printCommand();
        QCOMPARE(fx.dialogs.count("save"), 1);
        QCOMPARE(fx.dialogs.last("save").file.fileName, chosen);
        QCOMPARE(fx.dialogs.count("message"), 0); // a new file: no question
        QVERIFY(QFile::exists(chosen));
        // Keeps the first PDF's bytes, to show after the cancelled job that the file was left as
        // it was.
        const QByteArray first = [&] {
            QFile f(chosen);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        // Second job of two sheets to the same file: asked again, and asked before replacing.
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("2"));
        // The same file a second time. The dialog gives its path and the separate question about
        // overwriting gets Cancel, so both kinds of answer are queued.
        fx.dialogs.fileAnswers.append(chosen);
        fx.dialogs.messageAnswers.append(core::MsgResult::Cancel);
        fx.window->printCommand();
        QCOMPARE(fx.dialogs.count("save"), 2);
        QCOMPARE(fx.dialogs.last("save").file.fileName, chosen);
        QCOMPARE(fx.dialogs.last("message").text, QStringLiteral("File already exists.  OK to overwrite?"));
        QCOMPARE(fx.dialogs.last("message").buttons, core::MsgButtons::OkCancel);
        QFile kept(chosen);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), first); // Cancel: the file is untouched
        kept.close();
        // The cancelled job leaves the status bar empty; the summary of the job before it must not
        // stay.
        QCOMPARE(fx.window->statusBarText(), QString());

        // Another name, then back to the first with OK: each offered the last file.
        const QString other = fx.dir.filePath(QStringLiteral("other.pdf"));
        fx.dialogs.fileAnswers.append(other);
        fx.window->printCommand();
        // The cancelled job did not change the suggestion: the dialog still offers the file of the
        // first job. After this job it offers the other one.
        QCOMPARE(fx.dialogs.last("save").file.fileName, chosen);
        QVERIFY(QFile::exists(other));
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("2"));
        fx.dialogs.fileAnswers.append(chosen);
        fx.dialogs.messageAnswers.append(core::MsgResult::Ok);
        fx.window->printCommand();
        // Four jobs, four questions, the cancelled job included.
        QCOMPARE(fx.dialogs.count("save"), 4);
        QCOMPARE(fx.dialogs.last("save").file.fileName, other);
        QCOMPARE(fx.window->statusBarText(), QStringLiteral("Printed 2 sheets (20 labels) to ") + chosen);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPages(chosen), 2);
        QCOMPARE(fx.dialogs.unexpected, 0);
    }

    void closingDuringAJobStopsItFirst() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        // 200 sheets are enough work for the job to be still running when the timer's click on
        // Close comes.
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("200"));
        fx.dialogs.fileAnswers.append(fx.dir.filePath(QStringLiteral("closed.pdf")));
        bool visibleAfterClose = false;
        QTimer::singleShot(0, fx.window.get(), [&] {
            fx.child<QPushButton>("Closebutton")->click();
            // Close during a job asks it to stop and leaves the window open, because the job is
            // still running inside this window's printCommand(). The window closes when the job
            // has ended, which is why the last check waits for it.
            visibleAfterClose = fx.window->isVisible();
        });
        fx.window->printCommand();
        QVERIFY(visibleAfterClose); // the job ran on to its next label
        QCOMPARE(fx.window->job().stopRequested(), 1);
        QVERIFY(fx.window->job().labelCounter() < 200 * 10);
        QTRY_VERIFY(!fx.window->isVisible());
    }

    void onlineHelpAtTheFocusedControl() {
        Fixture fx;
        help::HelpViewer::setHelpFile(QStringLiteral(LUMETTA_HELP_FILE));
        QLineEdit* box = fx.child<QLineEdit>("Field11");
        // The topic is looked up for the control that has the focus: "Printing_" followed by its
        // object name, Field11. So the focus has to be there before the command is given.
        box->setFocus();
        QVERIFY(box->hasFocus());
        fx.action("helpsubmenu")->trigger();
        QVERIFY(help::HelpViewer::instance());
        QCOMPARE(help::HelpViewer::instance()->currentTopic(), QStringLiteral("Printing_Field11"));
        // The viewer is reached through a static instance and does not go away with the fixture,
        // so the test closes it.
        help::HelpViewer::instance()->close();
    }

    void previewShowsTheSheets() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        fx.child<QLineEdit>("Field11")->setText(QStringLiteral("3"));
        QTest::mouseClick(fx.child<QPushButton>("Previewbutton"), Qt::LeftButton);
        Preview* p = fx.window->preview();
        QVERIFY(p);
        // The preview runs through a print job too, so its outcome is Printed although nothing
        // went to a printer or a file.
        QCOMPARE(p->outcome(), PrintJob::Outcome::Printed);
        QCOMPARE(p->pageCount(), 3);
        QCOMPARE(p->findChild<QLabel*>(QStringLiteral("pageLabel"))->text(), QStringLiteral("Sheet 1 of 3"));
        QTest::mouseClick(p->findChild<QToolButton*>(QStringLiteral("nextButton")), Qt::LeftButton);
        QCOMPARE(p->currentPage(), 2);
        // The preview leaves the window's values alone.
        QCOMPARE(fx.child<QLineEdit>("Field11")->text(), QStringLiteral("3"));
    }

    // The preview opens beside the Print Control window, not over it, and wholly on the screen.
    void previewOpensBesideTheWindow() {
        Fixture fx;
        fx.text(QStringLiteral("Card"));
        // Near the screen's top left corner the window leaves room beside it for the preview.
        fx.window->move(40, 30);
        QTest::mouseClick(fx.child<QPushButton>("Previewbutton"), Qt::LeftButton);
        Preview* p = fx.window->preview();
        QVERIFY(p);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        // Frame geometry takes in the title bar and borders, so the test also notices a preview
        // whose frame alone lies over the window.
        const QRect owner = fx.window->frameGeometry();
        const QRect shown = p->frameGeometry();
        QVERIFY2(!shown.intersects(owner), qPrintable(QStringLiteral("preview %1,%2 %3x%4 over the window")
                                                          .arg(shown.x())
                                                          .arg(shown.y())
                                                          .arg(shown.width())
                                                          .arg(shown.height())));
        QVERIFY(fx.window->screen()->availableGeometry().contains(shown));
    }

    // As a child window of a main frame the Print Control window stays in sight too: the preview
    // opens beside its sub-window, inside the frame's client area.
    void previewBesideAChildWindow() {
        document::FormDocument doc;
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        core::ProgramValues program;
        program.setLocation(dir.path() + u'/', QStringLiteral("lumetta"));
        auto& e = doc.createText(doc.nextSlot());
        e.tag = QStringLiteral("text");
        e.caption = QStringLiteral("Card");
        // Declared after the form, the dialogs and the program values, so it is destroyed before
        // them, and with it the Print Control window, which the sub-window takes over as its
        // child.
        QMainWindow frame;
        auto* area = new QMdiArea(&frame);
        frame.setCentralWidget(area);
        frame.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        auto* window = new PrintControlWindow(doc, dialogs, program);
        window->setPrinterName(PrintControlWindow::pdfPrinterName());
        QMdiSubWindow* sub = area->addSubWindow(window);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        sub->adjustSize();
        sub->move(60, 20);
        sub->show();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Previewbutton")), Qt::LeftButton);
        Preview* p = window->preview();
        QVERIFY(p);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        // A sub-window's own position is relative to the area it lies in, while the preview is a
        // window of its own in screen coordinates. Both rectangles are therefore turned into
        // screen coordinates before they are compared.
        const QRect owner(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        const QRect client(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        const QRect shown = p->frameGeometry();
        QVERIFY(!shown.intersects(owner));
        QVERIFY(client.contains(shown));
    }

    // The first side with room for the whole preview: right, below, left, above; with room on
    // no side, the roomiest one, kept inside the area.
    void previewPlaces_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("at");
        // The gap comes from the class, so the rows stay right when it changes.
        const int g = Preview::kGap;
        QTest::newRow("right") << QRect(100, 50, 400, 150) << QPoint(500 + g, 50);
        // The owner ends at 900 of 1000, too little for 300 on the right, but has 400 free below
        // it for the 200 needed.
        QTest::newRow("below") << QRect(500, 50, 400, 150) << QPoint(500, 200 + g);
        // 100 free on the right and 50 below, so the left with its 500 is next.
        QTest::newRow("left") << QRect(500, 400, 400, 150) << QPoint(500 - g - 300, 400);
        // The left has exactly 300 free, which the gap makes too little, so the preview goes
        // above, where 350 are free for 200 and the gap.
        QTest::newRow("above") << QRect(300, 350, 600, 250) << QPoint(300, 350 - g - 200);
        // The owner fills the whole area. The preview is pushed back inside at the right edge:
        // 1000 - 300 = 700.
        QTest::newRow("no room: kept inside") << QRect(0, 0, 1000, 600) << QPoint(700, 0);
    }
    void previewPlaces() {
        QFETCH(QRect, owner);
        QFETCH(QPoint, at);
        const QRect area(0, 0, 1000, 600);
        const QSize size(300, 200);
        QCOMPARE(Preview::placeBeside(owner, size, area), at);
    }

    // A preview that no side has room for is cut down to the roomiest side, so that placed
    // there it covers nothing of the owner; never below a readable minimum.
    void previewFits_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        const int g = Preview::kGap;
        QTest::newRow("room on the right: as it is") << QRect(0, 0, 300, 100) << QSize(500, 500);
        // 500 are free to the right of the owner. The wanted width of 500 misses by the gap alone,
        // so the width gives way and the height stays.
        QTest::newRow("a little narrower, right") << QRect(100, 50, 400, 150) << QSize(1000 - 500 - g, 500);
        // 100 are free on the right and 350 below, so the preview goes below and loses height
        // instead of width.
        QTest::newRow("shorter, below") << QRect(0, 0, 900, 250) << QSize(500, 600 - 250 - g);
        QTest::newRow("narrower, right") << QRect(0, 0, 500, 580) << QSize(1000 - 500 - g, 500);
        QTest::newRow("no room at all: the minimum") << QRect(0, 0, 1000, 600) << QSize(240, 300);
    }
    void previewFits() {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        const QRect area(0, 0, 1000, 600);
        const QSize wanted(500, 500);
        const QSize fitted = Preview::fitBeside(owner, wanted, area);
        QCOMPARE(fitted, size);
        // At the minimum size the preview may cover the owner, so the check is left out there. For
        // the other rows the fitted size goes back into placeBeside(), which has to find a free
        // side for it: the two functions must agree about the gap and the roomiest side.
        if (fitted != QSize(240, 300)) {
            const QRect placed(Preview::placeBeside(owner, fitted, area), fitted);
            QVERIFY(area.contains(placed));
            QVERIFY(!placed.intersects(owner));
        }
    }

    // A stock with a second layout: the map counts and shows its labels where they lie (below
    // the grid here), and a click on one chooses it.
    void sheetMapShowsEveryLayout() {
        core::SheetFormat f;
        f.leftMargin = f.topMargin = 720;
        f.labelWidth = 2880;
        f.labelHeight = 1440;
        f.columnCount = 2;
        f.rowCount = 3;
        f.columnGap = 360;
        f.paperWidth = 12240;
        f.paperHeight = 15840;
        // The second layout starts at 10080 twips, well below the grid, which ends at 720 + 3 x
        // 1440 = 5040. Its rows are 2160 twips apart from top to top.
        core::SheetFormat::Layout l;
        l.left = 720;
        l.top = 10080;
        l.columnCount = 1;
        l.rowCount = 2;
        l.rowPitch = 2160;
        f.moreLayouts.push_back(l);
        SheetMap map;
        map.resize(122, 158); // a hundredth of the paper, with its margin of 2
        map.setFormat(f);
        // 2 x 3 labels in the grid and 1 x 2 in the second layout. The numbers run on from one to
        // the other, so 7 and 8 are the second layout's.
        QCOMPARE(map.labels(), 8);
        const QRectF grid6 = map.labelRect(6), second1 = map.labelRect(7), second2 = map.labelRect(8);
        QVERIFY(second1.top() > grid6.bottom());
        QCOMPARE(second1.left(), map.labelRect(1).left());
        // At 100 twips a pixel the rows would be 21.6 pixels apart and a label 28.8 wide. The
        // map's real scale may differ a little, so the expected distance is scaled by the width
        // the label really has.
        QVERIFY(std::abs((second2.top() - second1.top()) - 21.6 * (second1.width() / 28.8)) < 0.5);
        QTest::mouseClick(&map, Qt::LeftButton, {}, second2.center().toPoint());
        QCOMPARE(map.start(), 8);
    }

    // Start at label: the box follows the sheet format, a click on the map chooses the first
    // free label, and the job starts there (record 1 on label 7); afterwards a fresh sheet.
    void startAtLabelFromTheMap() {
        Fixture fx;
        auto* box = fx.child<QSpinBox>("Startbox");
        auto* map = fx.child<SheetMap>("Sheetmap");
        QVERIFY(box && map);
        QCOMPARE(box->minimum(), 1);
        QCOMPARE(box->maximum(), 10);
        // The map and the box hold the same number: a click on the map sets the box, and a value
        // set in the box moves the map's mark.
        QTest::mouseClick(map, Qt::LeftButton, {}, map->labelRect(7).center().toPoint());
        QCOMPARE(box->value(), 7);
        QCOMPARE(map->start(), 7);
        box->setValue(3);
        QCOMPARE(map->start(), 3);
        box->setValue(7);

        fx.text(QStringLiteral("*Import*[1]"));
        fx.dialogs.fileAnswers.append(fx.importFile(12));
        QTest::mouseClick(fx.child<QLabel>("Filepanel"), Qt::LeftButton);
        const QString pdf = fx.dir.filePath(QStringLiteral("start7.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Printbutton"), Qt::LeftButton);
        // Starting at label 7 leaves 4 places on the first sheet, and the other 8 of the 12
        // records go on a second one. Without the start the count of sheets would be the same, so
        // the position is checked in the PDF below.
        QCOMPARE(fx.window->statusBarText(), QStringLiteral("Printed 2 sheets (12 labels) to ") + pdf);
        // The partly used sheet is spent after the job, so the box goes back to label 1.
        QCOMPARE(box->value(), 1);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QProcess p;
            // Lists each word of the first page with its box in points.
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
            // Label 7: column 1, row 4 of a 2 x 5 sheet; the text 200 twips into it (points: / 20).
            const QRegularExpression first(
                QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Name1</word>"));
            const QRegularExpressionMatch m = first.match(out);
            QVERIFY2(m.hasMatch(), qPrintable(out));
            // 1280 twips from the left are 64 points; below, three rows down, 9560 twips from the
            // top are 478 points.
            QVERIFY(std::abs(m.captured(1).toDouble() - (1080 + 200) / 20.0) < 0.3);
            QVERIFY(std::abs(m.captured(2).toDouble() - (720 + 3 * 2880 + 200) / 20.0) < 0.3);
            // Four words on the first sheet, one each for labels 7 to 10; the places before the
            // start stay empty.
            QCOMPARE(out.count(QStringLiteral("</word>")), 4);
        }
        // Another format: the box and the map follow it.
        core::SheetFormat f = fx.doc.format();
        // The grid grows to 3 by 10, so the box's limit and the map both have to go from 10 to 30.
        f.columnCount = 3;
        f.rowCount = 10;
        fx.doc.setFormat(f);
        QCOMPARE(box->maximum(), 30);
        QCOMPARE(map->labels(), 30);
    }

    void testSheetButtonPrintsOneSheet() {
        Fixture fx;
        fx.text(QStringLiteral("Design"));
        const QString pdf = fx.dir.filePath(QStringLiteral("test.pdf"));
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Testsheetbutton"), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        // The test sheet has a text of its own in the status bar, without the counts that a normal
        // job reports.
        QCOMPARE(fx.window->statusBarText(), QStringLiteral("Printed the test sheet to ") + pdf);
        if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QCOMPARE(pdfPages(pdf), 1);
    }

    // For a PDF the calibration page prints, and no offset is asked: a PDF is never shifted. That
    // is said first, before a file is asked for or written; Cancel there writes nothing.
    void calibrateForAPdfAsksNoOffsets() {
        Fixture fx;
        const QString pdf = fx.dir.filePath(QStringLiteral("calibration.pdf"));
        fx.dialogs.messageAnswers.append(core::MsgResult::Cancel);
        QTest::mouseClick(fx.child<QPushButton>("Calibratebutton"), Qt::LeftButton);
        // The message is the only dialog so far, so Cancel there comes before a file name is asked
        // for.
        QCOMPARE(fx.dialogs.calls.size(), 1);
        QVERIFY(fx.dialogs.calls[0].text.startsWith(QStringLiteral("A PDF file is never shifted.")));
        QCOMPARE(fx.dialogs.calls[0].buttons, core::MsgButtons::OkCancel);
        QCOMPARE(fx.dialogs.unexpected, 0);

        fx.dialogs.reset();
        fx.dialogs.messageAnswers.append(core::MsgResult::Ok);
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Calibratebutton"), Qt::LeftButton);
        QVERIFY(QFile::exists(pdf));
        // Exactly two dialogs in this order, the message and then the file. A third one asking for
        // the measured offsets would be recorded as "input".
        QCOMPARE(fx.dialogs.calls.size(), 2);
        QCOMPARE(fx.dialogs.calls[0].kind, QStringLiteral("message"));
        QVERIFY(fx.dialogs.calls[0].text.startsWith(QStringLiteral("A PDF file is never shifted.")));
        QCOMPARE(fx.dialogs.calls[1].kind, QStringLiteral("save"));
        QCOMPARE(fx.dialogs.count("input"), 0);
        QCOMPARE(fx.window->statusBarText(), QStringLiteral("Printed the calibration page to ") + pdf);
        QCOMPARE(fx.child<QPushButton>("Calibratebutton")->text(), QStringLiteral("C&alibrate…"));
    }

    // With two sides chosen the calibration page prints on the back of the sheet too.
    void calibrationPageOnBothSides() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Fixture fx;
        // The entries of the box are in the order of the enumeration, so its value serves as the
        // index.
        fx.child<QComboBox>("Sidesbox")->setCurrentIndex(int(PrintJob::Sides::LongEdge));
        const QString pdf = fx.dir.filePath(QStringLiteral("calibration.pdf"));
        fx.dialogs.messageAnswers.append(core::MsgResult::Ok);
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Calibratebutton"), Qt::LeftButton);
        QCOMPARE(pdfPages(pdf), 2);
        QProcess p;
        // Reads from page 2 on, which is the back of the one sheet, so the words searched for
        // cannot come from the front.
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QStringLiteral("2"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(
            QString::fromUtf8(p.readAllStandardOutput()).contains(QLatin1String("the back of the sheet")));
    }

    // The calibration page's explanation lies inside the paper's printable area, right of the
    // left ruler and below the top one, and none of its words or the rulers' numbers overlap.
    void calibrationPageKeepsItsTextClearOfTheRulers() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Fixture fx;
        const QString pdf = fx.dir.filePath(QStringLiteral("calibration.pdf"));
        fx.dialogs.messageAnswers.append(core::MsgResult::Ok);
        fx.dialogs.fileAnswers.append(pdf);
        QTest::mouseClick(fx.child<QPushButton>("Calibratebutton"), Qt::LeftButton);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QRegularExpression pageSize(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
        const QRegularExpressionMatch page = pageSize.match(out);
        QVERIFY2(page.hasMatch(), qPrintable(out));
        const double width = page.captured(1).toDouble();
        // Matches one word with the four edges of its box and its text.
        const QRegularExpression wordBox(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        QList<QRectF> boxes;
        QStringList texts;
        bool sawExplanation = false;
        for (auto it = wordBox.globalMatch(out); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            // The rulers carry numbers and the explanation carries words, so a text that converts
            // to a whole number is counted as a ruler's. The limits for the explanation apply to
            // the other words; the check for overlaps covers both kinds.
            bool number = false;
            m.captured(5).toInt(&number);
            if (!number) {
                sawExplanation = true;
                // Points: the rulers stand 72 pt (25.4 mm) in from the left and top edges.
                QVERIFY2(box.left() > 72 + 10 && box.top() > 72 + 10, qPrintable(m.captured(5)));
                // On the right a margin of 72 points has to stay free as well.
                QVERIFY2(box.right() < width - 72, qPrintable(m.captured(5)));
            }
            // Compares each word with those found before it, so every pair is looked at once. The
            // earlier box is made smaller by half a point on each side, so that neighbours which
            // merely touch do not count as overlapping.
            for (qsizetype i = 0; i < boxes.size(); ++i)
                QVERIFY2(!boxes[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(box),
                         qPrintable(texts[i] + QStringLiteral(" / ") + m.captured(5)));
            boxes << box;
            texts << m.captured(5);
        }
        // Without this the test would also pass when no word was found, because the loop would
        // have had nothing to check.
        QVERIFY(sawExplanation);
    }
};

// Gives the program its main function, with an application object for the widgets. The class with
// Q_OBJECT stands in this source file and not in a header, so the generated moc file is included
// after it.
QTEST_MAIN(TestPrintControlWindow)
#include "tst_printcontrolwindow.moc"
