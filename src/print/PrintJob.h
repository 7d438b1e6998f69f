// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print job of the Print Control window as plain logic over a print surface, the dialogs,
// the document and the window's controls (PrintJobHost): the checks with their messages, the
// number of sheets, the fit warnings, the walk over sheets and labels in two passes, the import
// records, Stop, and the resets at the end. The window, the preview and the command line run
// this same job.
//
// Unlike the printer of old, nothing is begun before the checks pass: a job that ends in its
// checks leaves no document behind (no PDF file is written, the next job starts a fresh page).
// With an import file in use, a sheet is begun only when a record is left for it.

#include "core/Dialogs.h"
#include "document/FormDocument.h"
#include "print/Fields.h"
#include "print/ImportReader.h"
#include "print/PrintJobHost.h"
#include "print/PrintSurface.h"
#include "print/Renderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace print {

class PrintJob {
public:
    enum class Outcome {
        Printed,        // at least one sheet printed (also when stopped or the import file ran out)
        NothingPrinted, // the checks passed but no sheet was begun (an import file without records)
        EndedInChecks,  // a check, the number of sheets or a fit warning ended the job
        Cancelled,      // the output was not chosen (a PDF path dialog cancelled)
        DeviceFailed,   // the printer or the PDF file could not be written; a message said so
        Busy,           // a job is already running
        SymbolFailed,   // a label's symbol data could not be encoded: the job stopped before its sheet
    };

    // The job reads the form only; a row or column count below 1 it prints as 1 and tells the
    // host (PrintJobHost::sheetCountsRaised), which may keep that in the form.
    PrintJob(const document::FormDocument& document, core::Dialogs& dialogs);

    // The settings value that sizes Code 39 (66, 75, anything else full size).
    int barcodeSize = 100;
    // The screen's twips per pixel (whole number) for border widths.
    int screenTwipsPerPixel = 15;
    // Called for a serial text that cannot be formed.
    std::function<void()> beep;
    // At most this many sheets (0: no limit), counted from the sheet the job starts at.
    std::int64_t sheetLimit = 0;
    // The sheets a "..." job (as many sheets as the import file fills) prints at most, the records
    // left past them counted and told (the window's 9999); 0: every record of the file, however
    // many sheets that takes (the command line).
    std::int64_t fileSheetLimit = kFileSheetLimit;
    static constexpr std::int64_t kFileSheetLimit = 9999;
    // Where a sheet after the first begins (ImportIndex finds it in the import file): the labels
    // before it (the label counter the serial numbers follow), and with an import file the byte
    // offset of the record its first label prints (-1: no record left), how many labels of that
    // record the sheets before printed, and the record's number (from 1, after the names).
    struct SheetStart {
        std::int64_t sheet = 1;
        std::int64_t labelsBefore = 0;
        qint64 recordOffset = -1;
        int copiesDone = 0;
        std::int64_t recordNumber = 0;
    };
    // The job starts at this sheet: the sheets before it are neither read nor drawn, and what it
    // prints from there is what a job from the first sheet prints there (the preview of sheet N).
    SheetStart startAt;
    // Every record's quantity is checked before anything prints; a caller that ran the same job
    // before with the same file (the preview's next sheet) may leave that pass out.
    bool checkAllQuantities = true;
    // Threads that draw the sheets of a PDF (0: as many as the machine runs at once, or the
    // environment's LUMETTA_PRINT_THREADS; 1: every sheet on the job's own thread).
    int threads = 0;
    // Symbols whose merged data cannot be encoded: left out of their labels (the user chose to go
    // on beforehand), or else the job asks at the first one (askAboutSymbols) or stops there.
    bool leaveOutBadSymbols = false;
    bool askAboutSymbols = true;
    // Before the job, a caption that refers to a field of the import file but is not marked for
    // import is asked about (a caller that ran the same job before may leave the question out).
    bool askAboutUnmarkedFields = true;

    // The first sheet starts at this label (1 to the labels per sheet, counted in the order the
    // job walks a sheet, row by row): the earlier positions are left blank, and import records
    // and serial numbers begin with the first label printed. Later sheets start at label 1.
    int startLabel = 1;
    // The labels the sheets before `sheet` print when the first sheet begins at startLabel: where
    // the label counter stands as that sheet begins (PrintJob::startAt).
    static std::int64_t labelsBeforeSheet(std::int64_t sheet, int labelsPerSheet, int startLabel);
    // Moves everything the job prints, twips (a printer's calibration, --offset).
    QPointF shift;

    // How a form with a back design prints its backs. One: fronts only. LongEdge / ShortEdge:
    // each sheet's front page, then its back page (a duplex printer is asked for two-sided
    // printing); the back's labels are mirrored by the paper's turn (columns for the long edge,
    // rows for the short edge), so that each lands behind its front. Manual: every front, then
    // the message turnStackText(), then every back in the same order, mirrored as for the long
    // edge (the stack is turned over like a page of a book). A back prints each label's record,
    // serial number and copies as its front; positions left empty on the front stay empty.
    enum class Sides { One, LongEdge, ShortEdge, Manual };
    Sides sides = Sides::One;
    // Moves the back pages instead of shift (a calibration's own offset for the back).
    std::optional<QPointF> backShift;
    // The job prints back pages: two sides asked for and a back design in the form.
    bool printsBacks() const;
    static QString turnStackText();
    // Asked before a two-sided job on a printer that cannot print on both sides.
    static QString duplexRefusedText();

    Outcome run(PrintSurface& surface, PrintJobHost& host);
    // A test sheet: every label's outline, its number and a cross at its centre, nothing of the
    // design, placed (and shifted) as a job places labels, to hold against a sheet of stock.
    Outcome runTestSheet(PrintSurface& surface);
    // A calibration page, never shifted: millimetre rulers from the paper's corner along its top
    // and left, and crosses kCalibrationMark twips in from the edges at every corner.
    Outcome runCalibrationPage(PrintSurface& surface);
    static constexpr double kCalibrationMark = 1440; // 25.4 mm
    // The offset a user may enter, either way: 20 mm.
    static constexpr double kMaxShiftMm = 20;
    // Stop: only sets the flag, which the job reads at the start of its next label.
    void requestStop() { m_stopRequested = 1; }
    bool running() const { return m_running; }

    // Job state, kept until the next job clears it.
    std::int64_t labelCounter() const { return m_labelCounter; }
    int stopRequested() const { return m_stopRequested; }
    int importExhausted() const { return m_importExhausted; }
    bool importUsed() const { return m_importUsed; }
    int printCropMarks() const { return m_printCropMarks; }
    const Renderer::Placement& placement() const { return m_placement; }
    const Fields& importFields() const { return m_fields; }
    int sheetsPrinted() const { return m_sheetsPrinted; }
    // Records of the import file that a "..." job left unprinted when it reached its sheet limit.
    std::int64_t recordsLeft() const { return m_recordsLeft; }
    // Labels drawn (a label the job stopped at, or found no record for, is not counted).
    std::int64_t labelsPrinted() const { return m_labelsPrinted; }
    // Labels printed without a symbol whose data could not be encoded.
    std::int64_t labelsWithoutSymbol() const { return m_labelsWithoutSymbol; }
    // Labels whose drawing reached past their cell (the label and half the gap to each
    // neighbour) and was cut there: every label's drawing is confined to it.
    std::int64_t labelsCut() const { return m_labelsCut; }
    // Why the job stopped at a symbol: label, record and libzint's message.
    QString symbolFailure() const { return m_symbolFailure; }

    // What the last job did, for the window's status bar: "Printed 3 sheets (90 labels) to PATH"
    // for a PDF, "Sent 3 sheets to printer NAME", "Stopped after sheet 12"; empty for a job that
    // ended in its checks or was cancelled. destination is the PDF's path or the printer's name.
    // A job that cut labels at their cells says how many: "Printed 1 sheet (30 labels, 2 cut at
    // their edges) to PATH".
    static QString summaryText(Outcome outcome, bool stopped, int sheets, std::int64_t labels, bool pdf,
                               const QString& destination, std::int64_t labelsCut = 0);
    // Said on standard error by the command line for a job that cut labels.
    static QString labelsCutText(std::int64_t labelsCut);

    // Some object of the form refers to the import file ("*IMPORT*" in a text slot's or rotated
    // text's caption, or an image's file name).
    static bool formUsesImport(const document::FormDocument& form);
    // The same for one side's design.
    static bool designUsesImport(const document::FormDocument& document);

    // The job's texts.
    static QString statusText(int sheet, int label);
    static QString activationStatus(int columnCount, int rowCount);
    // Asked before a job whose labels have a width or height of 0.
    static QString zeroSizeWarning();
    // Said at the end of a job that left records of its import file past the sheet limit.
    static QString recordsLeftText(std::int64_t records, std::int64_t sheets);

private:
    friend class ParallelSheets;
    bool needsImport() const;
    // The form's sheet format as the job prints it: a row or column count below 1 is 1.
    core::SheetFormat jobFormat() const;
    void printSheets(PrintSurface& surface, PrintJobHost& host, std::int64_t sheets);
    // Sets the label counter and the import file's position for a job that starts at startAt.
    void skipToStart();
    void endChecks(PrintJobHost& host);
    // The first record of the open import file names the fields.
    void readFieldNames();
    // Every record's quantity can be printed; false with *refusal set for the first that cannot
    // (or false alone when the file cannot be read again, or Stop was pressed).
    bool checkQuantities(PrintJobHost& host, const QString& path, QString* refusal);
    // Before a sheet begins: reads its records (with an import file; a record once for each of
    // its copies) into m_sheetRecords and encodes every symbol of every label. false when one
    // cannot be encoded and the job stops.
    // nextSheet: another sheet follows, whose records are then read and whose symbols are encoded
    // in the background while this sheet is drawn.
    // first: the sheet's first label printed (startLabel on the first sheet).
    bool checkSheetSymbols(Renderer& renderer, int sheetNumber, int labels, int first, bool nextSheet);
    bool checkSheet(Renderer& renderer, int sheetNumber, int labels, int first);
    // The message of the first symbol of a sheet (sheetSymbolData) that cannot be encoded, or an
    // empty text; recordNumbers: the numbers of its labels' records.
    QString
    firstSymbolFailure(Renderer& renderer,
                       const std::vector<std::vector<std::pair<const core::TextElement*, QString>>>& sheet,
                       int sheetNumber, int first, const std::vector<std::int64_t>& recordNumbers) const;
    // After m_symbolFailure: asks whether to go on without such symbols (or tells, and stops);
    // true when the job goes on.
    bool goOnPastSymbols();
    // Where the labels lie on the surface for the current format (with the shift).
    Renderer::Placement placementFor(const PrintSurface& surface, const core::SheetGeometry& geometry) const;
    // The first label printed on a sheet (startLabel on the first, else 1).
    int firstLabelOf(std::int64_t sheet, int labels) const;
    // The records of one sheet (with the copies the quantity field asks for) and their numbers.
    void readSheetRecords(int labels, std::vector<QString>& records, std::vector<std::int64_t>& numbers);
    // Every symbol's data on each label of a sheet from label `first` on, the first of them with
    // serial offset firstOffset.
    std::vector<std::vector<std::pair<const core::TextElement*, QString>>>
    sheetSymbolData(const Renderer& renderer, const std::vector<QString>& records, std::int64_t firstOffset,
                    int labels, int first) const;
    // printedBefore: labels the sheet before prints (the next sheet's first serial offset).
    void encodeNextSheet(Renderer& renderer, int labels, int printedBefore);

    // The form as the job prints it, its front shown: a copy made as a job begins, so that the
    // side the editor shows is neither here nor there.
    const document::FormDocument& m_source;
    document::FormDocument m_design;
    const document::FormDocument& m_doc;
    core::Dialogs& m_dialogs;

    // A label of a front page, for the back page behind it: its place on the sheet, its label
    // counter and its record.
    struct BackLabel {
        int n = 0;
        std::int64_t counter = 0;
        QString record;
    };
    std::vector<BackLabel> m_backLabels;               // the sheet being printed
    std::vector<std::vector<BackLabel>> m_manualBacks; // every sheet, for a turned stack
    Fields m_backFields;
    // Where the back's labels lie: the front's places mirrored by the paper's turn.
    Renderer::Placement backPlacementFor(const PrintSurface& surface) const;
    std::unique_ptr<Renderer> backRenderer(PrintSurface& surface, PrintJobHost& host);
    void printBackPage(PrintSurface& surface, Renderer& renderer, const std::vector<BackLabel>& labels,
                       const core::SheetGeometry& geometry);
    // The back's symbol data of count labels from label counter firstCounter on, with records.
    std::vector<std::pair<const core::TextElement*, QString>>
    backSymbolRequests(const std::vector<QString>& records, std::int64_t firstCounter, int count) const;
    void encodeNextBack(Renderer& renderer, int labels);
    // After every front of a turned stack: the message, then the backs.
    void printManualBacks(PrintSurface& surface, PrintJobHost& host);
    // Between the fronts and the backs of a turned stack: the fronts go to paper, the user is
    // asked to turn them; false when the backs are not to be printed.
    bool turnStack(PrintSurface& surface);
    ImportReader m_reader;
    Fields m_fields;
    QString m_record;
    Renderer::Placement m_placement;

    bool m_running = false;
    std::int64_t m_labelCounter = 0;
    int m_stopRequested = 0;
    int m_importExhausted = 0;
    bool m_importUsed = false;
    int m_printCropMarks = 0;
    int m_sheetsPrinted = 0;
    std::int64_t m_recordsLeft = 0;
    int m_quantityIndex = 0; // the quantity field, 0 for none
    int m_copiesLeft = 0;    // labels the current record still fills
    std::int64_t m_labelsPrinted = 0;
    std::int64_t m_labelsWithoutSymbol = 0;
    std::int64_t m_labelsCut = 0;
    std::int64_t m_recordsRead = 0;
    bool m_hasSymbols = false;
    bool m_goOnPastSymbols = false;
    bool m_symbolStop = false;
    QString m_symbolFailure;
    // The records of the sheet being printed, read ahead for its symbol check.
    std::vector<QString> m_sheetRecords;
    std::vector<std::int64_t> m_sheetRecordNumbers; // counted from 1, after the names
    QString m_sheetRecordsLast;                     // the record read last, for its further copies
    std::size_t m_nextSheetRecord = 0;
    bool m_recordsAhead = false;
    // The next sheet's records, read ahead with its symbol encoding.
    std::vector<QString> m_aheadRecords;
    std::vector<std::int64_t> m_aheadNumbers;
    bool m_haveAhead = false;
    double m_paperHeight = 0;
    // A PDF drawn in parts on several threads (ParallelSheets): the parts and the pages of each
    // that the document takes, joined as the job ends.
    bool m_inParts = false;
    std::vector<std::unique_ptr<PrintSurface>> m_parts;
    std::vector<PrintSurface::PartPages> m_partPages;
};

} // namespace print
