#include "features/drawingsettings/FrmTblArr.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace drawingsettings;

namespace {

class FrmTblArrTest : public testing::Test {
protected:
    FrmTblArrTest() {
        DesignDefaults d{};
        d[1] = 8;
        d[2] = 1;
        d[14] = 4;
        d[15] = 3;
        panels.start(d, 1, 2, 0, 0);
    }
    ~FrmTblArrTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmTblArr& shown(bool generalSet) {
        auto& window = ui::windows().load<FrmTblArr>(panels, generalSet);
        window.show();
        return window;
    }
    template <typename W> static W* child(QWidget& window, const QString& name) {
        W* found = window.findChild<W*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    DrawingPanels panels;
};

TEST_F(FrmTblArrTest, OpensOnThePanelsArrangement) {
    panels.setListIndex(PanelList::CopyArrA, 2);
    FrmTblArr& picker = shown(false);
    EXPECT_EQ(picker.chosen(), 2);
    EXPECT_EQ(picker.windowTitle(), u"テーブルの配列（婚礼簡易モード）"_s);
}

TEST_F(FrmTblArrTest, APictureAndDecideSetTheListWhichRecountsTheTables) {
    FrmTblArr& picker = shown(true);
    child<QToolButton>(picker, u"ImageArr4"_s)->click();
    child<QPushButton>(picker, u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(panels.listIndex(PanelList::CopyArrB), 3);
    EXPECT_EQ(panels.variables().copyArr, 3);
    EXPECT_EQ(panels.text(PanelField::CopyTblcntB), u"10"_s); // 4 × 3 − 2
    EXPECT_EQ(panels.listIndex(PanelList::CopyArrA), 0) << "the other panel's list stays";
}

TEST_F(FrmTblArrTest, CancelAndAnEmptyChoiceChangeNothing) {
    FrmTblArr& picker = shown(false);
    child<QRadioButton>(picker, u"OptionTblArr3"_s)->click();
    child<QPushButton>(picker, u"FrmTblSettingCancel"_s)->click();
    EXPECT_EQ(panels.listIndex(PanelList::CopyArrA), 0);

    panels.setListIndex(PanelList::CopyArrB, -1);
    FrmTblArr& empty = shown(true);
    EXPECT_EQ(empty.chosen(), -1);
    child<QPushButton>(empty, u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(panels.listIndex(PanelList::CopyArrB), -1);
}

TEST_F(FrmTblArrTest, TheSameArrangementStillSetsCopyArr) {
    panels.setListIndex(PanelList::CopyArrB, 1);
    panels.setListIndex(PanelList::CopyArrA, 2); // CopyArr follows the last list changed
    FrmTblArr& picker = shown(true);
    child<QPushButton>(picker, u"FrmTblSettingOk"_s)->click();
    EXPECT_EQ(panels.variables().copyArr, 1);
}

} // namespace
