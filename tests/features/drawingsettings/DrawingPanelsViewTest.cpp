#include "features/drawingsettings/DrawingPanelsView.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace drawingsettings;

namespace {

class DrawingPanelsViewTest : public testing::Test {
protected:
    DrawingPanelsViewTest() {
        DesignDefaults d{};
        d[1] = 8;
        d[2] = 1;
        d[10] = 1800;
        d[11] = 1800;
        d[12] = 900;
        d[14] = 3;
        d[15] = 3;
        panels.start(d, 1, 2, 0, 0);
    }
    template <typename W> W* child(const QString& name) {
        W* found = view->findChild<W*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    DrawingPanels panels;
    // A command for each of the panels' buttons, each recording its button's name.
    DrawingPanelsView::Commands commands() {
        DrawingPanelsView::Commands c;
        for (const QString& name :
             {u"FrmMainCmdTakasaGo"_s, u"FrmMainCmdTblArrA"_s, u"FrmMainCmdTakasagoDisp"_s,
              u"FrmMainCmdSyoutaiGo"_s, u"SetTbltCmd"_s, u"SetSeetCmd"_s, u"FrmMainCmdTblColor"_s,
              u"FrmMainCmdTblArr"_s, u"FrmMainCmdChairColor"_s, u"FrmMainCmdTblDisp"_s,
              u"FrmMainCmdGo"_s, u"SetTbltCmdHanyou"_s, u"SetSeetCmdHanyou"_s})
            c[name] = [this, name] {
                ran << name;
            };
        return c;
    }
    QStringList ran;
    std::unique_ptr<DrawingPanelsView> view =
        std::make_unique<DrawingPanelsView>(panels, commands());
};

TEST_F(DrawingPanelsViewTest, TypingRunsTheRulesAndTheWidgetsShowTheModel) {
    view->show();
    EXPECT_EQ(child<QLineEdit>(u"TextBoxCopyTblcntB"_s)->text(), u"9"_s);
    QLineEdit* rows = child<QLineEdit>(u"TextBoxCopyYcntB"_s);
    rows->selectAll();
    QTest::keyClicks(rows, u"4"_s);
    EXPECT_EQ(child<QLineEdit>(u"TextBoxCopyTblcntB"_s)->text(), u"12"_s);

    QComboBox* shape = child<QComboBox>(u"ComboBoxTblShpB"_s);
    shape->setCurrentIndex(1);
    Q_EMIT shape->activated(1);
    EXPECT_EQ(panels.variables().tblShpB, 1);
    EXPECT_TRUE(child<QLineEdit>(u"TextBoxRectTopB"_s)->isVisible());
    EXPECT_TRUE(child<QLineEdit>(u"TextBoxTblMenB"_s)->isReadOnly());
    EXPECT_EQ(child<QLabel>(u"LabelTblW"_s)->text(), u"横幅"_s);
    EXPECT_NE(view->findChild<QTabWidget*>(u"MultiPageKakutyou"_s), nullptr);
}

TEST_F(DrawingPanelsViewTest, AButtonRunsItsCommand) {
    child<QPushButton>(u"FrmMainCmdGo"_s)->click();
    child<QPushButton>(u"FrmMainCmdTblColor"_s)->click();
    EXPECT_EQ(ran, (QStringList{u"FrmMainCmdGo"_s, u"FrmMainCmdTblColor"_s}));
}

// Every build gives each button its command: a view without one is refused where it is built.
TEST_F(DrawingPanelsViewTest, AButtonWithoutItsCommandIsRefusedWhereTheViewIsBuilt) {
    for (const QString& name : {u"FrmMainCmdGo"_s, u"SetSeetCmdHanyou"_s}) {
        DrawingPanelsView::Commands c = commands();
        c.erase(name);
        EXPECT_THROW(DrawingPanelsView(panels, c), std::invalid_argument) << name.toStdString();
        c = commands();
        c[name] = {};
        EXPECT_THROW(DrawingPanelsView(panels, c), std::invalid_argument) << name.toStdString();
    }
}

TEST_F(DrawingPanelsViewTest, TheUnitListConvertsAndFollowsTheModel) {
    QComboBox unitList;
    bindUnitList(unitList, panels);
    EXPECT_EQ(unitList.currentIndex(), 0);
    unitList.setCurrentIndex(1);
    EXPECT_EQ(child<QLineEdit>(u"TextBoxTblChokkeiWB"_s)->text(), u"180"_s);
    EXPECT_EQ(child<QLabel>(u"LabelUnit2"_s)->text(), u"cm"_s);
    EXPECT_EQ(child<QLabel>(u"Label127"_s)->text(), u"mm"_s) << "a fixed label keeps mm";
    panels.setListIndex(PanelList::Unit, 2);
    EXPECT_EQ(unitList.currentIndex(), 2);
}

// The auxiliary frames carry the chair-shape list that nothing fills and the diameter width's
// caption with its fixed unit, without a box.
TEST_F(DrawingPanelsViewTest, TheAuxiliaryFramesCarryTheirUnusedControls) {
    const auto captions = [](const QWidget& frame) {
        QStringList texts;
        for (const QLabel* label : frame.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    const auto* simple = child<QGroupBox>(u"FrameKonreiHojo"_s);
    ASSERT_TRUE(simple);
    const auto* chairShape = simple->findChild<QComboBox*>(u"ComboBoxChairShpA"_s);
    ASSERT_TRUE(chairShape);
    EXPECT_EQ(chairShape->count(), 0);
    EXPECT_TRUE(captions(*simple).contains(u"椅子形状"_s));
    const auto* general = child<QGroupBox>(u"FrameHanyouHojo"_s);
    ASSERT_TRUE(general);
    EXPECT_TRUE(captions(*general).contains(u"汎用直径W"_s));
    const auto* unit = general->findChild<QLabel*>(u"Label129"_s);
    ASSERT_TRUE(unit);
    panels.setListIndex(PanelList::Unit, 2);
    EXPECT_EQ(unit->text(), u"mm"_s) << "the fixed unit follows no unit switch";
}

} // namespace
