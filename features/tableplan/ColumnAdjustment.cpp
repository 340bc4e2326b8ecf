/*
 * Turns the length of the longest guest title into a column width and, for longer titles, a row
 * height, and puts these on the seat-input sheets and into the attribute sheet. longestSeatedTitle
 * supplies the length, adjustSeatSheetColumns derives the sizes from it, and applySeatSheetSize
 * does the writing for both sizes. Sizes travel as text, so the boxes, the sheets and the store
 * share one rounded value. The store is written after the sheets, which keeps the old stored size
 * if a sheet fails.
 */
#include "features/tableplan/ColumnAdjustment.h"

#include "features/tableplan/ArrangementRules.h"
#include "workbook/binding/BoundBook.h"
#include "workbook/seatblocks/SeatSheetColumns.h"
#include "workbook/seatblocks/SeatSheetPrintScale.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using binding::Sheet;
namespace store = tables::store;

namespace tableplan {

namespace {

// The ▲ button on a box holding `boxValue` unrounded (the box takes the value one step short as
// it is), read as a single-precision number: the value within the limits, one step up.
QString stepUpText(double boxValue, float step, SizeLimits limits) {
    // The cast through float drops the digits that single precision cannot hold, so the step
    // starts from the same value that a single-precision box would give.
    return sizeText(stepUp(double(float(boxValue)), step, limits));
}

} // namespace

SizedSheets singleSeatSheet(const QString& columns) {
    return {{Sheet::Sekiji, columns}};
}

void applySeatSheetSize(const binding::BoundBook& edited, SeatSheetSize size, const QString& text,
                        const SizedSheets& sheets) {
    // Every sheet is looked up first: an unbound one fails before any size is set.
    std::vector<xl::Worksheet*> targets;
    for (const SizedSheet& sized : sheets)
        targets.push_back(&edited.sheet(sized.sheet));
    // The returned sheet is not used: the call is here to fail on an unbound attribute sheet
    // before any size changes.
    edited.sheet(Sheet::TblZokusei);
    tables::TableStore store(edited.handle(Sheet::TblZokusei));
    const bool column = size == SeatSheetSize::ColumnWidth;
    // Read once, before the loop, for the entries that name no columns of their own.
    const QString storedColumns = seatblocks::seatSheetColumns(store.sheet());
    // The index is unsigned, so it is tested before it is lowered: three sheets are visited as 2,
    // 1, 0 and the loop ends without wrapping round.
    for (std::size_t i = targets.size(); i-- > 0;) { // the first sheet ends active
        xl::Worksheet& seatSheet = *targets[i];
        seatSheet.activate();
        const QString& columns = sheets[i].columns.isEmpty() ? storedColumns : sheets[i].columns;
        {
            const seatblocks::SeatSheetScaleKept scale(seatSheet);
            if (column)
                seatSheet.columns(columns).setColumnWidth(text.toDouble());
            else
                seatSheet.rows(u"3:65536").setRowHeight(text.toDouble());
        }
        seatSheet.range(u"B2").select();
    }
    // In row 2 these two columns hold the sizes, whatever their names say of the table rows:
    // kLinkCount the width and kRightmost the height.
    store.setText(2, column ? tables::store::kLinkCount : tables::store::kRightmost, text);
}

void applySeatSheetSize(const binding::BoundBook& edited, SeatSheetSize size, const QString& text,
                        const QString& columns) {
    applySeatSheetSize(edited, size, text, singleSeatSheet(columns));
}

AppliedSizes adjustSeatSheetColumns(const binding::BoundBook& edited, int longestTitle,
                                    const ColumnAdjustmentSettings& settings) {
    const AutoAdjustment adjustment =
        autoAdjustment(longestTitle, leadingNumber(settings.defaultColumnWidth));
    AppliedSizes applied;
    // The step is taken off first because stepUpText adds it back; with a step of 0.05, a height
    // of 13.6 goes in as 13.55 and comes out as 13.6.
    applied.columnWidth =
        stepUpText(adjustment.width - double(settings.step), settings.step, kColumnWidthLimits);
    applySeatSheetSize(edited, SeatSheetSize::ColumnWidth, applied.columnWidth, settings.sheets);
    // Without a row height in the result, both the rows and their stored height stay as they are.
    if (adjustment.rowHeight) {
        applied.rowHeight = stepUpText(*adjustment.rowHeight - double(settings.step), settings.step,
                                       kRowHeightLimits);
        applySeatSheetSize(edited, SeatSheetSize::RowHeight, *applied.rowHeight, settings.sheets);
    }
    return applied;
}

int longestSeatedTitle(xl::Worksheet& guests, int titleColumn) {
    guests.activate();
    // The search goes up from row 10000, so titles further down are not counted. In an empty
    // column it stops at row 1, the loop does not run and the result is 0.
    const int last = guests.cells(10000, titleColumn).end(xl::Direction::Up).row();
    // Lengths are counted in UTF-16 units, so a character outside the basic plane counts as two.
    int longest = 0;
    for (int row = 4; row <= last; ++row)
        if (!tables::textOf(guests.cellValue(row, 2)).isEmpty())
            longest =
                std::max(longest, int(tables::textOf(guests.cellValue(row, titleColumn)).size()));
    return longest;
}

} // namespace tableplan
