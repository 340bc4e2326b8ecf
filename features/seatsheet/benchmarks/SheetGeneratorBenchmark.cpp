// Generation of the table blocks of a seat-input sheet: 135 tables on the standard 9 × 15 grid
// and 625 on the 25 × 25 grid, ten seats each, every seat with a stored guest.

#include "features/seatsheet/SheetGenerator.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// The workbooks one run needs: an event book with its guests already seated, and a second book
// with the hidden template sheet.
struct Event {
    // Declared first and so destroyed last, after the sheet pointers below.
    xl::Application app;
    seatsheet::EventSheets sheets;
    std::shared_ptr<xl::Worksheet> kanri;

    explicit Event(int tables) {
        auto book = app.addWorkbook();
        auto last = book->sheet(1);
        last->setName(u"2.招待者一覧"_s);
        // Each new sheet becomes the anchor for the next one, which keeps the sheets in the order
        // of the calls.
        const auto add = [&](const QString& name) {
            last = book->addSheet(nullptr, last.get(), name);
            return last;
        };
        sheets.seatInput = add(u"3.席次入力"_s);
        sheets.placeCards = add(u"4.席札"_s);
        sheets.summary = add(u"7.集計表"_s);
        sheets.tableAttributes = add(u"8.ﾃｰﾌﾞﾙ属性"_s);
        book->names().add(u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!$A$4:$V$7000"_s);
        const int seats = 10;
        // Guest 1 goes to row 4, where the named list starts. The largest run has 625 * 10 = 6250
        // guests and ends at row 6253, inside the list's 7000 rows.
        for (int guest = 1; guest <= tables * seats; ++guest) {
            book->sheet(1)->cells(guest + 3, 1).setValue(double(guest));
            book->sheet(1)->cells(guest + 3, 2).setValue(u"客"_s + QString::number(guest));
        }
        // Seats are filled without gaps or repeats: table 2, seat 3 is row 7, column 23 and holds
        // guest 13.
        for (int table = 1; table <= tables; ++table)
            for (int seat = 1; seat <= seats; ++seat)
                sheets.tableAttributes->cells(table + 5, 20 + seat)
                    .setValue(double((table - 1) * seats + seat));
        auto environment = app.addWorkbook();
        environment->sheet(1)->setName(u"環境設定"_s);
        kanri = environment->addSheet(nullptr, environment->sheet(1).get(), u"管理"_s);
        kanri->range(u"AF20").setValue(u"一行"_s);
        // The password must equal the one generate() hands to TemplateSheet, which protects this
        // sheet again with it.
        xl::ProtectOptions protect;
        protect.password = u"bench"_s;
        kanri->protect(protect);
        kanri->setVisible(xl::SheetVisibility::Hidden);
    }
};

// `gridSide` is the number of grid columns; the rows follow from the table count.
void generate(benchmark::State& state, int gridSide, int tables) {
    seatsheet::FillerChoices choices;
    choices.dishSymbols = {u"A"_s, u"B"_s, u"C"_s};
    choices.giftSymbols = {u"a"_s, u"b"_s};
    std::vector<seatsheet::ArrangedTable> arrangement;
    // Fills the grid row by row: with 9 columns, table 9 is row 1, column 9 and table 10 is row 2,
    // column 1.
    for (int n = 1; n <= tables; ++n)
        arrangement.push_back({n, {(n - 1) / gridSide + 1, (n - 1) % gridSide + 1, false}, {}});
    seatsheet::SheetSettings settings;
    settings.seatsPerTable = 10;
    settings.maxTableNumber = tables;
    for (auto _ : state) {
        // Each iteration gets a new event, so that no run writes over the output of an earlier
        // one. Building it stays outside the measured time.
        state.PauseTiming();
        Event event(tables);
        seatsheet::SheetGenerator generator(
            event.sheets, seatsheet::TemplateSheet(event.kanri, u"bench"_s), choices);
        state.ResumeTiming();
        generator.generate(arrangement, settings);
        // The values of the last block, as the window shows them.
        benchmark::DoNotOptimize(event.sheets.summary->cells(10, tables + 22).value());
    }
}

void Generate135Tables(benchmark::State& state) {
    generate(state, 9, 135);
}
void Generate625TablesOnTheLargeGrid(benchmark::State& state) {
    generate(state, 25, 625);
}

BENCHMARK(Generate135Tables)->Unit(benchmark::kMillisecond);
// Fixed at one iteration instead of being repeated until the library has enough samples.
BENCHMARK(Generate625TablesOnTheLargeGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
