#pragma once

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

} // namespace app::wiring
