// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrinterCheck.h"

#include <QCoreApplication>

#include <condition_variable>
#include <cstring>
#include <cups/cups.h>
#include <memory>
#include <mutex>
#include <thread>

namespace print {

// Asks libcups about one printer, turns the answer into a status and that status into text for the
// user. checkPrinter runs ask on a detached thread and waits at most boundMs for the Question both
// sides share; an answer that comes later goes into a Question nobody reads. lastSubmissionError
// stands apart from this and reads the error libcups holds for the calling thread.
QString PrinterStatus::message() const {
    switch (state) {
    case Ready:
        return QString();
    case Missing:
        return name.isEmpty()
                   ? QCoreApplication::translate("Print", "There is no default printer.")
                   : QCoreApplication::translate("Print", "There is no printer named %1.").arg(name);
    case NotAccepting:
        return QCoreApplication::translate("Print", "The printer %1 does not accept jobs.").arg(name);
    case Stopped:
        return QCoreApplication::translate("Print", "The printer %1 has stopped.").arg(name);
    case NoAnswer:
        return name.isEmpty()
                   ? QCoreApplication::translate("Print", "The print system does not answer.")
                   : QCoreApplication::translate("Print", "The printer %1 does not answer.").arg(name);
    }
    return QString();
}

namespace {

// Owned jointly by the waiting caller and the asking thread, so it lives until the later of the
// two lets go. The mutex guards done and status.
struct Question {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    PrinterStatus status;
};

PrinterStatus ask(const QString& name) {
    PrinterStatus s;
    s.name = name;
    // A named variable, because the pointer from constData must stay valid during the libcups
    // call.
    const QByteArray wanted = name.toLocal8Bit();
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : wanted.constData(), nullptr);
    if (!dest) {
        // libcups says "not found" also when no print system runs: a connection tells them apart.
        http_t* http =
            httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
        s.state = http ? PrinterStatus::Missing : PrinterStatus::NoAnswer;
        if (http)
            httpClose(http);
        return s;
    }
    // Copied before cupsFreeDests releases the string. For an empty request this fills in the
    // default printer's name.
    s.name = QString::fromLocal8Bit(dest->name);
    // An option the printer does not report comes back null and counts as no obstacle. A queue
    // that both refuses jobs and is stopped is reported as NotAccepting.
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    if (accepting && std::strcmp(accepting, "false") == 0)
        s.state = PrinterStatus::NotAccepting;
    else if (state && std::strcmp(state, "5") == 0) // IPP_PSTATE_STOPPED
        s.state = PrinterStatus::Stopped;
    else
        s.state = PrinterStatus::Ready;
    cupsFreeDests(1, dest);
    return s;
}

} // namespace

PrinterStatus checkPrinter(const QString& name, int boundMs) {
    auto question = std::make_shared<Question>();
    // The captures are copies because the thread may outlive this call. ask runs before the lock
    // is taken: wait_for needs the mutex to return, so a lock held during a hanging question would
    // defeat the bound.
    std::thread([question, name] {
        PrinterStatus answer = ask(name);
        const std::lock_guard<std::mutex> lock(question->mutex);
        question->status = std::move(answer);
        question->done = true;
        question->answered.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(question->mutex);
    // Testing done under the lock also covers an answer that arrived before the wait began, and
    // spurious wake-ups.
    if (!question->answered.wait_for(lock, std::chrono::milliseconds(boundMs),
                                     [&] { return question->done; })) {
        PrinterStatus late;
        late.name = name;
        late.state = PrinterStatus::NoAnswer;
        late.timedOut = true;
        return late;
    }
    // The copy is made while the lock is still held.
    return question->status;
}

QString lastSubmissionError() {
    // The successful IPP status codes end here; higher ones are refusals or errors.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString();
    const char* text = cupsLastErrorString();
    return text && *text ? QString::fromLocal8Bit(text)
                         : QCoreApplication::translate("Print", "the print system refused the job");
}

} // namespace print
