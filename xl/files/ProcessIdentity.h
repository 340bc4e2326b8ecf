#pragma once

// Which process of this host left a file behind, told apart from a later process that reuses its
// id by the time the process started.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace xl::files {

struct ProcessIdentity {
    qint64 id = 0;
    quint64 start = 0; // clock ticks after boot

    static ProcessIdentity current();
    // "<id>.<start>", as it stands in the names of this program's temporary files and folders.
    QString tag() const;
    static std::optional<ProcessIdentity> fromTag(QStringView tag);
    // Whether this process of this host still runs.
    bool isRunning() const;
};

// The start time of a process in clock ticks after boot; nullopt when there is no such process.
std::optional<quint64> processStartTime(qint64 processId);

} // namespace xl::files
