/*
 * Asks the queue about one job every second until it is no longer waiting, then reports the end
 * once and deletes itself.
 */
#include "ui/print/QueuedJobWatch.h"

#include <QCoreApplication>

namespace ui {

QueuedJobWatch* QueuedJobWatch::follow(const SentJob& job, Tell tellFailure) {
    return new QueuedJobWatch(job, std::move(tellFailure));
}

QueuedJobWatch::QueuedJobWatch(const SentJob& job, Tell tellFailure)
    : QObject(QCoreApplication::instance())
    , job_(job)
    , tellFailure_(std::move(tellFailure)) {
    constexpr int kLookEveryMs = 1000; // a local queue answers in a millisecond or two
    connect(&timer_, &QTimer::timeout, this, &QueuedJobWatch::look);
    timer_.start(kLookEveryMs);
}

void QueuedJobWatch::look() {
    const JobProgress progress = progressOf(job_);
    if (progress == JobProgress::Waiting)
        return;
    // Stopped before the callback, so that a dialog running its own event loop there cannot
    // trigger another look.
    timer_.stop();
    if (progress == JobProgress::Failed && tellFailure_)
        tellFailure_();
    Q_EMIT ended(progress);
    deleteLater();
}

} // namespace ui
