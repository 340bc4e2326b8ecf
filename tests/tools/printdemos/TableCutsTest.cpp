// A page edge through a table's block on the chart: the table's name printed on a page without its
// guests while another page prints them.

#include "tools/printdemos/TableCuts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using testsupport::PdfPage;
using testsupport::PdfWord;

// Two tables, "百合花園" with 辻 信 and "牡丹3" with 森 聡; a third, "百合花", reads inside
// "百合花園"; a fourth, "松", has too short a name to tell; a fifth, "菊桔梗", is linked over two
// boxes.
install::DemoEvent event() {
    install::DemoEvent e;
    e.tables = {{1, u"百合花園"_s},
                {2, u"牡丹3"_s},
                {3, u"百合花"_s},
                {4, u"松"_s},
                {5, u"菊桔梗"_s, 1, 1, 2, 2}};
    const auto guest = [](const char* surname, const char* given, int table) {
        install::DemoGuest g;
        g.name.surname = QString::fromUtf8(surname);
        g.name.givenName = QString::fromUtf8(given);
        g.attendance = u"○"_s;
        g.table = table;
        return g;
    };
    e.guests = {guest("辻", "信", 1), guest("森", "聡", 2), guest("原", "誠", 3),
                guest("関", "愛", 4), guest("林", "修", 5)};
    return e;
}

QList<PdfPage> pagesOf(std::initializer_list<std::initializer_list<const char*>> pageWords) {
    QList<PdfPage> pages;
    for (const auto& words : pageWords) {
        PdfPage page;
        page.number = int(pages.size()) + 1;
        for (const char* w : words)
            page.words << PdfWord{QString::fromUtf8(w)};
        page.ink = 1;
        pages << page;
    }
    return pages;
}

struct CutCase {
    const char* name;
    QList<PdfPage> pages;
    QStringList tables;
    QList<int> onPages;
};

class TablesCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(TablesCut, AreThoseWhoseNamePrintsWithoutTheirGuests) {
    const CutCase& c = GetParam();
    const printdemos::TableCuts cuts = printdemos::tablesCutFromTheirNames(event(), c.pages);
    EXPECT_EQ(cuts.tables, c.tables);
    EXPECT_EQ(cuts.pages, c.onPages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TablesCut,
    ::testing::Values(
        // Each table's name prints with its guests.
        CutCase{"WholeTables",
                pagesOf({{"百合花園", "辻", "信", "様"}, {"牡丹3", "森 聡", "様"}}),
                {},
                {}},
        // The heading rows of both tables end page 1, their seats begin page 2.
        CutCase{"NamesAboveTheEdge",
                pagesOf({{"百合花園", "牡丹3"}, {"辻 信", "森 聡"}}),
                {u"百合花園"_s, u"牡丹3"_s},
                {1}},
        // A table taller than a page cut below its first seats keeps its name with them; one
        // whose seats print on two pages is cut anyway, wherever its name prints.
        CutCase{"ATallTableCutBelowItsFirstSeats",
                pagesOf({{"牡丹3", "森", "聡"}, {"森 聡", "百合花園", "辻 信"}}),
                {},
                {}},
        CutCase{"SeatsOnTwoPages",
                pagesOf({{"牡丹3"}, {"森 聡"}, {"森 聡", "百合花園", "辻 信"}}),
                {},
                {}},
        // A name's characters in words of their own (a label written downwards) are no name.
        CutCase{"CharactersOfANameApart",
                pagesOf({{"牡", "丹", "3"}, {"牡丹3", "森 聡", "百合花園", "辻 信"}}),
                {},
                {}},
        // The second part of a linked table prints its name without a guest.
        CutCase{"APartOfALinkedTable",
                pagesOf({{"菊桔梗", "林 修"}, {"菊桔梗"}, {"百合花園", "辻 信", "牡丹3", "森 聡"}}),
                {},
                {}},
        // A table whose guests print nowhere (names cut) is the names' verdict, not this one; and
        // "百合花" reads inside "百合花園" and "松" is too short, so their names tell nothing.
        CutCase{"NoGuestPrinted",
                pagesOf({{"百合花園", "松"}, {"牡丹3", "森 聡", "原 誠", "関 愛"}}),
                {},
                {}}),
    [](const ::testing::TestParamInfo<CutCase>& each) { return std::string(each.param.name); });

} // namespace
