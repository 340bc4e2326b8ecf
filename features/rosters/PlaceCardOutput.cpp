#include "features/rosters/PlaceCardOutput.h"

#include "features/rosters/ColumnFit.h"
#include "features/rosters/RosterSorts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestColumns.h"
#include "workbook/guests/GuestOrder.h"
#include "workbook/tables/TableNames.h"
#include "xl/core/Error.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace rosters {

std::shared_ptr<xl::Worksheet> placeCardSheet(xl::Workbook& edited) {
    const QString name = binding::names::kSekifudaOut.toString();
    if (auto sheet = edited.findSheet(name))
        return sheet;
    std::shared_ptr<xl::Worksheet> layout = edited.sheet(binding::names::kLayout.toString());
    std::shared_ptr<xl::Worksheet> sheet = edited.addSheet(layout.get());
    sheet->setName(name);
    return sheet;
}

int fillPlaceCards(xl::Worksheet& output, xl::Worksheet& guests, xl::Worksheet& venue,
                   const guests::GuestColumns& c) {
    const xl::ManualCalculation manual(guests.application());
    GuestOrderRestore restore(guests, c);
    sortGuests(guests, c, {GuestKey{c.table()}, GuestKey{c.seat()}, GuestKey{c.id()}});
    output.columns(u"A:C").clear();
    const int last = guests::lastUsedGuestRow(guests, c);
    int n = 0;
    for (int row = c.firstRow(); row <= last; ++row) {
        const xl::Value table = guests.cellValue(row, c.table());
        if (table.isEmpty() || (table.isText() && table.text() == u"高砂"_s))
            continue;
        if (!table.isNumber() || table.number() < 1 || table.number() > 1'048'573)
            xl::fail(xl::ErrorNumber::TypeMismatch,
                     u"The table number in row %1 of the guest list is not a number."_s.arg(row));
        ++n;
        const int number = int(std::floor(table.number()));
        output.cells(n, 1).setStoredValue(tables::tableNameValue(venue, number));
        output.cells(n, 2).setStoredValue(guests.cellValue(row, c.name()));
        output.cells(n, 3).setStoredValue(guests.cellValue(row, c[22]));
    }
    autoFitColumns(output, 1, 3);
    restore.restoreNow();
    return n;
}

} // namespace rosters
