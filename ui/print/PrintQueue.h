#pragma once

#include <QString>

namespace ui {

// The system's print queues (CUPS). Qt's printer hands its finished job to the queue and takes no
// notice of the answer, and the queue prints it later: a printer removed before the job reaches
// it, or one that fails while it prints the job, would pass for printed. These ask the queue.

// Whether the queue of that name is there to take a job.
bool queueTakesJobs(const QString& printer);

// Whether the job that this thread last handed to a queue reached it. Asked right after the
// printer's job ends: the queue's answer to it is the last one this thread received.
bool lastJobReachedQueue();

// The number of the last job this user sent to the queue, 0 for none.
int lastJobNumber(const QString& printer);

// A job sent to a queue, as it is followed until it ends.
struct SentJob {
    QString printer;
    int number = 0;
};

enum class JobProgress {
    Waiting,   // queued or printing
    Printed,   // the queue printed it whole
    Failed,    // it ended without printing, stopped, or the queue went away before it printed
    Cancelled, // someone cancelled it in the queue
    Forgotten, // ended, but the queue keeps no record of ended jobs to say how
};

// Where the job stands now. A job the queue holds after it began to print, one the queue stops,
// and one whose printer stopped or went away, have failed; a held job not yet begun waits (the
// print dialog can hold a job until a time).
JobProgress progressOf(const SentJob& job);

} // namespace ui
