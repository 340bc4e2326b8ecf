#pragma once

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

// ⑨ "席次シミュレーション" (SimyulateCmd_Click): shows the simulation wizard FrmTblSimMain modally
// on the edited workbook, with the guest list's column map, the main window's head-table flag and
// the guest-information check (⑥) as step ④'s follow-up. Step ③, the simulation layout, is not
// yet there and says so. Refuses when no edited workbook can be bound. `mainWindow` may be null.
void simulationWizard(ProgramState& state, mainwindow::FrmMain* mainWindow);

} // namespace app::wiring
