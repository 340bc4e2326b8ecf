// The designs without a filler of their own (4 and 14) as the simulation's dialog generates
// them: every table part is named, and the copy of seated guests that the arrangement dialogs run
// at their loading reads every stored guest back from those blocks once, into its own seat.

#include "EventFixture.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/SeatIdCopy.h"
#include "workbook/tables/TableStore.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <map>

using namespace Qt::StringLiterals;
using seatblocks::BlockGeometry;
using seatblocks::LinkType;
using seatblocks::readRecordedGeometry;
using seatblocks::TableLink;

namespace seatsheet::testing {
namespace {

struct CustomCase {
    int design;
    TableLink link;
};

class CustomDesignSeatIds : public EventFixture,
                            public ::testing::WithParamInterface<CustomCase> {};

TEST_P(CustomDesignSeatIds, TheSeatCopyReadsEveryGuestOnceFromTheNamedBlocks) {
    const CustomCase c = GetParam();
    SheetSettings settings;
    settings.designCode = c.design;
    settings.seatsPerTable = 8;
    const BlockGeometry geometry(c.design, settings.seatsPerTable, false);
    const int seats = geometry.seatsOfTable(c.link);
    std::vector<Guest> guests{{7, u"七"_s, {}, {}, {}, {}, {}}};
    for (int seat = 1; seat <= seats; ++seat) {
        storeGuest(1, seat, double(100 + seat));
        guests.push_back({100 + seat, u"客"_s, {}, {}, {}, {}, {}});
    }
    addGuests(guests);
    storeGuest(2, 1, 7.0);
    const int secondRow = 1 + c.link.tablesStacked();
    const SheetPlan plan =
        generate({{1, {1, 1, false}, c.link}, {2, {secondRow, 2, false}, {}}}, settings);
    for (const PartPlan& part : plan.parts)
        EXPECT_TRUE(event->names().find(part.name)) << part.name.toStdString();
    EXPECT_EQ(int(plan.parts.size()), c.link.partsAcross() + 1);

    // The store forgets its guests; the copy brings them back from the sheet.
    tables::TableStore store(sheets.tableAttributes);
    for (int table : {1, 2})
        for (int seat = 1; seat <= seats; ++seat)
            store.setSeat(table, seat, xl::Value());
    tables::ArrangementGrid grid;
    grid.append(1, tables::LinkType(int(c.link.type)), c.link.count);
    grid.append((secondRow - 1) * 9 + 2, tables::LinkType::Single, 1);
    const std::optional<BlockGeometry> recorded = readRecordedGeometry(*sheets.tableAttributes);
    ASSERT_TRUE(recorded);
    const tables::RecordedSeatBlocks blocks(*event, *recorded);
    EXPECT_EQ(tables::copySeatIds(*sheets.seatInput, blocks, grid, store), 2);

    std::map<int, int> seen;
    for (int table : {1, 2})
        for (int seat = 1; seat <= seats; ++seat) {
            const xl::Value guest = store.seat(table, seat);
            if (guest.isNumber() && guest.number() != 0)
                ++seen[int(guest.number())];
        }
    for (int seat = 1; seat <= seats; ++seat) {
        EXPECT_EQ(store.seat(1, seat).number(), 100 + seat) << "seat " << seat;
        EXPECT_EQ(seen[100 + seat], 1) << "guest " << 100 + seat;
    }
    EXPECT_EQ(store.seat(2, 1).number(), 7);
    EXPECT_EQ(seen[7], 1);
    EXPECT_EQ(int(seen.size()), seats + 1);
}

std::vector<CustomCase> customCases() {
    std::vector<CustomCase> cases;
    for (int design : {4, 14})
        for (TableLink link :
             {TableLink{}, TableLink{LinkType::Across, 2}, TableLink{LinkType::Across, 3},
              TableLink{LinkType::Across, 4}, TableLink{LinkType::Down, 2}})
            cases.push_back({design, link});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Designs4And14, CustomDesignSeatIds, ::testing::ValuesIn(customCases()),
                         [](const ::testing::TestParamInfo<CustomCase>& tested) {
                             const CustomCase& c = tested.param;
                             const char* link = c.link.type == LinkType::Single   ? "Single"
                                                : c.link.type == LinkType::Across ? "Across"
                                                                                  : "Down";
                             return "Design" + std::to_string(c.design) + link +
                                    std::to_string(c.link.count);
                         });

} // namespace
} // namespace seatsheet::testing
