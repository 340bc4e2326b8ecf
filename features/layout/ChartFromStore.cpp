#include "features/layout/ChartFromStore.h"

#include "workbook/tables/PageColumns.h"
#include "workbook/tables/SharedArrangement.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"

#include <algorithm>

namespace layout {
namespace {

// Columns of a table's row beside the arrangement's own.
constexpr int kLayoutTypeColumn = 90; // CL2: the 27-column layout type

TableAttributes attributesOf(const tables::TableAttributes& t) {
    TableAttributes a;
    a.chairs = t.chairTotal;
    a.endChairs = t.chairsOnShortSides;
    a.shapeText = t.shape;
    a.width = t.width;
    a.depth = t.depth;
    a.angle = t.angle;
    a.orderText = t.chairArrangement;
    a.tableColor = t.tableColor;
    a.chairColor = t.chairColor;
    return a;
}

} // namespace

SeatingChart seatingChartFrom(const tables::TableStore& store,
                              const tables::SharedArrangement& shared) {
    using tables::integerOf;
    namespace columns = tables::store;
    SeatingChart chart;
    // Tables of several grid pages stand in the columns of the joined layout.
    const tables::PageJoin pages = tables::PageJoin::of(store);
    const int count = std::min(shared.tableCount, tables::SharedArrangement::kTableListBound);
    for (int n = 1; n <= count; ++n) {
        const int row = tables::TableStore::rowOf(n);
        const tables::StoredTable stored = store.table(n);
        ArrangedTable table;
        table.name = stored.name;
        table.gridRow = integerOf(store.cell(row, columns::kGridRow));
        table.gridColumn = pages.columnOf(store, n);
        table.link = Link(int(stored.grid.link));
        table.linkCount = stored.grid.count;
        table.rightmostColumn = integerOf(store.cell(row, columns::kRightmost));
        chart.arrangement.tables.push_back(table);
        chart.tables.push_back(attributesOf(shared.tables[std::size_t(n)]));
    }
    const auto flags = store.rowFlags(Arrangement::kGridRows);
    for (std::size_t r = 0; r < flags.size() && r < chart.arrangement.shiftedRows.size(); ++r)
        chart.arrangement.shiftedRows[r] = flags[r];
    chart.arrangement.layoutType27 = std::max(1, integerOf(store.cell(2, kLayoutTypeColumn)));

    const tables::HeadTableAndSpacing& head = shared.head;
    chart.headTable.chairs = head.chairs;
    chart.headTable.width = head.width;
    chart.headTable.depth = head.depth;
    chart.headTable.tableColor = head.tableColor;
    chart.headTable.chairColor = head.chairColor;
    return chart;
}

} // namespace layout
