#pragma once

#include "features/layout/Reapply.h"

class QComboBox;
class QWidget;

namespace app {
struct ProgramState;
}

namespace app::wiring {

struct CommandState;

// The main window's drawing panels: their widgets over the commands' panel model, each button
// joined to its command (the drawings of both sets, the re-apply of tables and chairs, the
// arrangement pickers and the guide dialogs), and the unit list joined to the model.
QWidget* buildDrawingPanels(ProgramState& state, CommandState& commands, QWidget* parent,
                            QComboBox& unitList);

// The chair re-apply's options as the main window's panels hold them: numbers shown by the
// workbook's seat display or "椅子番号表示" (the general page by its own "椅子番号表示" alone),
// "全ﾃｰﾌﾞﾙｸﾞﾙｰﾌﾟ化" of the page, the mode, and the regrouping shown on LabelDrowCnt. Without the
// panels, the options as the main window starts.
layout::ChairReapplyOptions chairReapplyOptions(const ProgramState& state,
                                                const CommandState& commands, bool general);

} // namespace app::wiring
