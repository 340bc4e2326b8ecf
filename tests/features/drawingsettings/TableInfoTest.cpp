#include "features/drawingsettings/TableInfo.h"

#include "features/tableplan/ArrangementFixture.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"

using namespace Qt::StringLiterals;
using namespace drawingsettings;
using binding::names::kKankyou;
using binding::names::kKihonWedding;
using binding::names::kShikijo;
using binding::names::kTblZokusei;
using ui::Answer;

namespace {

const QString kTablesPositive = u"テーブルの数は正数に設定してください。"_s;
const QString kTablesWrong = u"テーブルの数を正しく設定してください。"_s;
const QString kTablesEmpty =
    u"初期値の設定を行いますので、再度、「決定」ボタンをクリックしてください。"_s;
const QString kChairsEven = u"椅子の数は偶数に設定してください。"_s;
const QString kChairsAtLeastTwo = u"椅子の数は２以上に設定してください。"_s;
const QString kChairsAtMostForty = u"椅子の数は４０以下に設定してください。"_s;
const QString kChairsWrong = u"椅子の数を正しく設定してください。"_s;

// The settings dialog's model over the arrangement tests' workbooks, the edited one bound as
// its opener binds it.
class TableInfoTest : public tableplan_testing::ArrangementTest {
protected:
    TableInfoTest() {
        bindings.hensyuuFileSet();
        sheet(kKihonWedding).range(u"I18").setValue(3);
        sheet(kKihonWedding).range(u"I19").setValue(8);
    }

    TableInfo model(TableInfo::Context context = {14, 3}) { return {bindings, design, context}; }

    // 決定 on the activated form with the counts typed.
    Decision decide(TableInfo& info, const QString& tables, const QString& chairs) {
        TableInfoForm form = *info.activate();
        form.tableCount = tables;
        form.chairCount = chairs;
        return info.decide(form, prompt);
    }

    SeatInputDesign design;
};

TEST_F(TableInfoTest, ActivationShowsTheWorkbookAndTheEnvironmentSettings) {
    sheet(kKihonWedding).range(u"D19").setLiteral(u"正餐型"_s);
    for (int row = 4; row <= 6; ++row)
        sheet(kShikijo).cells(row, 28).setValue(2 * row - 2);
    sheet(kShikijo).range(u"G322").setLiteral(u"ＯＮ"_s);
    sheet(kKankyou).range(u"D201").setValue(2);
    sheet(kKankyou).range(u"D202").setValue(2);
    sheet(kKankyou).range(u"D203").setValue(2);
    design.templateSet = 2;
    design.seatNumbers = 1;

    TableInfo info = model();
    const std::optional<TableInfoForm> form = info.activate();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->formalDinner);
    EXPECT_EQ(form->tableCount, u"3");
    EXPECT_EQ(form->chairCount, u"8");
    EXPECT_EQ(form->chairChoices, (QStringList{u"6"_s, u"8"_s, u"10"_s}));
    EXPECT_EQ(form->color, 2);
    EXPECT_EQ(form->rowsPerName, 2);
    EXPECT_EQ(form->giftSummaryWidth, 2);
    EXPECT_EQ(form->fontSet, 2);
    EXPECT_TRUE(design.readingRow);
    // A workbook without the seat display gets it, switched off.
    EXPECT_EQ(at(kTblZokusei, u"T1"), xl::Value(u"座席表示"_s));
    EXPECT_EQ(at(kTblZokusei, u"T2"), xl::Value(0));
    EXPECT_FALSE(form->seatNumbers);
    EXPECT_EQ(design.seatNumbers, 0);
}

TEST_F(TableInfoTest, ActivationDefaultsWhatTheWorkbooksLeaveOpen) {
    sheet(kKihonWedding).range(u"I18").setValue(QString());
    sheet(kKankyou).range(u"D201").setValue(7);
    sheet(kTblZokusei).range(u"T1").setLiteral(u"座席表示"_s);
    design.seatNumbers = 1;
    const std::optional<TableInfoForm> form = model().activate();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->formalDinner);
    EXPECT_EQ(form->tableCount, u"0");
    EXPECT_EQ(form->color, 1);
    EXPECT_EQ(form->rowsPerName, 1);
    EXPECT_TRUE(form->seatNumbers) << "the seat display keeps the choice of this run";
}

TEST_F(TableInfoTest, ActivationWithoutTheEditedWorkbookReleasesItQuietly) {
    bindings.hensyuuFileNothing();
    EXPECT_FALSE(model().activate());
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

struct TableCountCase {
    const char* name;
    QString tables;
    QString chairs;
    QStringList messages;
};

class CountChecksTest : public TableInfoTest,
                        public ::testing::WithParamInterface<TableCountCase> {};

TEST_P(CountChecksTest, RefusedCountsWriteNothingAndAcceptedOnesAreStored) {
    const TableCountCase& c = GetParam();
    for (qsizetype i = 0; i < c.messages.size(); ++i)
        prompt.answer(Answer::Ok);
    TableInfo info = model();
    const Decision decision = decide(info, c.tables, c.chairs);
    EXPECT_EQ(prompt.messageTexts(), c.messages);
    if (c.messages.isEmpty()) {
        EXPECT_EQ(decision.next, NextDialog::Arrangement);
        EXPECT_EQ(at(kKihonWedding, u"I18"), xl::Value(c.tables.toInt()));
        EXPECT_EQ(at(kKihonWedding, u"I19"), xl::Value(c.chairs.toInt()));
    } else {
        EXPECT_EQ(decision.next, NextDialog::None);
        EXPECT_EQ(at(kKihonWedding, u"I18"), xl::Value(3));
        EXPECT_EQ(at(kKihonWedding, u"I19"), xl::Value(8));
        EXPECT_TRUE(at(kTblZokusei, u"S1").isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountChecksTest,
    ::testing::Values(TableCountCase{"ZeroTables", u"0"_s, u"8"_s, {}},
                      TableCountCase{"NegativeTables", u"-1"_s, u"8"_s, {kTablesPositive}},
                      TableCountCase{"TablesNotANumber", u"abc"_s, u"8"_s, {kTablesWrong}},
                      TableCountCase{"TablesEmpty", QString(), u"8"_s, {kTablesEmpty}},
                      TableCountCase{"OneChair", u"5"_s, u"1"_s, {kChairsEven}},
                      TableCountCase{"FortyOneChairs", u"5"_s, u"41"_s, {kChairsEven}},
                      TableCountCase{"NoChairs", u"5"_s, u"0"_s, {kChairsAtLeastTwo}},
                      TableCountCase{"FortyTwoChairs", u"5"_s, u"42"_s, {kChairsAtMostForty}},
                      TableCountCase{"FortyChairs", u"5"_s, u"40"_s, {}},
                      TableCountCase{"TwoChairs", u"5"_s, u"2"_s, {}},
                      TableCountCase{"ChairsEmpty", u"5"_s, QString(), {kChairsWrong}},
                      TableCountCase{
                          "BothRefused", u"-1"_s, u"3"_s, {kTablesPositive, kChairsEven}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TableInfoTest, FormalDinnerIsRefusedOverADrawnLayoutUnlessTheWorkbookHadIt) {
    sheet(kTblZokusei).range(u"K2").setValue(5);
    prompt.answer(Answer::Ok);
    TableInfo info = model();
    TableInfoForm form = *info.activate();
    form.formalDinner = true;
    EXPECT_EQ(info.decide(form, prompt).next, NextDialog::None);
    EXPECT_FALSE(form.formalDinner) << "配列型&混合型 is selected again";
    EXPECT_TRUE(prompt.messageTexts().front().startsWith(u"既にテーブルが描画されているため"_s));
    EXPECT_TRUE(at(kTblZokusei, u"S1").isEmpty());

    // An older workbook that was laid out as a formal dinner passes once; the kind is passed.
    sheet(kKihonWedding).range(u"D19").setLiteral(u"正餐型"_s);
    form = *info.activate();
    EXPECT_TRUE(form.formalDinner);
    const Decision decision = info.decide(form, prompt);
    EXPECT_EQ(decision.next, NextDialog::Arrangement);
    EXPECT_EQ(decision.openMode, 1);
    EXPECT_TRUE(at(kKihonWedding, u"D19").isEmpty());
    EXPECT_FALSE(info.activate()->formalDinner);
}

TEST_F(TableInfoTest, ChangedChairCountOffersToChangeEveryTablesChairs) {
    const auto cv = [&](int table) {
        return at(kTblZokusei, u"CV%1"_s.arg(table + 5));
    };
    for (int t = 1; t <= 3; ++t)
        sheet(kTblZokusei).range(u"CV%1"_s.arg(t + 5)).setValue(8);
    TableInfo info = model();

    prompt.answer(Answer::No);
    decide(info, u"3"_s, u"10"_s);
    EXPECT_EQ(cv(1), xl::Value(8));

    sheet(kKihonWedding).range(u"I19").setValue(8);
    prompt.answer(Answer::Yes);
    decide(info, u"3"_s, u"10"_s);
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(cv(t), xl::Value(10)) << t;
    EXPECT_TRUE(cv(4).isEmpty());
    EXPECT_EQ(prompt.messageTexts().size(), 2);

    // The same count again, or tables without their own chairs: no question.
    decide(info, u"3"_s, u"10"_s);
    sheet(kTblZokusei).range(u"CV6").setValue(QString());
    decide(info, u"3"_s, u"12"_s);
    EXPECT_EQ(prompt.messageTexts().size(), 2);
}

TEST_F(TableInfoTest, DesignIsStoredInBothWorkbooksAndGivesItsCode) {
    TableInfo info = model();
    TableInfoForm form = *info.activate();
    form.color = 2;
    form.rowsPerName = 2;
    form.giftSummaryWidth = 2;
    form.fontSet = 2;
    form.seatNumbers = true;
    info.decide(form, prompt);
    EXPECT_EQ(design.design, 12);
    EXPECT_EQ(design.templateSet, 2);
    EXPECT_EQ(design.seatNumbers, 1);
    EXPECT_EQ(at(kTblZokusei, u"S1"), xl::Value(u"席次ｶﾗｰ"_s));
    EXPECT_EQ(at(kTblZokusei, u"S2"), xl::Value(2));
    EXPECT_EQ(at(kTblZokusei, u"T2"), xl::Value(1));
    EXPECT_EQ(at(kKankyou, u"D201"), xl::Value(2));
    EXPECT_EQ(at(kKankyou, u"D202"), xl::Value(2));
    EXPECT_EQ(at(kKankyou, u"D203"), xl::Value(2));
    EXPECT_FALSE(bindings.environment.isBound(binding::Sheet::Kankyou)) << "released again";

    // The custom colour, not offered, stays when the environment holds it.
    bindings.iniFileSet();
    sheet(kKankyou).range(u"D201").setValue(4);
    bindings.iniFileNothing();
    form = *info.activate();
    form.rowsPerName = 1;
    info.decide(form, prompt);
    EXPECT_EQ(design.color, 4);
    EXPECT_EQ(design.design, 4);
}

struct RoadCase {
    const char* name;
    int version;
    QString marker; // "6.式場・料理他" B324
    int rightmost;  // "8.ﾃｰﾌﾞﾙ属性" R3
    NextDialog next;
    int openMode;
};

class RoadTest : public TableInfoTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(RoadTest, DecisionOpensTheDialogOfTheVersionAndTheStoredGrid) {
    const RoadCase& c = GetParam();
    sheet(kShikijo).range(u"B324").setLiteral(c.marker);
    sheet(kTblZokusei).range(u"R3").setValue(c.rightmost);
    sheet(kKihonWedding).range(u"D19").setLiteral(u"配列型"_s);
    TableInfo info = model({c.version, 3});
    TableInfoForm form = *info.activate();
    form.formalDinner = true;
    const Decision decision = info.decide(form, prompt);
    EXPECT_EQ(decision.next, c.next);
    EXPECT_EQ(decision.openMode, c.openMode);
    // The formal-dinner choice passed on every road clears the older workbooks' kind cell.
    EXPECT_TRUE(at(kKihonWedding, u"D19").isEmpty());
}

// The seat display shown is the choice of this run, not the workbook's T2, and 決定 writes it.
TEST_F(TableInfoTest, AStoredSeatDisplayIsNotReadBack) {
    sheet(kTblZokusei).range(u"T1").setValue(u"座席表示"_s);
    sheet(kTblZokusei).range(u"T2").setValue(1);
    design.seatNumbers = 0;
    TableInfo info = model();
    TableInfoForm form = *info.activate();
    EXPECT_FALSE(form.seatNumbers);
    EXPECT_EQ(design.seatNumbers, 0);
    info.decide(form, prompt);
    EXPECT_EQ(at(kTblZokusei, u"T2"), xl::Value(0));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RoadTest,
    // The application's version plays no part: the engine's sheets hold the large grid.
    ::testing::Values(
        RoadCase{"OlderApplication", 11, u"分類"_s, 12, NextDialog::LargeGrid, 1},
        RoadCase{"OlderApplicationStandardGrid", 11, u"分類"_s, 9, NextDialog::ScreenChoice, 1},
        RoadCase{"WideStoredGrid", 14, u"分類"_s, 12, NextDialog::LargeGrid, 1},
        RoadCase{"StandardStoredGrid", 14, u"分類"_s, 9, NextDialog::ScreenChoice, 1},
        RoadCase{"WorkbookWithoutClassifications", 14, QString(), 12, NextDialog::Arrangement, 1}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
