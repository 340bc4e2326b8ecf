#pragma once

#include "workbook/tables/TableStore.h"

#include <QString>
#include <tuple>
#include <vector>

namespace xl {
class Worksheet;
}

// What the ranking window keeps in the table store "8.ﾃｰﾌﾞﾙ属性" of its arrangement: the
// arrangement itself (TblPlanSave of the window) and the backup that its reset puts back.
namespace simlayout {

// The window's store: 135 tables, the backup of K1 onwards 1000 rows lower, as every dialog keeps
// it.
tables::StoreShape simStoreShape();

// Where grid box `box` stands in the store: grid row N and column O, 1-based (box 9 is row 1,
// column 9; box 10 row 2, column 1).
struct GridPlace {
    int row = 0;
    int column = 0;
    friend bool operator==(const GridPlace&, const GridPlace&) = default;
};
GridPlace gridPlace(int box);

// Writes the arrangement: K6:S499 emptied, the link captions P4:T4, the row labels U1:AI1 ("行1"
// to "行15") and the row flags U2:AI2, K2 to N2, the record K to R of each table (K to Q emptied
// for a table without a box), the largest row, column and rightmost column as formulas in N3, O3
// and R3, and the table count in I18 of sheet 1. `names` holds table t's name at t − 1.
void storeSimArrangement(tables::TableStore& store, xl::Worksheet& firstSheet,
                         const tables::ArrangementGrid& grid, const QStringList& names,
                         int seatsPerTable, int nameRowsPerSeat);

// The formulas of the store's arrangement block K1 to DO of the last table row, as the window
// found them when it opened; the backup keeps values only, and the reset puts these back.
class StoreFormulas {
public:
    static StoreFormulas capture(const tables::TableStore& store);
    void restore(tables::TableStore& store) const;
    int count() const { return int(formulas_.size()); }

private:
    std::vector<std::tuple<int, int, QString>> formulas_; // row, column, R1C1 text
};

} // namespace simlayout
