#include "SheetEdits.h"

#include "xl/core/CellAddress.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

namespace {

// Protects `sheet` again as it is protected, for the user interface only: a password it has stays
// (protecting a protected sheet keeps it), and so do its options.
void protectForTheUserInterfaceOnly(xl::Worksheet& sheet) {
    const xl::SheetProtection& p = sheet.protection();
    xl::ProtectOptions options;
    options.drawingObjects = p.drawingObjects;
    options.contents = p.contents;
    options.scenarios = p.scenarios;
    options.userInterfaceOnly = true;
    options.allowFormattingCells = p.allowFormattingCells;
    options.allowFormattingColumns = p.allowFormattingColumns;
    options.allowFormattingRows = p.allowFormattingRows;
    options.allowInsertingColumns = p.allowInsertingColumns;
    options.allowInsertingRows = p.allowInsertingRows;
    options.allowInsertingHyperlinks = p.allowInsertingHyperlinks;
    options.allowDeletingColumns = p.allowDeletingColumns;
    options.allowDeletingRows = p.allowDeletingRows;
    options.allowSorting = p.allowSorting;
    options.allowFiltering = p.allowFiltering;
    options.allowUsingPivotTables = p.allowUsingPivotTables;
    sheet.protect(options);
}

} // namespace

void editEverySheet(xl::Workbook& book) {
    for (const auto& sheet : book.sheets()) {
        if (sheet->protection().isProtected())
            protectForTheUserInterfaceOnly(*sheet);
        const auto used = sheet->cellStore().extent();
        sheet->cells(used ? std::min(used->bottom + 1, xl::kMaxRows) : 1, 1)
            .setValue(xl::Value(1.0));
    }
}
