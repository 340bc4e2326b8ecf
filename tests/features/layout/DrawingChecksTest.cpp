#include "features/layout/DrawingChecks.h"

#include "LayoutFixture.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout {
using testing::validGeneralEntries;
using testing::validSimpleEntries;
namespace {

struct Case {
    const char* name;
    std::function<void(SimplePageEntries&, CheckContext&)> change;
    QString message; // empty: the page passes
    int code;
};

class SimplePageChecks : public ::testing::TestWithParam<Case> {};

TEST_P(SimplePageChecks, RefuseWithOneMessageNamingTheGroup) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    SimplePageEntries page = validSimpleEntries();
    CheckContext context;
    GetParam().change(page, context);
    if (!GetParam().message.isEmpty())
        prompt.answer(ui::Answer::Ok);
    const CheckOutcome outcome = checkSimplePage(page, context);
    EXPECT_EQ(outcome.passed, GetParam().message.isEmpty());
    EXPECT_EQ(outcome.code, GetParam().code);
    const QStringList expected =
        GetParam().message.isEmpty() ? QStringList() : QStringList{GetParam().message};
    EXPECT_EQ(prompt.messageTexts(), expected);
}

QString joined(const QStringList& lines) {
    return lines.join(u"\r\n"_s);
}
QString notPositive(const QString& label) {
    return joined({u"０またはマイナス値は入力できません。"_s, {}, label});
}
QString aboveMaximum(const QString& maximum, const QString& label) {
    return joined({u"入力できる最大値を超えています。最大値は　"_s + maximum, {}, label});
}
QString entryError(const QString& label) {
    return joined({u"文字が入力されているか、正しい数値が入力されていません。"_s,
                   {},
                   label,
                   {},
                   u"数値をもう一度入力しなおしてください。"_s});
}

const Case kSimpleCases[] = {
    {"Valid", [](auto&, auto&) {}, {}, 0},
    {"FiftyChairs", [](auto& p, auto&) { p.chairs = u"50"_s; }, {}, 0},
    {"FiftyOneChairs", [](auto& p, auto&) { p.chairs = u"51"_s; },
     u"テーブル１卓あたり椅子は 50 脚までです。"_s, 0},
    {"NoChairs", [](auto& p, auto&) { p.chairs = u"0"_s; },
     u"テーブル１卓あたりの椅子が設定されていません。"_s, 0},
    {"LettersForChairsHaveNoLabel", [](auto& p, auto&) { p.sideChairs = u"abc"_s; }, entryError({}),
     11},
    {"SixHundredTwentySixTables", [](auto& p, auto&) { p.tables = u"626"_s; },
     u"一度に描画できるテーブル数は 625 卓までです。"_s, 0},
    {"NoTablesPass", [](auto& p, auto&) { p.tables = u"0"_s; }, {}, 0},
    {"OddChairsRoundARectangle",
     [](auto& p, auto&) {
         p.chairs = u"9"_s;
         p.shapeList = 1;
         p.orderList = 3;
     },
     u"矩形テーブルの時は掛人数（椅子の数）は偶数にしてください。 "_s, 0},
    {"OddChairsOnOneSide",
     [](auto& p, auto&) {
         p.chairs = u"9"_s;
         p.shapeList = 1;
         p.orderList = 4;
     },
     {},
     0},
    {"OddChairsRoundARoundTable", [](auto& p, auto&) { p.chairs = u"9"_s; }, {}, 0},
    {"EndChairsLeftToRight",
     [](auto& p, auto& c) {
         p.endChairs = u"1"_s;
         c.shape = 1;
         c.chairOrder = 0;
     },
     joined({u"矩形、角まるめ、丸長テーブルで、両サイドにも椅子を並べるときは"_s,
             u"椅子配列を「時計回り」または「反時計回り」にしてください。 "_s}),
     0},
    {"EndChairsClockwise",
     [](auto& p, auto& c) {
         p.endChairs = u"1"_s;
         c.shape = 1;
         c.chairOrder = 1;
     },
     {},
     0},
    {"HeadTableAtTheMaximum", [](auto& p, auto&) { p.headWidth = u"25000"_s; }, {}, 0},
    {"HeadTableAboveTheMaximum", [](auto& p, auto&) { p.headWidth = u"25000.5"_s; },
     aboveMaximum(u"25000mm　です。"_s, u"(高砂テーブル)"_s), 13},
    {"HeadTableInCentimetres",
     [](auto& p, auto& c) {
         c.unitList = 1;
         p.headDepth = u"2501"_s;
     },
     aboveMaximum(u"2500cm　です。"_s, u"(高砂テーブル)"_s), 13},
    {"HeadCentreTenTimesTheMaximum",
     [](auto& p, auto& c) {
         c.unitList = 2;
         p.headChairWidth = p.headChairDepth = u"0.45"_s;
         p.headWidth = u"3.6"_s;
         p.headDepth = u"0.9"_s;
         p.headCentreX = u"251"_s;
     },
     aboveMaximum(u"250m　です。"_s, u"(高砂中央位置)"_s), 13},
    {"ZeroHeadChair", [](auto& p, auto&) { p.headChairDepth = u"0"_s; },
     notPositive(u"(高砂椅子)"_s), 12},
    {"RoundGuestTableByItsDiameter",
     [](auto& p, auto&) {
         p.depth = u"-5"_s; // the hidden depth box does not count
         p.diameter = u"-1"_s;
     },
     notPositive(u"(招待者テーブル)"_s), 12},
    {"GapToTheHeadTableMayBeZero", [](auto& p, auto&) { p.headGap = u"0"_s; }, {}, 0},
    {"NegativeGapToTheHeadTable", [](auto& p, auto&) { p.headGap = u"-1"_s; },
     notPositive(u"(高砂との間隔)"_s), 12},
    {"RotationAtItsLimits", [](auto& p, auto&) { p.angle = u"-360"_s; }, {}, 0},
    {"RotationOutOfRange", [](auto& p, auto&) { p.angle = u"361"_s; },
     entryError(u"(簡易:回転角　-360～360　)"_s), 11},
    {"RotationNotANumber", [](auto& p, auto&) { p.angle = u"x"_s; }, entryError(u"(簡易:回転角)"_s),
     11},
    {"ZeroColumns", [](auto& p, auto&) { p.columns = u"0"_s; }, notPositive(u"(簡易:複写回数)"_s),
     12},
    {"NoSeatLayoutForTheChart",
     [](auto&, auto& c) {
         c.chartGuestTables = true;
         c.layoutTables = 5;
     },
     joined({u"席次入力レイアウトが設定されていません。"_s, {}, u"(席次入力)"_s}), 14},
    {"NoSeatLayoutForTheSimplePage", [](auto&, auto& c) { c.layoutTables = 0; }, {}, 0},
    {"NoUnitIsRefusedWithAMessage", [](auto&, auto& c) { c.unitList = -1; },
     joined({u"長さの単位が選択されていません。"_s, {}, u"(高砂テーブル)"_s}), 15},
};

INSTANTIATE_TEST_SUITE_P(DrawingChecks, SimplePageChecks, ::testing::ValuesIn(kSimpleCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.name);
                         });

TEST(DrawingChecks, ChairCountsAreStoredBeforeALaterRefusal) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    prompt.answer(ui::Answer::Ok);
    SimplePageEntries page = validSimpleEntries();
    page.chairs = u"10.5"_s; // halves to even
    page.sideChairs = u"3"_s;
    page.rows = u"0"_s;
    const CheckOutcome outcome = checkSimplePage(page, {});
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.chairs, 10);
    EXPECT_EQ(outcome.sideChairs, 3);
}

TEST(DrawingChecks, GeneralPageChecksItsOwnGroups) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    EXPECT_TRUE(checkGeneralPage(validGeneralEntries(), {}).passed);

    const auto refusal = [&](const std::function<void(GeneralPageEntries&)>& change,
                             CheckContext context = {}) {
        GeneralPageEntries page = validGeneralEntries();
        change(page);
        prompt.answer(ui::Answer::Ok);
        EXPECT_FALSE(checkGeneralPage(page, context).passed);
        return prompt.messageTexts().takeLast();
    };
    EXPECT_EQ(refusal([](auto& p) { p.diameterDepth = u"0"_s; }),
              notPositive(u"(汎用:テーブル（直径）)"_s));
    EXPECT_EQ(refusal([](auto& p) { p.depth = u"0"_s; }, {0, 3}),
              notPositive(u"(汎用:テーブル)"_s));
    EXPECT_EQ(refusal([](auto& p) { p.startY = u"250001"_s; }),
              aboveMaximum(u"250000mm　です。"_s, u"(汎用:開始位置)"_s));
    EXPECT_EQ(refusal([](auto& p) { p.chairWidth = u"a"_s; }), entryError(u"(汎用:椅子)"_s));
    EXPECT_EQ(refusal([](auto& p) { p.endChairs = u"-1"_s; }),
              notPositive(u"(汎用：椅子の配置数)"_s));
}

} // namespace
} // namespace layout
