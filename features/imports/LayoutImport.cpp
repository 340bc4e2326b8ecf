#include "features/imports/LayoutImport.h"

#include "features/imports/ImportTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/tables/LayoutCopy.h"

namespace imports {

void importLayout(const LayoutImportSheets& sheets, const QString& sourceName,
                  const QString& userName, const QDateTime& when) {
    tables::copyLayout({sheets.sourceSheet1, sheets.sourceTables, sheets.sourceChairs},
                       {sheets.editedSheet1, sheets.editedTables, sheets.editedChairs});
    binding::appendHistoryLine(sheets.editedSheet1,
                               sourceName + texts::kLayoutHistoryTail.toString(), userName, when);
}

} // namespace imports
