// The serving table's header on generated events where it is a column or two wider than a page at
// the scale the names need: the first row's tables stand within the page, the totals' last columns
// past it. A page edge cut the header where the first tables' page ended and left those columns on
// a page of their own, the only cut that gives each page a table standing within the title's line.
// The title now takes a smaller size, still readable, so that the cut stands before it: each page
// of the header's rows holds a table (docs/decisions.md, "A heading wider than a page shares each
// of its pages with a table"). The event made and its sheets built through the program's
// commands, the serving table's page setup read (no LibreOffice run).

#include "GeneratedSheets.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

struct HeaderCase {
    const char* label;
    unsigned seed;
    int number;
    int pages; // as many as before the title took its smaller size
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.label << " (gen-" << c.seed << "-" << c.number << ")";
}

class GeneratedServingHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(GeneratedServingHeader, EachPageOfTheHeadersRowsHoldsATable) {
    const GeneratedSheets made = generatedSheets(GetParam().seed, GetParam().number);
    SCOPED_TRACE(made.generated.description.toStdString());
    ASSERT_TRUE(made.session);
    xl::Workbook& book = made.session->edited();
    xl::Worksheet& serving = *book.sheet(binding::names::kHaizen.toString());
    const QStringList pages = serving.pageSetup().printArea().split(u',');
    ASSERT_EQ(pages.size(), GetParam().pages) << serving.pageSetup().printArea().toStdString();
    // The header is rows 1 to 9: a page ending there holds none of the tables below it.
    for (const QString& page : pages)
        EXPECT_GT(serving.range(page).rect().bottom, 9)
            << "a page of the header alone: " << page.toStdString();
    // The title still reads at 6 points on paper.
    const double title = serving.cells(1, 1).font().size();
    EXPECT_GE(title * serving.pageSetup().zoom().value_or(100) / 100, 6.0) << title;
}

INSTANTIATE_TEST_SUITE_P(
    Events, GeneratedServingHeader,
    ::testing::Values(
        // A formal dinner of 33 tables of 40 seats at 72 %: the totals' "合計" column alone on
        // page 2.
        HeaderCase{"TheTotalsLastColumnPastTheFirstTablesPage", 41, 133, 35},
        // A banquet of 87 tables of eight seats at 69 %: the totals' last two columns alone on
        // page 2.
        HeaderCase{"TheTotalsLastTwoColumnsPastTheFirstTablesPage", 41, 136, 22}),
    [](const ::testing::TestParamInfo<HeaderCase>& c) { return std::string(c.param.label); });

} // namespace
} // namespace testing_pages
