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
    int drawn = 0;
    std::unique_ptr<DrawingPanelsView> view = std::make_unique<DrawingPanelsView>(
        panels, DrawingPanelsView::Commands{{u"FrmMainCmdGo"_s, [this] {
                                                 ++drawn;
                                             }}});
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

TEST_F(DrawingPanelsViewTest, AButtonRunsItsCommandOrSaysItIsNotThere) {
    child<QPushButton>(u"FrmMainCmdGo"_s)->click();
    EXPECT_EQ(drawn, 1);
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(u"FrmMainCmdTblColor"_s)->click();
    EXPECT_EQ(prompt.messageTexts(), QStringList{ui::kNotYetAvailable.toString()});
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
