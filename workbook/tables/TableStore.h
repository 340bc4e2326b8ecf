#pragma once

#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/core/Value.h"

#include <QString>
#include <memory>
#include <vector>

namespace xl {
class Range;
class Worksheet;
} // namespace xl

namespace tables {

// Where the table store keeps a dialog's tables and its backup.
struct StoreShape {
    int tableBound = 135; // the highest table number: the last table row is tableBound + 5
    // The backup of K1 to the last column of the last table row lies this many rows lower. It
    // stands below the table rows of every grid (630 tables end in row 635), so that no dialog
    // writes tables over it.
    int backupOffset = 1000;
    // The first column of the row labels (row 1) and row-shift flags (row 2), one per grid row.
    int rowFlagsColumn = tables::store::kRowFlags;
    int lastTableRow() const { return tableBound + 5; }
    // The last row that the clears of table rows reach: every table row, and at least row 500,
    // the end of the table rows of older workbooks.
    int clearedLastRow() const { return lastTableRow() > 500 ? lastTableRow() : 500; }
};

// What the store holds of one table's arrangement (K to Q of its row).
struct StoredTable {
    int number = 0;
    QString name;
    GridTable grid;
    int storedLinkType = 0; // P as stored, also when the dialog shows it as a single table
    // N and O: the grid row and column that the save wrote beside the box; 0 when not stored.
    int gridRow = 0;
    int gridColumn = 0;
};

// The whole numeric value of a cell as the runtime converts it: empty is 0, a number rounds half
// to even, a numeric text converts; anything else fails with a type mismatch.
int integerOf(const xl::Value& value);
// The text of a cell as the runtime's string conversion gives it.
QString textOf(const xl::Value& value);

// The table store "8.ﾃｰﾌﾞﾙ属性": every read and write of the arrangement, the seat bands, the
// moves of table rows and the backup go through here, so that each rule has one place.
class TableStore {
public:
    TableStore(std::shared_ptr<xl::Worksheet> sheet, StoreShape shape = {});

    xl::Worksheet& sheet() const { return *sheet_; }
    const StoreShape& shape() const { return shape_; }
    static constexpr int rowOf(int table) { return table + 5; }

    xl::Value cell(int row, int column) const;
    void setCell(int row, int column, const xl::Value& value);
    void setText(int row, int column, const QString& text);
    // Clears the contents of the rectangle (rows and columns inclusive).
    void clearContents(int top, int left, int bottom, int right);

    // Arrangement --------------------------------------------------------------------------------
    int tableCount() const { return integerOf(cell(2, tables::store::kNumber)); }
    StoredTable table(int number) const;
    // Row flags U2:AI2 of grid rows 1 to `rows`: "1" shifted, anything else not.
    std::vector<bool> rowFlags(int rows) const;
    void writeRowFlags(const ArrangementGrid& grid);

    // Seats --------------------------------------------------------------------------------------
    xl::Value seat(int table, int seat) const;
    void setSeat(int table, int seat, const xl::Value& guest);
    // The guests seated at `table`, as the count formula of T gives it.
    int seatedCount(int table) const;
    void writeSeatedCountFormula(int table);

    // Moves of table rows: the movable part of each row (M to DO and the second seat band).
    // Inserting at `number` moves tables number to `last` one row down and empties number's
    // row; deleting `number` moves tables number + 1 to `last` one row up and empties last's row.
    // Both rewrite the count formula of the moved rows, which a move of values turns into values.
    void openRowFor(int number, int last);
    void closeRowOf(int number, int last);

    // Backup -------------------------------------------------------------------------------------
    // Copies K1 to DO of the last table row and the second seat band, as values, to the backup;
    // restoreBackup() puts them back. The restore reads the whole backup before it writes.
    void takeBackup();
    void restoreBackup();
    // The backup read as a store: tableCount(), table() and rowFlags() of the backup's rows.
    TableStore backupView() const;

    // Empties every table row: the drawing records, the arrangement, both seat bands and the
    // attributes (the clear command's second step).
    void clearTableRows();

    // What a layout command empties before it stores the arrangement again: A2:F2 (contents and
    // formats) and the table rows, all but the seated guests (T and both seat bands) and the
    // simulation's side and rank (DE:DF), which the next generation and the ranking window read
    // back. `lastColumn` reaches further for a dialog that clears to the sheet's last cell.
    void clearForLayout(int lastRow, int lastColumn = tables::store::kLastColumn);

    // The drawing records: A2:F2 (contents and formats) and A to J of the table rows. The rest of
    // the table rows (arrangement, guests, attributes, simulation) is not the drawing's.
    void clearDrawingRecords();

private:
    struct Band {
        int first;
        int last;
    };
    // The column bands of a table row that move with their table.
    static std::vector<Band> movableBands();
    void moveRows(int fromRow, int toRow, int rows);
    void clearMovable(int row);

    std::shared_ptr<xl::Worksheet> sheet_;
    StoreShape shape_;
    int readOffset_ = 0; // rows between what cell() reads and the store's own rows
};

} // namespace tables
