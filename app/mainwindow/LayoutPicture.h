#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace xl {
class Worksheet;
}

namespace app::mainwindow {

// The names of the batch groups that the layout drawing leaves on "5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ": "GrpCopy1" to
// "GrpCopy<count>".
QStringList batchGroupNames(int groupCount);

// The drawn tables of a seating chart, which makes no batch group: for each of the first
// `tablesDrawn` drawing records of "8.ﾃｰﾌﾞﾙ属性" (drawing number in column A from row 6) the
// table's group "Smb<n>", or its table "Tbl<n>" when it was drawn without chairs. A record
// without a number is passed over.
QStringList drawnTableUnits(const xl::Worksheet& layout, xl::Worksheet& tableAttributes,
                            int tablesDrawn);

// The first of `names` that is not a shape of the sheet, or nullopt when all are.
std::optional<QString> firstMissingShape(const xl::Worksheet& sheet, const QStringList& names);

// The layout picture: the shapes `names` of the sheet painted together, in their order from back
// to front, as one picture that is inserted on the same sheet with its top-left corner at the
// sheet's active cell and at the shapes' own size. The drawing itself is left as it is. Returns
// the picture's image, for the clipboard.
QImage insertLayoutPicture(xl::Worksheet& sheet, const QStringList& names);

} // namespace app::mainwindow
