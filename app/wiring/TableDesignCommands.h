#pragma once

#include <optional>

namespace app {
struct ProgramState;
}

namespace app::wiring {

struct CommandState;

// The arrangement dialog's 「席次ﾃﾞｻﾞｲﾝ変更」: the seat-input sheet's design dialog on the bindings
// the arrangement dialog holds. Its 決定 sets the shared design, which the dialogs and the
// generator read, and the main window's chairs per table.
void openDesignDialog(ProgramState& state, CommandState& commands);

// The arrangement dialog's 「ﾃｰﾌﾞﾙ個別設定」 after its save: the per-table settings, which bind the
// edited workbook once more; their 決定 stores every table's attributes on "8.ﾃｰﾌﾞﾙ属性" and in
// the shared arrangement, from which the layout drawing draws.
void openPerTableDialog(ProgramState& state, CommandState& commands);

enum class PaletteChoice { Table, Chair };

// The palettes' road (FrmTblColor, FrmChairColor): the chosen number goes into the general-
// purpose page's colour number; nothing when cancelled. For the main window's and the
// seating-chart guide's palette buttons.
std::optional<int> openColorPalette(ProgramState& state, CommandState& commands,
                                    PaletteChoice choice);

} // namespace app::wiring
