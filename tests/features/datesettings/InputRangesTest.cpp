#include "features/datesettings/InputRanges.h"

#include "features/datesettings/HistoryBlock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datesettings {
namespace {

TEST(GuestListInputRanges, EachVariantWithAndWithoutTheTableNameColumn) {
    const struct {
        QString code;
        bool tableName;
        bool banquet;
        QStringList ranges;
    } cases[] = {
        // The standard list: no groups.
        {u"0"_s,
         false,
         false,
         {u"C8:C1003"_s, u"D4:E1003"_s, u"F8:F1003"_s, u"G4:G1003"_s, u"H6:H1003"_s, u"I8:I1003"_s,
          u"J4:O1003"_s, u"P8:P1003"_s, u"Q6:Q1003"_s, u"R4:W1003"_s, u"AG4:AJ1003"_s}},
        // The table-name column moves the columns from the table number on.
        {u"0"_s,
         true,
         false,
         {u"C8:C1003"_s, u"D4:E1003"_s, u"F8:F1003"_s, u"G4:G1003"_s, u"H6:H1003"_s, u"I8:I1003"_s,
          u"J4:O1003"_s, u"P8:P1003"_s, u"Q6:Q1003"_s, u"R4:W1003"_s, u"AH4:AK1003"_s}},
        // The banquet's guests of honour take input in every field of their rows.
        {u"0"_s,
         false,
         true,
         {u"C8:C1003"_s, u"D4:E1003"_s, u"F8:F1003"_s, u"G4:W1003"_s, u"AG4:AJ1003"_s}},
        // Group A (birth date) before the relatives mark.
        {u"1"_s,
         false,
         false,
         {u"C8:C1003"_s, u"D4:E1003"_s, u"F8:F1003"_s, u"G4:J1003"_s, u"K6:K1003"_s, u"L8:L1003"_s,
          u"M4:R1003"_s, u"S8:S1003"_s, u"T6:T1003"_s, u"U4:Z1003"_s, u"AJ4:AM1003"_s}},
        // Group C takes the room column and two more.
        {u"30"_s,
         false,
         false,
         {u"C8:C1003"_s, u"D4:E1003"_s, u"F8:F1003"_s, u"G4:G1003"_s, u"H6:H1003"_s, u"I8:I1003"_s,
          u"J4:O1003"_s, u"P8:P1003"_s, u"Q6:Q1003"_s, u"R4:Y1003"_s, u"AI4:AL1003"_s}},
        // The installation's masters: every group and the table-name column.
        {u"51"_s,
         true,
         false,
         {u"C8:C1003"_s, u"D4:E1003"_s, u"F8:F1003"_s, u"G4:J1003"_s, u"K6:K1003"_s, u"L8:L1003"_s,
          u"M4:U1003"_s, u"V8:V1003"_s, u"W6:W1003"_s, u"X4:AE1003"_s, u"AP4:AS1003"_s}},
        {u"51"_s,
         false,
         true,
         {u"C8:C1003"_s, u"D4:E1003"_s, u"F8:F1003"_s, u"G4:AE1003"_s, u"AO4:AR1003"_s}},
    };
    for (const auto& c : cases) {
        const std::optional<QStringList> ranges =
            guestListInputRanges(c.code, c.tableName, c.banquet);
        ASSERT_TRUE(ranges) << c.code.toStdString();
        EXPECT_EQ(*ranges, c.ranges)
            << c.code.toStdString() << " table name " << c.tableName << " banquet " << c.banquet;
    }
}

TEST(GuestListInputRanges, EveryVariantHasItsGroupsAndTheCodesCompareExactly) {
    for (const QString& code : {u"20"_s, u"21"_s, u"31"_s, u"50"_s})
        EXPECT_TRUE(guestListInputRanges(code, false, false)) << code.toStdString();
    for (const QString& code : {u"2"_s, u"051"_s, u" 51"_s, QString(), u"52"_s})
        EXPECT_FALSE(guestListInputRanges(code, true, false)) << code.toStdString();
}

TEST(HistoryRanges, TheRowsAroundTheSeatAreaAsTheLastLineStands) {
    // No line yet: every history row is unwritten.
    EXPECT_EQ(historyRanges(29), (QStringList{u"B30:J62"_s, u"B5101:J5244"_s}));
    EXPECT_EQ(unwrittenHistoryRanges(29), (QStringList{u"B30:J62"_s, u"B5101:J5244"_s}));
    EXPECT_TRUE(historyLineRanges(29).isEmpty());
    EXPECT_EQ(unwrittenHistoryRanges(40), (QStringList{u"B41:J62"_s, u"B5101:J5244"_s}));
    EXPECT_EQ(historyLineRanges(40), (QStringList{u"B30:J40"_s}));
    // The upper rows full: the lines go on below the seat area.
    EXPECT_EQ(unwrittenHistoryRanges(62), (QStringList{u"B5101:J5244"_s}));
    EXPECT_EQ(historyLineRanges(62), (QStringList{u"B30:J62"_s}));
    EXPECT_EQ(unwrittenHistoryRanges(5200), (QStringList{u"B5201:J5244"_s}));
    EXPECT_EQ(historyLineRanges(5200), (QStringList{u"B30:J62"_s, u"B5101:J5200"_s}));
    // Past the laid-out rows: every line counts, and nothing is left unwritten.
    EXPECT_TRUE(unwrittenHistoryRanges(6267).isEmpty());
    EXPECT_EQ(historyRanges(6267), (QStringList{u"B30:J62"_s, u"B5101:J6267"_s}));
}

TEST(FirstSheetInputRanges, TheBanquetsNameOnlyInBanquetMode) {
    EXPECT_FALSE(firstSheetInputRanges(false).contains(u"C2"_s));
    EXPECT_TRUE(firstSheetInputRanges(true).contains(u"C2"_s));
    EXPECT_TRUE(firstSheetInputRanges(false).contains(u"B22:J27"_s));
}

} // namespace
} // namespace datesettings
