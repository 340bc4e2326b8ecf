#pragma once

#include "features/simlayout/SimDesign.h"

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}

namespace app::wiring {

struct CommandState;

// Step ③ of the seating simulation: the main window's table settings in simulation mode. Binds
// the edited workbook and shows the design dialog FrmTblSimInfo with the wizard's result; its
// 決定 (also after a layout import) stores the design and shows the simulation's arrangement
// dialog FrmTblSimSekijiV4, whose "次へ" goes on to the ranking-and-drawing window
// FrmTblSimTbllayoutV4 on the arrangement stored on "8.ﾃｰﾌﾞﾙ属性" and whose "ｷｬﾝｾﾙ・戻る"
// returns to the wizard. The ranking window draws through the main window's seating-chart
// drawing and saves layout-information workbooks from the master of the mode. Returns the tables
// of the layout it leaves (K2), 0 when no edited workbook could be bound. `mainWindow` may be
// null.
int simulationLayout(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow,
                     const simlayout::DesignInputs& inputs);
// The same with what step ② of the wizard shared (ProgramState::simulation): the road of the
// table settings (③) while the simulation runs.
int simulationLayout(ProgramState& state, CommandState& commands, mainwindow::FrmMain* mainWindow);

} // namespace app::wiring
