// The ranking window on a full grid: 135 tables of 8, loaded with the backup, ranked by 135
// clicks (68 groom-side, 67 bride-side) and drawn: the attributes of every table, the stored
// arrangement and the attribute block with sides and ranks. The shapes themselves are the layout
// drawing's, which its own benchmark measures; here a drawing that only counts stands in.

#include "features/simlayout/SimulationLayout.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "workbook/tables/SharedArrangement.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace simlayout;

namespace {

constexpr int kTables = 135;
constexpr int kGroomTables = 68;
constexpr int kLargestGuestList = 10000;

struct QuietBenchLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

const installation::SheetPasswords& benchPasswords() {
    static const installation::SheetPasswords p = [] {
        QByteArray text;
        for (int role = 0; role < installation::kSheetRoleCount; ++role)
            text += installation::sheetRoleKey(installation::SheetRole(role)).toUtf8() +
                    "=rankbench1\n";
        return installation::SheetPasswords::parse(text, u"benchmark passwords"_s);
    }();
    return p;
}

struct CountingDrawing : SimLayoutDrawing {
    bool readyToDraw() override { return true; }
    bool drawHeadTable() override { return true; }
    bool drawGuestTables() override { return ++drawn > 0; }
    void applyChairAttributes() override {}
    void clearDrawing() override {}
    int drawn = 0;
};

struct FullGrid {
    QuietBenchLog log;
    xl::Application app;
    binding::Bindings bindings{benchPasswords(), log};

    explicit FullGrid(int chairs = 8, int guests = 0) {
        using namespace binding::names;
        bindings.mainInstance = &app;
        auto environment = app.addWorkbook();
        environment->sheet(1)->setName(kKankyou.toString());
        auto page = environment->sheet(1);
        for (QStringView name : {kKanri, kKiyaku, kHajimeni})
            page = environment->addSheet(nullptr, page.get(), name.toString());
        environment->setFile(u"/bench/FesteriaIniV4.xlsx"_s, false);
        bindings.environment.name = environment->name();
        auto book = app.addWorkbook();
        book->setFile(u"/bench/event.xlsx"_s, false);
        auto last = book->sheet(1);
        last->setName(kKihonWedding.toString());
        for (QStringView name :
             {kSyoutai, kSekiji, kLayout, kShikijo, kSyukei, kTblZokusei, kIsuZokusei})
            last = book->addSheet(nullptr, last.get(), name.toString());
        bindings.edited.name = book->name();
        xl::Worksheet& store = *book->sheet(kTblZokusei.toString());
        xl::Worksheet& settings = *book->sheet(kShikijo.toString());
        book->sheet(1)->range(u"I19").setValue(chairs);
        xl::Worksheet& list = *book->sheet(kSyoutai.toString());
        for (int g = 1; g <= guests; ++g) {
            list.cells(g + 3, 1).setValue(g);
            list.cells(g + 3, 3).setLiteral(u"招待者%1"_s.arg(g));
        }
        store.range(u"K2").setValue(kTables);
        store.range(u"DE3").setValue(kGroomTables);
        store.range(u"DF3").setValue(kTables - kGroomTables);
        for (int t = 1; t <= kTables; ++t) {
            store.cells(t + 5, 11).setValue(t);
            store.cells(t + 5, 13).setValue(t);
            store.cells(t + 5, 16).setValue(1);
            store.cells(t + 5, 17).setValue(1);
            store.cells(t + 5, 20).setFormulaR1C1(u"=COUNT(RC[1]:RC[69])"_s);
            settings.cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
        }
    }
};

void BM_RankAndDraw135Tables(benchmark::State& state) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    for (auto _ : state) {
        state.PauseTiming();
        FullGrid grid;
        tables::SharedArrangement shared;
        CountingDrawing drawing;
        SimulationLayout ranking(grid.bindings, shared, {}, {&drawing, {}, {}, {}});
        prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok); // groom side done; draw
        state.ResumeTiming();
        if (!ranking.load()) {
            state.SkipWithError("the arrangement did not load");
            break;
        }
        ranking.firstActivation(false);
        for (int box = 1; box <= kTables; ++box)
            ranking.clickBox(box);
        ranking.draw();
        if (drawing.drawn != 1 || ranking.board().ranked(Side::Bride) != kTables - kGroomTables) {
            state.SkipWithError("the grid was not ranked and drawn whole");
            break;
        }
    }
}
BENCHMARK(BM_RankAndDraw135Tables)->Unit(benchmark::kMillisecond)->Iterations(3);

// The ranking window on the largest event, its commands one at a time.
struct LargestEventRanking {
    FullGrid grid{16, kLargestGuestList};
    tables::SharedArrangement shared;
    CountingDrawing drawing;
    SimulationLayout ranking{grid.bindings, shared, {}, {&drawing, {}, {}, {}}};

    bool load() {
        if (!ranking.load())
            return false;
        ranking.firstActivation(false);
        return ranking.seatsPerTable() == 16 && ranking.board().tableCount() == kTables;
    }
    bool rankAll() {
        for (int box = 1; box <= kTables; ++box)
            ranking.clickBox(box);
        return ranking.board().ranked(Side::Bride) == kTables - kGroomTables;
    }
};

enum class Command { Load, Clicks, Draw };

void rankingCommand(benchmark::State& state, Command command) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    for (auto _ : state) {
        state.PauseTiming();
        LargestEventRanking event;
        if (command != Command::Load)
            prompt.answer(ui::Answer::Ok); // the groom's side done
        if (command == Command::Draw)
            prompt.answer(ui::Answer::Ok); // draw
        if (command != Command::Load && !event.load()) {
            state.SkipWithError("the arrangement did not load");
            break;
        }
        if (command == Command::Draw && !event.rankAll()) {
            state.SkipWithError("the grid was not ranked");
            break;
        }
        state.ResumeTiming();
        bool done = false;
        switch (command) {
        case Command::Load:
            done = event.load();
            break;
        case Command::Clicks:
            done = event.rankAll();
            break;
        case Command::Draw:
            event.ranking.draw();
            done = event.drawing.drawn == 1;
            break;
        }
        if (!done) {
            state.SkipWithError("the command did not do its work");
            break;
        }
    }
}

void BM_Load135TablesOf16With10000Guests(benchmark::State& state) {
    rankingCommand(state, Command::Load);
}
BENCHMARK(BM_Load135TablesOf16With10000Guests)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Rank135TablesOf16With10000Guests(benchmark::State& state) {
    rankingCommand(state, Command::Clicks);
}
BENCHMARK(BM_Rank135TablesOf16With10000Guests)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Draw135TablesOf16With10000Guests(benchmark::State& state) {
    rankingCommand(state, Command::Draw);
}
BENCHMARK(BM_Draw135TablesOf16With10000Guests)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
