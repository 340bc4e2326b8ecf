// The three-page chart's table blocks: where each block of a table stands, its name, and that
// every seat line shows the guest of its seat, read through the seat-input block's name on
// whichever page sheet the table stands.

#include "features/printsheets/ThreePageChart.h"

#include "workbook/tables/PageColumns.h"
#include "workbook/tables/PageSheets.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

using seatblocks::BlockGeometry;
using seatblocks::LinkType;

struct BlockCase {
    int design;
    int page;
    LinkType link;
    int count;
    bool readingRow;
};

std::string caseName(const BlockCase& c) {
    return "design " + std::to_string(c.design) + " page " + std::to_string(c.page) + " link " +
           std::to_string(int(c.link)) + "x" + std::to_string(c.count) + " DE2 " +
           std::to_string(int(c.readingRow));
}

std::vector<BlockCase> allCases() {
    std::vector<BlockCase> cases;
    for (int design : {0, 1, 11, 4})
        for (int page : {1, 2, 3})
            for (const auto& [link, count] :
                 {std::pair{LinkType::Single, 1}, std::pair{LinkType::Across, 3},
                  std::pair{LinkType::Down, 2}})
                for (bool reading : {false, true})
                    cases.push_back({design, page, link, count, reading});
    return cases;
}

class JoinedChartBlocks : public ::testing::Test {
protected:
    JoinedChartBlocks() {
        book = app.addWorkbook();
        chart = book->sheet(1);
        chart->setName(u"3.1席次表(印刷用)"_s);
        for (int page = 1; page <= tables::kSeatSheetPages; ++page) {
            auto sheet = book->addSheet(nullptr, book->sheet(page).get());
            sheet->setName(tables::pageSheetName(page));
        }
    }

    std::shared_ptr<xl::Worksheet> pageSheet(int page) const {
        return book->sheet(tables::pageSheetName(page));
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> chart;
};

constexpr int kTable = 7;
constexpr int kSeats = 4;

TEST_F(JoinedChartBlocks, EveryBlockStandsAtItsJoinedColumnAndShowsTheGuestsOfItsSeats) {
    for (const BlockCase& c : allCases()) {
        SCOPED_TRACE(caseName(c));
        const BlockGeometry g(c.design, kSeats, c.readingRow);
        PrintTable table;
        table.number = kTable;
        table.place.row = 2;
        // Grid column 3 of its page, joined with one blank column after pages of 7 and 5.
        table.place.column = *tables::joinedColumn(2, c.page, 3, {7, 5});
        table.linkType = int(c.link);
        table.linkCount = c.count;
        table.page = c.page;
        const seatblocks::TableLink link = table.link();

        // The seat-input blocks on the table's page sheet, named as the generator names them,
        // each cell of a seat's title and name line holding the seat's number.
        xl::Worksheet& seats = *pageSheet(c.page);
        seats.cells().clearContents();
        for (int k = 1; k <= link.partsAcross(); ++k) {
            const xl::CellPos origin{40, 3 + (k - 1) * 26};
            const QString name = u"TblArea%1"_s.arg(kTable) + (k > 1 ? u".%1"_s.arg(k) : QString());
            for (int i = book->names().count(); i >= 1; --i) {
                if (book->names().item(i).name() == name)
                    book->names().remove(book->names().item(i));
            }
            book->names().addR1C1(name, u"='%1'!R%2C%3:R%4C%5"_s.arg(seats.name())
                                            .arg(origin.row)
                                            .arg(origin.column)
                                            .arg(origin.row + g.blockRows(link) - 1)
                                            .arg(origin.column + 24));
        }
        for (int seat = 1; seat <= g.seatsOfTable(link); ++seat) {
            const seatblocks::SeatPlace place = g.placeOf(seat, link);
            const xl::CellPos origin{40, 3 + (place.part - 1) * 26};
            const xl::CellPos number = g.guestNumberCell(origin, place);
            const seatblocks::SeatCells cells = g.seatCells(place.side);
            // The cells of a seat stand relative to its guest-number cell.
            const int pairRow = number.row - cells.guestNumber.row;
            const int blockLeft = number.column - cells.guestNumber.column;
            seats.cells(pairRow + cells.title.row, blockLeft + cells.title.column)
                .setValue(u"title %1"_s.arg(seat));
            seats.cells(pairRow + cells.nameLine.row, blockLeft + cells.nameLine.column)
                .setValue(u"name %1"_s.arg(seat));
        }

        const int layoutColumns = 21;
        const ChartTable printed = joinedChartTable({g, layoutColumns}, table);
        ASSERT_EQ(int(printed.parts.size()), link.partsAcross());
        const int pitch = kSeats / 2 * (c.design <= 3 ? 3 : 5) + 4;
        chart->cells().clearContents();
        std::map<QString, int> shown;
        std::vector<xl::CellPos> written;
        for (const ChartPart& part : printed.parts) {
            EXPECT_EQ(part.origin.row, 19 + pitch);
            EXPECT_EQ(part.origin.column, (table.place.column - 1) * 9 + 3 + (part.part - 1) * 9);
            EXPECT_EQ(part.name, c.link == LinkType::Across
                                     ? u"PrintTblArea%1.%2"_s.arg(kTable).arg(part.part)
                                     : u"PrintTblArea%1"_s.arg(kTable));
            EXPECT_EQ(part.area.columnCount(), 9);
            for (const SeatLine& line : part.lines) {
                EXPECT_TRUE(part.area.contains(line.cell.row, line.cell.column));
                chart->cells(line.cell.row, line.cell.column).setFormula(line.formulaR1C1);
                written.push_back(line.cell);
            }
        }
        book->calculate();
        for (const xl::CellPos& cell : written)
            ++shown[chart->cells(cell.row, cell.column).value().toString()];
        // Every seat's title and name, each once.
        ASSERT_EQ(int(shown.size()), 2 * g.seatsOfTable(link));
        for (int seat = 1; seat <= g.seatsOfTable(link); ++seat) {
            EXPECT_EQ(shown[u"title %1"_s.arg(seat)], 1) << seat;
            EXPECT_EQ(shown[u"name %1"_s.arg(seat)], 1) << seat;
        }
    }
}

TEST(JoinedChartLayout, AShiftedRowMovesTheBlockAndOneGridColumnPutsEveryBlockAtTen) {
    const BlockGeometry g(11, 6, false);
    PrintTable table;
    table.number = 2;
    table.place = {3, 4, true};
    const ChartTable shifted = joinedChartTable({g, 12}, table);
    EXPECT_EQ(shifted.parts.front().origin, (xl::CellPos{19 + 2 * (3 * 5 + 4), 3 * 9 + 8}));
    const ChartTable narrow = joinedChartTable({g, 1}, table);
    EXPECT_EQ(narrow.parts.front().origin.column, 10);
    table.linkType = 4;
    EXPECT_TRUE(joinedChartTable({g, 12}, table).parts.empty());
}

TEST(JoinedChartLayout, TemplatesAndTheDrawingCells) {
    EXPECT_EQ(joinedChartTemplate(1, 4), (xl::Rect{1750, 120, 1763, 128}));  // DP1750:DX1763
    EXPECT_EQ(joinedChartTemplate(11, 4), (xl::Rect{1750, 130, 1771, 138})); // DZ1750:EH1771
    const struct {
        int design;
        int seats;
        int row;
    } singles[] = {{1, 10, 26}, {11, 10, 30}, {2, 12, 28}, {0, 10, 26}, {4, 10, 26}, {14, 10, 30}};
    for (const auto& c : singles) {
        PrintTable table;
        table.place = {1, 1, false};
        const ChartTable t = joinedChartTable({BlockGeometry(c.design, c.seats, false), 9}, table);
        EXPECT_EQ(t.drawingCell, (xl::CellPos{c.row, 7})) << c.design; // G, the block's middle
    }
    PrintTable table;
    table.place = {1, 2, false};
    table.linkType = 2;
    table.linkCount = 3;
    // Below the parts: 19 + 3 + 4.5 (even 4) = 26, then 26 + 4.5 (even 30); column 12 + 4 × 2 + 4.
    EXPECT_EQ(joinedChartTable({BlockGeometry(1, 6, false), 9}, table).drawingCell,
              (xl::CellPos{30, 24}));
}

// Twelve tables of six seats scattered over the 27 columns of the three pages joined printed one
// or two a page on seven pages; up to 15 tables are packed in their reading order into the grid
// columns that print them largest on a page (docs/decisions.md, "The three-page chart packs its
// tables in reading order").
TEST(JoinedChartLayout, TheTablesArePackedInReadingOrderIntoAGridOfThePagesProportions) {
    const auto arrangementOf = [](const std::vector<seatblocks::GridPlace>& places) {
        Arrangement a;
        a.geometry = BlockGeometry(13, 6, false);
        a.tableCount = int(places.size());
        a.rightmostColumn = a.highestColumn = 27;
        for (std::size_t i = 0; i < places.size(); ++i) {
            PrintTable t;
            t.number = int(i) + 1;
            t.place = places[i];
            a.tables.push_back(t);
        }
        return a;
    };
    const auto readingOrder = [](const Arrangement& a) {
        std::vector<PrintTable> tables = a.tables;
        std::stable_sort(tables.begin(), tables.end(), [](const auto& x, const auto& y) {
            return std::pair(x.place.row, x.place.column) < std::pair(y.place.row, y.place.column);
        });
        std::vector<int> numbers;
        for (const PrintTable& t : tables)
            numbers.push_back(t.number);
        return numbers;
    };
    const Arrangement scattered = arrangementOf({{8, 23, false},
                                                 {5, 4, true},
                                                 {3, 5, false},
                                                 {8, 1, false},
                                                 {5, 3, false},
                                                 {7, 6, false},
                                                 {7, 10, false},
                                                 {7, 9, false},
                                                 {1, 7, false},
                                                 {9, 1, false},
                                                 {2, 2, false},
                                                 {4, 8, false}});
    const Arrangement packed = closedUpJoinedArrangement(scattered);
    EXPECT_EQ(readingOrder(packed), readingOrder(scattered));
    int rows = 0;
    std::set<std::pair<int, int>> cells;
    for (const PrintTable& t : packed.tables) {
        EXPECT_FALSE(t.place.shifted) << t.number;
        EXPECT_LE(t.place.column, packed.rightmostColumn) << t.number;
        rows = std::max(rows, t.place.row);
        cells.insert({t.place.row, t.place.column});
    }
    EXPECT_EQ(cells.size(), scattered.tables.size());
    // A full grid of a few columns, no grid cell left empty before the last table.
    EXPECT_GE(packed.rightmostColumn, 2);
    EXPECT_LE(packed.rightmostColumn, 4);
    EXPECT_EQ(rows, (12 + packed.rightmostColumn - 1) / packed.rightmostColumn);
    EXPECT_EQ(joinedChartHeader(packed).layoutColumns, packed.rightmostColumn);

    // Sixty tables, one a grid column on two grid rows across the 27 columns, pack into a grid of
    // the page's proportions; their title and principals stand over the first two grid columns,
    // on the first of the chart's pages.
    std::vector<seatblocks::GridPlace> many;
    for (int i = 0; i < 60; ++i)
        many.push_back({1 + i / 27 * 4, 1 + i % 27, false});
    const Arrangement large = closedUpJoinedArrangement(arrangementOf(many));
    EXPECT_EQ(readingOrder(large), readingOrder(arrangementOf(many)));
    EXPECT_GE(large.rightmostColumn, 4);
    EXPECT_LE(large.rightmostColumn, 8);
    const JoinedChartHeader header = joinedChartHeader(large);
    EXPECT_EQ(header.layoutColumns, large.rightmostColumn);
    EXPECT_EQ(header.titleColumn, joinedChartHeader(2, 0).titleColumn);
    EXPECT_EQ(header.principalsColumn, joinedChartHeader(2, 0).principalsColumn);
}

} // namespace
} // namespace printsheets
