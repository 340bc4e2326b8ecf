#pragma once

#include <QDateTime>
#include <QString>

namespace xl {
class Worksheet;
}

namespace imports {

// The sheets of both workbooks that the layout import reads and writes, bound by the caller.
struct LayoutImportSheets {
    xl::Worksheet& sourceSheet1;
    xl::Worksheet& sourceTables; // "8.ﾃｰﾌﾞﾙ属性"
    xl::Worksheet& sourceChairs; // "9.椅子属性"
    xl::Worksheet& editedSheet1;
    xl::Worksheet& editedTables;
    xl::Worksheet& editedChairs;
};

// The layout import: the table store A1:EA2000 and the chair store A1:Z12000 pasted as formulas
// bound to the edited file (the edited cells keep their formats), the seated guest IDs U6:CT499
// cleared, the seats per table (sheet 1 I19) and the table count (I18) taken as values, so that
// sheet 1 agrees with the table store; then the history line. The source's sheets are only read.
void importLayout(const LayoutImportSheets& sheets, const QString& sourceName,
                  const QString& userName, const QDateTime& when);

} // namespace imports
