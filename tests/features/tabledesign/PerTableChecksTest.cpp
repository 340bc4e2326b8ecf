// The checks of the per-table settings: single boxes as they lose the focus, and the page check
// that guards the page switch, the copy and the commit.

#include "TableDesignFixture.h"
#include "features/tabledesign/TableFamilies.h"

using namespace Qt::StringLiterals;
using namespace tabledesign;
using ui::Answer;

namespace {

using namespace tabledesign_testing::messages;

using tabledesign_testing::PerTableTest;

const QString kRectangle = u"2.矩形テーブル"_s;
const QString kRound = u"1.丸テーブル"_s;
const QString kOctagon = u"5.八角形テーブル"_s;

struct RowInput {
    QString shape = u"1.丸テーブル"_s;
    QString chairs = u"8"_s;
    QString side = u"0"_s;
    QString width = u"1200"_s;
    QString depth = u"1200"_s;
    QString angle = u"0"_s;
};

void put(PerTableSettings& m, int r, const RowInput& in) {
    PerTableRow& row = m.row(r);
    row.shape = in.shape;
    row.shapeIndex = shapeIndex(in.shape);
    row.chairs = in.chairs;
    row.sideChairs = in.side;
    row.width = in.width;
    row.depth = in.depth;
    row.angle = in.angle;
}

struct FieldCase {
    const char* name;
    FieldKind kind;
    RowInput input;
    PerTableControl box;
    QColor color;
    QStringList messages;
    bool inputError;
};

class FieldCheckTest : public PerTableTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldCheckTest, PaintsTheBoxAndShowsItsMessage) {
    const FieldCase& c = GetParam();
    giveTables(3);
    PerTableSettings& m = loaded();
    put(m, 2, c.input);
    okBoxes(int(c.messages.size()));
    m.fieldCheck(2, c.kind);
    EXPECT_EQ(m.boxColor(c.box, 2), c.color);
    EXPECT_EQ(prompt.messageTexts(), c.messages);
    EXPECT_EQ(m.inputError(), c.inputError);
}

const QString kNaN = u"数値を正しく入力してください。"_s;

INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldCheckTest,
    ::testing::Values(
        FieldCase{
            "seats2", FieldKind::Seats, {.chairs = u"2"_s}, TextChairCnt, kEntryColor, {}, false},
        FieldCase{
            "seats40", FieldKind::Seats, {.chairs = u"40"_s}, TextChairCnt, kEntryColor, {}, false},
        FieldCase{"seats1",
                  FieldKind::Seats,
                  {.chairs = u"1"_s},
                  TextChairCnt,
                  kFailedColor,
                  {u"椅子の数は　２以上　に設定してください。"_s},
                  true},
        FieldCase{"seats41",
                  FieldKind::Seats,
                  {.chairs = u"41"_s},
                  TextChairCnt,
                  kFailedColor,
                  {u"椅子の数は　４０以下　に設定してください。"_s},
                  true},
        FieldCase{"seatsEmpty",
                  FieldKind::Seats,
                  {.chairs = u""_s},
                  TextChairCnt,
                  kFailedColor,
                  {kNaN},
                  true},
        FieldCase{"side5of10",
                  FieldKind::SideSeats,
                  {.chairs = u"10"_s, .side = u"5"_s},
                  TextChairRightCnt,
                  kEntryColor,
                  {},
                  false},
        FieldCase{"side6of10",
                  FieldKind::SideSeats,
                  {.chairs = u"10"_s, .side = u"6"_s},
                  TextChairRightCnt,
                  kFailedColor,
                  {u"縦サイドの椅子の数は　総数の半分以下　に設定してください。"_s},
                  true},
        FieldCase{"squareRectangle",
                  FieldKind::Shape,
                  {.shape = u"2.矩形テーブル"_s, .width = u"120"_s, .depth = u"120"_s},
                  TextX,
                  kFailedColor,
                  {},
                  false},
        FieldCase{"landscapeRectangle",
                  FieldKind::Shape,
                  {.shape = u"2.矩形テーブル"_s, .width = u"180"_s, .depth = u"120"_s},
                  TextX,
                  kEntryColor,
                  {},
                  false},
        FieldCase{"widthZero",
                  FieldKind::Width,
                  {.width = u"0"_s},
                  TextX,
                  kFailedColor,
                  {u"テーブルの幅は　正の数　に設定してください。"_s},
                  true},
        FieldCase{"depthNegative",
                  FieldKind::Depth,
                  {.width = u"100"_s, .depth = u"-1"_s},
                  TextY,
                  kFailedColor,
                  {u"テーブルの縦の長さは　正の数　に設定してください。"_s},
                  true},
        FieldCase{
            "angle360", FieldKind::Angle, {.angle = u"360"_s}, TextAngle, kEntryColor, {}, false},
        FieldCase{"angleMinus360",
                  FieldKind::Angle,
                  {.angle = u"-360"_s},
                  TextAngle,
                  kEntryColor,
                  {},
                  false},
        FieldCase{"angle360_5",
                  FieldKind::Angle,
                  {.angle = u"360.5"_s},
                  TextAngle,
                  kFailedColor,
                  {u"角度は　－３６０～３６０　に設定してください。"_s},
                  true},
        FieldCase{"angleMinus400",
                  FieldKind::Angle,
                  {.angle = u"-400"_s},
                  TextAngle,
                  kFailedColor,
                  {u"角度は　－３６０～３６０　に設定してください。"_s},
                  true},
        FieldCase{"angleLetters",
                  FieldKind::Angle,
                  {.angle = u"abc"_s},
                  TextAngle,
                  kFailedColor,
                  {kNaN},
                  true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PerTableTest, ACorrectedSeatBoxGetsItsEntryColourBack) {
    giveTables(1);
    PerTableSettings& m = loaded();
    put(m, 1, {.chairs = u"10"_s, .side = u"6"_s});
    okBoxes(1);
    m.fieldCheck(1, FieldKind::SideSeats);
    ASSERT_EQ(m.boxColor(TextChairRightCnt, 1), kFailedColor);
    m.row(1).sideChairs = u"5"_s;
    m.fieldCheck(1, FieldKind::SideSeats);
    EXPECT_EQ(m.boxColor(TextChairRightCnt, 1), kEntryColor);
    EXPECT_FALSE(m.inputError());
}

TEST_F(PerTableTest, TheHeadTableAndSpacingBoxesCheckTheirValues) {
    giveTables(1);
    PerTableSettings& m = loaded();
    okBoxes(4);
    m.head().seats = u"3"_s;
    m.fieldCheck(0, FieldKind::HeadSeats);
    EXPECT_EQ(m.boxColor(TextTakasago), kEntryColor);
    m.head().seats = u"1"_s;
    m.fieldCheck(0, FieldKind::HeadSeats);
    EXPECT_EQ(m.boxColor(TextTakasago), kFailedColor);
    m.head().spacingY = u"0"_s;
    m.fieldCheck(0, FieldKind::SpacingY);
    m.head().gap = u"-5"_s;
    m.fieldCheck(0, FieldKind::HeadGap);
    EXPECT_EQ(
        prompt.messageTexts(),
        (QStringList{
            u"高砂の人数は　２　または　４　にしてください。"_s,
            u"テーブルのＹ方向の間隔は　正の数　に設定してください。"_s,
            u"エラーが見つかりましたので修正してください。"_s,
            u"メインテーブルとゲストテーブルとのは間隔は　正の数に　に設定してください。"_s}));
    EXPECT_EQ(m.boxColor(TextBoxTakasagoSpYA), kFailedColor);
}

TEST_F(PerTableTest, APortraitTableTurnsOnYes) {
    giveTables(1);
    PerTableSettings& m = loaded();
    put(m, 1, {.shape = kRectangle, .width = u"80"_s, .depth = u"180"_s});
    prompt.answer(Answer::Yes);
    m.fieldCheck(1, FieldKind::Depth);
    EXPECT_EQ(m.row(1).width, u"180");
    EXPECT_EQ(m.row(1).depth, u"80");
    EXPECT_EQ(m.row(1).angle, u"90");
    ASSERT_EQ(prompt.records().size(), 1u);
    EXPECT_EQ(prompt.records()[0].buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(prompt.records()[0].text.endsWith(u"\r\n\r\n自動変更してよろしいですか？"));
}

TEST_F(PerTableTest, SizeHintsCompareWithTheSpacingOfTheLoading) {
    giveTables(1); // spacing X 2500, Y 2400
    PerTableSettings& m = loaded();
    m.head().spacingX = u"9000"_s; // edited here: the hints still compare with the loading's
    put(m, 1, {.shape = kRectangle, .width = u"2600"_s, .depth = u"100"_s, .angle = u"0"_s});
    m.fieldCheck(1, FieldKind::Width);
    EXPECT_EQ(m.hint(), u"テーブルの横幅がＸ方向のテーブル間隔より広い可能性があります。");
    put(m, 1, {.shape = kRectangle, .width = u"2450"_s, .depth = u"100"_s, .angle = u"90"_s});
    m.fieldCheck(1, FieldKind::Width);
    EXPECT_EQ(m.hint(), u"テーブルの縦サイズがＹ方向のテーブル間隔より広い可能性があります。");
    EXPECT_EQ(view.beeps, (QStringList{u"plain"_s, u"plain"_s}));
}

TEST_F(PerTableTest, ShapeBoxHintsAtASquareRectangleAndClearsForALandscapeOne) {
    giveTables(1);
    PerTableSettings& m = loaded();
    put(m, 1, {.shape = kRectangle, .width = u"120"_s, .depth = u"120"_s});
    m.shapeLeft(1);
    EXPECT_EQ(m.hint(), u"横長のテーブルの時は、横幅 を大きくしてください。");
    EXPECT_EQ(view.beeps, QStringList{u"hand"_s});
    m.row(1).width = u"180"_s;
    m.shapeLeft(1);
    EXPECT_TRUE(m.hint().isEmpty());
}

TEST_F(PerTableTest, AShapeChangeRelistsArrangementsAndKeepsOnlyItsFamilysEntries) {
    giveTables(1);
    shared.tables[1].chairArrangement = u"2.反時計回り"_s;
    PerTableSettings& m = loaded();
    put(m, 1, {.shape = kRectangle, .width = u"1800"_s, .depth = u"900"_s});
    m.shapeLeft(1);
    EXPECT_EQ(m.row(1).arrangements.size(), 6);
    EXPECT_EQ(m.row(1).arrangement, u"1.左→右");
    EXPECT_EQ(m.working()[1].shape, kRectangle);
    m.arrangementLeft(1);
    EXPECT_EQ(m.working()[1].chairArrangement, u"1.左→右");
}

struct EmptiedArrangement {
    QString shape;
    QString becomes;
};

TEST_F(PerTableTest, AnEmptiedArrangementBecomesItsFamilysClockwiseEntry) {
    const EmptiedArrangement cases[] = {
        {kRectangle, u"2.時計回り"_s}, {kRound, u"1.時計回り"_s}, {kOctagon, u"1.時計回り"_s}};
    giveTables(1);
    PerTableSettings& m = loaded();
    for (const EmptiedArrangement& c : cases) {
        put(m, 1, {.shape = c.shape});
        m.row(1).arrangement.clear();
        m.fieldCheck(1, FieldKind::Arrangement);
        EXPECT_EQ(m.row(1).arrangement, c.becomes) << c.shape.toStdString();
        EXPECT_TRUE(arrangementList(shapeIndex(c.shape)).contains(m.row(1).arrangement));
    }
}

// The page check ---------------------------------------------------------------------------------

struct PageCase {
    const char* name;
    RowInput input;
    QString unit;
    QStringList messages; // in order; the error count's summary included
    bool passes;
};

class PageCheckTest : public PerTableTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageCheckTest, CountsTheErrorsOfThePage) {
    const PageCase& c = GetParam();
    context.unitName = c.unit;
    giveTables(1);
    PerTableSettings& m = loaded();
    put(m, 1, c.input);
    okBoxes(int(c.messages.size()));
    EXPECT_EQ(m.pageInputCheck(), c.passes);
    EXPECT_EQ(prompt.messageTexts(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PageCheckTest,
    ::testing::Values(
        PageCase{"roundUnequal",
                 {.width = u"120"_s, .depth = u"100"_s},
                 u"mm"_s,
                 {kSquare, errors(1)},
                 false},
        PageCase{"round350cmWarnsInCm",
                 {.width = u"350"_s, .depth = u"350"_s},
                 u"cm"_s,
                 {kThreeMetres},
                 true},
        PageCase{"round3500mmWarnsInMm",
                 {.width = u"3500"_s, .depth = u"3500"_s},
                 u"mm"_s,
                 {kThreeMetres},
                 true},
        PageCase{
            "round1200mmDoesNotWarn", {.width = u"1200"_s, .depth = u"1200"_s}, u"mm"_s, {}, true},
        PageCase{"roundAngle45Warns", {.angle = u"45"_s}, u"mm"_s, {kAngleWarn}, true},
        PageCase{"roundAngleMinus45", {.angle = u"-45"_s}, u"mm"_s, {}, true},
        PageCase{
            "rectangleOddSeats",
            {.shape = u"3.角まるめテーブル"_s,
             .chairs = u"9"_s,
             .width = u"1800"_s,
             .depth = u"900"_s},
            u"mm"_s,
            {u"テーブルの形状が、矩形、角まるめ、丸長　の時には、椅子の総数は　偶数の値　に設定してください。"_s,
             errors(1)},
            false},
        PageCase{"typedShapeSkipsTheEvenRule",
                 {.shape = u"楕円"_s, .chairs = u"9"_s, .width = u"1800"_s, .depth = u"900"_s},
                 u"mm"_s,
                 {},
                 true},
        PageCase{"seatsOneAndSideTooMany",
                 {.chairs = u"1"_s, .side = u"1"_s},
                 u"mm"_s,
                 {u"椅子の数は　２以上　に設定してください。"_s,
                  u"縦サイドの椅子の数は　総数の半分以下　に設定してください。"_s, errors(2)},
                 false},
        PageCase{"seatsLetter",
                 {.chairs = u"a"_s},
                 u"mm"_s,
                 {u"数値を正しく入力してください。"_s},
                 false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PerTableTest, AFailedSeatBoxStaysMarkedAfterTheLaterRuleOfItsStepPasses) {
    giveTables(1);
    PerTableSettings& m = loaded();
    put(m, 1, {.chairs = u"1"_s});
    okBoxes(2);
    EXPECT_FALSE(m.pageInputCheck());
    EXPECT_EQ(m.boxColor(TextChairCnt, 1), kFailedColor);
}

TEST_F(PerTableTest, AnEmptyShapeIsCheckedAsARoundTable) {
    giveTables(1);
    PerTableSettings& m = loaded();
    put(m, 1, {.shape = u""_s, .width = u"120"_s, .depth = u"100"_s});
    okBoxes(2);
    EXPECT_FALSE(m.pageInputCheck());
    EXPECT_EQ(m.row(1).shape, kRound);
    EXPECT_EQ(prompt.messageTexts().front(), kSquare);
}

TEST_F(PerTableTest, WithoutTablesThePageCheckPassesWithoutTheHeadTableBoxes) {
    giveTables(0);
    PerTableSettings& m = loaded();
    m.head().seats = u"1"_s;
    EXPECT_TRUE(m.pageInputCheck());
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

} // namespace
