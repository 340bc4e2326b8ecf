#include "workbook/tables/LayoutCopy.h"

#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

namespace workbook {

namespace {

void pasteLayoutFormulas(xl::Worksheet& from, xl::Worksheet& to, QStringView area) {
    from.range(area).copy();
    to.range(area.left(area.indexOf(u':'))).pasteSpecial(xl::PasteType::Formulas);
}

} // namespace

void copyLayout(const LayoutSheets& from, const LayoutSheets& to) {
    pasteLayoutFormulas(from.tables, to.tables, u"A1:EA2000");
    to.tables.range(u"U6:CT499").clear();
    pasteLayoutFormulas(from.chairs, to.chairs, u"A1:Z12000");
    for (QStringView cell : {u"I18", u"I19"})
        to.sheet1.range(cell).setStoredValue(from.sheet1.range(cell).value());
}

} // namespace workbook
