#include "features/drawingsettings/ShapeGuide.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/FrmTblGuide.h"
#include "tests/features/drawingsettings/GuideMessages.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace drawingsettings;
using namespace drawingsettings::testmessages;
using F = PanelField;
using L = PanelList;

namespace {

DesignDefaults shapeDefaults() {
    DesignDefaults d{};
    d[1] = 8;
    d[2] = 1;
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

class ShapeGuideTest : public testing::Test {
protected:
    ShapeGuideTest() { panels.start(shapeDefaults(), 1, 2, 0, 0); }
    ~ShapeGuideTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The page with a rectangular shape chosen, as the guide of that shape opens on it.
    void rectangular(int shape = 1) { panels.setListIndex(L::TblShpB, shape); }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    DrawingPanels panels;
};

struct CheckCase {
    int shape;
    QString ShapeGuideForm::*box;
    QString text;
    int unit;
    int code;
    QString message; // empty when the form passes
};

class ShapeGuideChecks : public ShapeGuideTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(ShapeGuideChecks, RefuseWithTheGroupsLabelAndCode) {
    const CheckCase& c = GetParam();
    if (c.shape != 0)
        rectangular(c.shape);
    ShapeGuide guide(panels, c.shape);
    ShapeGuideForm form = guide.activate();
    form.*c.box = c.text;
    const std::optional<GuideRefusal> refusal = guide.check(form, c.unit);
    if (c.message.isEmpty()) {
        EXPECT_FALSE(refusal) << refusal->message.toStdString();
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, c.code);
    EXPECT_EQ(refusal->message, c.message);
}

const QString kSize = u"(テーブルサイズ)"_s;
const QString kStart = u"(開始位置ＸorＹ)"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeGuideChecks,
    testing::Values(
        CheckCase{0, &ShapeGuideForm::width, u"25000"_s, 0, 0, {}},
        CheckCase{0, &ShapeGuideForm::width, u"25001"_s, 0, 13, aboveMaximum(u"25000mm"_s, kSize)},
        CheckCase{0, &ShapeGuideForm::width, u"26"_s, 2, 13, aboveMaximum(u"25m"_s, kSize)},
        CheckCase{0, &ShapeGuideForm::width, u"-5"_s, 0, 12, notPositive(kSize)},
        CheckCase{4, &ShapeGuideForm::width, u""_s, 0, 11, notANumber(kSize)},
        CheckCase{1, &ShapeGuideForm::width, u"2600"_s, 1, 13, aboveMaximum(u"2500cm"_s, kSize)},
        CheckCase{1, &ShapeGuideForm::depth, u"12a"_s, 0, 11, notANumber(kSize)},
        CheckCase{1, &ShapeGuideForm::angle, u"360"_s, 0, 0, {}},
        CheckCase{1, &ShapeGuideForm::angle, u"-360"_s, 0, 0, {}},
        CheckCase{1, &ShapeGuideForm::angle, u"361"_s, 0, 11,
                  notANumber(u"(回転角　-360～360　)"_s)},
        CheckCase{0, &ShapeGuideForm::angle, u"abc"_s, 0, 11, notANumber(u"(回転角)"_s)},
        CheckCase{1, &ShapeGuideForm::startX, u"30000"_s, 0, 0, {}},
        CheckCase{1, &ShapeGuideForm::startX, u"300000"_s, 0, 13,
                  aboveMaximum(u"250000mm"_s, kStart)},
        CheckCase{0, &ShapeGuideForm::startY, u"0"_s, 0, 12, notPositive(kStart)},
        CheckCase{0, &ShapeGuideForm::spaceY, u"0"_s, 0, 12, notPositive(u"(テーブルの間隔)"_s)},
        CheckCase{1, &ShapeGuideForm::columns, u"0"_s, 0, 12, notPositive(u"(複写回数)"_s)},
        CheckCase{1, &ShapeGuideForm::columns, u"900"_s, 0, 0, {}},
        CheckCase{0, &ShapeGuideForm::slope, u"-500"_s, 0, 0, {}},
        CheckCase{0, &ShapeGuideForm::slope, u"25001"_s, 0, 13,
                  aboveMaximum(u"25000mm"_s, u"(傾斜⊿)"_s)},
        CheckCase{0, &ShapeGuideForm::chairWidth, u"x"_s, 0, 11, notANumber(u"(椅子のサイズ)"_s)},
        CheckCase{0, &ShapeGuideForm::total, u"0"_s, 0, 12, notPositive(u"(椅子の配置数)"_s)},
        CheckCase{1, &ShapeGuideForm::total, u"0"_s, 0, 12, notPositive(u"(椅子の配置数)"_s)},
        // a negative total of a rectangular table passes; only 0 is refused
        CheckCase{1, &ShapeGuideForm::total, u"-3"_s, 0, 0, {}},
        CheckCase{1, &ShapeGuideForm::top, u"-1"_s, 0, 12, notPositive(u"(椅子の配置数)"_s)}));

TEST_F(ShapeGuideTest, ARoundGuideReadsAndWritesTheDiameterTheDrawingReads) {
    panels.setText(F::TblChokkeiWB, u"1500"_s);
    ShapeGuide guide(panels, 0);
    ShapeGuideForm form = guide.activate();
    EXPECT_EQ(form.width, u"1500"_s);
    form.width = u"1600"_s;
    form.total = u"10"_s;
    form.chairShape = 3;
    form.chairOrder = 2;
    ASSERT_TRUE(guide.decide(form));
    EXPECT_EQ(panels.text(F::TblChokkeiWB), u"1600"_s);
    EXPECT_EQ(panels.text(F::TblChokkeiHB), u"1600"_s);
    EXPECT_EQ(panels.text(F::TblWB), u"1600"_s);
    EXPECT_EQ(panels.variables().chairsPerTbl, 10);
    EXPECT_EQ(panels.variables().chairShape, 3);
    EXPECT_EQ(panels.listIndex(L::ChairArrB), 2);
}

TEST_F(ShapeGuideTest, ARefusalWritesNothing) {
    ShapeGuide guide(panels, 0);
    ShapeGuideForm form = guide.activate();
    form.width = u"1600"_s;
    form.columns = u"0"_s;
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(guide.decide(form));
    EXPECT_EQ(guide.processCode(), 12);
    EXPECT_EQ(panels.text(F::TblChokkeiWB), u"1800"_s);
}

TEST_F(ShapeGuideTest, TheOrdersKeepThePerSideCountsAndTheTotal) {
    rectangular();
    ShapeGuide guide(panels, 1);
    ShapeGuideForm form = guide.activate();
    EXPECT_EQ(form.top, u"4"_s);
    EXPECT_EQ(form.total, u"8"_s);
    guide.chooseOrder(form, 1);
    guide.setTop(form, u"5"_s);
    guide.setRight(form, u"2"_s);
    EXPECT_EQ(form.down, u"5"_s);
    EXPECT_EQ(form.left, u"2"_s);
    EXPECT_EQ(form.total, u"14"_s);

    guide.chooseOrder(form, 4); // top only: every chair on top, the ends cleared
    EXPECT_EQ(form.top, u"14"_s);
    EXPECT_EQ(form.down, u"0"_s);
    EXPECT_EQ(form.right, u"0"_s);
    EXPECT_TRUE(guide.sideLooks().rightLocked);
    guide.setTop(form, u"7"_s);
    EXPECT_EQ(form.total, u"7"_s);

    guide.chooseOrder(form, 1);  // the bottom differs: both long sides take half
    EXPECT_EQ(form.top, u"4"_s); // 3.5 to the even neighbour
    EXPECT_EQ(form.down, u"4"_s);
    EXPECT_EQ(form.total, u"8"_s);

    guide.chooseOrder(form, 5);
    guide.setDown(form, QString());
    EXPECT_EQ(form.down, u"0"_s);
    EXPECT_EQ(form.total, u"0"_s);
}

TEST_F(ShapeGuideTest, TextInTheRightCountIsReportedUnlessEmptied) {
    rectangular();
    ShapeGuide guide(panels, 1);
    ShapeGuideForm form = guide.activate();
    guide.chooseOrder(form, 1);
    prompt.answer(ui::Answer::Ok);
    guide.setRight(form, u"a"_s);
    EXPECT_EQ(form.left, u"a"_s);
    EXPECT_EQ(form.total, u"8"_s);
    EXPECT_EQ(prompt.messageTexts().size(), 1);
    guide.setRight(form, QString());
    EXPECT_EQ(prompt.messageTexts().size(), 1);
}

TEST_F(ShapeGuideTest, EndChairsWithoutAnOrderThatGoesRoundAreRefusedBeforeAnyWrite) {
    rectangular();
    ShapeGuide guide(panels, 1);
    ShapeGuideForm form = guide.activate();
    guide.chooseOrder(form, 0);
    guide.setRight(form, u"2"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(guide.decide(form));
    EXPECT_TRUE(form.ordersWarned);
    EXPECT_EQ(panels.text(F::RectRightB), u"0"_s);
    EXPECT_EQ(panels.text(F::TblMenB), u"8"_s);
    EXPECT_EQ(panels.variables().chairsRight, 0);

    guide.chooseOrder(form, 1);
    guide.setRight(form, u"2"_s);
    form.top = u"5"_s;
    form.total = u"14"_s;
    ASSERT_TRUE(guide.decide(form));
    EXPECT_EQ(panels.text(F::RectTopB), u"5"_s);
    EXPECT_EQ(panels.text(F::RectRightB), u"2"_s);
    EXPECT_EQ(panels.text(F::TblMenB), u"14"_s);
    EXPECT_EQ(panels.variables().chairsRight, 2);
    EXPECT_EQ(panels.variables().chairsPerTbl, 14);
    EXPECT_EQ(panels.listIndex(L::ChairArrB), 1);
}

TEST_F(ShapeGuideTest, TopOnlyKeepsTheTotalItShows) {
    rectangular();
    ShapeGuide guide(panels, 1);
    ShapeGuideForm form = guide.activate();
    guide.chooseOrder(form, 4);
    guide.setTop(form, u"7"_s);
    ASSERT_TRUE(guide.decide(form));
    EXPECT_EQ(panels.text(F::TblMenB), u"7"_s);
    EXPECT_EQ(panels.variables().chairsPerTbl, 7);
}

TEST_F(ShapeGuideTest, TheWindowDrivesTheRulesAndCommitsOrCancels) {
    rectangular(3);
    auto& window = ui::windows().load<FrmTblGuide>(panels, 3);
    window.show();
    EXPECT_EQ(window.windowTitle(), u"４．丸長テーブルの設定"_s);
    auto* right = window.findChild<QLineEdit*>(u"TextBoxFrmRectRight"_s);
    ASSERT_TRUE(right);
    window.findChild<QRadioButton*>(u"OptionChairArr2"_s)->click();
    right->selectAll();
    QTest::keyClicks(right, u"1"_s);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"TextBoxFrmRectLeft"_s)->text(), u"1"_s);
    EXPECT_EQ(window.findChild<QLineEdit*>(u"TextBoxFrmTblMen"_s)->text(), u"10"_s);
    window.findChild<QPushButton*>(u"FrmTblSettingCancel"_s)->click();
    EXPECT_EQ(panels.text(F::RectRightB), u"0"_s);

    auto& again = ui::windows().load<FrmTblGuide>(panels, 3);
    again.show();
    again.findChild<QRadioButton*>(u"OptionChairArr3"_s)->click();
    auto* width = again.findChild<QLineEdit*>(u"TextBoxFrmTblW"_s);
    width->setText(u"2400"_s);
    again.findChild<QPushButton*>(u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(panels.text(F::TblWB), u"2400"_s);
    EXPECT_EQ(panels.listIndex(L::ChairArrB), 2);
}

// Each shape guide carries its sketches by name; the round-type ones also the table in the chair
// counts.
TEST_F(ShapeGuideTest, EveryShapeGuideShowsItsSketches) {
    for (int shape : {0, 3}) {
        SCOPED_TRACE(shape);
        auto& window = ui::windows().load<FrmTblGuide>(panels, shape);
        QStringList names{u"Image2"_s, u"Image4"_s, u"Image6"_s};
        if (shape == 0)
            names << u"Image7"_s;
        for (const QString& name : names) {
            auto* sketch = window.findChild<QLabel*>(name);
            ASSERT_NE(sketch, nullptr) << name.toStdString();
            EXPECT_FALSE(sketch->pixmap().isNull()) << name.toStdString();
        }
        EXPECT_EQ(window.findChild<QLabel*>(u"Image7"_s) != nullptr, shape == 0);
        window.unload();
    }
}

} // namespace
