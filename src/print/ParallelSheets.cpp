// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ParallelSheets.h"

#include "print/Code39.h"
#include "print/Quantity.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace print {

namespace {

// Draws nothing, with the paper and resolution of the surface it stands in for: the sheet before
// a part, drawn for the drawing state it leaves.
class NoSurface : public PrintSurface {
public:
    explicit NoSurface(const PrintSurface& like)
        : m_width(like.paperWidth()), m_height(like.paperHeight()), m_resolution(like.resolution()),
          m_offset(like.printableOffset()) {}
    double paperWidth() const override { return m_width; }
    double paperHeight() const override { return m_height; }
    double resolution() const override { return m_resolution; }
    QPointF printableOffset() const override { return m_offset; }

protected:
    bool deviceOpen(QString*) override { return true; }
    void deviceNewPage() override {}
    void deviceClose() override {}
    void deviceText(const QPointF&, double, const QString&, const QFont&, const QColor&) override {}
    void deviceLine(const QPointF&, const QPointF&, const Stroke&) override {}
    void deviceBox(const QRectF&, const Stroke&, const Fill&) override {}
    void deviceEllipse(const QRectF&, const Stroke&, const Fill&) override {}
    void deviceFillRect(const QRectF&, const QColor&) override {}
    void deviceFillRects(const QRectF*, std::size_t, const QColor&) override {}
    void devicePath(const QPainterPath&, const Stroke&) override {}
    void deviceImage(const core::Picture&, const QRectF&) override {}
    void deviceRotated(const core::RotatedTextElement&, const QString&, const QRectF&,
                       const QFont&) override {}

private:
    double m_width, m_height, m_resolution;
    QPointF m_offset;
};

} // namespace

int ParallelSheets::threadsFor(int asked) {
    if (asked > 0)
        return asked;
    bool ok = false;
    const int set = qEnvironmentVariableIntValue("LUMETTA_PRINT_THREADS", &ok);
    if (ok && set > 0)
        return set;
    return std::max(1, QThread::idealThreadCount());
}

ParallelSheets::ParallelSheets(PrintJob& job, PrintSurface& surface, PrintJobHost& host, int threads)
    : m_job(job), m_surface(surface), m_host(host), m_threads(std::max(1, threads)) {}

ParallelSheets::~ParallelSheets() {
    cancel();
}

void ParallelSheets::cancel() {
    {
        const std::lock_guard lock(m_mutex);
        m_cancel = true;
        m_queue.clear();
    }
    m_changed.notify_all();
    for (std::thread& t : m_workers)
        t.join();
    m_workers.clear();
}

int ParallelSheets::estimateSheets() {
    std::int64_t sheets = m_sheetCount - m_firstSheet + 1;
    if (m_job.sheetLimit > 0)
        sheets = std::min(sheets, m_job.sheetLimit);
    if (m_job.m_importUsed) {
        // The labels of the first few hundred records, and the bytes they take, tell about how
        // many sheets the rest of the file fills; the reader goes back to where it was.
        ImportReader& reader = m_job.m_reader;
        const qint64 from = reader.position();
        const qint64 size = reader.size();
        if (from < 0 || size <= 0)
            return 0;
        QString record;
        Fields fields;
        double labels = m_job.m_copiesLeft;
        int records = 0;
        while (records < 256 && reader.readRecord(record)) {
            ++records;
            if (m_job.m_quantityIndex > 0) {
                splitFields(record, fields, QChar::fromLatin1(reader.separator()));
                labels += std::max(1, copiesFor(fields.field(m_job.m_quantityIndex)));
            } else {
                labels += 1;
            }
        }
        const bool whole = reader.atEnd();
        const qint64 to = reader.position();
        if (!reader.seek(from))
            return -1;
        if (!whole && to > from)
            labels *= double(size - from) / double(to - from);
        sheets = std::min<std::int64_t>(sheets, std::int64_t(labels / std::max(1, m_labels)) + 1);
    }
    return int(std::clamp<std::int64_t>(sheets, 0, INT_MAX));
}

bool ParallelSheets::planSheet(SheetPlan& plan) {
    PrintJob& j = m_job;
    const std::int64_t sheet = m_nextSheet;
    if (sheet > m_sheetCount || (j.sheetLimit > 0 && sheet - m_firstSheet >= j.sheetLimit))
        return false;
    if (j.m_importUsed && j.m_copiesLeft == 0 && j.m_reader.atEnd()) {
        // No record left: no sheet of label stock is fed for nothing.
        m_fileEnded = true;
        return false;
    }
    plan.sheet = sheet;
    plan.first = j.firstLabelOf(sheet, m_labels);
    plan.counterBefore = m_counter;
    const int wanted = m_labels - plan.first + 1;
    if (j.m_importUsed) {
        j.readSheetRecords(wanted, plan.records, plan.numbers);
        plan.count = int(plan.records.size());
    } else {
        plan.count = wanted;
    }
    m_counter += plan.count;
    ++m_nextSheet;
    // The import file ends inside this sheet: the job ends with it.
    if (plan.count < wanted)
        m_planEnded = true;
    return true;
}

std::unique_ptr<ParallelSheets::Part> ParallelSheets::planPart() {
    if (m_planEnded)
        return nullptr;
    auto part = std::make_unique<Part>();
    part->before = m_lastPlanned;
    part->checkSymbols = m_job.m_hasSymbols;
    for (int k = 0; k < m_partSheets && !m_planEnded; ++k) {
        SheetPlan plan;
        if (!planSheet(plan)) {
            m_planEnded = true;
            break;
        }
        part->sheets.push_back(std::move(plan));
    }
    if (part->sheets.empty())
        return nullptr;
    m_lastPlanned = part->sheets.back();
    part->surface = m_surface.partSurface(int(part->sheets.front().sheet - m_firstSheet));
    if (!part->surface)
        return nullptr;
    return part;
}

void ParallelSheets::setUp(Renderer& renderer, Fields& fields, int& beeps) const {
    renderer.placement = m_job.m_placement;
    fields = m_names;
    renderer.fields = &fields;
    renderer.screenTwipsPerPixel = m_job.screenTwipsPerPixel;
    renderer.code39 = Code39Geometry::forBarcodeSize(m_job.barcodeSize);
    // Two sheets' symbols (a sheet's are checked, then drawn): every thread keeps its own, and
    // keeping more only holds memory (a QR Code's rectangles take about 16 KB).
    renderer.symbolsKept = std::max(16, 2 * m_labels * std::max(1, m_symbolsPerLabel));
    // Beeps are counted here and given on the job's thread as their sheets are told.
    renderer.beep = [&beeps] { ++beeps; };
}

void ParallelSheets::drawSheet(PrintSurface& surface, Renderer& renderer, const SheetPlan& plan, int labels,
                               SheetFigures& figures, Fields& fields) const {
    // As PrintJob::printSheets draws a sheet: the page begins, pass 1 draws every label but its
    // images, pass 2 the images of every place on top, the page ends.
    surface.setFontBold(true);
    surface.print(QStringLiteral("     "), true);
    surface.setFontBold(false);
    const core::SheetGeometry& geometry = *m_geometry;
    std::vector<char> cut(std::size_t(m_labels) + 1);
    for (int k = 0; k < labels; ++k) {
        const int n = plan.first + k;
        renderer.labelCounter = plan.counterBefore + k + 1;
        if (m_job.m_importUsed)
            splitFields(plan.records[std::size_t(k)], fields, m_separator);
        if (m_job.m_printCropMarks == 1)
            renderer.cropMarks(n);
        surface.beginLabel(renderer.labelOrigin(n), geometry.clip(n));
        if (renderer.label(n))
            ++figures.withoutSymbol;
        cut[std::size_t(n)] = surface.endLabel();
    }
    if (labels < plan.count || plan.first + labels <= m_labels) {
        // The label the sheet stopped at (Stop, or no record left) was counted and its record
        // taken before the sheet ended: the images of pass 2 see them so.
        renderer.labelCounter = plan.counterBefore + labels + 1;
        if (m_job.m_importUsed && labels < int(plan.records.size()))
            splitFields(plan.records[std::size_t(labels)], fields, m_separator);
    }
    for (int n = plan.first; n <= m_labels; ++n) {
        const int k = n - plan.first;
        surface.beginLabel(renderer.labelOrigin(n), geometry.clip(n));
        if (m_ownImageRecords)
            renderer.labelImages(n, k < labels ? &plan.records[std::size_t(k)] : nullptr, m_separator);
        else
            renderer.labelImages(n);
        if (surface.endLabel())
            cut[std::size_t(n)] = 1;
    }
    for (int n = plan.first; n < plan.first + labels; ++n)
        figures.cut += cut[std::size_t(n)];
    surface.newPage();
}

void ParallelSheets::draw(Part& part) {
    const PrintJob& job = m_job;
    if (part.before) {
        // The state the sheet before leaves, from the state the job began in: the same as the
        // part before ends in unless the design's drawing state follows its data.
        NoSurface nothing(*part.surface);
        nothing.setDrawingState(part.start);
        nothing.beginDocument();
        Renderer renderer(nothing, job.m_doc);
        Fields fields;
        int beeps = 0;
        setUp(renderer, fields, beeps);
        SheetFigures figures;
        drawSheet(nothing, renderer, *part.before, part.before->count, figures, fields);
        part.start = nothing.drawingState();
    }
    PrintSurface& surface = *part.surface;
    surface.setDrawingState(part.start);
    surface.beginDocument();
    {
        // The renderer (and the symbols it keeps) goes before the part is ended: what ending it
        // reads for the join (PdfJoin::readAhead) takes that memory.
        Renderer renderer(surface, job.m_doc);
        Fields fields;
        int beeps = 0;
        setUp(renderer, fields, beeps);
        part.figures.assign(part.sheets.size(), SheetFigures{});
        for (std::size_t i = 0; i < part.sheets.size(); ++i) {
            if (m_cancel || m_failing || surface.failed()) {
                part.stopped = true;
                break;
            }
            SheetPlan& plan = part.sheets[i];
            if (part.checkSymbols && !m_leaveOutSymbols) {
                // As the job checks a sheet before it begins: a symbol that cannot be encoded stops
                // the part before its sheet, and the job's thread asks about it in its turn.
                const auto symbols =
                    job.sheetSymbolData(renderer, plan.records, plan.counterBefore, m_labels, plan.first);
                part.failure = job.firstSymbolFailure(renderer, symbols,
                                                      int(std::min<std::int64_t>(plan.sheet, INT32_MAX)),
                                                      plan.first, plan.numbers);
                if (!part.failure.isEmpty())
                    break;
            }
            plan.start = surface.drawingState();
            beeps = 0;
            drawSheet(surface, renderer, plan, plan.count, part.figures[i], fields);
            part.figures[i].beeps = beeps;
            part.drawn = int(i) + 1;
        }
    }
    part.end = surface.drawingState();
    surface.endDocument();
}

void ParallelSheets::work() {
    for (;;) {
        Part* part = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_cancel || m_failing || !m_queue.empty(); });
            if (m_cancel || m_failing)
                return;
            part = m_queue.front();
            m_queue.pop_front();
        }
        try {
            draw(*part);
        } catch (...) {
            // Given to the job's thread as it takes the part, as it would meet it drawn there.
            part->error = std::current_exception();
        }
#if defined(__GLIBC__)
        // What drawing the part took (each thread allocates from a heap of its own) goes back to
        // the system: of the 100 MB that 15 threads' heaps held after a job of 30,000 QR Codes,
        // 9 MB were in use.
        malloc_trim(0);
#endif
        {
            const std::lock_guard lock(m_mutex);
            part->done = true;
            if (!m_failed && !part->error && part->surface && part->surface->failed()) {
                m_failed = part;
                m_failing = true;
            }
        }
        m_changed.notify_all();
    }
}

ParallelSheets::Part* ParallelSheets::failedPart() {
    const std::lock_guard lock(m_mutex);
    return m_failed;
}

void ParallelSheets::waitFor(Part& part) {
    // The window stays alive meanwhile: Stop is read as the next label is told.
    // A part of the job that failed meanwhile ends the waiting too.
    std::unique_lock lock(m_mutex);
    while (!part.done && !m_failed) {
        m_changed.wait_for(lock, std::chrono::milliseconds(20),
                           [this, &part] { return part.done || m_failed; });
        if (part.done || m_failed)
            break;
        lock.unlock();
        m_host.yield();
        lock.lock();
    }
}

std::unique_ptr<ParallelSheets::Part> ParallelSheets::redraw(const Part& part, std::size_t from,
                                                             const PrintSurface::DrawingState& start,
                                                             bool checkSymbols) {
    auto again = std::make_unique<Part>();
    again->sheets.assign(part.sheets.begin() + std::ptrdiff_t(from), part.sheets.end());
    again->start = start;
    again->checkSymbols = checkSymbols;
    again->surface = m_surface.partSurface(int(again->sheets.front().sheet - m_firstSheet));
    draw(*again);
    again->done = true;
    return again;
}

bool ParallelSheets::print(std::int64_t sheets) {
    PrintJob& j = m_job;
    m_threads = std::min(m_threads, m_surface.partsAtOnce());
    if (m_threads < 2 || !m_surface.takesParts() || j.printsBacks())
        return false;
    const bool followsFile = sheets < 0;
    m_sheetCount = followsFile ? -sheets : sheets;
    m_geometry.emplace(j.jobFormat());
    m_labels = m_geometry->labelCount();
    m_progressSheets = followsFile ? 0 : int(std::min<std::int64_t>(m_sheetCount, INT32_MAX));
    j.m_paperHeight = m_surface.paperHeight();
    m_firstSheet = std::max<std::int64_t>(1, j.startAt.sheet);
    if (m_firstSheet > 1)
        j.skipToStart();
    m_nextSheet = m_firstSheet;
    m_counter = j.m_labelCounter;
    const int estimate = estimateSheets();
    if (estimate < 2 * kMinPartSheets || estimate > kMaxJoinedSheets)
        return false;
    if (!m_surface.beginParts())
        return false; // the sheets meet the same failure drawn one after another
    m_partSheets = std::clamp((estimate + m_threads - 1) / m_threads, kMinPartSheets, kMaxPartSheets);
    m_names = j.m_fields;
    m_ownImageRecords = j.m_importUsed && Renderer::mergesImages(j.m_doc);
    m_symbolsPerLabel = 0;
    j.m_doc.textboxes.forEach([&](int i, const core::TextElement& e) {
        if (i <= j.m_doc.slotCount() && e.tag.compare(QLatin1String("symbol"), Qt::CaseInsensitive) == 0)
            ++m_symbolsPerLabel;
    });
    m_separator = QChar::fromLatin1(j.m_reader.separator());
    m_leaveOutSymbols = j.m_goOnPastSymbols;

    std::deque<std::unique_ptr<Part>> planned;
    // However this ends (an exception too), the workers are done with the parts before they go.
    struct Joined {
        ParallelSheets& sheets;
        ~Joined() { sheets.cancel(); }
    } joined{*this};
    PrintSurface::DrawingState start = m_surface.drawingState();
    const auto plan = [&] {
        // A few parts ahead of the workers, so that memory holds a few parts' records at most.
        while (!m_planEnded && planned.size() < std::size_t(m_threads + 2)) {
            std::unique_ptr<Part> part = planPart();
            if (!part)
                break;
            part->start = start; // the first part's; the others find theirs from the sheet before
            {
                const std::lock_guard lock(m_mutex);
                m_queue.push_back(part.get());
            }
            m_changed.notify_one();
            planned.push_back(std::move(part));
        }
    };
    plan();
    for (int t = 0; t < m_threads; ++t)
        m_workers.emplace_back(&ParallelSheets::work, this);

    enum class End { None, Stop, Symbol, Failed } end = End::None;
    PrintSurface::DrawingState last = start;
    while (!planned.empty() && end == End::None) {
        std::unique_ptr<Part> part = std::move(planned.front());
        planned.pop_front();
        // A Stop that comes meanwhile is read as the next label is told, as a job drawn sheet
        // after sheet reads it as its next label begins.
        waitFor(*part);
        if (part->error)
            std::rethrow_exception(part->error);
        if (Part* failed = failedPart()) {
            // The job's output cannot be written: nothing more is drawn, and the job ends with
            // the part that found it (its surface tells why, as the job's file would).
            std::unique_ptr<Part> found;
            if (failed == part.get())
                found = std::move(part);
            for (std::unique_ptr<Part>& p : planned)
                if (p.get() == failed)
                    found = std::move(p);
            if (found) {
                j.m_parts.push_back(std::move(found->surface));
                j.m_partPages.push_back({j.m_parts.back().get(), 0});
            }
            // A part still being drawn stays until its worker is done with it.
            if (part)
                planned.push_front(std::move(part));
            end = End::Failed;
            break;
        }
        if (!(part->start == last))
            part = redraw(*part, 0, last, part->checkSymbols && !m_leaveOutSymbols);
        int pages = 0;
        std::unique_ptr<Part> tail;
        for (std::size_t i = 0; i < std::size_t(part->drawn) && end == End::None; ++i) {
            const SheetPlan& sheet = part->sheets[i];
            const int sheetNumber = int(std::min<std::int64_t>(sheet.sheet, INT32_MAX));
            ++j.m_sheetsPrinted;
            int told = 0;
            for (; told < sheet.count; ++told) {
                const int n = sheet.first + told;
                ++j.m_labelCounter;
                m_host.yield();
                if (j.m_stopRequested)
                    break;
                ++j.m_labelsPrinted;
                m_host.setStatus(PrintJob::statusText(sheetNumber, n));
                m_host.progress(sheetNumber, m_progressSheets, n, m_labels);
            }
            SheetFigures figures = part->figures[i];
            if (told < sheet.count) {
                // Stopped inside the sheet: the labels before the Stop, drawn again on a part of
                // their own from the state the sheet began in.
                m_host.setBusy(false);
                tail = std::make_unique<Part>();
                tail->surface = m_surface.partSurface(int(sheet.sheet - m_firstSheet));
                tail->surface->setDrawingState(sheet.start);
                tail->surface->beginDocument();
                Renderer renderer(*tail->surface, j.m_doc);
                Fields fields;
                int beeps = 0;
                setUp(renderer, fields, beeps);
                figures = SheetFigures{};
                drawSheet(*tail->surface, renderer, sheet, told, figures, fields);
                figures.beeps = beeps;
                tail->end = tail->surface->drawingState();
                tail->surface->endDocument();
            } else {
                ++pages;
                if (sheet.count < m_labels - sheet.first + 1) {
                    // The import file ended inside the sheet.
                    ++j.m_labelCounter;
                    j.m_importExhausted = 1;
                    m_host.yield();
                    m_host.setBusy(false);
                }
            }
            j.m_labelsCut += figures.cut;
            j.m_labelsWithoutSymbol += figures.withoutSymbol;
            if (j.beep)
                for (int b = 0; b < figures.beeps; ++b)
                    j.beep();
            // 11.5 Stop is seen as the sheet ends, too.
            if (j.m_stopRequested)
                end = End::Stop;
        }
        last = tail ? tail->end : part->drawn == pages ? part->end : part->sheets[std::size_t(pages)].start;
        std::unique_ptr<Part> rest;
        if (end == End::None && !part->failure.isEmpty()) {
            // A symbol of the next sheet cannot be encoded: asked (or told) in its turn. A part
            // drawn before the job went on past an earlier one found its own: the job already
            // goes on, and the failure it tells stays the first.
            const bool goingOn = j.m_goOnPastSymbols;
            if (!goingOn)
                j.m_symbolFailure = part->failure;
            if (goingOn || j.goOnPastSymbols()) {
                m_leaveOutSymbols = true;
                rest = redraw(*part, std::size_t(part->drawn), part->end, false);
            } else {
                j.m_symbolStop = true;
                m_host.setBusy(false);
                end = End::Symbol;
            }
        }
        j.m_parts.push_back(std::move(part->surface));
        j.m_partPages.push_back({j.m_parts.back().get(), pages});
        if (tail) {
            j.m_parts.push_back(std::move(tail->surface));
            j.m_partPages.push_back({j.m_parts.back().get(), 1});
        }
        if (rest)
            planned.push_front(std::move(rest));
        if (end == End::None)
            plan();
    }
    cancel();
    m_surface.setDrawingState(last);
    if (end == End::Symbol || end == End::Failed)
        return true;
    // 11.5 Early end.
    if (end == End::None && m_fileEnded)
        j.m_importExhausted = 1;
    if (end == End::Stop || j.m_importExhausted) {
        m_host.setBusy(false);
        m_host.setSheetsText(QStringLiteral("1"));
        m_host.setImportPath(QString());
    }
    return true;
}

} // namespace print
