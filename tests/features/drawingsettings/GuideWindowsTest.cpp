// The guide dialogs and the drawing panels as the user sees them: the groups and captions of
// their controls by name, and every control whole at the default font and at a 125 % larger one.

#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/DrawingPanelsView.h"
#include "features/drawingsettings/FrmTblGuideSekiji.h"
#include "features/drawingsettings/FrmTblGuideTaka.h"
#include "features/tableplan/ArrangementFixture.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace drawingsettings;

namespace {

class GuideWindowsTest : public tableplan_testing::ArrangementTest {
protected:
    GuideWindowsTest() {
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
    }
    ~GuideWindowsTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FrmTblGuideTaka& headTableGuide() {
        auto& window = ui::windows().load<FrmTblGuideTaka>(panels);
        window.show();
        return window;
    }
    FrmTblGuideSekiji& spacingGuide() {
        auto& window = ui::windows().load<FrmTblGuideSekiji>(
            bindings, panels, head, SpacingGuide::Context{u"&H0000FF"_s, u"&H00FF00"_s});
        window.show();
        return window;
    }

    // The titled group `group` holds each of `controls`, and its title is `title`.
    static void expectGroup(const QWidget& window, const QString& group, const QString& title,
                            const QStringList& controls) {
        SCOPED_TRACE(group.toStdString());
        const auto* frame = window.findChild<QGroupBox*>(group);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->title(), title);
        for (const QString& name : controls)
            EXPECT_TRUE(frame->findChild<QWidget*>(name)) << name.toStdString();
    }

    DrawingPanels panels;
    HeadTableSpacing head;
};

TEST_F(GuideWindowsTest, TheHeadTableGuideGroupsItsTableBoxes) {
    FrmTblGuideTaka& guide = headTableGuide();
    expectGroup(guide, u"FrameTable"_s, u"テーブルの設定"_s,
                {u"FrameTakasagoTable"_s, u"FrameGuestTable"_s});
    expectGroup(guide, u"FrameTakasagoTable"_s, u"高砂ﾃｰﾌﾞﾙ"_s,
                {u"TextBoxFrmTakasagoW"_s, u"TextBoxFrmTakasagoH"_s});
    expectGroup(guide, u"FrameGuestTable"_s, u"招待者用ﾃｰﾌﾞﾙ"_s,
                {u"TextBoxFrmTblChokkei"_s, u"TextBoxFrmTblW"_s, u"TextBoxFrmTblH"_s,
                 u"TextBoxFrmTblR"_s, u"OptionTbl1"_s, u"OptionTbl2"_s});
}

TEST_F(GuideWindowsTest, TheSeatingChartGuideGroupsTheHeadTablesSize) {
    FrmTblGuideSekiji& guide = spacingGuide();
    expectGroup(guide, u"FrameTakasago"_s, u"高砂の設定"_s, {u"FrameTakasagoTable"_s});
    expectGroup(guide, u"FrameTakasagoTable"_s, u"高砂ﾃｰﾌﾞﾙ"_s,
                {u"TextBoxFrmTakasagoW"_s, u"TextBoxFrmTakasagoH"_s});
}

// The auxiliary frames carry the chair-shape list that nothing fills and the diameter width's
// caption with its fixed unit, without a box.
TEST_F(GuideWindowsTest, TheAuxiliaryFramesCarryTheirUnusedControls) {
    DrawingPanelsView panelsView(panels, {});
    const auto* simple = panelsView.findChild<QGroupBox*>(u"FrameKonreiHojo"_s);
    ASSERT_TRUE(simple);
    const auto* chairShape = simple->findChild<QComboBox*>(u"ComboBoxChairShpA"_s);
    ASSERT_TRUE(chairShape);
    EXPECT_EQ(chairShape->count(), 0);
    const auto captions = [](const QWidget& frame) {
        QStringList texts;
        for (const QLabel* label : frame.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    EXPECT_TRUE(captions(*simple).contains(u"椅子形状"_s));
    const auto* general = panelsView.findChild<QGroupBox*>(u"FrameHanyouHojo"_s);
    ASSERT_TRUE(general);
    EXPECT_TRUE(captions(*general).contains(u"汎用直径W"_s));
    const auto* unit = general->findChild<QLabel*>(u"Label129"_s);
    ASSERT_TRUE(unit);
    panels.setListIndex(PanelList::Unit, 2);
    EXPECT_EQ(unit->text(), u"mm"_s) << "the fixed unit follows no unit switch";
}

class DrawingSettingsLayoutOfGuides : public GuideWindowsTest,
                                      public ::testing::WithParamInterface<double> {
protected:
    ui::testing::ScaledApplicationFont font{GetParam()};
};

TEST_P(DrawingSettingsLayoutOfGuides, NoControlCoversAnotherAFrameTitleOrItsOwnCaption) {
    for (QWidget* guide :
         {static_cast<QWidget*>(&headTableGuide()), static_cast<QWidget*>(&spacingGuide())}) {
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
