// The rosters and reports of a large event. `BM_ThreeRosters`: 2,000 guests, half on each side,
// every guest attending, every fourth a relative and every fifth staying; the three rosters built
// from emptied sheets. The cases of one command each take the largest event a hall plans: 10,000
// guests seated at 625 tables of 16, the rosters' entry rows looking their guests up in
// 招待者ﾘｽﾄ as the installation's templates do.

#include "features/rosters/PlaceCardOutput.h"
#include "features/rosters/RosterBuilders.h"
#include "features/rosters/RosterPages.h"
#include "features/rosters/RunningOrderSetup.h"
#include "support/VenueTableNames.h"
#include "ui/kit/Prompt.h"
#include "workbook/guests/GuestListNames.h"
#include "workbook/guests/RosterFormulas.h"
#include "workbook/tables/TableNames.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QTemporaryFile>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGuests = 2000;
constexpr int kLargeGuests = 10000;
constexpr int kLargeTables = 625;
constexpr int kLargeSeats = 16;

struct Event {
    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> guests, venue, relatives, reception, lodging;
    rosters::RosterSettings settings;
    int guestCount;

    // `large`: the guests also seated at the 625 tables with honorifics and the list's status mark,
    // and the entry rows of
    // the rosters reading their guests from the list, as the installation's templates do,
    // instead of a formula on the guest number alone.
    explicit Event(int count, bool large = false)
        : guestCount(count) {
        book = app.addWorkbook();
        auto last = book->sheet(1);
        last->setName(u"1.ご婚礼情報"_s);
        const auto add = [&](const QString& name) {
            last = book->addSheet(nullptr, last.get(), name);
            return last;
        };
        guests = add(u"2.招待者一覧"_s);
        add(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s);
        venue = add(u"6.式場・料理他"_s);
        relatives = add(u"10.ご親族リスト"_s);
        reception = add(u"11.受付名簿"_s);
        lodging = add(u"12.宿泊名簿"_s);
        add(u"13."_s);
        const QStringList relations = {u"父"_s, u"母"_s, u"叔父"_s, u"叔母"_s, u"いとこ"_s};
        for (int i = 0; i < relations.size(); ++i)
            venue->cells(38 + i, 11).setLiteral(relations[i]);
        // The planner names the tables of the list in column R; the large grid's higher tables
        // take their names where the master keeps them, by number (ﾃｰﾌﾞﾙ名2).
        for (int t = 1; t <= tables::kListedTables; ++t)
            venue->cells(t + 3, 18).setLiteral(u"卓%1"_s.arg(t));
        testsupport::layMasterTableNames(*venue);
        const guests::GuestColumns& c = settings.columns;
        static const QString kana = u"あかさたなはまやらわがぱ"_s;
        const int seated = kLargeTables * kLargeSeats;
        for (int g = 1; g <= count; ++g) {
            const int row = g + c.firstRow() - 1;
            xl::Worksheet& s = *guests;
            // Guests in a mixed order, as a list being typed.
            const int number = (g * 7919) % count + 1;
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
            if (large && number <= seated) {
                s.cells(row, 2).setFormulaR1C1(
                    u"=IF(COUNTA(RC[33]:RC[38])<>0,IF(COUNTA(RC[33]:RC[37])<>0,\"▲\",\"！\"),IF(RC[31]<>\"\",\"○\",\"\"))"_s);
                s.cells(row, c[22]).setLiteral(u"様"_s);
                s.cells(row, c.table()).setValue((number - 1) / kLargeSeats + 1);
                s.cells(row, c.seat()).setValue((number - 1) % kLargeSeats + 1);
            }
        }
        guests::defineGuestListNames(*book, c, count + c.firstRow() - 1);
        const std::pair<xl::Worksheet*, rosters::Roster> sheets[] = {
            {relatives.get(), rosters::Roster::Relatives},
            {reception.get(), rosters::Roster::Reception},
            {lodging.get(), rosters::Roster::Lodging}};
        for (const auto& [sheet, roster] : sheets) {
            sheet->range(u"A1").setLiteral(u"名簿"_s);
            const rosters::RosterLayout layout =
                rosters::rosterLayout(roster, settings.formKanriNo);
            const int lastRow = large ? layout.pageLength - 1 : 44;
            for (int r = 7; r <= lastRow; ++r) {
                if (!large) {
                    sheet->cells(r, 4).setFormulaR1C1(u"=IF(RC[-2]<>\"\",RC[-2]*10,\"\")"_s);
                    continue;
                }
                const int id = layout.idColumn;
                sheet->cells(r, id + 1).setFormulaR1C1(guests::plainLookupR1C1(1, c.name()));
                sheet->cells(r, id + 2).setFormulaR1C1(guests::plainLookupR1C1(2, c.title()));
                sheet->cells(r, id + 3).setFormulaR1C1(guests::plainLookupR1C1(3, c.table()));
            }
        }
    }

    rosters::RosterBuild build(xl::Worksheet& sheet, rosters::Roster roster) const {
        rosters::clearRoster(sheet, rosters::rosterLayout(roster, settings.formKanriNo));
        return rosters::RosterBuild{*guests, *venue, sheet, settings, sides};
    }
    // Whether the guest list is back in guest-number order, as every roster leaves it.
    bool inGuestNumberOrder() const {
        const int first = settings.columns.firstRow();
        const xl::ValueGrid ids =
            guests->cells(first, settings.columns.id()).resize(guestCount, 1).values();
        for (int i = 1; i <= guestCount; ++i)
            if (ids.at(i, 1) != xl::Value(i))
                return false;
        return true;
    }
    // The entries a roster's pages hold: its rows with a guest number.
    static int entries(xl::Worksheet& sheet, int idColumn) {
        const xl::Range used = sheet.usedRange();
        const xl::ValueGrid ids =
            sheet.cells(1, idColumn).resize(used.row() + used.rowCount() - 1, 1).values();
        int n = 0;
        for (int r = 1; r <= ids.rows(); ++r)
            n += ids.at(r, 1).isNumber() ? 1 : 0;
        return n;
    }

    rosters::SideNames sides;
};

void BM_ThreeRosters(benchmark::State& state) {
    Event event(kGuests);
    for (auto _ : state) {
        rosters::buildRelatives(event.build(*event.relatives, rosters::Roster::Relatives), {});
        rosters::buildReception(event.build(*event.reception, rosters::Roster::Reception));
        rosters::buildLodging(event.build(*event.lodging, rosters::Roster::Lodging));
        const xl::Range used = event.reception->usedRange();
        if (used.rowCount() < kGuests / 35 * 45)
            state.SkipWithError("the reception roster does not hold every guest");
        benchmark::DoNotOptimize(used.rowCount());
    }
}
BENCHMARK(BM_ThreeRosters)->Unit(benchmark::kMillisecond)->Iterations(3);

// One roster of the largest event; fails unless it holds its guests and the list is back in
// guest-number order.
void largeRoster(benchmark::State& state, rosters::Roster roster, int expected) {
    Event event(kLargeGuests, true);
    xl::Worksheet& sheet = roster == rosters::Roster::Relatives   ? *event.relatives
                           : roster == rosters::Roster::Reception ? *event.reception
                                                                  : *event.lodging;
    for (auto _ : state) {
        const rosters::RosterBuild build = event.build(sheet, roster);
        switch (roster) {
        case rosters::Roster::Relatives:
            rosters::buildRelatives(build, {});
            break;
        case rosters::Roster::Reception:
            rosters::buildReception(build);
            break;
        case rosters::Roster::Lodging:
            rosters::buildLodging(build);
            break;
        }
        const int idColumn = rosters::rosterLayout(roster, event.settings.formKanriNo).idColumn;
        if (Event::entries(sheet, idColumn) != expected || !event.inGuestNumberOrder())
            state.SkipWithError("the roster does not hold its guests in order");
    }
}

void BM_RelativesRoster10000(benchmark::State& state) {
    largeRoster(state, rosters::Roster::Relatives, kLargeGuests / 4);
}
void BM_ReceptionRoster10000(benchmark::State& state) {
    largeRoster(state, rosters::Roster::Reception, kLargeGuests);
}
void BM_LodgingRoster10000(benchmark::State& state) {
    largeRoster(state, rosters::Roster::Lodging, kLargeGuests / 5);
}
BENCHMARK(BM_RelativesRoster10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReceptionRoster10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LodgingRoster10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlaceCards10000(benchmark::State& state) {
    Event event(kLargeGuests, true);
    std::shared_ptr<xl::Worksheet> output = rosters::placeCardSheet(*event.book);
    for (auto _ : state) {
        const int rows =
            rosters::fillPlaceCards(*output, *event.guests, *event.venue, event.settings.columns);
        if (rows != kLargeTables * kLargeSeats || !event.inGuestNumberOrder() ||
            output->cells(rows, 1).text() != QString::number(kLargeTables))
            state.SkipWithError("the place cards do not hold every seated guest");
    }
}
BENCHMARK(BM_PlaceCards10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The running order copied from the master into the placeholder "13." of the largest event's
// workbook; the placeholder is put back between the runs.
void BM_RunningOrderSetUp10000(benchmark::State& state) {
    Event event(kLargeGuests, true);
    xl::Application masterApp;
    QTemporaryFile masterFile;
    if (!masterFile.open()) {
        state.SkipWithError("no temporary file for the master's path");
        return;
    }
    event.settings.masterPath = masterFile.fileName();
    std::shared_ptr<xl::Workbook> master;
    rosters::RunningOrderParts parts;
    parts.openMaster = [&](const QString&) {
        master = masterApp.addWorkbook();
        auto first = master->sheet(1);
        first->setName(u"1.ご婚礼情報"_s);
        auto venue = master->addSheet(nullptr, first.get(), u"6.式場・料理他"_s);
        auto order = master->addSheet(nullptr, venue.get(), u"13.進行表"_s);
        for (int r = 1; r <= 60; ++r)
            for (int col = 2; col <= 14; col += 3)
                order->cells(r, col).setFormula(u"='6.式場・料理他'!B%1&\"\""_s.arg(r + 280));
        return master;
    };
    int dialogs = 0;
    parts.showRunningOrderDialog = [&] {
        ++dialogs;
    };
    ui::AgreeingPrompt prompt;
    for (auto _ : state) {
        const bool reached = rosters::setUpRunningOrder(*event.book, u"1.ご婚礼情報"_s,
                                                        event.settings, parts, prompt);
        if (!reached || !event.book->findSheet(u"13.進行表"_s)) {
            state.SkipWithError("the running order was not set up");
            break;
        }
        state.PauseTiming();
        auto sheet = event.book->findSheet(u"13.進行表"_s);
        if (sheet) {
            sheet->unprotect({});
            sheet->cells().clear();
            sheet->setName(u"13."_s);
        }
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(dialogs);
}
BENCHMARK(BM_RunningOrderSetUp10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
