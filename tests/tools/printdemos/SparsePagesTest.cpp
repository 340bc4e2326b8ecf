// Which printed pages count as sparse: under a quarter of the page used, and fitting in the room
// the page before leaves (the sheet's fullest page being the measure of a full page).

#include "tools/printdemos/PrintVerdicts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace
