#include "MainWindowFixture.h"
#include "app/wiring/ProgramCommands.h"
#include "features/simulation/FrmTblSimMain.h"
#include "features/simulation/SimulationTexts.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;

namespace {

// ⑨ on the wedding demo: the program's own wizard opens on the edited workbook, step ① reads
// its guest list into the side sheets, and 終了 closes the wizard.
class SimulationCommandTest : public MainWindowFixture {
protected:
    SimulationCommandTest() { commands = app::wiring::programCommands(state); }
};

TEST_F(SimulationCommandTest, TheSimulationButtonOpensTheWizardOnTheEditedWorkbook) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    QString firstStatus;
    bool sideSheets = false;
    whenShown<simulation::FrmTblSimMain>([&](simulation::FrmTblSimMain& wizard) {
        firstStatus = wizard.findChild<QLabel*>(u"LabelMess1"_s)->text();
        wizard.findChild<QAbstractButton*>(u"CommandReadGuestList"_s)->click();
        for (const auto& sheet : edited()->sheets())
            sideSheets = sideSheets || sheet->name() == u"2.1新郎側";
        wizard.findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
    });
    control<QAbstractButton>(u"SimyulateCmd"_s)->click();
    EXPECT_EQ(firstStatus, simulation::texts::kStateRead);
    EXPECT_TRUE(sideSheets);
    EXPECT_FALSE(ui::windows().isLoaded<simulation::FrmTblSimMain>());
}

} // namespace
