// The simulation wizard on a large wedding: 600 guests in groups and priorities on both sides,
// steps ① (side sheets, counts, proposals), ② (seat orders and sorts) and ④ (seating on 80
// ranked tables of 8 and the seat cells) on a fresh workbook each time. Then each step alone on
// the largest event the wizard seats: 10,000 guests on the 135 tables of the ranking grid, 16
// chairs a table, the steps before it run untimed.

#include "features/simulation/SimulationWizard.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>
#include <functional>

using namespace Qt::StringLiterals;
using namespace simulation;

namespace {

struct EventSize {
    int guests;
    int tables; // the odd ones on the groom's side, the even ones on the bride's
    int chairs;
};
constexpr EventSize kLargeWedding{600, 80, 8};
// The ranking grid's 135 boxes are the most tables the simulation lays out.
constexpr EventSize kLargestEvent{10000, 135, 16};

struct QuietLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

const installation::SheetPasswords& passwords() {
    static const installation::SheetPasswords p = [] {
        QByteArray text;
        for (int role = 0; role < installation::kSheetRoleCount; ++role)
            text +=
                installation::sheetRoleKey(installation::SheetRole(role)).toUtf8() + "=simbench1\n";
        return installation::SheetPasswords::parse(text, u"benchmark passwords"_s);
    }();
    return p;
}

struct Event {
    QuietLog log;
    xl::Application app;
    binding::Bindings bindings{passwords(), log};
    SimulationSettings settings;

    explicit Event(const EventSize& size) {
        using namespace binding::names;
        bindings.mainInstance = &app;
        auto book = app.addWorkbook();
        book->setFile(u"/events/bench.xlsx"_s, false);
        auto last = book->sheet(1);
        last->setName(kKihonWedding.toString());
        for (QStringView name : {kSyoutai, kSekiji, kShikijo, kSyukei, kTblZokusei})
            last = book->addSheet(nullptr, last.get(), name.toString());
        bindings.edited.name = book->name();
        settings.columns = guests::shiftedToVariant(guests::standardGuestColumns(), u"51", true);
        settings.headTable = true;
        settings.sideSheetPassword = u"simbench1"_s;
        const guests::GuestColumns& c = settings.columns;

        xl::Worksheet& lists = *book->sheet(kShikijo.toString());
        const QStringList groups{u"友人"_s, u"会社"_s, u"親戚"_s};
        for (int g = 0; g < groups.size(); ++g)
            lists.cells(257 + g, 5).setLiteral(groups[g]);
        const QStringList entries{u"【友人】."_s, u"1.主賓"_s, u"2.友人"_s,    u"【会社】."_s,
                                  u"3.上司"_s,    u"4.同僚"_s, u"【親戚】."_s, u"5.叔父"_s};
        for (int k = 0; k < entries.size(); ++k)
            lists.cells(257 + k, 8).setLiteral(entries[k]);
        book->sheet(kKihonWedding.toString())->range(u"I19"_s).setValue(size.chairs);

        static const std::pair<QString, QString> categories[] = {{u"友人"_s, u"2.友人"_s},
                                                                 {u"会社"_s, u"3.上司"_s},
                                                                 {u"会社"_s, u"4.同僚"_s},
                                                                 {u"親戚"_s, u"5.叔父"_s},
                                                                 {u"友人"_s, u"1.主賓"_s}};
        xl::Worksheet& guests = *book->sheet(kSyoutai.toString());
        for (int g = 1; g <= size.guests; ++g) {
            const int row = c.firstRow() + g - 1;
            guests.cells(row, c.id()).setValue(g);
            guests.cells(row, c.name()).setLiteral(u"招待者%1"_s.arg(g));
            if (g <= 4)
                continue;
            const auto& [group, priority] = categories[std::size_t(g / 2) % 5];
            guests.cells(row, c.side()).setLiteral(g % 2 ? u"新郎側"_s : u"新婦側"_s);
            guests.cells(row, c.attendance()).setLiteral(u"○"_s);
            guests.cells(row, 14).setLiteral(group);
            guests.cells(row, 15).setLiteral(priority);
        }

        xl::Worksheet& store = *book->sheet(kTblZokusei.toString());
        xl::Worksheet& seats = *book->sheet(kSekiji.toString());
        const int tables = size.tables;
        store.range(u"K2"_s).setValue(tables);
        store.range(u"L2"_s).setValue(size.chairs);
        store.range(u"DD2"_s).setValue(1);
        const int blockRows = size.chairs / 2 * 3 + 3;
        for (int t = 1; t <= tables; ++t) {
            store.cells(t + 5, 11).setValue(t);
            store.cells(t + 5, 109).setLiteral(t % 2 ? u"新郎"_s : u"新婦"_s);
            store.cells(t + 5, 110).setValue((t + 1) / 2);
            const int top = 20 + (t - 1) * (blockRows + 1);
            book->names().add(
                u"TblArea%1"_s.arg(t),
                u"='3.席次入力'!"_s +
                    seats.range(seats.cells(top, 3), seats.cells(top + blockRows - 1, 27))
                        .address());
        }
    }
};

// A wizard on a fresh event of `size`, loaded.
struct Run {
    explicit Run(const EventSize& size)
        : event(size)
        , wizard(event.bindings, event.settings, collaborators(size)) {
        wizard.load();
    }
    static SimulationCollaborators collaborators(const EventSize& size) {
        SimulationCollaborators c;
        c.layout = [tables = size.tables] {
            return tables;
        };
        c.guestCheck = [] {
        };
        c.setSimulationMode = [](bool) {
        };
        return c;
    }
    Event event;
    SimulationWizard wizard;
};

bool seated(const ui::testing::ScriptedPrompt& prompt, const SimulationWizard& wizard) {
    return wizard.state() == WizardState::Seat && prompt.messageTexts().isEmpty();
}

void BM_SimulationWizard(benchmark::State& state) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    for (auto _ : state) {
        state.PauseTiming();
        Run run(kLargeWedding);
        SimulationWizard& wizard = run.wizard;
        state.ResumeTiming();
        wizard.readGuestList();
        wizard.checkAndStore();
        wizard.layout();
        wizard.seatGuests();
        if (!seated(prompt, wizard))
            state.SkipWithError("the wizard did not seat the event as built");
    }
}
BENCHMARK(BM_SimulationWizard)->Unit(benchmark::kMillisecond)->Iterations(3);

// The wizard's steps in their order. A case on the largest event times one of them, the steps
// before it run untimed on the same fresh workbook; `failure` names what went wrong, or is null.
using WizardStep = void (SimulationWizard::*)();
constexpr WizardStep kWizardSteps[] = {&SimulationWizard::readGuestList,
                                       &SimulationWizard::checkAndStore, &SimulationWizard::layout,
                                       &SimulationWizard::seatGuests};

void timeLargestEventStep(
    benchmark::State& state, std::size_t step,
    const std::function<const char*(Run&, const ui::testing::ScriptedPrompt&)>& failure) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    for (auto _ : state) {
        state.PauseTiming();
        Run run(kLargestEvent);
        for (std::size_t before = 0; before < step; ++before)
            (run.wizard.*kWizardSteps[before])();
        state.ResumeTiming();
        (run.wizard.*kWizardSteps[step])();
        state.PauseTiming();
        const char* error = failure(run, prompt);
        state.ResumeTiming();
        if (error)
            state.SkipWithError(error);
    }
}

// Step ① on the largest event: the side sheets with their look-ups, the counts and proposals.
void BM_ReadGuestList10000Guests(benchmark::State& state) {
    timeLargestEventStep(state, 0, [](Run& run, const ui::testing::ScriptedPrompt& prompt) {
        return run.wizard.state() != WizardState::Input || !prompt.messageTexts().isEmpty() ||
                       run.wizard.grid().side(Side::Groom).sheetGuests == 0
                   ? "step one did not read the guest list"
                   : nullptr;
    });
}
BENCHMARK(BM_ReadGuestList10000Guests)->Unit(benchmark::kMillisecond)->Iterations(2);

// Step ② on the largest event: the seat orders stored and both side sheets sorted by them.
void BM_StoreSeatOrders10000Guests(benchmark::State& state) {
    timeLargestEventStep(state, 1, [](Run& run, const ui::testing::ScriptedPrompt& prompt) {
        return run.wizard.state() != WizardState::Layout || !prompt.messageTexts().isEmpty()
                   ? "step two did not store the seat orders"
                   : nullptr;
    });
}
BENCHMARK(BM_StoreSeatOrders10000Guests)->Unit(benchmark::kMillisecond)->Iterations(2);

// Step ④ on the largest event: every guest seated on the guest list, the side sheets and the
// seat cells of the 135 tables.
void BM_SeatGuests10000Guests(benchmark::State& state) {
    timeLargestEventStep(state, 3, [](Run& run, const ui::testing::ScriptedPrompt& prompt) {
        const guests::GuestColumns& c = run.event.settings.columns;
        xl::Worksheet& guests =
            *run.event.app.workbooks().front()->sheet(binding::names::kSyoutai.toString());
        const bool lastSeated =
            !guests.cellValue(c.firstRow() + kLargestEvent.guests - 1, c.seat()).isEmpty();
        return !seated(prompt, run.wizard) || !lastSeated ? "step four did not seat every guest"
                                                          : nullptr;
    });
}
BENCHMARK(BM_SeatGuests10000Guests)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
