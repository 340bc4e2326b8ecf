#pragma once

// A large event on the 25 × 25 grid of the large-grid arrangement, made from the installed master
// of its mode as a planner makes it (MasterEvent.h): the event's people, dates and guests
// written, table n in box n of the grid (row by row, named "卓n" unless the plan names it) with
// its seated guests stored as the large-grid dialog reads them, and
// the seat-input sheet and the layout built by that dialog's 「3.席次入力」 (its questions
// answered with OK and Yes). The largest event (LargestEvent.h) and the print demos' banquet of
// 200 tables are such events.

#include "install/DemoEvents.h"
#include "sessions/MasterEvent.h"

#include <QString>
#include <optional>
#include <vector>

namespace benchmarks {

inline constexpr int kLargeGridSide = 25;

struct LargeGridEvent {
    // The people, dates and values of the event; its guests from No. 5 on, each with the table and
    // seat of the grid's tables (`tables` stays empty: the demo writer knows the standard grid
    // only). A banquet's principals sit where `principalSeats` places them.
    install::DemoEvent event;
    int tables = 0; // in boxes 1 to `tables`, or in `boxes`
    // On the 27-column dialog's three pages of 9 × 15 boxes (FrmTblPlan1Y27) rather than the
    // 25 × 25 grid: boxes 1 to 405, page by page.
    bool threePages = false;
    // The box of table n at n - 1, single tables; empty: box n.
    std::vector<int> boxes;
    // The names the planner gave the tables, table n's at n - 1 (up to table 135: the later
    // tables are named by their numbers); the others are named "卓n" in the arrangement.
    std::vector<QString> tableNames;
    // The seat-input sheet's design chosen before 「3.席次入力」; none: the installation's.
    std::optional<int> seatSheetDesign;

    // The number of the last guest: the four principals' rows come first.
    int lastGuestNumber() const;
};

// Makes `plan`'s event at `path` (a file that does not exist yet). Throws std::runtime_error,
// naming the step, when a step does not do its work or the planner was warned.
void makeLargeGridEvent(const LargeGridEvent& plan, const QString& path);

} // namespace benchmarks
