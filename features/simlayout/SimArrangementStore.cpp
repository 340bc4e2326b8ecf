/*
 * Writes a simulated arrangement into the table store and keeps the store's formulas so that a
 * reset can put them back. storeSimArrangement() clears the old records before it writes the new
 * ones, turning box numbers into grid rows and columns through gridPlace(). StoreFormulas works
 * apart from that: capture() has to run while the formulas are still in place, and restore() after
 * any values have been written back over them.
 */
#include "features/simlayout/SimArrangementStore.h"

#include "workbook/tables/StoreColumns.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace simlayout {

namespace {
constexpr int kGridColumns = 9;
constexpr int kGridRows = 15;
// The clearing runs to a fixed row and not to the new table count, so the records of a longer
// earlier arrangement go as well.
constexpr int kStoreLastClearedRow = 499;
} // namespace

tables::StoreShape simStoreShape() {
    tables::StoreShape shape;
    shape.tableBound = 135; // the backup lies where every dialog keeps it
    return shape;
}

// Boxes are counted from 1 along each row, so one is taken off before dividing and added back
// after: box 135 gives 134 / 9 = 14 and 134 % 9 = 8, thus row 15, column 9. The box must be at
// least 1.
GridPlace gridPlace(int box) {
    return {(box - 1) / kGridColumns + 1, (box - 1) % kGridColumns + 1};
}

void storeSimArrangement(tables::TableStore& store, xl::Worksheet& firstSheet,
                         const tables::ArrangementGrid& grid, const QStringList& names,
                         int seatsPerTable, int nameRowsPerSeat) {
    namespace col = tables::store;
    using tables::LinkType;
    const int count = grid.tableCount();
    store.clearContents(6, col::kNumber, kStoreLastClearedRow, col::kSpare);
    const QStringView captions[] = {u"連結ﾀｲﾌﾟ", u"連結個数", u"連結込MAX", u"予備２", u"予備３"};
    for (int k = 0; k < 5; ++k)
        store.setText(4, col::kLinkType + k, captions[k].toString());
    for (int r = 1; r <= kGridRows; ++r)
        store.setText(1, col::kRowFlags + r - 1, u"行%1"_s.arg(r));
    store.writeRowFlags(grid);

    store.setCell(2, col::kNumber, count);
    firstSheet.range(u"I18").setValue(count);
    store.setCell(2, col::kName, seatsPerTable);
    store.setCell(2, col::kBox, seatsPerTable * count);
    store.setCell(2, col::kGridRow, nameRowsPerSeat);

    for (int t = 1; t <= count; ++t) {
        const int row = tables::TableStore::rowOf(t);
        const tables::GridTable& table = grid.table(t);
        // Box 0 means that the table has no place on the grid. It must not reach gridPlace(),
        // which would answer with column 0.
        if (table.box == 0) {
            for (int column = col::kNumber; column <= col::kLinkCount; ++column)
                store.setText(row, column, {});
            continue;
        }
        const GridPlace place = gridPlace(table.box);
        store.setCell(row, col::kNumber, t);
        store.setText(row, col::kName, t <= names.size() ? names[t - 1] : QString());
        store.setCell(row, col::kBox, table.box);
        store.setCell(row, col::kGridRow, place.row);
        store.setCell(row, col::kGridCol, place.column);
        store.setCell(row, col::kLinkType, int(table.link));
        store.setCell(row, col::kLinkCount, table.count);
        // A table linked across three boxes from column 3 ends in column 5; one linked down, or
        // single, ends in its own column.
        store.setCell(row, col::kRightmost,
                      place.column + (table.link == LinkType::Across ? table.count - 1 : 0));
    }
    // The references are relative to row 3 and to the formula's own column, so one text serves all
    // three columns. With 12 tables it reads rows 6 to 18.
    const QString maximum = u"=MAX(R[3]C:R[%1]C)"_s.arg(count + 3);
    for (int column : {col::kGridRow, col::kGridCol, col::kRightmost})
        store.sheet().cells(3, column).setFormulaR1C1(maximum);
}

StoreFormulas StoreFormulas::capture(const tables::TableStore& store) {
    StoreFormulas f;
    const xl::Worksheet& sheet = store.sheet();
    const int lastRow = store.shape().lastTableRow();
    for (int row = 1; row <= lastRow; ++row)
        for (int column = tables::store::kNumber; column <= tables::store::kLastColumn; ++column)
            if (sheet.cellHasFormula(row, column))
                f.formulas_.emplace_back(row, column, sheet.formulaText(row, column, true));
    return f;
}

// Only cells that held a formula are written, each at its captured row and column; the other cells
// keep what they have.
void StoreFormulas::restore(tables::TableStore& store) const {
    for (const auto& [row, column, formula] : formulas_)
        store.sheet().cells(row, column).setFormulaR1C1(formula);
}

} // namespace simlayout
