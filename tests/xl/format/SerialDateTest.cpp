/*
 * Checks the conversions between day serials, calendar dates, weekdays and Japanese eras with
 * tables of known pairs. Dates are taken through the serial functions in both directions, so the
 * two must stay inverse to each other. ISO texts go through a parser that also takes the date
 * system, and era lookups return a pointer that is null when nothing matches. The tests share no
 * state and can run in any order.
 */
#include "xl/format/SerialDate.h"

#include "FormatTestSupport.h"
#include "xl/format/JapaneseEra.h"

#include <gtest/gtest.h>
#include <optional>

using namespace xl;

// Serial 60 stands for 1900-02-29, a day the real calendar lacks. Serial 61 is therefore
// 1900-03-01, and each later serial is one higher than a true count of days from 1900-01-01.
TEST(SerialDate, CountsTheFictitiousLeapDayOf1900) {
    const struct {
        int serial;
        CivilDate date;
    } cases[] = {
        {1, {1900, 1, 1}},     {59, {1900, 2, 28}},   {60, {1900, 2, 29}},       {61, {1900, 3, 1}},
        {45296, {2024, 1, 5}}, {43586, {2019, 5, 1}}, {2958465, {9999, 12, 31}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dateFromSerial(c.serial), c.date) << c.serial;
        EXPECT_EQ(serialFromDate(c.date.year, c.date.month, c.date.day), c.serial) << c.serial;
    }
    // Serial 0 reads as day 0 of January 1900.
    EXPECT_EQ(dateFromSerial(0), (CivilDate{1900, 1, 0}));
}

TEST(SerialDate, RefusesDaysThatDoNotExistOrCannotBeHeld) {
    EXPECT_FALSE(serialFromDate(2023, 2, 29));
    EXPECT_FALSE(serialFromDate(2024, 2, 30));
    EXPECT_FALSE(serialFromDate(2024, 13, 1));
    EXPECT_FALSE(serialFromDate(1899, 12, 31));
    EXPECT_FALSE(serialFromDate(10000, 1, 1));
    EXPECT_TRUE(serialFromDate(2024, 2, 29));
}

// The result runs from 0 for Sunday. Because of the extra day in 1900, weekdays agree with the
// real calendar only from serial 61: (61 - 1) % 7 = 4, a Thursday, while serial 1 gives Sunday for
// a real Monday.
TEST(SerialDate, WeekdaysStartWithSundayAtSerialOne) {
    EXPECT_EQ(weekdayFromSerial(1), 0);     // as the application counts 1900-01-01
    EXPECT_EQ(weekdayFromSerial(45296), 5); // 2024-01-05 was a Friday
    EXPECT_EQ(weekdayFromSerial(61), 4);    // 1900-03-01 was a Thursday
}

TEST(SerialDate, IsoDatesAndTimesOfTheFileFormat) {
    const struct {
        const char16_t* text;
        bool date1904;
        std::optional<double> serial;
    } cases[] = {
        {u"2024-01-05", false, 45296},
        {u"2024-01-05T18:00:00", false, 45296.75},
        {u"2024-01-05T06:00:00.5Z", false, 45296.25 + 0.5 / 86400},
        {u"2024-01-05T18:00:00+09:00", false, 45296.75}, // the zone is ignored
        {u"2024-01-05", true, 45296 - 1462},
        {u"1904-01-01", true, 0},
        {u"12:00:00", false, 0.5},
        {u"1899-12-31T06:00:00", false, 0.25},
        {u"1899-12-30T18:00:00", true, 0.75},
        {u"1900-02-29", false, 60},
        {u"1903-12-31", true, std::nullopt}, // before the 1904 system begins
        {u"2024-02-30", false, std::nullopt},
        {u"2024/01/05", false, std::nullopt},
        {u"2024-01-05T25:00:00", false, std::nullopt},
        {u"2024-01-05x", false, std::nullopt},
        {u"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto serial = serialFromIsoDateTime(qs(c.text), c.date1904);
        // Both sides must agree on presence before either optional is dereferenced below.
        ASSERT_EQ(serial.has_value(), c.serial.has_value()) << qs(c.text).toStdString();
        if (serial) {
            EXPECT_DOUBLE_EQ(*serial, *c.serial) << qs(c.text).toStdString();
        }
    }
}

// An era's first calendar year counts as year 1 however short it is, so 1989 is both 1989 - 1926 +
// 1 = 64 and year 1 of the next era. The full date decides which era applies.
TEST(JapaneseEra, ChangesOnTheFirstDayOfEachEra) {
    const struct {
        CivilDate date;
        const char16_t* era;
        int year;
    } cases[] = {
        {{1912, 7, 29}, u"明治", 45}, {{1912, 7, 30}, u"大正", 1}, {{1926, 12, 24}, u"大正", 15},
        {{1926, 12, 25}, u"昭和", 1}, {{1989, 1, 7}, u"昭和", 64}, {{1989, 1, 8}, u"平成", 1},
        {{2019, 4, 30}, u"平成", 31}, {{2019, 5, 1}, u"令和", 1},  {{2024, 1, 5}, u"令和", 6},
    };
    for (const auto& c : cases) {
        const JapaneseEra* era = eraOf(c.date);
        ASSERT_NE(era, nullptr);
        EXPECT_EQ(era->name.toString(), qs(c.era)) << c.date.year;
        EXPECT_EQ(era->yearOf(c.date.year), c.year) << c.date.year;
    }
    EXPECT_EQ(eraOf({1868, 9, 7}), nullptr);
}

TEST(JapaneseEra, IsFoundByLetterInEitherCaseOrByName) {
    EXPECT_EQ(eraByName(u"h")->name, u"平成");
    EXPECT_EQ(eraByName(u"R")->name, u"令和");
    EXPECT_EQ(eraByName(u"昭和")->letter, u"S");
    EXPECT_EQ(eraByName(u"X"), nullptr);
}
