#pragma once

namespace app {
struct ProgramState;
}

namespace app::wiring {

// ④ "名簿・帳票の作成" (SekijiOptionCmd_Click): the rosters and reports window FrmOption, shown
// modally with its controller on the edited workbook, the option dialogs as windows, and the
// master of the current mode opened read-only in an engine of its own for the running-order
// set-up. Without an edited file it says so and opens nothing. Its running-order button opens the
// print sheets' running-order dialog on the edited workbook.
void rosters(ProgramState& state);

} // namespace app::wiring
