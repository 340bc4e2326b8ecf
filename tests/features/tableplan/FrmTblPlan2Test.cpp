// The formal-dinner window offscreen: the staggered grid, its clicks and counters, the close
// box, End, and every control whole at the default font and at a 125 % larger one.

#include "features/tableplan/FrmTblPlan2.h"

#include "ArrangementFixture.h"
#include "features/tableplan/FormalDinnerTexts.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using ui::Answer;

namespace {

// WithParamInterface adds the font factor to a fixture that already derives from the test base;
// TestWithParam would bring in a second one.
class FrmTblPlan2Test : public ArrangementTest, public ::testing::WithParamInterface<double> {
protected:
    // Windows are unloaded here, before the font member and the base fixture's state are
    // destroyed.
    ~FrmTblPlan2Test() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmTblPlan2& loadedWindow() {
        FormalDinnerCollaborators c = formalCollaborators(drawing);
        // Only counts the calls, so a test can tell whether and how often the window asked for its
        // opener to be closed.
        c.closeOpener = [this] {
            ++openerClosed;
        };
        auto& w = ui::windows().load<FrmTblPlan2>(bindings, shared, c);
        EXPECT_TRUE(w.loadArrangement());
        return w;
    }
    static ui::GridBox& cell(FrmTblPlan2& w, int index) {
        return *ui::findIndexed<ui::GridBox>(w, u"Text1"_s, index);
    }
    // Sends a press without a release, which is enough because the boxes act on the press.
    // sendEvent() is synchronous, so the grid has already changed when this returns.
    static void click(QWidget& widget) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2),
                          widget.mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
    }
    static QString boxText(FrmTblPlan2& w, const QString& name) {
        return w.findChild<QLineEdit*>(name)->text();
    }

    // Built before the test body runs, so every window is created and laid out under the scaled
    // font.
    ui::testing::ScaledApplicationFont font{GetParam()};
};

TEST_P(FrmTblPlan2Test, OddRowsStandHalfACellRightAndClicksNumberTheTables) {
    FrmTblPlan2& w = loadedWindow();
    EXPECT_EQ(w.windowTitle(), texts::kFormalCaption);
    EXPECT_GT(cell(w, 1).x(), cell(w, 10).x()) << "row 1 is odd, row 2 even";
    // Boxes 1, 10 and 19 begin rows 1, 2 and 3. Both odd rows must stand equally far to the right
    // of the even one.
    EXPECT_EQ(cell(w, 1).x() - cell(w, 10).x(), cell(w, 19).x() - cell(w, 10).x());
    // Boxes 5, 20 and 11 become tables 1, 2 and 3. The second click on 20 removes table 2, so box
    // 11 moves up from 3 to 2, leaving 2 tables with 2 * 10 = 20 chairs.
    click(cell(w, 5));
    click(cell(w, 20));
    click(cell(w, 11));
    click(cell(w, 20));
    EXPECT_EQ(cell(w, 5).text(), u"1\n(卓1)"_s);
    EXPECT_EQ(cell(w, 11).text(), u"2\n(卓2)"_s);
    EXPECT_TRUE(cell(w, 20).text().isEmpty());
    EXPECT_EQ(boxText(w, u"TextTblCnt"_s), u"2"_s);
    EXPECT_EQ(boxText(w, u"TextChairCnt"_s), u"20"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"LabelTblChair"_s)->text(), u"(10人掛)"_s);
}

TEST_P(FrmTblPlan2Test, EveryControlShowsWhole) {
    FrmTblPlan2& w = loadedWindow();
    // Fills one box first, so that a box with its two lines of text is measured too.
    click(cell(w, 1));
    w.show();
    // Lets the show and layout events run before the geometry is examined.
    QCoreApplication::processEvents();
    const std::string faults = ui::testing::layoutFaults(w).join(u'\n').toStdString();
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST_P(FrmTblPlan2Test, TheCloseBoxIsRefusedAndEndClosesTheOpenerToo) {
    FrmTblPlan2& w = loadedWindow();
    w.show();
    // The answer is queued first, because the refusal message appears while the close event is
    // being handled.
    prompt.answer(Answer::Ok);
    QCloseEvent close;
    QCoreApplication::sendEvent(&w, &close);
    EXPECT_EQ(prompt.messageTexts().back(), texts::kFormalNoCloseBox);
    EXPECT_TRUE(ui::windows().isLoaded<FrmTblPlan2>());
    w.findChild<QPushButton*>(u"CommandEnd"_s)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlan2>());
    // Exactly one call over the whole test: the refused close must not have reached the opener.
    EXPECT_EQ(openerClosed, 1);
}

// Test names may hold only letters, digits and underscores, so 1.25 is spelled "Scaled125".
INSTANTIATE_TEST_SUITE_P(DefaultAndLargerFont, FrmTblPlan2Test, ::testing::Values(1.0, 1.25),
                         [](const auto& tested) {
                             return tested.param == 1.0 ? std::string("Default")
                                                        : std::string("Scaled125");
                         });

} // namespace
