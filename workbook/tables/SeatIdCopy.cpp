#include "workbook/tables/SeatIdCopy.h"

#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
namespace store = tables::store;

namespace tables {

std::optional<std::vector<SeatCell>> RecordedSeatBlocks::seatCells(int table,
                                                                   const GridTable& grid) const {
    xl::Name* name = book_.names().find(u"TblArea%1"_s.arg(table));
    if (!name)
        return std::nullopt;
    const xl::Range block = name->refersToRange();
    const seatblocks::TableLink link =
        seatblocks::TableLink::fromStored(int(grid.link), grid.count);
    std::vector<SeatCell> cells;
    for (int seat = 1; seat <= geometry_.seatsOfTable(link); ++seat) {
        const seatblocks::SeatPlace place = geometry_.placeOf(seat, link);
        const xl::CellPos partOrigin{block.row(),
                                     block.column() + geometry_.columnPitch() * (place.part - 1)};
        const xl::CellPos cell = geometry_.guestNumberCell(partOrigin, place);
        cells.push_back({cell.row, cell.column, &block.worksheet()});
    }
    return cells;
}

int copySeatIds(const xl::Worksheet& seatSheet, const SeatBlockLayout& blocks,
                const ArrangementGrid& grid, TableStore& store) {
    return copySeatIds([&seatSheet](int) { return &seatSheet; }, blocks, grid, store);
}

int copySeatIds(const SeatSheetOf& sheetOf, const SeatBlockLayout& blocks,
                const ArrangementGrid& grid, TableStore& store) {
    int copied = 0;
    for (int n = 1; n <= grid.tableCount(); ++n) {
        try {
            // A table without a block ends the copy: the later tables keep what they held.
            const std::optional<std::vector<SeatCell>> cells = blocks.seatCells(n, grid.table(n));
            if (!cells)
                return copied;
            const xl::Worksheet* seatSheet = sheetOf(n);
            if (seatSheet) {
                const int seats = std::min<int>(int(cells->size()), store::SeatColumns::kMaxSeats);
                std::vector<xl::Value> guests;
                for (int k = 0; k < seats; ++k) {
                    const SeatCell& cell = (*cells)[std::size_t(k)];
                    guests.push_back(
                        (cell.sheet ? *cell.sheet : *seatSheet).cellValue(cell.row, cell.column));
                }
                for (int k = 0; k < seats; ++k)
                    store.setSeat(n, k + 1, guests[std::size_t(k)]);
            }
            store.writeSeatedCountFormula(n);
            ++copied;
        } catch (const xl::Error&) {
            // A block that cannot be read ends the copy as a missing one does.
            return copied;
        }
    }
    return copied;
}

} // namespace tables
