#pragma once

#include "workbook/binding/SheetNames.h"

#include <QString>
#include <optional>
#include <vector>

namespace binding {
class BoundBook;
} // namespace binding
namespace xl {
class Worksheet;
}

namespace tableplan {

// The two sizes of the seat-input sheet "3.席次入力" that the arrangement sets and stores on
// "8.ﾃｰﾌﾞﾙ属性" row 2: the width of its columns (Q2) and the height of its rows from 3 (R2).
enum class SeatSheetSize { ColumnWidth, RowHeight };

// One seat-input sheet that takes the sizes: its role and the columns whose width is set, empty
// for the columns of the arrangement stored on "8.ﾃｰﾌﾞﾙ属性" (seatblocks::seatSheetColumns: C:IV,
// or C:YN where a large grid's arrangement reaches beyond nine grid columns).
struct SizedSheet {
    binding::Sheet sheet = binding::Sheet::Sekiji;
    QString columns;
};
// The seat-input sheets of a layout, the first the one whose sizes "8.ﾃｰﾌﾞﾙ属性" stores; a layout
// of several page sheets lists them all, so that every page gets the same sizes.
using SizedSheets = std::vector<SizedSheet>;

// "3.席次入力" alone, with `columns` (empty: those of the stored arrangement).
SizedSheets singleSeatSheet(const QString& columns = {});

// Applies `text` (a size with two decimals) to every sheet of `sheets` (the width to its columns,
// the height to its rows from 3), selects B2 of each, leaves the first active and stores the text
// once. Fails, before anything is written, when a sheet or "8.ﾃｰﾌﾞﾙ属性" is not bound.
void applySeatSheetSize(const binding::BoundBook& edited, SeatSheetSize size, const QString& text,
                        const SizedSheets& sheets);
// The same on "3.席次入力" alone, `columns` its sized columns.
void applySeatSheetSize(const binding::BoundBook& edited, SeatSheetSize size, const QString& text,
                        const QString& columns);

// What the automatic column adjustment works with besides the workbook.
struct ColumnAdjustmentSettings {
    QString defaultColumnWidth = QStringLiteral("3.50"); // SekijiCellSize(4)
    float step = 0.05f;                                  // the step of the ▲ buttons
    SizedSheets sheets = singleSeatSheet();              // the seat-input sheets of the layout
};

// The sizes the adjustment applied, as their boxes show them; no row height when it was left.
struct AppliedSizes {
    QString columnWidth;
    std::optional<QString> rowHeight;
};

// The automatic column adjustment of the seat-input sheet for a guest list whose longest title
// has `longestTitle` characters: titles of 23 characters or more widen the columns, titles of 11
// or more give every row from 3 the height 13.6. Each size goes through the ▲ rule (a value is
// set one step short and the step added back within the limits), is applied and stored.
// The seat-input sheet and "8.ﾃｰﾌﾞﾙ属性" of `edited` must be bound; it binds nothing itself and
// a failure goes to the caller.
AppliedSizes adjustSeatSheetColumns(const binding::BoundBook& edited, int longestTitle,
                                    const ColumnAdjustmentSettings& settings = {});

// The longest title of the guest list (rows 4 to the last filled row of `titleColumn`) among the
// rows with a name in column B, in characters.
int longestSeatedTitle(xl::Worksheet& guests, int titleColumn);

} // namespace tableplan
