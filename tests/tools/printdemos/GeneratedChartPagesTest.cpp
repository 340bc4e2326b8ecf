// The chart's page plan on generated events of up to 15 tables whose tables' drawings reach below
// their print blocks: the events made and their sheets built through the program's commands, as
// festeria-print-demos makes them, and the chart's page setup read (no LibreOffice run). Their
// scale was chosen for one A3 page without the rows a drawing of a table linked across reaches
// below its parts and chosen again from texts that no longer allowed for the narrower fit, so
// that the chart printed on 4 A4 pages (docs/decisions.md, "The chart's scale counts its
// drawings"); and one whose tables linked down left holes in the packed grid.

#include "GeneratedSheets.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

struct ChartCase {
    const char* label;
    unsigned seed;
    int number;
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.label << " (gen-" << c.seed << "-" << c.number << ")";
}

class GeneratedChartPages : public ::testing::TestWithParam<ChartCase> {};

TEST_P(GeneratedChartPages, TheChartOfUpTo15TablesTakesOnePageUpToA3) {
    const GeneratedSheets made = generatedSheets(GetParam().seed, GetParam().number);
    SCOPED_TRACE(made.generated.description.toStdString());
    ASSERT_TRUE(made.session);
    ASSERT_EQ(made.plan.tables, 0) << "an event on the standard grid";
    ASSERT_LE(int(made.plan.event.tables.size()), 15);
    EXPECT_TRUE(made.warnings.isEmpty()) << made.warnings.join(u'\n').toStdString();

    xl::Worksheet& chart = *made.session->edited().sheet(binding::names::kPrintSekiji.toString());
    const xl::PageSetup setup = chart.pageSetup();
    const QString area = setup.printArea();
    EXPECT_FALSE(area.isEmpty());
    EXPECT_FALSE(area.contains(u',')) << "pages " << area.toStdString();
    EXPECT_TRUE(setup.paperSize() == xl::paper::kA4 || setup.paperSize() == xl::paper::kB4 ||
                setup.paperSize() == xl::paper::kA3)
        << setup.paperSize();
}

INSTANTIATE_TEST_SUITE_P(
    Events, GeneratedChartPages,
    ::testing::Values(
        // Nine tables of 24 seats, the last in reading order linked across two grid columns.
        ChartCase{"NineTablesOf24SeatsTheLastLinkedAcross", 23, 62},
        // A banquet's five tables of 30 seats, one linked across.
        ChartCase{"FiveBanquetTablesOf30SeatsOneLinkedAcross", 23, 128},
        // Fourteen tables of twelve seats, two linked down over two grid rows and one across
        // four, which leaves places beside a linked table free in reading order: its grid fills
        // them ("A chart of up to 15 tables prints its tables packed, in reading order").
        ChartCase{"FourteenTablesTwoLinkedDownOneAcrossFour", 23, 79},
        // A formal dinner's fifteen tables of 24 seats in the design of five rows a seat pair,
        // which one page holds only with the empty rows between the seat lines lowered to little
        // more than a hairline ("A chart that no page holds lowers the room between its seat
        // lines").
        ChartCase{"FifteenFormalDinnerTablesOf24SeatsFiveRowsAPair", 23, 100},
        // Seven tables of ten seats, two of them linked down over three grid rows, with titles of
        // up to 24 characters that take three lines or more in their seat lines: no page holds
        // the packed grid as the sheet's columns stand, one A3 page once they are a fifth wider
        // ("A chart that no page holds widens its columns").
        ChartCase{"SevenTablesTwoLinkedDownWithLongTitles", 23, 38}),
    [](const ::testing::TestParamInfo<ChartCase>& c) { return std::string(c.param.label); });

} // namespace
} // namespace testing_pages
