#include "features/guestlist/SeatNumbers.h"

#include "features/guestlist/GuestListTexts.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/HistoryLine.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace guestlist {

namespace {

constexpr int kPageColumn = 90; // CL: the seat-input page of a table's block
constexpr QStringView kHeadTableText = u"高砂";

// A cell's whole number, or nullopt when it holds no number.
std::optional<int> wholeOf(const xl::Value& value) {
    try {
        return tables::integerOf(value);
    } catch (const xl::Error&) {
        return std::nullopt;
    }
}

// A stored link type, count or page: empty, 0 or unreadable counts as 1.
int storedOrOne(const xl::Value& value) {
    const int n = wholeOf(value).value_or(0);
    return n == 0 ? 1 : n;
}

struct Block {
    xl::Worksheet* sheet = nullptr; // null: a page outside 1 to 3, whose seats are not written
    xl::CellPos origin;
    seatblocks::TableLink link;
};

class Blocks {
public:
    Blocks(const SeatBook& book, const seatblocks::BlockGeometry& geometry)
        : book_(book)
        , geometry_(geometry) {}

    // nullopt when the workbook has no block "TblArea<n>" or lacks the sheet of its page.
    std::optional<Block> of(int table) const {
        const int row = tables::TableStore::rowOf(table);
        xl::Worksheet& store = *book_.tableAttributes;
        Block block;
        block.link = seatblocks::TableLink::fromStored(
            storedOrOne(store.cellValue(row, tables::store::kLinkType)),
            storedOrOne(store.cellValue(row, tables::store::kLinkCount)));
        const xl::Name* name = book_.book->names().find(u"TblArea%1"_s.arg(table));
        if (!name)
            return std::nullopt;
        try {
            const xl::Range area = name->refersToRange();
            block.origin = {area.row(), area.column()};
        } catch (const xl::Error&) {
            return std::nullopt;
        }
        const int page = geometry_.sheetPage(storedOrOne(store.cellValue(row, kPageColumn)));
        if (page < 1 || page > 3)
            return block;
        block.sheet = book_.pages[std::size_t(page - 1)];
        if (!block.sheet)
            return std::nullopt;
        return block;
    }

private:
    const SeatBook& book_;
    const seatblocks::BlockGeometry& geometry_;
};

// The guest rows of the list: up to 300 beyond the guest count of "7.集計表" D7.
int lastGuestRow(const SeatBook& book, const guests::GuestColumns& columns) {
    return wholeOf(book.summary->cellValue(7, 4)).value_or(0) + columns.firstRow() + 300;
}

bool isHeadTableOrEmpty(const xl::Value& value) {
    return value.isEmpty() ||
           (value.isText() && (value.text().isEmpty() || value.text() == kHeadTableText));
}

// The start command's stop: at row 0 before the seat cells, else at the guest-list row reached.
QString startFailedAt(int row) {
    return texts::kStartFailed.toString() + QString::number(row) + u" )"_s;
}

} // namespace

SeatLayout readSeatLayout(const SeatBook& book) {
    xl::Worksheet& store = *book.tableAttributes;
    SeatLayout layout;
    layout.tableCount = wholeOf(store.cellValue(2, tables::store::kNumber)).value_or(0);
    layout.sheet.seatsPerTable = wholeOf(store.cellValue(2, tables::store::kName)).value_or(0);
    layout.sheet.nameRowsPerSeat = wholeOf(store.cellValue(2, tables::store::kGridRow)).value_or(0);
    layout.sheet.extraRow =
        wholeOf(store.cellValue(2, tables::store::kLayoutVariant)).value_or(0) != 0;
    return layout;
}

namespace {

SeatOutcome renumberTablesFrom(const SeatBook& book, const TableDestinations& destinations,
                               const SeatNumberSettings& settings, int& reached) {
    const SeatLayout layout = readSeatLayout(book);
    const std::optional<seatblocks::BlockGeometry> geometry = seatGeometry(layout.sheet);
    if (!geometry)
        return {false,
                ui::joinLines({texts::kNotASeatingBook.toString(), QString(),
                               texts::kNotASeatingBookTail.toString()}),
                {}};
    const Blocks blocks(book, *geometry);
    std::vector<Block> tables;
    for (int e = 1; e <= destinations.tableCount(); ++e) {
        const std::optional<Block> block = blocks.of(e);
        if (!block)
            return {false, startFailedAt(0), {}};
        tables.push_back(*block);
    }
    const guests::GuestColumns& columns = settings.columns;
    xl::Worksheet& guests = *book.guests;
    struct Move {
        int row;
        int table;
    };
    std::vector<Move> moves;
    const int end = lastGuestRow(book, columns);
    for (int row = columns.firstRow() + 4; row <= end; ++row) {
        reached = row;
        const xl::Value cell = guests.cellValue(row, columns.table());
        if (isHeadTableOrEmpty(cell))
            continue;
        const std::optional<int> t = wholeOf(cell);
        if (!t || *t < 0 || *t > destinations.tableCount())
            return {false, startFailedAt(row), {}};
        if (*t != 0)
            moves.push_back({row, destinations.destination(*t)});
    }

    xl::ManualCalculation manual(book.book->application());
    for (const Block& block : tables) {
        if (!block.sheet)
            continue;
        for (int part = 1; part <= block.link.partsAcross(); ++part)
            for (int pair = 1; pair <= geometry->pairsInBlock(block.link); ++pair)
                for (seatblocks::Side side : {seatblocks::Side::Left, seatblocks::Side::Right}) {
                    const xl::CellPos cell = pairCellOf(*geometry, block.origin, part, pair, side);
                    block.sheet->cells(cell.row, cell.column).clearContents();
                }
    }
    for (const Move& move : moves)
        guests.cells(move.row, columns.table()).setValue(move.table);
    binding::appendHistoryLine(*book.basicInfo, texts::kSeatImportHistory.toString(),
                               settings.userName, settings.now);
    book.basicInfo->activate();
    book.basicInfo->range(u"D6").select();
    return {true, {}, {}};
}

} // namespace

SeatOutcome renumberTables(const SeatBook& book, const TableDestinations& destinations,
                           const SeatNumberSettings& settings) {
    int reached = 0;
    try {
        return renumberTablesFrom(book, destinations, settings, reached);
    } catch (const xl::Error&) {
        return {false, startFailedAt(reached), {}};
    }
}

SeatOutcome transferSeatNumbers(const SeatBook& book, const SeatNumberSettings& settings) {
    const SeatLayout layout = readSeatLayout(book);
    const std::optional<seatblocks::BlockGeometry> geometry = seatGeometry(layout.sheet);
    if (!geometry)
        return {false,
                ui::joinLines({texts::kNotASeatingBook.toString(), QString(),
                               texts::kNotASeatingBookTail.toString()}),
                {}};
    const Blocks blocks(book, *geometry);
    // Each table's block is looked up once: its name, range and page are the same for all of
    // its guests.
    std::unordered_map<int, std::optional<Block>> blockOf;
    const auto tableBlock = [&](int table) -> const std::optional<Block>& {
        auto found = blockOf.find(table);
        if (found == blockOf.end())
            found = blockOf.emplace(table, blocks.of(table)).first;
        return found->second;
    };
    const guests::GuestColumns& columns = settings.columns;
    xl::Worksheet& guests = *book.guests;
    struct Placement {
        xl::Worksheet* sheet;
        xl::CellPos cell;
        xl::Value guest;
    };
    std::vector<Placement> placements;
    QStringList withoutSeat;
    const int first = columns.firstRow() + (settings.headTableDrawn ? 4 : 0);
    const int end = lastGuestRow(book, columns);
    for (int row = first; row <= end; ++row) {
        const xl::Value tableCell = guests.cellValue(row, columns.table());
        if (isHeadTableOrEmpty(tableCell))
            continue;
        const std::optional<int> t = wholeOf(tableCell);
        if (!t)
            return {false, texts::kTableCountMismatch.toString(), {}};
        if (*t == 0)
            continue;
        const xl::Value seatCell = guests.cellValue(row, columns.seat());
        const std::optional<int> s = seatCell.isEmpty() ? std::optional<int>(0) : wholeOf(seatCell);
        if (!s)
            return {false, texts::kTableCountMismatch.toString(), {}};
        const std::optional<Block>& block = tableBlock(*t);
        if (!block)
            return {false, texts::kTableCountMismatch.toString(), {}};
        if (*s > geometry->seatsOfTable(block->link))
            continue;
        // The guest's own number, which stays right under any sort of the list.
        const xl::Value number = guests.cellValue(row, columns.id());
        if (*s < 1) {
            withoutSeat.append(number.toString());
            continue;
        }
        if (!block->sheet)
            continue;
        const std::optional<xl::CellPos> cell =
            seatCellOf(*geometry, block->origin, block->link, *s);
        if (cell)
            placements.push_back({block->sheet, *cell, number});
    }

    {
        xl::ManualCalculation manual(book.book->application());
        for (const Placement& p : placements)
            p.sheet->cells(p.cell.row, p.cell.column).setStoredValue(p.guest);
    }
    if (book.pages[0])
        book.pages[0]->activate();
    SeatOutcome outcome{true, {}, {}};
    if (!withoutSeat.isEmpty())
        outcome.notice = ui::joinLines({texts::kGuestsWithoutSeat.toString(), QString(),
                                        u"No. "_s + withoutSeat.join(u", "_s)});
    return outcome;
}

} // namespace guestlist
