// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print system says about a printer. A print server that does not answer (a cupsd that
// hangs) blocks every call into it for minutes, so the question is asked on a thread of its own
// and waited for a bounded time only; a thread whose answer comes too late ends on its own.

#include <QString>

namespace print {

struct PrinterStatus {
    enum State {
        Ready,        // the printer exists and takes jobs
        Missing,      // the print system knows no printer of that name
        NotAccepting, // the queue refuses jobs
        Stopped,      // the queue takes jobs but does not print them
        NoAnswer,     // the print system did not answer in time (or is not running)
    };
    State state = NoAnswer;
    // NoAnswer because the bound ran out (a print system that hangs), not because none runs.
    bool timedOut = false;
    QString name; // the printer asked about (the default printer's own name when one was found)
    // For the user when the state is not Ready.
    QString message() const;
};

// How long a question to the print system may take, milliseconds.
inline constexpr int kPrinterAnswerMs = 5000;

// Asks about the printer name (empty: the default printer), waiting at most boundMs.
PrinterStatus checkPrinter(const QString& name, int boundMs = kPrinterAnswerMs);

// After a job was handed to the print system on this thread: what the print system said when it
// refused it, empty when it took the job.
QString lastSubmissionError();

} // namespace print
