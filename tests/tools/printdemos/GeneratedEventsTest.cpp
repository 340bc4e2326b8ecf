// The generated events of festeria-print-demos, drawn without printing: the same seed and number
// give the same event; over a family of events every arrangement, design, name length and the
// odd cases (empty tables, unseated guests, four-digit guest numbers, large grids) turn up; and
// each event is one the program can hold: its tables on free boxes of the grid, its guests on
// seats of their tables, no two guests of one name.

#include "tools/printdemos/GeneratedEvents.h"

#include "sessions/LargeGridEvent.h"
#include "tools/printdemos/GuestNames.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

using printdemos::generatedEvent;

// The names checked below, such as "gen-7-9", spell this seed out, so changing it means changing
// them too.
constexpr unsigned kSeed = 7;
// Events 1 to 120 are drawn. The family test needs its rare cases to turn up among them, so a
// smaller number can make it fail with the generator unchanged.
constexpr int kFamily = 120;

TEST(GeneratedEvents, TheSameSeedAndNumberGiveTheSameEventAndAnotherNumberAnother) {
    for (int number : {1, 2, 9}) {
        const printdemos::GeneratedEvent first = generatedEvent(kSeed, number);
        const printdemos::GeneratedEvent again = generatedEvent(kSeed, number);
        EXPECT_EQ(first.description, again.description);
        EXPECT_EQ(first.demo.name, u"gen-7-%1"_s.arg(number));
        const benchmarks::LargeGridEvent a = first.demo.plan(), b = again.demo.plan();
        // The sizes are asserted first because the loop indexes both lists by the first one's
        // length, and a shorter second list would be read past its end.
        ASSERT_EQ(a.event.guests.size(), b.event.guests.size());
        for (std::size_t g = 0; g < a.event.guests.size(); ++g)
            EXPECT_EQ(a.event.guests[g].name.fullName(), b.event.guests[g].name.fullName());
    }
    EXPECT_NE(generatedEvent(kSeed, 1).description, generatedEvent(kSeed, 2).description);
    EXPECT_NE(generatedEvent(kSeed, 1).description, generatedEvent(kSeed + 1, 1).description);
    // The name alone must lead back to the seed and the number: "gen-7-9" gives the same event as
    // seed 7, number 9.
    const auto named = printdemos::generatedEventNamed(u"gen-7-9"_s);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->description, generatedEvent(kSeed, 9).description);
    // Refused are the number 0, since events count from 1, a name with no number, and the name of
    // a demo that is not generated.
    for (const QString& other : {u"gen-7-0"_s, u"gen-7"_s, u"Demo-婚礼-配列型"_s})
        EXPECT_FALSE(printdemos::generatedEventNamed(other)) << other.toStdString();
}

// What a family of events holds between them.
struct Family {
    std::set<printdemos::Road> roads;
    // Lengths are QString sizes, so they count UTF-16 units.
    std::set<int> designs, seatCounts, tableNameLengths, titleLengths, honorificLengths;
    std::set<int> surnameLengths, givenNameLengths;
    bool emptyTable = false, unseatedGuest = false, fourDigitNumber = false, linked = false;
    bool beyondStandardGrid = false, banquet = false, withoutHeadTable = false;
    bool threePages = false;
    int smallEvents = 0; // of 15 tables or fewer
};

TEST(GeneratedEvents, AFamilyHoldsEveryArrangementDesignAndNameLengthAndTheOddCases) {
    Family f;
    for (int number = 1; number <= kFamily; ++number) {
        const printdemos::GeneratedEvent generated = generatedEvent(kSeed, number);
        SCOPED_TRACE(generated.description.toStdString());
        const benchmarks::LargeGridEvent plan = generated.demo.plan();
        const install::DemoEvent& e = plan.event;
        f.roads.insert(generated.demo.road);
        f.threePages |= plan.threePages;
        f.designs.insert(*generated.demo.seatSheetDesign);
        f.seatCounts.insert(e.seatsPerTable);
        f.banquet |= e.mode == installation::Mode::Banquet;
        // A banquet does not count here: only a wedding can show the case of a missing head table.
        f.withoutHeadTable |= e.mode == installation::Mode::Wedding && !e.headTable;
        // A plan with its own table count is measured by it; where that is 0, the tables are those
        // listed in the event.
        const int tables = plan.tables > 0 ? plan.tables : int(e.tables.size());
        ASSERT_GE(tables, 1);
        f.smallEvents += tables <= 15;
        // The standard grid has 15 rows of 9 columns, 135 boxes, so 136 tables are the first
        // number that cannot fit it.
        f.beyondStandardGrid |= tables > 135;
        for (const QString& name : plan.tableNames)
            f.tableNameLengths.insert(int(name.size()));
        // Holds the number of each table with at least one person, however many sit there. Table 0
        // means unseated and stays out.
        std::set<int> seatedAt;
        for (const install::DemoTable& t : e.tables) {
            f.tableNameLengths.insert(int(t.name.size()));
            f.linked |= t.linkCount > 1;
        }
        // Principals count as well as guests; otherwise a table where only principals sit would
        // pass for an empty one.
        for (const install::DemoSeat& seat : e.principalSeats)
            if (seat.table > 0)
                seatedAt.insert(seat.table);
        for (const install::DemoGuest& g : e.guests) {
            f.honorificLengths.insert(int(g.honorific.size()));
            f.titleLengths.insert(int(g.relation.size()));
            f.surnameLengths.insert(int(g.name.surname.size()));
            f.givenNameLengths.insert(int(g.name.givenName.size()));
            // Only a guest marked as attending counts as unseated; one at table 0 with another
            // attendance mark is no odd case.
            f.unseatedGuest |= g.table == 0 && g.attendance == u"○"_s;
            if (g.table > 0)
                seatedAt.insert(g.table);
        }
        // With 10 tables and people at 9 of them, the set holds 9 numbers and the event has an
        // empty table.
        f.emptyTable |= int(seatedAt.size()) < tables;
        f.fourDigitNumber |= plan.lastGuestNumber() >= 1000;
    }
    // Compared for equality, so the test fails when a road is no longer drawn and also when a new
    // one appears.
    EXPECT_EQ(f.roads, (std::set{printdemos::Road::Standard, printdemos::Road::Older,
                                 printdemos::Road::LargeGrid, printdemos::Road::FormalDinner}));
    EXPECT_EQ(f.designs, (std::set{0, 1, 2, 3, 4, 11, 12, 13, 14}));
    // These seat counts must be among those drawn; others may turn up beside them.
    for (int seats : {2, 8, 10, 12, 40})
        EXPECT_TRUE(f.seatCounts.contains(seats)) << seats << " seats";
    EXPECT_EQ(f.tableNameLengths, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(f.honorificLengths, (std::set{0, 1, 2, 3}));
    EXPECT_TRUE(f.titleLengths.contains(0) && f.titleLengths.contains(24));
    // No 0 in the set: every guest of the family has a surname, while a given name may be empty.
    EXPECT_EQ(f.surnameLengths, (std::set{1, 2, 3, 4, 5}));
    // A given name taken already is numbered: "翔太2".
    for (int length : {0, 1, 2, 3})
        EXPECT_TRUE(f.givenNameLengths.contains(length)) << length;
    EXPECT_TRUE(f.emptyTable && f.unseatedGuest && f.fourDigitNumber && f.linked);
    EXPECT_TRUE(f.beyondStandardGrid && f.banquet && f.withoutHeadTable && f.threePages);
    EXPECT_GT(f.smallEvents, kFamily / 2) << "mostly small events";
}

// Each event as the program holds one: the tables on boxes of the grid no other table takes,
// every guest at a seat of a table, one guest a seat, no two people of one name.
TEST(GeneratedEvents, EveryEventSeatsItsGuestsOnFreeSeatsOfItsTables) {
    for (int number = 1; number <= kFamily; ++number) {
        const printdemos::GeneratedEvent generated = generatedEvent(kSeed, number);
        SCOPED_TRACE(generated.description.toStdString());
        const benchmarks::LargeGridEvent plan = generated.demo.plan();
        const install::DemoEvent& e = plan.event;
        // Seats by table number, filled from the event's tables and then from the plan's counted
        // ones; the seating check below relies on both being in.
        std::map<int, int> seatsOf;
        std::set<std::pair<int, int>> boxes;
        for (const install::DemoTable& t : e.tables) {
            // Linked tables share one number and add up their seats: three parts of 12 make 36,
            // while six would make 72 and break the limit of 69.
            seatsOf[t.number] = t.linkCount * e.seatsPerTable;
            EXPECT_LE(seatsOf[t.number], 69) << "the store keeps 69 guests a table";
            // Each linked part takes a box of its own, down the rows for link type 3 and along the
            // columns otherwise. From row 4, column 2, three parts take rows 4 to 6 of column 2,
            // or columns 2 to 4 of row 4.
            for (int b = 0; b < t.linkCount; ++b) {
                const int row = t.gridRow + (t.linkType == 3 ? b : 0);
                const int column = t.gridColumn + (t.linkType == 3 ? 0 : b);
                EXPECT_TRUE(row >= 1 && row <= 15 && column >= 1 && column <= 9);
                EXPECT_TRUE(boxes.insert({row, column}).second) << "box taken twice";
            }
        }
        // Counted tables are numbered from 1 without gaps and hold one table's seats each; with a
        // count of 0 nothing is added.
        for (int t = 1; t <= plan.tables; ++t)
            seatsOf[t] = e.seatsPerTable;
        // The three pages' tables on boxes of their own.
        std::set<int> pageBoxes(plan.boxes.begin(), plan.boxes.end());
        // The set drops repeats, so equal sizes mean that no box is given twice.
        EXPECT_EQ(pageBoxes.size(), plan.boxes.size());
        // The set is ordered, so its first and last entries are the lowest and highest box. Three
        // grids of 135 boxes end at 405.
        if (!plan.boxes.empty()) {
            EXPECT_EQ(int(plan.boxes.size()), plan.tables);
            EXPECT_GE(*pageBoxes.begin(), 1);
            EXPECT_LE(*pageBoxes.rbegin(), 405);
        }
        EXPECT_LE(benchmarks::kPrincipals + int(e.guests.size()), 9996) << "the list's end";
        std::set<std::pair<int, int>> seats;
        QSet<QString> names;
        // The table is looked up before its seats are read, because the map's index operator would
        // add an unknown table with 0 seats. The assertion leaves only this lambda, so the
        // remaining people are still checked.
        const auto sit = [&](int table, int seat) {
            ASSERT_TRUE(seatsOf.contains(table)) << "table " << table;
            EXPECT_TRUE(seat >= 1 && seat <= seatsOf[table]) << table << "/" << seat;
            EXPECT_TRUE(seats.insert({table, seat}).second) << table << "/" << seat << " twice";
        };
        for (std::size_t p = 0; p < e.principals.size(); ++p)
            if (!e.principals[p].surname.isEmpty()) {
                // Principals and guests share one set of full names, so a guest may not repeat a
                // principal's name either; a shared surname alone is fine.
                EXPECT_FALSE(names.contains(e.principals[p].fullName()));
                names.insert(e.principals[p].fullName());
                if (e.principalSeats[p].table > 0)
                    sit(e.principalSeats[p].table, e.principalSeats[p].seat);
            }
        for (const install::DemoGuest& g : e.guests) {
            EXPECT_FALSE(names.contains(g.name.fullName())) << g.name.fullName().toStdString();
            names.insert(g.name.fullName());
            EXPECT_FALSE(g.name.surnameReading.isEmpty());
            if (g.table > 0) {
                EXPECT_EQ(g.attendance, u"○"_s);
                sit(g.table, g.seat);
            }
        }
    }
}

// A numbered given name of a guest known by family ("12") is no name part: the sheets' numbers
// would count as names.
TEST(GeneratedEvents, ANameOfDigitsAloneIsNoNamePart) {
    install::DemoEvent event;
    install::DemoGuest byFamily;
    byFamily.name = {u"森"_s, u"12"_s, u"モリ"_s, u"12"_s};
    install::DemoGuest named;
    named.name = {u"五十嵐"_s, u"拓也2"_s, u"イガラシ"_s, u"タクヤ2"_s};
    event.guests = {byFamily, named};
    const QStringList parts = printdemos::guestNameParts(event);
    // The given name made of digits alone is left out, while "拓也2", which only ends in a digit,
    // stays whole.
    EXPECT_FALSE(parts.contains(u"12"_s));
    EXPECT_TRUE(parts.contains(u"五十嵐"_s) && parts.contains(u"拓也2"_s));
    EXPECT_FALSE(printdemos::isNameWord(u"12"_s, parts));
    // A word still counts as a name with the honorific "様" attached to it.
    EXPECT_TRUE(printdemos::isNameWord(u"拓也2様"_s, parts));
}

} // namespace
