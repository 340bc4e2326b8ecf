#pragma once

#include "workbook/binding/SheetNames.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The grids of the column-width dialog: which sheet columns each row of a grid stands for, the
// check of a typed width, and the seat-input sheet's ▲▼ steps.
namespace maintenance {

// A grid: its sheet, its rows (row i stands for sheet column firstColumn + i - 1) and the header
// row whose cells name the columns and through whose cells the widths are written.
struct WidthGrid {
    binding::Sheet sheet;
    int rows;
    int firstColumn;
    int headerRow;
};
// 2.招待者一覧 (C to AJ, row 3), 4.席札 (A to M, row 1), 10.ご親族リスト (A to J), 11.受付名簿
// (A to K) and 12.宿泊名簿 (A to J), each through row 9; in the order they are applied.
inline constexpr std::array<WidthGrid, 5> kWidthGrids = {{
    {binding::Sheet::Syoutai, 34, 3, 3},
    {binding::Sheet::Sekifuda, 13, 1, 1},
    {binding::Sheet::Shinzoku, 10, 1, 9},
    {binding::Sheet::Uketsuke, 11, 1, 9},
    {binding::Sheet::Syukuhaku, 10, 1, 9},
}};

// The 列名 of a sheet column: "C(3)列".
QString widthColumnLabel(int column);

// A width as the boxes show it: two decimals of the single-precision value.
QString widthText(float width);

// A typed width: the whole text a number, as single precision; nothing for letters or an empty
// box.
std::optional<float> typedWidth(QStringView text);

// Why a width is refused: below 0, or above 100. 0 (the column hidden) and 100 pass.
enum class WidthRefusal { None, Negative, OverLimit };
WidthRefusal widthRefusal(float width);

// The seat-input sheet's column width (columns C:IV, or the large grid's C:YN for an arrangement
// beyond nine grid columns) or row height (rows 3:65536).
enum class SeatSheetSize { ColumnWidth, RowHeight };
enum class StepDirection { Up, Down };
// One ▲ or ▼ on a box's text with the step 0.01 or 1.0: the new box text. The box counts as the
// number it begins with, or as 0 when it holds none (▼ then leaves 0.00, which hides the grid).
QString steppedSize(const QString& boxText, SeatSheetSize size, StepDirection direction,
                    float step);

} // namespace maintenance
