// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets of a PDF (or SVG or PNG) job drawn on several threads: the job's own thread reads
// the import file as the sheets follow each other (the same records, copies, serial numbers and
// start label as a job drawn sheet after sheet) and hands runs of sheets (parts) to worker
// threads; each worker draws its part from the read-only form onto a surface of its own (a PDF
// through Qt's engine, or sheet images); the parts' pages become the job's output in sheet order
// (PrintSurface::finishParts).
//
// What the job's own thread tells stays in sheet order: progress and status label by label, Stop
// (the sheets before and the labels of the stopped sheet before the Stop, as a job drawn sheet
// after sheet prints them), a symbol that cannot be encoded (the question comes at its sheet;
// once the job goes on, the rest is drawn without such symbols) and the end of the import file.
//
// A part begins in the drawing state the sheets before it leave (fonts, pens, the pen's place):
// its worker first draws the sheet before it onto nothing to find that state, and the state each
// part really began in is checked against where the part before really ended; a part that began
// otherwise (a design whose drawing state depends on what its data leave) is drawn again, on the
// job's thread.

#include "print/PrintJob.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace print {

class ParallelSheets {
public:
    // Worker threads a job uses: asked (PrintJob::threads) when above 0, else the environment's
    // LUMETTA_PRINT_THREADS when set, else QThread::idealThreadCount() (1 under `taskset -c 0`).
    static int threadsFor(int asked);
    // Sheets a part holds at least: each part embeds its own font subsets (a few kilobytes each).
    static constexpr int kMinPartSheets = 8;
    // And at most, so that a job of any length keeps only a few parts' records in memory.
    static constexpr int kMaxPartSheets = 200;
    // The joined document is held whole until it is written (about 20 KB a sheet): a job that
    // looks longer is drawn sheet after sheet, in the little memory that takes.
    static constexpr int kMaxJoinedSheets = 2500;

    ParallelSheets(PrintJob& job, PrintSurface& surface, PrintJobHost& host, int threads);
    ~ParallelSheets();
    ParallelSheets(const ParallelSheets&) = delete;
    ParallelSheets& operator=(const ParallelSheets&) = delete;

    // Prints the job's sheets as PrintJob::printSheets would (sheets < 0: -sheets at most, their
    // number following the import file), on the worker threads; false, with nothing read or
    // drawn, when the job is not for them (one thread, a surface that takes no parts, backs, fewer
    // sheets than two parts hold). The parts are the job's until it ends (PrintJob::m_parts).
    bool print(std::int64_t sheets);

private:
    // What one sheet prints: its number, its first label, the label counter before that label
    // and (with an import file) the records of its labels; fewer records than labels from `first`
    // on end the job with this sheet.
    struct SheetPlan {
        std::int64_t sheet = 0;
        int first = 1;
        int count = 0; // labels it prints
        std::int64_t counterBefore = 0;
        std::vector<QString> records;
        std::vector<std::int64_t> numbers;
        PrintSurface::DrawingState start; // as the sheet began (set where it is drawn)
    };
    struct SheetFigures {
        std::int64_t cut = 0;
        std::int64_t withoutSymbol = 0;
        int beeps = 0;
    };
    struct Part {
        std::vector<SheetPlan> sheets;
        std::optional<SheetPlan> before; // the sheet before, drawn onto nothing for the state
        PrintSurface::DrawingState start, end;
        bool checkSymbols = true;
        std::unique_ptr<PrintSurface> surface;
        std::vector<SheetFigures> figures;
        int drawn = 0;            // sheets drawn
        QString failure;          // a symbol of sheet `drawn` that cannot be encoded
        bool done = false;        // under m_mutex
        bool stopped = false;     // cancelled before its end
        std::exception_ptr error; // what its worker threw
    };

    // Plans the next sheet into plan; false at the end of the job (setting what the end is).
    bool planSheet(SheetPlan& plan);
    std::unique_ptr<Part> planPart();
    int estimateSheets();
    void work();
    // Draws part on the calling thread.
    void draw(Part& part);
    // Draws a sheet's first `labels` labels (all of them, or those before a Stop).
    void drawSheet(PrintSurface& surface, Renderer& renderer, const SheetPlan& plan, int labels,
                   SheetFigures& figures, Fields& fields) const;
    void setUp(Renderer& renderer, Fields& fields, int& beeps) const;
    // A part for sheets of part from sheet index `from` on, drawn at once on this thread.
    std::unique_ptr<Part> redraw(const Part& part, std::size_t from, const PrintSurface::DrawingState& start,
                                 bool checkSymbols);
    void waitFor(Part& part);
    Part* failedPart();
    void cancel();

    PrintJob& m_job;
    PrintSurface& m_surface;
    PrintJobHost& m_host;
    int m_threads = 1;

    // The job's sheets.
    std::int64_t m_sheetCount = 0;
    std::int64_t m_firstSheet = 1;
    std::int64_t m_nextSheet = 1;
    int m_labels = 0;
    int m_progressSheets = 0;
    int m_partSheets = kMinPartSheets;
    // A merged image takes its file from the label's own record; a place no record reached shows none.
    bool m_ownImageRecords = false;
    int m_symbolsPerLabel = 0;  // symbol objects of the form
    std::int64_t m_counter = 0; // the label counter after the sheets planned
    bool m_planEnded = false;
    bool m_fileEnded = false; // no record was left for the next sheet
    std::optional<SheetPlan> m_lastPlanned;
    Fields m_names; // the import file's field names
    QChar m_separator;
    std::optional<core::SheetGeometry> m_geometry;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Part*> m_queue; // parts waiting for a worker
    std::atomic<bool> m_cancel{false};
    // The first part drawn whose output could not be written (a full disk), under m_mutex: no
    // further part is begun, the parts being drawn stop at their next sheet, and the job ends
    // with it (its surface tells the failure). Set together with m_failing.
    Part* m_failed = nullptr;
    std::atomic<bool> m_failing{false};
    std::atomic<bool> m_leaveOutSymbols{false};
    std::vector<std::thread> m_workers;
};

} // namespace print
