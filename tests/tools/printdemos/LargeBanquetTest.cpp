// The banquet of 200 tables that festeria-print-demos and the printed sheets' goals print: 1,500
// guests seated seven or eight a table, the guests of honour at table 1, every name its own.

#include "tools/printdemos/LargeBanquet.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Both lists, the principals' seats and the guests, pass through the one `sit` lambda, so a place
// given to a guest of honour and again to a listed guest fails as a duplicate, just as two guests
// on one chair would.
TEST(LargeBanquet, FifteenHundredGuestsSitSevenOrEightAtEachOfTwoHundredTables) {
    const benchmarks::LargeGridEvent plan = printdemos::largeBanquet();
    EXPECT_EQ(plan.event.mode, installation::Mode::Banquet);
    EXPECT_EQ(plan.tables, 200);
    EXPECT_TRUE(plan.event.tables.empty()) << "the tables stand on the large grid";
    std::map<int, int> seated;
    std::set<std::pair<int, int>> seats;
    const auto sit = [&](int table, int seat) {
        ++seated[table];
        EXPECT_TRUE(seats.insert({table, seat}).second) << table << "/" << seat << " twice";
        EXPECT_GE(seat, 1);
        EXPECT_LE(seat, plan.event.seatsPerTable);
    };
    // A principal whose table is 0 is left out of the count, so the 1,500 below are people with a
    // place at a table.
    for (const install::DemoSeat& seat : plan.event.principalSeats)
        if (seat.table != 0) {
            EXPECT_EQ(seat.table, 1) << "the guests of honour sit at table 1";
            sit(seat.table, seat.seat);
        }
    for (const install::DemoGuest& guest : plan.event.guests) {
        EXPECT_EQ(guest.attendance, u"○"_s);
        sit(guest.table, guest.seat);
    }
    // `seats` holds distinct table and seat pairs, so a duplicate also lowers this total.
    EXPECT_EQ(int(seats.size()), 1500);
    // Together with the range check in the loop, 200 different table numbers within 1 to 200 mean
    // that no table is empty. With 1,500 seats and only sevens and eights allowed, exactly 100
    // tables seat eight and 100 seat seven (800 + 700).
    ASSERT_EQ(int(seated.size()), 200);
    for (const auto& [table, guests] : seated) {
        EXPECT_GE(table, 1);
        EXPECT_LE(table, 200);
        EXPECT_TRUE(guests == 7 || guests == 8) << "table " << table << ": " << guests;
    }
    EXPECT_EQ(plan.lastGuestNumber(), 4 + int(plan.event.guests.size()));
}

TEST(LargeBanquet, NoTwoGuestsShareANameAndEachNameHasItsReading) {
    const install::DemoEvent event = printdemos::largeBanquet().event;
    QSet<QString> names;
    // The principals' names go in first, so that a guest who repeats one of them fails too;
    // entries without a surname are skipped.
    for (const install::PersonName& principal : event.principals)
        if (!principal.surname.isEmpty())
            names.insert(principal.fullName());
    for (const install::DemoGuest& guest : event.guests) {
        // The look-up has to come before the insert, or each guest would find their own name.
        EXPECT_FALSE(names.contains(guest.name.fullName())) << guest.name.fullName().toStdString();
        names.insert(guest.name.fullName());
        EXPECT_FALSE(guest.name.surnameReading.isEmpty());
        EXPECT_FALSE(guest.name.givenNameReading.isEmpty());
    }
}

} // namespace
