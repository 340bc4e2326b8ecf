#include "app/mainwindow/SeatDataCopy.h"

#include "app/CellConversion.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

namespace app::mainwindow {

namespace {

constexpr int kSeatsPerSide = 6;
constexpr int kLeftSeats = 3;   // C
constexpr int kMarker = 10;     // J
constexpr int kRightSeats = 12; // L

bool isSet(const xl::Value& value) {
    return !value.isEmpty() && !(value.isNumber() && value.number() == 0);
}

void copyCell(xl::Worksheet& from, xl::Worksheet& to, int row, int column) {
    // Values as values: text that reached the guest list from outside never becomes a formula.
    to.cells(row, column).setStoredValue(from.cells(row, column).value());
}

} // namespace

int seatBlockFirstRow(int table) {
    return 8 * table + 55;
}

bool hasGuests(xl::Worksheet& guestList, const GuestListColumns& columns) {
    const xl::Value id = guestList.cells(columns.firstRow, columns.id).value();
    return isSet(id) && !(id.isText() && id.toString().isEmpty());
}

int copySeatData(xl::Worksheet& sourceSheet1, xl::Worksheet& sourceGuests,
                 xl::Worksheet& targetSheet1, xl::Worksheet& targetGuests, int tableCount,
                 const GuestListColumns& columns) {
    int copied = 0;
    for (int table = 1; table <= tableCount; ++table) {
        const int first = seatBlockFirstRow(table);
        const int last = first + kSeatsPerSide - 1;
        if (!isSet(sourceSheet1.cells(last, kMarker).value()))
            continue;
        for (int column : {kLeftSeats, kRightSeats}) {
            for (int row = first; row <= last; ++row) {
                const int guest = toInteger16(sourceSheet1.cells(row, column).value());
                copyCell(sourceSheet1, targetSheet1, row, column);
                if (guest < 1)
                    continue;
                const int guestRow = guest + columns.firstRow - 1;
                copyCell(sourceGuests, targetGuests, guestRow, columns.tableNumber);
                copyCell(sourceGuests, targetGuests, guestRow, columns.seatNumber);
            }
        }
        ++copied;
    }
    return copied;
}

} // namespace app::mainwindow
