#include "features/imports/LayoutImport.h"

#include "features/imports/ImportTexts.h"
#include "workbook/binding/HistoryLine.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace imports {

namespace {

void pasteFormulas(xl::Worksheet& from, xl::Worksheet& to, QStringView area) {
    from.range(area).copy();
    to.range(area.left(area.indexOf(u':'))).pasteSpecial(xl::PasteType::Formulas);
}

} // namespace

void importLayout(const LayoutImportSheets& sheets, const QString& sourceName,
                  const QString& userName, const QDateTime& when) {
    pasteFormulas(sheets.sourceTables, sheets.editedTables, u"A1:EA2000");
    sheets.editedTables.range(u"U6:CT499").clear();
    pasteFormulas(sheets.sourceChairs, sheets.editedChairs, u"A1:Z12000");
    for (QStringView cell : {u"I18", u"I19"})
        sheets.editedSheet1.range(cell).setStoredValue(sheets.sourceSheet1.range(cell).value());
    workbook::appendHistoryLine(sheets.editedSheet1,
                                sourceName + texts::kLayoutHistoryTail.toString(), userName, when);
}

} // namespace imports
