#pragma once

// An event made from the installed master of its mode as a planner makes it: the master copied,
// the guest list lengthened as its own command lengthens it, and the event's people, dates,
// guests and (on the standard grid) arrangement written by the demo writer. The large-grid events
// (LargeGridEvent.h) and festeria-print-demos' generated events start so.

#include "install/DemoEvents.h"

#include <QString>
#include <memory>

namespace benchmarks {

class ProgramSession;

// The principals' rows head the guest list; the guests are numbered after them.
inline constexpr int kPrincipals = 4;

// Makes `event` at `path` (a file that does not exist yet) and returns the session in which it
// was written, the file opened and bound and not yet saved. Throws std::runtime_error, naming
// the step, when a step does not do its work.
std::unique_ptr<ProgramSession> writeEventFromMaster(const install::DemoEvent& event,
                                                     const QString& path);

// The seat-input sheet's design `designCode` chosen for the session's next 「3.席次入力」, as the
// sheet-design dialog leaves it: 0, 1 to 4 one name line, 11 to 14 two.
void chooseSeatSheetDesign(ProgramSession& session, int designCode);

} // namespace benchmarks
