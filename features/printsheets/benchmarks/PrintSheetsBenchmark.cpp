// The print sheets of two events: 135 tables of ten seats on the standard 9 × 15 grid, the three
// sheets built one after the other, and the largest event a hall plans, 625 tables of 16 seats on
// the 25 × 25 grid with 10,000 guests, each sheet a command of its own through the dialog's
// controller (confirmation, build, history line), the seating chart also in the three-page
// layout. The seating chart copies a drawing and puts a watermark on every table; the serving
// table shows the guests' names.

#include "features/printsheets/ChartSheet.h"
#include "features/printsheets/GiftOrderSheet.h"
#include "features/printsheets/PrintSheets.h"
#include "features/printsheets/PrintTexts.h"
#include "features/printsheets/ServingBlocks.h"
#include "features/printsheets/ServingSheet.h"
#include "install/JoinedChartTemplates.h"
#include "install/PrintSheetTemplates.h"
#include "install/SeatBlockTemplates.h"
#include "ui/kit/Prompt.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/seatblocks/TemplateRanges.h"
#include "workbook/tables/PageColumns.h"
#include "workbook/tables/StoreColumns.h"
#include "xl/core/LargePages.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/Shapes.h"
#include "xl/io/XlsxFileHandler.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

namespace n = binding::names;

struct EventSize {
    int tables;
    int seats;
    int gridColumns; // tables fill the grid row by row
};
constexpr EventSize kStandard{135, 10, 9};
constexpr EventSize kLargest{625, 16, 25};

// Confirms every question and counts the other messages: a build that tells the planner of a
// problem is not the build measured.
class ConfirmingPrompt : public ui::MessagesOnlyPrompt {
public:
    int warnings = 0;

    ui::Answer message(const ui::Message& m) override {
        if (m.buttons == ui::Buttons::OkCancel)
            return ui::Answer::Ok;
        ++warnings;
        return ui::Answer::Ok;
    }
};

void bindForCommands(xl::Worksheet& sheet, const QString& password) {
    xl::ProtectOptions options;
    options.password = password;
    options.userInterfaceOnly = true;
    sheet.protect(options);
}

// An event whose seat-input sheet holds a block for every table: its name, and for every seat the
// guest number, a title, the guest's name read from the guest list, a dish and a gift.
struct Event {
    xl::Application app{std::make_shared<xl::io::XlsxFileHandler>()}; // saved on request only
    printsheets::PrintBook book;
    printsheets::Arrangement arrangement;
    EventSize size;

    explicit Event(EventSize s, bool threePages = false)
        : size(s) {
        auto environment = app.addWorkbook();
        environment->sheet(1)->setName(n::kKankyou.toString());
        auto kanri =
            environment->addSheet(nullptr, environment->sheet(1).get(), n::kKanri.toString());
        install::layOutSeatBlockTemplates(*kanri);
        install::layOutPrintSheetTemplates(*kanri);
        if (threePages)
            install::layOutJoinedChartTemplates(*kanri);
        auto manual = std::make_unique<xl::ManualCalculation>(app);
        auto event = app.addWorkbook();
        auto last = event->sheet(1);
        last->setName(n::kKihonWedding.toString());
        for (QStringView name : {n::kSyoutai, n::kSekiji, n::kSekifuda, n::kLayout, n::kShikijo,
                                 n::kSyukei, n::kTblZokusei})
            last = event->addSheet(nullptr, last.get(), name.toString());
        auto guests = event->sheet(n::kSyoutai.toString());
        for (int g = 1; g <= s.tables * s.seats; ++g) {
            guests->cells(g + 3, 1).setValue(double(g));
            guests->cells(g + 3, 2).setValue(u"客"_s + QString::number(g));
            guests->cells(g + 3, 4).setValue(u"様"_s);
            guests->cells(g + 3, 7).setValue(u"A"_s);
            guests->cells(g + 3, 8).setValue(u"a"_s);
        }
        event->names().add(u"招待者ﾘｽﾄ"_s,
                           u"='2.招待者一覧'!$A$4:$V$%1"_s.arg(s.tables * s.seats + 3));
        auto attributes = event->sheet(n::kTblZokusei.toString());
        attributes->range(u"K2").setValue(double(s.tables));
        attributes->range(u"L2").setValue(double(s.seats));
        const seatblocks::BlockGeometry geometry(1, s.seats, false);
        seatblocks::recordGeometry(*attributes, geometry);
        auto seats = event->sheet(n::kSekiji.toString());
        auto layout = event->sheet(n::kLayout.toString());
        layout->shapes().addShape(1, 0, 10, 30, 30).setName(u"Smb1"_s);
        const int gridRows = (s.tables + s.gridColumns - 1) / s.gridColumns;
        for (int t = 1; t <= s.tables; ++t) {
            const seatblocks::GridPlace place{(t - 1) / s.gridColumns + 1,
                                              (t - 1) % s.gridColumns + 1, false};
            const int row = t + 5;
            attributes->cells(row, 11).setValue(double(t));
            attributes->cells(row, 14).setValue(double(place.row));
            if (threePages) {
                // Grid pages of nine columns, laid out as they are.
                attributes->cells(row, 15).setValue(double((place.column - 1) % 9 + 1));
                attributes->cells(row, tables::store::kPage)
                    .setValue(double((place.column - 1) / 9 + 1));
            } else {
                attributes->cells(row, 15).setValue(double(place.column));
            }
            const xl::CellPos o = geometry.blockOrigin(place, 1, false);
            const int rows = geometry.blockRows({});
            event->names().addR1C1(u"TblArea"_s + QString::number(t),
                                   u"='3.席次入力'!R%1C%2:R%3C%4"_s.arg(o.row)
                                       .arg(o.column)
                                       .arg(o.row + rows - 1)
                                       .arg(o.column + 24));
            writeBlock(*seats, *kanri, geometry, o, t);
            layout->shapes()
                .addShape(1, 10.0 * t, 10, 30, 30)
                .setName(u"Smb"_s + QString::number(t + 1));
        }
        attributes->range(u"N3").setValue(double(gridRows));
        attributes->range(u"O3").setValue(double(s.gridColumns));
        attributes->range(u"R3").setValue(double(s.gridColumns));
        if (threePages) {
            attributes->cells(3, tables::store::kPage).setValue(double((s.gridColumns + 8) / 9));
            attributes->cells(2, tables::store::kPage)
                .setValue(double(int(tables::PageGap::AsLaidOut)));
        }
        event->names().add(u"高砂"_s, u"='3.席次入力'!$A$6:$W$17"_s);

        // The event opens calculated, as a saved workbook does.
        manual.reset();
        event->calculate();
        book.edited = event;
        book.kanri = kanri;
        book.seatInputPassword = u"bench-seats"_s;
        book.templatesPassword = u"bench-templates"_s;
        // As the program's binders leave the sheets before a command: "管理" and the seat-input
        // sheet protected for the user interface only with their passwords, each checked once in
        // the session, which the commands' protections then reuse.
        bindForCommands(*kanri, book.templatesPassword);
        bindForCommands(*seats, book.seatInputPassword);
        if (threePages)
            book.layout = printsheets::PrintLayout::threePages();
        // The arrangement as the three-page window reads it between its opening, which joins the
        // grid pages in the store, and its end, which puts them back.
        if (threePages)
            printsheets::joinPageColumns(*attributes);
        arrangement = printsheets::readArrangement(*attributes, threePages);
        if (threePages)
            printsheets::restorePageColumns(*attributes);
        app.activateWorkbook(*event);
    }

    // The block as the generator leaves it: the template's formats, the table's name, and for
    // every seat the guest number and the lookups of the guest's fields in the guest list.
    void writeBlock(xl::Worksheet& sheet, xl::Worksheet& kanri, const seatblocks::BlockGeometry& g,
                    xl::CellPos o, int table) const {
        const seatblocks::templates::BlockTemplate source =
            seatblocks::templates::blockTemplate(g, 1);
        xl::Range(kanri.shared_from_this(),
                  xl::Rect{source.firstRow, source.leftColumn,
                           source.firstRow + g.blockRows({}) - 1, source.rightColumn})
            .copy();
        sheet.cells(o.row, o.column).pasteSpecial(xl::PasteType::Formats);
        const auto at = [&](int pairRow, const seatblocks::BlockOffset& cell) {
            return sheet.cells(o.row + pairRow + cell.row, o.column + cell.column);
        };
        at(0, g.tableName()).setValue(u"卓"_s + QString::number(table));
        at(0, seatblocks::BlockGeometry::adults())
            .setFormulaR1C1(u"=SUM(R[2]C[-3]:R[%1]C[17])"_s.arg(g.seatRows({}) + 1));
        at(0, seatblocks::BlockGeometry::children()).setValue(0.0);
        for (int pair = 1; pair <= size.seats / 2; ++pair) {
            for (seatblocks::Side side : {seatblocks::Side::Left, seatblocks::Side::Right}) {
                const int guest =
                    (table - 1) * size.seats + 2 * pair - (side == seatblocks::Side::Left ? 1 : 0);
                const seatblocks::SeatCells cells = g.seatCells(side);
                const int pairRow = g.pairRowOffset(pair);
                at(pairRow, cells.guestNumber).setValue(double(guest));
                const auto lookup = [&](const seatblocks::BlockOffset& cell, int field) {
                    const QString number = u"R[%1]C[%2]"_s.arg(cells.guestNumber.row - cell.row)
                                               .arg(cells.guestNumber.column - cell.column);
                    at(pairRow, cell)
                        .setFormulaR1C1(
                            u"=IF(%1<>\"\",VLOOKUP(%1,招待者ﾘｽﾄ,%2,FALSE),\"\")"_s.arg(number).arg(
                                field));
                };
                lookup(cells.title, 4);
                lookup(cells.nameLine, 2);
                lookup(cells.childMark, 6);
                lookup(cells.dish, 7);
                lookup(cells.gift, 8);
                lookup(cells.occupied, 1);
            }
        }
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
        auto event = std::make_unique<Event>(kStandard);
        printsheets::BuildProgress progress;
        state.ResumeTiming();
        printsheets::buildChart(event->book, event->arrangement, options(), progress);
        printsheets::buildServing(event->book, event->arrangement, options(), progress);
        printsheets::buildGiftOrder(event->book, options(), progress);
        // A value of the last serving block, as the sheet shows it.
        benchmark::DoNotOptimize(event->book.sheet(n::kHaizen).cells(10, 4).value());
        state.PauseTiming();
        event.reset();
        state.ResumeTiming();
    }
}

// Whether the sheet holds what its command makes for the event's last table.
bool lastTableBuilt(const Event& event, printsheets::PrintSheet which) {
    const QString last = QString::number(event.size.tables);
    xl::Names& names = event.book.edited->names();
    switch (which) {
    case printsheets::PrintSheet::Chart: {
        const xl::Name* block = names.find(u"PrintTblArea"_s + last);
        if (!block)
            return false;
        const xl::Range area = block->refersToRange();
        return area.worksheet().name() == n::kPrintSekiji &&
               !area.cells(3, 2).formulaR1C1().isEmpty() &&
               area.worksheet().shapes().find(printsheets::texts::kDrawingPrefix.toString() + last);
    }
    case printsheets::PrintSheet::Serving: {
        // The last seat cell of the last table's block, with the formula its plan gives it.
        const printsheets::ServingTable plan = printsheets::servingTable(
            {*event.arrangement.geometry, true}, event.arrangement.tables.back());
        if (plan.parts.empty())
            return false;
        const printsheets::CellFormula& cell = plan.parts.back().cells.back();
        return event.book.sheet(n::kHaizen).cells(cell.cell.row, cell.cell.column).formulaR1C1() ==
               cell.formulaR1C1;
    }
    case printsheets::PrintSheet::GiftOrder:
        return event.book.hasSheet(n::kHikiOrder) &&
               !event.book.sheet(n::kHikiOrder).range(u"Y4").formulaR1C1().isEmpty();
    }
    return false;
}

// With FESTERIA_PRINT_SHEETS_SAVED=FOLDER the event a case built its sheet in is saved there
// (untimed) as CASE.xlsx, so that two builds' sheets can be compared part by part.
void keepBuiltEvent(const char* name, xl::Workbook& event) {
    const QString folder = qEnvironmentVariable("FESTERIA_PRINT_SHEETS_SAVED");
    if (!folder.isEmpty())
        event.saveAs(folder + u'/' + QLatin1StringView(name) + u".xlsx"_s);
}

// One command of the dialog on the largest event.
void buildLargest(benchmark::State& state, const char* name, printsheets::PrintSheet which,
                  bool threePages) {
    for (auto _ : state) {
        state.PauseTiming();
        auto event = std::make_unique<Event>(kLargest, threePages);
        ConfirmingPrompt prompt;
        printsheets::PrintSheets dialog(event->book, prompt);
        dialog.load();
        state.ResumeTiming();
        const bool built = dialog.build(which);
        state.PauseTiming();
        if (!built || prompt.warnings != 0 || !lastTableBuilt(*event, which)) {
            state.SkipWithError("the sheet was not built for every table");
            break;
        }
        keepBuiltEvent(name, *event->book.edited);
        event.reset();
        state.ResumeTiming();
    }
}

void Chart625Tables(benchmark::State& state) {
    buildLargest(state, "Chart625Tables", printsheets::PrintSheet::Chart, false);
}
void Serving625Tables(benchmark::State& state) {
    buildLargest(state, "Serving625Tables", printsheets::PrintSheet::Serving, false);
}
void GiftOrder625Tables(benchmark::State& state) {
    buildLargest(state, "GiftOrder625Tables", printsheets::PrintSheet::GiftOrder, false);
}
void ThreePageChart625Tables(benchmark::State& state) {
    buildLargest(state, "ThreePageChart625Tables", printsheets::PrintSheet::Chart, true);
}

} // namespace

BENCHMARK(BuildThreeSheets135Tables)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Chart625Tables)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Serving625Tables)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GiftOrder625Tables)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ThreePageChart625Tables)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    xl::useLargePagesForHeap(); // as the program does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
