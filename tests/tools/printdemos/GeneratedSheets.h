#pragma once

// A generated event made from the installed master and its printed sheets built through the
// program's commands, as festeria-print-demos makes them, without printing them: the sheets' page
// setup is what the tests read.

#include "sessions/LargeGridEvent.h"
#include "sessions/ProgramSession.h"
#include "tools/printdemos/GeneratedEvents.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace testing_pages {

struct GeneratedSheets {
    printdemos::GeneratedEvent generated;
    benchmarks::LargeGridEvent plan;
    std::unique_ptr<QTemporaryDir> folder; // the event's file and the commands' reports
    std::unique_ptr<benchmarks::ProgramSession> session;
    QStringList warnings; // what the commands told the planner
};

// The event gen-`seed`-`number` with its printed sheets made; no session where the generated
// event has no plan to make it from.
GeneratedSheets generatedSheets(unsigned seed, int number);

} // namespace testing_pages
