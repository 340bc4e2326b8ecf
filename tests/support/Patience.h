#pragma once

// How long a test waits for another process or for an event before it calls it hung. This is
// never a measure of speed: a slow or loaded machine (sanitizers, two cores, parallel tests) must
// not fail a test, so the only limit is one against a hang, and ctest's own time-out lies above it.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <functional>

namespace testsupport {

inline constexpr int kHangGuardMs = 20 * 60 * 1000;
// How long a window manager may take to map, frame or place a window before what it left is
// judged: a loaded machine takes seconds, a working one never minutes. Shorter than the hang
// guard so that a test finding several misplaced windows still ends within ctest's time-out.
inline constexpr int kWindowManagerMs = 2 * 60 * 1000;

// Waits until `process` has ended; false only when it hung (it is then killed).
inline bool waitForExit(QProcess& process) {
    if (process.waitForFinished(kHangGuardMs) || process.state() == QProcess::NotRunning)
        return true;
    process.kill();
    process.waitForFinished(-1);
    return false;
}

// Runs the event loop until `done` holds; false only when it never came.
inline bool spinUntil(const std::function<bool()>& done) {
    const QDeadlineTimer hang(kHangGuardMs);
    while (!done()) {
        if (hang.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace testsupport
