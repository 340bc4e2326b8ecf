#pragma once

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

// The seat-number import of a linked start, after the guest text file came in: the tables keep
// their numbers, every seat cell is emptied and the history written (the seat-number change's
// start without asking), then each guest's number goes into its seat's cell on "3.席次入力".
// A workbook that does not allow it is reported and left unchanged. `mainWindow` may be null.
void linkedSeatNumberImport(ProgramState& state, mainwindow::FrmMain* mainWindow);

// The assistant's (1-2) 席次ﾚｲｱｳﾄへの席次No.取込: the same road after the seat-number change
// window, where the user may give tables new numbers; nothing happens when it is cancelled.
// Returns whether the numbers were carried into the layout (flgSeatNoImported). After a guest
// import (`guestsImported`) the window tells the user to start it.
bool seatNumberImport(ProgramState& state, mainwindow::FrmMain* mainWindow,
                      bool guestsImported = false);

} // namespace app::wiring
