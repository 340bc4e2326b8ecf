#pragma once

// The largest event a hall plans, made from the wedding master the build installed: 625 tables
// on the 25 × 25 grid of the large-grid arrangement, 16 seats a table, the guest list lengthened
// to its last possible row and every guest seated, the seat-input sheet and the layout built by
// the ③ road (LargeGridEvent.h). The guest-information check finds nothing on it. It is made once
// per process and saved to a temporary file; each benchmark opens it afresh in a session of the
// program (ProgramSession) and times one command there. The variable FESTERIA_LARGEST_EVENT may
// name a file that keeps the event between runs (for profiles).

#include "sessions/LargeGridEvent.h"
#include "sessions/ProgramSession.h"

#include <QTemporaryDir>

namespace benchmarks {

// The event's size. The guest list ends where its end is looked for (row 9,999, No. 9,996): the
// four principals sit at the head table, the other guests fill the tables from table 1 on.
inline constexpr int kGridSide = kLargeGridSide;
inline constexpr int kTables = kGridSide * kGridSide;
inline constexpr int kSeatsPerTable = 16;
inline constexpr int kLastGuestNumber = 9996;
inline constexpr int kSeatedGuests = kLastGuestNumber - kPrincipals;

// The event's plan: the arranged wedding demo's people and dates, guests of its values.
LargeGridEvent largestWedding();

// The event's file, made on first use.
class LargestEvent {
public:
    static const LargestEvent& instance();

    const QString& path() const { return path_; }

private:
    LargestEvent();

    QTemporaryDir folder_;
    QString path_;
};

} // namespace benchmarks
