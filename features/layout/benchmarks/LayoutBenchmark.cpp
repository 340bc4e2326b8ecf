// The largest seating chart: 625 round tables of 12 chairs on a 25 by 25 grid, drawn as shapes
// and recorded, and the chair attributes re-applied to the drawn layout.
#include "features/layout/LayoutBook.h"
#include "features/layout/LayoutDrawing.h"
#include "features/layout/Reapply.h"
#include "xl/model/Application.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGridSide = 25;

// A workbook with the three sheets of a layout, always bound.
class LayoutWorkbook : public layout::LayoutBook {
public:
    LayoutWorkbook()
        : book_(application_.addWorkbook()) {
        sheets_.layout = book_->sheet(1).get();
        sheets_.tables = book_->addSheet(nullptr, sheets_.layout).get();
        sheets_.chairs = book_->addSheet(nullptr, sheets_.tables).get();
    }
    std::optional<layout::LayoutSheets> bind() override { return sheets_; }
    void release() override {}

private:
    xl::Application application_;
    std::shared_ptr<xl::Workbook> book_;
    layout::LayoutSheets sheets_;
};

layout::SeatingChart largestChart() {
    layout::SeatingChart chart;
    for (int row = 1; row <= kGridSide; ++row) {
        for (int column = 1; column <= kGridSide; ++column) {
            chart.arrangement.tables.push_back(
                {u"卓%1"_s.arg(chart.tables.size() + 1), row, column});
            layout::TableAttributes table;
            table.chairs = 12;
            table.tableColor = u"HEBCE87"_s;
            table.chairColor = u"H0080FF"_s;
            chart.tables.push_back(table);
        }
    }
    return chart;
}

layout::Counters drawChart(layout::LayoutBook& book, const layout::SeatingChart& chart) {
    const layout::DrawingSettings settings;
    layout::Counters counters;
    layout::LayoutDrawing drawing(book, settings, layout::Road::standard());
    drawing.draw(layout::chartTablesRequest({}, settings, chart), counters);
    return counters;
}

void DrawSixHundredTwentyFiveTables(benchmark::State& state) {
    const layout::SeatingChart chart = largestChart();
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<LayoutWorkbook>();
        state.ResumeTiming();
        const layout::Counters counters = drawChart(*book, chart);
        benchmark::DoNotOptimize(counters);
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(DrawSixHundredTwentyFiveTables)->Unit(benchmark::kMillisecond);

void ReapplyChairsOfSixHundredTwentyFiveTables(benchmark::State& state) {
    const layout::SeatingChart chart = largestChart();
    LayoutWorkbook book;
    layout::Counters counters = drawChart(book, chart);
    const layout::DrawingSettings settings;
    layout::LayoutReapply reapply(book, settings, layout::Road::standard());
    for (auto _ : state)
        reapply.reapplyChairs(counters, {.showNumbers = true, .joinAll = false});
}
BENCHMARK(ReapplyChairsOfSixHundredTwentyFiveTables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
