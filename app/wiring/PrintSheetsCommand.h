#pragma once

namespace app {
struct ProgramState;
}
namespace printsheets {
struct PrintBook;
}
namespace binding {
class BoundBook;
} // namespace binding

namespace app::wiring {

// The print sheets' book of the program: the bound edited workbook, the bound environment
// workbook's "管理", the passwords, the mode and the engine's user and clock.
printsheets::PrintBook printSheetsBook(ProgramState& state);

// Why ⑧ refuses the bound edited workbook: no seat-input layout (no name TblArea1), or no drawn
// table group on the layout sheet; None when it opens its dialog.
enum class PrintSheetsRefusal { None, NoSeatLayout, NoTableLayout };
PrintSheetsRefusal printSheetsRefusal(const binding::BoundBook& edited);

// ⑧ "席次/配膳表(印刷用)" (SekijiPrintLayoutCmd_Click): binds the edited workbook, refuses it
// without a seat-input layout (no name TblArea1) or without any drawn table group on the layout
// sheet, and otherwise shows the print sheets dialog modally; the workbook is released when the
// dialog has closed.
void printSheets(ProgramState& state);

} // namespace app::wiring
