#include "features/tableplan/ColumnAdjustment.h"

#include "features/tableplan/ArrangementRules.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using workbook::Sheet;

namespace tableplan {

namespace {

// The ▲ button on a box holding `boxText`: the value within the limits, one step up.
QString stepUpText(const QString& boxText, float step, SizeLimits limits) {
    return sizeText(stepUp(leadingNumber(boxText), step, limits));
}

} // namespace

void applySeatSheetSize(const workbook::BoundBook& edited, SeatSheetSize size, const QString& text,
                        const QString& columns) {
    xl::Worksheet& seatSheet = edited.sheet(Sheet::Sekiji);
    edited.sheet(Sheet::TblZokusei); // fails when the store is not bound
    TableStore store(edited.handle(Sheet::TblZokusei));
    seatSheet.activate();
    const bool column = size == SeatSheetSize::ColumnWidth;
    if (column)
        seatSheet.columns(columns).setColumnWidth(text.toDouble());
    else
        seatSheet.rows(u"3:65536").setRowHeight(text.toDouble());
    seatSheet.range(u"B2").select();
    store.setText(2, column ? store::kLinkCount : store::kRightmost, text);
}

AppliedSizes adjustSeatSheetColumns(const workbook::BoundBook& edited, int longestTitle,
                                    const ColumnAdjustmentSettings& settings) {
    const AutoAdjustment adjustment =
        autoAdjustment(longestTitle, leadingNumber(settings.defaultColumnWidth));
    AppliedSizes applied;
    applied.columnWidth = stepUpText(sizeText(adjustment.width - double(settings.step)),
                                     settings.step, kColumnWidthLimits);
    applySeatSheetSize(edited, SeatSheetSize::ColumnWidth, applied.columnWidth,
                       settings.seatSheetColumns);
    if (adjustment.rowHeight) {
        applied.rowHeight = stepUpText(sizeText(*adjustment.rowHeight - double(settings.step)),
                                       settings.step, kRowHeightLimits);
        applySeatSheetSize(edited, SeatSheetSize::RowHeight, *applied.rowHeight,
                           settings.seatSheetColumns);
    }
    return applied;
}

int longestSeatedTitle(xl::Worksheet& guests, int titleColumn) {
    guests.activate();
    const int last = guests.cells(10000, titleColumn).end(xl::Direction::Up).row();
    int longest = 0;
    for (int row = 4; row <= last; ++row)
        if (!textOf(guests.cellValue(row, 2)).isEmpty())
            longest = std::max(longest, int(textOf(guests.cellValue(row, titleColumn)).size()));
    return longest;
}

} // namespace tableplan
