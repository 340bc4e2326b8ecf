#include "features/guestcheck/SeatIdCollection.h"

#include "features/guestcheck/CellValues.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/guestcheck/GuestIndex.h"
#include "features/guestcheck/GuestSorts.h"
#include "features/guestcheck/SeatColours.h"
#include "features/guestcheck/SeatLocator.h"
#include "workbook/guests/GuestColumns.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/StoreColumns.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/CellAddress.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using guests::GuestColumns;

namespace guestcheck {
namespace {

constexpr int kHeaderRow = 4; // "ID1", "ID2" … over the seat columns

// What the seats give a guest row: the table and seat of its first seat, the marks of the
// further ones.
struct RowSeats {
    xl::Value table, seat;
    QString furtherSeats;
};
using SeatsByRow = std::map<int, RowSeats>;

class Collector {
public:
    Collector(const CheckSheets& sheets, const GuestColumns& columns, tables::TableStore& store,
              const SeatLocator& locator)
        : columns_(columns)
        , store_(store)
        , locator_(locator)
        , index_(*sheets.guests, columns) {}

    void collectTable(int table) {
        const std::optional<TableBlock> block = locator_.block(table);
        if (!block) {
            result.warnings
                << u"テーブル %1: ブロック TblArea%1 がないため読み取っていません。"_s.arg(table);
            return;
        }
        if (!block->sheet) {
            result.warnings << u"テーブル %1: %2 頁の席次入力シートがないため読み取っていません。"_s
                                   .arg(table)
                                   .arg(block->page);
            return;
        }
        const int seats = std::min(locator_.seatsOf(*block), tables::store::SeatColumns::kMaxSeats);
        if (table == 1)
            for (int k = 1; k <= seats; ++k)
                store_.setText(kHeaderRow, tables::store::SeatColumns::column(k), u"ID%1"_s.arg(k));
        for (int seat = 1; seat <= seats; ++seat)
            collectSeat(table, seat, *locator_.seatCell(*block, seat));
        // Seats the table no longer has would otherwise bring their old guests back.
        for (int seat = seats + 1; seat <= tables::store::SeatColumns::kMaxSeats; ++seat)
            if (!store_.seat(table, seat).isEmpty())
                store_.setSeat(table, seat, xl::Value());
    }

    CollectionResult result;
    SeatsByRow seatsByRow; // the guest rows' cells, written once every table is read

private:
    void collectSeat(int table, int seat, const SeatCell& cell) {
        const xl::Value value = cell.sheet->cellValue(cell.row, cell.column);
        const std::optional<int> guest = smallIntegerOf(value);
        xl::Range seatRange = cell.sheet->cells(cell.row, cell.column);
        seatRange.interior().setColorIndex(colour::kSeatRead);
        if (!guest) {
            result.warnings << u"テーブル %1 席 %2（%3）: 「%4」はお客様IDとして読めません。"_s
                                   .arg(table)
                                   .arg(seat)
                                   .arg(place(cell))
                                   .arg(value.toString());
            store_.setSeat(table, seat, xl::Value());
            return;
        }
        store_.setSeat(table, seat, *guest == 0 ? xl::Value() : xl::Value(*guest));
        if (*guest < 1)
            return;
        const std::vector<int>& rows = index_.rowsOf(*guest);
        if (rows.empty()) {
            result.warnings << u"テーブル %1 席 %2（%3）: お客様ID %4 は招待者一覧にありません。"_s
                                   .arg(table)
                                   .arg(seat)
                                   .arg(place(cell))
                                   .arg(*guest);
            return;
        }
        // Rows that share a number all take the seat: the check then finds two guests on it.
        bool further = false;
        for (int row : rows) {
            RowSeats& given = seatsByRow[row];
            if (given.table.isEmpty()) {
                given.table = xl::Value(table);
                given.seat = xl::Value(seat);
                continue;
            }
            given.furtherSeats += u"▲(%1-%2)"_s.arg(table).arg(seat);
            further = true;
        }
        if (further) {
            countUp(result.furtherSeats);
            seatRange.interior().setColorIndex(colour::kFurtherSeat);
        }
    }

    static QString place(const SeatCell& cell) {
        return cell.sheet->name() + u"!"_s + xl::columnLetters(cell.column) +
               QString::number(cell.row);
    }

    const GuestColumns& columns_;
    tables::TableStore& store_;
    const SeatLocator& locator_;
    GuestIndex index_;
};

// Empties the table, seat and check-mark columns of the rows from the first guest row to `last`
// but for what `seats` gives them. A cell that holds its value already is not written, so that
// a check over an unchanged arrangement leaves the list's tables and seats as they were.
void writeSeats(xl::Worksheet& guests, const GuestColumns& columns, int last,
                const SeatsByRow& seats) {
    const int first = columns.firstRow();
    if (last < first)
        return;
    const int given[] = {columns.table(), columns.seat(), columns.duplicateMark()};
    const auto isGiven = [&](int column) {
        return std::find(std::begin(given), std::end(given), column) != std::end(given);
    };
    const int left = std::min(columns.table(), columns.fieldMarks());
    const int right = std::max(columns.table(), columns.fieldMarks());
    for (int column = left; column <= right;) {
        if (isGiven(column)) {
            ++column;
            continue;
        }
        int end = column;
        while (end < right && !isGiven(end + 1))
            ++end;
        guests.range(guests.cells(first, column), guests.cells(last, end)).clearContents();
        column = end + 1;
    }
    static const RowSeats kNone;
    for (int row = first; row <= last; ++row) {
        const auto found = seats.find(row);
        const RowSeats& wanted = found == seats.end() ? kNone : found->second;
        const xl::Value mark =
            wanted.furtherSeats.isEmpty() ? xl::Value() : xl::Value(wanted.furtherSeats);
        const std::pair<int, const xl::Value*> cells[] = {{columns.table(), &wanted.table},
                                                          {columns.seat(), &wanted.seat},
                                                          {columns.duplicateMark(), &mark}};
        for (const auto& [column, value] : cells) {
            xl::Range cell = guests.cells(row, column);
            const xl::Value held = guests.cellValue(row, column);
            if (held.isEmpty() && value->isEmpty())
                continue;
            if (held == *value && !cell.hasFormula() &&
                !(held.isText() && !cell.phonetics().text().isEmpty()))
                continue;
            cell.clearContents();
            if (value->isText())
                cell.setLiteral(value->text());
            else if (!value->isEmpty())
                cell.setValue(*value);
        }
    }
}

} // namespace

CollectionResult collectSeatIds(const CheckSheets& sheets, const GuestColumns& columns) {
    tables::TableStore store(sheets.tableAttributes);
    const std::optional<seatblocks::BlockGeometry> geometry =
        seatblocks::readRecordedGeometry(*sheets.tableAttributes);
    const int tables = smallIntegerOf(store.cell(2, tables::store::kNumber)).value_or(0);
    std::optional<SeatLocator> locator;
    if (geometry)
        locator.emplace(sheets, store, *geometry);
    // Arranged tables with no block to read: emptying the guest list's seats would lose them.
    const auto hasBlock = [&](int table) {
        return locator ? locator->block(table).has_value()
                       : sheets.workbook().names().find(u"TblArea%1"_s.arg(table)) != nullptr;
    };
    bool anyBlock = false;
    for (int table = 1; table <= tables && !anyBlock; ++table)
        anyBlock = hasBlock(table);
    if (tables > 0 && !anyBlock) {
        CollectionResult stopped;
        stopped.noBlocks = true;
        return stopped;
    }

    xl::Worksheet& guests = *sheets.guests;
    sortByNumber(guests, columns);
    const int last = lastListRow(guests, columns);
    if (!locator) {
        writeSeats(guests, columns, last, {}); // no seat layout: no seat to read
        return {};
    }
    Collector collector(sheets, columns, store, *locator);
    for (int table = 1; table <= tables; ++table)
        collector.collectTable(table);
    writeSeats(guests, columns, last, collector.seatsByRow);
    return collector.result;
}

} // namespace guestcheck
