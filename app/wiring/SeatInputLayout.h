#pragma once

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

struct CommandState;

// ③ "席次入力レイアウト" (SetGuestTblCmd_Click): binds the edited workbook and shows the
// seat-input layout settings FrmTblInfo, whose 決定 opens the arrangement dialog. The design it
// sets becomes the program's. While the seating simulation runs (SimMode) it is the simulation's
// layout road instead (SimLayoutCommand). `mainWindow` may be null.
void seatInputLayout(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow);

} // namespace app::wiring
