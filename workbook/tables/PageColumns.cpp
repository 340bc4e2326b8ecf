#include "workbook/tables/PageColumns.h"

#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"

#include <algorithm>

namespace store = tables::store;

namespace tables {

std::optional<int> joinedColumn(int gapType, int page, int column, PageWidths widths) {
    if (page < 1 || page > 3)
        return std::nullopt;
    // Where each page starts in the joined layout, as an offset to its own columns.
    int offsets[3] = {0, 0, 0};
    switch (PageGap(gapType)) {
    case PageGap::Packed:
        offsets[1] = widths.first;
        offsets[2] = widths.first + widths.second;
        break;
    case PageGap::OneBlank:
        offsets[1] = widths.first + 1;
        offsets[2] = widths.first + widths.second + 2;
        break;
    case PageGap::AsLaidOut:
        offsets[1] = 9;
        offsets[2] = 18;
        break;
    default:
        return std::nullopt;
    }
    return column + offsets[page - 1];
}

int highestPage(const TableStore& store) {
    return std::max(1, integerOf(store.cell(store::kPageMaximaRow, store::kPage)));
}

PageJoin PageJoin::of(const TableStore& store) {
    PageJoin join;
    join.highestPage = tables::highestPage(store);
    if (join.highestPage > 1) {
        join.gapType = integerOf(store.cell(store::kPageGapRow, store::kPage));
        join.widths = {integerOf(store.cell(store::kPageMaximaRow, store::kRightmost)),
                       integerOf(store.cell(store::kPageMaximaRow, store::kPage2Rightmost))};
    }
    return join;
}

int PageJoin::columnOf(const TableStore& store, int table) const {
    const int row = TableStore::rowOf(table);
    const int column = integerOf(store.cell(row, store::kGridCol));
    if (highestPage <= 1)
        return column;
    const int page = integerOf(store.cell(row, store::kPage));
    return joinedColumn(gapType, page, column, widths).value_or(column);
}

} // namespace tables
