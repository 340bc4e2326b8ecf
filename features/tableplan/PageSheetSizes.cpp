#include "features/tableplan/PageSheetSizes.h"

#include "workbook/binding/BoundBook.h"
#include "workbook/seatblocks/SeatSheetPrintScale.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace tableplan {

void applySizeToPageSheets(const binding::BoundBook& edited, SeatSheetSize size,
                           const QString& text, const QString& columns) {
    bool applied = false;
    for (Sheet page : {Sheet::SekijiP2, Sheet::SekijiP3}) {
        const auto& sheet = edited.handle(page);
        if (!sheet)
            continue;
        sheet->activate();
        {
            const seatblocks::SeatSheetScaleKept scale(*sheet);
            if (size == SeatSheetSize::ColumnWidth)
                sheet->columns(columns).setColumnWidth(text.toDouble());
            else
                sheet->rows(u"3:65536").setRowHeight(text.toDouble());
        }
        sheet->range(u"B2").select();
        applied = true;
    }
    if (applied)
        edited.sheet(Sheet::Sekiji).activate();
}

void applyAdjustmentToPageSheets(const binding::BoundBook& edited, const AppliedSizes& applied,
                                 const QString& columns) {
    applySizeToPageSheets(edited, SeatSheetSize::ColumnWidth, applied.columnWidth, columns);
    if (applied.rowHeight)
        applySizeToPageSheets(edited, SeatSheetSize::RowHeight, *applied.rowHeight, columns);
}

} // namespace tableplan
