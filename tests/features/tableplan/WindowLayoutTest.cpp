// The arrangement dialogs and their move-or-delete question drawn at the default font and at a
// 125 % larger one: no control covers another or a frame's title, and no caption is cut, with the
// panels parked and with each panel brought into the window.

#include "ArrangementFixture.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "features/tableplan/FrmTblPlanMove.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;

namespace {

struct LayoutCase {
    const char* name;
    PlanParameters (*plan)();
    double scale;
};

class WindowLayoutTest : public ArrangementTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    ~WindowLayoutTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // What the layout check finds in a shown window or in one of its panels, a line each.
    // On the screen the window was sized to (a tall one of 1280 × 1024 unless told otherwise).
    static std::string faultsOf(QWidget& widget, QSize screen = kTallScreen) {
        if (widget.isWindow()) {
            widget.show();
            QCoreApplication::processEvents();
        }
        return ui::testing::layoutFaults(widget, screen).join(u'\n').toStdString();
    }
    static void expectClean(QWidget& widget, QSize screen = kTallScreen) {
        const std::string faults = faultsOf(widget, screen);
        EXPECT_TRUE(faults.empty()) << widget.objectName().toStdString() << ":\n" << faults;
    }

    static constexpr QSize kTallScreen{1280, 1024};
    ui::testing::ScaledApplicationFont font{GetParam().scale};
};

} // namespace

TEST_P(WindowLayoutTest, TheDialogAndEachOfItsPanelsShowEveryControlWhole) {
    auto& w =
        ui::windows().load<FrmTblPlan1V4>(GetParam().plan(), bindings, shared, collaborators());
    w.setScreenHeightPixels(1024);
    ASSERT_TRUE(w.loadArrangement());
    EXPECT_LE(w.height(), 1024) << "the window fits the screen it is sized to";
    expectClean(w);

    // Each panel, brought in by its command, is checked by itself: it floats over the grid.
    const struct {
        const char* open;
        const char* panel;
        const char* close;
    } panels[] = {{"CommandRenketsu", "FrameRenketsu", "CommandRenketsuClose"},
                  {"CommandInsert", "FrameInsert", "CommandInsertClose"},
                  {"CommandAdjust", "FrameAdjust", "CommandAdjustClose"}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        w.findChild<QPushButton*>(QString::fromLatin1(p.open))->click();
        QWidget& panel = *w.findChild<QWidget*>(QString::fromLatin1(p.panel));
        EXPECT_TRUE(w.rect().contains(panel.geometry())) << "the panel shows whole";
        expectClean(panel);
        w.findChild<QPushButton*>(QString::fromLatin1(p.close))->click();
    }
    w.showSavingMessage();
    expectClean(*w.findChild<QWidget*>(u"FrameMessage"_s));
    w.showLayoutMessage(true);
    expectClean(*w.findChild<QWidget*>(u"FrameLayoutMessage"_s));
}

// On the smallest screen the program is made for, the dialog takes its short height (the large
// grid hides its lowest rows) and shows whole.
TEST_P(WindowLayoutTest, OnTheSmallestScreenTheDialogShowsWhole) {
    auto& w =
        ui::windows().load<FrmTblPlan1V4>(GetParam().plan(), bindings, shared, collaborators());
    w.setScreenHeightPixels(ui::testing::kSmallestScreen.height());
    ASSERT_TRUE(w.loadArrangement());
    expectClean(w, ui::testing::kSmallestScreen);
}

TEST_P(WindowLayoutTest, TheMoveOrDeleteQuestionShowsEveryControlWhole) {
    tables::MoveFlags flags;
    auto& question = ui::windows().load<FrmTblPlanMove>(flags);
    expectClean(question);
}

// The large window with tables across its right-hand columns: single boxes, links across and
// down that reach column and row 25, and shifted rows; every box shows its number and name whole
// and no box covers another.
class LargeWindowLayoutTest : public WindowLayoutTest {};

TEST_P(LargeWindowLayoutTest, TablesPlacedUpToColumnTwentyFiveShowWhole) {
    auto& w =
        ui::windows().load<FrmTblPlan1V4>(GetParam().plan(), bindings, shared, collaborators());
    w.setScreenHeightPixels(1024);
    ASSERT_TRUE(w.loadArrangement());
    Arrangement& a = w.arrangement();
    const auto boxOf = [](int row, int column) {
        return (row - 1) * 25 + column;
    };
    a.toggleRowShift(1);
    a.toggleRowShift(3);
    for (const int column : {10, 11, 17, 25}) // column 25 half a box beyond the grid's edge
        a.clickBox(boxOf(1, column));
    a.clickBox(boxOf(3, 24));
    a.clickBox(boxOf(25, 25));
    a.panel().linkType = tables::LinkType::Across;
    a.panel().linkCountText = u"4"_s;
    a.clickBox(boxOf(2, 22));
    a.clickBox(boxOf(5, 10));
    a.panel().linkType = tables::LinkType::Down;
    a.panel().linkCountText = u"3"_s;
    a.clickBox(boxOf(23, 20));
    a.clickBox(boxOf(6, 13));
    ASSERT_EQ(a.grid().tableCount(), 10) << prompt.messageTexts().join(u"|"_s).toStdString();
    expectClean(w);
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, LargeWindowLayoutTest,
                         ::testing::Values(LayoutCase{"LargeGrid", &largeGridPlan, 1.0},
                                           LayoutCase{"LargeGridScaled125", &largeGridPlan, 1.25}),
                         [](const auto& tested) { return std::string(tested.param.name); });

INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, WindowLayoutTest,
                         ::testing::Values(LayoutCase{"Standard", &standardPlan, 1.0},
                                           LayoutCase{"StandardScaled125", &standardPlan, 1.25},
                                           LayoutCase{"LargeGrid", &largeGridPlan, 1.0},
                                           LayoutCase{"LargeGridScaled125", &largeGridPlan, 1.25},
                                           LayoutCase{"Older", &olderPlan, 1.0},
                                           LayoutCase{"OlderScaled125", &olderPlan, 1.25},
                                           LayoutCase{"Simulation", &simulationPlan, 1.0},
                                           LayoutCase{"SimulationScaled125", &simulationPlan, 1.25},
                                           LayoutCase{"ThreePages", &threePagePlan, 1.0},
                                           LayoutCase{"ThreePagesScaled125", &threePagePlan, 1.25}),
                         [](const auto& tested) { return std::string(tested.param.name); });
