#pragma once

// The drawn table groups of "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ" as the sheets made from the layout find them: the
// groups Smb<k> are numbered from 1 in drawing order; a drawn head table is drawn first, as Smb1,
// so that table n is then Smb<n + 1>. The head-table switch "高砂描画" (DC2 of "8.ﾃｰﾌﾞﾙ属性")
// says whether the layout draws the head table, the drawing records of A6:J say what it drew, and
// A2 counts the drawn tables.

#include <QString>
#include <QStringView>

namespace xl {
class Worksheet;
namespace drawing {
class Shapes;
}
} // namespace xl

namespace tables {

// The group of the table drawn k-th (k from 1).
QString drawnGroupName(int drawingNumber);
// The drawing number of table n of the arrangement.
int drawingNumberOfTable(int table, bool headTableDrawn);

// The head-table switch as stored; while its cell is empty, the mode's default: on for a
// wedding, off for a banquet.
bool headTableSwitch(xl::Worksheet& tableAttributes, bool banquetMode);

// The drawn tables (ﾃｰﾌﾞﾙ総数, A2), the head table included; 0 when the cell holds no number.
int drawnTableCount(xl::Worksheet& tableAttributes);

// The drawing modes that draw a head table ("Takasago" on the simple page, "CTakasago" on the
// seating chart), as a drawing record (column J) keeps them.
bool isHeadTableMode(QStringView mode);

// Whether Smb1 is a head table: the mode of the first drawing record (J6) when the layout
// recorded one, else the head-table switch.
bool headTableDrawnFirst(xl::Worksheet& tableAttributes, bool banquetMode);

class TableStore;

// Removes the layout's drawing from `layout`: the copied groups GrpCopy1 to GrpCopy<groupCopies>
// and the groups Smb<k> that the store's column A names for the first `tablesDrawn` tables.
void removeDrawnTables(xl::drawing::Shapes& layout, const TableStore& store, int groupCopies,
                       int tablesDrawn);

} // namespace tables
