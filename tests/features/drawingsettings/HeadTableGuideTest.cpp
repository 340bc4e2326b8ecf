#include "features/drawingsettings/HeadTableGuide.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/FrmTblGuideTaka.h"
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

DesignDefaults headDefaults() {
    DesignDefaults d{};
    d[1] = 8;
    d[2] = 1;
    d[3] = 3600;
    d[4] = 900;
    d[5] = 5000;
    d[6] = 1000;
    d[7] = 1500;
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

class HeadTableGuideTest : public testing::Test {
protected:
    HeadTableGuideTest() { panels.start(headDefaults(), 1, 2, 0, 0); }
    ~HeadTableGuideTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    DrawingPanels panels;
};

struct HeadCheckCase {
    int shape;
    QString HeadGuideForm::*box;
    QString text;
    int unit;
    int code;
    QString message;
};

class HeadGuideChecks : public HeadTableGuideTest,
                        public testing::WithParamInterface<HeadCheckCase> {};

TEST_P(HeadGuideChecks, RefuseWithTheGroupsLabelAndCode) {
    const HeadCheckCase& c = GetParam();
    panels.setListIndex(L::Unit, c.unit); // the boxes in the unit of the case
    HeadTableGuide guide(panels);
    HeadGuideForm form = guide.activate();
    guide.chooseShape(form, c.shape);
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

const QString kHead = u"(高砂テーブルサイズ)"_s;
const QString kCentre = u"(高砂中央ＸorＹ)"_s;
const QString kChairs = u"(椅子の配置数)"_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadGuideChecks,
    testing::Values(
        HeadCheckCase{0, &HeadGuideForm::headWidth, u"25000"_s, 0, 0, {}},
        HeadCheckCase{0, &HeadGuideForm::headWidth, u"25001"_s, 0, 13,
                      aboveMaximum(u"25000mm"_s, kHead)},
        HeadCheckCase{0, &HeadGuideForm::headDepth, u"abc"_s, 0, 11, notANumber(kHead)},
        HeadCheckCase{0, &HeadGuideForm::centreX, u"250000"_s, 0, 0, {}},
        HeadCheckCase{0, &HeadGuideForm::centreX, u"250001"_s, 0, 13,
                      aboveMaximum(u"250000mm"_s, kCentre)},
        HeadCheckCase{0, &HeadGuideForm::gap, u"0"_s, 0, 12, notPositive(u"(高砂との距離)"_s)},
        // a round table's width is not checked, a rectangular table's diameter neither
        HeadCheckCase{0, &HeadGuideForm::width, u"x"_s, 0, 0, {}},
        HeadCheckCase{1, &HeadGuideForm::diameter, u"x"_s, 0, 0, {}},
        HeadCheckCase{1, &HeadGuideForm::width, u"x"_s, 0, 11, notANumber(u"(テーブルサイズ)"_s)},
        HeadCheckCase{0, &HeadGuideForm::angle, u"361"_s, 0, 11,
                      notANumber(u"(回転角　-360～360　)"_s)},
        HeadCheckCase{0, &HeadGuideForm::rows, u"0"_s, 0, 12, notPositive(u"(列数、行数)"_s)},
        HeadCheckCase{0, &HeadGuideForm::total, u"0"_s, 0, 12, notPositive(kChairs)},
        // the chair limit is the drawing's, in every unit: 30 chairs pass in metres
        HeadCheckCase{0, &HeadGuideForm::total, u"30"_s, 2, 0, {}},
        HeadCheckCase{0, &HeadGuideForm::total, u"51"_s, 2, 13,
                      u"テーブル１卓あたり椅子は 50 脚までです。"_s},
        HeadCheckCase{1, &HeadGuideForm::top, u"-1"_s, 0, 12, notPositive(kChairs)}));

TEST_F(HeadTableGuideTest, TheCountRulesFollowTheOrder) {
    HeadTableGuide guide(panels);
    HeadGuideForm form = guide.activate();
    guide.chooseShape(form, 1);
    EXPECT_EQ(form.top, u"4"_s);
    EXPECT_EQ(form.down, u"4"_s);
    EXPECT_TRUE(guide.looks().totalLocked);
    guide.setTop(form, u"5"_s);
    EXPECT_EQ(form.down, u"5"_s);
    EXPECT_EQ(form.total, u"10"_s);
    guide.chooseOrder(form, 4);
    EXPECT_EQ(form.top, u"10"_s);
    EXPECT_EQ(form.down, u"0"_s);
    guide.setTop(form, u"7"_s);
    EXPECT_EQ(form.total, u"7"_s);
    guide.chooseOrder(form, 5);
    EXPECT_EQ(form.down, u"7"_s);
    EXPECT_EQ(form.top, u"0"_s);
    guide.setDown(form, QString());
    EXPECT_EQ(form.total, u"0"_s);
    guide.chooseShape(form, 0);
    EXPECT_FALSE(guide.looks().sidesShown);
    EXPECT_FALSE(guide.looks().totalLocked);
}

TEST_F(HeadTableGuideTest, DecideWritesTheSimpleSetShapeFirst) {
    HeadTableGuide guide(panels);
    HeadGuideForm form = guide.activate();
    guide.chooseShape(form, 1);
    guide.chooseOrder(form, 3);
    guide.setTop(form, u"3"_s);
    form.headWidth = u"4000"_s;
    ASSERT_TRUE(guide.decide(form));
    EXPECT_EQ(panels.text(F::TakasagoW), u"4000"_s);
    EXPECT_EQ(panels.listIndex(L::TblShpA), 1);
    EXPECT_EQ(panels.listIndex(L::ChairArrA), 3);
    EXPECT_EQ(panels.text(F::RectTopA), u"3"_s);
    EXPECT_EQ(panels.text(F::TblMenA), u"6"_s);
    EXPECT_EQ(panels.variables().chairsPerTbl, 6);
    EXPECT_EQ(panels.variables().chairsRight, 0);
}

// The guest table's size shows its diameter for a round table and its width and depth for a
// rectangular one, each box with its label and no label without its box.
TEST_F(HeadTableGuideTest, EachSizeShowsWithItsLabelForTheShapeChosen) {
    auto& window = ui::windows().load<FrmTblGuideTaka>(panels);
    window.show();
    const auto shown = [&window](const QString& name) {
        return window.findChild<QWidget*>(name)->isVisible();
    };
    // The chair counts' picture follows the shape too.
    const QStringList round{u"LabelTblChokkei"_s, u"TextBoxFrmTblChokkei"_s, u"ImageCircle"_s,
                            u"Image11"_s};
    const QStringList rectangular{u"LabelFrmTblW"_s,   u"TextBoxFrmTblW"_s, u"LabelFrmTblH"_s,
                                  u"TextBoxFrmTblH"_s, u"ImageRect"_s,      u"Image6"_s};
    for (const QString& picture :
         {u"ImageTbl1"_s, u"ImageTbl2"_s, u"Image4"_s, u"Image10"_s, u"Image7"_s})
        EXPECT_TRUE(shown(picture)) << picture.toStdString();
    for (int shape : {1, 0}) {
        window.findChild<QRadioButton*>(u"OptionTbl%1"_s.arg(shape + 1))->click();
        for (const QString& name : round)
            EXPECT_EQ(shown(name), shape == 0) << name.toStdString();
        for (const QString& name : rectangular)
            EXPECT_EQ(shown(name), shape == 1) << name.toStdString();
        EXPECT_EQ(window.findChild<QLabel*>(u"LabelFrmTblW"_s)->text(), u"横幅");
        EXPECT_EQ(window.findChild<QLabel*>(u"LabelFrmTblH"_s)->text(), u"奥行き");
        EXPECT_EQ(window.findChild<QLabel*>(u"LabelTblChokkei"_s)->text(), u"直径");
    }
    window.findChild<QPushButton*>(u"FrmTblSettingCancel"_s)->click();
}

TEST_F(HeadTableGuideTest, CancelAndRefusalLeaveTheSetAsItWas) {
    auto& window = ui::windows().load<FrmTblGuideTaka>(panels);
    window.show();
    window.findChild<QRadioButton*>(u"OptionTbl2"_s)->click();
    EXPECT_TRUE(window.findChild<QLineEdit*>(u"TextBoxFrmRectTop"_s)->isVisible());
    window.findChild<QPushButton*>(u"FrmTblSettingCancel"_s)->click();
    EXPECT_EQ(panels.variables().tblShpA, 0) << "a cancelled shape does not stay";

    auto& again = ui::windows().load<FrmTblGuideTaka>(panels);
    again.show();
    auto* gap = again.findChild<QLineEdit*>(u"TextBoxFrmTakasagoSpY"_s);
    gap->setText(u"0"_s);
    prompt.answer(ui::Answer::Ok);
    again.findChild<QPushButton*>(u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(again.processCode(), 12);
    EXPECT_EQ(panels.text(F::TakasagoSpYA), u"1500"_s);
    gap->setText(u"2000"_s);
    again.findChild<QPushButton*>(u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(panels.text(F::TakasagoSpYA), u"2000"_s);
}

} // namespace
