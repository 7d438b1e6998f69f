// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Print Control window (Printing): the import file, the number of sheets, crop marks, the
// printer (a system printer or "PDF file"), Print, Preview, Printer Set-up, Stop and Close, the
// status lines and a progress bar. It turns the user's actions into calls on the print job and
// shows what the job tells it. While a job runs Print is disabled, and closing the window stops
// the job first.

#include "core/Dialogs.h"
#include "core/ProgramValues.h"
#include "document/FormDocument.h"
#include "print/PrintJob.h"
#include "print/PrintJobHost.h"

#include <QPageSize>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;

namespace print {

class Preview;
class SheetMap;
class PrintSurfacePainter;

class PrintControlWindow : public QWidget, private PrintJobHost {
    Q_OBJECT
public:
    // Size and place in twips.
    static constexpr double kWidth = 6990;
    static constexpr double kHeight = 2445;
    static constexpr double kTop = 1440;
    // The rows below the window's first controls for the import file's field names and copies, and for
    // a spreadsheet's sheet (twips).
    static constexpr double kDataRowsHeight = 690;
    // The rows below those for the sheet: Start at label with its map, Test Sheet, Calibrate.
    static constexpr double kSheetRowsHeight = 1900;
    // The printer entry that writes a PDF file.
    static QString pdfPrinterName();
    // A printer's name as the user reads it: the PDF entry in the user's language.
    static QString shownPrinterName(const QString& name);

    PrintControlWindow(document::FormDocument& document, core::Dialogs& dialogs,
                       const core::ProgramValues& program, QWidget* parent = nullptr);
    ~PrintControlWindow() override;

    // Connects the Form Editor's Print item: it opens the window on the editor's form as a child
    // of the main frame (through showChild) or raises the open one. The form, dialogs and program
    // values live as long as the item.
    static void install(QAction* printItem, document::FormDocument& document, core::Dialogs& dialogs,
                        const core::ProgramValues& program, std::function<void(QWidget*, QPoint)> showChild,
                        std::function<void(QWidget*)> raiseChild);
    // Where the window opens: top 1440 twips, centred across the screen (pixels).
    static QPoint openingPlace();

    // --- commands ---
    void printCommand();
    void stopCommand();
    void chooseImportFile();
    void printerSetupCommand();
    void previewCommand();
    // Test Sheet: one sheet of label outlines, numbers and centres on the chosen printer.
    void testSheetCommand();
    // Calibrate…: a calibration page on the chosen printer, then the printer's offsets (mm).
    void calibrateCommand();
    // The sub-window that holds this window inside the main frame; null for a window of its own.
    QWidget* childFrame() const;
    // This window with its caption and border, in screen coordinates.
    QRect outerFrame() const;
    // Where the preview may open: the screen, within the main frame's client area when this
    // window is one of its child windows.
    QRect previewArea() const;
    void onlineHelp();
    // Close and Exit: a running job is stopped first and the window closes when it has ended.
    void closeWindow();
    // What each activation does: the status lines show the paper stock.
    void activated();

    PrintJob& job() { return m_job; }
    bool jobRunning() const { return m_job.running(); }
    QString printerName() const { return m_printer; }
    void setPrinterName(const QString& name);
    // How long a question to the print system may take before the window gives up, ms.
    void setPrinterAnswerBound(int ms) { m_printerAnswerMs = ms; }
    Preview* preview() const;
    // The status text as the job wrote it (lines ended by CR LF).
    QString statusText() const { return m_status; }
    // The status bar's text: what the last job did (empty before the first job).
    QString statusBarText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // --- PrintJobHost ---
    QString sheetsText() const override;
    void setSheetsText(const QString& text) override;
    QString importPath() const override;
    void setImportPath(const QString& path) override;
    bool cropMarksChecked() const override;
    char importSeparator() const override;
    QString importSheet() const override;
    bool firstRecordHoldsNames() const override;
    QString quantityField() const override;
    void setStatus(const QString& text) override;
    void setBusy(bool busy) override;
    void yield() override;
    void progress(int sheet, int sheets, int label, int labels) override;
    void sheetCountsRaised(int rows, int columns) override;

    void build();
    // The header box, the sheet list and the copies list follow the form's import file; while a
    // spreadsheet is read on a worker, the commands that print wait for it (disabled, with a
    // status text and a busy cursor).
    void followImportSource();
    void updateJobCommands();
    // The start box and sheet map follow the sheet format.
    void followFormat();
    // A system printer is asked (with a bound) before a test sheet or calibration page; false,
    // with its message, when it is not ready.
    bool chosenPrinterReady();
    void setRunning(bool running);
    PrintSurfacePainter& surface();
    QString choosePdfPath();

    document::FormDocument& m_doc;
    core::Dialogs& m_dialogs;
    core::ProgramValues m_program;
    PrintJob m_job;
    QString m_printer;
    int m_printerAnswerMs = 5000;
    QPageSize m_paper;
    QPageSize m_surfaceStockPaper; // the stock paper m_surface was made for
    QString m_pdfPath;             // the PDF file of the last job or of Printer Set-up: offered at the next
    std::unique_ptr<PrintSurfacePainter> m_surface;
    QString m_status;
    bool m_busy = false;
    bool m_running = false;
    bool m_closeAfterJob = false;
    bool m_subWindowHooked = false;

    QMenuBar* m_menuBar = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_filePanel = nullptr;
    QPushButton* m_browse = nullptr;
    QLabel* m_sheetsLabel = nullptr;
    QLineEdit* m_sheets = nullptr;
    QCheckBox* m_marker = nullptr;
    QCheckBox* m_header = nullptr;
    QLabel* m_copiesLabel = nullptr;
    QComboBox* m_copies = nullptr;
    QLabel* m_sheetLabel = nullptr;
    QComboBox* m_sheetBox = nullptr;
    bool m_reading = false; // the import file is being read on a worker
    QLabel* m_statusBox = nullptr;
    QLabel* m_printerLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_setup = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_previewButton = nullptr;
    QSpinBox* m_start = nullptr;
    // How a form with a back design prints (PrintJob::Sides, in its order).
    QComboBox* m_sides = nullptr;
    SheetMap* m_sheetMap = nullptr;
    QPushButton* m_testSheet = nullptr;
    QPushButton* m_calibrate = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_previewAction = nullptr;
    QPointer<Preview> m_preview;
};

} // namespace print
