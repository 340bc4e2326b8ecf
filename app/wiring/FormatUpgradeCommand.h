#pragma once

#include <functional>

namespace app {
struct ProgramState;
}

namespace app::wiring {

// The opening road's format upgrade on the bound edited workbook: refuses a workbook without a
// stamp (false, nothing changed); otherwise runs the upgrade chain, protects "6.式場・料理他"
// again, stamps sheet 1 with the program's version when every step was done, and tells the user
// which steps were left undone (they run again at the next opening). Returns true then.
// `optionGroups` brings the guest lists to the groups of the option lists a step defined.
bool upgradeEditedFormat(ProgramState& state, const std::function<void()>& optionGroups);

} // namespace app::wiring
