// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/PrintTrueView.h"

#include "core/SheetGeometry.h"
#include "editor/FormEditorWindow.h"
#include "editor/canvas/Canvas.h"
#include "print/BarSymbol.h"
#include "print/Code39.h"
#include "print/ImportSource.h"
#include "print/Merge.h"
#include "print/Postnet.h"
#include "print/PrintJob.h"
#include "print/PrintSurfacePainter.h"
#include "print/Renderer.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace editor {

namespace {
// Without an import file the stepper walks the labels of a job: serial offsets up to 32767.
constexpr std::int64_t kMaxLabels = 32768;

bool sameTag(const QString& tag, const char* name) {
    return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}
} // namespace

// Builds the record stepper and connects what can make the picture out of date. Edits, zooming and
// a new record number end in invalidate(), which drops the cached image so that the next paint()
// renders again; a new form or a changed import source goes through reindex() first. The view can
// outlive the document, because the editor window destroys its members before its child objects;
// that is why the methods test m_alive before they touch m_doc.
PrintTrueView::PrintTrueView(canvas::Canvas& canvas, document::FormDocument& document, int barcodeSize,
                             QObject* parent)
    : QObject(parent), m_canvas(canvas), m_doc(document), m_alive(&document),
      m_source(&print::ImportSource::of(document)), m_barcodeSize(barcodeSize) {
    m_stepper = new QWidget;
    m_stepper->setObjectName(QStringLiteral("RecordStepper"));
    auto* row = new QHBoxLayout(m_stepper);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto button = [this, row](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(m_stepper);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        // Without a focus policy a click on a button leaves the focus where it was, for instance
        // on the canvas.
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        return b;
    };
    m_first =
        button("RecordFirst", QStringLiteral("|<"), QCoreApplication::translate("Editor", "First record"));
    m_previous = button("RecordPrevious", QStringLiteral("<"),
                        QCoreApplication::translate("Editor", "Previous record"));
    m_number = new QLineEdit(m_stepper);
    m_number->setObjectName(QStringLiteral("RecordNumber"));
    m_number->setValidator(new QIntValidator(1, 999999999, m_number));
    m_number->setMaximumWidth(m_number->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    m_number->setAlignment(Qt::AlignRight);
    m_number->setToolTip(QCoreApplication::translate("Editor", "Record (label) shown on the canvas"));
    row->addWidget(m_number);
    m_next = button("RecordNext", QStringLiteral(">"), QCoreApplication::translate("Editor", "Next record"));
    m_last = button("RecordLast", QStringLiteral(">|"), QCoreApplication::translate("Editor", "Last record"));
    m_count = new QLabel(m_stepper);
    m_count->setObjectName(QStringLiteral("RecordCount"));
    row->addWidget(m_count);
    m_stepper->hide();

    connect(m_first, &QToolButton::clicked, this, &PrintTrueView::first);
    connect(m_previous, &QToolButton::clicked, this, &PrintTrueView::previous);
    connect(m_next, &QToolButton::clicked, this, &PrintTrueView::next);
    connect(m_last, &QToolButton::clicked, this, &PrintTrueView::last);
    connect(m_number, &QLineEdit::editingFinished, this, [this] {
        // The number is bounded in setRecord, and updateStepper leaves the field alone while it
        // has the focus, so the next line has to write the result back.
        setRecord(m_number->text().toLongLong());
        m_number->setText(QString::number(m_record)); // a number past the last shows the last
    });

    // The count grows while the records' starts are being found.
    m_progress = new QTimer(this);
    m_progress->setInterval(150);
    connect(m_progress, &QTimer::timeout, this, [this] {
        updateStepper();
        // The timer ends itself once the count is final or the index has been closed; reindex()
        // starts it again.
        if (m_index.complete() || !m_index.isOpen())
            m_progress->stop();
    });

    // Edits made while the view is off need no work here, since setActive(true) reads the form
    // again through reindex().
    const auto changedDesign = [this] {
        if (!m_active)
            return;
        m_usesImport = print::PrintJob::formUsesImport(m_doc);
        invalidate();
    };
    connect(&m_doc, &document::FormDocument::elementChanged, this, changedDesign);
    connect(&m_doc, &document::FormDocument::elementRemoved, this, changedDesign);
    connect(&m_doc, &document::FormDocument::everythingChanged, this, [this] {
        if (m_active)
            reindex();
    });
    connect(&m_doc, &document::FormDocument::formatChanged, this, changedDesign);
    connect(m_source.data(), &print::ImportSource::changed, this, [this] {
        if (m_active)
            reindex();
    });
    // The cached image holds pixels of one scale, so it cannot be reused after a zoom even if the
    // canvas keeps its size.
    connect(&m_canvas, &canvas::Canvas::zoomChanged, this, [this] { invalidate(); });
}

PrintTrueView::~PrintTrueView() {
    // The indexing is stopped first, before the members that its callback leads to are gone.
    m_index.stop();
    // The status bar that took the stepper in deletes it as its parent; only a stepper that was
    // never placed belongs to the view.
    if (m_stepper && !m_stepper->parent())
        delete m_stepper.data();
}

// Gives nullptr when there is no action or no canvas. The view becomes a child of the editor under
// a fixed object name, which is how of() finds it later; the bar code size is read once, here.
PrintTrueView* PrintTrueView::install(FormEditorWindow& editor, QAction* toggle) {
    if (!toggle || !editor.canvas())
        return nullptr;
    auto* view =
        new PrintTrueView(*editor.canvas(), editor.document(), editor.program().barcodeSize, &editor);
    view->setObjectName(QStringLiteral("PrintTrueView"));
    toggle->setCheckable(true);
    toggle->setEnabled(true);
    connect(toggle, &QAction::toggled, view, &PrintTrueView::setActive);
    if (QStatusBar* bar = editor.editorStatus())
        bar->addPermanentWidget(view->stepper());
    return view;
}

PrintTrueView* PrintTrueView::of(const QObject& editor) {
    return editor.findChild<PrintTrueView*>(QStringLiteral("PrintTrueView"), Qt::FindDirectChildrenOnly);
}

void PrintTrueView::setActive(bool on) {
    if (on == m_active || !m_alive)
        return;
    // Set before reindex(), because invalidate() asks the canvas to repaint only while the view is
    // active.
    m_active = on;
    m_stepper->setVisible(on);
    if (on) {
        reindex();
        m_canvas.setPrintView([this](QPainter& p, const QRegion& dirty) { return paint(p, dirty); });
    } else {
        m_index.stop();
        m_progress->stop();
        // An inactive view keeps no image of the canvas's size in memory.
        m_cache = QImage();
        m_cacheValid = false;
        m_canvas.setPrintView({});
    }
    emit changed();
}

// Gives -1 where there is no count to speak of: the form uses no import data or no index is open.
// While indexing runs, it is the number found so far.
std::int64_t PrintTrueView::recordCount() const {
    if (!m_usesImport || !m_index.isOpen())
        return -1;
    return m_index.count();
}

// Bounds the number, then redraws only if it changed. With 30 records found, 50 becomes 30 and 0
// becomes 1; an open index that has found nothing yet still gives 1. The stepper and the changed
// signal follow in either case, so callers also use it to refresh them.
void PrintTrueView::setRecord(std::int64_t n) {
    if (!m_alive)
        return;
    n = std::max<std::int64_t>(1, n);
    if (m_usesImport && m_index.isOpen()) {
        // Past the records found so far: the last of them (the last record once all are known).
        n = std::min(n, std::max<std::int64_t>(1, m_index.count()));
    } else {
        n = std::min(n, kMaxLabels);
    }
    if (n != m_record) {
        m_record = n;
        invalidate();
    }
    updateStepper();
    emit changed();
}

void PrintTrueView::last() {
    // While the records are still being counted this goes to the last one found so far.
    if (m_usesImport && m_index.isOpen())
        setRecord(m_index.count());
    else
        setRecord(kMaxLabels);
}

void PrintTrueView::invalidate() {
    m_cacheValid = false;
    if (!m_alive)
        return;
    if (m_active)
        m_canvas.update();
}

// Decides again whether the form needs import data and, if so, starts indexing the source's file.
// Without a path, or while the source is still being read, the index is only stopped. A failed
// start sets m_fileMissing, which makes paint() decline and the stepper name the file.
void PrintTrueView::reindex() {
    if (!m_alive || !m_source)
        return;
    m_usesImport = print::PrintJob::formUsesImport(m_doc);
    m_fileMissing = false;
    const print::ImportSource& source = *m_source;
    if (!m_usesImport || source.path().isEmpty()) {
        m_index.stop();
    } else if (source.reading()) {
        // A spreadsheet read on a worker: indexed once the read has ended (the source changes).
        m_index.stop();
    } else {
        QString error;
        QPointer<PrintTrueView> self(this);
        // The sheet has to be chosen before start(), which begins reading.
        m_index.setSheet(source.sheet());
        const bool started = m_index.start(
            source.path(), source.separator(), source.header(),
            [self] {
                // On the indexing thread: the rest happens on the view's own.
                if (self)
                    QMetaObject::invokeMethod(self.data(), &PrintTrueView::indexed, Qt::QueuedConnection);
            },
            &error);
        m_fileMissing = !started;
        if (started)
            m_progress->start();
    }
    setRecord(m_record);
    // Needed even when the number stayed the same: setRecord then keeps the cache, but that record
    // may now come from other data.
    invalidate();
}

void PrintTrueView::indexed() {
    // The call was queued from the indexing thread and may arrive after the document has gone.
    if (!m_alive)
        return;
    updateStepper();
    invalidate();
    emit changed();
}

// Blocks the calling thread, looking every 2 ms, until the index is complete or the time is up. No
// events run meanwhile, so the queued indexed() comes later and the stepper is refreshed here.
// With no open index there is nothing to wait for and the result is true.
bool PrintTrueView::waitForIndex(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (m_index.isOpen() && !m_index.complete() && clock.elapsed() < milliseconds)
        QThread::msleep(2);
    updateStepper();
    return !m_index.isOpen() || m_index.complete();
}

void PrintTrueView::updateStepper() {
    if (!m_alive || !m_source || !m_stepper)
        return;
    if (m_usesImport && m_fileMissing)
        m_note = QCoreApplication::translate("Editor", "Import file not found: %1").arg(m_source->path());
    else if (m_usesImport && !m_index.isOpen() && m_source->reading())
        m_note = QCoreApplication::translate("Editor", "of %1%2").arg(QString(), QStringLiteral("..."));
    else if (m_usesImport && !m_index.isOpen())
        m_note = QCoreApplication::translate("Editor", "No import file chosen (Print Control)");
    else if (m_usesImport)
        //: After the record number: "of 30" records; %2 is "..." while they are still counted
        m_note = QCoreApplication::translate("Editor", "of %1%2")
                     .arg(m_index.count())
                     .arg(m_index.complete() ? QString() : QStringLiteral("..."));
    else
        //: After the number of the label shown when the form prints no import file
        m_note = QCoreApplication::translate("Editor", "label");
    m_count->setText(m_note);
    // A number being typed is not overwritten by the timer's refresh.
    if (!m_number->hasFocus())
        m_number->setText(QString::number(m_record));
    // Stepping is impossible only when import data is wanted and no index is open; a form without
    // import data steps through label numbers.
    const bool records = !(m_usesImport && !m_index.isOpen());
    // With 30 records found and record 30 shown, Next and Last are disabled; they come back as
    // soon as the count grows.
    const std::int64_t top = m_usesImport ? m_index.count() : kMaxLabels;
    m_first->setEnabled(records && m_record > 1);
    m_previous->setEnabled(records && m_record > 1);
    m_next->setEnabled(records && m_record < top);
    m_last->setEnabled(records && m_record < top);
    m_number->setEnabled(records);
}

// Chooses the data for the current record: the indexed record, cleared fields if it cannot be
// read, bracketed field numbers when import is used but no file is chosen, or no fields at all.
// The reference points to a member, so a later call may change what it shows.
const print::Fields& PrintTrueView::recordFields() {
    if (m_usesImport && m_index.isOpen()) {
        if (!m_index.read(m_record, m_fields))
            m_fields.clear();
        return m_fields;
    }
    if (m_usesImport && m_source && m_source->path().isEmpty()) {
        // Filled on first use and then kept: field 1 reads [1], field 2 reads [2], and so on.
        if (m_referenceFields.lastNonEmpty() == 0)
            for (int n = 1; n <= print::Fields::kMaxFields; ++n)
                m_referenceFields.set(n, QStringLiteral("[%1]").arg(n));
        return m_referenceFields;
    }
    return m_noFields;
}

QRegion PrintTrueView::barOverflow(const print::Fields& fields) const {
    // Code 39 and POSTNET bars take the width their text needs, whatever the object's box;
    // what lies past the box shows red.
    const canvas::ViewTransform& v = m_canvas.view();
    const print::Code39Geometry geometry = print::Code39Geometry::forBarcodeSize(m_barcodeSize);
    QRegion out;
    print::BarSymbol symbol;
    const int slotTop = m_doc.slotCount();
    m_doc.textboxes.forEach([&](int i, const core::TextElement& e) {
        // Slots above the document's slot count are passed over here as they are in render().
        if (i > slotTop || !e.visible)
            return;
        const bool code39 = sameTag(e.tag, "barcode");
        if (!code39 && !sameTag(e.tag, "postnet"))
            return;
        // Records count from 1 and serial offsets from 0, so record 1 has offset 0 and the highest
        // label, 32768, has offset 32767.
        const QString text = print::textSlotText(e.caption, fields, m_record - 1);
        if (text.isEmpty())
            return;
        // One symbol serves the whole loop, so the bars of the previous object must go first.
        symbol.bars.clear();
        if (code39)
            print::code39Symbol(text, geometry, 1440.0 / print::PrintSurfacePainter::kPdfResolution, symbol);
        else if (!print::postnetSymbol(text, symbol))
            return;
        const QRectF box(e.left, e.top, e.width, e.height);
        QRectF reach;
        // The bars are relative to the object's corner; moved there and united, they give the
        // rectangle to compare with the box.
        for (const QRectF& bar : symbol.bars)
            reach |= bar.translated(e.left, e.top);
        if (!box.contains(reach))
            out += QRegion(v.pixelRect(reach)).subtracted(QRegion(v.pixelRect(box)));
    });
    return out;
}

// Renders the current record in two images. Crop marks go on a white base and the objects on a
// transparent layer; the parts of the layer that lie outside the label or past a bar code's box
// are tinted before it is laid over the base. The same print::Renderer drawing calls serve both,
// at the canvas's scale.
QImage PrintTrueView::render(const QSize& size) {
    if (!m_alive)
        return QImage();
    const canvas::ViewTransform& v = m_canvas.view();
    // The canvas gives twips per pixel and the painter wants the inverse: 15 twips per pixel
    // become 1/15 pixel per twip.
    const QPointF pixelsPerTwip(1.0 / v.twipsPerPixelX(), 1.0 / v.twipsPerPixelY());
    const core::SheetFormat& f = m_doc.format();
    const core::SheetGeometry geometry(f);
    const bool shaped = f.labelShape != core::SheetFormat::LabelShape::Rectangle || f.cornerRadius > 0;
    print::Renderer::Placement place;
    place.horizontalPitch = double(f.labelWidth) + double(f.columnGap);
    place.verticalPitch = double(f.labelHeight) + double(f.rowGap);
    place.columnCount = std::max<int>(1, f.columnCount);
    const print::Fields& fields = recordFields();
    const int screenTwips = std::max(1, int(std::lround(v.screenTwipsPerPixelX())));
    const auto setUp = [&](print::Renderer& r) {
        r.placement = place;
        r.fields = &fields;
        // The record number goes in as the counter while each object is drawn at label position 1,
        // so every record shows in the same place.
        r.labelCounter = m_record;
        r.screenTwipsPerPixel = screenTwips;
        r.code39 = print::Code39Geometry::forBarcodeSize(m_barcodeSize);
    };

    // At least one pixel each way, because an image of no size cannot be painted on.
    QImage base(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    base.fill(Qt::white);
    // Crop marks are drawn on the base and not on the layer, so the tint for things outside the
    // label does not reach them.
    if (f.cropMarks) {
        print::PrintSurfacePainter s(&base, pixelsPerTwip);
        s.beginDocument();
        print::Renderer r(s, m_doc);
        setUp(r);
        r.cropMarks(1);
        s.endDocument();
    }
    // The objects on a layer of their own, so that what lies past the label can be told apart.
    QImage layer(base.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        print::PrintSurfacePainter s(&layer, pixelsPerTwip);
        s.beginDocument();
        print::Renderer r(s, m_doc);
        setUp(r);
        // A shaped stock's label prints inside its outline (with the stock's bleed), as the job prints it.
        if (shaped)
            s.beginLabel(r.labelOrigin(1), geometry.clip(1));
        const int slotTop = m_doc.slotCount();
        const int rotated = m_doc.rotatedCount();
        const int images = m_doc.imageCount();
        // The job's order: shapes, lines, text slots, rotated texts, then the images on top.
        m_doc.shapeboxes.forEach([&](int i, const core::ShapeElement&) {
            if (i <= slotTop)
                r.shape(i, 1);
        });
        m_doc.lineboxes.forEach([&](int i, const core::LineElement&) {
            if (i <= slotTop)
                r.line(i, 1);
        });
        m_doc.textboxes.forEach([&](int i, const core::TextElement&) {
            if (i <= slotTop)
                r.textSlot(i, 1);
        });
        m_doc.rotextboxes.forEach([&](int i, const core::RotatedTextElement&) {
            if (i <= rotated)
                r.rotatedText(i, 1);
        });
        m_doc.graphicsboxes.forEach([&](int i, const core::ImageElement& e) {
            if (i <= images && !e.viewer.picture().isEmpty())
                r.image(i, 1);
        });
        s.endLabel();
        s.endDocument();
    }
    const QRect label = v.pixelRect(QRectF(0, 0, f.labelWidth, f.labelHeight));
    QRegion inside(label);
    // The outline is in twips and is scaled to the label's pixel rectangle: 5760 twips shown 384
    // pixels wide give a factor of 1/15. The test for positive sizes also keeps the divisions from
    // zero; otherwise the plain rectangle stays.
    if (shaped && f.labelWidth > 0 && f.labelHeight > 0) {
        QTransform toPixels;
        toPixels.translate(label.x(), label.y());
        toPixels.scale(double(label.width()) / f.labelWidth, double(label.height()) / f.labelHeight);
        const QPainterPath outline = toPixels.map(geometry.outline());
        inside = QRegion();
        // Combining by exclusive or leaves an area covered by two figures out of the label, so an
        // inner figure counts as a hole.
        for (const QPolygonF& figure : outline.toFillPolygons())
            inside = inside.xored(QRegion(figure.toPolygon()));
    }
    // Bars past their own box are added even where they still lie on the label.
    const QRegion outside = QRegion(layer.rect()).subtracted(inside) + barOverflow(fields);
    {
        QPainter tint(&layer);
        // SourceAtop colours only where the layer already has something drawn; its empty parts
        // stay transparent and the white base shows through.
        tint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        for (const QRect& r : outside)
            tint.fillRect(r, QColor::fromRgba(kOutsideColour));
    }
    QPainter p(&base);
    p.drawImage(0, 0, layer);
    // The label's edge, just outside it.
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    // right() and bottom() are the last pixels inside the rectangle, so adding 1 keeps the line
    // off the label: at x 0 and 200 pixels wide, right() is 199 and the line stands at 200.
    p.drawLine(label.right() + 1, 0, label.right() + 1, label.bottom() + 1);
    p.drawLine(0, label.bottom() + 1, label.right() + 1, label.bottom() + 1);
    return base;
}

// The canvas's print view callback. False means nothing was painted; true means the dirty region
// was filled from the cached image, which is rendered first if it is out of date or the canvas has
// another size.
bool PrintTrueView::paint(QPainter& painter, const QRegion& dirty) {
    if (!m_alive || !m_active || (m_usesImport && m_fileMissing))
        return false; // a missing import file: the design, and the stepper says why
    const QSize size = m_canvas.size();
    if (!m_cacheValid || m_cache.size() != size) {
        m_cache = render(size);
        m_cacheValid = true;
    }
    // The cache covers the whole canvas in its own coordinates, so the same rectangle serves as
    // source and target.
    for (const QRect& r : dirty)
        painter.drawImage(r.topLeft(), m_cache, r);
    return true;
}

} // namespace editor
