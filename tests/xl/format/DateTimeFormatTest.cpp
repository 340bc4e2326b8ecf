#include "FormatTestSupport.h"
#include "xl/format/NumberFormat.h"

#include <gtest/gtest.h>

using namespace xl;

namespace {

struct DateCase {
    const char16_t* code;
    double serial;
    const char16_t* shown;
};

void expectDatesShown(std::initializer_list<DateCase> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat(qs(c.code)).text(c.serial), qs(c.shown))
            << QString::fromUtf16(c.code).toStdString() << " with " << c.serial;
}

const double kFriday = serialOf(2024, 1, 5);
constexpr double kHalfPastTwelve = 12.5 / 24;

} // namespace

TEST(DateFormat, YearMonthDayAndWeekdays) {
    expectDatesShown({
        {u"yyyy/m/d", kFriday, u"2024/1/5"},
        {u"yyyy/mm/dd", kFriday, u"2024/01/05"},
        {u"yy-m-d", kFriday, u"24-1-5"},
        {u"m/d/yyyy", kFriday, u"1/5/2024"},
        {u"d-mmm-yy", kFriday, u"5-Jan-24"},
        {u"mmmm", kFriday, u"January"},
        {u"mmmmm", kFriday, u"J"},
        {u"ddd", kFriday, u"Fri"},
        {u"dddd", kFriday, u"Friday"},
        {u"aaa", kFriday, u"金"},
        {u"aaaa", kFriday, u"金曜日"},
        {u"m\"月\"d\"日\"(aaa)", kFriday, u"1月5日(金)"},
        {u"yyyy\"年\"m\"月\"d\"日\"", kFriday, u"2024年1月5日"},
        {u"yyyy年m月d日", kFriday, u"2024年1月5日"}, // unquoted kanji are literal too
        {u"[$-F800]dddd, mmmm dd, yyyy", kFriday, u"2024年1月5日"},
    });
}

TEST(DateFormat, TheFirstDaysOfTheDateSystem) {
    expectDatesShown({
        {u"yyyy/m/d", 0, u"1900/1/0"},
        {u"yyyy/m/d", 1, u"1900/1/1"},
        {u"yyyy/m/d", 60, u"1900/2/29"},
        {u"yyyy/m/d", 61, u"1900/3/1"},
        {u"ddd", 1, u"Sun"},
        {u"yyyy/m/d", 2958465, u"9999/12/31"},
    });
}

TEST(DateFormat, ValuesThatAreNoDateOverflow) {
    for (const double v : {-1.0, 2958466.0}) {
        const FormattedText f = NumberFormat(u"yyyy/m/d").format(v);
        EXPECT_TRUE(f.overflow) << v;
        EXPECT_EQ(f.text, qs(u"#"));
    }
}

// The era of a day, its year (1年 by default, 元年 under the gannen locale tag), across each
// change of era.
TEST(DateFormat, JapaneseErasAcrossEachChange) {
    constexpr auto kLong = u"ggge\"年\"m\"月\"d\"日\"";
    constexpr auto kGannen = u"[$-ja-JP-x-gannen]ggge\"年\"m\"月\"d\"日\"";
    expectDatesShown({
        {kLong, serialOf(1912, 7, 29), u"明治45年7月29日"},
        {kLong, serialOf(1912, 7, 30), u"大正1年7月30日"},
        {kLong, serialOf(1926, 12, 24), u"大正15年12月24日"},
        {kLong, serialOf(1926, 12, 25), u"昭和1年12月25日"},
        {kLong, serialOf(1989, 1, 7), u"昭和64年1月7日"},
        {kLong, serialOf(1989, 1, 8), u"平成1年1月8日"},
        {kLong, serialOf(2019, 4, 30), u"平成31年4月30日"},
        {kLong, serialOf(2019, 5, 1), u"令和1年5月1日"},
        {kGannen, serialOf(2019, 5, 1), u"令和元年5月1日"},
        {kGannen, serialOf(1989, 1, 8), u"平成元年1月8日"},
        {kGannen, serialOf(2020, 1, 1), u"令和2年1月1日"},
        {u"[$-411]ggge\"年\"m\"月\"d\"日\"", kFriday, u"令和6年1月5日"},
        {u"[$-411]ge.m.d", kFriday, u"R6.1.5"},
        {u"[$-ja-JP]ge.m.d", serialOf(1989, 1, 7), u"S64.1.7"},
        {u"gge", kFriday, u"令6"},
        {u"gee.mm.dd", kFriday, u"R06.01.05"},
        {u"ge\"年\"m\"月\"d\"日\"", serialOf(2019, 4, 30), u"H31年4月30日"},
        {u"[DBNum1]ggge\"年\"m\"月\"d\"日\"", serialOf(2024, 1, 25), u"令和六年一月二十五日"},
    });
}

// Date formats that the program puts on its date cells.
TEST(DateFormat, LabelledDateCells) {
    expectDatesShown({
        {u"\"入\"\"力\"\"締\"\"日\"!:ggge\"年\"m\"月\"d\"日\"", kFriday, u"入力締日:令和6年1月5日"},
        {u"ggge\"年\"m\"月\"d\"日\" \"現\"\"在\"", kFriday, u"令和6年1月5日 現在"},
        {u"\"披露宴日\"!: yyyy\"年\"mm\"月\"dd\"日\"", kFriday, u"披露宴日: 2024年01月05日"},
    });
}

TEST(TimeFormat, HoursMinutesSecondsAndHalfDays) {
    expectDatesShown({
        {u"h:mm", kHalfPastTwelve, u"12:30"},
        {u"hh:mm:ss", 1.5 / 24, u"01:30:00"},
        {u"h:mm AM/PM", 13.5 / 24, u"1:30 PM"},
        {u"h:mm AM/PM", 0, u"12:00 AM"},
        {u"h:mm am/pm", 13.5 / 24, u"1:30 PM"}, // in capitals however it is written
        {u"hh:mm Am/pM", 9.0 / 24, u"09:00 AM"},
        {u"h:mm A/P", 9.0 / 24, u"9:00 A"}, // the letter as written
        {u"h:mm a/p", 13.5 / 24, u"1:30 p"},
        {u"h\"時\"mm\"分\"", kHalfPastTwelve, u"12時30分"},
        {u"h\"時\"mm\"分\"ss\"秒\"", kHalfPastTwelve, u"12時30分00秒"},
        {u"yyyy/m/d h:mm", kFriday + kHalfPastTwelve, u"2024/1/5 12:30"},
        {u"mm:ss", 61.0 / 86400, u"01:01"},
        {u"m/d h:m", kFriday + (9 * 60 + 5) / 1440.0, u"1/5 9:5"},
        {u"[$-F400]h:mm:ss AM/PM", kHalfPastTwelve, u"12:30:00"},
    });
}

TEST(TimeFormat, ElapsedTimeAndFractionsOfSeconds) {
    expectDatesShown({
        {u"[h]:mm:ss", 1.5, u"36:00:00"},
        {u"[mm]:ss", 3660.0 / 86400, u"61:00"},
        {u"[s]", 90.0 / 86400, u"90"},
        {u"mm:ss.0", 62.35 / 86400, u"01:02.4"},
        {u"h:mm:ss.00", 1.25 / 86400, u"0:00:01.25"},
    });
}

// "m" right after a second is a minute, as after an hour; "h" and "s" after an elapsed hour or
// second count the same elapsed time (the spreadsheet application's stored values, and
// LibreOffice's).
TEST(TimeFormat, MinutesAfterSecondsAndUnitsAfterTheirElapsedCount) {
    constexpr double kTwelveEighteen = (12 * 60 + 18) / 1440.0;
    constexpr double kThirtySixHoursAndEighteen = 1.5 + 18 / 1440.0;
    expectDatesShown({
        {u"ss:mm", kTwelveEighteen, u"00:18"},
        {u"s m", kTwelveEighteen, u"0 18"},
        {u"s\"秒\"m\"分\"", kTwelveEighteen, u"0秒18分"},
        {u"yyyy/m/d", kFriday, u"2024/1/5"},       // a month still
        {u"ss \"at\" d/m", kFriday, u"00 at 5/1"}, // not right after the second
        {u"[h] h", kThirtySixHoursAndEighteen, u"36 36"},
        {u"[h]:hh", kThirtySixHoursAndEighteen, u"36:36"},
        {u"[h]:mm h", kThirtySixHoursAndEighteen, u"36:18 36"},
        {u"[s] ss", kThirtySixHoursAndEighteen, u"130680 130680"},
        {u"[s]:ss", kThirtySixHoursAndEighteen, u"130680:130680"},
        {u"[h] ss", kThirtySixHoursAndEighteen, u"36 00"}, // a second of its minute
        {u"h [h]", kThirtySixHoursAndEighteen, u"12 36"},  // an hour before it is the hour
    });
}

// The 1904 date system moves dates by 1,462 days, never a length of time.
TEST(TimeFormat, ElapsedTimeIsTheSameInEitherDateSystem) {
    for (const bool date1904 : {false, true}) {
        const auto shown = [date1904](const char16_t* code, double value) {
            return NumberFormat(qs(code)).text(value, date1904);
        };
        EXPECT_EQ(shown(u"[h]", 1.5), qs(u"36")) << date1904;
        EXPECT_EQ(shown(u"[m]", 1.5), qs(u"2160")) << date1904;
        EXPECT_EQ(shown(u"[s]", 1.5), qs(u"129600")) << date1904;
        EXPECT_EQ(shown(u"[h]:mm:ss.00", 0.5), qs(u"12:00:00.00")) << date1904;
        EXPECT_EQ(shown(u"[hh] \"hours\" mm", 1.25), qs(u"30 hours 00")) << date1904;
    }
    EXPECT_EQ(NumberFormat(u"yyyy/m/d").text(0.0, true), qs(u"1904/1/1"));
}

// Times round to the finest unit shown (the second, or its fraction) before their fields are
// taken, so a day's last half second shows as the next day's midnight.
TEST(TimeFormat, RoundsToTheSecond) {
    expectDatesShown({
        {u"h:mm:ss", 0.99999999, u"0:00:00"},
        {u"yyyy/m/d h:mm", kFriday + 0.9999999, u"2024/1/6 0:00"},
        {u"h:mm", 59.6 / 86400, u"0:01"},
        {u"h:mm", 59.4 / 86400, u"0:00"},
    });
}
