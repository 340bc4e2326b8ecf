#pragma once

#include "features/maintenance/MaintenanceFlags.h"

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

// The maintenance menu (FrmMastMent), after the password dialog accepted: its items wired to the
// program's settings, the master of the current mode and the other parts' windows. `flags` outlive
// the menu: what an earlier visit changed still counts at a later end. After the menu the main
// window's end of work learns what changed, and runs when the menu's end asks for it.
void maintenanceMenu(ProgramState& state, mainwindow::FrmMain* mainWindow,
                     maintenance::MaintenanceFlags& flags);

// The column widths of the edited file's sheets (FrmCellSyoshikiChange), the assistant's (9-1),
// with the master's widths behind its 標準値 buttons.
void editedFileFormats(ProgramState& state);

} // namespace app::wiring
