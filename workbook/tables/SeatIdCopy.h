#pragma once

#include "workbook/seatblocks/BlockGeometry.h"
#include "workbook/tables/ArrangementGrid.h"

#include <functional>
#include <optional>
#include <vector>

namespace xl {
class Workbook;
class Worksheet;
} // namespace xl

namespace tables {

class TableStore;

struct SeatCell {
    int row = 0;
    int column = 0;
    // The sheet of the block when it is not the seat-input sheet itself: a page sheet of a
    // layout with a sheet per page. Null: the seat-input sheet.
    const xl::Worksheet* sheet = nullptr;
    friend bool operator==(const SeatCell&, const SeatCell&) = default;
};

// Where the seat-input sheet "3.席次入力" keeps a table's seats: the cells of its seats in the
// store's seat order (the left seats of a block, then its right seats, part after part). The
// seat-input generator knows the geometry it built the sheet with; nullopt when the sheet holds
// no block for the table.
class SeatBlockLayout {
public:
    virtual ~SeatBlockLayout() = default;
    virtual std::optional<std::vector<SeatCell>> seatCells(int table,
                                                           const GridTable& grid) const = 0;
};

// The blocks the generator named "TblArea<n>" (the first cell of a table's first part, on the
// sheet the name refers to), read with
// the geometry the generator recorded when it built the sheet: each design's pair rows and seat
// columns, and the parts of a horizontal link a column pitch apart.
class RecordedSeatBlocks : public SeatBlockLayout {
public:
    RecordedSeatBlocks(xl::Workbook& book, const seatblocks::BlockGeometry& geometry)
        : book_(book)
        , geometry_(geometry) {}
    std::optional<std::vector<SeatCell>> seatCells(int table, const GridTable& grid) const override;

private:
    xl::Workbook& book_;
    seatblocks::BlockGeometry geometry_;
};

// Copies the guests seated on "3.席次入力" (or on the sheet of each seat cell that names one) into
// the tables' rows of the store, table by table, and writes each copied row's count formula. A
// table whose block is missing or cannot be read ends the copy: it and the later tables keep the
// guests stored before. Returns the tables copied.
int copySeatIds(const xl::Worksheet& seatSheet, const SeatBlockLayout& blocks,
                const ArrangementGrid& grid, TableStore& store);
// The same with each table read from the sheet `sheetOf` gives it (the seat-input sheet of its
// grid page). A table without a sheet (a page outside the layout's) keeps its stored guests and
// gets its count formula; `sheetOf` throws for a page sheet the workbook lacks, which ends the
// copy.
using SeatSheetOf = std::function<const xl::Worksheet*(int table)>;
int copySeatIds(const SeatSheetOf& sheetOf, const SeatBlockLayout& blocks,
                const ArrangementGrid& grid, TableStore& store);

} // namespace tables
