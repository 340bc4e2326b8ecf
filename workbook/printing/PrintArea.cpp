/*
 * Turns page rectangles into a sheet's print area and sets its manual breaks. The addresses from
 * areaAddresses go to setPageAreas, which checks their joined length before it writes anything.
 * The breaks are handled apart from that, and adding them clears none, so a caller replacing a
 * layout runs removeAllBreaks first.
 */
#include "workbook/printing/PrintArea.h"

#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

namespace printing {

QStringList areaAddresses(xl::Worksheet& sheet, const std::vector<xl::Rect>& pages) {
    QStringList areas;
    for (const xl::Rect& r : pages)
        areas << sheet.range(sheet.cells(r.top, r.left), sheet.cells(r.bottom, r.right)).address();
    return areas;
}

// With a sheet name of 4 characters, "$A$1:$H$40" counts 10 + 4 + 4 = 18, so 444 such areas (7992)
// still fit.
bool printAreaHolds(const QStringList& areas, const QString& sheetName) {
    // The sheet's name in quotes with its "!", and the comma that parts the areas.
    const qsizetype perArea = sheetName.size() + 4;
    qsizetype length = 0;
    for (const QString& area : areas)
        length += area.size() + perArea;
    return length <= kLongestPrintArea;
}

bool setPageAreas(xl::Worksheet& sheet, const QStringList& areas) {
    if (!printAreaHolds(areas, sheet.name()))
        return false;
    sheet.pageSetup().setPrintArea(areas.join(u','));
    return true;
}

void removeBreaks(xl::PageBreaks breaks) {
    // Removing the first break each time needs no index that would shift; the loop ends once
    // count() has fallen to 0.
    while (breaks.count() > 0)
        breaks.remove(1);
}

void removeAllBreaks(xl::Worksheet& sheet) {
    removeBreaks(sheet.hPageBreaks());
    removeBreaks(sheet.vPageBreaks());
}

void breakBeforeRows(xl::Worksheet& sheet, const std::vector<int>& rows) {
    xl::PageBreaks breaks = sheet.hPageBreaks();
    for (int row : rows)
        breaks.add(sheet.cells(row, 1));
}

void breakBeforeColumns(xl::Worksheet& sheet, const std::vector<int>& columns) {
    xl::PageBreaks breaks = sheet.vPageBreaks();
    for (int column : columns)
        breaks.add(sheet.cells(1, column));
}

} // namespace printing
