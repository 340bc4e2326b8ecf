#pragma once

namespace app {
struct ProgramState;
}
namespace app::mainwindow {
class FrmMain;
}
namespace guestcheck {
struct CheckSheets;
struct GuestColumns;
} // namespace guestcheck

namespace app::wiring {

// ⑤ "インポート&編集補助" (HensyuuHojoCmd_Click): the import-and-editing assistant on the edited
// workbook, with its sort, seat-number import and rows; the imports, the export and the repairs
// answer that they are not yet available. `mainWindow` may be null.
void importAssistant(ProgramState& state, mainwindow::FrmMain* mainWindow);

// The guest check's follow-up: the gift input guidance on the workbook the check has bound.
void giftGuidance(ProgramState& state, const guestcheck::CheckSheets& sheets,
                  const guestcheck::GuestColumns& columns);

} // namespace app::wiring
