#pragma once

#include <QString>
#include <optional>

namespace workbook {
class BoundBook;
}
namespace xl {
class Worksheet;
}

namespace tableplan {

// The two sizes of the seat-input sheet "3.席次入力" that the arrangement sets and stores on
// "8.ﾃｰﾌﾞﾙ属性" row 2: the width of its columns (Q2) and the height of its rows from 3 (R2).
enum class SeatSheetSize { ColumnWidth, RowHeight };

// Applies `text` (a size with two decimals) to the seat-input sheet, selects B2 and stores the
// text. `columns` is the range whose width is set ("C:IV"). Fails when a sheet is not bound.
void applySeatSheetSize(const workbook::BoundBook& edited, SeatSheetSize size, const QString& text,
                        const QString& columns);

// What the automatic column adjustment works with besides the workbook.
struct ColumnAdjustmentSettings {
    QString defaultColumnWidth = QStringLiteral("3.50"); // SekijiCellSize(4)
    float step = 0.05f;                                  // the step of the ▲ buttons
    QString seatSheetColumns = QStringLiteral("C:IV");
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
AppliedSizes adjustSeatSheetColumns(const workbook::BoundBook& edited, int longestTitle,
                                    const ColumnAdjustmentSettings& settings = {});

// The longest title of the guest list (rows 4 to the last filled row of `titleColumn`) among the
// rows with a name in column B, in characters.
int longestSeatedTitle(xl::Worksheet& guests, int titleColumn);

} // namespace tableplan
