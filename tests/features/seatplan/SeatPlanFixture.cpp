#include "SeatPlanFixture.h"

#include "install/CellMaps.h"
#include "install/DemoEvents.h"
#include "install/DemoWorkbook.h"
#include "install/Installation.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/firstsheet/SeatBlockCells.h"
#include "workbook/guests/GuestRows.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Range.h"
#include "xl/model/SortOptions.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace seatplan_testing {

const installation::SheetPasswords& testPasswords() {
    return testsupport::installedSheetPasswords();
}

namespace {

const install::DemoEvent& arrayWedding() {
    static const install::DemoEvent event = [] {
        for (const install::DemoEvent& e : install::demoEvents())
            if (e.fileName == u"Demo-婚礼-配列型.xlsx")
                return e;
        throw std::runtime_error("no array wedding among the demos");
    }();
    return event;
}

} // namespace

SeatPlanTest::SeatPlanTest()
    : bindings(testPasswords(), log) {
    book = testsupport::openInstalled(app, installation::masterFile(installation::Mode::Wedding),
                                      u"/events/Demo-婚礼-配列型.xlsx"_s);
    install::writeDemoEvent(*book, install::masterMap(), testPasswords(), arrayWedding(),
                            u"[Org][Sys][Name]"_s);
    bindings.mainInstance = &app;
    bindings.edited.name = book->name();
    if (!bindings.hensyuuFileSet())
        throw std::runtime_error("the demo cannot be bound");
    // The master's guest list: optional groups in place and the table-name column.
    columns = guests::shiftedToVariant(guests::standardGuestColumns(), u"51", true);
}

SeatPlanTest::~SeatPlanTest() {
    bindings.hensyuuFileNothing();
}

seatplan::SeatPlan& SeatPlanTest::editor() {
    if (!editor_) {
        editor_ = std::make_unique<seatplan::SeatPlan>(bindings.edited, columns);
        editor_->setView(&view);
    }
    return *editor_;
}

seatplan::SeatPlan& SeatPlanTest::opened() {
    seatplan::SeatPlan& plan = editor();
    EXPECT_TRUE(plan.open());
    return plan;
}

xl::Worksheet& SeatPlanTest::sheet1() const {
    return bindings.edited.sheet(binding::Sheet::Kihon);
}

xl::Worksheet& SeatPlanTest::guests() const {
    return bindings.edited.sheet(binding::Sheet::Syoutai);
}

xl::Worksheet& SeatPlanTest::store() const {
    return bindings.edited.sheet(binding::Sheet::TblZokusei);
}

int SeatPlanTest::rowOf(int number) const {
    const std::optional<int> row = guests::GuestRows(guests(), columns).rowOf(number);
    if (!row)
        throw std::runtime_error("no such guest");
    return *row;
}

xl::Value SeatPlanTest::tableOf(int number) const {
    return guests().cellValue(rowOf(number), columns.table());
}

xl::Value SeatPlanTest::seatOf(int number) const {
    return guests().cellValue(rowOf(number), columns.seat());
}

xl::Value SeatPlanTest::blockSeat(int table, int seat) const {
    const xl::CellPos cell = firstsheet::seatCell(table, seat);
    return sheet1().cellValue(cell.row, cell.column);
}

std::vector<int> SeatPlanTest::guestsAt(int table) const {
    std::vector<int> seated(13, 0);
    const guests::GuestRows rows(guests(), columns);
    for (int row = rows.firstRow(); row < rows.endRow(); ++row) {
        const xl::Value t = guests().cellValue(row, columns.table());
        const xl::Value s = guests().cellValue(row, columns.seat());
        if (t == xl::Value(double(table)) && s.isNumber() && s.number() >= 1 && s.number() <= 12)
            seated[std::size_t(s.number())] = int(guests().cellValue(row, columns.id()).number());
    }
    return seated;
}

void SeatPlanTest::typeSeats(const QStringList& ids) {
    for (int seat = 1; seat <= 12; ++seat)
        editor().typeGuestId(seat, ids.value(seat - 1));
}

void SeatPlanTest::expectBlockAgreesWithList(int table) const {
    const std::vector<int> seated = guestsAt(table);
    for (int seat = 1; seat <= 12; ++seat) {
        const xl::Value cell = blockSeat(table, seat);
        if (seated[std::size_t(seat)] == 0) {
            EXPECT_TRUE(cell.isEmpty()) << "table " << table << " seat " << seat << " holds "
                                        << cell.toString().toStdString();
        } else {
            EXPECT_EQ(cell, xl::Value(double(seated[std::size_t(seat)])))
                << "table " << table << " seat " << seat;
        }
    }
}

void SeatPlanTest::sortGuestsByName() {
    const guests::GuestRows rows(guests(), columns);
    // The guests below the four principals' rows, whose cells are formulas of sheet 1.
    const xl::Range block = guests().range(guests().cells(rows.firstRow() + 4, 1),
                                           guests().cells(rows.endRow() - 1, columns.lastColumn()));
    xl::SortOptions options;
    options.key1 = guests().cells(rows.firstRow() + 4, columns.name());
    options.header = xl::SortHeader::No;
    block.sort(options);
}

} // namespace seatplan_testing
