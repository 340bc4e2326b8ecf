#include "features/drawingsettings/DrawingPanels.h"

#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace drawingsettings;
using F = PanelField;
using L = PanelList;

namespace {

// The installation's drawing defaults in millimetres.
DesignDefaults installationDefaults(int unit = 1) {
    DesignDefaults d{};
    d[1] = 8;
    d[2] = unit;
    d[3] = 3600;
    d[4] = 900;
    d[5] = 5000;
    d[6] = 1000;
    d[7] = 1500;
    d[8] = 2000;
    d[9] = 2000;
    d[10] = 1800;
    d[11] = 1800;
    d[12] = 900;
    d[14] = 3;
    d[15] = 3;
    d[16] = 2800;
    d[17] = 2800;
    d[18] = 450;
    d[19] = 450;
    return d;
}

class DrawingPanelsTest : public testing::Test {
protected:
    DrawingPanelsTest() { panels.start(installationDefaults(), 1, 2, 0, 0); }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    DrawingPanels panels;
};

TEST_F(DrawingPanelsTest, StartFillsBothSetsInMillimetresWithTheRoundLayouts) {
    EXPECT_EQ(panels.text(F::TakasagoW), u"3600"_s);
    EXPECT_EQ(panels.text(F::TblChokkeiHB), u"1800"_s);
    EXPECT_EQ(panels.text(F::CopyTblcntA), u"9"_s);
    EXPECT_EQ(panels.text(F::TblColorNoB), u"1"_s);
    EXPECT_EQ(panels.text(F::ChairColorNoB), u"2"_s);
    EXPECT_EQ(panels.listIndex(L::ChairArrB), 0);
    EXPECT_EQ(panels.list(L::ChairArrB).entries, roundChairOrders());
    EXPECT_EQ(panels.caption(u"LabelTblW"_s), u"直径"_s);
    EXPECT_TRUE(panels.pictureShown(u"ImageCircle"_s));
    EXPECT_FALSE(panels.field(F::RectTopB).visible);
    EXPECT_EQ(panels.variables().chairsPerTbl, 8);
    EXPECT_EQ(panels.caption(u"LabelUnitA1"_s), u"mm"_s);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

TEST(DrawingPanelsStart, AStoredUnitOfCentimetresShowsEveryLengthRescaled) {
    DrawingPanels panels;
    panels.start(installationDefaults(2), 1, 2, 0, 0);
    EXPECT_EQ(panels.text(F::TblWA), u"180"_s);
    EXPECT_EQ(panels.text(F::TakasagoW), u"360"_s);
    EXPECT_EQ(panels.text(F::TblMenA), u"8"_s); // counts are not lengths
    EXPECT_EQ(panels.variables().unitName, u"cm"_s);
    EXPECT_EQ(panels.caption(u"LabelUnit11"_s), u"cm"_s);
}

struct CountCase {
    int arrangement;
    QString columns, rows;
    QString expected;
};

class TableCount : public DrawingPanelsTest, public testing::WithParamInterface<CountCase> {};

TEST_P(TableCount, FollowsTheCopyCountsAndTheArrangement) {
    const CountCase& c = GetParam();
    for (const bool setB : {false, true}) {
        panels.setListIndex(setB ? L::CopyArrB : L::CopyArrA, c.arrangement);
        panels.setText(setB ? F::CopyXcntB : F::CopyXcntA, c.columns);
        panels.setText(setB ? F::CopyYcntB : F::CopyYcntA, c.rows);
        EXPECT_EQ(panels.text(setB ? F::CopyTblcntB : F::CopyTblcntA), c.expected)
            << (setB ? "set B" : "set A");
        EXPECT_EQ(panels.variables().copyArr, c.arrangement);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableCount,
    testing::Values(CountCase{0, u"5"_s, u"4"_s, u"20"_s}, CountCase{1, u"5"_s, u"4"_s, u"20"_s},
                    CountCase{2, u"5"_s, u"4"_s, u"18"_s}, CountCase{3, u"5"_s, u"4"_s, u"18"_s},
                    CountCase{2, u"5"_s, u"5"_s, u"23"_s}, CountCase{3, u"5"_s, u"5"_s, u"22"_s},
                    // the rows field emptied keeps the count of 5 × 3
                    CountCase{0, u"5"_s, u""_s, u"15"_s},
                    // a product above 32767 keeps the count of 200 × 3
                    CountCase{0, u"200"_s, u"200"_s, u"600"_s},
                    // text counts as 0; halves go to the even neighbour
                    CountCase{0, u"abc"_s, u"4"_s, u"0"_s},
                    CountCase{0, u"2.5"_s, u"4"_s, u"8"_s}));

TEST_F(DrawingPanelsTest, AnArrangementChosenWithoutRowsGivesNoTables) {
    panels.setText(F::CopyYcntA, QString());
    panels.setListIndex(L::CopyArrA, 2);
    EXPECT_EQ(panels.text(F::CopyTblcntA), u"0"_s);
}

TEST_F(DrawingPanelsTest, TheInclineStepBelongsToTheRowByRowArrangementOnly) {
    panels.setText(F::DeltaYB, u"120"_s);
    panels.setListIndex(L::CopyArrB, 1);
    EXPECT_EQ(panels.text(F::DeltaYB), u"0"_s);
    EXPECT_FALSE(panels.field(F::DeltaYB).visible);
    panels.setListIndex(L::CopyArrB, 0);
    EXPECT_TRUE(panels.field(F::DeltaYB).visible);
}

struct ChairsCase {
    PanelField field;
    QString text;
    bool refused;
};

class ChairsPerTable : public DrawingPanelsTest, public testing::WithParamInterface<ChairsCase> {};

TEST_P(ChairsPerTable, NeedsAtLeastOneChair) {
    const ChairsCase& c = GetParam();
    if (c.refused)
        prompt.answer(ui::Answer::Ok);
    panels.setText(c.field, c.text);
    if (c.refused) {
        EXPECT_EQ(prompt.messageTexts(), QStringList{u"テーブル１卓あたり椅子は１脚以上です。"_s});
        EXPECT_EQ(panels.variables().chairsPerTbl, 8);
    } else {
        EXPECT_TRUE(prompt.messageTexts().isEmpty());
        EXPECT_EQ(panels.variables().chairsPerTbl, c.text.toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChairsPerTable,
    testing::Values(ChairsCase{F::TblMenA, u"12"_s, false}, ChairsCase{F::TblMenB, u"6"_s, false},
                    ChairsCase{F::TblMenA, u"0"_s, true}, ChairsCase{F::TblMenB, u""_s, true},
                    ChairsCase{F::TblMenB, u"x"_s, true}, ChairsCase{F::TblMenA, u"-3"_s, true},
                    ChairsCase{F::TblMenA, u"40000"_s, true}));

TEST_F(DrawingPanelsTest, AGuideWritingSetBHoldsTheChairsCheck) {
    panels.setGuideParamSet(true);
    panels.setText(F::TblMenB, QString());
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

TEST_F(DrawingPanelsTest, SetAShapeSwitchesTheSizeFieldsAndTheChairOrders) {
    panels.setListIndex(L::TblShpA, 1);
    EXPECT_EQ(panels.caption(u"LabelTblWA"_s), u"横幅"_s);
    EXPECT_TRUE(panels.field(F::TblHA).visible);
    EXPECT_FALSE(panels.field(F::TblChokkeiWA).visible);
    EXPECT_EQ(panels.list(L::ChairArrA).entries, rectangularChairOrders());
    EXPECT_EQ(panels.listIndex(L::ChairArrA), 0);
    EXPECT_EQ(panels.variables().tblShpA, 1);

    panels.setText(F::TblChokkeiWA, u"1500"_s);
    panels.setListIndex(L::TblShpA, 0);
    EXPECT_EQ(panels.caption(u"LabelTblHA"_s), u"　"_s);
    EXPECT_EQ(panels.text(F::TblChokkeiHA), u"1500"_s);
    EXPECT_EQ(panels.list(L::ChairArrA).entries, roundChairOrders());
}

TEST_F(DrawingPanelsTest, ARectangularTableHasEndChairsOnlyWhenTheChairsGoRound) {
    panels.setListIndex(L::TblShpA, 1);
    panels.setListIndex(L::ChairArrA, 1);
    // The variable is the drawing's; only the order rule clears it.
    panels.setListIndex(L::ChairArrA, 3);
    EXPECT_EQ(panels.variables().chairsRight, 0);
    EXPECT_EQ(panels.variables().chairArrA, 3);
}

TEST_F(DrawingPanelsTest, RoundToRectangleShowsThePerSideCountsAndComputesTheChairs) {
    panels.setListIndex(L::TblShpB, 1);
    for (F f : {F::RectTopB, F::RectRightB, F::RectLeftB, F::RectDownB})
        EXPECT_TRUE(panels.field(f).visible);
    EXPECT_TRUE(panels.pictureShown(u"ImageRect"_s));
    EXPECT_FALSE(panels.pictureShown(u"ImageCircle"_s));
    EXPECT_EQ(panels.list(L::ChairArrB).entries, rectangularChairOrders());
    EXPECT_EQ(panels.listIndex(L::ChairArrB), 0);
    EXPECT_EQ(panels.text(F::TblMenB), u"8"_s);
    EXPECT_EQ(panels.field(F::TblMenB).look, FieldLook::Computed);
    EXPECT_TRUE(panels.field(F::TblMenB).locked);
    EXPECT_EQ(panels.text(F::RectDownB), u"4"_s);
    EXPECT_EQ(panels.variables().tblShpB, 1);
}

TEST_F(DrawingPanelsTest, SwitchesWithinAShapeClassChangeOnlyThePictures) {
    panels.setListIndex(L::TblShpB, 1);
    const QString chairs = panels.text(F::TblMenB);
    panels.setListIndex(L::TblShpB, 3);
    EXPECT_EQ(panels.text(F::TblMenB), chairs);
    EXPECT_EQ(panels.list(L::ChairArrB).entries, rectangularChairOrders());
    EXPECT_EQ(panels.variables().tblShpB, 3);
    panels.setListIndex(L::TblShpB, 0);
    panels.setListIndex(L::TblShpB, 4);
    EXPECT_TRUE(panels.pictureShown(u"ImageOct"_s));
    EXPECT_FALSE(panels.pictureShown(u"ImageCircle"_s));
    EXPECT_EQ(panels.field(F::TblMenB).look, FieldLook::Entry);
}

TEST_F(DrawingPanelsTest, AShapeSwitchWithCountsThatAreNoNumbersEndsWithAMessage) {
    panels.setText(F::CopyXcntB, u"x"_s);
    prompt.answer(ui::Answer::Ok);
    panels.setListIndex(L::TblShpB, 1);
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(prompt.messageTexts()[0].startsWith(u"文字が入力されているか"_s));
    EXPECT_FALSE(prompt.messageTexts()[0].contains(u"(汎用：椅子の配置数)"_s));
    EXPECT_EQ(panels.variables().tblShpB, 1);

    prompt.clear();
    panels.setText(F::CopyXcntB, u"3"_s);
    panels.setListIndex(L::TblShpB, 0);
    // The top count's rule computes -4 chairs, which the chairs' rule refuses.
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok);
    panels.setText(F::RectTopB, u"-2"_s);
    panels.setListIndex(L::TblShpB, 2);
    EXPECT_EQ(prompt.messageTexts().back(),
              u"０またはマイナス値は入力できません。\r\n\r\n(汎用：椅子の配置数)"_s);
}

struct OrderCase {
    QString chairs; // the chairs per table with "5.上側のみ" chosen first
    int order;
    QString top, bottom, right, left, total;
};

class ChairOrderB : public DrawingPanelsTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(ChairOrderB, SetsThePerSideCounts) {
    const OrderCase& c = GetParam();
    panels.setListIndex(L::TblShpB, 1);
    panels.setListIndex(L::ChairArrB, 4);
    panels.setText(F::RectTopB, c.chairs);
    panels.setListIndex(L::ChairArrB, c.order);
    EXPECT_EQ(panels.text(F::RectTopB), c.top);
    EXPECT_EQ(panels.text(F::RectDownB), c.bottom);
    EXPECT_EQ(panels.text(F::RectRightB), c.right);
    EXPECT_EQ(panels.text(F::RectLeftB), c.left);
    EXPECT_EQ(panels.text(F::TblMenB), c.total);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChairOrderB,
                         testing::Values(
                             // ten on top only split five and five between top and bottom
                             OrderCase{u"10"_s, 0, u"5"_s, u"5"_s, u"0"_s, u"0"_s, u"10"_s},
                             // seven halves to four (the even neighbour of 3.5), then eight chairs
                             OrderCase{u"7"_s, 3, u"4"_s, u"4"_s, u"0"_s, u"0"_s, u"8"_s},
                             OrderCase{u"10"_s, 5, u"0"_s, u"10"_s, u"0"_s, u"0"_s, u"10"_s},
                             OrderCase{u"10"_s, 4, u"10"_s, u"0"_s, u"0"_s, u"0"_s, u"10"_s}));

TEST_F(DrawingPanelsTest, TopOnlyPutsEveryChairOnTop) {
    panels.setListIndex(L::TblShpB, 1);
    panels.setText(F::RectRightB, u"1"_s); // 2 × 1 + 2 × 4
    ASSERT_EQ(panels.text(F::TblMenB), u"10"_s);
    panels.setListIndex(L::ChairArrB, 4);
    EXPECT_EQ(panels.text(F::RectTopB), u"10"_s);
    EXPECT_EQ(panels.text(F::RectDownB), u"0"_s);
    EXPECT_EQ(panels.text(F::RectRightB), u"0"_s);
    EXPECT_EQ(panels.text(F::RectLeftB), u"0"_s);
    EXPECT_EQ(panels.field(F::RectRightB).look, FieldLook::Following);
}

TEST_F(DrawingPanelsTest, TheRightCountGivesTheLeftAndTheChairs) {
    panels.setListIndex(L::TblShpB, 1);
    panels.setText(F::RectRightB, u"3"_s);
    EXPECT_EQ(panels.text(F::RectLeftB), u"3"_s);
    EXPECT_EQ(panels.text(F::TblMenB), u"14"_s);
    EXPECT_EQ(panels.variables().chairsRight, 3);

    panels.setListIndex(L::ChairArrB, 3);
    EXPECT_EQ(panels.text(F::RectRightB), u"0"_s);
    EXPECT_TRUE(panels.field(F::RectRightB).locked);

    panels.setListIndex(L::ChairArrB, 0);
    prompt.answer(ui::Answer::Ok);
    panels.setText(F::RectRightB, u"a"_s);
    EXPECT_EQ(prompt.messageTexts().size(), 1);
    panels.setText(F::RectRightB, QString());
    EXPECT_EQ(prompt.messageTexts().size(), 1); // an emptied field says nothing
}

TEST_F(DrawingPanelsTest, ClearingTheChairsOfARoundTableWarnsAtOnce) {
    prompt.answer(ui::Answer::Ok);
    panels.setText(F::TblMenB, QString());
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"テーブル１卓あたり椅子は１脚以上です。"_s});
}

struct UnitCase {
    int from, to;
    QString typed, shown;
};

class UnitSwitch : public DrawingPanelsTest, public testing::WithParamInterface<UnitCase> {};

TEST_P(UnitSwitch, RescalesEveryLengthAndNoCount) {
    const UnitCase& c = GetParam();
    panels.setListIndex(L::Unit, c.from);
    panels.setText(F::TblWB, c.typed);
    panels.setText(F::EndYorg, c.typed);
    panels.setText(F::TblRB, u"45"_s);
    panels.setListIndex(L::Unit, c.to);
    EXPECT_EQ(panels.text(F::TblWB), c.shown);
    EXPECT_EQ(panels.text(F::EndYorg), c.shown);
    EXPECT_EQ(panels.text(F::TblRB), u"45"_s);
    EXPECT_EQ(panels.text(F::CopyXcntA), u"3"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitSwitch,
    testing::Values(UnitCase{0, 1, u"1800"_s, u"180"_s}, UnitCase{0, 2, u"1800"_s, u"1.8"_s},
                    UnitCase{2, 0, u"1.8"_s, u"1800"_s}, UnitCase{0, 2, u"1236"_s, u"1.236"_s},
                    // metres are cut to the millimetre below, not rounded
                    UnitCase{1, 2, u"12.36"_s, u"0.123"_s}, UnitCase{0, 1, u"1236.4"_s, u"123.6"_s},
                    // empty and text fields stay, the others are still converted
                    UnitCase{0, 1, u""_s, u""_s}, UnitCase{0, 1, u"abc"_s, u"abc"_s},
                    // no unit chosen converts nothing
                    UnitCase{1, -1, u"180"_s, u"180"_s}));

TEST_F(DrawingPanelsTest, NoUnitKeepsTheUnitInForceForTheNextChoice) {
    panels.setListIndex(L::Unit, 1);
    panels.setListIndex(L::Unit, -1);
    EXPECT_EQ(panels.variables().unitNo, 1);
    EXPECT_EQ(panels.variables().unitName, u"cm"_s);
    panels.setListIndex(L::Unit, 0);
    EXPECT_EQ(panels.text(F::TblWA), u"1800"_s);
}

TEST_F(DrawingPanelsTest, WorkbookDefaultsLoadInMillimetresAndTakeTheStoredUnit) {
    panels.setListIndex(L::Unit, 2);
    DesignDefaults stored = installationDefaults(2);
    stored[11] = 2400;
    panels.loadDefaults(stored);
    EXPECT_EQ(panels.text(F::TblWA), u"240"_s);
    EXPECT_EQ(panels.text(F::TakasagoW), u"360"_s);
    EXPECT_EQ(panels.variables().unitNo, 1);
}

} // namespace
