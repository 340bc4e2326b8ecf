/*
 * Picks the sheets to print in two passes: visible sheets with a shape or a cell value are
 * gathered in workbook order, then narrowed to the names in a fixed table.
 */
#include "tools/printdemos/PrintedSheets.h"

#include "xl/drawing/Shapes.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

namespace printdemos {

std::optional<SheetKind> printedKind(QStringView name) {
    // The whole name must match, so "3.席次入力(P2)" needs its own entry beside "3.席次入力".
    const auto* found = std::find_if(kPrintedSheets.begin(), kPrintedSheets.end(),
                                     [name](const PrintedSheet& s) { return s.name == name; });
    if (found == kPrintedSheets.end())
        return std::nullopt;
    return found->kind;
}

QStringList printedSheetsOf(const xl::Workbook& book) {
    QStringList printed;
    for (const QString& name : filledSheetsOf(book))
        if (printedKind(name))
            printed << name;
    return printed;
}

QStringList filledSheetsOf(const xl::Workbook& book) {
    QStringList filled;
    // Sheets count from 1, so the last index is sheetCount() itself.
    for (int i = 1; i <= book.sheetCount(); ++i) {
        xl::Worksheet& sheet = *book.sheet(i);
        if (sheet.visible() == xl::SheetVisibility::Visible && holdsSomething(sheet))
            filled << sheet.name();
    }
    return filled;
}

bool holdsSomething(xl::Worksheet& sheet) {
    // A sheet with drawings alone has no cell value to find, so shapes count by themselves.
    if (sheet.shapes().count() > 0)
        return true;
    // Both bounds are inclusive; a range of empty cells still yields false.
    const xl::Rect used = sheet.usedRange().rect();
    for (int row = used.top; row <= used.bottom; ++row)
        for (int column = used.left; column <= used.right; ++column)
            if (!sheet.cellValue(row, column).isEmpty())
                return true;
    return false;
}

} // namespace printdemos
