// The main window, the end dialog and the per-file save settings drawn at the default font and at
// a 125 % larger one: no control covers another or a frame's title, and no caption is cut.

#include "MainWindowFixture.h"
#include "app/mainwindow/FrmEnd.h"
#include "app/mainwindow/FrmEndPW.h"
#include "ui/testing/LayoutFaults.h"

#include <QApplication>

using namespace testing_mainwindow;
using namespace app::mainwindow;
using namespace Qt::StringLiterals;

namespace {

std::string faultsOf(QWidget& window) {
    QApplication::processEvents();
    return ui::testing::layoutFaults(window).join(u'\n').toStdString();
}

class MainWindowLayout : public MainWindowFixture, public ::testing::WithParamInterface<double> {
protected:
    ui::testing::ScaledApplicationFont font{GetParam()};
};

} // namespace

TEST_P(MainWindowLayout, TheMainWindowAndTheEndDialogsShowEveryCaptionWhole) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    EXPECT_EQ(faultsOf(*mainWindow), "");
    prompt.answerText(root() + u"/山田家.xlsx"_s);
    whenShown<FrmEnd>([](FrmEnd& dialog) {
        EXPECT_EQ(faultsOf(dialog), "");
        whenShown<FrmEndPW>([](FrmEndPW& settings) {
            EXPECT_EQ(faultsOf(settings), "");
            settings.commandEndClicked();
        });
        dialog.commandSaveClicked();
    });
    mainWindow->cmdEndClicked();
    EXPECT_EQ(programEnds, 1);
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, MainWindowLayout, ::testing::Values(1.0, 1.25),
                         [](const auto& tested) {
                             return tested.param == 1.0 ? std::string("Default")
                                                        : std::string("Scaled125");
                         });
