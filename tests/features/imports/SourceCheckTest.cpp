/*
 * Tests the check of a chosen source workbook on two levels. judgeSource() is called as a plain
 * function that turns the file's state, its sheet names and the mode into a verdict.
 * checkChosenWorkbook() runs on a workbook open in memory, where a scripted prompt answers the
 * messages and a refused workbook may be closed. Both levels take their sheet lists from
 * requiredSheets(), so the tests follow that list instead of repeating it.
 */
#include "features/imports/SourceCheck.h"

#include "features/imports/ImportTexts.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

// A workbook's sheets: sheet 1 of a mode, the guest list alone, or the whole seating plan.
QStringList sheetsOf(bool banquet, SourceNeeds needs) {
    return requiredSheets(needs, banquet);
}

TEST(SourceCheck, TheVerdictFollowsTheFileStateAndTheSheetsOfTheMode) {
    const QStringList weddingPlan = sheetsOf(false, SourceNeeds::SeatingPlan);
    // Without the chair store the same list passes for a guest list and fails for a seating plan,
    // which shows that the verdict depends on what is needed.
    QStringList withoutChairs = weddingPlan;
    withoutChairs.removeAll(binding::names::kIsuZokusei.toString());
    const QStringList banquetGuests = sheetsOf(true, SourceNeeds::GuestList);
    // After `what`, the fields follow the argument order of judgeSource(), with the expected
    // verdict last.
    struct Case {
        const char* what;
        bool readOnly, edited;
        QStringList sheets;
        SourceNeeds needs;
        bool banquet;
        SourceVerdict verdict;
    } cases[] = {
        {"whole plan for the layout", false, false, weddingPlan, SourceNeeds::SeatingPlan, false,
         SourceVerdict::Passed},
        {"no chairs: guests pass", false, false, withoutChairs, SourceNeeds::GuestList, false,
         SourceVerdict::Passed},
        {"no chairs: layout fails", false, false, withoutChairs, SourceNeeds::SeatingPlan, false,
         SourceVerdict::NotSeatingPlan},
        {"other mode", false, false, banquetGuests, SourceNeeds::GuestList, false,
         SourceVerdict::NotSeatingPlan},
        {"banquet in banquet mode", false, false, banquetGuests, SourceNeeds::GuestList, true,
         SourceVerdict::Passed},
        {"read-only", true, false, weddingPlan, SourceNeeds::GuestList, false,
         SourceVerdict::InUse},
        {"read-only without sheets",
         true,
         false,
         {},
         SourceNeeds::GuestList,
         false,
         SourceVerdict::InUse},
        {"the edited file", false, true, weddingPlan, SourceNeeds::GuestList, false,
         SourceVerdict::EditedFile},
    };
    // The read-only row with no sheets fixes the precedence: an empty list lacks the required
    // sheets, yet InUse is expected, so the read-only state outranks the sheets. `what` names the
    // row that failed.
    for (const Case& c : cases)
        EXPECT_EQ(judgeSource(c.readOnly, c.edited, c.sheets, c.needs, c.banquet), c.verdict)
            << c.what;
}

class ChosenWorkbook : public ::testing::Test {
protected:
    // A workbook of the given sheets opened from `name` in the folder, read-only if asked.
    std::shared_ptr<xl::Workbook> chosen(const QStringList& sheets, const QString& name,
                                         bool readOnly = false) {
        // `sheets` must not be empty, since its front entry names the first sheet and the loop
        // adds the others behind it.
        auto book = app.addWorkbook();
        book->sheet(1)->setName(sheets.front());
        for (qsizetype i = 1; i < sheets.size(); ++i)
            book->addSheet(nullptr, book->sheet(book->sheetCount()).get(), sheets[i]);
        // Gives the workbook a path and the read-only state without writing a file; isOpen() then
        // finds it by its file name.
        book->setFile(folder.filePath(name), readOnly);
        return book;
    }
    bool isOpen(const QString& name) const { return app.findWorkbook(name) != nullptr; }

    QTemporaryDir folder;
    xl::Application app;
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    // Keeps progress lines only. Notes are dropped, so the comparison of `lines` covers the
    // progress text alone.
    struct Log : binding::ProgressLog {
        void progress(const QString& line) override { lines << line; }
        void note(const QString&) override {}
        QStringList lines;
    } log;
    // Declared after `log`, whose address it stores. A chosen workbook with this name counts as
    // the file being edited.
    SourceCheckContext context{.editedBookName = u"編集.xlsx"_s, .log = &log};
};

TEST_F(ChosenWorkbook, APassedWorkbookStaysOpenWithoutAQuestion) {
    auto book = chosen(sheetsOf(false, SourceNeeds::SeatingPlan), u"元.xlsx"_s);
    EXPECT_TRUE(checkChosenWorkbook(*book, SourceNeeds::SeatingPlan, context));
    EXPECT_TRUE(isOpen(u"元.xlsx"_s));
    // No answer was queued either: a passed workbook must not lead to a prompt.
    EXPECT_TRUE(prompt.records().empty());
    // Compared as a whole list, so the number of lines, their order and the full-width spaces all
    // count.
    EXPECT_EQ(log.lines,
              (QStringList{u"------ ファイルチェック① flgFileAdd-False　.Workbooks.Count-1"_s,
                           u"------ ファイルチェック①　.Workbooks.Count-1"_s,
                           u"------ ファイルチェック②"_s, u"------ ファイルチェック　完了"_s}));
}

TEST_F(ChosenWorkbook, AWorkbookInUseIsClosedWithTheWordingOfTheFolders) {
    for (const bool admin : {true, false}) {
        // Drops the first round's message, so that the count of 1 and index 0 below refer to the
        // current round.
        prompt.clear();
        prompt.answer(ui::Answer::Ok);
        auto book = chosen(sheetsOf(false, SourceNeeds::SeatingPlan), u"使用中.xlsx"_s, true);
        context.adminRun = admin;
        // The workbook has the full set of sheets, which leaves the read-only state as the reason
        // for refusing it. adminRun changes only the wording expected; the workbook is closed in
        // both rounds.
        EXPECT_FALSE(checkChosenWorkbook(*book, SourceNeeds::GuestList, context));
        EXPECT_FALSE(isOpen(u"使用中.xlsx"_s));
        ASSERT_EQ(prompt.messageTexts().size(), 1);
        EXPECT_TRUE(prompt.messageTexts()[0].startsWith(
            (admin ? texts::kInUseAdmin : texts::kInUseUser).toString()));
    }
}

TEST_F(ChosenWorkbook, AWorkbookOfTheOtherModeIsClosedOnlyWhenTheUserSaysYes) {
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        // The first answer acknowledges the refusal, the second replies to the question whether to
        // close the workbook.
        prompt.answer(ui::Answer::Ok).answer(answer);
        // The No round leaves its workbook open in the same engine, so each round needs a name of
        // its own for isOpen() to tell them apart.
        const QString name = answer == ui::Answer::Yes ? u"宴会Y.xlsx"_s : u"宴会N.xlsx"_s;
        auto book = chosen(sheetsOf(true, SourceNeeds::SeatingPlan), name);
        EXPECT_FALSE(checkChosenWorkbook(*book, SourceNeeds::GuestList, context));
        EXPECT_EQ(isOpen(name), answer == ui::Answer::No);
    }
    // The prompt is not cleared between the rounds, so the closing question is counted once for
    // each.
    EXPECT_EQ(prompt.messageTexts().count(texts::kCloseChosen.toString()), 2);
}

TEST_F(ChosenWorkbook, TheEditedFileIsRefusedAndStaysOpen) {
    // The sheets would pass; the name alone makes this the edited file. The single message
    // expected below shows that closing it is not even offered.
    auto book = chosen(sheetsOf(false, SourceNeeds::SeatingPlan), u"編集.xlsx"_s);
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(checkChosenWorkbook(*book, SourceNeeds::GuestList, context));
    EXPECT_TRUE(isOpen(u"編集.xlsx"_s));
    EXPECT_EQ(prompt.messageTexts(), QStringList{texts::kEditedFileChosen.toString()});
}

} // namespace
