// The program's commands on the largest event (LargestEvent.h): each case opens the event afresh,
// untimed, and times one command through the service or controller that its window or the
// main window's command calls. A case fails unless the command did its work.

#include "app/benchmarks/LargestEvent.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/GuestInfoCheck.h"
#include "features/datesettings/WriteLock.h"
#include "features/guestcheck/CheckCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/seatnamedlayout/SeatNamedLayout.h"
#include "features/seatplan/SeatPlan.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <deque>
#include <string>

using namespace Qt::StringLiterals;
using workbook::Sheet;

namespace {

using benchmarks::LargestEvent;
using benchmarks::ProgramSession;

// Every case starts from a session of its own on the event, made untimed.
std::unique_ptr<ProgramSession> openedSession(benchmark::State& state) {
    state.PauseTiming();
    auto session = std::make_unique<ProgramSession>(LargestEvent::instance().path());
    state.ResumeTiming();
    return session;
}

bool failed(benchmark::State& state, bool ok, const char* what, const ProgramSession* session) {
    if (ok && (!session || session->planner.warnings.isEmpty()))
        return false;
    std::string message = what;
    if (session && !session->planner.warnings.isEmpty())
        message += ": " + session->planner.warnings.join(u" / "_s).toStdString();
    // The report keeps the pointer: the texts live as long as the process.
    static std::deque<std::string> reasons;
    state.SkipWithError(reasons.emplace_back(std::move(message)).c_str());
    return true;
}

// The main window's opening: the engine's file handler reads the event's file.
void OpenEventFile(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = ProgramSession::withoutEvent(LargestEvent::instance().path());
        state.ResumeTiming();
        session->openFile();
        state.PauseTiming();
        const bool opened =
            session->edited().names().find(u"TblArea%1"_s.arg(benchmarks::kTables)) != nullptr;
        session.reset();
        state.ResumeTiming();
        if (failed(state, opened, "the event opened without its last table's block", nullptr))
            break;
    }
}

// The main window's save: the engine's file handler writes the whole event.
void SaveEventFile(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        const QDateTime before = QFileInfo(session->eventPath()).lastModified();
        session->edited().save();
        state.PauseTiming();
        const QFileInfo saved(session->eventPath());
        const bool written = saved.size() > 0 && saved.lastModified() > before;
        session.reset();
        state.ResumeTiming();
        if (failed(state, written, "the event was not written", nullptr))
            break;
    }
}

// The large-grid dialog over the session's event, as the main window opens it without a window.
struct LargeGridDialog {
    explicit LargeGridDialog(ProgramSession& session)
        : windowless(session.state, session.commands, tableplan::largeGridPlan(),
                     [this](const QString& line) { history << line; }) {}

    tableplan::Arrangement& arrangement() { return windowless.arrangement(); }

    QStringList history;
    app::wiring::WindowlessArrangement windowless;
};

void LargeGridArrangementLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        state.PauseTiming();
        LargeGridDialog dialog(*session);
        state.ResumeTiming();
        const bool loaded = dialog.arrangement().load();
        if (failed(state, loaded && dialog.arrangement().grid().tableCount() == benchmarks::kTables,
                   "the arrangement did not load its 625 tables", session.get()))
            break;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void LargeGridArrangementSave(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        state.PauseTiming();
        LargeGridDialog dialog(*session);
        const bool loaded = dialog.arrangement().load();
        state.ResumeTiming();
        const bool saved = loaded && dialog.arrangement().save();
        if (failed(state, saved, "the arrangement was not saved", session.get()))
            break;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

// ③ 「3.席次入力」 of the large-grid dialog: the seat-input sheet of 625 tables, the layout drawing
// declined.
void SeatInputGeneration(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        state.PauseTiming();
        LargeGridDialog dialog(*session);
        const bool loaded = dialog.arrangement().load();
        session->planner.answer(ui::Answer::Ok).answer(ui::Answer::No);
        state.ResumeTiming();
        if (loaded)
            dialog.arrangement().generateSeatSheet();
        const bool built = loaded && dialog.history.size() == 1 &&
                           dialog.history.front().contains(u"ﾃｰﾌﾞﾙ数:625"_s);
        if (failed(state, built, "the seat-input sheet was not built", session.get()))
            break;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

// The layout drawing of the 625 tables from the large-grid dialog (its 「テーブルレイアウト」).
void LayoutDrawing(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        state.PauseTiming();
        LargeGridDialog dialog(*session);
        const bool loaded = dialog.arrangement().load();
        session->commands.arrangement.tablesDrawn = 0;
        state.ResumeTiming();
        if (loaded)
            dialog.arrangement().tableLayout();
        const bool drawn = session->commands.arrangement.tablesDrawn >= benchmarks::kTables;
        if (failed(state, loaded && drawn, "the layout was not drawn", session.get()))
            break;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

// ⑥ the guest-information check, as the main window's command runs it on the bound event.
void GuestInformationCheck(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        std::optional<guestcheck::CheckReport> report;
        {
            const workbook::EditedFileScope edited(session->state.bindings);
            report = guestcheck::runCheckCommand(
                guestcheck::CheckSheets::fromBound(session->state.bindings.edited),
                app::wiring::guestCheckSettings(session->state, true), session->planner, {});
        }
        bool clean = report && report->checked;
        if (clean)
            for (int fault : report->faults)
                clean = clean && fault == 0;
        if (failed(state, clean,
                   report ? qPrintable(u"the check found: "_s + report->resultMessage)
                          : "the check did not run",
                   session.get()))
            break;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

// 描画開始 of the seat-named layout: the 625 tables with their guests' names.
void SeatNamedLayoutDrawing(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        state.PauseTiming();
        workbook::Bindings& bindings = session->state.bindings;
        const workbook::EditedFileScope edited(bindings);
        seatnamedlayout::SeatNamedBook book;
        book.edited = session->editedHandle();
        book.seatInputPassword =
            session->state.sheetPasswords.password(install::SheetRole::SeatInput);
        book.guestColumns = app::wiring::guestColumns(session->state.settings.guestColMap);
        seatnamedlayout::SeatNamedLayout layout(book, session->planner);
        const bool loaded = layout.load();
        state.ResumeTiming();
        const bool drawn = loaded && layout.draw();
        if (failed(state, drawn && layout.lastOutcome().tablesDrawn == benchmarks::kTables,
                   "the seat-named layout was not drawn", session.get()))
            break;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

datesettings::LockSettings lockSettings(const ProgramSession& session) {
    return {false, session.state.pathFile.curFieldConfigCode, session.commands.tableNameColumn};
}

bool lockNoticeShown(ProgramSession& session) {
    return !session.state.bindings.edited.sheet(Sheet::Kihon).range(u"F2").text().isEmpty();
}

// 書込を禁止する of the date settings.
void WriteLockOn(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        bool locked = false;
        {
            const workbook::EditedFileScope edited(session->state.bindings);
            datesettings::WriteLock(session->state.bindings.edited, lockSettings(*session),
                                    [](const QString&) {})
                .lock();
            state.PauseTiming();
            locked = lockNoticeShown(*session);
        }
        session.reset();
        state.ResumeTiming();
        if (failed(state, locked, "the lock left no notice", nullptr))
            break;
    }
}

// 書込禁止の解除 of the date settings, on the locked event.
void WriteLockRelease(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        bool released = false;
        {
            state.PauseTiming();
            const workbook::EditedFileScope edited(session->state.bindings);
            datesettings::WriteLock lock(session->state.bindings.edited, lockSettings(*session),
                                         [](const QString&) {});
            lock.lock();
            state.ResumeTiming();
            lock.release();
            state.PauseTiming();
            released = !lockNoticeShown(*session);
        }
        session.reset();
        state.ResumeTiming();
        if (failed(state, released, "the release left the notice", nullptr))
            break;
    }
}

// The seat plan editor's opening: the table list and the first table's seats.
void SeatPlanOpening(benchmark::State& state) {
    for (auto _ : state) {
        auto session = openedSession(state);
        state.PauseTiming();
        const workbook::EditedFileScope edited(session->state.bindings);
        seatplan::SeatPlan editor(session->state.bindings.edited,
                                  app::wiring::guestColumns(session->state.settings.guestColMap));
        state.ResumeTiming();
        const bool opened = editor.open();
        if (failed(state, opened && editor.tableList().size() == benchmarks::kTables,
                   "the seat plan editor did not open", session.get()))
            break;
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

// Each command once a run (repetitions give the medians): every run makes a session of its own,
// and the CPU time is the process's, the engine's threads included.
BENCHMARK(OpenEventFile)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(SaveEventFile)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(LargeGridArrangementLoad)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(LargeGridArrangementSave)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(SeatInputGeneration)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(LayoutDrawing)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(GuestInformationCheck)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(SeatNamedLayoutDrawing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(WriteLockOn)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(WriteLockRelease)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(SeatPlanOpening)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The event is made before the first case, so that no case's figure holds it.
    benchmarks::LargestEvent::instance();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
