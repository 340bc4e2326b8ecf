/*
 * Leads the simulation's main window through its steps: reading the guest list, checking the
 * numbers, laying out the tables and seating the guests. The fixture creates the window on first
 * use and loads the wizard into it, so a test prepares its guests before it touches a control.
 * Buttons are pressed through click(), which also checks that the step is open, and the results
 * are read from labels, boxes and the windows of the edited workbook. The last tests check that
 * texts show whole and that the window fits the screen.
 */
#include "features/simulation/FrmTblSimMain.h"

#include "SimulationFixture.h"
#include "features/simulation/SimulationTexts.h"
#include "ui/testing/LayoutFaults.h"
#include "xl/model/Window.h"
#include "xl/model/Worksheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::StringLiterals;
using namespace simulation;
using namespace simulation_testing;

namespace {

class SimulationWindowTest : public SimulationTest {
protected:
    // The window becomes the wizard's view before load(), so that it shows the state the loading
    // sets.
    FrmTblSimMain& window() {
        if (!window_) {
            window_ = std::make_unique<FrmTblSimMain>(wizard());
            wizard().setView(window_.get());
            wizard().load();
        }
        return *window_;
    }
    template <typename W> W* child(const QString& name) { return window().findChild<W*>(name); }
    // A disabled button ignores click() without a sign. The assertions turn that into a failure
    // that names the button.
    void click(const QString& name) {
        QPushButton* button = child<QPushButton>(name);
        ASSERT_TRUE(button) << name.toStdString();
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        button->click();
    }

    // Destroyed before the members of the base fixture, so the window goes before the wizard it
    // refers to.
    std::unique_ptr<FrmTblSimMain> window_;
};

TEST_F(SimulationWindowTest, StepOneFillsTheGridAndEnablesOnlyStepTwo) {
    fillGuests(40);
    EXPECT_EQ(child<QLabel>(u"LabelMess1"_s)->text(), texts::kStateRead);
    click(u"CommandReadGuestList"_s);
    EXPECT_EQ(child<QLabel>(u"LabelMess1"_s)->text(), texts::kStateInput);
    // A finished step closes its own button and opens the next one together with the way back.
    EXPECT_FALSE(child<QPushButton>(u"CommandReadGuestList"_s)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(u"CommandChk"_s)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(u"CommandBack1"_s)->isEnabled());
    EXPECT_EQ(child<QLineEdit>(u"TextGroup_1"_s)->text(), u"友人");
    EXPECT_EQ(child<QLineEdit>(u"TextYusenF_1"_s)->text(), u"1.主賓");
    EXPECT_EQ(child<QLineEdit>(u"TextNinzuByTblBase"_s)->text(), u"8");
    EXPECT_FALSE(child<QLineEdit>(u"TextNinzuTotal"_s)->text().isEmpty());
}

TEST_F(SimulationWindowTest, ARefusedBaseTurnsMagentaWithItsMessage) {
    fillGuests(40);
    click(u"CommandReadGuestList"_s);
    QLineEdit* base = child<QLineEdit>(u"TextNinzuByTblBase"_s);
    base->setText(u"7"_s);
    prompt.answer(ui::Answer::Ok);
    // setText does not emit editingFinished, which Qt sends when the user leaves the box or
    // presses Enter, so the test emits it.
    Q_EMIT base->editingFinished();
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kBaseRange.toString()});
    // The refused value is marked by the background of the box as well as by the message.
    EXPECT_TRUE(base->styleSheet().contains(u"#ff00ff"_s)) << base->styleSheet().toStdString();
}

TEST_F(SimulationWindowTest, StepsTwoAndThreeMoveTheButtonsOnAndBack) {
    // The guest-information check runs with the window hidden, which is shown again without
    // modality afterwards.
    bool hiddenDuringCheck = false;
    // Visibility is noted while the check runs, because the window is visible again once the click
    // returns.
    collaborators.guestCheck = [this, &hiddenDuringCheck] {
        ++guestChecks;
        hiddenDuringCheck = !window().isVisible();
    };
    fillGuests(40);
    layOutTables(6, 8);
    click(u"CommandReadGuestList"_s);
    click(u"CommandChk"_s);
    EXPECT_EQ(child<QLabel>(u"LabelMess1"_s)->text(), texts::kStateLayout);
    // The base number is fixed once step two has accepted it.
    EXPECT_FALSE(child<QLineEdit>(u"TextNinzuByTblBase"_s)->isEnabled());
    click(u"CommandLayout"_s);
    EXPECT_TRUE(child<QPushButton>(u"CommandGuestSetOnLayout"_s)->isEnabled());
    // Shown as a modal window first, so that both the hiding and the loss of modality can be
    // observed.
    window().setWindowModality(Qt::ApplicationModal);
    window().show();
    click(u"CommandGuestSetOnLayout"_s);
    EXPECT_EQ(child<QLabel>(u"LabelMess1"_s)->text(), texts::kSeatingDone);
    EXPECT_EQ(guestChecks, 1);
    EXPECT_TRUE(hiddenDuringCheck);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowModality(), Qt::NonModal);
    // Going back from the seating opens the layout step again.
    click(u"CommandBack3"_s);
    EXPECT_TRUE(child<QPushButton>(u"CommandLayout"_s)->isEnabled());
}

} // namespace

namespace {

// Excel names the windows of one workbook with ":1", ":2" and so on. The options change the sheet
// of ":3" and leave ":1" alone.
TEST_F(SimulationWindowTest, TheSheetOptionChoosesTheThirdWindowsSheet) {
    fillGuests(20);
    click(u"CommandReadGuestList"_s);
    window().findChild<QRadioButton*>(u"OptionSheet_3"_s)->click();
    EXPECT_EQ(app.window(edited->name() + u":3"_s).activeSheet()->name(), u"3.席次入力");
    // A sheet the workbook lacks is passed over: the windows stay.
    window().findChild<QRadioButton*>(u"OptionSheet_4"_s)->click();
    EXPECT_EQ(app.windows().size(), 3u);
    EXPECT_EQ(app.window(edited->name() + u":1"_s).activeSheet()->name(), u"2.1新郎側");
    // An option that found no sheet must not keep the next one from working.
    window().findChild<QRadioButton*>(u"OptionSheet_2"_s)->click();
    EXPECT_EQ(app.window(edited->name() + u":3"_s).activeSheet()->name(), u"2.招待者一覧");
}

} // namespace

namespace {

TEST_F(SimulationWindowTest, NoControlCoversAnotherOrCutsItsCaption) {
    fillGuests(40);
    // Shown before measuring, as Qt settles the sizes of a window's controls when it is shown.
    window().show();
    click(u"CommandReadGuestList"_s);
    const QString faults = ui::testing::layoutFaults(window()).join(u'\n');
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

// Groups (着付け有, as the master once brought) and priorities longer than the boxes were made for
// show whole in the grid (their tails alone showed: 「…付け有」), and the window, 787 pixels tall
// as it was laid out, fits the screen it opens on (docs/decisions.md, "Every window fits a screen
// of 1366 × 768 and shows its texts whole").
TEST_F(SimulationWindowTest, LongGroupsAndPrioritiesShowWholeAndTheWindowFitsTheScreen) {
    // The lists are changed before the guests are filled in and read, so that step one brings the
    // long texts into the grid.
    xl::Worksheet& lists = sheet(binding::names::kShikijo);
    lists.cells(257, 5).setLiteral(u"着付け有"_s);
    lists.cells(257, 8).setLiteral(u"【着付け有】."_s);
    lists.cells(258, 8).setLiteral(u"1.新郎上司"_s);
    fillGuests(40);
    window().show();
    click(u"CommandReadGuestList"_s);
    EXPECT_EQ(child<QLineEdit>(u"TextGroup_1"_s)->text(), u"着付け有");
    const QString faults = ui::testing::layoutFaults(window()).join(u'\n');
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    const QRect screen = window().screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, and availableGeometry leaves out the space
    // taken by a task bar, so the whole window must fit what is really free.
    EXPECT_LE(window().frameGeometry().height(), screen.height());
    EXPECT_LE(window().frameGeometry().width(), screen.width());
}

} // namespace
