#pragma once

// The formal-dinner window's 「席次入力シート」 joined to the seat-input generator: the sheet is
// built by the standard generator with the formal-dinner parameter set, after the guests of the
// sheet being replaced are saved into the store.

#include "app/wiring/SeatSheetCommand.h"
#include "features/tableplan/FormalDinner.h"

#include <functional>

namespace installation {
class SheetPasswords;
}
namespace binding {
class Bindings;
} // namespace binding

namespace app::wiring {

// FormalDinnerCollaborators::buildSeatSheet: `settings` is read at every run, so that the design
// dialog's changes apply; `rebuilt` is told after each built sheet. Engine failures are thrown to
// the window, which reports them once.
std::function<void(const tableplan::FormalDinnerRun&)>
formalDinnerSeatSheet(binding::Bindings& bindings, const installation::SheetPasswords& passwords,
                      const tables::SharedArrangement& shared,
                      std::function<SeatSheetSettings()> settings,
                      std::function<void()> rebuilt = {});

} // namespace app::wiring
