#pragma once

#include "workbook/seatblocks/BlockGeometry.h"

#include <optional>

namespace tables {
class TableStore;
} // namespace tables
namespace xl {
class Worksheet;
}

namespace guestcheck {

struct CheckSheets;

// A seat cell of a seat-input sheet, where the user types the guest's number.
struct SeatCell {
    xl::Worksheet* sheet = nullptr;
    int row = 0;
    int column = 0;
    friend bool operator==(const SeatCell&, const SeatCell&) = default;
};

// One table's blocks: the block named "TblArea<n>" (the first part of a table linked across) and
// the link and page stored in the table's row of "8.ﾃｰﾌﾞﾙ属性".
struct TableBlock {
    int table = 0;
    seatblocks::TableLink link;
    int page = 1; // the page sheet of its seats (BlockGeometry::sheetPage)
    xl::CellPos origin;
    xl::Worksheet* sheet = nullptr; // the sheet of its seats; null for a page the book lacks
};

// The one function (table, seat) → seat cell that the seat-ID collection and the check's
// marking share, on the geometry the seat-input generator recorded and the link and page the
// table store keeps. Seats are numbered down the left half of a block, then down its right
// half, part after part of a table linked across.
class SeatLocator {
public:
    SeatLocator(const CheckSheets& sheets, const tables::TableStore& store,
                seatblocks::BlockGeometry geometry);

    const seatblocks::BlockGeometry& geometry() const { return geometry_; }

    // nullopt when the workbook has no block "TblArea<n>".
    std::optional<TableBlock> block(int table) const;
    int seatsOf(const TableBlock& block) const { return geometry_.seatsOfTable(block.link); }
    // nullopt for a seat outside 1 to seatsOf(block), or a block without a sheet.
    std::optional<SeatCell> seatCell(const TableBlock& block, int seat) const;
    std::optional<SeatCell> seatCell(int table, int seat) const;

private:
    const CheckSheets& sheets_;
    const tables::TableStore& store_;
    seatblocks::BlockGeometry geometry_;
};

} // namespace guestcheck
