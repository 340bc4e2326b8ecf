#include "app/wiring/SeatPlanCommand.h"

#include "app/state/SharedState.h"
#include "app/wiring/CommandState.h"
#include "features/seatplan/FrmSeatPlan.h"
#include "ui/kit/WindowRegistry.h"
#include "workbook/binding/EditedFileScope.h"
#include "xl/core/Error.h"
#include "xl/model/Worksheet.h"

namespace app::wiring {

void seatPlanEditor(ProgramState& state) {
    try {
        const binding::EditedFileScope editedFile(state.bindings);
        if (!editedFile.bound())
            return;
        state.bindings.edited.sheet(binding::Sheet::Syoutai).activate();
        auto& editor = ui::windows().load<seatplan::FrmSeatPlan>(
            state.bindings.edited, guestColumns(state.settings.guestColMap));
        editor.showModal();
    } catch (const xl::Error&) {
        // The opener has no message of its own: the scope released the workbook, and the editor
        // reports what fails while it is open.
    }
}

} // namespace app::wiring
