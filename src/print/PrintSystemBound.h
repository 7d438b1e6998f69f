// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bound on a conversation with the print system that runs inside someone else's code on this
// thread (Qt's print engine asks cupsd for the printer and hands it the job there, through
// libcups, which waits minutes for a cupsd that stopped). While a bound lives, a watcher thread
// looks at this process's connections to the print system every 100 ms; when none has moved
// (no byte sent or waiting to be read) for boundMs, it shuts them down, so that the call blocked
// on one fails at once. A connection that moves (a large job on its way) is left alone.

#include "print/PrinterCheck.h"

#include <memory>
#include <thread>

namespace print {

class PrintSystemBound {
public:
    explicit PrintSystemBound(int boundMs = kPrinterAnswerMs);
    ~PrintSystemBound();
    PrintSystemBound(const PrintSystemBound&) = delete;
    PrintSystemBound& operator=(const PrintSystemBound&) = delete;

    // Whether the bound ran out and the connections were cut.
    bool cut() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::thread m_watcher;
};

} // namespace print
