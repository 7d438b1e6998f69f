#include "print/Preview.h"

#include "core/ScreenMetrics.h"
#include "print/PrintSurfacePainter.h"
#include "print/PrintingWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace print {

Preview::Preview(core::FormDocument& document, core::Dialogs& dialogs, int barcodeSize,
                 const PrintJobControls& controls, const QString& printerName, const QPageSize& paper, QWidget* parent)
    : QDialog(parent), m_doc(document), m_dialogs(dialogs), m_barcodeSize(barcodeSize) {
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(QStringLiteral("Print Preview - ") + printerName);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    m_controls.sheets = controls.sheets;
    m_controls.path = controls.path;
    m_controls.cropMarks = controls.cropMarks;

    if (printerName == PrintingWindow::pdfPrinterName())
        m_target = PrintSurfacePainter::forPdf(QString(), paper.isValid() ? paper : QPageSize(QPageSize::Letter));
    else
        m_target = PrintSurfacePainter::forPrinter(printerName, paper);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* previous = new QPushButton(QStringLiteral("< &Previous"));
    previous->setObjectName(QStringLiteral("previousButton"));
    auto* next = new QPushButton(QStringLiteral("&Next >"));
    next->setObjectName(QStringLiteral("nextButton"));
    m_pageLabel = new QLabel;
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    auto* close = new QPushButton(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("closeButton"));
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(m_pageLabel, 1);
    bar->addWidget(close);
    layout->addLayout(bar);

    m_view = new QPrintPreviewWidget(m_target->printer(), this);
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->setZoomMode(QPrintPreviewWidget::FitInView);
    layout->addWidget(m_view, 1);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &Preview::paint);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &Preview::updatePageLabel);
    connect(previous, &QPushButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // A page tall enough to read: two thirds of the screen's height, the width to match.
    int h = 700;
    if (QScreen* s = QGuiApplication::primaryScreen())
        h = std::max(400, s->availableGeometry().height() * 2 / 3);
    resize(int(h * 0.8), h);

    m_view->updatePreview();
    updatePageLabel();
    // A job that ends in its checks (its message shown) has nothing to preview.
    if (m_outcome != PrintJob::Outcome::Printed)
        QTimer::singleShot(0, this, &QDialog::close);
}

Preview::~Preview() = default;

QSize Preview::fitBeside(const QRect& owner, const QSize& size, const QRect& area) {
    const QSize rooms[4] = {
        QSize(area.right() - owner.right() - kGap, area.height()), // right
        QSize(area.width(), area.bottom() - owner.bottom() - kGap), // below
        QSize(owner.left() - area.left() - kGap, area.height()),   // left
        QSize(area.width(), owner.top() - area.top() - kGap),      // above
    };
    QSize best;
    for (const QSize& room : rooms) {
        if (room.width() >= size.width() && room.height() >= size.height())
            return size;
        const QSize fitted = size.boundedTo(room);
        if (fitted.width() * qint64(fitted.height()) > best.width() * qint64(best.height()))
            best = fitted;
    }
    const QSize minimum(240, 300);
    return best.expandedTo(minimum).boundedTo(size);
}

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
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - w)));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - h)));
    return at;
}

void Preview::paint(QPrinter* printer) {
    PrintJobControls controls;
    controls.sheets = m_controls.sheets;
    controls.path = m_controls.path;
    controls.cropMarks = m_controls.cropMarks;
    PrintJob job(m_doc, m_dialogs);
    job.barcodeSize = m_barcodeSize;
    job.sheetLimit = kMaxSheets;
    job.screenTwipsPerPixel = std::max(1, int(std::lround(core::ScreenMetrics::instance().twipsPerPixelX())));
    PrintSurfacePainter surface(printer, m_target->offset());
    m_outcome = job.run(surface, controls);
}

int Preview::pageCount() const { return m_view->pageCount(); }
int Preview::currentPage() const { return m_view->currentPage(); }

void Preview::showPage(int page) {
    if (page >= 1 && page <= pageCount())
        m_view->setCurrentPage(page);
    updatePageLabel();
}

void Preview::updatePageLabel() {
    QString text = QStringLiteral("Sheet %1 of %2").arg(currentPage()).arg(pageCount());
    if (pageCount() >= kMaxSheets)
        text += QStringLiteral(" (the first %1 sheets)").arg(kMaxSheets);
    m_pageLabel->setText(text);
}

} // namespace print
