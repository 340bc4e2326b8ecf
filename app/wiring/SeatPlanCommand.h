#pragma once

namespace app {
struct ProgramState;
}

namespace app::wiring {

// "ﾃｰﾌﾞﾙごとの席次編集" (SetGuestSeatCmd_Click): binds the edited workbook, brings its guest list
// to the front and shows the seat plan editor FrmSeatPlan modally with the guest-list columns of
// the workbook, and releases the workbook when the editor has closed. Without an edited workbook,
// or when a step fails, it releases and ends without showing the editor.
void seatPlanEditor(ProgramState& state);

} // namespace app::wiring
