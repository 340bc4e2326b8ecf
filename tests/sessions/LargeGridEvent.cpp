#include "sessions/LargeGridEvent.h"

#include "app/wiring/ArrangementDialog.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "sessions/ProgramSession.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/tables/TableNames.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace benchmarks {

int LargeGridEvent::lastGuestNumber() const {
    return kPrincipals + int(event.guests.size());
}

namespace {

[[noreturn]] void eventFails(const LargeGridEvent& plan, const QString& why) {
    throw std::runtime_error(
        (u"the event %1 could not be made: "_s.arg(plan.event.fileName) + why).toStdString());
}

QString nameOf(const LargeGridEvent& plan, int table) {
    const std::size_t at = std::size_t(table - 1);
    return at < plan.tableNames.size() && !plan.tableNames[at].isEmpty() ? plan.tableNames[at]
                                                                         : u"卓%1"_s.arg(table);
}

// The names the planner typed where the table-name lookups read them, "6.式場・料理他" R4:R138;
// the tables from 136 on are named by their numbers. Tables the plan does not name keep the
// master's numbers.
void nameTables(xl::Worksheet& venue, const LargeGridEvent& plan) {
    const std::size_t named = std::size_t(std::min(plan.tables, tables::kListedTables));
    for (std::size_t i = 0; i < plan.tableNames.size() && i < named; ++i)
        if (!plan.tableNames[i].isEmpty())
            venue.cells(int(i) + 4, 18).setLiteral(plan.tableNames[i]);
}

// The tables one to a box of the grid, row by row, each with its seated guests, as the
// large-grid dialog's store reads them; the dialog's own save then writes the rest of the
// arrangement.
void storeLargeGrid(ProgramSession& session, const LargeGridEvent& plan) {
    binding::Bindings& bindings = session.state.bindings;
    bindings.hensyuuFileSet();
    bindings.edited.sheet(Sheet::Kihon).range(u"I19").setValue(plan.event.seatsPerTable);
    xl::Worksheet& store = bindings.edited.sheet(Sheet::TblZokusei);
    for (int table = 1; table <= plan.tables; ++table) {
        const int row = table + 5;
        store.cells(row, 11).setValue(table);
        store.cells(row, 12).setLiteral(nameOf(plan, table));
        // The box: row by row, unless the plan places the table.
        store.cells(row, 13).setValue(plan.boxes.empty() ? table
                                                         : plan.boxes[std::size_t(table - 1)]);
        store.cells(row, 16).setValue(1);
        store.cells(row, 17).setValue(1);
    }
    const auto seatAt = [&](const install::DemoSeat& seat, int number) {
        if (seat.table >= 1 && seat.table <= plan.tables && seat.seat >= 1)
            store.cells(seat.table + 5, 20 + seat.seat).setValue(number);
    };
    for (std::size_t p = 0; p < plan.event.principalSeats.size(); ++p)
        seatAt(plan.event.principalSeats[p], int(p) + 1);
    int number = kPrincipals;
    for (const install::DemoGuest& guest : plan.event.guests)
        seatAt({guest.table, guest.seat}, ++number);
    store.range(u"K2").setValue(plan.tables);
    nameTables(bindings.edited.sheet(Sheet::Shikijo), plan);
    bindings.hensyuuFileNothing();
}

// The large-grid dialog's load and 「3.席次入力」 with the layout drawing, as a planner runs them.
void buildSeatInputAndLayout(ProgramSession& session, const LargeGridEvent& plan) {
    if (plan.seatSheetDesign)
        chooseSeatSheetDesign(session, *plan.seatSheetDesign);
    app::wiring::WindowlessArrangement windowless(
        session.state, session.commands,
        plan.threePages ? tableplan::threePagePlan() : tableplan::largeGridPlan(), {});
    tableplan::Arrangement& arrangement = windowless.arrangement();
    if (!arrangement.load())
        eventFails(plan, u"the large-grid arrangement did not load"_s);
    if (arrangement.grid().tableCount() != plan.tables)
        eventFails(plan, u"the grid holds %1 tables"_s.arg(arrangement.grid().tableCount()));
    arrangement.generateSeatSheet(); // OK to start, Yes to the layout drawing
    if (!session.edited().names().find(u"TblArea%1"_s.arg(plan.tables)))
        eventFails(plan, u"the seat-input sheet has no block of the last table"_s);
}

} // namespace

void makeLargeGridEvent(const LargeGridEvent& plan, const QString& path) {
    if (plan.tables < 1 || plan.tables > kLargeGridSide * kLargeGridSide)
        eventFails(plan, u"the grid takes 1 to 625 tables, not %1"_s.arg(plan.tables));
    if (!plan.boxes.empty() && int(plan.boxes.size()) != plan.tables)
        eventFails(plan, u"%1 boxes for %2 tables"_s.arg(plan.boxes.size()).arg(plan.tables));
    const auto session = writeEventFromMaster(plan.event, path);
    storeLargeGrid(*session, plan);
    buildSeatInputAndLayout(*session, plan);
    if (!session->planner.warnings.isEmpty())
        eventFails(plan, session->planner.warnings.join(u" / "_s));
    session->edited().save();
}

} // namespace benchmarks
