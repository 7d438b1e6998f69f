// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintControlWindow.h"

#include "core/ScreenMetrics.h"
#include "core/UserState.h"
#include "document/Format.h"
#include "help/HelpViewer.h"
#include "print/CalibrationQuestions.h"
#include "print/ImportSource.h"
#include "print/Preview.h"
#include "print/PrintJobControls.h"
#include "print/PrintSurfacePainter.h"
#include "print/PrinterCheck.h"
#include "print/SheetMap.h"
#include "widgets/MenuKeys.h"
#include "widgets/TextRoom.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace print {

namespace {
// How long the window waits for the print system to name the default printer, milliseconds.
constexpr int kWindowPrinterAnswerMs = 2000;
// Positions in this window are given in twips, 1440 to the inch. With 15 twips per pixel, 300
// twips become 20 pixels. The two directions have their own functions because their scales may
// differ.
int px(double twips) {
    return core::ScreenMetrics::instance().toPixelsX(twips);
}
int py(double twips) {
    return core::ScreenMetrics::instance().toPixelsY(twips);
}
// Position and size are converted separately. At 15 twips per pixel the rectangle 300, 180, 3600,
// 240 becomes 20, 12, 240, 16.
QRect twipRect(double l, double t, double w, double h) {
    return QRect(px(l), py(t), px(w), py(h));
}
// Status lines end in CR LF; a label breaks lines at LF.
QString shown(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // One line feed at the end is dropped, as it would add an empty line to the label: "A", CR LF,
    // "B", CR LF is shown as two lines.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}
} // namespace

QString PrintControlWindow::pdfPrinterName() {
    // The name is shown to the user and is also the mark for PDF output: the window compares
    // m_printer with it to decide between a PDF and a real printer, so both uses must go through
    // this function.
    return QStringLiteral("PDF file");
}

QString PrintControlWindow::shownPrinterName(const QString& name) {
    //: The PDF output among the printers
    return name == pdfPrinterName() ? QCoreApplication::translate("PrintControl", "PDF file") : name;
}

PrintControlWindow::PrintControlWindow(document::FormDocument& document, core::Dialogs& dialogs,
                                       const core::ProgramValues& program, QWidget* parent)
    : QWidget(parent), m_doc(document), m_dialogs(dialogs), m_program(program), m_job(document, dialogs) {
    setObjectName(QStringLiteral("Printing"));
    setWindowTitle(QCoreApplication::translate("PrintControl", "Print Control"));
    m_job.barcodeSize = program.barcodeSize;
    m_job.beep = [] { QApplication::beep(); };
    // A print system that does not answer leaves the window on PDF output, not frozen.
    const PrinterStatus def = checkPrinter(QString(), kWindowPrinterAnswerMs);
    m_printer =
        def.state == PrinterStatus::Missing || def.state == PrinterStatus::NoAnswer || def.name.isEmpty()
            ? pdfPrinterName()
            : def.name;
    build();
    m_marker->setChecked(m_doc.format().cropMarks != 0);
    // The file last used with this form is offered again when the form has merge fields.
    ImportSource& source = ImportSource::of(m_doc);
    if (!source.path().isEmpty() && PrintJob::formUsesImport(m_doc)) {
        m_filePanel->setText(source.path());
        m_sheets->setText(QStringLiteral("..."));
    }
    followImportSource();
    connect(&source, &ImportSource::changed, this, &PrintControlWindow::followImportSource);
    connect(m_header, &QCheckBox::toggled, this, [this](bool on) { ImportSource::of(m_doc).setHeader(on); });
    connect(m_sheetBox, &QComboBox::activated, this, [this](int index) {
        // The first sheet is the default: kept as no choice, so a renamed first sheet still is.
        ImportSource::of(m_doc).setSheet(index <= 0 ? QString() : m_sheetBox->itemText(index));
    });
    // A program that ends while a job runs stops the job at its next label.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_job.requestStop(); });
}

PrintControlWindow::~PrintControlWindow() {
    // Override cursors are a stack kept by the application. One left by setBusy(true) would leave
    // the wait cursor over the whole program after this window is gone.
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

Preview* PrintControlWindow::preview() const {
    return m_preview;
}

QPoint PrintControlWindow::openingPlace() {
    // Centres the window across the screen and puts its top at the fixed height kTop. The result
    // is in pixels, while the sizes it starts from are in twips.
    const auto& m = core::ScreenMetrics::instance();
    return QPoint(px((m.screenWidthTwips() - kWidth) / 2), py(kTop));
}

void PrintControlWindow::install(QAction* printItem, document::FormDocument& document, core::Dialogs& dialogs,
                                 const core::ProgramValues& program,
                                 std::function<void(QWidget*, QPoint)> showChild,
                                 std::function<void(QWidget*)> raiseChild) {
    if (!printItem)
        return;
    printItem->setEnabled(true);
    auto window = std::make_shared<QPointer<PrintControlWindow>>();
    QObject::connect(printItem, &QAction::triggered, printItem,
                     [&document, &dialogs, &program, window, showChild, raiseChild] {
                         if (*window) {
                             raiseChild(*window);
                             return;
                         }
                         auto* w = new PrintControlWindow(document, dialogs, program);
                         w->setAttribute(Qt::WA_DeleteOnClose);
                         *window = w;
                         showChild(w, openingPlace());
                     });
}

void PrintControlWindow::build() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(std::max(1, py(8.25 * 20)));
    f.setBold(true);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    layout->setMenuBar(m_menuBar);
    auto* client = new QWidget(this);
    client->setFixedSize(px(kWidth), py(kHeight + kDataRowsHeight + kSheetRowsHeight));
    layout->addWidget(client);
    // What the last job did: where its output went and how much of it there was.
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setFont(QFont(font().family(), -1, QFont::Normal));
    layout->addWidget(m_statusBar);

    auto place = [&](QWidget* w, const char* name, double l, double t, double width, double height) {
        w->setObjectName(QLatin1String(name));
        w->setParent(client);
        w->setGeometry(twipRect(l, t, width, height));
    };

    m_fileLabel = new QLabel(QCoreApplication::translate("PrintControl", "Text Import File Name"));
    place(m_fileLabel, "Label1_12", 300, 180, 3600, 240);
    m_filePanel = new QLabel;
    m_filePanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_filePanel->setAutoFillBackground(true);
    m_filePanel->setCursor(Qt::PointingHandCursor);
    m_filePanel->setFont(QFont(font().family(), -1, QFont::Normal));
    m_filePanel->setToolTip(
        QCoreApplication::translate("PrintControl", "Click to choose the text import file"));
    place(m_filePanel, "Filepanel", 300, 420, 3975, 315);
    m_filePanel->installEventFilter(this);
    m_browse = new QPushButton(QCoreApplication::translate("PrintControl", "&Browse"));
    place(m_browse, "Browsebutton", 4320, 420, 795, 315);

    m_printerLabel = new QLabel;
    m_printerLabel->setFont(QFont(font().family(), -1, QFont::Normal));
    place(m_printerLabel, "Printerlabel", 300, 870, 3975, 255);
    // The buttons are narrow: their texts may be shorter than the menu's.
    m_previewButton = new QPushButton(QCoreApplication::translate("PrintControl", "Pre&view", "button"));
    place(m_previewButton, "Previewbutton", 4320, 870, 795, 315);
    widgets::TextRoom::keepRoom(m_previewButton, "Pre&view", widgets::TextRoom::Grow::Right);

    m_sheetsLabel = new QLabel(QCoreApplication::translate("PrintControl", "Number of Sheets"));
    m_sheetsLabel->setWordWrap(true);
    place(m_sheetsLabel, "Label1_11", 300, 1440, 1500, 405);
    m_sheets = new QLineEdit(QStringLiteral("1"));
    m_sheets->setMaxLength(4);
    m_sheets->setFont(QFont(font().family(), -1, QFont::Normal));
    place(m_sheets, "Field11", 300, 1860, 552, 312);
    m_sheets->installEventFilter(this);
    m_marker = new QCheckBox(QCoreApplication::translate("PrintControl", "&Crop Marks"));
    place(m_marker, "markercheck", 1860, 1920, 1500, 255);
    m_header = new QCheckBox(QCoreApplication::translate("PrintControl", "First record holds field &names"));
    place(m_header, "Headercheck", 300, 2460, 3300, 255);
    m_copiesLabel = new QLabel(QCoreApplication::translate("PrintControl", "Cop&ies from field"));
    m_copiesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(m_copiesLabel, "Label1_13", 3600, 2460, 1725, 255);
    m_copies = new QComboBox;
    m_copies->setFont(QFont(font().family(), -1, QFont::Normal));
    m_copies->setToolTip(QCoreApplication::translate(
        "PrintControl", "Print each record on as many labels as this field says"));
    place(m_copies, "Copiesbox", 5400, 2430, 1335, 300);
    m_copiesLabel->setBuddy(m_copies);
    // A spreadsheet's sheet that the records come from (the list is empty for other files).
    m_sheetLabel = new QLabel(QCoreApplication::translate("PrintControl", "Sh&eet"));
    place(m_sheetLabel, "Sheetlabel", 300, 2820, 900, 255);
    m_sheetBox = new QComboBox;
    m_sheetBox->setFont(QFont(font().family(), -1, QFont::Normal));
    m_sheetBox->setToolTip(QCoreApplication::translate(
        "PrintControl", "The sheet of the spreadsheet whose rows are the records"));
    place(m_sheetBox, "Sheetbox", 1200, 2790, 3075, 300);
    m_sheetLabel->setBuddy(m_sheetBox);
    // The sheet: where the first sheet starts (a sheet already partly used), the test sheet
    // and the printer's calibration.
    const double sheetTop = kHeight + kDataRowsHeight + 60;
    auto* startLabel = new QLabel(QCoreApplication::translate("PrintControl", "Start at &label"));
    place(startLabel, "Label1_14", 300, sheetTop, 1500, 255);
    m_start = new QSpinBox;
    m_start->setRange(1, 1);
    m_start->setFont(QFont(font().family(), -1, QFont::Normal));
    m_start->setToolTip(QCoreApplication::translate(
        "PrintControl", "The first free label of the first sheet, counted row by row"));
    place(m_start, "Startbox", 300, sheetTop + 300, 900, 312);
    startLabel->setBuddy(m_start);
    auto* sidesLabel = new QLabel(QCoreApplication::translate("PrintControl", "Si&des:"));
    place(sidesLabel, "Sideslabel", 300, sheetTop + 760, 1500, 255);
    m_sides = new QComboBox;
    m_sides->setFont(QFont(font().family(), -1, QFont::Normal));
    m_sides->addItems({QCoreApplication::translate("PrintControl", "One"),
                       QCoreApplication::translate("PrintControl", "Two, long edge"),
                       QCoreApplication::translate("PrintControl", "Two, short edge"),
                       QCoreApplication::translate("PrintControl", "Two, turn the stack by hand")});
    m_sides->setToolTip(
        QCoreApplication::translate("PrintControl", "How a form with a back design prints its backs"));
    // The box shows the longest entry whole in every language, the list too; the map beside it
    // keeps room for a landscape sheet at its height.
    m_sides->view()->setMinimumWidth(m_sides->view()->sizeHintForColumn(0) + 24);
    place(m_sides, "Sidesbox", 300, sheetTop + 1060, 2700, 312);
    sidesLabel->setBuddy(m_sides);
    m_sheetMap = new SheetMap;
    place(m_sheetMap, "Sheetmap", 3060, sheetTop, 2100, kSheetRowsHeight - 120);
    m_testSheet = new QPushButton(QCoreApplication::translate("PrintControl", "&Test Sheet"));
    place(m_testSheet, "Testsheetbutton", 5400, sheetTop, 1335, 405);
    m_calibrate = new QPushButton(QCoreApplication::translate("PrintControl", "C&alibrate…"));
    place(m_calibrate, "Calibratebutton", 5400, sheetTop + 450, 1335, 405);
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    place(m_progress, "Progress", 1860, 1560, 1800, 210);
    m_progress->hide();

    m_statusBox = new QLabel;
    m_statusBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette sp = m_statusBox->palette();
    sp.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    m_statusBox->setPalette(sp);
    place(m_statusBox, "Statusbox", 3840, 1560, 1395, 825);

    m_print = new QPushButton(QCoreApplication::translate("PrintControl", "&Print"));
    place(m_print, "Printbutton", 5400, 420, 1335, 405);
    m_setup = new QPushButton(QCoreApplication::translate("PrintControl", "Printer Set&up", "button"));
    place(m_setup, "Setupbutton", 5400, 870, 1335, 405);
    m_stop = new QPushButton(QCoreApplication::translate("PrintControl", "&STOP"));
    place(m_stop, "Stopbutton", 5400, 1320, 1335, 405);
    m_close = new QPushButton(QCoreApplication::translate("PrintControl", "&Close"));
    place(m_close, "Closebutton", 5400, 1770, 1335, 405);

    // Menus; their shortcuts act while the focus is in this window.
    QMenu* file = m_menuBar->addMenu(QCoreApplication::translate("PrintControl", "&File"));
    file->setObjectName(QStringLiteral("filemenu"));
    auto item = [this, file](const char* name, const QString& text, const QKeySequence& key) {
        QAction* a = file->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    m_printAction = item("printmenu", QCoreApplication::translate("PrintControl", "&Print"),
                         QKeySequence(Qt::CTRL | Qt::Key_P));
    m_previewAction =
        item("previewmenu", QCoreApplication::translate("PrintControl", "Pre&view"), QKeySequence());
    QAction* stop = item("mnuStop", QCoreApplication::translate("PrintControl", "&Stop Print"),
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* setup = item("printersetupmenu", QCoreApplication::translate("PrintControl", "Printer Set&up"),
                          QKeySequence(Qt::CTRL | Qt::Key_U));
    QAction* dash = file->addSeparator();
    dash->setObjectName(QStringLiteral("dash2"));
    QAction* exit = item("exitmenu", QCoreApplication::translate("PrintControl", "E&xit"), QKeySequence());
    QMenu* helpMenu = m_menuBar->addMenu(QCoreApplication::translate("PrintControl", "&Help"));
    helpMenu->setObjectName(QStringLiteral("helpmenu"));
    QAction* online = helpMenu->addAction(QCoreApplication::translate("PrintControl", "Online &Help"));
    online->setObjectName(QStringLiteral("helpsubmenu"));
    // The menu keys come before the fields' own (a text field would take Ctrl+U itself).
    widgets::MenuKeys::install(this, m_menuBar);

    connect(m_print, &QPushButton::clicked, this, &PrintControlWindow::printCommand);
    connect(m_printAction, &QAction::triggered, this, &PrintControlWindow::printCommand);
    connect(m_previewButton, &QPushButton::clicked, this, &PrintControlWindow::previewCommand);
    connect(m_previewAction, &QAction::triggered, this, &PrintControlWindow::previewCommand);
    connect(m_stop, &QPushButton::clicked, this, &PrintControlWindow::stopCommand);
    connect(stop, &QAction::triggered, this, &PrintControlWindow::stopCommand);
    connect(m_setup, &QPushButton::clicked, this, &PrintControlWindow::printerSetupCommand);
    connect(setup, &QAction::triggered, this, &PrintControlWindow::printerSetupCommand);
    connect(m_browse, &QPushButton::clicked, this, &PrintControlWindow::chooseImportFile);
    connect(m_testSheet, &QPushButton::clicked, this, &PrintControlWindow::testSheetCommand);
    connect(m_calibrate, &QPushButton::clicked, this, &PrintControlWindow::calibrateCommand);
    connect(m_start, &QSpinBox::valueChanged, m_sheetMap, &SheetMap::setStart);
    connect(m_sheetMap, &SheetMap::labelClicked, m_start, &QSpinBox::setValue);
    connect(&m_doc, &document::FormDocument::formatChanged, this, &PrintControlWindow::followFormat);
    // Another form (New, Open): what the last job said was about the form before.
    connect(&m_doc, &document::FormDocument::everythingChanged, this, [this] {
        if (m_job.running())
            return;
        m_statusBar->clearMessage();
        m_progress->reset();
        activated();
    });
    followFormat();
    connect(m_close, &QPushButton::clicked, this, &PrintControlWindow::closeWindow);
    connect(exit, &QAction::triggered, this, &PrintControlWindow::closeWindow);
    connect(online, &QAction::triggered, this, &PrintControlWindow::onlineHelp);

    setPrinterName(m_printer);
    setFixedSize(sizeHint());
}

void PrintControlWindow::setPrinterName(const QString& name) {
    if (name != m_printer)
        m_surface.reset();
    m_printer = name.isEmpty() ? pdfPrinterName() : name;
    // The PDF output is known by its English name; the label shows it in the user's language.
    m_printerLabel->setText(
        QCoreApplication::translate("PrintControl", "Printer: %1").arg(shownPrinterName(m_printer)));
}

// --- events ---

bool PrintControlWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_filePanel && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            chooseImportFile();
        return true;
    }
    if (watched == m_sheets) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Characters other than the digits and backspace are discarded; keys without a
            // character (arrows, Home, Tab) keep their work, and so do Select All and Copy.
            if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy))
                return false;
            if (!text.isEmpty() && key->key() != Qt::Key_Backspace &&
                !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'))
                return true;
        } else if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, m_sheets, &QLineEdit::selectAll);
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool PrintControlWindow::event(QEvent* event) {
    // This arrives when the window stands on its own. Inside the main frame the connection made in
    // showEvent does the same work.
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QWidget::event(event);
}

void PrintControlWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Inside the main frame the window is a child: its sub-window tells of each activation.
    if (!m_subWindowHooked) {
        // The sub-window becomes the parent only after construction, so the hook waits for the
        // first show. The flag keeps a later show from connecting a second time, which would run
        // activated() twice.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            connect(sub, &QMdiSubWindow::aboutToActivate, this, &PrintControlWindow::activated);
            m_subWindowHooked = true;
        }
    }
    // Sets the status lines for this first showing, as the hook reports only activations that come
    // after it.
    activated();
}

void PrintControlWindow::closeEvent(QCloseEvent* event) {
    if (m_job.running()) {
        // The job stops at its next label and then the window closes.
        m_job.requestStop();
        // printCommand reads this flag when the job has returned and then closes the window.
        // Letting the close through now would delete the window, and m_job with it, while
        // m_job.run is still at work.
        m_closeAfterJob = true;
        event->ignore();
        return;
    }
    if (m_preview)
        m_preview->close();
    QWidget::closeEvent(event);
}

void PrintControlWindow::closeWindow() {
    // As a child of the main frame the sub-window closes with it (asking this window first).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// The order matters: the map takes the new format first, and its label count then limits the spin
// box. Going from 30 labels to 10 turns a start of 25 into 10. The start is handed to the map
// explicitly, because the box sends no signal when its value did not change.
void PrintControlWindow::followFormat() {
    const core::SheetFormat& f = m_doc.format();
    m_sheetMap->setFormat(f);
    m_start->setMaximum(m_sheetMap->labels());
    m_sheetMap->setStart(m_start->value());
}

// Asked before the test sheet and the calibration page. A PDF needs no print system, so it is
// ready at once. On a failure the text goes to the status bar as well as to a message box, so it
// stays readable after the box is closed.
bool PrintControlWindow::chosenPrinterReady() {
    if (m_printer == pdfPrinterName())
        return true;
    const PrinterStatus printer = checkPrinter(m_printer);
    if (printer.state == PrinterStatus::Ready)
        return true;
    m_statusBar->showMessage(printer.message());
    m_dialogs.message(printer.message(), QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
    return false;
}

void PrintControlWindow::testSheetCommand() {
    if (m_job.running() || !chosenPrinterReady())
        return;
    PrintSurfacePainter& s = surface();
    if (s.isPdf())
        s.printer()->setOutputFileName(QString());
    m_job.shift = CalibrationQuestions::shiftFor(m_printer, m_printer == pdfPrinterName());
    m_job.backShift = CalibrationQuestions::backShiftFor(m_printer, m_printer == pdfPrinterName());
    m_job.sides = PrintJob::Sides(m_sides->currentIndex());
    m_statusBar->clearMessage();
    const PrintJob::Outcome outcome = m_job.runTestSheet(s);
    if (outcome == PrintJob::Outcome::Printed)
        m_statusBar->showMessage(
            s.isPdf() ? QCoreApplication::translate("PrintControl", "Printed the test sheet to %1")
                            .arg(s.outputPath())
                      : QCoreApplication::translate("PrintControl", "Sent the test sheet to printer %1")
                            .arg(m_printer));
}

void PrintControlWindow::calibrateCommand() {
    if (m_job.running() || !chosenPrinterReady())
        return;
    PrintSurfacePainter& s = surface();
    m_statusBar->clearMessage();
    m_job.sides = PrintJob::Sides(m_sides->currentIndex());
    if (s.isPdf()) {
        // Said before a file is asked for or written: the user may not want the page at all.
        const core::MsgResult go = m_dialogs.message(
            QStringLiteral("%1\r\n\r\n%2")
                .arg(QCoreApplication::translate(
                         "PrintControl", "A PDF file is never shifted. To calibrate a printer, choose it in "
                                         "Printer Setup and print its calibration page."),
                     QCoreApplication::translate("PrintControl",
                                                 "Print the calibration page to a PDF file all the same?")),
            QCoreApplication::translate("PrintControl", "Calibrate"), core::MsgButtons::OkCancel,
            core::MsgIcon::Information);
        if (go != core::MsgResult::Ok)
            return;
        s.printer()->setOutputFileName(QString());
        if (m_job.runCalibrationPage(s) == PrintJob::Outcome::Printed)
            m_statusBar->showMessage(
                QCoreApplication::translate("PrintControl", "Printed the calibration page to %1")
                    .arg(s.outputPath()));
        return;
    }
    if (m_job.runCalibrationPage(s) != PrintJob::Outcome::Printed)
        return;
    const std::optional<QString> status =
        CalibrationQuestions(m_dialogs).ask(m_printer, m_sides->currentIndex() != int(PrintJob::Sides::One));
    if (status)
        m_statusBar->showMessage(*status);
}

void PrintControlWindow::activated() {
    // Works the status text out afresh from the form's present rows and columns, as these may have
    // been changed in another window since this one was last active.
    const core::SheetFormat& f = m_doc.format();
    setStatus(PrintJob::activationStatus(f.columnCount, f.rowCount));
}

// --- commands ---

QString PrintControlWindow::choosePdfPath() {
    // Every job to a PDF asks where it goes, offering the file of the last job (or the one
    // Printer Set-up chose), and replaces a file only when the user agrees.
    core::FileRequest r;
    r.title = QCoreApplication::translate("PrintControl", "Print to PDF File");
    // Beside the PDF, sheets can go to PNG images (300 dpi) or SVG files, one file per sheet.
    r.filter = QStringLiteral("%1 (*.pdf)|*.pdf|%2 (*.png)|*.png|%3 (*.svg)|*.svg")
                   .arg(QCoreApplication::translate("PrintControl", "PDF File"),
                        QCoreApplication::translate("PrintControl", "PNG images"),
                        QCoreApplication::translate("PrintControl", "SVG files"));
    r.fileName = m_pdfPath.isEmpty() ? QStringLiteral("labels.pdf") : m_pdfPath;
    std::optional<QString> path = m_dialogs.saveFile(r);
    if (!path || path->isEmpty())
        return QString();
    if (!path->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) &&
        !PrintSurfacePainter::sheetImagesFor(*path))
        *path += QStringLiteral(".pdf");
    if (QFileInfo::exists(*path) &&
        m_dialogs.message(
            QCoreApplication::translate("PrintControl", "File already exists.  OK to overwrite?"), QString(),
            core::MsgButtons::OkCancel, core::MsgIcon::Question) != core::MsgResult::Ok)
        return QString();
    *path = QFileInfo(*path).absoluteFilePath();
    m_pdfPath = *path;
    return *path;
}

PrintSurfacePainter& PrintControlWindow::surface() {
    // One surface per printer, kept from job to job: the drawing state carries over. A new
    // paper (a catalogue stock's, chosen since) needs a new one.
    const QPageSize stockPaper = PrintSurfacePainter::stockPageSize(m_doc.format());
    // The stock's paper counts only while no paper was chosen in Printer Setup, because m_paper
    // comes first in pageSizeFor. With a chosen paper a new stock leaves the surface as it is.
    if (m_surface && !m_paper.isValid() && !(m_surfaceStockPaper == stockPaper))
        m_surface.reset();
    // Noted on every call, also when the surface is kept, so the next call compares with the stock
    // in use now.
    m_surfaceStockPaper = stockPaper;
    if (!m_surface) {
        if (m_printer == pdfPrinterName()) {
            m_surface = PrintSurfacePainter::forPdf(
                QString(),
                PrintSurfacePainter::pageSizeFor(m_paper, m_doc.format(), QPageSize(QPageSize::Letter)));
            // The surface calls back into this window for the file name, so it must not outlive
            // the window that m_surface belongs to.
            m_surface->setOutputChooser([this] { return choosePdfPath(); });
        } else {
            m_surface = PrintSurfacePainter::forPrinter(
                m_printer, PrintSurfacePainter::pageSizeFor(m_paper, m_doc.format(), QPageSize()));
        }
    }
    return *m_surface;
}

void PrintControlWindow::updateJobCommands() {
    const bool enabled = !m_running && !m_reading;
    m_print->setEnabled(enabled);
    m_printAction->setEnabled(enabled);
    m_previewButton->setEnabled(enabled);
    m_previewAction->setEnabled(enabled);
}

void PrintControlWindow::setRunning(bool running) {
    m_running = running;
    updateJobCommands();
    // The bar shows only while a job runs; idle it would read as one more box to fill in.
    m_progress->setVisible(running);
}

void PrintControlWindow::printCommand() {
    if (m_job.running() || m_reading)
        return;
    if (m_printer != pdfPrinterName()) {
        // The printer is asked first, with a bound: a print system that hangs would freeze the window.
        const PrinterStatus printer = checkPrinter(m_printer, m_printerAnswerMs);
        if (printer.state != PrinterStatus::Ready) {
            m_statusBar->showMessage(printer.message());
            m_dialogs.message(printer.message(), QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
            return;
        }
    }
    PrintSurfacePainter& s = surface();
    if (s.isPdf())
        s.printer()->setOutputFileName(QString()); // every PDF job asks where it goes
    // No output lands on the form, its import file or one of its pictures.
    s.setInputs(InputFiles::ofJob(m_doc, ImportSource::of(m_doc).formPath(), importPath()));
    m_job.screenTwipsPerPixel =
        std::max(1, int(std::lround(core::ScreenMetrics::instance().twipsPerPixelX())));
    setRunning(true);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_statusBar->clearMessage();
    m_job.startLabel = m_start->value();
    m_job.shift = CalibrationQuestions::shiftFor(m_printer, m_printer == pdfPrinterName());
    m_job.backShift = CalibrationQuestions::backShiftFor(m_printer, m_printer == pdfPrinterName());
    m_job.sides = PrintJob::Sides(m_sides->currentIndex());
    const PrintJob::Outcome outcome = m_job.run(s, *this);
    setRunning(false);
    // The partly used sheet is used up now: the next job starts on a fresh one.
    if (outcome == PrintJob::Outcome::Printed)
        m_start->setValue(1);
    QString summary = PrintJob::summaryText(outcome, m_job.stopRequested() != 0, m_job.sheetsPrinted(),
                                            m_job.labelsPrinted(), s.isPdf(),
                                            s.isPdf() ? s.outputPath() : m_printer, m_job.labelsCut());
    if (outcome == PrintJob::Outcome::DeviceFailed)
        summary = s.errorText();
    else if (m_job.recordsLeft() > 0)
        summary =
            m_job.recordsLeft() == 1
                ? QCoreApplication::translate("PrintControl", "%1; 1 record left unprinted").arg(summary)
                : QCoreApplication::translate("PrintControl", "%1; %2 records left unprinted")
                      .arg(summary)
                      .arg(m_job.recordsLeft());
    m_statusBar->showMessage(summary);
    if (outcome == PrintJob::Outcome::NothingPrinted)
        m_dialogs.message(QCoreApplication::translate(
                              "PrintControl", "The import file holds no records: nothing was printed."),
                          QString(), core::MsgButtons::Ok, core::MsgIcon::Information);
    m_progress->setValue(m_progress->maximum());
    if (m_closeAfterJob) {
        m_closeAfterJob = false;
        QTimer::singleShot(0, this, &PrintControlWindow::closeWindow);
    }
}

void PrintControlWindow::stopCommand() {
    // Only leaves a request and returns at once. While a job runs, the click gets here through
    // yield(), and printCommand later reads stopRequested() for its summary.
    m_job.requestStop();
}

QString PrintControlWindow::statusBarText() const {
    return m_statusBar->currentMessage();
}

void PrintControlWindow::chooseImportFile() {
    core::FileRequest r;
    // The first choice shows every kind of import file, so that none is hidden.
    r.filter = QStringLiteral("%1 (*.txt *.csv *.ods *.xlsx *.vcf)|*.txt;*.csv;*.ods;*.xlsx;*.vcf|"
                              "%2 (*.txt)|*.txt|%3 (*.csv)|*.csv|"
                              "%4 (*.ods *.xlsx)|*.ods;*.xlsx|%5 (*.vcf)|*.vcf|%6 (*)|*")
                   .arg(QCoreApplication::translate("PrintControl", "Import files"),
                        QCoreApplication::translate("PrintControl", "Text Import File"),
                        QCoreApplication::translate("PrintControl", "Comma-separated values"),
                        QCoreApplication::translate("PrintControl", "Spreadsheets"),
                        QCoreApplication::translate("PrintControl", "Address books"),
                        QCoreApplication::translate("PrintControl", "All files"));
    r.directory = core::dialogDirectory(m_program, core::FileKind::Imports);
    std::optional<QString> path = m_dialogs.openFile(r);
    if (path)
        core::UserState::instance().rememberFolderOf(core::FileKind::Imports, *path);
    if (!path) {
        m_filePanel->clear();
        if (m_sheets->text() == QLatin1String("..."))
            m_sheets->setText(QStringLiteral("1"));
        return;
    }
    m_filePanel->setText(*path);
    m_sheets->setText(path->isEmpty() ? QStringLiteral("1") : QStringLiteral("..."));
    ImportSource::of(m_doc).choose(*path);
}

void PrintControlWindow::followImportSource() {
    const ImportSource& source = ImportSource::of(m_doc);
    {
        const QSignalBlocker block(m_header);
        m_header->setChecked(source.header());
    }
    // The sheets of a spreadsheet, as the source read them.
    const QStringList sheets = source.sheetNames();
    QStringList listed;
    for (int i = 0; i < m_sheetBox->count(); ++i)
        listed.push_back(m_sheetBox->itemText(i));
    if (listed != sheets) {
        const QSignalBlocker blockSheets(m_sheetBox);
        m_sheetBox->clear();
        m_sheetBox->addItems(sheets);
    }
    const bool wasReading = m_reading;
    m_reading = source.reading();
    if (m_reading != wasReading) {
        if (m_reading) {
            setCursor(Qt::BusyCursor);
            m_statusBar->showMessage(
                QCoreApplication::translate("PrintControl", "Reading the import file..."));
        } else {
            unsetCursor();
            m_statusBar->clearMessage();
        }
        updateJobCommands();
    }
    if (!m_reading && wasReading && !source.readError().isEmpty())
        m_statusBar->showMessage(
            QCoreApplication::translate("PrintControl", "The import file cannot be read: %1")
                .arg(source.readError()));
    {
        const QSignalBlocker blockSheets(m_sheetBox);
        int at = 0;
        if (!source.sheet().isEmpty()) {
            at = m_sheetBox->findText(source.sheet());
            bool number = false;
            const int n = source.sheet().toInt(&number);
            if (at < 0 && number && n >= 1 && n <= m_sheetBox->count())
                at = n - 1;
        }
        m_sheetBox->setCurrentIndex(std::max(0, at));
    }
    m_sheetBox->setEnabled(m_sheetBox->count() > 0);
    // The copies list: one label per record, or a field by number, with its name when known.
    const QString current = m_copies->currentData().toString();
    const Fields& names = source.names();
    int last = 15;
    for (int n = Fields::kMaxFields; n > last; --n)
        if (!names.name(n).isEmpty())
            last = n;
    const QSignalBlocker block(m_copies);
    m_copies->clear();
    m_copies->addItem(QCoreApplication::translate("PrintControl", "(none)"), QString());
    for (int n = 1; n <= last; ++n) {
        const QString& name = names.name(n);
        m_copies->addItem(name.isEmpty() ? QString::number(n)
                                         : QStringLiteral("%1  %2").arg(n).arg(name.left(60)),
                          QString::number(n));
    }
    m_copies->setCurrentIndex(std::max(0, m_copies->findData(current)));
}

void PrintControlWindow::printerSetupCommand() {
    // The set-up dialog asks the print system for its printers: one that hangs would freeze the
    // window for minutes, so it is asked first, with a bound.
    const PrinterStatus system =
        checkPrinter(m_printer == pdfPrinterName() ? QString() : m_printer, m_printerAnswerMs);
    if (system.timedOut) {
        m_statusBar->showMessage(system.message());
        m_dialogs.message(system.message(), QString(), core::MsgButtons::Ok, core::MsgIcon::Critical);
        return;
    }
    // The dialog shows the paper the job would use: the one chosen before, else the stock's,
    // else (for a PDF) Letter. Only another paper chosen there replaces it; a dialog closed with
    // the paper as shown leaves the stock's paper in charge.
    const QPageSize shown = PrintSurfacePainter::pageSizeFor(
        m_paper, m_doc.format(), m_printer == pdfPrinterName() ? QPageSize(QPageSize::Letter) : QPageSize());
    core::PrintSetup initial;
    initial.printerName = m_printer;
    initial.paper = shown;
    initial.outputFile = m_pdfPath;
    std::optional<core::PrintSetup> chosen = m_dialogs.printSetup(initial);
    if (!chosen)
        return;
    const QString before = m_printer;
    const QPageSize paperBefore = m_paper;
    if (!(shown.isValid() && chosen->paper.isValid() && chosen->paper.isEquivalentTo(shown)))
        m_paper = chosen->paper;
    m_pdfPath = chosen->printerName == pdfPrinterName() ? chosen->outputFile : QString();
    setPrinterName(chosen->printerName);
    if (m_printer == before && !(m_paper == paperBefore))
        m_surface.reset();
    if (chosen->copies >= 2)
        m_dialogs.message(QCoreApplication::translate(
                              "PrintControl", "Number of copies must be set in Print Control window."),
                          QString(), core::MsgButtons::Ok, core::MsgIcon::None);
}

void PrintControlWindow::previewCommand() {
    if (m_job.running() || m_reading)
        return;
    if (m_preview)
        m_preview->close();
    PrintJobControls controls;
    controls.sheets = m_sheets->text();
    controls.path = m_filePanel->text();
    controls.cropMarks = m_marker->isChecked();
    controls.separator = importSeparator();
    controls.sheet = importSheet();
    controls.header = firstRecordHoldsNames();
    controls.quantity = quantityField();
    controls.sides = m_sides->currentIndex();
    auto* p = new Preview(m_doc, m_dialogs, m_program.barcodeSize, controls, m_printer,
                          PrintSurfacePainter::pageSizeFor(m_paper, m_doc.format(), QPageSize()),
                          m_start->value(), this);
    m_preview = p;
    // Beside this window, not over it: both stay in sight (inside the main frame when this window
    // is one of its child windows).
    // A screen without room for the whole preview on any side gets a smaller one there; the
    // frame's margins are known only once it is shown, so it is fitted again then.
    const auto fitAndPlace = [this, p] {
        const QSize frame = p->frameGeometry().size();
        const QSize fitted = Preview::fitBeside(outerFrame(), frame, previewArea());
        if (fitted != frame)
            p->resize(p->size() - (frame - fitted));
        p->move(Preview::placeBeside(outerFrame(), p->frameGeometry().size(), previewArea()));
    };
    fitAndPlace();
    p->show();
    fitAndPlace();
}

// Walks up through the parents until it meets a sub-window, and gives up at the first real window.
// Null means that this window is not held inside a main frame.
QWidget* PrintControlWindow::childFrame() const {
    // A child window of the main frame is held in a sub-window that draws its caption and border.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->windowType() == Qt::SubWindow)
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

QRect PrintControlWindow::outerFrame() const {
    // Gives the rectangle in screen coordinates, borders included. For a window of its own
    // frameGeometry already is that; for a child it would be relative to the parent, so the corner
    // is mapped to the screen below.
    if (isWindow())
        return frameGeometry();
    const QWidget* frame = childFrame();
    if (!frame)
        frame = this;
    return QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
}

QRect PrintControlWindow::previewArea() const {
    // Starts from the free area of the screen this window is on, or of the primary screen if it
    // has none. The area stays empty when there is no screen either.
    QRect area;
    if (QScreen* s = screen())
        area = s->availableGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (!isWindow()) {
        // The main frame's client area, where its child windows lie.
        const QWidget* client = childFrame() ? childFrame()->parentWidget() : nullptr;
        if (client) {
            const QRect inside(client->mapToGlobal(QPoint(0, 0)), client->size());
            // The preview must be on the screen and inside the main frame. If the frame's client
            // area runs from 1000 to 2000 across and the screen ends at 1920, the part from 1000
            // to 1920 remains. Without a valid screen area the client area counts alone.
            area = area.isValid() ? area.intersected(inside) : inside;
        }
    }
    return area;
}

void PrintControlWindow::onlineHelp() {
    QWidget* focus = QApplication::focusWidget();
    // Help opens for the field that has the focus, but only if it lies in this window. With the
    // focus elsewhere, or nowhere, the window's own help is shown.
    help::HelpViewer::showHelpFor(focus && isAncestorOf(focus) ? focus : this);
}

// --- PrintJobHost ---

QString PrintControlWindow::sheetsText() const {
    return m_sheets->text();
}
void PrintControlWindow::setSheetsText(const QString& text) {
    m_sheets->setText(text);
}
QString PrintControlWindow::importPath() const {
    return m_filePanel->text();
}
void PrintControlWindow::setImportPath(const QString& path) {
    m_filePanel->setText(path);
}
bool PrintControlWindow::cropMarksChecked() const {
    return m_marker->isChecked();
}
char PrintControlWindow::importSeparator() const {
    return ImportSource::of(m_doc).separator();
}
QString PrintControlWindow::importSheet() const {
    return ImportSource::of(m_doc).sheet();
}
bool PrintControlWindow::firstRecordHoldsNames() const {
    return m_header->isChecked();
}
QString PrintControlWindow::quantityField() const {
    return m_copies->currentData().toString();
}

void PrintControlWindow::setStatus(const QString& text) {
    // The text is kept as it was given, with its CR LF line ends; only the label gets the
    // converted form.
    m_status = text;
    m_statusBox->setText(shown(text));
}

void PrintControlWindow::setBusy(bool busy) {
    // Calls that change nothing must stop here. Two calls with true would put two wait cursors on
    // the application's stack, and the single restore later would leave one of them showing.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void PrintControlWindow::yield() {
    // Handles what is waiting, such as a click on STOP, a close request or a repaint. Without it
    // the window would not react until the job ended. It also means that other methods of this
    // window can run in the middle of m_job.run.
    QCoreApplication::processEvents();
}

void PrintControlWindow::progress(int sheet, int sheets, int label, int labels) {
    // With a known total the bar runs once over the whole job. Label 15 of 30 on sheet 2 of 4
    // gives (1 + 0.5) / 4 = 0.375, shown as 375 of 1000. A label count of 0 is taken as 1 to avoid
    // dividing by zero. Without a total the bar starts again on each sheet.
    if (sheets > 0) {
        // Per mille of all the job's labels.
        const double done = ((sheet - 1) + double(label) / std::max(1, labels)) / sheets;
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(done * 1000));
    } else {
        // As many sheets as the import file fills: the bar shows the current sheet.
        m_progress->setRange(0, labels);
        m_progress->setValue(label);
    }
}

// A job that printed one row or column for a count below 1 leaves that count in the form: the
// status lines, the Format Control window and a saved form show what was printed.
void PrintControlWindow::sheetCountsRaised(int rows, int columns) {
    core::SheetFormat f = m_doc.format();
    f.rowCount = std::int16_t(rows);
    f.columnCount = std::int16_t(columns);
    document::changeFormat(m_doc, f, QCoreApplication::translate("Edit", "Rows and Columns"));
}

} // namespace print
