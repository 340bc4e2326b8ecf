#include "features/guestcheck/SeatLocator.h"

#include "features/guestcheck/CellValues.h"
#include "features/guestcheck/CheckSheets.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"

using namespace Qt::StringLiterals;

namespace guestcheck {
namespace {

constexpr int kPageColumn = 90; // CL: the page of the table's block in the 27-column layout

int storedNumber(const tables::TableStore& store, int table, int column) {
    return smallIntegerOf(store.cell(tables::TableStore::rowOf(table), column)).value_or(0);
}

} // namespace

SeatLocator::SeatLocator(const CheckSheets& sheets, const tables::TableStore& store,
                         seatblocks::BlockGeometry geometry)
    : sheets_(sheets)
    , store_(store)
    , geometry_(geometry) {}

std::optional<TableBlock> SeatLocator::block(int table) const {
    TableBlock b;
    b.table = table;
    try {
        xl::Name* name = sheets_.workbook().names().find(u"TblArea%1"_s.arg(table));
        if (!name)
            return std::nullopt;
        const xl::Range area = name->refersToRange();
        b.origin = {area.row(), area.column()};
    } catch (const xl::Error&) {
        return std::nullopt; // a name that refers to no range
    }
    // A link type outside 1 to 3 reads as a single table, as the generator laid it out.
    b.link =
        seatblocks::TableLink::fromStored(storedNumber(store_, table, tables::store::kLinkType),
                                          storedNumber(store_, table, tables::store::kLinkCount));
    // The rule by which the generator placed the block.
    b.page = geometry_.sheetPage(storedNumber(store_, table, kPageColumn));
    b.sheet = sheets_.page(b.page);
    return b;
}

std::optional<SeatCell> SeatLocator::seatCell(const TableBlock& block, int seat) const {
    if (!block.sheet || seat < 1 || seat > seatsOf(block))
        return std::nullopt;
    const seatblocks::SeatPlace place = geometry_.placeOf(seat, block.link);
    const xl::CellPos partOrigin{block.origin.row,
                                 block.origin.column + geometry_.columnPitch() * (place.part - 1)};
    const xl::CellPos cell = geometry_.guestNumberCell(partOrigin, place);
    return SeatCell{block.sheet, cell.row, cell.column};
}

std::optional<SeatCell> SeatLocator::seatCell(int table, int seat) const {
    const std::optional<TableBlock> b = block(table);
    if (!b)
        return std::nullopt;
    return seatCell(*b, seat);
}

} // namespace guestcheck
