// The three print sheets of an event of 135 tables of ten seats on the standard 9 × 15 grid:
// the seating chart with a copied drawing and a watermark per table, the serving table with the
// guests' names and the gift order.

#include "features/printsheets/ChartSheet.h"
#include "features/printsheets/GiftOrderSheet.h"
#include "features/printsheets/ServingSheet.h"
#include "install/PrintSheetTemplates.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTables = 135;
constexpr int kSeats = 10;

struct Event {
    xl::Application app;
    printsheets::PrintBook book;
    printsheets::Arrangement arrangement;

    Event() {
        namespace n = workbook::names;
        auto event = app.addWorkbook();
        auto last = event->sheet(1);
        last->setName(n::kKihonWedding.toString());
        for (QStringView name : {n::kSyoutai, n::kSekiji, n::kSekifuda, n::kLayout, n::kShikijo,
                                 n::kSyukei, n::kTblZokusei})
            last = event->addSheet(nullptr, last.get(), name.toString());
        auto attributes = event->sheet(n::kTblZokusei.toString());
        attributes->range(u"K2").setValue(double(kTables));
        attributes->range(u"L2").setValue(double(kSeats));
        const seatsheet::BlockGeometry geometry(1, kSeats, false);
        seatsheet::recordGeometry(*attributes, geometry);
        auto seats = event->sheet(n::kSekiji.toString());
        auto layout = event->sheet(n::kLayout.toString());
        for (int t = 1; t <= kTables; ++t) {
            const seatsheet::GridPlace place{(t - 1) / 9 + 1, (t - 1) % 9 + 1, false};
            attributes->cells(t + 5, 11).setValue(double(t));
            attributes->cells(t + 5, 14).setValue(double(place.row));
            attributes->cells(t + 5, 15).setValue(double(place.column));
            const xl::CellPos o = geometry.blockOrigin(place, 1, false);
            const int rows = geometry.blockRows({});
            event->names().addR1C1(u"TblArea"_s + QString::number(t),
                                   u"='3.席次入力'!R%1C%2:R%3C%4"_s.arg(o.row)
                                       .arg(o.column)
                                       .arg(o.row + rows - 1)
                                       .arg(o.column + 24));
            seats->cells(o.row, o.column + 10).setValue(u"卓"_s + QString::number(t));
            for (int pair = 1; pair <= kSeats / 2; ++pair)
                seats->cells(o.row + geometry.pairRowOffset(pair) + 1, o.column + 3)
                    .setValue(u"客"_s + QString::number(t * 100 + pair));
            layout->shapes()
                .addShape(1, 10.0 * t, 10, 30, 30)
                .setName(u"Smb"_s + QString::number(t + 1));
        }
        attributes->range(u"N3").setValue(15.0);
        attributes->range(u"O3").setValue(9.0);
        attributes->range(u"R3").setValue(9.0);
        event->names().add(u"高砂"_s, u"='3.席次入力'!$A$6:$W$17"_s);

        auto environment = app.addWorkbook();
        environment->sheet(1)->setName(n::kKankyou.toString());
        auto kanri =
            environment->addSheet(nullptr, environment->sheet(1).get(), n::kKanri.toString());
        install::layOutPrintSheetTemplates(*kanri);

        book.edited = event;
        book.kanri = kanri;
        book.seatInputPassword = u"bench"_s;
        book.templatesPassword = u"bench"_s;
        arrangement = printsheets::readArrangement(*attributes);
    }
};

printsheets::BuildOptions options() {
    printsheets::BuildOptions o;
    for (int g = 0; g < printsheets::kFontGroups; ++g)
        o.fonts[std::size_t(g)] = printsheets::defaultFont(printsheets::FontGroup(g));
    o.lastRow = (68 * 5 + 5) * 15 + 50;
    o.lastColumn = 9 * 26 + 3;
    return o;
}

void BuildThreeSheets135Tables(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Event event;
        printsheets::BuildProgress progress;
        state.ResumeTiming();
        printsheets::buildChart(event.book, event.arrangement, options(), progress);
        printsheets::buildServing(event.book, event.arrangement, options(), progress);
        printsheets::buildGiftOrder(event.book, options(), progress);
        // A value of the last serving block, as the sheet shows it.
        benchmark::DoNotOptimize(event.book.sheet(workbook::names::kHaizen).cells(10, 4).value());
    }
}

} // namespace

BENCHMARK(BuildThreeSheets135Tables)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
