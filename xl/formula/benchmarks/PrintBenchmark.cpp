// Printing formulas as a workbook's save prints them: the seat-input sheet's kinds of formula,
// each at many host cells, in A1 (what the file holds) and in R1C1.
//
//   PrintA1     every formula in A1 at its cell
//   PrintR1C1   the same in R1C1

#include "xl/formula/Parser.h"
#include "xl/formula/Printer.h"
#include "xl/formula/testing/MemoryWorkbook.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

using namespace xl;
using namespace xl::formula;
using namespace Qt::StringLiterals;

namespace {

struct PrintedCell {
    Formula formula;
    CellPos host;
};

struct SeatFormulas {
    fixtures::MemoryWorkbook book;
    std::vector<PrintedCell> cells;

    SeatFormulas() {
        book.addSheet(u"3.席次入力"_s);
        book.addSheet(u"2.招待者一覧"_s);
        const QString texts[] = {
            u"=IF(RC[-2]<>\"\",VLOOKUP(RC[-2],招待者ﾘｽﾄ,3,FALSE) & \"  \" & "
            u"VLOOKUP(RC[-2],招待者ﾘｽﾄ,4,FALSE),\"\")"_s,
            u"=IF(AND(RC[-8]<>\"\",RC[2]<>\"\"),LEFT(VLOOKUP(RC[-8],招待者ﾘｽﾄ,31,FALSE),2),\"\")"_s,
            u"=INDEX(料理集計,1,3)"_s,
            u"=IF(ISERROR(INDEX(TblArea1,3,23)),\"\",INDEX(TblArea1,3,23))"_s,
            u"=SUM(R[-8]C:R[-1]C)+COUNTIF('2.招待者一覧'!R6C3:R2005C3,\"○\")"_s,
            u"=IF(締日警告=\"ＯＮ\",IF(システム日>=締日,\"締日を過ぎました\",\"\"),\"\")"_s,
        };
        for (int row = 1; row <= 2000; ++row)
            for (const QString& text : texts) {
                const CellPos host{row + 5, 10 + row % 40};
                if (auto f = parseFormula(text, {Notation::R1C1, host, &book}))
                    cells.push_back({std::move(*f), host});
            }
    }
};

const SeatFormulas& formulas() {
    static const SeatFormulas f;
    return f;
}

void print(benchmark::State& state, Notation notation) {
    const SeatFormulas& f = formulas();
    for (auto _ : state)
        for (const PrintedCell& cell : f.cells)
            benchmark::DoNotOptimize(printFormula(cell.formula, notation, cell.host, &f.book));
    state.SetItemsProcessed(state.iterations() * qint64(f.cells.size()));
}

void PrintA1(benchmark::State& state) {
    print(state, Notation::A1);
}
void PrintR1C1(benchmark::State& state) {
    print(state, Notation::R1C1);
}

} // namespace

BENCHMARK(PrintA1);
BENCHMARK(PrintR1C1);
