// The large-grid arrangement with every box a table: 625 stored tables loaded (the store read,
// the grid built and the backup taken) and saved again.

#include "features/tableplan/Arrangement.h"
#include "workbook/binding/Bindings.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/installation/SheetPasswords.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct QuietLog : binding::ProgressLog {
    void progress(const QString&) override {}
    void note(const QString&) override {}
};

const installation::SheetPasswords& passwords() {
    static const installation::SheetPasswords result = [] {
        QByteArray text;
        for (int role = 0; role < installation::kSheetRoleCount; ++role)
            text += installation::sheetRoleKey(installation::SheetRole(role)).toUtf8() + "=bench\n";
        return installation::SheetPasswords::parse(text, u"benchmark passwords"_s);
    }();
    return result;
}

std::shared_ptr<xl::Workbook> book(xl::Application& app, const QString& name,
                                   const QList<QStringView>& sheets) {
    auto b = app.addWorkbook();
    b->setFile(u"/events/"_s + name, false);
    std::shared_ptr<xl::Worksheet> last = b->sheet(1);
    last->setName(sheets.front().toString());
    for (qsizetype i = 1; i < sheets.size(); ++i)
        last = b->addSheet(nullptr, last.get(), sheets[i].toString());
    return b;
}

// An event whose table store holds `tables` single tables, one to a box, row by row.
struct Event {
    xl::Application app;
    QuietLog log;
    binding::Bindings bindings{passwords(), log};
    tables::SharedArrangement shared;

    explicit Event(int tables) {
        using namespace binding::names;
        bindings.mainInstance = &app;
        auto environment =
            book(app, u"FesteriaIniV4.xlsx"_s, {kKankyou, kKanri, kKiyaku, kHajimeni});
        auto edited = book(app, u"宴会.xlsx"_s,
                           {kKihonWedding, kSyoutai, kSekiji, kSekifuda, kLayout, kShikijo, kSyukei,
                            kTblZokusei, kIsuZokusei});
        bindings.environment.name = environment->name();
        bindings.edited.name = edited->name();
        auto store = edited->findSheet(kTblZokusei.toString());
        for (int n = 1; n <= tables; ++n) {
            store->cells(n + 5, 11).setValue(n);
            store->cells(n + 5, 13).setValue(n);
            store->cells(n + 5, 16).setValue(1);
            store->cells(n + 5, 17).setValue(1);
            for (int seat = 1; seat <= 10; ++seat)
                store->cells(n + 5, 20 + seat).setValue(double((n - 1) * 10 + seat));
        }
        store->range(u"K2").setValue(tables);
    }
};

void Load625Tables(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Event event(625);
        tableplan::Arrangement dialog(tableplan::largeGridPlan(), event.bindings, event.shared, {});
        state.ResumeTiming();
        if (!dialog.load())
            state.SkipWithError("the loading failed");
        benchmark::DoNotOptimize(dialog.grid().placedCount());
    }
}

void Save625Tables(benchmark::State& state) {
    Event event(625);
    tableplan::Arrangement dialog(tableplan::largeGridPlan(), event.bindings, event.shared, {});
    if (!dialog.load())
        state.SkipWithError("the loading failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(dialog.save());
}

BENCHMARK(Load625Tables)->Unit(benchmark::kMillisecond);
BENCHMARK(Save625Tables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
