// The three rosters of a large event: 2,000 guests, half on each side, every guest attending,
// every fourth a relative and every fifth staying; each roster built from an emptied sheet.

#include "features/rosters/RosterBuilders.h"
#include "features/rosters/RosterPages.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGuests = 2000;

struct Event {
    xl::Application app;
    std::shared_ptr<xl::Worksheet> guests, venue, relatives, reception, lodging;
    rosters::RosterSettings settings;

    Event() {
        auto book = app.addWorkbook();
        auto last = book->sheet(1);
        last->setName(u"1.ご婚礼情報"_s);
        const auto add = [&](const QString& name) {
            last = book->addSheet(nullptr, last.get(), name);
            return last;
        };
        guests = add(u"2.招待者一覧"_s);
        venue = add(u"6.式場・料理他"_s);
        relatives = add(u"10.ご親族リスト"_s);
        reception = add(u"11.受付名簿"_s);
        lodging = add(u"12.宿泊名簿"_s);
        const QStringList relations = {u"父"_s, u"母"_s, u"叔父"_s, u"叔母"_s, u"いとこ"_s};
        for (int i = 0; i < relations.size(); ++i)
            venue->cells(38 + i, 11).setLiteral(relations[i]);
        const guestcheck::GuestColumns& c = settings.columns;
        static const QString kana = u"あかさたなはまやらわがぱ"_s;
        for (int g = 1; g <= kGuests; ++g) {
            const int row = g + c.firstRow() - 1;
            xl::Worksheet& s = *guests;
            // Guests in a mixed order, as a list being typed.
            const int number = (g * 7919) % kGuests + 1;
            s.cells(row, c.id()).setValue(number);
            s.cells(row, c.name()).setLiteral(u"客%1"_s.arg(number));
            s.cells(row, c.side()).setLiteral(number % 2 ? u"新郎側"_s : u"新婦側"_s);
            s.cells(row, c[18]).setLiteral(kana.mid(number % kana.size(), 1) + u"よみ"_s);
            s.cells(row, c.attendance()).setLiteral(u"○"_s);
            if (number % 4 == 0) {
                s.cells(row, c.kin()).setLiteral(u"親族"_s);
                s.cells(row, c.title()).setLiteral(relations[number % relations.size()]);
            }
            if (number % 5 == 0) {
                s.cells(row, c[24]).setLiteral(u"本館"_s);
                s.cells(row, c[25]).setLiteral(u"ツイン"_s);
            }
        }
        for (auto* sheet : {relatives.get(), reception.get(), lodging.get()}) {
            sheet->range(u"A1").setLiteral(u"名簿"_s);
            for (int r = 7; r <= 44; ++r)
                sheet->cells(r, 4).setFormulaR1C1(u"=IF(RC[-2]<>\"\",RC[-2]*10,\"\")"_s);
        }
    }
};

void BM_ThreeRosters(benchmark::State& state) {
    Event event;
    const rosters::SideNames sides;
    for (auto _ : state) {
        const auto build = [&](xl::Worksheet& sheet, rosters::Roster roster) {
            rosters::clearRoster(sheet, rosters::rosterLayout(roster, event.settings.formKanriNo));
            return rosters::RosterBuild{*event.guests, *event.venue, sheet, event.settings, sides};
        };
        rosters::buildRelatives(build(*event.relatives, rosters::Roster::Relatives), {});
        rosters::buildReception(build(*event.reception, rosters::Roster::Reception));
        rosters::buildLodging(build(*event.lodging, rosters::Roster::Lodging));
        const xl::Range used = event.reception->usedRange();
        if (used.rowCount() < kGuests / 35 * 45)
            state.SkipWithError("the reception roster does not hold every guest");
        benchmark::DoNotOptimize(used.rowCount());
    }
}
BENCHMARK(BM_ThreeRosters)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
