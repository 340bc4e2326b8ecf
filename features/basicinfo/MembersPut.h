#pragma once

#include <QString>
#include <QStringView>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace basicinfo {

// The bride-and-groom list of the basic-information management workbook. Its rows have a layout
// of their own, so they stand on a sheet of their own: on the first sheet the record browser
// would read them as events of another layout.
inline constexpr QStringView kMembersPutSheet = u"新郎新婦一覧表";
inline constexpr int kMembersPutLastColumn = 33; // AG

// The list's sheet, added after the workbook's last sheet with its captions in row 1 when the
// workbook has none yet.
xl::Worksheet& membersPutSheet(xl::Workbook& members);

// The row below the last used cell of column A (row 2 on an empty list).
int nextMembersPutRow(xl::Worksheet& list);

// Writes the event of sheet 1 into row `row` (MembersPutRow): A the row number − 1, B to AB, AD
// and AF the cells of sheet 1 as they are, AE the event workbook's name, AG the banquet name in
// banquet mode. AC, the event's password, stays empty.
void writeMembersPutRow(xl::Worksheet& list, int row, xl::Worksheet& sheet1,
                        const QString& eventBookName, bool banquetMode);

// The mark of the row entered last (a solid fill of palette colour 8), or its removal.
void markMembersPutRow(xl::Worksheet& list, int row, bool marked);

} // namespace basicinfo
