#include "features/datesettings/DateFormats.h"

#include "features/datesettings/Deadline.h"
#include "features/datesettings/FormatStamp.h"
#include "xl/format/SerialDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

double serialOf(int year, int month, int day) {
    return *xl::serialFromDate(year, month, day);
}

TEST(DateFormatCode, TheFirstCharacterOfTheLabelNamesTheFormatAndAnythingElseNamesFour) {
    const struct {
        QString label;
        int code;
    } cases[] = {
        {u"①yyyy年mm月dd日"_s, 1},
        {u"②"_s, 2},
        {u"③平成yy年mm月dd日"_s, 3},
        {u"④平成yy年m月d日"_s, 4},
        {u"⑤Hyy年mm月dd日"_s, 5},
        {u"⑥x"_s, 6},
        {u"⑦yyyy/mm/dd"_s, 7},
        {u"⑧yyyy/m/d"_s, 8},
        {QString(), 4},
        {u"⑨yyyy"_s, 4},
        {u"1yyyy"_s, 4},
        {u" ①"_s, 4},
        {u"⓪"_s, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatOfLabel(c.label), c.code) << c.label.toStdString();
    for (int code = 1; code <= kFormatCount; ++code)
        EXPECT_EQ(formatOfLabel(formatLabel(code)), code);
}

TEST(DateFormatCode, EraFormatsCarryTheJapaneseLocaleTagAndTheVariantsWrapThePlainFormat) {
    EXPECT_EQ(numberFormat(1), u"yyyy\"年\"mm\"月\"dd\"日\""_s);
    EXPECT_EQ(numberFormat(3), u"[$-411]ggge\"年\"mm\"月\"dd\"日\""_s);
    EXPECT_EQ(numberFormat(8), u"yyyy/m/d"_s);
    EXPECT_EQ(numberFormat(1, DateVariant::Deadline),
              u"\"入\"\"力\"\"締\"\"日\"!:yyyy\"年\"mm\"月\"dd\"日\""_s);
    EXPECT_EQ(numberFormat(1, DateVariant::Today), u"yyyy\"年\"mm\"月\"dd\"日\" \"現\"\"在\""_s);
    EXPECT_EQ(numberFormat(1, DateVariant::Reception),
              u"\"披露宴日\"!: yyyy\"年\"mm\"月\"dd\"日\""_s);
    EXPECT_EQ(numberFormat(6, DateVariant::Deadline),
              u"[$-411]\"入\"\"力\"\"締\"\"日\"!:ge\"年\"m\"月\"d\"日\""_s);
}

TEST(DateFormatRendering, EachFormatAcrossTheEras) {
    const double heisei = serialOf(2010, 5, 10);
    const double reiwa = serialOf(2024, 1, 5);
    const struct {
        int code;
        QString heisei;
        QString reiwa;
    } cases[] = {
        {1, u"2010年05月10日"_s, u"2024年01月05日"_s},
        {2, u"2010年5月10日"_s, u"2024年1月5日"_s},
        {3, u"平成22年05月10日"_s, u"令和6年01月05日"_s},
        {4, u"平成22年5月10日"_s, u"令和6年1月5日"_s},
        {5, u"H22年05月10日"_s, u"R6年01月05日"_s},
        {6, u"H22年5月10日"_s, u"R6年1月5日"_s},
        {7, u"2010/05/10"_s, u"2024/01/05"_s},
        {8, u"2010/5/10"_s, u"2024/1/5"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(displayDate(heisei, c.code), c.heisei) << c.code;
        EXPECT_EQ(displayDate(reiwa, c.code), c.reiwa) << c.code;
    }
    // The era changes on the day.
    EXPECT_EQ(displayDate(serialOf(2019, 4, 30), 4), u"平成31年4月30日"_s);
    EXPECT_TRUE(displayDate(serialOf(2019, 5, 1), 6).endsWith(u"年5月1日"));
    EXPECT_TRUE(displayDate(serialOf(2019, 5, 1), 6).startsWith(u"R"));
}

TEST(Deadline, DayCountsAsTypedAndTheDeadlineBeforeTheReception) {
    const double reception = serialOf(2010, 5, 10);
    const struct {
        QString typed;
        std::optional<int> days;
        QString deadline; // format ①; empty when the count is refused
    } cases[] = {
        {u"5"_s, 5, u"2010年05月05日"_s},      {u"-3"_s, -3, u"2010年05月13日"_s},
        {u"1.5"_s, 2, u"2010年05月08日"_s}, // a half goes to the even neighbour
        {u"2.5"_s, 2, u"2010年05月08日"_s},    {u" 7 "_s, 7, u"2010年05月03日"_s},
        {u"ab"_s, std::nullopt, QString()},    {QString(), std::nullopt, QString()},
        {u"99999"_s, std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dayCountOf(c.typed), c.days) << c.typed.toStdString();
        if (!c.days)
            continue;
        const std::optional<double> deadline = deadlineOf(reception, *c.days);
        ASSERT_TRUE(deadline);
        EXPECT_EQ(displayDate(*deadline, 1), c.deadline) << c.typed.toStdString();
    }
    EXPECT_FALSE(deadlineOf(10, 20)); // before the first day a date cell shows
}

} // namespace
} // namespace datesettings

namespace datesettings {
namespace {

TEST(FormatStamp, WorkbooksOlderThanFormat21AreRefused) {
    const struct {
        QString stamp;
        bool accepted;
    } cases[] = {
        {u"V2.03"_s, false}, {u"V2.10"_s, true}, {u"V4.0.0"_s, true}, {u"V4.1.2.0"_s, true},
        {QString(), false},  {u"V"_s, false},    {u"Vx.1"_s, false},  {u"V3"_s, true},
        {u"V2.1"_s, true},   {u"V1.9"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptsFormatStamp(c.stamp), c.accepted) << c.stamp.toStdString();
}

} // namespace
} // namespace datesettings
