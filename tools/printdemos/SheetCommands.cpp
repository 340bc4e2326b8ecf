#include "tools/printdemos/SheetCommands.h"

#include "app/state/Settings.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/FormalDinnerCommand.h"
#include "app/wiring/GuestInfoCheck.h"
#include "app/wiring/PrintSheetsCommand.h"
#include "app/wiring/RostersCommand.h"
#include "features/guestcheck/CheckCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/printsheets/ChartSheet.h"
#include "features/printsheets/PrintBook.h"
#include "features/printsheets/PrintSheets.h"
#include "features/rosters/Rosters.h"
#include "features/seatnamedlayout/SeatNamedLayout.h"
#include "features/simulation/SimulationWizard.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/FormalDinner.h"
#include "features/tableplan/PlanParameters.h"
#include "install/Installation.h"
#include "sessions/ProgramSession.h"
#include "support/InstalledWorkbooks.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/model/Names.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace printdemos {
namespace {

using benchmarks::ProgramSession;
using binding::Sheet;

// The record of the commands: each command's name, then the warnings the planner was given while
// it ran.
class CommandLog {
public:
    explicit CommandLog(ProgramSession& session)
        : planner_(session.planner) {}

    template <typename Command> void run(const QString& name, Command command) {
        const qsizetype before = planner_.warnings.size();
        const qsizetype shownBefore = planner_.texts.size();
        QElapsedTimer took;
        took.start();
        command();
        told_.commands << u"%1 (%2 s)"_s.arg(name).arg(double(took.elapsed()) / 1000, 0, 'f', 1);
        for (qsizetype i = before; i < planner_.warnings.size(); ++i)
            told_.warnings << name + u": "_s + planner_.warnings[i];
        for (qsizetype i = shownBefore; i < planner_.texts.size(); ++i)
            told_.shown << name + u": "_s + planner_.texts[i];
    }
    void skipped(const QString& name, const QString& why) {
        told_.commands << name + u" (not run: "_s + why + u')';
    }
    const CommandsTold& told() const { return told_; }

private:
    benchmarks::BenchmarkPlanner& planner_;
    CommandsTold told_;
};

// The history lines of the commands go to sheet 1, as the program writes them.
std::function<void(const QString&)> historyOf(ProgramSession& session) {
    return [&session](const QString& line) {
        app::wiring::appendHistory(session.state, line);
    };
}

// ③ 「3.席次入力」 of the dialog of `plan` over the event's stored arrangement, with the layout
// drawing it offers.
void seatInputSheet(ProgramSession& session,
                    const tableplan::PlanParameters& plan = tableplan::standardPlan()) {
    const binding::EditedFileScope edited(session.state.bindings);
    app::wiring::WindowlessArrangement windowless(session.state, session.commands, plan,
                                                  historyOf(session));
    tableplan::Arrangement& arrangement = windowless.arrangement();
    if (arrangement.load())
        arrangement.generateSeatSheet();
}

// The formal-dinner window's 「席次入力シート」 over the stored tables, with the main window's
// seat-input design, then its End.
void formalDinnerSeatSheet(ProgramSession& session) {
    const binding::EditedFileScope edited(session.state.bindings);
    app::wiring::WindowlessFormalDinner windowless(session.state, session.commands,
                                                   historyOf(session));
    tableplan::FormalDinner& formal = windowless.formalDinner();
    if (!formal.load())
        return;
    formal.generateSeatSheet();
    formal.end();
}

// ⑨'s step ①: the guest list read into the side sheets, then the wizard's end.
void sideSheets(ProgramSession& session) {
    app::ProgramState& state = session.state;
    simulation::SimulationSettings settings;
    settings.columns = app::guestColumns(state.settings.guestColMap);
    settings.sideSheetPassword = state.sheetPasswords.password(installation::SheetRole::GuestLists);
    simulation::SimulationCollaborators collaborators;
    collaborators.setSimulationMode = [&state](bool on) {
        state.simulation.mode = on;
    };
    // The run ends after step ①: the layout and the guest check are never reached.
    collaborators.layout = [] {
        return 0;
    };
    collaborators.guestCheck = [] {
    };
    simulation::SimulationWizard wizard(state.bindings, settings, collaborators);
    wizard.load();
    wizard.readGuestList();
    wizard.end();
}

// ⑥ with the layout's head-table flag, as the main window takes it over from the arrangement.
void guestCheck(ProgramSession& session) {
    const binding::EditedFileScope edited(session.state.bindings);
    const binding::BoundBook& book = session.state.bindings.edited;
    const bool headTable = tables::store::headTableDrawn(
        book.sheet(Sheet::TblZokusei).cellValue(2, tables::store::kHeadTableDrawn));
    guestcheck::runCheckCommand(guestcheck::CheckSheets::fromBound(book),
                                app::wiring::guestCheckSettings(session.state, headTable),
                                session.planner, {});
}

// The seat-named layout window opened, 描画開始 confirmed with the window's settings, then
// 保存・終了.
void seatNamedLayout(ProgramSession& session) {
    const binding::EditedFileScope edited(session.state.bindings);
    seatnamedlayout::SeatNamedLayout layout(session.seatNamedBook(), session.planner);
    if (!layout.load() || !layout.draw())
        throw std::runtime_error("the seat-named layout was not drawn");
    layout.storeAndClose();
}

// Why ⑧ refuses the event, as its command checks it; empty when it opens its dialog.
QString printSheetsRefusal(ProgramSession& session) {
    const binding::EditedFileScope edited(session.state.bindings);
    switch (app::wiring::printSheetsRefusal(session.state.bindings.edited)) {
    case app::wiring::PrintSheetsRefusal::NoSeatLayout:
        return u"no seat-input layout"_s;
    case app::wiring::PrintSheetsRefusal::NoTableLayout:
        return u"no drawn table"_s;
    case app::wiring::PrintSheetsRefusal::None:
        break;
    }
    return {};
}

// ⑧'s dialog: its three builds, each confirmed, then 終了, which stores the fonts.
void printSheets(ProgramSession& session, CommandLog& log) {
    binding::Bindings& bindings = session.state.bindings;
    const binding::EditedFileScope edited(bindings);
    bindings.iniFileSet();
    printsheets::PrintSheets dialog(app::wiring::printSheetsBook(session.state), session.planner);
    dialog.load();
    for (const auto& [sheet, name] :
         {std::pair{printsheets::PrintSheet::Chart, u"⑧ 席次表"_s},
          std::pair{printsheets::PrintSheet::Serving, u"⑧ 配膳表"_s},
          std::pair{printsheets::PrintSheet::GiftOrder, u"⑧ 引出物注文表"_s}})
        log.run(name, [&] { dialog.build(sheet); });
    log.run(u"⑧ 終了"_s, [&] { dialog.end(); });
}

// The rosters window as a planner has it: the sort adjustment left as it shows, the buttons'
// states kept for the planner's clicks.
class PlannersRostersView : public rosters::RostersView {
public:
    void setCommands(const rosters::CommandStates& states) override { states_ = states; }
    void showTitle(const QString&) override {}
    void showProgress(const QString&) override {}
    void setSortAdjustVisible(bool) override {}
    bool sortAdjust() const override { return false; }

    const rosters::CommandStates& states() const { return states_; }

private:
    rosters::CommandStates states_;
};

// The option dialogs as a planner leaves them: the relatives in the order of relationship, the
// place cards in table order, both report files made under the names proposed, in `folder`,
// with the proposed password and sort keys.
class PlannersQuestions : public rosters::RosterQuestions {
public:
    explicit PlannersQuestions(QString folder)
        : folder_(std::move(folder)) {}

    rosters::RelativesChoice relativesOptions(bool, rosters::RelativesColumn remembered) override {
        rosters::RelativesChoice choice;
        choice.column = remembered;
        return choice;
    }
    bool placeCardOrder() override { return true; }
    std::optional<rosters::ReportFilesChoice>
    reportFiles(const rosters::ReportFilesProposal& proposal) override {
        rosters::ReportFilesChoice choice;
        choice.calligraphy = choice.printing = true;
        const QDir folder(folder_);
        choice.calligraphyName = folder.filePath(QFileInfo(proposal.calligraphyName).fileName());
        choice.printingName = folder.filePath(QFileInfo(proposal.printingName).fileName());
        choice.password = proposal.password;
        for (std::size_t i = 0; i < 3 && !proposal.form110; ++i)
            choice.keys[i] = {proposal.keys[i], xl::SortOrder::Ascending};
        return choice;
    }

private:
    QString folder_;
};

// ④'s window: 全名簿一括作成, the running order, the place-card output and the report files,
// each while its button is enabled.
void rostersAndReports(ProgramSession& session, const QString& reportFolder, CommandLog& log) {
    app::ProgramState& state = session.state;
    rosters::RosterSettings settings = app::wiring::rosterSettings(state);
    settings.editFolder = reportFolder;
    settings.masterPath =
        QDir(testsupport::installationFolder())
            .filePath(installation::masterFile(state.banquetMode() ? installation::Mode::Banquet
                                                                   : installation::Mode::Wedding));
    rosters::RunningOrderParts runningOrder = app::wiring::runningOrderParts(state);
    // The planner closes the running-order dialog as it opens: its slots are the planner's own.
    runningOrder.showRunningOrderDialog = [] {
    };
    PlannersRostersView view;
    PlannersQuestions questions(reportFolder);
    rosters::Rosters window(state.bindings, settings, view, questions, session.planner,
                            std::move(runningOrder));
    window.load();
    if (view.states().rosters)
        log.run(u"④ 全名簿一括作成"_s, [&] { window.allRosters(); });
    if (view.states().runningOrder)
        log.run(u"④ 進行表"_s, [&] { window.runningOrder(); });
    log.run(u"④ 席札出力"_s, [&] { window.placeCardOutput(); });
    if (view.states().reports)
        log.run(u"④ 筆耕用・印刷用ファイル"_s, [&] { window.reportFiles(); });
    else
        log.skipped(u"④ 筆耕用・印刷用ファイル"_s, u"not offered for the event's form"_s);
}

} // namespace

CommandsTold makePrintedSheets(ProgramSession& session, Road road, const QString& reportFolder,
                               bool withSeatNamedLayout) {
    CommandLog log(session);
    switch (road) {
    case Road::Standard:
        log.run(u"③ 3.席次入力"_s, [&] { seatInputSheet(session); });
        break;
    case Road::Older:
        log.run(u"③ 3.席次入力 (FrmTblPlan1)"_s,
                [&] { seatInputSheet(session, tableplan::olderPlan()); });
        break;
    case Road::LargeGrid:
        break; // the event was made with its seat-input sheet and layout
    case Road::Simulation:
        log.run(u"⑨ ① 招待者読込"_s, [&] { sideSheets(session); });
        break;
    case Road::FormalDinner:
        log.run(u"③ 3.席次入力"_s, [&] { seatInputSheet(session); });
        log.run(u"正餐 席次入力シート"_s, [&] { formalDinnerSeatSheet(session); });
        break;
    }
    if (road != Road::Simulation)
        log.run(u"⑥ 集計＆チェック"_s, [&] { guestCheck(session); });
    if (withSeatNamedLayout)
        log.run(u"⑤ 席次付レイアウト 描画開始"_s, [&] { seatNamedLayout(session); });
    const QString refusal = printSheetsRefusal(session);
    if (refusal.isEmpty())
        printSheets(session, log);
    else
        log.skipped(u"⑧ 席次/配膳表(印刷用)"_s, refusal);
    rostersAndReports(session, reportFolder, log);
    return log.told();
}

} // namespace printdemos
