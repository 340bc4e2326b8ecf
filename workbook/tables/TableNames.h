#pragma once

#include "xl/core/Value.h"

#include <QString>
#include <QStringView>

namespace xl {
class Worksheet;
}

// The name of a table as every window and sheet shows it: the name that the guest list's
// table-name column looks up through the workbook name ﾃｰﾌﾞﾙ名2. The planner's list in column R of
// "6.式場・料理他" names tables 1 to 135 (row t + 3); ﾃｰﾌﾞﾙ名2 reaches every table number of the
// large grid, up to 625, in hidden columns of its own, because column R below row 138 holds other
// lists (the payee terms in R255:R286).
namespace tables {

inline constexpr QStringView kTableNamesName = u"ﾃｰﾌﾞﾙ名2";
// The tables of the planner's list in column R, rows 4 to 138.
inline constexpr int kListedTables = 135;

// The name of table `table` on the venue sheet "6.式場・料理他": column R of row table + 3 for the
// tables of the list, else row `table`, column 2 of ﾃｰﾌﾞﾙ名2, as the guest list's INDEX reads it.
// Empty when the table has no row there (a number beyond the name's rows, a workbook without the
// name, a name that refers to no cells).
xl::Value tableNameValue(const xl::Worksheet& venue, int table);
// The same as text, as the runtime's string conversion gives it.
QString tableNameText(const xl::Worksheet& venue, int table);

} // namespace tables
