#pragma once

#include "features/guestcheck/GuestCheck.h"

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

// ⑥ "集計＆チェック" (ErrChkGuestInfoCmd_Click): binds the edited workbook, runs the
// guest-information check with the main window's head-table flag, offers the automatic column
// adjustment of the seat-input sheet as its follow-up, and releases the workbook. A failure of
// the engine ends with the command's two messages. The main window switches its buttons off
// around the command. `mainWindow` may be null.
void guestInfoCheck(ProgramState& state, mainwindow::FrmMain* mainWindow);

// The check's settings from the program's state: the guest-list column map in force, the mode,
// the guest lists' password and the engine's clock, with the layout's head-table flag.
guestcheck::CheckSettings guestCheckSettings(const ProgramState& state, bool headTableDrawn);

} // namespace app::wiring
