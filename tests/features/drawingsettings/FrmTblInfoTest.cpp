#include "features/drawingsettings/FrmTblInfo.h"

#include "features/tableplan/ArrangementFixture.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/kit/WindowTexts.h"
#include "ui/testing/LayoutFaults.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace drawingsettings;
using binding::names::kKihonWedding;
using binding::names::kShikijo;
using binding::names::kTblZokusei;
using ui::Answer;

namespace {

class FrmTblInfoTest : public tableplan_testing::ArrangementTest {
protected:
    FrmTblInfoTest() {
        bindings.hensyuuFileSet();
        sheet(kKihonWedding).range(u"I18").setValue(3);
        sheet(kKihonWedding).range(u"I19").setValue(8);
        sheet(kShikijo).range(u"AB4").setValue(8);
        sheet(kShikijo).range(u"AB5").setValue(10);
    }
    ~FrmTblInfoTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window shown as its opener shows it, modeless here so that the test can drive it.
    FrmTblInfo& shown() {
        FrmTblInfo::Openers openers;
        openers.arrangement = [this](int openMode) {
            openModes.push_back(openMode);
        };
        openers.largeGrid = [this](int openMode) {
            largeGridModes.push_back(openMode);
        };
        auto& window = ui::windows().load<FrmTblInfo>(bindings, design, TableInfo::Context{14, 3},
                                                      std::move(openers));
        window.show();
        return window;
    }
    template <typename W> static W& child(QWidget& window, const QString& name) {
        W* found = window.findChild<W*>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    // FrmTblMax, once shown, answered with the large grid or the standard one.
    static void chooseScreenLater(bool large) {
        QTimer::singleShot(0, [large] {
            auto* choice = ui::windows().find<FrmTblMax>();
            ASSERT_NE(choice, nullptr);
            child<QRadioButton>(*choice, large ? u"OptionMax"_s : u"OptionStandard"_s)
                .setChecked(true);
            child<QPushButton>(*choice, u"CommandOK"_s).click();
        });
    }

    SeatInputDesign design;
    std::vector<int> openModes;      // the standard grid's openings
    std::vector<int> largeGridModes; // the large grid's
};

TEST_F(FrmTblInfoTest, ShowsTheSettingsAndOpensTheArrangementWithTheChosenKind) {
    FrmTblInfo& window = shown();
    EXPECT_EQ(window.windowTitle(), u"レイアウトデザインの設定");
    EXPECT_EQ(child<QLineEdit>(window, u"TextBoxTblCnt"_s).text(), u"3");
    auto& chairs = child<QComboBox>(window, u"ComboBoxChairCnt"_s);
    EXPECT_EQ(chairs.count(), 2);
    EXPECT_EQ(chairs.currentText(), u"8");
    EXPECT_TRUE(child<QRadioButton>(window, u"OptionTblArr1"_s).isChecked());
    EXPECT_TRUE(child<QRadioButton>(window, u"OptionDesignColor1"_s).isChecked());
    EXPECT_FALSE(child<QRadioButton>(window, u"OptionDesignColor4"_s).isVisible());
    EXPECT_TRUE(child<QRadioButton>(window, u"OptionSeatNoOff"_s).isChecked());

    child<QRadioButton>(window, u"OptionTblArr2"_s).click();
    child<QLineEdit>(window, u"TextBoxTblCnt"_s).setText(u"4"_s);
    chairs.setCurrentText(u"10"_s);
    child<QRadioButton>(window, u"OptionDesignColor2"_s).click();
    child<QPushButton>(window, u"FrmTblSettingOk"_s).click();
    EXPECT_EQ(openModes, std::vector<int>{1});
    EXPECT_EQ(at(kKihonWedding, u"I18"), xl::Value(4));
    EXPECT_EQ(at(kKihonWedding, u"I19"), xl::Value(10));
    EXPECT_EQ(child<QLineEdit>(window, u"TextBoxChairCnt"_s).text(), u"10");
    EXPECT_EQ(design.design, 2);
}

TEST_F(FrmTblInfoTest, RefusedInputKeepsTheWindowForAnotherTry) {
    FrmTblInfo& window = shown();
    child<QLineEdit>(window, u"TextBoxTblCnt"_s).setText(u"-2"_s);
    prompt.answer(Answer::Ok);
    child<QPushButton>(window, u"FrmTblSettingOk"_s).click();
    EXPECT_TRUE(openModes.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FrmTblInfoTest, ScreenChoiceLeadsToTheStandardGridOrTheLargeOne) {
    sheet(kShikijo).range(u"B324").setLiteral(u"分類"_s);
    sheet(kTblZokusei).range(u"R3").setValue(5);
    FrmTblInfo& window = shown();
    auto& ok = child<QPushButton>(window, u"FrmTblSettingOk"_s);

    chooseScreenLater(false);
    ok.click();
    EXPECT_EQ(openModes, std::vector<int>{0});

    chooseScreenLater(true);
    ok.click();
    EXPECT_EQ(openModes.size(), 1u);
    EXPECT_EQ(largeGridModes, std::vector<int>{0});

    // A stored grid wider than the standard one goes to the large grid at once.
    sheet(kTblZokusei).range(u"R3").setValue(12);
    ok.click();
    EXPECT_EQ(largeGridModes, (std::vector<int>{0, 0}));
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

} // namespace

namespace {

class DrawingSettingsLayout : public FrmTblInfoTest,
                              public ::testing::WithParamInterface<double> {};

} // namespace

TEST_P(DrawingSettingsLayout, NoControlCoversAnotherAFrameTitleOrItsOwnCaption) {
    const ui::testing::ScaledApplicationFont font(GetParam());
    FrmTblInfo& settings = shown();
    const QString settingsFaults = ui::testing::layoutFaults(settings).join(u'\n');
    EXPECT_TRUE(settingsFaults.isEmpty()) << settingsFaults.toStdString();
    settings.unload();
    FrmTblMax screenChoice;
    screenChoice.show();
    const QString choiceFaults = ui::testing::layoutFaults(screenChoice).join(u'\n');
    EXPECT_TRUE(choiceFaults.isEmpty()) << choiceFaults.toStdString();
}

// The screen choice's texts on the controls that carry them, top to bottom: the note, the smaller
// then the larger resolution, and OK at its designed size beside the last line.
TEST_F(FrmTblInfoTest, TheScreenChoiceShowsItsTextsInTheDesignedOrder) {
    FrmTblMax choice;
    choice.show();
    QCoreApplication::processEvents();
    const struct {
        const char* name;
        QString text;
    } texts[] = {{"Label1", u"席次レイアウト画面の選択"_s},
                 {"OptionStandard", u"標準画面：　９列×１５行"_s},
                 {"OptionMax", u"大宴会画面：　２１列×２０行　または　２５列×２５列"_s},
                 {"Label3", u"※ディスプレイの解像度によって描画できる範囲が異なります。"_s},
                 {"Label2", u"1024×　800以下のとき：21列×20行"_s},
                 {"Label4", u"1280×1024以上のとき：25列×25行"_s},
                 {"CommandOK", u"OK"_s}};
    int previousTop = -1;
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        QWidget& control = child<QWidget>(choice, QString::fromLatin1(t.name));
        const QString shown = control.property("text").toString();
        EXPECT_EQ(shown, t.text);
        if (qstrcmp(t.name, "CommandOK") != 0) {
            EXPECT_GT(control.y(), previousTop) << "below the control before it";
            previousTop = control.y();
        }
    }
    const QWidget& ok = child<QWidget>(choice, u"CommandOK"_s);
    const QWidget& last = child<QWidget>(choice, u"Label4"_s);
    EXPECT_GT(ok.x(), last.geometry().right()) << "OK stands right of the last line";
    EXPECT_TRUE(ok.geometry().intersects(QRect(0, last.y(), choice.width(), last.height())))
        << "OK stands beside the last line";
    EXPECT_EQ(ok.size(), QSize(ui::twipsToPixels(735), ui::twipsToPixels(375)));
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, DrawingSettingsLayout, ::testing::Values(1.0, 1.25),
                         [](const auto& tested) {
                             return tested.param == 1.0 ? std::string("Default")
                                                        : std::string("Scaled125");
                         });

// Which arrangement dialog 決定 opens: B324 "分類" offers the large grid, a stored arrangement
// wider than nine columns opens it at once, else the screen choice decides; closing the choice
// by its close box takes the choice it shows (a recorded mend).
namespace {

enum class ScreenAnswer { None, Standard, Large, CloseShowingStandard, CloseShowingLarge };

struct OpenerCase {
    const char* name;
    QString marker; // "6.式場・料理他" B324
    int rightmost;  // "8.ﾃｰﾌﾞﾙ属性" R3
    ScreenAnswer answer;
    const char* opened;
};

class OpenerDecision : public FrmTblInfoTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(OpenerDecision, OpensTheDialogThatTheMarkerTheStoredGridAndTheChoiceName) {
    const OpenerCase& c = GetParam();
    sheet(kShikijo).range(u"B324").setLiteral(c.marker);
    sheet(kTblZokusei).range(u"R3").setValue(c.rightmost);
    QStringList opened;
    FrmTblInfo::Openers openers;
    openers.arrangement = [&opened](int) {
        opened << u"standard"_s;
    };
    openers.largeGrid = [&opened](int) {
        opened << u"large"_s;
    };
    auto& window = ui::windows().load<FrmTblInfo>(bindings, design, TableInfo::Context{14, 3},
                                                  std::move(openers));
    window.show();

    bool choiceShown = false;
    QTimer::singleShot(0, [&] {
        auto* choice = ui::windows().find<FrmTblMax>();
        if (!choice)
            return;
        choiceShown = true;
        const bool large =
            c.answer == ScreenAnswer::Large || c.answer == ScreenAnswer::CloseShowingLarge;
        child<QRadioButton>(*choice, large ? u"OptionMax"_s : u"OptionStandard"_s).setChecked(true);
        if (c.answer == ScreenAnswer::Standard || c.answer == ScreenAnswer::Large)
            child<QPushButton>(*choice, u"CommandOK"_s).click();
        else
            choice->close();
    });
    child<QPushButton>(window, u"FrmTblSettingOk"_s).click();
    QCoreApplication::processEvents();
    EXPECT_EQ(choiceShown, c.answer != ScreenAnswer::None);
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opened)});
    EXPECT_TRUE(prompt.messageTexts().isEmpty()) << prompt.messageTexts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, OpenerDecision,
    ::testing::Values(
        OpenerCase{"NoMarker", QString(), 5, ScreenAnswer::None, "standard"},
        OpenerCase{"NoMarkerWideGrid", u"区分"_s, 12, ScreenAnswer::None, "standard"},
        OpenerCase{"WideGrid", u"分類"_s, 10, ScreenAnswer::None, "large"},
        OpenerCase{"StandardChosen", u"分類"_s, 9, ScreenAnswer::Standard, "standard"},
        OpenerCase{"LargeChosen", u"分類"_s, 9, ScreenAnswer::Large, "large"},
        OpenerCase{"ClosedShowingStandard", u"分類"_s, 0, ScreenAnswer::CloseShowingStandard,
                   "standard"},
        OpenerCase{"ClosedShowingLarge", u"分類"_s, 0, ScreenAnswer::CloseShowingLarge, "large"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
