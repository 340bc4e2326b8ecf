/*
 * Works the ranking window, the save-choice dialog and the design's information window as a user
 * would, and checks the texts, colours, sizes and enabled states their widgets show. The fixture
 * stores a four-table arrangement. shown() then loads the simulation, builds the window over it,
 * makes the window its view and delivers the first activation, in that order. Controls are found
 * by object name. The ranking window is held by the window registry, so the tests that open it
 * unload it themselves.
 */
#include "SimLayoutFixture.h"
#include "features/simlayout/FrmTblSimInfo.h"
#include "features/simlayout/FrmTblSimLayoutSave.h"
#include "features/simlayout/FrmTblSimTbllayoutV4.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace simlayout;
using ui::Answer;

namespace simlayout_testing {
namespace {

// A click of the mouse on a box, as the window system delivers it.
void pressBox(QWidget& box) {
    // The box has to react to the press alone, as no release follows. sendEvent handles it before
    // returning, so the caller can read the result at once.
    const QPointF inside(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, inside, box.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

class RankingWindowTest : public SimLayoutTest {
protected:
    // The entry -10 puts table 3 across two boxes from box 10, and table 4 follows in box 12. Box
    // 3 stays without a table. Four tables of 8 seats give the 32 chairs the window shows.
    RankingWindowTest() { arrange(event, {1, 2, -10, 12}, 8, 2, 2); }
    FrmTblSimTbllayoutV4& shown() {
        // An ASSERT macro returns without a value, which a function returning a reference cannot
        // do, hence EXPECT.
        EXPECT_TRUE(ranking().load());
        auto& window = ui::windows().load<FrmTblSimTbllayoutV4>(ranking(), false);
        // Set before the window is shown, so that the first activation finds the window as the
        // view.
        ranking().setView(&window);
        window.show();
        QCoreApplication::processEvents(); // the first activation
        return window;
    }
    // findChild matches name and widget type together, so a control that changed its class is
    // reported as missing too.
    template <typename W> static W& child(QWidget& window, const QString& name) {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return *w;
    }
};

TEST_F(RankingWindowTest, ClicksOnTheGridRankAndTheButtonsFollow) {
    FrmTblSimTbllayoutV4& window = shown();
    auto& draw = child<QPushButton>(window, u"CommandTblLayout"_s);
    auto& end = child<QPushButton>(window, u"CommandEnd"_s);
    EXPECT_EQ(window.box(10).text(), u" 3(卓3)"_s);
    // Neighbouring boxes overlap by a border, so the double box may be one pixel narrower than
    // two: boxes 40 wide would need at least 79.
    EXPECT_GE(window.box(10).width(), window.box(1).width() * 2 - 1)
        << "a table across two boxes spans them";
    EXPECT_TRUE(window.box(3).text().isEmpty());
    EXPECT_FALSE(draw.isEnabled());
    EXPECT_FALSE(end.isEnabled());
    // No side has been selected yet: the ranking starts with the groom's.
    pressBox(window.box(1));
    EXPECT_EQ(window.box(1).text(), u"新郎1"_s);
    EXPECT_EQ(ui::boxColor(window.box(1)), ui::colorFromNumber(kGroomBoxColor));
    child<QRadioButton>(window, u"OptionShinpu"_s).click();
    pressBox(window.box(2));
    EXPECT_EQ(window.box(2).text(), u"新婦1"_s);
    // One rank on both sides is enough to draw, although two tables a side are expected.
    EXPECT_TRUE(draw.isEnabled());
    EXPECT_EQ(child<QLineEdit>(window, u"TextShinpu"_s).text(), u" 1/ 2"_s);
    // Back takes the latest rank away, here the bride's, and the box shows its table number and
    // name again.
    child<QPushButton>(window, u"CmdBack"_s).click();
    EXPECT_EQ(window.box(2).text(), u" 2(卓2)"_s);
    EXPECT_FALSE(draw.isEnabled());
    EXPECT_EQ(child<QLineEdit>(window, u"TextTblCnt"_s).text(), u" 4"_s);
    EXPECT_EQ(child<QLineEdit>(window, u"TextChairCnt"_s).text(), u" 32"_s);
    window.unload();
}

// The backup lies 1000 rows below its original, so Q1002 and R1002 belong to Q2 and R2. Changing
// the backup alone proves that the reset copies from it.
TEST_F(RankingWindowTest, TheHeadTableBoxTakesNoRankingAndTheResetShowsTheStoredCellSize) {
    FrmTblSimTbllayoutV4& window = shown();
    EXPECT_EQ(window.box(0).text(), u"高砂"_s);
    EXPECT_EQ(ui::boxColor(window.box(0)), ui::colorFromNumber(65535));
    pressBox(window.box(0));
    EXPECT_EQ(child<QLineEdit>(window, u"TextShinrou"_s).text(), u" 0/ 2"_s);
    EXPECT_EQ(child<QLineEdit>(window, u"TextColumnWide"_s).text(), store().range(u"Q2"_s).text());
    EXPECT_EQ(child<QLineEdit>(window, u"TextRowHight"_s).text(), store().range(u"R2"_s).text());
    // The reset takes the sizes of the backup the load made.
    store().range(u"Q1002"_s).setLiteral(u"4.10"_s);
    store().range(u"R1002"_s).setLiteral(u"15.25"_s);
    // The reset asks during the click, so the answer has to be queued first.
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CommandInitialize"_s).click();
    EXPECT_EQ(child<QLineEdit>(window, u"TextColumnWide"_s).text(), u"4.10"_s);
    EXPECT_EQ(child<QLineEdit>(window, u"TextRowHight"_s).text(), u"15.25"_s);
    EXPECT_EQ(store().range(u"Q2"_s).text(), u"4.10"_s);
    window.unload();
}

TEST(SaveChoiceTest, EachButtonAnswersAndTheCloseBoxGoesBack) {
    const struct {
        const char16_t* button;
        SaveChoice choice;
    } cases[] = {{u"CommandCancel", SaveChoice::Back},
                 {u"CommandCreateSave", SaveChoice::CreateAndEnd},
                 {u"CommandNoSave", SaveChoice::EndWithoutFile}};
    for (const auto& c : cases) {
        FrmTblSimLayoutSave dialog;
        dialog.show();
        dialog.findChild<QPushButton*>(QString::fromUtf16(c.button))->click();
        EXPECT_EQ(dialog.choice(), c.choice);
    }
    // Closing without a button must count as Back, the choice that leaves the ranking window open.
    FrmTblSimLayoutSave closed;
    closed.show();
    closed.close();
    EXPECT_EQ(closed.choice(), SaveChoice::Back);
}

class SimLayoutWindowsLayout : public RankingWindowTest,
                               public ::testing::WithParamInterface<double> {};

TEST_P(SimLayoutWindowsLayout, NoControlCoversAnotherAFrameTitleOrItsOwnCaption) {
    // Made before the windows so that they are laid out with the scaled font, and kept until the
    // test ends.
    const ui::testing::ScaledApplicationFont font(GetParam());
    FrmTblSimTbllayoutV4& window = shown();
    // The grid's boxes overlap their neighbours by a border, as the arrangement dialogs' do.
    QStringList faults = ui::testing::layoutFaults(window);
    // Drops the faults whose text begins with a grid box. One that begins with another control's
    // name still fails the test.
    faults.removeIf([](const QString& fault) { return fault.startsWith(u"Text1_"_s); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    window.unload();
    FrmTblSimLayoutSave choice;
    choice.show();
    const QString choiceFaults = ui::testing::layoutFaults(choice).join(u'\n');
    EXPECT_TRUE(choiceFaults.isEmpty()) << choiceFaults.toStdString();
    bindings.hensyuuFileSet();
    DesignCollaborators designers;
    designers.openArrangement = [](const DesignResult&) {
    };
    designers.chooseLayoutSource = [] {
        return std::shared_ptr<xl::Workbook>();
    };
    SimDesign design(bindings, {8, 2, 2, 1}, designers);
    design.load();
    FrmTblSimInfo info(design);
    info.show();
    const QString infoFaults = ui::testing::layoutFaults(info).join(u'\n');
    EXPECT_TRUE(infoFaults.isEmpty()) << infoFaults.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, SimLayoutWindowsLayout, ::testing::Values(1.0, 1.25),
                         [](const auto& tested) {
                             // GoogleTest allows no point in a test name, so 1.25 needs a word of
                             // its own. Comparing exactly is fine, as the parameter is the literal
                             // 1.0 itself.
                             return tested.param == 1.0 ? std::string("Default")
                                                        : std::string("Scaled125");
                         });

} // namespace
} // namespace simlayout_testing
