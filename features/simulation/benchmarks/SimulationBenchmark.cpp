// The simulation wizard on a large wedding: 600 guests in groups and priorities on both sides,
// steps ① (side sheets, counts, proposals), ② (seat orders and sorts) and ④ (seating on 80
// ranked tables of 8 and the seat cells) on a fresh workbook each time.

#include "features/simulation/SimulationWizard.h"
#include "install/SheetPasswords.h"
#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace simulation;

namespace {

constexpr int kGuests = 600;
constexpr int kTablesPerSide = 40;
constexpr int kChairs = 8;

struct QuietLog : workbook::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

const install::SheetPasswords& passwords() {
    static const install::SheetPasswords p = [] {
        QByteArray text;
        for (int role = 0; role < install::kSheetRoleCount; ++role)
            text += install::sheetRoleKey(install::SheetRole(role)).toUtf8() + "=simbench1\n";
        return install::SheetPasswords::parse(text, u"benchmark passwords"_s);
    }();
    return p;
}

struct Event {
    QuietLog log;
    xl::Application app;
    workbook::Bindings bindings{passwords(), log};
    SimulationSettings settings;

    Event() {
        using namespace workbook::names;
        bindings.mainInstance = &app;
        auto book = app.addWorkbook();
        book->setFile(u"/events/bench.xlsx"_s, false);
        auto last = book->sheet(1);
        last->setName(kKihonWedding.toString());
        for (QStringView name : {kSyoutai, kSekiji, kShikijo, kSyukei, kTblZokusei})
            last = book->addSheet(nullptr, last.get(), name.toString());
        bindings.edited.name = book->name();
        settings.columns =
            guestcheck::shiftedToVariant(guestcheck::standardGuestColumns(), u"51", true);
        settings.headTable = true;
        settings.sideSheetPassword = u"simbench1"_s;
        const guestcheck::GuestColumns& c = settings.columns;

        xl::Worksheet& lists = *book->sheet(kShikijo.toString());
        const QStringList groups{u"友人"_s, u"会社"_s, u"親戚"_s};
        for (int g = 0; g < groups.size(); ++g)
            lists.cells(257 + g, 5).setLiteral(groups[g]);
        const QStringList entries{u"【友人】."_s, u"1.主賓"_s, u"2.友人"_s,    u"【会社】."_s,
                                  u"3.上司"_s,    u"4.同僚"_s, u"【親戚】."_s, u"5.叔父"_s};
        for (int k = 0; k < entries.size(); ++k)
            lists.cells(257 + k, 8).setLiteral(entries[k]);
        book->sheet(kKihonWedding.toString())->range(u"I19"_s).setValue(kChairs);

        static const std::pair<QString, QString> categories[] = {{u"友人"_s, u"2.友人"_s},
                                                                 {u"会社"_s, u"3.上司"_s},
                                                                 {u"会社"_s, u"4.同僚"_s},
                                                                 {u"親戚"_s, u"5.叔父"_s},
                                                                 {u"友人"_s, u"1.主賓"_s}};
        xl::Worksheet& guests = *book->sheet(kSyoutai.toString());
        for (int g = 1; g <= kGuests; ++g) {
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
        const int tables = 2 * kTablesPerSide;
        store.range(u"K2"_s).setValue(tables);
        store.range(u"L2"_s).setValue(kChairs);
        store.range(u"DD2"_s).setValue(1);
        const int blockRows = kChairs / 2 * 3 + 3;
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

void BM_SimulationWizard(benchmark::State& state) {
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    for (auto _ : state) {
        state.PauseTiming();
        Event event;
        SimulationCollaborators collaborators;
        collaborators.layout = [] {
            return 2 * kTablesPerSide;
        };
        SimulationWizard wizard(event.bindings, event.settings, collaborators);
        wizard.load();
        state.ResumeTiming();
        wizard.readGuestList();
        wizard.checkAndStore();
        wizard.layout();
        wizard.seatGuests();
        if (wizard.state() != WizardState::Seat || !prompt.messageTexts().isEmpty())
            state.SkipWithError("the wizard did not seat the event as built");
    }
}
BENCHMARK(BM_SimulationWizard)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
