// The attribute copy: one table's attributes, edited, given to a range of tables.

#include "features/tabledesign/AttributeCopy.h"

#include "TableDesignFixture.h"
#include "features/tabledesign/TableFamilies.h"

using namespace Qt::StringLiterals;
using namespace tabledesign;
using ui::Answer;

namespace {

using namespace tabledesign_testing::messages;

using tabledesign_testing::PerTableTest;

const QString kStartAfterEnd = u"開始番号　≦　終了番号　に設定してください。"_s;
const QString kEndBeyond =
    u"終了番号　がテーブル総数を越えています。終了番号　≦　テーブル総数　に設定してください。"_s;
const QString kDone = u"複写処理を完了しましたので、確認してください。"_s;

class AttributeCopyTest : public PerTableTest {
protected:
    // `count` tables, the settings loaded, the copy opened from row `row` of the first page.
    AttributeCopy& opened(int count, int row = 1) {
        giveTables(count);
        PerTableSettings& m = loaded();
        m.setCurrentRow(row);
        copy_ = std::make_unique<AttributeCopy>(m);
        EXPECT_TRUE(copy_->open());
        return *copy_;
    }

    // 実行 with its question answered OK and `boxes` OK boxes after it.
    bool run(AttributeCopy& c, int boxes) {
        prompt.answer(Answer::Ok);
        okBoxes(boxes);
        return c.copy();
    }

    std::unique_ptr<AttributeCopy> copy_;
};

TEST_F(AttributeCopyTest, OpensWithTheSourceTablesAttributes) {
    giveTables(20);
    shared.tables[18].shape = u"2.矩形テーブル"_s;
    shared.tables[18].chairArrangement = u"3.反時計回り"_s;
    shared.tables[18].chairTotal = 10;
    shared.tables[18].chairsOnShortSides = 2;
    PerTableSettings& m = loaded();
    m.nextPage();
    m.setCurrentRow(3);
    AttributeCopy c(m);
    ASSERT_TRUE(c.open());
    EXPECT_EQ(c.form().sourceNumber, u"18");
    EXPECT_EQ(c.form().sourceName, u"卓18");
    EXPECT_EQ(c.form().shape, 2);
    EXPECT_EQ(c.form().arrangement, 3);
    EXPECT_EQ(c.form().top, u"6");
    EXPECT_EQ(c.sizeLabel(), u"Ｘｻｲｽﾞ");
    EXPECT_EQ(c.arrangementCaptions().size(), 6);
    EXPECT_EQ(c.form().tableColor, u"H80FFFF");
    EXPECT_EQ(c.tableTotal(), 20);
}

TEST_F(AttributeCopyTest, CopiesToTheRangeOnlyAndShowsTheShownRows) {
    AttributeCopy& c = opened(20);
    c.chooseShape(2);
    c.form().width = u"1800"_s;
    c.form().depth = u"900"_s;
    c.form().total = u"12"_s;
    c.form().side = u"2"_s;
    c.chooseArrangement(2);
    EXPECT_EQ(c.form().top, u"8");
    c.form().start = u"14"_s;
    c.form().end = u"17"_s;
    ASSERT_TRUE(run(c, 1));
    EXPECT_EQ(prompt.messageTexts().back(), kDone);
    for (int n = 1; n <= 20; ++n) {
        const bool inRange = n >= 14 && n <= 17;
        SCOPED_TRACE(n);
        EXPECT_EQ(copy_->form().start, u"14");
        const tables::TableAttributes& w = model().working()[std::size_t(n)];
        EXPECT_EQ(w.shape, inRange ? u"2.矩形テーブル"_s : u"1.丸テーブル"_s);
        EXPECT_EQ(w.chairTotal, inRange ? 12 : 8);
        EXPECT_EQ(w.name, u"卓%1"_s.arg(n)); // names are never copied
    }
    EXPECT_EQ(model().working()[15].chairArrangement, u"2.時計回り");
    EXPECT_EQ(model().row(14).shape, u"2.矩形テーブル");
    EXPECT_EQ(model().row(15).arrangements.size(), 6);
    EXPECT_EQ(model().row(13).shape, u"1.丸テーブル");
    EXPECT_EQ(shared.tables[15].shape, u"1.丸テーブル"); // only the commit writes
}

TEST_F(AttributeCopyTest, AnEndBeyondTheTablesIsRefused) {
    AttributeCopy& c = opened(5);
    c.form().end = u"6"_s;
    EXPECT_FALSE(run(c, 2));
    EXPECT_EQ(prompt.messageTexts().mid(1), (QStringList{kEndBeyond, errors(1)}));
    EXPECT_EQ(c.boxColor(CopyTextEndNo), kFailedColor);
}

TEST_F(AttributeCopyTest, AStartAfterTheEndCountsTwice) {
    AttributeCopy& c = opened(5);
    c.form().start = u"5"_s;
    c.form().end = u"3"_s;
    EXPECT_FALSE(run(c, 3));
    EXPECT_EQ(prompt.messageTexts().mid(1),
              (QStringList{kStartAfterEnd, kStartAfterEnd, errors(2)}));
    EXPECT_EQ(c.boxColor(CopyTextStartNo), kFailedColor);
    EXPECT_EQ(c.boxColor(CopyTextEndNo), kFailedColor);
}

struct RoundCase {
    const char* name;
    QString unit;
    QString width, depth, angle;
    QStringList messages; // after the question
    bool copies;
};

TEST_F(AttributeCopyTest, RoundTablesAreCheckedForSizeAndAngle) {
    const RoundCase cases[] = {
        {"unequal", u"mm"_s, u"120"_s, u"100"_s, u"0"_s, {kSquare, errors(1)}, false},
        {"3 m in cm", u"cm"_s, u"300"_s, u"300"_s, u"0"_s, {kDone}, true},
        {"301 cm", u"cm"_s, u"301"_s, u"301"_s, u"0"_s, {kThreeMetres, kDone}, true},
        {"301 mm", u"mm"_s, u"301"_s, u"301"_s, u"0"_s, {kDone}, true},
        {"angle -45", u"mm"_s, u"1200"_s, u"1200"_s, u"-45"_s, {kDone}, true},
        {"angle 45", u"mm"_s, u"1200"_s, u"1200"_s, u"45"_s, {kAngleWarn, kDone}, true},
    };
    for (const RoundCase& rc : cases) {
        SCOPED_TRACE(rc.name);
        context.unitName = rc.unit;
        copy_.reset();
        resetModel();
        AttributeCopy& c = opened(3);
        c.form().width = rc.width;
        c.form().depth = rc.depth;
        c.form().angle = rc.angle;
        prompt.clear();
        EXPECT_EQ(run(c, int(rc.messages.size())), rc.copies);
        EXPECT_EQ(prompt.messageTexts().mid(1).join(u"|"_s).toStdString(),
                  rc.messages.join(u"|"_s).toStdString());
    }
}

TEST_F(AttributeCopyTest, ArrangementsDeriveTheTopSeats) {
    AttributeCopy& c = opened(3);
    c.chooseShape(2);
    c.form().total = u"10"_s;
    c.form().side = u"2"_s;
    c.chooseArrangement(1);
    EXPECT_EQ(c.form().top, u"6");
    c.chooseArrangement(4);
    EXPECT_EQ(c.form().top, u"10");
    EXPECT_EQ(c.form().side, u"0");
    c.chooseArrangement(2);
    c.form().side = u"2"_s;
    c.form().total = u"12"_s;
    c.fieldCheck(CopyTextChairCnt);
    EXPECT_EQ(c.form().top, u"8");
}

TEST_F(AttributeCopyTest, APortraitSizeTurnsOnYes) {
    AttributeCopy& c = opened(3);
    c.chooseShape(2);
    c.form().width = u"80"_s;
    c.form().depth = u"120"_s;
    prompt.answer(Answer::Yes);
    c.fieldCheck(CopyTextY);
    EXPECT_EQ(c.form().width, u"120");
    EXPECT_EQ(c.form().depth, u"80");
    EXPECT_EQ(c.form().angle, u"90");
}

TEST_F(AttributeCopyTest, SideSeatsOfARoundTableAreRefusedUntilTheNextRun) {
    AttributeCopy& c = opened(3);
    c.chooseShape(2);
    c.form().total = u"10"_s;
    c.form().side = u"1"_s;
    c.chooseArrangement(1);
    c.chooseShape(1); // width and depth are equal: no warning
    prompt.answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok);
    EXPECT_FALSE(c.copy());
    EXPECT_EQ(c.form().side, u"0");
    EXPECT_EQ(prompt.messageTexts().back(), errors(1));
    prompt.clear();
    EXPECT_TRUE(run(c, 1));
}

TEST_F(AttributeCopyTest, AFamilyChangeKeepsOnlyArrangementsOfTheNewFamily) {
    AttributeCopy& c = opened(3);
    c.chooseShape(2);
    c.chooseArrangement(4);
    c.chooseShape(1);
    EXPECT_EQ(c.arrangementName(), u"1.時計回り");
    c.chooseArrangement(2);
    c.chooseShape(3);
    EXPECT_EQ(c.arrangementName(), u"1.左→右");
    c.form().start = u"1"_s;
    c.form().end = u"3"_s;
    c.form().width = u"1800"_s;
    c.form().depth = u"900"_s;
    ASSERT_TRUE(run(c, 1));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(arrangementList(shapeIndex(model().working()[std::size_t(n)].shape))
                        .contains(model().working()[std::size_t(n)].chairArrangement));
}

TEST_F(AttributeCopyTest, AChosenColourReachesTheTablesWithTheNextCopy) {
    AttributeCopy& c = opened(3);
    prompt.answerCancel();
    c.chooseColor(CopyTextTableCol);
    EXPECT_EQ(c.form().tableColor, u"H80FFFF");
    prompt.answerColor(QColor(255, 0, 0));
    c.chooseColor(CopyTextTableCol);
    EXPECT_EQ(c.form().tableColor, u"H0000FF");
    EXPECT_EQ(model().working()[1].tableColor, u"H80FFFF");
    c.form().end = u"2"_s;
    ASSERT_TRUE(run(c, 1));
    EXPECT_EQ(model().working()[2].tableColor, u"H0000FF");
    EXPECT_EQ(model().row(2).tableColor, u"H0000FF");
}

TEST(ColorTextsOfTheCopy, ColorHexTextKeepsHTextsAndConvertsNumbers) {
    EXPECT_EQ(colorHexText(u"H0000FF"), u"H0000FF");
    EXPECT_EQ(colorHexText(u"255"), u"H0000FF");
    EXPECT_EQ(colorHexText(u"16711680"), u"HFF0000");
    EXPECT_EQ(colorOfText(u"&H0000FF"), QColor(255, 0, 0));
    EXPECT_EQ(colorOfText(u"HFF"), QColor(255, 0, 0));
    EXPECT_EQ(colorOfText(u"xyz"), std::nullopt);
    EXPECT_EQ(textOfColor(QColor(1, 2, 3)), u"H030201");
}

} // namespace
