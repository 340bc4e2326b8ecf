// The command 「3.席次入力」 as the simulation's arrangement dialog and the standard one run it:
// by their button, at the first activation after a layout import, from the restore and on the
// way out through the restore. Each road asks its own questions with their icons and ends with
// the standard dialog's offer of the layout drawing or with the simulation's hint at 「次へ」,
// and every road that builds builds the same sheets, cell for cell.

#include "app/wiring/SeatSheetCommand.h"
#include "features/tableplan/ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/SimulationTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <map>

using namespace Qt::StringLiterals;
using app::wiring::SeatSheetCommand;
using app::wiring::SeatSheetSettings;
using ui::Answer;
using ui::Icon;

namespace seatsheet {
namespace {

enum class Start { Button, Activation, Restore, EndOrCancel };

struct Asked {
    QString begins; // the message's first words
    Icon icon;
};

struct RoadCase {
    const char* name;
    tableplan::PlanParameters (*plan)();
    Start start;
    bool imported;
    std::vector<Answer> answers;
    std::vector<Asked> asked;
    bool built;
};

const QString kStart = u"席次入力シートの描画を開始"_s;
const QString kOffer = u"続けて、テーブルレイアウトの描画"_s;
const QString kHint = tableplan::texts::kSeatSheetBuiltNextHint.toString();
const QString kRestore = tableplan::texts::kRecoverConfirm.toString();
const QString kRestoreSheet = tableplan::texts::kRecoverSeatSheet.toString();

// Every cell's formula or constant of the sheets a generation writes, and the workbook's names.
using Snapshot = std::map<QString, QString>;

class SimulationSeatSheetTest : public tableplan_testing::ArrangementTest,
                                public ::testing::WithParamInterface<RoadCase> {
protected:
    SimulationSeatSheetTest() {
        storeTable(1, 1);
        storeTable(2, 2, 2, 2); // linked across two
        seatGuests(1, 1, 10);
    }

    tableplan::Arrangement& dialog(const tableplan::PlanParameters& plan, bool imported) {
        tableplan::Collaborators c = collaborators();
        c.generator = &command;
        dialog_ = std::make_unique<tableplan::Arrangement>(plan, bindings, shared, c);
        dialog_->setView(&view);
        dialog_->setLayoutImported(imported);
        EXPECT_TRUE(dialog_->load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        dialog_->setHeadRowsText(u"18"_s);
        dialog_->setSummaryFontText(u"9"_s);
        return *dialog_;
    }

    Snapshot snapshot() {
        Snapshot cells;
        for (QStringView name :
             {binding::names::kSekiji, binding::names::kSekifuda, binding::names::kSyukei}) {
            xl::Worksheet& s = sheet(name);
            const xl::Rect used = s.usedRange().rect();
            for (int row = used.top; row <= used.bottom; ++row)
                for (int column = used.left; column <= used.right; ++column) {
                    const QString content = s.cells(row, column).formulaR1C1();
                    if (!content.isEmpty())
                        cells[u"%1!R%2C%3"_s.arg(name).arg(row).arg(column)] = content;
                }
        }
        for (const auto& name : edited->names().all())
            cells[u"name "_s + name->localName()] = name->refersToR1C1();
        return cells;
    }

    // The standard dialog's 「3.席次入力」 by its button, asked and answered as usual.
    Snapshot standardBuild() {
        tableplan::Arrangement& d = dialog(tableplan::standardPlan(), false);
        prompt.answer(Answer::Ok).answer(Answer::No);
        d.generateSeatSheet();
        return snapshot();
    }

    SeatSheetCommand command{bindings, tableplan_testing::testPasswords(), [] {
                                 SeatSheetSettings settings;
                                 settings.designCode = 12;
                                 return settings;
                             }};
    std::unique_ptr<tableplan::Arrangement> dialog_;
};

TEST_P(SimulationSeatSheetTest, AsksItsQuestionsEndsItsWayAndBuildsTheStandardSheets) {
    const RoadCase& c = GetParam();
    tableplan::Arrangement& d = dialog(c.plan(), c.imported);
    for (Answer answer : c.answers)
        prompt.answer(answer);
    switch (c.start) {
    case Start::Button:
        d.generateSeatSheet();
        break;
    case Start::Activation:
        d.activated();
        d.activated(); // a later activation builds nothing more
        break;
    case Start::Restore:
        d.recover();
        break;
    case Start::EndOrCancel:
        if (c.plan().exit == tableplan::DialogExit::NextOrCancel) {
            EXPECT_TRUE(d.cancelAndReturn());
        } else {
            d.clickBox(0); // a change, so that End asks
            EXPECT_TRUE(d.end());
        }
        break;
    }
    ASSERT_EQ(prompt.records().size(), c.asked.size())
        << prompt.messageTexts().join(u"\n"_s).toStdString();
    for (std::size_t k = 0; k < c.asked.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(prompt.records()[k].text.startsWith(c.asked[k].begins))
            << prompt.records()[k].text.toStdString();
        EXPECT_EQ(prompt.records()[k].icon, c.asked[k].icon);
    }
    EXPECT_EQ(edited->names().find(u"TblArea2.2"_s) != nullptr, c.built);
    EXPECT_EQ(history.size(), c.built ? 1 : 0);
    if (!c.built)
        return;
    const Snapshot built = snapshot();
    EXPECT_GT(built.size(), 200u) << "the blocks, the summary and the cards";
    prompt.clear();
    EXPECT_EQ(built, standardBuild());
}

const std::vector<Answer> kNone;

INSTANTIATE_TEST_SUITE_P(
    Roads, SimulationSeatSheetTest,
    ::testing::Values(RoadCase{"StandardButton",
                               &tableplan::standardPlan,
                               Start::Button,
                               false,
                               {Answer::Ok, Answer::No},
                               {{kStart, Icon::Information}, {kOffer, Icon::Information}},
                               true},
                      RoadCase{"SimulationButton",
                               &tableplan::simulationPlan,
                               Start::Button,
                               false,
                               {Answer::Ok, Answer::Ok},
                               {{kStart, Icon::Information}, {kHint, Icon::Information}},
                               true},
                      RoadCase{"SimulationButtonAfterImport",
                               &tableplan::simulationPlan,
                               Start::Button,
                               true,
                               {Answer::Ok},
                               {{kHint, Icon::Information}},
                               true},
                      RoadCase{"SimulationActivationAfterImport",
                               &tableplan::simulationPlan,
                               Start::Activation,
                               true,
                               {Answer::Ok},
                               {{kHint, Icon::Information}},
                               true},
                      RoadCase{"SimulationActivationWithoutImport",
                               &tableplan::simulationPlan,
                               Start::Activation,
                               false,
                               kNone,
                               {},
                               false},
                      RoadCase{"StandardActivationAfterImport",
                               &tableplan::standardPlan,
                               Start::Activation,
                               true,
                               kNone,
                               {},
                               false},
                      RoadCase{"StandardRestore",
                               &tableplan::standardPlan,
                               Start::Restore,
                               false,
                               {Answer::Ok, Answer::Yes, Answer::Ok, Answer::No},
                               {{kRestore, Icon::Information},
                                {kRestoreSheet, Icon::Information},
                                {kStart, Icon::Information},
                                {kOffer, Icon::Information}},
                               true},
                      RoadCase{"SimulationRestore",
                               &tableplan::simulationPlan,
                               Start::Restore,
                               false,
                               {Answer::Ok, Answer::Yes, Answer::Ok, Answer::Ok},
                               {{kRestore, Icon::Information},
                                {kRestoreSheet, Icon::Information},
                                {kStart, Icon::Information},
                                {kHint, Icon::Information}},
                               true},
                      RoadCase{"StandardEndRestoring",
                               &tableplan::standardPlan,
                               Start::EndOrCancel,
                               false,
                               {Answer::Cancel, Answer::Ok, Answer::No},
                               {{tableplan::texts::kEndConfirm.toString(), Icon::Information},
                                {kRestore, Icon::Information},
                                {kOffer, Icon::Information}},
                               true},
                      RoadCase{"SimulationCancelAndReturn",
                               &tableplan::simulationPlan,
                               Start::EndOrCancel,
                               false,
                               {Answer::Yes, Answer::Ok, Answer::Ok},
                               {{tableplan::texts::kCancelConfirm.toString(), Icon::Information},
                                {kRestore, Icon::Information},
                                {kHint, Icon::Information}},
                               true}),
    [](const auto& param) { return std::string(param.param.name); });

// A failure after the sheet's first blocks: the one failure message, no hint, no history.
TEST_F(SimulationSeatSheetTest, AFailureAfterTheTitleEndsWithTheFailureMessageAndNoHistory) {
    tableplan::Arrangement& d = dialog(tableplan::simulationPlan(), true);
    xl::Worksheet& cards = sheet(binding::names::kSekifuda);
    cards.unprotect(
        tableplan_testing::testPasswords().password(installation::SheetRole::PlaceCards));
    xl::ProtectOptions full;
    full.password = u"other"_s;
    cards.protect(full); // the place cards, written after the title, cannot be written
    prompt.answer(Answer::Ok);
    d.activated();
    ASSERT_EQ(prompt.records().size(), 1u) << prompt.messageTexts().join(u"\n"_s).toStdString();
    EXPECT_EQ(prompt.records().back().text, tableplan::texts::kEditedFileFailed);
    EXPECT_EQ(prompt.records().back().icon, Icon::Exclamation);
    EXPECT_TRUE(edited->names().find(u"式名タイトル３"_s)) << "the title was built";
    EXPECT_TRUE(history.isEmpty());
    EXPECT_TRUE(view.commandsEnabled);
}

} // namespace
} // namespace seatsheet
