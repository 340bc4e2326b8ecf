#pragma once

namespace app {
struct ProgramState;
}

namespace app::wiring {

// ⑧ "席次/配膳表(印刷用)" (SekijiPrintLayoutCmd_Click): binds the edited workbook, refuses it
// without a seat-input layout (no name TblArea1) or without any drawn table group on the layout
// sheet, and otherwise shows the print sheets dialog modally; the workbook is released when the
// dialog has closed.
void printSheets(ProgramState& state);

} // namespace app::wiring
