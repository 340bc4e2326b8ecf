#pragma once

namespace app {
struct ProgramState;
}

namespace app::wiring {

struct CommandState;

// The arrangement dialog's "ﾃｰﾌﾞﾙ間隔等": the seating-chart guide (FrmTblGuideSekiji) over the
// main window's simple drawing set and the arrangement's shared head-table values, on the edited
// workbook that the arrangement dialog holds bound.
void openSpacingGuide(ProgramState& state, CommandState& commands);

} // namespace app::wiring
