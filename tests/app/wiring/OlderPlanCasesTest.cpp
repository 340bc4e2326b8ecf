// The older arrangement dialog beside the standard one, command by command, each on an event of
// its own built the same way: the questions and their icons, the head-table block, the gift
// summary's last row and the progress of 「3.席次入力」, and every other cell equal.

#include "app/wiring/SeatSheetCommand.h"
#include "features/tableplan/ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QRegularExpression>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using app::wiring::SeatSheetCommand;
using app::wiring::SeatSheetSettings;
using binding::names::kSekifuda;
using binding::names::kSekiji;
using binding::names::kSyukei;
using binding::names::kTblZokusei;
using ui::Answer;

namespace seatsheet {
namespace {

enum class PlanCommand { Load, Restore, ClearAll, Generate, Layout };

// What one dialog's command left: its questions, the edited workbook's cells (formula or value
// text by "sheet!address") and names, the drawing's calls and what C3 showed while it ran.
struct CommandOutcome {
    std::vector<std::pair<QString, ui::Icon>> questions;
    std::map<QString, QString> cells;
    std::set<QString> names;
    QStringList drawingCalls;
    QStringList progressShown;
    bool toldTheEnd = false; // the layout drawing's end, told with the information icon
};

// A cell's formula, or its value as text; empty for an empty cell.
QString cellText(const xl::Worksheet& page, int row, int column) {
    const QString formula = page.formulaText(row, column, true);
    return formula.isEmpty() ? page.cellValue(row, column).toString() : formula;
}

struct PlanCommandCase {
    const char* name;
    PlanCommand command;
    std::vector<QStringView> questions; // asked by both dialogs, in order
};

class OlderPlanCasesTest : public tableplan_testing::ArrangementTest,
                           public ::testing::WithParamInterface<PlanCommandCase> {
protected:
    OlderPlanCasesTest() {
        using namespace binding::names;
        // A second event beside the fixture's, with the same sheets and settings.
        olderEvent_ = app.addWorkbook();
        olderEvent_->setFile(u"/events/older.xlsx"_s, false);
        std::shared_ptr<xl::Worksheet> last = olderEvent_->sheet(1);
        last->setName(kKihonWedding.toString());
        for (QStringView name :
             {kSyoutai, kSekiji, kSekifuda, kLayout, kShikijo, kSyukei, kTblZokusei, kIsuZokusei})
            last = olderEvent_->addSheet(nullptr, last.get(), name.toString());
        standardEvent_ = edited;
        for (const auto& event : {standardEvent_, olderEvent_}) {
            edited = event;
            xl::Worksheet& settings = sheet(kShikijo);
            for (int t = 1; t <= 20; ++t)
                settings.cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
            settings.range(u"B4").setLiteral(u"洋"_s);
            settings.range(u"B21").setLiteral(u"AB"_s);
            sheet(kKihonWedding).range(u"I19").setValue(10);
            storeTable(1, 1);
            storeTable(2, 2, 2, 2);  // linked across two
            storeTable(3, 19, 7, 3); // a link type the grid does not know: a single table
            seatGuests(1, 1, 10);
            // What an earlier generation left on the sheets a clear resets.
            sheet(kSekifuda).range(u"A5").setLiteral(u"旧席札"_s);
            sheet(kSekifuda).range(u"B40").setLiteral(u"旧席札"_s);
            sheet(kSekifuda).range(u"P8").setLiteral(u"旧席札"_s); // beyond the cards' columns
            sheet(kSekiji).range(u"AM60").setLiteral(u"旧ブロック"_s);
        }
    }

    CommandOutcome run(const tableplan::PlanParameters& plan, PlanCommand command,
                       std::shared_ptr<xl::Workbook> event) {
        edited = std::move(event);
        bindings.edited.name = edited->name();
        tables::SharedArrangement planShared;
        planShared.banquetMode = true; // DC2 "0": the standard dialog's head table is off
        tableplan_testing::RecordingDrawing planDrawing;
        SeatSheetCommand seatInput{bindings, tableplan_testing::testPasswords(), [] {
                                       SeatSheetSettings settings;
                                       settings.designCode = 12;
                                       return settings;
                                   }};
        tableplan::Collaborators c = collaborators();
        c.generator = &seatInput;
        c.drawing = &planDrawing;
        tableplan::Arrangement dialog(plan, bindings, planShared, c);
        dialog.setView(&view);
        prompt.clear();
        EXPECT_TRUE(dialog.load()) << prompt.messageTexts().join(u"|"_s).toStdString();
        dialog.setHeadRowsText(u"18"_s);
        dialog.setSummaryFontText(u"9"_s);

        CommandOutcome outcome;
        xl::Worksheet& seats = sheet(kSekiji);
        const int listening = app.addChangeListener([&] {
            const QString shown = cellText(seats, 3, 3);
            if (shown.contains(u"テーブル描画中"_s))
                outcome.progressShown << shown;
        });
        switch (command) {
        case PlanCommand::Load:
            break;
        case PlanCommand::Restore:
            dialog.clickBox(60);
            prompt.answer(Answer::Ok).answer(Answer::No);
            dialog.recover();
            break;
        case PlanCommand::ClearAll:
            prompt.answer(Answer::Ok).answer(Answer::Ok);
            dialog.allClear();
            break;
        case PlanCommand::Generate:
            prompt.answer(Answer::Ok).answer(Answer::No);
            dialog.generateSeatSheet();
            break;
        case PlanCommand::Layout:
            prompt.answer(Answer::Ok).answer(Answer::Ok); // the question, the end
            dialog.tableLayout();
            break;
        }
        app.removeChangeListener(listening);
        for (const ui::testing::PromptRecord& record : prompt.records()) {
            if (record.text == tableplan::texts::kLayoutDone) { // the end, told alike by both
                outcome.toldTheEnd = record.icon == ui::Icon::Information;
                continue;
            }
            outcome.questions.emplace_back(record.text, record.icon);
        }
        for (const auto& page : edited->sheets()) {
            const xl::Range used = page->usedRange();
            for (int r = used.rect().top; r <= used.rect().bottom; ++r)
                for (int col = used.rect().left; col <= used.rect().right; ++col)
                    if (const QString text = cellText(*page, r, col); !text.isEmpty())
                        outcome.cells[page->name() + u'!' +
                                      page->cells(r, col).address(false, false)] = text;
        }
        for (const auto& name : edited->names().all())
            outcome.names.insert(name->localName());
        outcome.drawingCalls = planDrawing.calls;
        return outcome;
    }

    std::shared_ptr<xl::Workbook> standardEvent_;
    std::shared_ptr<xl::Workbook> olderEvent_;
};

// Whether a cell lies where the two dialogs write differently: the head-table option, the grid
// rows' labels (U1:AI1) and the grid-row maximum N3 of "8.ﾃｰﾌﾞﾙ属性", the band of fixed blocks of
// "3.席次入力" (guide labels, head-table block, gift summary's last row) and the head table's
// column of "7.集計表".
bool differsBetweenTheDialogs(const QString& key) {
    const qsizetype bang = key.indexOf(u'!');
    const QString page = key.left(bang);
    const QString address = key.mid(bang + 1);
    static const QRegularExpression cell(u"^([A-Z]+)(\\d+)$"_s);
    const QRegularExpressionMatch parts = cell.match(address);
    const int row = parts.captured(2).toInt();
    if (page == kTblZokusei) {
        const QString column = parts.captured(1);
        const bool rowLabel = row == 1 && (column.size() == 1 ? column >= u"U" : column <= u"AI");
        return address == u"DC1" || address == u"DC2" || address == u"N3" || rowLabel;
    }
    if (page == kSekiji)
        return row >= 6 && row <= 17;
    if (page == kSyukei)
        return parts.captured(1) == u"V";
    // The older dialog's clear empties "4.席札" to its last used cell, beyond the cards' A to M.
    if (page == kSekifuda)
        return parts.captured(1).size() > 1 || parts.captured(1) > u"M";
    return false;
}

TEST_P(OlderPlanCasesTest, TheOlderDialogDiffersOnlyWhereItsPartsSay) {
    const PlanCommandCase& c = GetParam();
    const CommandOutcome standard = run(tableplan::standardPlan(), c.command, standardEvent_);
    const CommandOutcome older = run(tableplan::olderPlan(), c.command, olderEvent_);

    // The same questions; the older dialog warns where the standard one informs.
    ASSERT_EQ(standard.questions.size(), c.questions.size());
    ASSERT_EQ(older.questions.size(), c.questions.size());
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
        EXPECT_TRUE(standard.questions[i].first.startsWith(c.questions[i].left(12)))
            << standard.questions[i].first.toStdString();
        EXPECT_EQ(older.questions[i].first, standard.questions[i].first);
        EXPECT_EQ(standard.questions[i].second, ui::Icon::Information) << i;
        EXPECT_EQ(older.questions[i].second, ui::Icon::Exclamation) << i;
    }

    // The head-table option is the standard dialog's alone (the restore takes back the copy
    // made before the loading wrote it).
    if (c.command != PlanCommand::Restore) {
        EXPECT_EQ(standard.cells.at(u"8.ﾃｰﾌﾞﾙ属性!DC1"_s), u"高砂描画");
        EXPECT_EQ(standard.cells.at(u"8.ﾃｰﾌﾞﾙ属性!DC2"_s), u"0");
    }
    EXPECT_FALSE(older.cells.contains(u"8.ﾃｰﾌﾞﾙ属性!DC1"_s));
    EXPECT_FALSE(older.cells.contains(u"8.ﾃｰﾌﾞﾙ属性!DC2"_s));

    if (c.command == PlanCommand::Generate) {
        // The head-table block always, with its column of the summary; the progress in C3.
        EXPECT_FALSE(standard.names.contains(u"高砂"_s));
        EXPECT_TRUE(older.names.contains(u"高砂"_s));
        EXPECT_FALSE(standard.cells.contains(u"7.集計表!V7"_s));
        EXPECT_EQ(older.cells.at(u"7.集計表!V7"_s), u"高砂");
        EXPECT_TRUE(standard.progressShown.isEmpty());
        EXPECT_TRUE(older.progressShown.contains(u"　テーブル描画中！　→　1"_s))
            << older.progressShown.join(u"|"_s).toStdString();
        EXPECT_EQ(standard.cells.at(u"3.席次入力!C3"_s), older.cells.at(u"3.席次入力!C3"_s))
            << "the deadline formula replaces the progress";
        // The wide gift summary: combination totals, or the older dialog's one column total.
        int totals = 0;
        for (const auto& [key, text] : standard.cells)
            totals += text.startsWith(u"=組合せ計"_s) ? 1 : 0;
        EXPECT_EQ(totals, 8);
        for (const auto& [key, text] : older.cells)
            EXPECT_FALSE(text.startsWith(u"=組合せ計"_s)) << key.toStdString();
        // The banquet's labels of the guide panel are the standard dialog's alone.
        EXPECT_EQ(standard.cells.at(u"3.席次入力!C9"_s), u"式　時　間：");
        EXPECT_FALSE(older.cells.contains(u"3.席次入力!C9"_s));
        // A stored link type 7 is filled as a single table by both.
        EXPECT_TRUE(older.names.contains(u"TblArea3"_s));
        EXPECT_FALSE(older.names.contains(u"TblArea3.2"_s));
    }
    if (c.command == PlanCommand::Generate || c.command == PlanCommand::Layout) {
        // Both saved first: the grid rows labelled each in the dialog's form, and the maximum of
        // the grid rows left out by the older dialog.
        const std::pair<QString, QString> labels[] = {{u"U1"_s, u"1"_s}, {u"AI1"_s, u"15"_s}};
        for (const auto& [address, number] : labels) {
            const QString key = u"8.ﾃｰﾌﾞﾙ属性!"_s + address;
            EXPECT_EQ(standard.cells.at(key), u' ' + number + u"行"_s);
            EXPECT_EQ(older.cells.at(key), u"行 "_s + number);
        }
        EXPECT_EQ(standard.cells.at(u"8.ﾃｰﾌﾞﾙ属性!N3"_s), u"=MAX(R[3]C:R[6]C)");
        EXPECT_FALSE(older.cells.contains(u"8.ﾃｰﾌﾞﾙ属性!N3"_s));
        EXPECT_EQ(older.cells.at(u"8.ﾃｰﾌﾞﾙ属性!O3"_s), u"=MAX(R[3]C:R[6]C)");
    }
    if (c.command == PlanCommand::ClearAll) {
        for (QString gone : {u"4.席札!A5"_s, u"4.席札!B40"_s, u"3.席次入力!AM60"_s}) {
            EXPECT_FALSE(standard.cells.contains(gone)) << gone.toStdString();
            EXPECT_FALSE(older.cells.contains(gone)) << gone.toStdString();
        }
        EXPECT_TRUE(standard.cells.contains(u"4.席札!P8"_s)) << "columns A to M only";
        EXPECT_FALSE(older.cells.contains(u"4.席札!P8"_s)) << "to the last used cell";
    }
    if (c.command == PlanCommand::Layout) {
        // A mend: both tell the end of the drawing (the original said nothing).
        EXPECT_TRUE(standard.toldTheEnd);
        EXPECT_TRUE(older.toldTheEnd);
        EXPECT_EQ(standard.drawingCalls, (QStringList{u"check"_s, u"clear"_s, u"guests"_s}));
        EXPECT_EQ(older.drawingCalls,
                  (QStringList{u"check"_s, u"clear"_s, u"head"_s, u"guests"_s}));
    }

    // Every other cell and name alike.
    auto common = [](const CommandOutcome& outcome) {
        std::map<QString, QString> cells;
        for (const auto& [key, text] : outcome.cells)
            if (!differsBetweenTheDialogs(key))
                cells[key] = text;
        return cells;
    };
    EXPECT_EQ(common(standard), common(older));
    std::set<QString> olderNames = older.names;
    olderNames.erase(u"高砂"_s);
    EXPECT_EQ(standard.names, olderNames);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OlderPlanCasesTest,
    ::testing::Values(
        PlanCommandCase{"Load", PlanCommand::Load, {}},
        PlanCommandCase{"Restore",
                        PlanCommand::Restore,
                        {tableplan::texts::kRecoverConfirm, tableplan::texts::kRecoverSeatSheet}},
        PlanCommandCase{"ClearAll",
                        PlanCommand::ClearAll,
                        {tableplan::texts::kClearConfirm, tableplan::texts::kClearSheets}},
        PlanCommandCase{"Generate",
                        PlanCommand::Generate,
                        {u"席次入力シートの描画を開始してよろしいですか？",
                         u"続けて、テーブルレイアウトの描画を実行します。"}},
        PlanCommandCase{"Layout", PlanCommand::Layout, {tableplan::texts::kLayoutConfirm}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// With seat numbers shown, a two-row table's name cell: text with its number in the standard
// dialog's run, the name's formula in the older one's.
TEST_F(OlderPlanCasesTest, ShownSeatNumbersMakeTheTwoRowNameTextOnlyInTheStandardRun) {
    for (const auto& [plan, event, formula] :
         {std::tuple{tableplan::standardPlan(), standardEvent_, false},
          std::tuple{tableplan::olderPlan(), olderEvent_, true}}) {
        SCOPED_TRACE(plan.formName.toStdString());
        edited = event;
        bindings.edited.name = edited->name();
        tables::SharedArrangement planShared;
        planShared.seatNumbersShown = 1;
        SeatSheetCommand seatInput{bindings, tableplan_testing::testPasswords(), [] {
                                       SeatSheetSettings settings;
                                       settings.designCode = 12;
                                       return settings;
                                   }};
        tableplan::Collaborators c = collaborators();
        c.generator = &seatInput;
        tableplan::Arrangement dialog(plan, bindings, planShared, c);
        ASSERT_TRUE(dialog.load());
        dialog.setHeadRowsText(u"18"_s);
        dialog.setSummaryFontText(u"9"_s);
        prompt.answer(Answer::Ok).answer(Answer::No);
        dialog.generateSeatSheet();
        // Table 1's block starts at C19; its name cell is ten columns right, in M19.
        const QString name = sheet(kSekiji).formulaText(19, 13, true);
        EXPECT_EQ(name.startsWith(u'='), formula) << name.toStdString();
    }
}

} // namespace
} // namespace seatsheet
