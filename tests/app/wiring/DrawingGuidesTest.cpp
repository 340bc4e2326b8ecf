// The guide dialogs and the arrangement pickers opened by the main window's drawing panels, as
// the user reaches them: the panels' own buttons, the dialogs answered through their controls, and
// the panels' boxes showing what a decided dialog wrote and what a cancelled one left.

#include "MainWindowFixture.h"
#include "app/wiring/ProgramCommands.h"
#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/FrmTblArr.h"
#include "features/drawingsettings/FrmTblGuide.h"
#include "features/drawingsettings/FrmTblGuideTaka.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using drawingsettings::PanelField;
using drawingsettings::PanelList;

namespace {

class DrawingGuidesTest : public MainWindowFixture {
protected:
    DrawingGuidesTest() {
        commands = app::wiring::programCommands(state);
        start();
        openThroughDialog(demoCopy(kWeddingDemo));
        prompt.clear();
    }
    void click(const QString& button) {
        auto* b = control<QAbstractButton>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        b->click();
    }
    QString panelText(PanelField field) {
        return control<QLineEdit>(drawingsettings::controlName(field))->text();
    }
    // The general-purpose page laid over the main page with `shape` chosen in its list.
    void generalPageWithShape(int shape) {
        click(u"CommandHanyouON"_s);
        auto* pages = control<QTabWidget>(u"MultiPageKakutyou"_s);
        ASSERT_NE(pages, nullptr);
        pages->setCurrentWidget(pages->findChild<QWidget*>(u"PageHanyou"_s));
        auto* shapes = control<QComboBox>(drawingsettings::controlName(PanelList::TblShpB));
        ASSERT_NE(shapes, nullptr);
        shapes->setCurrentIndex(shape);
        Q_EMIT shapes->activated(shape);
    }
    template <typename W> static void typeInto(W& window, const QString& box, const QString& text) {
        auto* edit = window.template findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box.toStdString();
        edit->setText(text);
    }
};

} // namespace

TEST_F(DrawingGuidesTest, TheShapeGuideOfTheChosenShapeWritesThePanelsOnDecide) {
    generalPageWithShape(3);
    QString shown;
    whenShown<drawingsettings::FrmTblGuide>([&shown](drawingsettings::FrmTblGuide& guide) {
        shown = guide.objectName();
        guide.findChild<QRadioButton*>(u"OptionChairArr3"_s)->click();
        typeInto(guide, u"TextBoxFrmTblW"_s, u"2400"_s);
        guide.findChild<QAbstractButton*>(u"FrmTblSettingOk"_s)->click();
    });
    click(u"FrmMainCmdTblDisp"_s);
    EXPECT_EQ(shown, u"FrmTblGuide3");
    EXPECT_EQ(panelText(PanelField::TblWB), u"2400");
    EXPECT_EQ(
        control<QComboBox>(drawingsettings::controlName(PanelList::ChairArrB))->currentIndex(), 2);
}

TEST_F(DrawingGuidesTest, ACancelledOrRefusedGuideLeavesThePanelsAsTheyWere) {
    const QString headWidth = panelText(PanelField::TakasagoW);
    const QString guestWidth = panelText(PanelField::TblWA);
    whenShown<drawingsettings::FrmTblGuideTaka>([](drawingsettings::FrmTblGuideTaka& guide) {
        typeInto(guide, u"TextBoxFrmTakasagoW"_s, u"1234"_s);
        guide.findChild<QAbstractButton*>(u"FrmTblSettingCancel"_s)->click();
    });
    click(u"FrmMainCmdTakasagoDisp"_s);
    EXPECT_EQ(panelText(PanelField::TakasagoW), headWidth);

    // A head-table width that is not a number is refused with its message, before the guest
    // table's width is written; then キャンセル.
    whenShown<drawingsettings::FrmTblGuideTaka>([this](drawingsettings::FrmTblGuideTaka& guide) {
        typeInto(guide, u"TextBoxFrmTakasagoW"_s, u"幅"_s);
        typeInto(guide, u"TextBoxFrmTblW"_s, u"1500"_s);
        prompt.answer(ui::Answer::Ok);
        guide.findChild<QAbstractButton*>(u"FrmTblSettingOk"_s)->click();
        EXPECT_TRUE(guide.isVisible()) << "a refused guide stays open";
        guide.findChild<QAbstractButton*>(u"FrmTblSettingCancel"_s)->click();
    });
    click(u"FrmMainCmdTakasagoDisp"_s);
    EXPECT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_EQ(panelText(PanelField::TakasagoW), headWidth);
    EXPECT_EQ(panelText(PanelField::TblWA), guestWidth);
}

TEST_F(DrawingGuidesTest, TheArrangementPickerSetsItsSetsArrangement) {
    const auto arrangement = [this](PanelList list) {
        return control<QComboBox>(drawingsettings::controlName(list))->currentIndex();
    };
    const int generalBefore = arrangement(PanelList::CopyArrB);
    whenShown<drawingsettings::FrmTblArr>([](drawingsettings::FrmTblArr& picker) {
        EXPECT_EQ(picker.objectName(), u"FrmTblArrA");
        picker.findChild<QRadioButton*>(u"OptionTblArr2"_s)->click();
        picker.findChild<QAbstractButton*>(u"FrmTblSettingOk"_s)->click();
    });
    click(u"FrmMainCmdTblArrA"_s);
    EXPECT_EQ(arrangement(PanelList::CopyArrA), 1);
    EXPECT_EQ(arrangement(PanelList::CopyArrB), generalBefore) << "the other set keeps its own";
}
