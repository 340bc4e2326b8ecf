#pragma once

namespace app {
struct ProgramState;
}

namespace app::wiring {

struct CommandState;

// ⑦ 日付・フリガナ等設定: binds the edited workbook, refuses one of format 2.03 or older, and
// shows the edited file's date settings with the write lock (FrmEditShimebi), which keep the
// workbook bound until they end. The dialog's extra reading row goes to the seat-input design.
void dateSettings(ProgramState& state, CommandState& commands);

// Master maintenance (1-4): the master's date settings (FrmMastShimebi) on the master that the
// maintenance menu opened in the maintenance instance (`bindings.maintenanceInstance`, its name
// in `bindings.master.name`). `masterChanged` is flgMastChgShimebi: on after a saved change, as
// the opening found it after a discarded one. The dialog binds and releases the master and
// closes it, saved or not; the caller then ends the maintenance instance.
void masterDateSettings(ProgramState& state, bool& masterChanged);

// Master maintenance (2-1): binds the edited workbook, shows the change-history dialog
// (FrmMastRirekiClear) and releases the workbook when it closes.
void historyDialog(ProgramState& state);

} // namespace app::wiring
