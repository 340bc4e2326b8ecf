#pragma once

namespace app {
struct ProgramState;
}

namespace app::wiring {

struct CommandState;

// OptionFieldAddAB and OptionFieldAddC on the bound edited workbook, as the selection of a
// workbook runs them: with the variant and the form number in force both other than "0", the
// workbook's guest lists get the groups of its variant and the variant in force becomes the
// workbook's; otherwise the birthday, running-order and payee options go off. Either way the
// guest-list column map then describes the workbook's own columns. Returns whether the rosters'
// lookups were rewritten in a workbook with a stored arrangement (flgFormulaRewritten).
bool optionFieldGroups(ProgramState& state, CommandState& commands);

// TblNameColAdd on the bound edited workbook, and the column map after it. Same result.
bool tableNameColumn(ProgramState& state, CommandState& commands);

} // namespace app::wiring
