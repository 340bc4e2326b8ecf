#pragma once

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

struct CommandState;

// ⑨ "席次シミュレーション" (SimyulateCmd_Click): shows the simulation wizard FrmTblSimMain modally
// on the edited workbook, with the guest list's column map, the main window's head-table flag,
// the simulation layout (SimLayoutCommand) as step ③ and the guest-information check (⑥) as step
// ④'s follow-up; step ④ leaves the wizard open without modality, and ⑨ then shows that same
// wizard modally again. The wizard sets and clears the shared SimMode. Refuses when no edited
// workbook can be bound. `mainWindow` may be null.
void simulationWizard(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow);

} // namespace app::wiring
