#pragma once

#include "features/tableplan/PlanDifferences.h"
#include "workbook/tables/ArrangementGrid.h"

#include <QString>
#include <functional>

namespace xl {
class Worksheet;
}

namespace tables {
class TableStore;
} // namespace tables

namespace tableplan {

// What the save writes beside the grid.
struct SaveInputs {
    int seatsPerTable = 10;
    int nameRowsPerSeat = 1; // SekijiGyou
    // The name of table t, as the guest list shows it (workbook/tables/TableNames.h).
    std::function<QString(int table)> tableName;
};

// What the save leaves for the seat-input generator.
struct SaveResult {
    int rightmost = 0;      // R3: the highest grid column, horizontal links included
    QString lastSeatColumn; // SekijiLastCol: the last column of "3.席次入力" in use
};

// TblPlanSave: writes the arrangement of `grid` (every table on the grid; a lifted table must be
// put back first) into the table store and the table count into I18 of sheet 1, then reads the
// highest column back. Row labels in `form`'s form, row flags, K2:N2, K to S of each table and
// the MAX formulas of O3 and R3, and of N3 unless `form` leaves it; K to S of rows without a
// table are emptied first.
SaveResult saveArrangement(tables::TableStore& store, xl::Worksheet& firstSheet,
                           const tables::ArrangementGrid& grid, const SaveInputs& inputs,
                           const SaveForm& form);

} // namespace tableplan
