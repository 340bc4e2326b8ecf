// The place cards' pages on generated events whose last tables nobody sits at: those tables are
// hidden, and the page break before them starts a page that prints nothing. The last printed page
// was then taken for a little-used last page and split in two with the page before it, which
// printed the same cards on a page more (docs/decisions.md, "The place cards' pages leave out the
// empty rows at their ends"). The event made and its sheets built through the program's commands,
// the place cards' breaks and hidden rows read (no LibreOffice run).

#include "GeneratedSheets.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <vector>

namespace testing_pages {
namespace {

struct CardsCase {
    const char* label;
    unsigned seed;
    int number;
    int pages; // the pages that hold a shown row, as the cards printed before the split
};

void PrintTo(const CardsCase& c, std::ostream* os) {
    *os << c.label << " (gen-" << c.seed << "-" << c.number << ")";
}

class GeneratedPlaceCardPages : public ::testing::TestWithParam<CardsCase> {};

TEST_P(GeneratedPlaceCardPages, TheHiddenLastTablesTakeNoPrintedPageApart) {
    const GeneratedSheets made = generatedSheets(GetParam().seed, GetParam().number);
    SCOPED_TRACE(made.generated.description.toStdString());
    ASSERT_TRUE(made.session);
    xl::Worksheet& cards = *made.session->edited().sheet(binding::names::kSekifuda.toString());
    std::vector<int> starts{1};
    xl::PageBreaks breaks = cards.hPageBreaks();
    for (int i = 1; i <= breaks.count(); ++i)
        starts.push_back(breaks.location(i).row());
    const int last = cards.usedRange().rect().bottom;
    starts.push_back(last + 1);
    int printed = 0;
    for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
        bool shown = false;
        for (int row = starts[p]; row < starts[p + 1] && !shown; ++row)
            shown = !cards.rowHidden(row);
        printed += shown ? 1 : 0;
    }
    EXPECT_EQ(printed, GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Events, GeneratedPlaceCardPages,
    ::testing::Values(
        // A banquet of the older dialog whose last tables are empty: four pages of cards.
        CardsCase{"FourPagesOfCardsBeforeTheEmptyTables", 41, 184, 4}),
    [](const ::testing::TestParamInfo<CardsCase>& c) { return std::string(c.param.label); });

} // namespace
} // namespace testing_pages
