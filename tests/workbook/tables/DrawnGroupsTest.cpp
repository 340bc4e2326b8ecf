#include "workbook/tables/DrawnGroups.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tables {
namespace {

TEST(DrawnGroups, ADrawnHeadTableIsTheFirstGroup) {
    EXPECT_EQ(drawnGroupName(drawingNumberOfTable(1, true)), u"Smb2"_s);
    EXPECT_EQ(drawnGroupName(drawingNumberOfTable(1, false)), u"Smb1"_s);
    EXPECT_EQ(drawnGroupName(drawingNumberOfTable(12, true)), u"Smb13"_s);
}

TEST(DrawnGroups, TheHeadTableSwitchFallsBackOnTheModeWhileItIsNotSet) {
    xl::Application app;
    auto attributes = app.addWorkbook()->sheet(1);
    const struct {
        xl::Value stored;
        bool wedding;
        bool banquet;
    } cases[] = {
        {xl::Value(), true, false},          {xl::Value(u""_s), true, false},
        {xl::Value(1.0), true, true},        {xl::Value(0.0), false, false},
        {xl::Value(u"0"_s), false, false},   {xl::Value(-1.0), true, true},
        {xl::Value(u"高砂"_s), true, false}, // no number: as never set
    };
    for (const auto& c : cases) {
        attributes->range(u"DC2").setStoredValue(c.stored);
        EXPECT_EQ(headTableSwitch(*attributes, false), c.wedding)
            << c.stored.toString().toStdString();
        EXPECT_EQ(headTableSwitch(*attributes, true), c.banquet)
            << c.stored.toString().toStdString();
    }
}

TEST(DrawnGroups, TheFirstDrawingRecordSaysWhetherSmb1IsAHeadTable) {
    xl::Application app;
    auto attributes = app.addWorkbook()->sheet(1);
    attributes->range(u"DC2").setValue(1.0);
    EXPECT_TRUE(headTableDrawnFirst(*attributes, false)); // nothing recorded: the switch
    attributes->range(u"A2").setValue(3.0);
    for (const auto& [mode, head] : {std::pair{u"Takasago"_s, true},
                                     {u"CTakasago"_s, true},
                                     {u"C"_s, false},
                                     {u"A"_s, false}}) {
        attributes->range(u"J6").setValue(mode);
        EXPECT_EQ(headTableDrawnFirst(*attributes, false), head) << mode.toStdString();
    }
    attributes->range(u"DC2").setValue(0.0);
    attributes->range(u"J6").setValue(u"CTakasago"_s);
    EXPECT_TRUE(headTableDrawnFirst(*attributes, true));
}

TEST(DrawnGroups, TheDrawnCountIsTheNumberInA2) {
    xl::Application app;
    auto attributes = app.addWorkbook()->sheet(1);
    EXPECT_EQ(drawnTableCount(*attributes), 0);
    attributes->range(u"A2").setValue(13.0);
    EXPECT_EQ(drawnTableCount(*attributes), 13);
    attributes->range(u"A2").setStoredValue(xl::Value(u"ﾃｰﾌﾞﾙ"_s));
    EXPECT_EQ(drawnTableCount(*attributes), 0);
}

} // namespace
} // namespace tables
