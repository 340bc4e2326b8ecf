// The chart's first page on generated events of several pages: the event made and its
// sheets built through the program's commands, as festeria-print-demos makes them, and the chart's
// page setup read (no LibreOffice run). Charts whose pages hold two grid columns each: the title's
// block (Q3:BG4) and the head mark under it reached past the first tables' page (C:BA), so page 1
// held the title, the date box (and the head table) alone and the tables began on page 2. The
// title now ends within that page (docs/decisions.md, "A chart's title ends within the first
// tables' page"). And a chart of up to 15 tables that no page holds, whose title, centred over the
// grid, stood on a page of its own: it now stands over the grid's first columns ("A chart of
// several pages without a head table stands its title over the grid's first columns").

#include "GeneratedSheets.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Names.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

struct HeadingCase {
    const char* label;
    unsigned seed;
    int number;
};

void PrintTo(const HeadingCase& c, std::ostream* os) {
    *os << c.label << " (gen-" << c.seed << "-" << c.number << ")";
}

class GeneratedChartHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(GeneratedChartHeading, PageOneHoldsTheTitleAndTheDateBoxWithTheFirstTables) {
    const GeneratedSheets made = generatedSheets(GetParam().seed, GetParam().number);
    SCOPED_TRACE(made.generated.description.toStdString());
    ASSERT_TRUE(made.session);
    EXPECT_TRUE(made.warnings.isEmpty()) << made.warnings.join(u'\n').toStdString();
    const benchmarks::LargeGridEvent& plan = made.plan;

    xl::Workbook& book = made.session->edited();
    xl::Worksheet& chart = *book.sheet(binding::names::kPrintSekiji.toString());
    const QString area = chart.pageSetup().printArea();
    ASSERT_FALSE(area.isEmpty());
    // A chart one page holds (the narrowed drawing strip brings some onto one) holds its title
    // and date box on that page too.
    const QStringList pages = area.split(u',');
    const xl::Rect first = chart.range(pages.front()).rect();
    const xl::Name* title = book.names().find(u"式名タイトル３．１"_s);
    ASSERT_NE(title, nullptr);
    const xl::Rect titleBlock = title->refersToRange().rect();
    EXPECT_TRUE(first.contains(titleBlock)) << pages.front().toStdString();
    EXPECT_EQ(chart.cells(titleBlock.top, titleBlock.left).mergeArea().rect(), titleBlock)
        << "the title's cells merged as its block";
    EXPECT_TRUE(first.contains(chart.range(u"C6:Q17"_s).rect())) << "the date box on page 1";
    // Every page holds a table's block, whole or, where it is taller than a page, in part.
    std::vector<xl::Rect> tables;
    for (int t = 1; t <= int(plan.event.tables.size()); ++t)
        if (const xl::Name* block = book.names().find(u"PrintTblArea"_s + QString::number(t)))
            tables.push_back(block->refersToRange().rect());
    for (const QString& page : pages) {
        const xl::Rect p = chart.range(page).rect();
        EXPECT_TRUE(std::any_of(tables.begin(), tables.end(),
                                [&](const xl::Rect& t) { return p.intersects(t); }))
            << "a page holding no table: " << page.toStdString() << " of "
            << pages.join(u',').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, GeneratedChartHeading,
    ::testing::Values(
        // A banquet of 17 tables of eight seats in design 14, one linked across three tables and
        // three linked down, on pages of two grid columns.
        HeadingCase{"SeventeenBanquetTablesOnPagesOfTwoGridColumns", 23, 102},
        // A wedding of 69 tables of eight seats in design 14 with its head table, 13 linked.
        HeadingCase{"SixtyNineWeddingTablesWithTheHeadTable", 23, 183},
        // A banquet of eight tables of 40 seats, taller than a page: its title, centred over the
        // grid, stood on page 2 of its own, the date box alone on page 1 (with its drawing strip
        // narrowed, one page now holds the chart).
        HeadingCase{"EightBanquetTablesOf40SeatsTallerThanAPage", 41, 1}),
    [](const ::testing::TestParamInfo<HeadingCase>& c) { return std::string(c.param.label); });

} // namespace
} // namespace testing_pages
