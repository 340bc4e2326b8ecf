// 10,000 VLOOKUP and 10,000 INDEX formulas over a 10,000-row guest list in the engine's model:
// the full calculation and the recalculation after one changed cell, beside LibreOffice's time
// to recalculate the same workbook when it loads it.
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/WorkbookCalculation.h"
#include "xl/model/Worksheet.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGuests = 10000;

std::shared_ptr<xl::Workbook> guestWorkbook(xl::Application& app) {
    auto book = app.addWorkbook();
    auto guests = book->sheet(1);
    guests->setName(u"Guests"_s);
    for (int r = 1; r <= kGuests; ++r) {
        guests->cells(r, 1).setValue(xl::Value(r));
        guests->cells(r, 2).setLiteral(u"招待者%1"_s.arg(r));
        guests->cells(r, 3).setValue(xl::Value(r % 135 + 1));
    }
    auto seats = book->addSheet(nullptr, guests.get(), u"Seats"_s);
    seats->range(u"A1:A10000"_s).setFormulaR1C1(u"=VLOOKUP(ROW(),Guests!R1C1:R10000C3,2,FALSE)"_s);
    seats->range(u"B1:B10000"_s).setFormulaR1C1(u"=INDEX(Guests!R1C3:R10000C3,ROW())"_s);
    return book;
}

void FullCalculation(benchmark::State& state) {
    xl::Application app;
    auto book = guestWorkbook(app);
    for (auto _ : state) {
        book->calculate();
        state.PauseTiming();
        book->calculation().calculator().reset(); // everything dirty again
        for (const auto& sheet : book->sheets()) {
            const auto& cells = sheet->cellStore();
            for (int r = cells.nextRow(1); r != 0; r = r < xl::kMaxRows ? cells.nextRow(r + 1) : 0)
                for (const xl::Cell& c : cells.row(r)->cells)
                    if (c.formula)
                        book->calculation().calculator().formulaSet(
                            static_cast<int>(sheet->id()), {r, c.column},
                            book->calculation().formulas().at(c.formula));
        }
        state.ResumeTiming();
    }
}
BENCHMARK(FullCalculation)->Unit(benchmark::kMillisecond)->Iterations(5);

void RecalculationAfterOneChange(benchmark::State& state) {
    xl::Application app;
    auto book = guestWorkbook(app);
    book->calculate();
    auto guests = book->sheet(1);
    int n = 0;
    for (auto _ : state) {
        guests->cells(5000, 2).setLiteral(u"変更%1"_s.arg(++n));
        book->calculation().calculator().recalculateAll();
    }
}
BENCHMARK(RecalculationAfterOneChange)->Unit(benchmark::kMillisecond)->Iterations(20);

// Two columns of 10,000 formulas pasted at once, row by row: a mark per row, and a count of
// equal marks over the whole mark column, so that each pasted mark lies in the block that
// every count pasted before it reads.
void PasteFormulasReadingEachOther(benchmark::State& state) {
    xl::Application app;
    auto book = app.addWorkbook();
    auto sheet = book->sheet(1);
    for (int r = 1; r <= kGuests; ++r)
        sheet->cells(r, 1).setValue(xl::Value(r % 5000));
    sheet->range(u"B1:B10000"_s).setFormulaR1C1(u"=RC1*2"_s);
    sheet->range(u"C1:C10000"_s).setFormulaR1C1(u"=COUNTIF(R1C[-1]:R10000C[-1],RC[-1])"_s);
    book->calculate(); // the copy takes the values too
    for (auto _ : state) {
        sheet->range(u"B1:C10000"_s).copy(sheet->range(u"E1"_s));
        if (sheet->range(u"F5000"_s).value() != xl::Value(2))
            state.SkipWithError("the counts are wrong");
        state.PauseTiming();
        sheet->range(u"E1:F10000"_s).clearContents();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteFormulasReadingEachOther)->Unit(benchmark::kMillisecond)->Iterations(3);

// LibreOffice loading the saved workbook with and without recalculating it: the difference is
// its time for the full calculation.
qint64 libreOfficeLoad(const QString& file, bool recalculate) {
    QTemporaryDir profile, out;
    if (recalculate) {
        QFile settings(profile.path() + u"/user/registrymodifications.xcu"_s);
        QDir().mkpath(profile.path() + u"/user"_s);
        settings.open(QIODevice::WriteOnly);
        settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><oor:items "
                       "xmlns:oor=\"http://openoffice.org/2001/registry\" "
                       "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><item "
                       "oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
                       "<prop oor:name=\"OOXMLRecalcMode\" "
                       "oor:op=\"fuse\"><value>0</value></prop></item></oor:items>");
    }
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(u"soffice"_s,
                      {u"--headless"_s,
                       u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile.path()).toString(),
                       u"--convert-to"_s, u"csv"_s, u"--outdir"_s, out.path(), file});
    return timer.elapsed();
}

void LibreOfficeFullCalculation(benchmark::State& state) {
    if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty()) {
        state.SkipWithError("LibreOffice is not installed");
        return;
    }
    QTemporaryDir dir;
    auto app = xl::io::makeApplication();
    const QString file = dir.filePath(u"guests.xlsx"_s);
    guestWorkbook(*app)->saveAs(file);
    for (auto _ : state) {
        const qint64 withRecalculation = libreOfficeLoad(file, true);
        const qint64 without = libreOfficeLoad(file, false);
        state.SetIterationTime(double(withRecalculation - without) / 1000);
        state.counters["load_ms"] = double(without);
    }
}
BENCHMARK(LibreOfficeFullCalculation)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4);

} // namespace

BENCHMARK_MAIN();
