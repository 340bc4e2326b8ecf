#pragma once

// A CUPS scheduler of the test's own: cupsd started on a local socket in a temporary folder, with
// queues whose backends are shell scripts the test writes, so that a job goes through a real
// print system without touching the machine's. The test process and the tools it runs talk to it
// alone while it stands.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class CupsScheduler {
public:
    // Whether cupsd and lpadmin are installed (scripts/deps.sh installs them).
    static bool installed();

    // A scheduler that keeps the jobs it ended (CUPS's default), or forgets them at once.
    enum class History { Kept, Forgotten };
    explicit CupsScheduler(History history = History::Kept);
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // Whether it started and takes requests; why not otherwise.
    bool running() const { return running_; }
    QString failure() const { return failure_; }

    // Adds a queue that hands its jobs to a backend running `script` (/bin/sh): the job's file
    // is its standard input, and the folder received() its place to write.
    bool addQueue(const QString& name, const QString& script);
    bool removeQueue(const QString& name);
    // A folder every backend may write in.
    QString received() const;

private:
    bool lpadmin(const QStringList& arguments);

    QTemporaryDir root_;
    QProcess cupsd_;
    bool running_ = false;
    QString failure_;
};

} // namespace testsupport
