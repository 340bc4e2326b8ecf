// Which printed pages count as sparse: under a quarter of the page used, and fitting in the room
// the page before leaves (the sheet's fullest page being the measure of a full page).

#include "tools/printdemos/PrintVerdicts.h"
#include "tools/printdemos/SheetPrinting.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using printdemos::AreaPages;
using testsupport::PdfPage;
using testsupport::PdfWord;

QList<PdfPage> pagesUsing(std::initializer_list<double> spans) {
    QList<PdfPage> pages;
    for (const double span : spans) {
        PdfPage page;
        page.number = int(pages.size()) + 1;
        page.inkSpan = span;
        page.ink = span / 10;
        page.words << PdfWord{};
        pages << page;
    }
    return pages;
}

struct SparseCase {
    const char* what;
    std::initializer_list<double> spans;
    QList<int> sparse;
};

TEST(SparsePages, APageIsSparseOnlyWhereItsContentFitsOnThePageBefore) {
    const SparseCase cases[] = {
        {"one page, however little it holds", {0.05}, {}},
        {"a roster's short last page after full pages", {0.85, 0.85, 0.04}, {}},
        {"a last row alone after a half-empty page", {0.85, 0.40, 0.16}, {3}},
        {"rows left one a page", {0.80, 0.16, 0.16, 0.16}, {3, 4}},
        {"two small pages that make less than half a page", {0.20, 0.10}, {2}},
        {"a quarter used is not sparse", {0.30, 0.25}, {}},
    };
    for (const SparseCase& c : cases)
        EXPECT_EQ(printdemos::sparsePages(pagesUsing(c.spans)), c.sparse) << c.what;
}

// A narrow sheet (a list of three columns) covers little of the paper on a full page: its short
// last page is sparse only where the page before leaves room below its ink.
TEST(SparsePages, ANarrowSheetsLastPageIsSparseOnlyWhereItFitsBelowThePageBefore) {
    QList<PdfPage> pages = pagesUsing({0.32, 0.32, 0.09});
    const double tops[] = {0.05, 0.05, 0.05};
    const double full[] = {0.95, 0.95, 0.22};
    for (qsizetype i = 0; i < pages.size(); ++i) {
        pages[i].inkTop = tops[i];
        pages[i].inkBottom = full[i];
    }
    EXPECT_TRUE(printdemos::sparsePages(pages).isEmpty()) << "the pages before are full";
    pages[1].inkBottom = 0.6;
    EXPECT_EQ(printdemos::sparsePages(pages), QList<int>{3}) << "room below page 2's ink";
    // However high every page ends, a page reaches down to nine tenths of the paper.
    for (PdfPage& page : pages)
        page.inkBottom = std::min(page.inkBottom, 0.5);
    pages[2].inkBottom = 0.3;
    EXPECT_EQ(printdemos::sparsePages(pages), QList<int>{3});
}

TEST(SparsePages, ABlankPageIsNotCountedAsSparse) {
    QList<PdfPage> pages = pagesUsing({0.5, 0.0});
    pages[1].words.clear();
    pages[1].ink = 0;
    EXPECT_TRUE(printdemos::sparsePages(pages).isEmpty());
}

// A sheet printed from a list of areas, a page each, whose columns are 25 points wide and rows 20
// points high on paper: a page is one rectangle of cells, so a page's content fits the page before
// only where the rectangle around both pages' areas prints on one page with their words readable.
AreaPages areasOfUniformCells(std::vector<xl::Rect> areas) {
    AreaPages pages{std::move(areas), {0}, {0}, {}, 0, {}};
    for (int c = 1; c <= 300; ++c)
        pages.columnEnds.push_back(pages.columnEnds.back() + 25);
    for (int r = 1; r <= 300; ++r)
        pages.rowEnds.push_back(pages.rowEnds.back() + 20);
    return pages;
}

// Landscape A4 pages whose ink stands at the top, 625 points wide (the width of a block's cells),
// the first covering 30 % of the paper and the others 10 %, each page's words at `type` points.
QList<PdfPage> landscapePages(std::size_t count, double type) {
    QList<PdfPage> pages;
    for (std::size_t i = 0; i < count; ++i) {
        PdfPage page;
        page.number = int(i) + 1;
        page.width = 842;
        page.height = 595;
        page.inkSpan = i == 0 ? 0.3 : 0.1;
        page.ink = page.inkSpan / 10;
        page.inkTop = 0.05;
        page.inkBottom = 0.05 + page.inkSpan * page.width / 625;
        page.words << PdfWord{u"席"_s, 0, 0, 10, type * testsupport::kWordBoxPerTypePoint};
        pages << page;
    }
    return pages;
}

TEST(SparsePages, APageOfAreasIsSparseOnlyWhereOnePageCouldPrintBothPagesCells) {
    // Blocks 25 columns wide (625 points on paper): a page holds one across.
    const xl::Rect first{1, 1, 10, 25}, below{13, 1, 16, 25}, beside{13, 27, 16, 51},
        lower{20, 1, 23, 25}, farBelow{40, 1, 43, 25};
    struct AreaCase {
        const char* what;
        std::vector<xl::Rect> areas;
        double type;
        double inkWider; // how much wider than the cells measure the ink prints them
        QList<int> sparse;
    };
    const AreaCase cases[] = {
        {"the block below the page before's, in its columns", {first, below}, 7, 1, {2}},
        {"a block of the next columns: both need a page twice as wide", {first, beside}, 7, 1, {}},
        {"... unless the words are large enough to read at 46 % of their size",
         {first, beside},
         13,
         1,
         {2}},
        {"... but not where the ink shows the columns printing wider still",
         {first, beside},
         13,
         1.4,
         {}},
        {"the columns count a fifth wider, as the pages are planned, where the ink reads less",
         {first, beside},
         11,
         1,
         {}},
        {"the page before in the same columns is an earlier one",
         {first, beside, lower},
         7,
         1,
         {3}},
        {"a page of the block below would print part of the block beside it",
         {first, {13, 20, 16, 44}, below},
         7,
         1,
         {}},
        {"a block far below: the rows between take more than the page's height",
         {first, farBelow},
         7,
         1,
         {}},
    };
    for (const AreaCase& c : cases) {
        QList<PdfPage> pages = landscapePages(c.areas.size(), c.type);
        for (PdfPage& page : pages) // the same ink, spread wider and less deep
            page.inkBottom = page.inkTop + (page.inkBottom - page.inkTop) / c.inkWider;
        EXPECT_EQ(printdemos::sparsePages(pages, areasOfUniformCells(c.areas)), c.sparse) << c.what;
        // Without the areas, the page before is the one printed before it, and has room.
        EXPECT_EQ(printdemos::sparsePages(pages).size(), pages.size() - 1) << c.what;
    }
    // One scale prints every page of a sheet: words of 11 points at 60 % read, but a third page's
    // words of 9 points would not.
    QList<PdfPage> pages = landscapePages(3, 11);
    pages[2].words.front().yMax = 9 * testsupport::kWordBoxPerTypePoint;
    EXPECT_EQ(printdemos::sparsePages(pages, areasOfUniformCells({first, beside, farBelow})),
              QList<int>{})
        << "the sheet's smallest words decide how far a page may shrink";
}

// A page holding two pages' cells keeps the guests' names at 8 pt where they print at 8 pt or
// more: two blocks side by side that one page prints at 46 % (words of 13 points still at 6) are
// one page's content only where the names, shrunk as far, still print at 8.
TEST(SparsePages, APageOfAreasIsSparseOnlyWhereTheJoinedPageKeepsTheNamesAt8Point) {
    const xl::Rect first{1, 1, 10, 25}, beside{13, 27, 16, 51};
    const auto isName = [](const PdfWord& word) {
        return word.text == u"名"_s;
    };
    struct NameCase {
        const char* what;
        double name; // the names' type, in points
        QList<int> sparse;
    };
    const NameCase cases[] = {
        {"names of 14 points would print at 6.4", 14, {}},
        {"names of 18 points would print at 8.3", 18, {2}},
    };
    for (const NameCase& c : cases) {
        QList<PdfPage> pages = landscapePages(2, 13);
        for (PdfPage& page : pages)
            page.words << PdfWord{u"名"_s, 0, 0, 10, c.name * testsupport::kWordBoxPerTypePoint};
        EXPECT_EQ(printdemos::sparsePages(pages, areasOfUniformCells({first, beside}), isName),
                  c.sparse)
            << c.what;
        EXPECT_EQ(printdemos::sparsePages(pages, areasOfUniformCells({first, beside})),
                  QList<int>{2})
            << c.what << ": without the names, the words of 13 points alone decide";
    }
}

// A chart's band of blocks standing in a row, 10 columns of 25 points each with an empty column
// between them (a landscape A4 page holds two across), parted into pages by its print: a page of
// the band carrying little is sparse only where the band's pages, parted anew between its blocks,
// would be fewer, so that its blocks would print on the pages before it.
TEST(SparsePages, AChartsPageIsSparseWhereItsBandPartedAnewTakesFewerPages) {
    const auto block = [](int first, int blocks) {
        return xl::Rect{1, 1 + 11 * first, 10, 11 * (first + blocks) - 1};
    };
    struct BandCase {
        const char* what;
        std::vector<xl::Rect> areas;
        QList<int> sparse;
        std::vector<xl::Rect> wholes = {}; // drawings and merged areas
    };
    const BandCase cases[] = {
        {"three blocks on two pages: no parting takes fewer", {block(0, 2), block(2, 1)}, {}},
        {"four blocks parted one, two, one: two pages would hold them",
         {block(0, 1), block(1, 2), block(3, 1)},
         {3}},
        {"... but not parted where a drawing below two blocks crosses from one into the next",
         {block(0, 1), block(1, 2), block(3, 1)},
         {},
         {{9, 20, 10, 24}}},
        {"... nor where it stands in other rows than the band's",
         {block(0, 1), block(1, 2), block(3, 1)},
         {3},
         {{12, 20, 13, 24}}},
        {"five blocks parted two, two, one: three pages they need",
         {block(0, 2), block(2, 2), block(4, 1)},
         {}},
    };
    for (const BandCase& c : cases) {
        AreaPages areas = areasOfUniformCells(c.areas);
        areas.wholes = c.wholes;
        QList<PdfPage> pages;
        for (const xl::Rect& area : c.areas) {
            PdfPage page;
            page.number = int(pages.size()) + 1;
            page.width = 842;
            page.height = 595;
            page.inkSpan = 0.1;
            page.ink = 0.01;
            page.inkTop = 0.05;
            // The ink as wide as the page's cells.
            page.inkBottom = page.inkTop + page.inkSpan * page.width / areas.widthOf(area);
            page.words << PdfWord{u"席"_s, 0, 0, 10, 6 * testsupport::kWordBoxPerTypePoint};
            pages << page;
        }
        // Where the sheet's cells are its pages once and for all (the seat-input sheet, the
        // layout), no two of these pages print on one: the blocks side by side are too wide.
        EXPECT_TRUE(printdemos::sparsePages(pages, areas).isEmpty()) << c.what;
        printdemos::measureBlockColumns(areas);
        EXPECT_EQ(printdemos::sparsePages(pages, areas), c.sparse) << c.what;
    }
}

// A chart's page that prints only its title and date box, the tables on the next, is a page of a
// heading alone; a sheet without a seated guest's name on any page has nothing to list.
TEST(HeadingOnlyPages, APageWithoutASeatedGuestsNameAmongPagesWithNames) {
    const auto pageOf = [](std::initializer_list<const char*> words) {
        PdfPage page;
        for (const char* w : words)
            page.words << PdfWord{QString::fromUtf8(w)};
        page.ink = 1;
        return page;
    };
    QList<PdfPage> pages{pageOf({"林・関御両家結婚披露宴", "挙式日"}),
                         pageOf({"友人", "辻", "信", "様", "林", "関"}),
                         pageOf({"上司", "森", "聡", "様"})};
    for (qsizetype i = 0; i < pages.size(); ++i)
        pages[i].number = int(i) + 1;
    const QStringList seated{u"辻 信"_s, u"森 聡"_s};
    EXPECT_EQ(printdemos::headingOnlyPages(seated, pages), QList<int>{1});
    // The name split over two words still counts, blanks left out.
    pages[0].words << PdfWord{u"辻"_s} << PdfWord{u"信"_s};
    EXPECT_TRUE(printdemos::headingOnlyPages(seated, pages).isEmpty());
    // Nothing to list: no page holds a seated name.
    EXPECT_TRUE(printdemos::headingOnlyPages({u"原 聡"_s}, pages).isEmpty());
    // One page holds the whole sheet.
    EXPECT_TRUE(printdemos::headingOnlyPages(seated, {pages[1]}).isEmpty());
    // A blank page is counted as blank, not here.
    pages[0].words.clear();
    pages[0].ink = 0;
    EXPECT_TRUE(printdemos::headingOnlyPages(seated, pages).isEmpty());
}

// A seat line too narrow for a long name breaks it at its blank: the surname on one line, the
// given name (and the honorific) on the line below, under it. Broken anywhere else, or with the
// given name on another cell's line, the name does not print whole.
TEST(NamesPrintedWhole, ANameBrokenAtItsBlankOverTwoLinesOfItsCell) {
    const QString name = u"勘解由小路 喜三郎"_s;
    struct BreakCase {
        const char* what;
        PdfWord first, second;
        bool whole;
    };
    // Lines of 10 points a line; the first at the top of its cell.
    const PdfWord surname{u"勘解由小路"_s, 100, 200, 150, 210};
    const BreakCase cases[] = {
        {"the given name on the next line, from the surname's left",
         surname,
         {u"喜三郎"_s, 100, 211, 130, 221},
         true},
        {"centred under the surname, the honorific with it",
         surname,
         {u"喜三郎くん"_s, 110, 211, 160, 221},
         true},
        {"a title before the surname in one word",
         {u"部長勘解由小路"_s, 80, 200, 150, 210},
         {u"喜三郎"_s, 100, 211, 130, 221},
         true},
        {"on the line below in the next column", surname, {u"喜三郎"_s, 160, 211, 190, 221}, false},
        {"two lines below", surname, {u"喜三郎"_s, 100, 223, 130, 233}, false},
        {"on the same line", surname, {u"喜三郎"_s, 120, 200, 150, 210}, false},
        {"broken inside the surname",
         {u"勘解由小"_s, 100, 200, 140, 210},
         {u"路喜三郎"_s, 100, 211, 140, 221},
         false},
        {"the given name cut", surname, {u"喜三"_s, 100, 211, 120, 221}, false},
    };
    for (const BreakCase& c : cases) {
        PdfPage page;
        page.words << c.first << c.second;
        EXPECT_EQ(printdemos::printsBrokenAtItsBlank(name, page), c.whole) << c.what;
    }
    EXPECT_FALSE(printdemos::printsBrokenAtItsBlank(u"勘解由小路"_s, PdfPage{}))
        << "a name without a blank has nowhere to break";
}

// A name printed whole on one line is a word ending in its surname and, level with it and next to
// its right, a word beginning with its given name, whatever order the page's words are read in: a
// copy mark over the seat lines put its word between the two and the given name first (gen-59-192's
// "直子 様 copy 関" for "関 直子 様" printed whole on one line), which the page's text in reading
// order did not spell.
TEST(NamesPrintedWhole, ANameOnOneLineByItsWordsPlacesWhateverTheirReadingOrder) {
    const QString name = u"関 直子"_s;
    struct LineCase {
        const char* what;
        PdfWord second;
        bool whole;
    };
    // The surname's word at 11 points; a blank of 2 points before the given name.
    const PdfWord surname{u"関"_s, 189, 853, 197.6, 864};
    const PdfWord copy{u"copy"_s, 146, 852, 182, 871};
    const LineCase cases[] = {
        {"the given name next to the surname", {u"直子"_s, 199.5, 853, 216.7, 864}, true},
        {"with the honorific in its word", {u"直子様"_s, 199.5, 853, 229, 864}, true},
        {"a column further right", {u"直子"_s, 307, 853, 324, 864}, false},
        {"left of the surname", {u"直子"_s, 160, 853, 177, 864}, false},
        {"on the line below", {u"直子"_s, 199.5, 866, 216.7, 877}, false},
        {"the given name cut", {u"直"_s, 199.5, 853, 208, 864}, false},
    };
    for (const LineCase& c : cases) {
        PdfPage page;
        page.words << c.second << copy << surname;
        EXPECT_EQ(printdemos::printsOnOneLine(name, page), c.whole) << c.what;
        EXPECT_EQ(printdemos::printsInPlace(name, page), c.whole) << c.what;
    }
}

} // namespace
