// ③ on a new event with the chairs per table typed into the layout settings, as a planner who
// wants tables of 12 types them: the seat-input sheet's blocks hold that many seats, each table
// block as high as its seat pairs need, and the arrangement dialog says which seats it builds.
// A table given 12 chairs of its own in the per-table settings keeps the event's seats on the
// sheet, and the planner is told so when the sheet is built (docs/decisions.md, "The seat-input
// sheet names the tables whose own chairs its blocks do not take").

#include "RoadWalk.h"
#include "features/drawingsettings/FrmTblInfo.h"
#include "features/tabledesign/FrmTblPlanEX1.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/GridBox.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testing_mainwindow;
using namespace testing_road;
using namespace Qt::StringLiterals;
using namespace binding::names;
using ui::Answer;

namespace {

constexpr int kBlockTables = 3;

class SeatsPerTableRoad : public MainRoadScreenshots, public ::testing::WithParamInterface<int> {};

TEST_P(SeatsPerTableRoad, TheBlocksHoldTheChairsTypedIntoTheSettings) {
    const int chairs = GetParam();
    start();
    createNewWorkbook();
    ASSERT_TRUE(edited());
    prompt.clear();
    int placed = 0;
    QString chairsLabel;
    whenShown<drawingsettings::FrmTblInfo>([&, this](drawingsettings::FrmTblInfo& settings) {
        typeTableCounts(settings, kBlockTables, chairs);
        whenShown<drawingsettings::FrmTblMax>(
            [](drawingsettings::FrmTblMax& choice) { press(choice, u"CommandOK"_s); });
        whenShown<tableplan::FrmTblPlan1V4>([&](tableplan::FrmTblPlan1V4& dialog) {
            chairsLabel = dialog.findChild<QLabel*>(u"LabelTblChair"_s)->text();
            for (int box = 2; box < 2 + kBlockTables; ++box)
                QTest::mouseClick(ui::findIndexed<ui::GridBox>(dialog, u"Text1"_s, box),
                                  Qt::LeftButton);
            placed = dialog.arrangement().grid().tableCount();
            // The generation confirmed, the drawing it offers declined; the end with the data
            // saved.
            prompt.answer(Answer::Ok).answer(Answer::No);
            press(dialog, u"CommandLayoutCreate2"_s);
            prompt.answer(Answer::Ok);
            press(dialog, u"CommandEnd"_s);
        });
        press(settings, u"FrmTblSettingOk"_s);
        if (settings.isVisible())
            press(settings, u"FrmTblSettingCancel"_s);
    });
    click(u"SetGuestTblCmd"_s);
    ASSERT_EQ(placed, kBlockTables);
    EXPECT_EQ(chairsLabel, u"( %1人掛)"_s.arg(chairs));
    EXPECT_EQ(edited()->sheet(kKihonWedding.toString())->range(u"I19"_s).value(),
              xl::Value(double(chairs)));
    EXPECT_EQ(edited()->sheet(kTblZokusei.toString())->range(u"L2"_s).value(),
              xl::Value(double(chairs)));

    // Each block: two header rows, its seat pairs at a pitch of 3, 5 or 6 rows, the closing row.
    for (int table = 1; table <= kBlockTables; ++table) {
        xl::Name* block = edited()->names().find(u"TblArea%1"_s.arg(table));
        ASSERT_TRUE(block) << table;
        const int pairRows = block->refersToRange().rowCount() - 3;
        EXPECT_TRUE(pairRows % (chairs / 2) == 0 && pairRows / (chairs / 2) >= 3 &&
                    pairRows / (chairs / 2) <= 6)
            << "table " << table << ": " << pairRows << " rows for " << chairs / 2 << " pairs";
        EXPECT_TRUE(seatCellOf(state, table, chairs)) << "table " << table;
    }
    EXPECT_TRUE(shownFaults().isEmpty()) << shownFaults().join(u'\n').toStdString();
}

class PerTableChairsRoad : public MainRoadScreenshots {};

TEST_F(PerTableChairsRoad, ATableOfMoreChairsThanItsBlockIsNamedWhenTheSheetIsBuilt) {
    start();
    createNewWorkbook();
    ASSERT_TRUE(edited());
    prompt.clear();
    QStringList built;
    QStringList rebuilt;
    whenShown<drawingsettings::FrmTblInfo>([&, this](drawingsettings::FrmTblInfo& settings) {
        typeTableCounts(settings, kBlockTables, 10);
        whenShown<drawingsettings::FrmTblMax>(
            [](drawingsettings::FrmTblMax& choice) { press(choice, u"CommandOK"_s); });
        whenShown<tableplan::FrmTblPlan1V4>([&](tableplan::FrmTblPlan1V4& dialog) {
            for (int box = 2; box < 2 + kBlockTables; ++box)
                QTest::mouseClick(ui::findIndexed<ui::GridBox>(dialog, u"Text1"_s, box),
                                  Qt::LeftButton);
            // The sheet built as it stands: no word beyond the build's own.
            prompt.answer(Answer::Ok).answer(Answer::No);
            press(dialog, u"CommandLayoutCreate2"_s);
            built = prompt.messageTexts();
            // Table 2 given 12 chairs in the per-table settings, typed and committed.
            whenShown<tabledesign::FrmTblPlanEX1>([](tabledesign::FrmTblPlanEX1& perTable) {
                auto* chairs = ui::findIndexed<QLineEdit>(perTable, u"TextChairCnt"_s, 2);
                ASSERT_NE(chairs, nullptr);
                chairs->selectAll();
                QTest::keyClicks(chairs, u"12"_s);
                press(perTable, u"CommandEnd"_s);
            });
            prompt.clear();
            prompt.answer(Answer::Ok); // saved before the per-table settings
            press(dialog, u"CommandTblLayoutKobetu"_s);
            // The sheet built again: the table's chairs named beside its seats.
            prompt.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::No);
            press(dialog, u"CommandLayoutCreate2"_s);
            rebuilt = prompt.messageTexts();
            prompt.answer(Answer::Ok);
            press(dialog, u"CommandEnd"_s);
        });
        press(settings, u"FrmTblSettingOk"_s);
        if (settings.isVisible())
            press(settings, u"FrmTblSettingCancel"_s);
    });
    click(u"SetGuestTblCmd"_s);
    EXPECT_EQ(edited()->sheet(kTblZokusei.toString())->range(u"CV7"_s).value(), xl::Value(12.0));
    const auto naming = [](const QStringList& texts) {
        return std::count_if(texts.begin(), texts.end(), [](const QString& text) {
            return text.contains(u"2番テーブル：椅子 12脚　→　席次入力 10席"_s);
        });
    };
    EXPECT_EQ(naming(built), 0) << built.join(u'\n').toStdString();
    EXPECT_EQ(naming(rebuilt), 1) << rebuilt.join(u'\n').toStdString();
    for (const QString& text : rebuilt)
        EXPECT_FALSE(text.contains(u"1番テーブル"_s) || text.contains(u"3番テーブル"_s))
            << text.toStdString();
    // The block keeps the event's ten seats.
    xl::Name* block = edited()->names().find(u"TblArea2"_s);
    ASSERT_TRUE(block);
    EXPECT_EQ((block->refersToRange().rowCount() - 3) % 5, 0);
    EXPECT_TRUE(shownFaults().isEmpty()) << shownFaults().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Chairs, SeatsPerTableRoad, ::testing::Values(8, 10, 12));

} // namespace
