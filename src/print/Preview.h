// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets as they will print: the print job run on a preview of the chosen printer (or PDF),
// with the Print Control window's values copied, so the preview changes none of them.
//
// Only the sheet on screen is drawn, when it is shown: the job starts at that sheet and prints
// that one (PrintJob::startAt). With an import file, where each sheet begins in it is found in
// one pass in the background (the file's shared ImportIndex) while the first sheet is already on screen; the
// serial numbers follow the label counter, so any sheet of a job of any length looks as it prints.

#include "core/Dialogs.h"
#include "document/FormDocument.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"

#include <QDialog>
#include <QPageSize>
#include <QPoint>
#include <QRect>
#include <atomic>
#include <cstdint>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;
class QSpinBox;
class QThread;

namespace print {

class PrintSurfacePainter;
class ImportIndex;

class Preview : public QDialog {
    Q_OBJECT
public:
    // startLabel: where the first sheet begins ("Start at label"), as the job would print it.
    Preview(document::FormDocument& document, core::Dialogs& dialogs, int barcodeSize,
            const PrintJobControls& controls, const QString& printerName, const QPageSize& paper,
            int startLabel = 1, QWidget* parent = nullptr);
    ~Preview() override;

    QPrintPreviewWidget* view() const { return m_view; }
    // The sheets of the job (0 while the import file is still being indexed).
    int pageCount() const;
    int currentPage() const;
    PrintJob::Outcome outcome() const { return m_outcome; }
    void showPage(int page);
    // A two-sided job's sheet has a front and a back page: the back is on screen.
    bool backShown() const { return m_backShown; }
    // The import file's index is built (at once when the job has no import file).
    bool indexReady() const { return m_indexReady; }
    // Draws sheet `sheet` of the job on printer as the preview shows it: the job started at that
    // sheet, printing that sheet alone. (The preview draws through this on its own printer.)
    PrintJob::Outcome printSheet(int sheet, QPrinter* printer);

    // Where a preview of this size (its frame) opens beside the owner window (its frame), so
    // that both can be seen: to its right, else below it, to its left or above it, the first
    // place that lies wholly inside area; else on the side with the most room, kept inside area.
    static QPoint placeBeside(const QRect& owner, const QSize& size, const QRect& area);
    // The size a preview of this size (its frame) takes so that it fits beside the owner: as it
    // is when some side has room for it; else cut down to the room of the side with the most
    // (but not below a readable minimum).
    static QSize fitBeside(const QRect& owner, const QSize& size, const QRect& area);
    // The gap between the owner window and the preview, in pixels.
    static constexpr int kGap = 8;

signals:
    // The sheet on screen was drawn again (after showPage or once the index is built).
    void sheetShown(int sheet);
    void indexBuilt();

private:
    void paint(QPrinter* printer);
    void updatePageLabel();
    // Previous / next: through the front and back pages of a two-sided job, else the sheets.
    void step(int delta);
    void showSide(bool back);
    void startIndex();
    void indexFinished();
    void updateSheetCount();

    document::FormDocument& m_doc;
    core::Dialogs& m_dialogs;
    int m_barcodeSize = 100;
    PrintJobControls m_controls;
    std::unique_ptr<PrintSurfacePainter> m_target;
    QPrintPreviewWidget* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QSpinBox* m_sheetBox = nullptr;
    QToolButton* m_first = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QToolButton* m_last = nullptr;
    PrintJob::Outcome m_outcome = PrintJob::Outcome::NothingPrinted;

    int m_sheet = 1;              // the sheet on screen
    std::int64_t m_requested = 0; // the sheets the job asks for (9999 for "...")
    int m_sheetCount = 0;         // the sheets it prints (0 until known)
    bool m_importUsed = false;
    bool m_leaveOutSymbols = false;
    bool m_indexReady = false;
    int m_labelsPerSheet = 1;
    int m_startLabel = 1;
    bool m_twoSided = false; // the job prints a back page after each front
    bool m_backShown = false;
    std::shared_ptr<ImportIndex> m_index; // read here once it is complete
    QString m_indexError;
};

} // namespace print
