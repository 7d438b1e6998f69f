// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/Preview.h"

#include "core/Numbers.h"
#include "core/ScreenMetrics.h"
#include "core/SheetGeometry.h"
#include "print/ImportIndex.h"
#include "print/PrintControlWindow.h"
#include "print/PrintSurfacePainter.h"

#include <QPointer>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace print {

namespace {
// The Print Control window's values for one run of the job; the first value the job gives the
// sheets box is kept (the number of sheets the job asked for when the box held none).
class SheetControls : public PrintJobControls {
public:
    // A flag of its own, so that an empty first text also counts as the first one.
    bool sheetsSet = false;
    QString firstSheetsText;
    // Texts after the first go to the base class alone, so firstSheetsText still holds the job's
    // opening value when printSheet() reads it after run() returns.
    void setSheetsText(const QString& text) override {
        if (!sheetsSet) {
            sheetsSet = true;
            firstSheetsText = text;
        }
        PrintJobControls::setSheetsText(text);
    }
};

// Stands for as many sheets as the import file fills: printSheet() counts it as 9999 requested
// sheets with an import file and as one sheet without.
const QString kDots = QStringLiteral("...");
} // namespace

// Sheet 1 is drawn before the constructor ends: updatePreview() emits paintRequested at once,
// paint() runs the job, and that run fills m_outcome, m_importUsed, m_labelsPerSheet and
// m_requested. The code after that call depends on those values, so the target, the view and the
// paintRequested connection must be in place before it.
Preview::Preview(document::FormDocument& document, core::Dialogs& dialogs, int barcodeSize,
                 const PrintJobControls& controls, const QString& printerName, const QPageSize& paper,
                 int startLabel, QWidget* parent)
    : QDialog(parent), m_doc(document), m_dialogs(dialogs), m_barcodeSize(barcodeSize),
      m_startLabel(startLabel) {
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QCoreApplication::translate("Preview", "Print Preview - %1")
                       .arg(PrintControlWindow::shownPrinterName(printerName)));
    // Closing deletes the dialog, so it must be created with new, and a plain pointer to it
    // dangles once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    m_controls.sheets = controls.sheets;
    m_controls.path = controls.path;
    m_controls.cropMarks = controls.cropMarks;
    m_controls.separator = controls.separator;
    m_controls.header = controls.header;
    m_controls.quantity = controls.quantity;
    m_controls.sides = controls.sides;

    // An invalid paper becomes Letter for a PDF; a system printer gets it unchanged. The target
    // must exist before m_view, which works on its printer.
    if (printerName == PrintControlWindow::pdfPrinterName())
        m_target =
            PrintSurfacePainter::forPdf(QString(), paper.isValid() ? paper : QPageSize(QPageSize::Letter));
    else
        m_target = PrintSurfacePainter::forPrinter(printerName, paper);

    // Two short rows of tool buttons (the sheets, then the zoom), so that a narrow preview beside
    // the Print Control window still shows them all; the sheet's number and count below the page.
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* zoomBar = new QHBoxLayout;
    const auto button = [this](QHBoxLayout* row, const char* name, const QString& text, const QString& tip,
                               const QKeySequence& key) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(key.isEmpty()
                          ? tip
                          : QCoreApplication::translate("Preview", "%1 (%2)", "a tool tip and its key")
                                .arg(tip, key.toString(QKeySequence::NativeText)));
        // Must follow setText(): setting a button's text also resets its shortcut to the mnemonic
        // in that text, or to none.
        b->setShortcut(key);
        row->addWidget(b);
        return b;
    };
    m_first =
        button(bar, "firstButton", QStringLiteral("|<"),
               QCoreApplication::translate("Preview", "First sheet"), QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_previous =
        button(bar, "previousButton", QStringLiteral("<"),
               QCoreApplication::translate("Preview", "Previous sheet"), QKeySequence(Qt::Key_PageUp));
    m_sheetBox = new QSpinBox(this);
    m_sheetBox->setObjectName(QStringLiteral("sheetBox"));
    // Sheet 1 is the one choice until updateSheetCount() knows how many there are.
    m_sheetBox->setRange(1, 1);
    m_sheetBox->setKeyboardTracking(false); // a number typed is shown at Enter, not digit by digit
    m_sheetBox->setAccelerated(true);
    m_sheetBox->setToolTip(QCoreApplication::translate("Preview", "Sheet to show"));
    bar->addWidget(m_sheetBox);
    m_next = button(bar, "nextButton", QStringLiteral(">"),
                    QCoreApplication::translate("Preview", "Next sheet"), QKeySequence(Qt::Key_PageDown));
    m_last =
        button(bar, "lastButton", QStringLiteral(">|"), QCoreApplication::translate("Preview", "Last sheet"),
               QKeySequence(Qt::CTRL | Qt::Key_End));
    bar->addStretch(1);
    QToolButton* zoomOut = button(zoomBar, "zoomOutButton", QStringLiteral("-"),
                                  QCoreApplication::translate("Preview", "Zoom out"), QKeySequence::ZoomOut);
    QToolButton* zoomIn = button(zoomBar, "zoomInButton", QStringLiteral("+"),
                                 QCoreApplication::translate("Preview", "Zoom in"), QKeySequence::ZoomIn);
    QToolButton* fit = button(zoomBar, "fitButton", QCoreApplication::translate("Preview", "Fit"),
                              QCoreApplication::translate("Preview", "The whole sheet in the window"),
                              QKeySequence(Qt::CTRL | Qt::Key_0));
    zoomBar->addStretch(1);
    auto* close = new QPushButton(QCoreApplication::translate("Preview", "&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // Push buttons in a dialog are auto-default; without this, Enter typed in the sheet box could
    // press Close.
    close->setAutoDefault(false);
    zoomBar->addWidget(close);
    layout->addLayout(bar);
    layout->addLayout(zoomBar);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_pageLabel->setWordWrap(true);

    m_view = new QPrintPreviewWidget(m_target->printer(), this);
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->setZoomMode(QPrintPreviewWidget::FitInView);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_pageLabel);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &Preview::paint);
    // showPage(1) draws nothing when sheet 1 is already on screen, so it is showSide(false) that
    // turns from its back to its front.
    connect(m_first, &QToolButton::clicked, this, [this] {
        showPage(1);
        showSide(false);
    });
    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(1); });
    // A two-sided job ends on the last sheet's back. showSide() comes second because it needs the
    // page count of the sheet that showPage() has drawn.
    connect(m_last, &QToolButton::clicked, this, [this] {
        showPage(pageCount());
        showSide(m_twoSided);
    });
    connect(m_sheetBox, &QSpinBox::valueChanged, this, [this](int sheet) { showPage(sheet); });
    // A zoom step leaves the fitted mode for a custom zoom, so the Fit button has to set FitInView
    // again.
    connect(zoomIn, &QToolButton::clicked, m_view, [this] { m_view->zoomIn(1.25); });
    connect(zoomOut, &QToolButton::clicked, m_view, [this] { m_view->zoomOut(1.25); });
    connect(fit, &QToolButton::clicked, m_view,
            [this] { m_view->setZoomMode(QPrintPreviewWidget::FitInView); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // A page tall enough to read: two thirds of the screen's height, the width to match.
    int h = 700;
    if (QScreen* s = QGuiApplication::primaryScreen())
        h = std::max(400, s->availableGeometry().height() * 2 / 3);
    // With 1080 pixels of free height the window is 720 high and 576 wide; with 540, two thirds
    // would be 360, so the floor of 400 applies and the width is 320.
    resize(int(h * 0.8), h);

    // The first sheet, with the job's checks and their messages.
    m_view->updatePreview();
    if (m_outcome != PrintJob::Outcome::Printed) {
        // A job that ends in its checks (its message shown) has nothing to preview.
        updatePageLabel();
        // The close waits for the event loop, since the dialog is still being constructed here.
        // m_indexReady stays false, so pageCount() reports 0.
        QTimer::singleShot(0, this, &QDialog::close);
        return;
    }
    if (m_importUsed) {
        startIndex();
    } else {
        // Without an import file the count follows from the requested number alone, so it is known
        // at once and indexBuilt is not emitted.
        m_indexReady = true;
        updateSheetCount();
    }
    updatePageLabel();
}

// Defined here, where PrintSurfacePainter is a complete type: the unique_ptr member needs that to
// delete it, and the header only declares the class.
Preview::~Preview() = default;

void Preview::startIndex() {
    // The shared index of the file and choice: built once, in the background, for the print-true
    // view and the preview alike; the first sheet is on screen meanwhile.
    QString error;
    m_index = ImportIndex::of(
        {m_controls.path, m_controls.separator, m_controls.header, m_controls.quantity, m_controls.sheet},
        &error);
    // A file without an index does not end the preview: updateSheetCount() then allows sheet 1
    // alone, and the label below the page shows the error.
    if (!m_index) {
        m_indexError =
            error.isEmpty() ? QCoreApplication::translate("Preview", "The file cannot be read.") : error;
        indexFinished();
        return;
    }
    QPointer<Preview> self(this);
    // The call is queued, so indexFinished(), which changes widgets, runs from the dialog's own
    // event loop and not inside the index's callback.
    m_index->whenComplete([self] {
        if (self)
            QMetaObject::invokeMethod(self.data(), &Preview::indexFinished, Qt::QueuedConnection);
    });
}

// When no index could be made, this runs inside the constructor, before a caller can connect to
// indexBuilt; indexReady() gives the answer then.
void Preview::indexFinished() {
    m_indexReady = true;
    updateSheetCount();
    updatePageLabel();
    emit indexBuilt();
}

// The count is the smaller of what the job asks for and what the file fills: "..." asks for 9999,
// so records that fill 12 sheets give 12.
void Preview::updateSheetCount() {
    std::int64_t count = m_requested;
    if (m_importUsed)
        count = m_index && m_indexError.isEmpty()
                    ? std::min(count, m_index->sheetCount(m_labelsPerSheet, m_startLabel))
                    : 1;
    // Clamped in 64 bits before the cast, since m_requested may be as large as 9.0e15; the lower
    // bound of 1 keeps the box's range valid.
    m_sheetCount = int(std::clamp<std::int64_t>(count, 1, INT32_MAX));
    // Without the blocker, setRange() and setValue() could emit valueChanged and call showPage()
    // from here.
    const QSignalBlocker block(m_sheetBox);
    m_sheetBox->setRange(1, m_sheetCount);
    // Room for the largest number, so the box does not change its size.
    m_sheetBox->setMinimumWidth(m_sheetBox->sizeHint().width());
    m_sheetBox->setValue(m_sheet);
}

// Example: area 1920 x 1080 at 0,0, owner 800 x 600 at 100,100, wanted size 1100 x 900. The right
// has 1919 - 899 - 8 = 1012 pixels of width, below has 1079 - 699 - 8 = 372 of height. Neither
// holds the size; cut down, 1012 x 900 covers more than 1100 x 372, so it is returned.
QSize Preview::fitBeside(const QRect& owner, const QSize& size, const QRect& area) {
    const QSize rooms[4] = {
        QSize(area.right() - owner.right() - kGap, area.height()),  // right
        QSize(area.width(), area.bottom() - owner.bottom() - kGap), // below
        QSize(owner.left() - area.left() - kGap, area.height()),    // left
        QSize(area.width(), owner.top() - area.top() - kGap),       // above
    };
    // A default QSize is -1 by -1, whose product is 1, so a side without room cannot win. If none
    // wins, the minimum below decides.
    QSize best;
    for (const QSize& room : rooms) {
        if (room.width() >= size.width() && room.height() >= size.height())
            return size;
        const QSize fitted = size.boundedTo(room);
        if (fitted.width() * qint64(fitted.height()) > best.width() * qint64(best.height()))
            best = fitted;
    }
    const QSize minimum(240, 300);
    // The last bound keeps the minimum from enlarging a preview that was asked for smaller than
    // 240 x 300.
    return best.expandedTo(minimum).boundedTo(size);
}

// Tries the sides in the same order as fitBeside(). QRect's right() and bottom() are the last
// pixels inside, hence the + 1: an owner ending at pixel 899 puts the preview at 908.
QPoint Preview::placeBeside(const QRect& owner, const QSize& size, const QRect& area) {
    const int w = size.width();
    const int h = size.height();
    const QPoint right(owner.right() + 1 + kGap, owner.top());
    const QPoint below(owner.left(), owner.bottom() + 1 + kGap);
    const QPoint left(owner.left() - kGap - w, owner.top());
    const QPoint above(owner.left(), owner.top() - kGap - h);
    for (const QPoint& at : {right, below, left, above})
        if (area.contains(QRect(at, size)))
            return at;
    // No side has room for all of it: the side with the most room, as much of it shown as fits.
    const int roomRight = area.right() - owner.right();
    const int roomLeft = owner.left() - area.left();
    const int roomBelow = area.bottom() - owner.bottom();
    const int roomAbove = owner.top() - area.top();
    // A later side replaces the choice only with strictly more room, so the right wins a tie.
    QPoint at = right;
    int best = roomRight * area.height();
    if (roomBelow * area.width() > best) {
        at = below;
        best = roomBelow * area.width();
    }
    if (roomLeft * area.height() > best) {
        at = left;
        best = roomLeft * area.height();
    }
    if (roomAbove * area.width() > best)
        at = above;
    // The inner max keeps the clamp's range valid when the preview is wider than the area; it then
    // starts at the left edge and runs over on the right.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - w)));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - h)));
    return at;
}

void Preview::paint(QPrinter* printer) {
    m_outcome = printSheet(m_sheet, printer);
}

// The job writes to a controls object made for this run, so m_controls changes only where this
// method does it. The run counts as the first while m_requested is 0; a first run that does not
// print leaves it at 0, so the next one checks and asks again.
PrintJob::Outcome Preview::printSheet(int sheet, QPrinter* printer) {
    const bool first = m_requested == 0;
    SheetControls controls;
    controls.sheets = m_controls.sheets;
    controls.path = m_controls.path;
    controls.cropMarks = m_controls.cropMarks;
    controls.separator = m_controls.separator;
    controls.header = m_controls.header;
    controls.quantity = m_controls.quantity;
    PrintJob job(m_doc, m_dialogs);
    job.barcodeSize = m_barcodeSize;
    job.startLabel = m_startLabel;
    job.sheetLimit = 1;
    // Each sheet's front page, then its back page: a stack turned by hand shows as long edge.
    job.sides = m_controls.sides == int(PrintJob::Sides::ShortEdge) ? PrintJob::Sides::ShortEdge
                : m_controls.sides == int(PrintJob::Sides::One)     ? PrintJob::Sides::One
                                                                    : PrintJob::Sides::LongEdge;
    job.leaveOutBadSymbols = m_leaveOutSymbols;
    // The first sheet's job checked every record's quantity; the file is the same.
    job.checkAllQuantities = first;
    job.askAboutUnmarkedFields = first;
    job.screenTwipsPerPixel = std::max(1, int(std::lround(core::ScreenMetrics::instance().twipsPerPixelX())));
    if (sheet > 1) {
        if (m_index) {
            job.startAt = m_index->sheetStart(sheet, m_labelsPerSheet, m_startLabel);
        } else {
            // Without an index the start is reckoned from the label count alone, so a later sheet
            // needs no run through the ones before it.
            job.startAt.sheet = sheet;
            job.startAt.labelsBefore = PrintJob::labelsBeforeSheet(sheet, m_labelsPerSheet, m_startLabel);
        }
    }
    PrintSurfacePainter surface(printer, m_target->offset());
    const PrintJob::Outcome outcome = job.run(surface, controls);
    // Once bar codes that cannot be encoded were left out, the other sheets leave them out too.
    if (job.labelsWithoutSymbol() > 0)
        m_leaveOutSymbols = true;
    if (first && outcome == PrintJob::Outcome::Printed) {
        // What the first run settled: the number of sheets asked for, the import file in use.
        if (controls.sheetsSet && m_controls.sheets != kDots && core::leadingNumber(m_controls.sheets) < 1)
            m_controls.sheets = controls.firstSheetsText;
        // Must be set before m_requested is worked out below, because the meaning of "..." depends
        // on it.
        m_importUsed = job.importUsed();
        m_twoSided = job.printsBacks();
        const core::SheetFormat& f = m_doc.format();
        m_labelsPerSheet = core::SheetGeometry(f).labelCount();
        const double sheets = m_controls.sheets == kDots ? (m_importUsed ? 9999.0 : 0.0)
                                                         : core::leadingNumber(m_controls.sheets);
        // The cap of 9.0e15 keeps the double within the 64-bit range before the cast; zero,
        // negative and non-finite numbers become 1.
        m_requested =
            std::isfinite(sheets) ? std::max<std::int64_t>(1, std::int64_t(std::min(sheets, 9.0e15))) : 1;
    }
    return outcome;
}

int Preview::pageCount() const {
    return m_indexReady ? m_sheetCount : 0;
}
int Preview::currentPage() const {
    return m_sheet;
}

// A number out of range, or the sheet already on screen, draws nothing, but the box is still set
// back to m_sheet; otherwise a refused number would stay in it.
void Preview::showPage(int page) {
    if (m_indexReady && page >= 1 && page <= m_sheetCount && page != m_sheet) {
        m_sheet = page;
        m_backShown = false; // a new sheet shows its front first
        // Draws at once through paint(), which reads m_sheet, so the new number has to be stored
        // first.
        m_view->updatePreview();
        emit sheetShown(m_sheet);
    }
    const QSignalBlocker block(m_sheetBox);
    m_sheetBox->setValue(m_sheet);
    updatePageLabel();
}

// On a two-sided job, going forward from back 1 shows front 2, and going back from front 2 shows
// back 1. At either end of the job no branch applies and nothing changes.
void Preview::step(int delta) {
    if (!m_twoSided) {
        showPage(currentPage() + delta);
        return;
    }
    // Front 1, back 1, front 2, back 2, ...
    if (delta > 0 && !m_backShown) {
        showSide(true);
    } else if (delta < 0 && m_backShown) {
        showSide(false);
    } else if (delta > 0 && m_indexReady && m_sheet < m_sheetCount) {
        showPage(m_sheet + 1);
        showSide(false);
    } else if (delta < 0 && m_sheet > 1) {
        showPage(m_sheet - 1);
        showSide(true);
    }
}

void Preview::showSide(bool back) {
    // The view holds the pages of one sheet. If the job drew fewer than two, there is no back to
    // turn to and the front stays.
    m_backShown = back && m_twoSided && m_view->pageCount() >= 2;
    m_view->setCurrentPage(m_backShown ? 2 : 1);
    updatePageLabel();
}

void Preview::updatePageLabel() {
    const bool known = m_indexReady;
    // On sheet 1 these two still work while the back is shown, because its front comes before it.
    m_first->setEnabled(known && (m_sheet > 1 || m_backShown));
    m_previous->setEnabled(known && (m_sheet > 1 || m_backShown));
    m_next->setEnabled(known && (m_sheet < m_sheetCount || (m_twoSided && !m_backShown)));
    m_last->setEnabled(known && (m_sheet < m_sheetCount || (m_twoSided && !m_backShown)));
    m_sheetBox->setEnabled(known && m_sheetCount > 1);
    QString text;
    if (!known)
        text = QCoreApplication::translate("Preview", "Sheet %1 (counting the sheets...)").arg(m_sheet);
    else
        text = QCoreApplication::translate("Preview", "Sheet %1 of %2").arg(m_sheet).arg(m_sheetCount);
    if (m_twoSided)
        text = m_backShown ? QCoreApplication::translate("Preview", "%1, back").arg(text)
                           : QCoreApplication::translate("Preview", "%1, front").arg(text);
    // A sheet that the job stopped before (its message said why) is shown empty.
    if (m_outcome == PrintJob::Outcome::SymbolFailed)
        text = QCoreApplication::translate("Preview", "%1 (not drawn: a bar code on it cannot be encoded)")
                   .arg(text);
    // The two-argument arg() fills both places in one pass, so a "%1" inside the error text is not
    // taken for a placeholder.
    if (!m_indexError.isEmpty())
        text = QCoreApplication::translate("Preview", "%1 (the import file cannot be read again: %2)")
                   .arg(text, m_indexError);
    m_pageLabel->setText(text);
}

} // namespace print
