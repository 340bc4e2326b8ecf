// The program's commands on the largest event (LargestEvent.h): each case opens the event afresh,
// untimed, and times one command through the service or controller that its window or the
// main window's command calls. A case fails unless the command did its work.

#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/GuestInfoCheck.h"
#include "features/datesettings/WriteLock.h"
#include "features/guestcheck/CheckCommand.h"
#include "features/guestcheck/CheckSheets.h"
#include "features/seatnamedlayout/SeatNamedLayout.h"
#include "features/seatplan/SeatPlan.h"
#include "features/tableplan/Arrangement.h"
#include "features/tableplan/PlanParameters.h"
#include "sessions/LargestEvent.h"
#include "workbook/binding/EditedFileScope.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestColumns.h"
#include "workbook/guests/GuestRows.h"
#include "xl/core/LargePages.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <deque>
#include <exception>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace {

using benchmarks::BenchmarkPlanner;
using benchmarks::LargestEvent;
using benchmarks::ProgramSession;

void reportFailure(benchmark::State& state, const QString& what, const ProgramSession* session) {
    std::string message = what.toStdString();
    // What the command told: its warnings, or else everything it showed.
    if (session) {
        const BenchmarkPlanner& planner = session->planner;
        const QStringList& told = planner.warnings.isEmpty() ? planner.texts : planner.warnings;
        if (!told.isEmpty())
            message += ": " + told.join(u" / "_s).toStdString();
    }
    // The report keeps the pointer: the texts live as long as the process.
    static std::deque<std::string> reasons;
    state.SkipWithError(reasons.emplace_back(std::move(message)).c_str());
}

// One case: its constructor prepares the command in the session untimed, run() is the command,
// done() tells whether it did its work (failure() says what is missing otherwise). The session
// is opened before and the case and the session are taken down after, both untimed.
// With FESTERIA_LARGEST_EVENT_SAVED=FILE the session's event file as a done case leaves it is
// copied to FILE (untimed), so that two builds' saves can be compared part by part.
void keepSessionEvent(const ProgramSession& session) {
    const QString target = qEnvironmentVariable("FESTERIA_LARGEST_EVENT_SAVED");
    if (target.isEmpty())
        return;
    QFile::remove(target);
    QFile::copy(session.eventPath(), target);
}

// `counted` reads what a done run reports beside its time. An exception out of the session or
// the command fails the case with its message (uncaught, it would end the process with no more
// than std::terminate's abort).
template <typename Case>
void runCase(benchmark::State& state, const std::function<void(const Case&)>& counted = {}) {
    for (auto _ : state) {
        state.PauseTiming();
        bool done = false;
        try {
            auto session = std::make_unique<ProgramSession>(LargestEvent::instance().path());
            {
                Case command(*session);
                state.ResumeTiming();
                command.run();
                state.PauseTiming();
                done = command.done();
                if (!done)
                    reportFailure(state, command.failure(), session.get());
                else if (counted)
                    counted(command);
            }
            if (done)
                keepSessionEvent(*session);
        } catch (const std::exception& e) {
            reportFailure(state,
                          u"the case ended with an exception: "_s + QString::fromUtf8(e.what()),
                          nullptr);
        }
        if (!done)
            break; // a failed run's timer stays stopped
        state.ResumeTiming();
    }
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
        if (!opened) {
            reportFailure(state, u"the event opened without its last table's block"_s, nullptr);
            break;
        }
    }
}

// The main window's save: the engine's file handler writes the whole event.
struct SaveEvent {
    explicit SaveEvent(ProgramSession& s)
        : session(s)
        , before(QFileInfo(s.eventPath()).lastModified()) {}
    void run() { session.edited().save(); }
    bool done() const {
        const QFileInfo saved(session.eventPath());
        return saved.size() > 0 && saved.lastModified() > before;
    }
    QString failure() const { return u"the event was not written"_s; }

    ProgramSession& session;
    QDateTime before;
};

// The main window's save after one guest moved to another seat in the seat plan editor: the
// first guest of table 1 to the first free seat of the last table (which keeps eight free), the
// editor's registration written, the binding released, as the planner leaves the editor.
struct SaveAfterSeatEdit : SaveEvent {
    explicit SaveAfterSeatEdit(ProgramSession& s)
        : SaveEvent(s)
        , columns(app::guestColumns(s.state.settings.guestColMap)) {
        const binding::EditedFileScope edited(s.state.bindings);
        seatplan::SeatPlan editor(s.state.bindings.edited, columns);
        if (!editor.open())
            return;
        guest = editor.guestId(1).toInt();
        editor.chooseTable(benchmarks::kTables - 1);
        editor.typeGuestId(kFreeSeat, QString::number(guest));
        editor.update();
        editor.registerSeats();
    }
    bool done() const {
        const auto list = session.edited().sheet(binding::names::kSyoutai.toString());
        const std::optional<int> row = guests::GuestRows(*list, columns).rowOf(guest);
        const auto holds = [&](int column, int number) {
            const xl::Value v = list->cellValue(*row, column);
            return v.isNumber() && v.number() == number;
        };
        return SaveEvent::done() && row && holds(columns.table(), benchmarks::kTables) &&
               holds(columns.seat(), kFreeSeat);
    }
    QString failure() const { return u"the guest was not moved, or the event not written"_s; }

    static constexpr int kFreeSeat = 9;
    guests::GuestColumns columns;
    int guest = 0;
};

// The large-grid dialog over the session's event, as the main window opens it without a window:
// the edited workbook bound, so that the dialog takes over the counters of the drawn layout.
binding::Bindings& boundForDialog(ProgramSession& session) {
    session.state.bindings.hensyuuFileSet();
    return session.state.bindings;
}

struct LargeGridDialog {
    explicit LargeGridDialog(ProgramSession& session)
        : bindings(boundForDialog(session))
        , windowless(session.state, session.commands, tableplan::largeGridPlan(),
                     [this](const QString& line) { history << line; }) {}
    ~LargeGridDialog() { bindings.hensyuuFileNothing(); }
    LargeGridDialog(const LargeGridDialog&) = delete;
    LargeGridDialog& operator=(const LargeGridDialog&) = delete;

    tableplan::Arrangement& arrangement() { return windowless.arrangement(); }
    // The history names the seat-input sheet or the drawing once all of it is made.
    bool historyNamesEveryTable() const {
        return history.size() == 1 && history.front().contains(u"ﾃｰﾌﾞﾙ数:625"_s);
    }

    binding::Bindings& bindings;
    QStringList history;
    app::wiring::WindowlessArrangement windowless;
};

struct ArrangementLoad {
    explicit ArrangementLoad(ProgramSession& session)
        : dialog(session) {}
    void run() { loaded = dialog.arrangement().load(); }
    bool done() {
        return loaded && dialog.arrangement().grid().tableCount() == benchmarks::kTables;
    }
    QString failure() const { return u"the arrangement did not load its 625 tables"_s; }

    LargeGridDialog dialog;
    bool loaded = false;
};

struct ArrangementSave {
    explicit ArrangementSave(ProgramSession& session)
        : dialog(session)
        , loaded(dialog.arrangement().load()) {}
    void run() { saved = loaded && dialog.arrangement().save(); }
    bool done() const { return saved; }
    QString failure() const { return u"the arrangement was not saved"_s; }

    LargeGridDialog dialog;
    bool loaded = false;
    bool saved = false;
};

// ③ 「3.席次入力」 of the large-grid dialog: the seat-input sheet of 625 tables, the layout drawing
// declined.
struct SeatInput {
    explicit SeatInput(ProgramSession& session)
        : dialog(session)
        , loaded(dialog.arrangement().load()) {
        session.planner.answer(ui::Answer::Ok).answer(ui::Answer::No);
    }
    void run() {
        if (loaded)
            dialog.arrangement().generateSeatSheet();
    }
    bool done() const { return loaded && dialog.historyNamesEveryTable(); }
    QString failure() const { return u"the seat-input sheet was not built"_s; }

    LargeGridDialog dialog;
    bool loaded = false;
};

// The main window's save after ③: the seat-input sheet of 625 tables made as SeatInput makes it,
// the dialog closed and the binding released.
struct SaveAfterSeatInput : SaveEvent {
    explicit SaveAfterSeatInput(ProgramSession& s)
        : SaveEvent(s) {
        SeatInput generation(s);
        generation.run();
        generated = generation.done();
    }
    bool done() const { return generated && SaveEvent::done(); }
    QString failure() const {
        return u"the seat-input sheet was not built, or the event not written"_s;
    }

    bool generated = false;
};

// The main window's save after ③ run twice over the same arrangement: the second run writes
// what the first wrote.
struct SaveAfterRepeatedSeatInput : SaveEvent {
    explicit SaveAfterRepeatedSeatInput(ProgramSession& s)
        : SaveEvent(s) {
        for (int run = 0; run < 2; ++run) {
            SeatInput generation(s);
            generation.run();
            generated = generation.done();
            if (run == 0) { // the first run's changes saved, as the user saves after ③
                SaveEvent(s).run();
                before = QFileInfo(s.eventPath()).lastModified();
            }
        }
    }
    bool done() const { return generated && SaveEvent::done(); }
    QString failure() const {
        return u"the seat-input sheet was not built twice, or the event not written"_s;
    }

    bool generated = false;
};

// The layout drawing of the 625 tables from the large-grid dialog (its 「テーブルレイアウト」).
struct Layout {
    explicit Layout(ProgramSession& session)
        : dialog(session)
        , loaded(dialog.arrangement().load()) {}
    void run() {
        if (loaded)
            dialog.arrangement().tableLayout();
    }
    bool done() const { return loaded && dialog.historyNamesEveryTable(); }
    QString failure() const { return u"the layout was not drawn"_s; }

    LargeGridDialog dialog;
    bool loaded = false;
};

// ⑥ the guest-information check, as the main window's command runs it on the bound event.
// With FESTERIA_LARGEST_EVENT_SAVED the event is saved after the check (untimed), so that what
// the check left can be compared part by part.
struct GuestCheck {
    explicit GuestCheck(ProgramSession& s)
        : session(s)
        , edited(s.state.bindings) {}
    ~GuestCheck() {
        if (report && !qEnvironmentVariable("FESTERIA_LARGEST_EVENT_SAVED").isEmpty())
            session.edited().save();
    }
    GuestCheck(const GuestCheck&) = delete;
    GuestCheck& operator=(const GuestCheck&) = delete;
    void run() {
        report = guestcheck::runCheckCommand(
            guestcheck::CheckSheets::fromBound(session.state.bindings.edited),
            app::wiring::guestCheckSettings(session.state, true), session.planner, {});
    }
    // The event is made clean (every attending guest seated once, every field filled in): a
    // finding, or a seat the collection could not read, is a broken fixture or a broken check.
    bool done() const {
        return report && report->checked && findings() == 0 && report->readWarnings.isEmpty();
    }
    int findings() const {
        int found = 0;
        for (int fault : report->faults)
            found += fault;
        return found;
    }
    // What the check showed (its result's lines, what it could not read) follows this.
    QString failure() const {
        if (!report || !report->checked)
            return u"the check did not run"_s;
        return u"the check found %1 faults and %2 seats it could not read on a clean event"_s
            .arg(findings())
            .arg(report->readWarnings.size());
    }

    ProgramSession& session;
    const binding::EditedFileScope edited;
    std::optional<guestcheck::CheckReport> report;
};

// The same check on an event whose formulas were all linked before it (untimed): the check's
// own share, without the linking the first command of a session pays (WaitingFormulasLinked).
struct GuestCheckLinked : GuestCheck {
    explicit GuestCheckLinked(ProgramSession& s)
        : GuestCheck(s) {
        s.edited().calculation().linkPending();
    }
};

// The linking the first command of a session to need the formulas pays: every formula the
// opening left waiting compiled and linked into the dependency graph.
struct WaitingFormulasLink {
    explicit WaitingFormulasLink(ProgramSession& s)
        : calculation(s.edited().calculation())
        , waited(calculation.hasPending()) {}
    void run() { calculation.linkPending(); }
    bool done() const { return waited && !calculation.hasPending(); }
    QString failure() const {
        return waited ? u"formulas still wait"_s : u"the opening left no formula waiting"_s;
    }

    xl::WorkbookCalculation& calculation;
    bool waited = false;
};

// 描画開始 of the seat-named layout: the 625 tables with their guests' names.
struct SeatNamed {
    explicit SeatNamed(ProgramSession& session)
        : edited(session.state.bindings)
        , layout(session.seatNamedBook(), session.planner)
        , loaded(layout.load()) {}
    void run() { drawn = loaded && layout.draw(); }
    bool done() const { return drawn && layout.lastOutcome().tablesDrawn == benchmarks::kTables; }
    QString failure() const { return u"the seat-named layout was not drawn"_s; }

    const binding::EditedFileScope edited;
    seatnamedlayout::SeatNamedLayout layout;
    bool loaded = false;
    bool drawn = false;
};

// The seat-named layout window's opening on an event without its sheet: the settings read and
// the sheet made as a copy of "3.席次入力".
struct SeatNamedOpen {
    explicit SeatNamedOpen(ProgramSession& session)
        : edited(session.state.bindings)
        , layout(session.seatNamedBook(), session.planner) {}
    void run() { loaded = layout.load(); }
    bool done() const { return loaded && layout.sheet() != nullptr; }
    QString failure() const { return u"the seat-named layout's sheet was not made"_s; }

    const binding::EditedFileScope edited;
    seatnamedlayout::SeatNamedLayout layout;
    bool loaded = false;
};

// The date settings' write lock over the bound event.
struct Lock {
    explicit Lock(ProgramSession& s)
        : session(s)
        , edited(s.state.bindings)
        , lock(s.state.bindings.edited,
               {false, s.state.pathFile.curFieldConfigCode, s.commands.tableNameColumn},
               [](const QString&) {}) {}
    bool noticeShown() const {
        return !session.state.bindings.edited.sheet(Sheet::Kihon).range(u"F2").text().isEmpty();
    }

    ProgramSession& session;
    const binding::EditedFileScope edited;
    datesettings::WriteLock lock;
};

// 書込を禁止する.
struct LockOn : Lock {
    using Lock::Lock;
    void run() { lock.lock(); }
    bool done() const { return noticeShown(); }
    QString failure() const { return u"the lock left no notice"_s; }
};

// 書込禁止の解除, on the locked event.
struct LockRelease : Lock {
    explicit LockRelease(ProgramSession& s)
        : Lock(s) {
        lock.lock();
    }
    void run() { lock.release(); }
    bool done() const { return !noticeShown(); }
    QString failure() const { return u"the release left the notice"_s; }
};

// The seat plan editor's opening: the table list and the first table's seats.
struct SeatPlanOpen {
    explicit SeatPlanOpen(ProgramSession& session)
        : edited(session.state.bindings)
        , editor(session.state.bindings.edited,
                 app::guestColumns(session.state.settings.guestColMap)) {}
    void run() { opened = editor.open(); }
    bool done() const { return opened && editor.tableList().size() == benchmarks::kTables; }
    QString failure() const { return u"the seat plan editor did not open"_s; }

    const binding::EditedFileScope edited;
    seatplan::SeatPlan editor;
    bool opened = false;
};

void SaveEventFile(benchmark::State& state) {
    runCase<SaveEvent>(state);
}
void SaveAfterOneSeatEdit(benchmark::State& state) {
    runCase<SaveAfterSeatEdit>(state);
}
void SaveAfterSeatInputGeneration(benchmark::State& state) {
    runCase<SaveAfterSeatInput>(state);
}
void SaveAfterRepeatedSeatInputGeneration(benchmark::State& state) {
    runCase<SaveAfterRepeatedSeatInput>(state);
}
void LargeGridArrangementLoad(benchmark::State& state) {
    runCase<ArrangementLoad>(state);
}
void LargeGridArrangementSave(benchmark::State& state) {
    runCase<ArrangementSave>(state);
}
void SeatInputGeneration(benchmark::State& state) {
    runCase<SeatInput>(state);
}
void LayoutDrawing(benchmark::State& state) {
    runCase<Layout>(state);
}
void GuestInformationCheck(benchmark::State& state) {
    runCase<GuestCheck>(state, [&state](const GuestCheck& check) {
        state.counters["findings"] = check.findings();
        state.counters["attendees"] = check.report->attendees;
    });
}
void GuestInformationCheckLinked(benchmark::State& state) {
    runCase<GuestCheckLinked>(state);
}
void WaitingFormulasLinked(benchmark::State& state) {
    runCase<WaitingFormulasLink>(state);
}
void SeatNamedLayoutOpening(benchmark::State& state) {
    runCase<SeatNamedOpen>(state);
}
void SeatNamedLayoutDrawing(benchmark::State& state) {
    runCase<SeatNamed>(state);
}
void WriteLockOn(benchmark::State& state) {
    runCase<LockOn>(state);
}
void WriteLockRelease(benchmark::State& state) {
    runCase<LockRelease>(state);
}
void SeatPlanOpening(benchmark::State& state) {
    runCase<SeatPlanOpen>(state);
}

// Each command once a run (repetitions give the medians): every run makes a session of its own,
// and the CPU time is the process's, the engine's threads included.
BENCHMARK(OpenEventFile)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(SaveEventFile)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
BENCHMARK(SaveAfterOneSeatEdit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(SaveAfterSeatInputGeneration)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(SaveAfterRepeatedSeatInputGeneration)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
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
BENCHMARK(GuestInformationCheckLinked)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(WaitingFormulasLinked)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();
BENCHMARK(SeatNamedLayoutOpening)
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
    xl::useLargePagesForHeap(); // as the program does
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
