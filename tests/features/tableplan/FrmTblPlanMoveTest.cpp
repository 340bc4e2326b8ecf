/*
 * Drives the move-or-delete window without a user: a test loads it on the fixture's flags, presses
 * its buttons in code and reads the outcome from those flags. The flags outlive each window, which
 * is how a confirmed choice reaches the next opening. A prompt answer must be queued before the
 * call that asks for it, and posted deletions are delivered before the next window is opened or
 * the registry is asked whether the old one is gone.
 */
#include "features/tableplan/FrmTblPlanMove.h"

#include "features/tableplan/ArrangementTexts.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/ScriptedPrompt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tableplan;
using ui::Answer;

namespace {

class FrmTblPlanMoveTest : public ::testing::Test {
protected:
    ~FrmTblPlanMoveTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmTblPlanMove& open() { return ui::windows().load<FrmTblPlanMove>(flags); }
    static bool moveChecked(FrmTblPlanMove& w) {
        return w.findChild<QRadioButton*>(u"OptionMove"_s)->isChecked();
    }

    // The order matters: services refers to prompt, so prompt is built first and destroyed last.
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    tables::MoveFlags flags;
};

} // namespace

TEST_F(FrmTblPlanMoveTest, OpensOnTheLastConfirmedChoice) {
    EXPECT_FALSE(moveChecked(open())) << "the first time of a run: delete";

    prompt.answer(Answer::Ok);
    FrmTblPlanMove& first = open();
    first.findChild<QRadioButton*>(u"OptionMove"_s)->setChecked(true);
    first.commandGoClicked();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kMoveConfirm);
    EXPECT_TRUE(flags.movePending);
    EXPECT_FALSE(flags.cancelled);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(moveChecked(open()));
    // Cleared by hand, as the confirmed move left it set; the check at the end then shows that a
    // confirmed delete does not set it again.
    flags.movePending = false;
    prompt.answer(Answer::Ok);
    FrmTblPlanMove& second = open();
    second.findChild<QRadioButton*>(u"OptionDelete"_s)->setChecked(true);
    second.commandGoClicked();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kDeleteConfirm);
    EXPECT_FALSE(flags.lastChoiceMove);
    EXPECT_FALSE(flags.cancelled);
    EXPECT_FALSE(flags.movePending);
}

TEST_F(FrmTblPlanMoveTest, EveryWayOutWithoutConfirmationCancelsAndKeepsTheLastChoice) {
    // Starts from true, since a lost choice would look the same as the default, which is delete.
    flags.lastChoiceMove = true;
    const std::function<void(FrmTblPlanMove&)> ways[] = {
        [](FrmTblPlanMove& w) { w.commandCancelClicked(); },
        [this](FrmTblPlanMove& w) {
            prompt.answer(Answer::Cancel);
            w.commandGoClicked();
        },
        [](FrmTblPlanMove& w) {
            w.show();
            QCloseEvent close;
            QCoreApplication::sendEvent(&w, &close);
        },
    };
    // Each way gets a freshly loaded window, because the previous one has unloaded itself.
    for (const auto& way : ways) {
        way(open());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(flags.cancelled);
        EXPECT_FALSE(flags.movePending);
        EXPECT_TRUE(flags.lastChoiceMove);
        EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlanMove>()) << "the window unloads itself";
    }
}
