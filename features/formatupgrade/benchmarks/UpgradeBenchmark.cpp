// The whole upgrade chain on a workbook of format 2.03 with 1,000 guests: every guest named, half
// of them relatives typed the old way ("親族"), the rosters filled with lookups for every guest.
// The two steps that take blocks from the master read a saved copy of the same skeleton. The same
// chain again on the largest guest list a hall plans, 10,000 guests.

#include "features/formatupgrade/UpgradeChain.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "workbook/binding/SheetNames.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

std::shared_ptr<xl::Workbook> oldEvent(xl::Application& app, int guests) {
    std::shared_ptr<xl::Workbook> book = app.addWorkbook();
    namespace n = binding::names;
    auto last = book->sheet(1);
    last->setName(n::kKihonWedding.toString());
    for (QStringView name : {n::kSample, n::kSyoutai, n::kSekifuda, n::kShikijo, n::kSyukei,
                             n::kTblZokusei, n::kShinzoku, n::kUketsuke, n::kSyukuhaku})
        last = book->addSheet(nullptr, last.get(), name.toString());
    book->sheet(1)->range(u"A1").setValue(u"V2.03"_s);
    for (QStringView name : {u"新郎姓", u"新婦姓", u"媒酌人姓", u"媒酌令夫人姓", u"新郎名",
                             u"新婦名", u"媒酌人名", u"媒酌令夫人名", u"披露宴日", u"宴会名"})
        book->names().add(name.toString(), u"='1.ご婚礼情報'!$Z$1"_s);
    // The list's names reach row 1003 at least, as the format's own workbooks define them.
    const int lastRow = std::max(1003, guests + 3);
    book->names().add(u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!$A$3:$AJ$%1"_s.arg(lastRow));
    book->names().add(u"子供"_s, u"='2.招待者一覧'!$N$4:$N$%1"_s.arg(lastRow));
    book->names().add(u"招待状"_s, u"='2.招待者一覧'!$T$4:$T$%1"_s.arg(lastRow));
    for (QStringView listName : {n::kSyoutai, n::kSample}) {
        xl::Worksheet& list = *book->sheet(listName.toString());
        list.range(u"I3").setValue(u"続柄・肩書"_s);
        list.range(u"U3").setValue(u"宿泊"_s);
        for (int g = 1; g <= guests; ++g) {
            const int row = g + 3;
            list.cells(row, 1).setValue(xl::Value(double(g)));
            list.cells(row, 3).setValue(u"招待 客%1"_s.arg(g));
            list.cells(row, 7).setValue(g % 2 ? u"親族"_s : u"友人"_s);
            list.cells(row, 9).setValue(u"友人"_s);
        }
    }
    for (QStringView roster : {n::kShinzoku, n::kUketsuke, n::kSyukuhaku}) {
        xl::Worksheet& sheet = *book->sheet(roster.toString());
        for (int row = 10; row < 10 + guests; ++row) {
            sheet.cells(row, 5).setValue(u"旧"_s);
            sheet.cells(row, 7).setValue(u"旧"_s);
        }
    }
    return book;
}

void upgradeFormat203(benchmark::State& state, int guests) {
    const std::unique_ptr<xl::Application> engine = xl::io::makeApplication();
    xl::Application& app = *engine;
    QTemporaryDir folder;
    formatupgrade::UpgradeSettings settings;
    settings.fieldConfigCode = u"0"_s;
    settings.masterPath = folder.filePath(u"master.xlsx"_s);
    {
        // The master is the format's skeleton, whatever the size of the event's list.
        std::shared_ptr<xl::Workbook> master = oldEvent(app, 1000);
        master->saveAs(settings.masterPath);
        master->close(false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::shared_ptr<xl::Workbook> book = oldEvent(app, guests);
        state.ResumeTiming();
        const formatupgrade::OpeningUpgrade result =
            formatupgrade::upgradeOnOpening(*book, settings, u"V4.1.2"_s, u".0"_s);
        if (!result.report.complete() ||
            result.report.done.size() != qsizetype(formatupgrade::upgradeSteps().size()))
            state.SkipWithError("the chain did not run whole");
        state.PauseTiming();
        book->close(false);
        state.ResumeTiming();
    }
}
void UpgradeFormat203WithThousandGuests(benchmark::State& state) {
    upgradeFormat203(state, 1000);
}
BENCHMARK(UpgradeFormat203WithThousandGuests)->Unit(benchmark::kMillisecond);

void UpgradeFormat203With10000Guests(benchmark::State& state) {
    upgradeFormat203(state, 10000);
}
BENCHMARK(UpgradeFormat203With10000Guests)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
