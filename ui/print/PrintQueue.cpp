#include "ui/print/PrintQueue.h"

#include <cups/cups.h>
#include <memory>
#include <optional>

namespace ui {

namespace {

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

Dest destOf(const QString& printer) {
    // The queue's name without the instance the print dialog may add ("queue/instance").
    const QByteArray name = printer.section(u'/', 0, 0).toLocal8Bit();
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr));
}

struct JobsFree {
    int count;
    void operator()(cups_job_t* jobs) const { cupsFreeJobs(count, jobs); }
};

// The job of that number among the user's jobs of the queue, or the last one for 0.
std::optional<cups_job_t> jobOf(const QString& printer, int number) {
    cups_job_t* list = nullptr;
    const QByteArray name = printer.section(u'/', 0, 0).toLocal8Bit();
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    const std::unique_ptr<cups_job_t, JobsFree> jobs(list, JobsFree{count});
    std::optional<cups_job_t> found;
    for (int i = 0; i < count; ++i) {
        const cups_job_t& job = list[i];
        if (number != 0 ? job.id == number : (!found || job.id > found->id))
            found = job;
    }
    return found;
}

// Whether the queue itself answers that it is not there: its jobs asked of it directly.
bool queueIsGone(const QString& printer) {
    cups_job_t* list = nullptr;
    const QByteArray name = printer.section(u'/', 0, 0).toLocal8Bit();
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (count > 0)
        cupsFreeJobs(count, list);
    return count < 0 && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
}

// Whether the printer's queue is stopped (printer-state 5, IPP's "stopped").
bool stopped(const cups_dest_t& dest) {
    const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
    return state && QByteArray(state) == "5";
}

} // namespace

bool queueTakesJobs(const QString& printer) {
    return destOf(printer) != nullptr;
}

bool lastJobReachedQueue() {
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

int lastJobNumber(const QString& printer) {
    const std::optional<cups_job_t> job = jobOf(printer, 0);
    return job ? job->id : 0;
}

JobProgress progressOf(const SentJob& job) {
    const Dest dest = destOf(job.printer);
    if (!dest) {
        // A scheduler that did not answer in time (a busy machine) is asked again at the next
        // look. One that says "not found" may still hold the queue: a busy scheduler leaves
        // destinations out of its list. The queue has gone only when it says so itself.
        if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
            return JobProgress::Waiting;
        if (queueIsGone(job.printer))
            return JobProgress::Failed;
    }
    // Without the destination the queue's state is unknown: its jobs tell how the job stands.
    const bool queueStopped = dest && stopped(*dest);
    const std::optional<cups_job_t> found = jobOf(job.printer, job.number);
    if (!found) // a queue that keeps no history forgets a job once it ends
        return JobProgress::Forgotten;
    switch (found->state) {
    case IPP_JSTATE_PENDING:
        return queueStopped ? JobProgress::Failed : JobProgress::Waiting;
    case IPP_JSTATE_HELD:
        // Held once begun: the queue holds a job its printer could not take.
        return found->processing_time != 0 ? JobProgress::Failed : JobProgress::Waiting;
    case IPP_JSTATE_PROCESSING:
        return queueStopped ? JobProgress::Failed : JobProgress::Waiting;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_ABORTED:
        return JobProgress::Failed;
    case IPP_JSTATE_CANCELED:
        return JobProgress::Cancelled;
    case IPP_JSTATE_COMPLETED:
        return JobProgress::Printed;
    }
    return JobProgress::Failed;
}

} // namespace ui
