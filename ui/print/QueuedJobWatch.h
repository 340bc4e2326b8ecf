#pragma once

#include "ui/print/PrintQueue.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace ui {

// Follows a job the system's queue took until it ends, and tells the user when it failed: a
// queue prints its jobs after the print dialog has closed, so that a printer that stops part way
// through, or is removed before it printed, is known only then. Deletes itself once the job ends.
class QueuedJobWatch : public QObject {
    Q_OBJECT

public:
    using Tell = std::function<void()>;

    // Starts following `job`; `tellFailure` is called once if it fails.
    static QueuedJobWatch* follow(const SentJob& job, Tell tellFailure);

Q_SIGNALS:
    void ended(ui::JobProgress progress);

private:
    QueuedJobWatch(const SentJob& job, Tell tellFailure);
    void look();

    SentJob job_;
    Tell tellFailure_;
    QTimer timer_;
};

} // namespace ui
