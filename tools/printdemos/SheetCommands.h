#pragma once

// The commands that make an event's printed sheets, run as the program runs them but without its
// windows: the program's own controllers over the session's bound event, every question answered
// by the session's planner (its first button: OK, Yes) and every option dialog as a planner leaves
// it.

#include <QString>
#include <QStringList>

namespace benchmarks {
class ProgramSession;
}

namespace printdemos {

// How the event came to its arrangement, and so which road makes its seat-input sheet.
enum class Road {
    Standard,  // the standard arrangement dialog's 「3.席次入力」 over its stored arrangement
    Older,     // the older arrangement dialog's (FrmTblPlan1) over the same stored arrangement
    LargeGrid, // built by the large-grid (or 27-column) dialog when the event was made
    Simulation, // no arrangement yet: the simulation wizard's step ① makes the side sheets
    // The standard road, then the formal-dinner window's 「席次入力シート」 over the same stored
    // tables: the seat-input sheet rebuilt with the formal dinner's parameters.
    FormalDinner,
};

// What the commands told the planner.
struct CommandsTold {
    QStringList commands; // the commands run, in order, each with the seconds it took
    QStringList warnings; // the planner's warnings, each after the command that gave it
    QStringList shown;    // every message the planner was shown, each after its command
};

// Runs on the session's event: ③'s seat-input sheet and layout on the standard road (or the
// simulation's step ①, or the standard road and the formal dinner's seat-input sheet), ⑥ the
// guest-information check, ⑧ the chart, the serving table and the gift order (where the event has a
// seat-input layout and drawn tables), and ④: the relatives, reception and lodging rosters, the
// running order's set-up, the place-card output and, where the event's form allows them, the
// calligraphy and printing workbooks saved into `reportFolder`; `withSeatNamedLayout`, the
// seat-named layout drawn after ⑥ as well.
CommandsTold makePrintedSheets(benchmarks::ProgramSession& session, Road road,
                               const QString& reportFolder, bool withSeatNamedLayout = false);

} // namespace printdemos
