#pragma once
// The sheets as they will print: the print job run on a preview of the chosen printer (or PDF),
// with the Print Control window's values copied, so the preview changes none of them.

#include "core/Dialogs.h"
#include "core/FormDocument.h"
#include "print/PrintJob.h"
#include "print/PrintJobControls.h"

#include <QDialog>
#include <QPageSize>
#include <QPoint>
#include <QRect>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace print {

class PrintSurfacePainter;

class Preview : public QDialog {
    Q_OBJECT
public:
    // The preview holds every page in memory: it shows this many sheets at most.
    static constexpr int kMaxSheets = 100;

    Preview(core::FormDocument& document, core::Dialogs& dialogs, int barcodeSize, const PrintJobControls& controls,
            const QString& printerName, const QPageSize& paper, QWidget* parent = nullptr);
    ~Preview() override;

    QPrintPreviewWidget* view() const { return m_view; }
    int pageCount() const;
    int currentPage() const;
    PrintJob::Outcome outcome() const { return m_outcome; }
    void showPage(int page);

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

private:
    void paint(QPrinter* printer);
    void updatePageLabel();

    core::FormDocument& m_doc;
    core::Dialogs& m_dialogs;
    int m_barcodeSize = 100;
    PrintJobControls m_controls;
    std::unique_ptr<PrintSurfacePainter> m_target;
    QPrintPreviewWidget* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    PrintJob::Outcome m_outcome = PrintJob::Outcome::NothingPrinted;
};

} // namespace print
