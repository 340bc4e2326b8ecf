#pragma once

#include <QStringView>

namespace xl {
class Workbook;
}

namespace optionfields {

// Writes the first lookup row of each roster for the workbook's variant and table-name column and
// copies it down over the roster's formula block (through the guest list's last row when nothing
// stands below it). Returns whether "8.ﾃｰﾌﾞﾙ属性" K2 shows a stored arrangement, in which case
// the seat-input sheet must be drawn again (flgFormulaRewritten). A roster sheet the workbook
// lacks is passed over.
bool rewriteRosterLookups(xl::Workbook& book, QStringView formKanriCode);

} // namespace optionfields
