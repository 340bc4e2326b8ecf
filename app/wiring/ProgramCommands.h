#pragma once

#include "app/mainwindow/MainWindowCommands.h"

namespace app {
struct ProgramState;
}

// The composition of the program: the main window's commands filled with the dialogs and
// services of the other parts of the program.
namespace app::wiring {

// The main window's commands on `state`: ③ the seat-input layout, ⑥ the guest-information
// check, the seat plan editor and the drawing defaults of a workbook that becomes the edited
// file. They keep their
// own drawing pages, shared arrangement and seat-input design, and reach the main window through
// the window registry when they run.
mainwindow::MainWindowCommands programCommands(ProgramState& state);

} // namespace app::wiring
