#pragma once

#include "app/mainwindow/MainWindowCommands.h"

#include <functional>

namespace app {
struct ProgramState;
}

namespace app::wiring {

// The opening road's format upgrade on the bound edited workbook: refuses a workbook without a
// stamp (not accepted, nothing changed); otherwise runs the upgrade chain, protects
// "6.式場・料理他" again, stamps sheet 1 with the program's version when every step was done, and
// tells the user which steps were left undone (they run again at the next opening).
// `optionGroups` brings the guest lists to the groups of the option lists a step defined and
// says whether that rewrote the rosters' lookups, which the outcome passes on.
mainwindow::FormatUpgradeOutcome upgradeEditedFormat(ProgramState& state,
                                                     const std::function<bool()>& optionGroups);

} // namespace app::wiring
