#include "features/drawingsettings/SpacingGuide.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/FrmTblGuideSekiji.h"
#include "features/drawingsettings/FrmTblGuideTaka.h"
#include "features/tableplan/ArrangementFixture.h"
#include "tests/features/drawingsettings/GuideMessages.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace drawingsettings;
using namespace drawingsettings::testmessages;
using binding::names::kTblZokusei;

namespace {

const QString kHeadSize = u"(高砂テーブルサイズ)"_s;
const QString kHeadCentre = u"(高砂中央ＸorＹ)"_s;
const QString kHeadDistance = u"(高砂との距離)"_s;

SpacingGuideForm validForm() {
    return {u"3600"_s, u"900"_s, u"1000"_s, u"1500"_s, u"2000"_s, u"2800"_s, u"2800"_s, u"5000"_s};
}

struct SpacingCheckCase {
    QString SpacingGuideForm::*box;
    QString text;
    int unit;
    int code;
    QString message; // empty when the form passes
};

class SpacingGuideChecks : public testing::TestWithParam<SpacingCheckCase> {};

TEST_P(SpacingGuideChecks, RefuseWithTheGroupsLabelAndCode) {
    const SpacingCheckCase& c = GetParam();
    SpacingGuideForm form = validForm();
    if (c.unit == 2)
        form = {u"3.6"_s, u"0.9"_s, u"1"_s, u"1.5"_s, u"2"_s, u"2.8"_s, u"2.8"_s, u"5"_s};
    form.*c.box = c.text;
    const std::optional<GuideRefusal> refusal = SpacingGuide::check(form, c.unit);
    if (c.message.isEmpty()) {
        EXPECT_FALSE(refusal) << refusal->message.toStdString();
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, c.code);
    EXPECT_EQ(refusal->message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpacingGuideChecks,
    testing::Values(
        SpacingCheckCase{&SpacingGuideForm::width, u"25000"_s, 0, 0, {}},
        SpacingCheckCase{&SpacingGuideForm::width, u"25001"_s, 0, 13,
                         aboveMaximum(u"25000mm"_s, kHeadSize)},
        SpacingCheckCase{&SpacingGuideForm::depth, u"26"_s, 2, 13,
                         aboveMaximum(u"25m"_s, kHeadSize)},
        SpacingCheckCase{&SpacingGuideForm::width, u"2501"_s, 1, 13,
                         aboveMaximum(u"2500cm"_s, kHeadSize)},
        SpacingCheckCase{&SpacingGuideForm::depth, u""_s, 0, 11, notANumber(kHeadSize)},
        SpacingCheckCase{&SpacingGuideForm::width, u"abc"_s, 0, 11, notANumber(kHeadSize)},
        SpacingCheckCase{&SpacingGuideForm::width, u"0"_s, 0, 12, notPositive(kHeadSize)},
        SpacingCheckCase{&SpacingGuideForm::startY, u"0"_s, 0, 12, notPositive(kHeadCentre)},
        SpacingCheckCase{&SpacingGuideForm::startY, u""_s, 0, 11, notANumber(kHeadCentre)},
        SpacingCheckCase{&SpacingGuideForm::centreX, u"-1"_s, 0, 12, notPositive(kHeadCentre)},
        SpacingCheckCase{&SpacingGuideForm::gap, u"0"_s, 0, 0, {}},
        SpacingCheckCase{&SpacingGuideForm::gap, u"-1"_s, 0, 12, notPositive(kHeadDistance)},
        // every position is stored as a 16-bit whole number: in mm the maximum is 32767
        SpacingCheckCase{&SpacingGuideForm::gap, u"32767"_s, 0, 0, {}},
        SpacingCheckCase{&SpacingGuideForm::gap, u"32768"_s, 0, 13,
                         aboveMaximum(u"32767mm"_s, kHeadDistance)},
        SpacingCheckCase{&SpacingGuideForm::startY, u"250000"_s, 0, 13,
                         aboveMaximum(u"32767mm"_s, kHeadCentre)},
        SpacingCheckCase{&SpacingGuideForm::gap, u"250"_s, 2, 0, {}},
        SpacingCheckCase{&SpacingGuideForm::gap, u"250.5"_s, 2, 13,
                         aboveMaximum(u"250m"_s, kHeadDistance)},
        SpacingCheckCase{&SpacingGuideForm::startX, u"x"_s, 0, 11, notANumber(u"(開始Ｘ)"_s)},
        SpacingCheckCase{&SpacingGuideForm::spaceY, u"0"_s, 0, 12,
                         notPositive(u"(テーブルの間隔)"_s)}));

class SpacingGuideTest : public tableplan_testing::ArrangementTest {
protected:
    SpacingGuideTest() {
        DesignDefaults d{};
        d[1] = 8;
        d[2] = 1;
        d[3] = 3600;
        d[4] = 900;
        d[5] = 5000;
        d[6] = 1000;
        d[7] = 1500;
        d[8] = 2000;
        d[16] = 2800;
        d[17] = 2800;
        panels.start(d, 1, 2, 0, 0);
        head.chairs = 4;
    }
    ~SpacingGuideTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SpacingGuide guide() {
        return SpacingGuide(bindings, panels, head, {u"&H0000FF"_s, u"&H00FF00"_s});
    }
    xl::Value stored(QStringView address) const { return at(kTblZokusei, address); }

    DrawingPanels panels;
    HeadTableSpacing head;
};

TEST_F(SpacingGuideTest, ActivationPrefersTheStoredValuesOverTheMainWindows) {
    store().range(u"CW2").setValue(1800);
    store().range(u"CX2").setValue(0);
    SpacingGuide g = guide();
    const std::optional<SpacingGuideForm> form = g.activate();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->gap, u"1800"_s);
    EXPECT_EQ(form->startX, u"2000"_s); // 0 stores nothing: the main window's value
    EXPECT_EQ(form->width, u"3600"_s);
    EXPECT_EQ(form->centreX, u"5000"_s);
    EXPECT_EQ(head.tableColor, u"HFF0000"_s); // the palette's pure blue
}

TEST_F(SpacingGuideTest, DecideWritesTheSheetTheSharedValuesAndTheSimpleSet) {
    SpacingGuide g = guide();
    SpacingGuideForm form = *g.activate();
    form.startX = u"1500.5"_s;
    ASSERT_TRUE(g.decide(form));
    EXPECT_EQ(stored(u"CV2"), xl::Value(1000));
    EXPECT_EQ(stored(u"CW2"), xl::Value(1500));
    EXPECT_EQ(stored(u"CX2"), xl::Value(1500)); // a whole number: the half to the even one
    EXPECT_EQ(stored(u"CY2"), xl::Value(2800));
    EXPECT_EQ(stored(u"CZ2"), xl::Value(2800));
    EXPECT_EQ(stored(u"CY5"), xl::Value(3600));
    EXPECT_EQ(stored(u"CZ5"), xl::Value(900));
    EXPECT_EQ(stored(u"CV5"), xl::Value(4));
    EXPECT_EQ(stored(u"DC5"), xl::Value(u"HFF0000"_s));
    EXPECT_EQ(stored(u"DD5"), xl::Value(u"H00FF00"_s));
    EXPECT_EQ(head.startX, 1500);
    EXPECT_EQ(stored(u"CU2"), xl::Value(u"mm"_s));
    EXPECT_EQ(panels.text(PanelField::CopyXorgA), u"1500.5"_s);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

// Lengths are stored in whole millimetres, not whole units (a recorded mend): 1.5 m stays 1.5 m.
// The stored lengths come in the unit in force, from the unit CU2 names, which the activation
// writes (a recorded mend too: the original read them as they stood).
TEST_F(SpacingGuideTest, LengthsStoredInAnotherUnitShowInTheUnitInForceAndKeepTheirFraction) {
    store().range(u"CU2").setLiteral(u"cm"_s);
    store().range(u"CW2").setValue(150);
    store().range(u"CY5").setValue(400);
    panels.setListIndex(PanelList::Unit, 2);
    SpacingGuide g = guide();
    SpacingGuideForm form = *g.activate();
    EXPECT_EQ(form.gap, u"1.5"_s);
    EXPECT_EQ(form.width, u"4"_s);
    ASSERT_TRUE(g.decide(form));
    EXPECT_EQ(stored(u"CW2"), xl::Value(1.5)); // not a whole number of metres
    EXPECT_FLOAT_EQ(head.gap, 1.5f);
    EXPECT_EQ(stored(u"CU2"), xl::Value(u"m"_s));
}

TEST_F(SpacingGuideTest, ARefusalWritesNothingAndKeepsTheCode) {
    SpacingGuide g = guide();
    SpacingGuideForm form = *g.activate();
    form.width = u"4000"_s;
    form.gap = u"40000"_s;
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(g.decide(form));
    EXPECT_EQ(g.processCode(), 13);
    EXPECT_TRUE(stored(u"CW2").isEmpty());
    EXPECT_TRUE(stored(u"CY5").isEmpty());
    EXPECT_EQ(panels.text(PanelField::TakasagoW), u"3600"_s);
    EXPECT_EQ(head.startY, 0);
}

TEST_F(SpacingGuideTest, TheWindowCommitsOrCancelsAndChangesNothingOnCancel) {
    auto& window = ui::windows().load<FrmTblGuideSekiji>(
        bindings, panels, head, SpacingGuide::Context{u"&H0000FF"_s, u"&H00FF00"_s});
    window.show();
    auto* gap = window.findChild<QLineEdit*>(u"TextBoxFrmTakasagoSpY"_s);
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->text(), u"1500"_s);
    gap->setText(u"2500"_s);
    window.findChild<QPushButton*>(u"FrmTblSettingCancel"_s)->click();
    EXPECT_TRUE(stored(u"CW2").isEmpty());
    EXPECT_EQ(panels.text(PanelField::TakasagoSpYA), u"1500"_s);

    auto& again = ui::windows().load<FrmTblGuideSekiji>(
        bindings, panels, head, SpacingGuide::Context{u"&H0000FF"_s, u"&H00FF00"_s});
    again.show();
    again.findChild<QLineEdit*>(u"TextBoxFrmTakasagoSpY"_s)->setText(u"2500"_s);
    again.findChild<QPushButton*>(u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(stored(u"CW2"), xl::Value(2500));
    EXPECT_EQ(panels.text(PanelField::TakasagoSpYA), u"2500"_s);
}

// The palette buttons open the palette the wiring gives and show the number chosen; a cancelled
// palette leaves the box as it was, and the guide stores no colour from these boxes.
TEST_F(SpacingGuideTest, ThePaletteButtonsShowTheNumberTheirPaletteChose) {
    panels.setText(PanelField::TblColorNoB, u"3"_s);
    panels.setText(PanelField::ChairColorNoB, u"4"_s);
    QList<GuidePalette> opened;
    auto& window = ui::windows().load<FrmTblGuideSekiji>(
        bindings, panels, head, SpacingGuide::Context{u"&H0000FF"_s, u"&H00FF00"_s},
        [&opened](GuidePalette which) {
            opened << which;
            return which == GuidePalette::Table ? std::optional<int>(7) : std::nullopt;
        });
    window.show();
    auto* table = window.findChild<QLineEdit*>(u"TextBoxFrmTblColorNo"_s);
    auto* chair = window.findChild<QLineEdit*>(u"TextBoxFrmChairColorNo"_s);
    ASSERT_TRUE(table && chair);
    EXPECT_EQ(table->text(), u"3"_s);
    EXPECT_EQ(chair->text(), u"4"_s);
    window.findChild<QPushButton*>(u"FrmCmdTblColor"_s)->click();
    window.findChild<QPushButton*>(u"FrmCmdChairColor"_s)->click();
    EXPECT_EQ(opened, (QList<GuidePalette>{GuidePalette::Table, GuidePalette::Chair}));
    EXPECT_EQ(table->text(), u"7"_s);
    EXPECT_EQ(chair->text(), u"4"_s) << "cancelled";
    window.findChild<QPushButton*>(u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(stored(u"DC5"), xl::Value(u"HFF0000"_s)) << "from the head table's palette entry";

    auto& without = ui::windows().load<FrmTblGuideSekiji>(
        bindings, panels, head, SpacingGuide::Context{u"&H0000FF"_s, u"&H00FF00"_s});
    EXPECT_FALSE(without.findChild<QPushButton*>(u"FrmCmdTblColor"_s)->isEnabled());
}

// The guide dialogs' groups by name: the head table's size in "高砂ﾃｰﾌﾞﾙ", and in the head-table
// guide the guest tables' shape and size in "招待者用ﾃｰﾌﾞﾙ".
TEST_F(SpacingGuideTest, TheGuidesGroupTheirTableBoxes) {
    const auto expectGroup = [](const QWidget& window, const QString& group, const QString& title,
                                const QStringList& controls) {
        SCOPED_TRACE(group.toStdString());
        const auto* frame = window.findChild<QGroupBox*>(group);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->title(), title);
        for (const QString& name : controls)
            EXPECT_TRUE(frame->findChild<QWidget*>(name)) << name.toStdString();
    };
    auto& chart = ui::windows().load<FrmTblGuideSekiji>(
        bindings, panels, head, SpacingGuide::Context{u"&H0000FF"_s, u"&H00FF00"_s});
    expectGroup(chart, u"FrameTakasago"_s, u"高砂の設定"_s,
                {u"FrameTakasagoTable"_s, u"Image10"_s});
    expectGroup(chart, u"FramePositions"_s, u"描画位置の設定"_s, {u"Image7"_s});
    for (const QString& picture : {u"Image10"_s, u"Image7"_s}) {
        const auto* label = chart.findChild<QLabel*>(picture);
        ASSERT_TRUE(label) << picture.toStdString();
        EXPECT_FALSE(label->pixmap().isNull()) << picture.toStdString();
    }
    expectGroup(chart, u"FrameTakasagoTable"_s, u"高砂ﾃｰﾌﾞﾙ"_s,
                {u"TextBoxFrmTakasagoW"_s, u"TextBoxFrmTakasagoH"_s});

    auto& simple = ui::windows().load<FrmTblGuideTaka>(panels);
    expectGroup(simple, u"FrameTable"_s, u"テーブルの設定"_s,
                {u"FrameTakasagoTable"_s, u"FrameGuestTable"_s});
    expectGroup(simple, u"FrameTakasagoTable"_s, u"高砂ﾃｰﾌﾞﾙ"_s,
                {u"TextBoxFrmTakasagoW"_s, u"TextBoxFrmTakasagoH"_s, u"Image10"_s});
    expectGroup(simple, u"FrameCopies"_s, u"複写方法の設定"_s, {u"Image7"_s});
    expectGroup(simple, u"FrameGuestTable"_s, u"招待者用ﾃｰﾌﾞﾙ"_s,
                {u"TextBoxFrmTblChokkei"_s, u"TextBoxFrmTblW"_s, u"TextBoxFrmTblH"_s,
                 u"TextBoxFrmTblR"_s, u"OptionTbl1"_s, u"OptionTbl2"_s});
}

class DrawingSettingsLayoutOfGuides : public SpacingGuideTest,
                                      public ::testing::WithParamInterface<double> {
protected:
    ui::testing::ScaledApplicationFont font{GetParam()};
};

// Both guides at the default font and at a 125 % larger one: no control covers another, a frame's
// title or its own caption.
TEST_P(DrawingSettingsLayoutOfGuides, NoControlCoversAnotherAFrameTitleOrItsOwnCaption) {
    QWidget& simple = ui::windows().load<FrmTblGuideTaka>(panels);
    QWidget& chart = ui::windows().load<FrmTblGuideSekiji>(
        bindings, panels, head, SpacingGuide::Context{u"&H0000FF"_s, u"&H00FF00"_s});
    for (QWidget* guide : {&simple, &chart}) {
        guide->show();
        QCoreApplication::processEvents();
        const QString faults = ui::testing::layoutFaults(*guide).join(u'\n');
        EXPECT_TRUE(faults.isEmpty()) << guide->objectName().toStdString() << ":\n"
                                      << faults.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, DrawingSettingsLayoutOfGuides,
                         ::testing::Values(1.0, 1.25), [](const auto& tested) {
                             return tested.param == 1.0 ? std::string("Default")
                                                        : std::string("Scaled125");
                         });

} // namespace
