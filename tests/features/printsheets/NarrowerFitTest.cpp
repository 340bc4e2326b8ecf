// A chart of one page's tables allows for LibreOffice's narrower fit of its shrinking texts once
// its scale is chosen: a text that reads at its least size only by the page fitting's estimate
// takes more lines at that size, where the pages stay as many (decisions.md, "A chart of one
// page's tables allows for the narrower fit once its scale is chosen").

#include "features/printsheets/NarrowerFit.h"

#include "workbook/printing/PrintedPage.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// A sheet whose B2:F2 shows a text that shrinks to fit, at 36 points, as a chart's seat line.
class NarrowerFit : public ::testing::Test {
protected:
    NarrowerFit() {
        book = app.addWorkbook();
        sheet = book->sheet(1);
        sheet->columns(u"A:AD"_s).setColumnWidth(4);
        sheet->rows(u"1:30"_s).setRowHeight(20);
        xl::Range line = sheet->range(u"B2:F2"_s);
        line.merge();
        line.setShrinkToFit(true);
        sheet->range(u"B2"_s).font().setSize(36);
    }

    // The least size a text prints at, before the scale, at kZoom.
    static double least(bool name) {
        return kSizeMargin *
               (name ? printing::kSmallestNamePoints : printing::kSmallestPrintedPoints) * 100 /
               kZoom;
    }

    // The one-line size of `text` in B2:F2 as the page fitting estimates it, over `least`.
    double fitOver(const QString& text, bool name) const {
        return oneLineSize(*sheet, kLine, text) / least(name);
    }

    static constexpr int kZoom = 25;
    static constexpr xl::Rect kLine{2, 2, 2, 6};
    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> sheet;
    const std::vector<xl::Rect> blocks{{1, 1, 30, 30}};
};

TEST_F(NarrowerFit, ATextReadingOnlyByTheEstimateTakesMoreLinesAtItsLeastSize) {
    enum class Then {
        Wraps,       // more lines at its least size
        Shrinks,     // as it stood
        KeepsItsSize // its one line at the estimated size, no longer shrinking
    };
    struct Case {
        const char* what;
        QString text;
        bool name;
        double over; // the estimate's one-line size over the least size, the columns made so
        Then then;
    };
    const Case cases[] = {
        {"a name that reads only by the estimate, its name whole on its first line",
         u"山田 山田  様"_s, true, 1.05, Then::Wraps},
        {"a name whose line reads in the narrower room", u"山田 山田  様"_s, true, 1.2,
         Then::Shrinks},
        // Changed 2026-12-30: such a name breaks after its surname (it kept its line at 7.7
        // points); one without that blank keeps its line at the estimated size (it shrank).
        {"a name that fills its line, its surname and given name each whole on a line",
         u"山田山田山田 山田"_s, true, 1.05, Then::Wraps},
        {"a name without a blank that fills its line: it would break inside the name",
         u"山田山田山田山田"_s, true, 1.05, Then::KeepsItsSize},
        {"a title that reads only by the estimate", u"営業部長代理兼務"_s, false, 1.05,
         Then::Wraps},
        {"a title the estimate puts under its least size: the scale's choice wraps it",
         u"営業部長代理兼務"_s, false, 0.9, Then::Shrinks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xl::Range cell = sheet->range(u"B2"_s);
        cell.setValue(c.text);
        cell.setShrinkToFit(true);
        cell.setWrapText(false);
        cell.font().setSize(36);
        sheet->rows(u"2:2"_s).setRowHeight(20);
        double width = 4;
        for (int i = 0; i < 4; ++i) {
            sheet->columns(u"B:F"_s).setColumnWidth(width);
            width *= c.over / fitOver(c.text, c.name);
        }
        sheet->columns(u"B:F"_s).setColumnWidth(width);
        ASSERT_NEAR(fitOver(c.text, c.name), c.over, 0.02);
        const std::vector<xl::Rect> names =
            c.name ? std::vector<xl::Rect>{kLine} : std::vector<xl::Rect>{};
        int refits = 0;
        const NarrowerFitResult fit = allowForNarrowerFit(
            *sheet, shownTexts(*sheet, blocks), names, kZoom, [](int) { return std::size_t(1); },
            [&](const std::vector<ShownText>&) { return ++refits, kZoom; });
        EXPECT_EQ(fit.zoom, kZoom);
        EXPECT_EQ(refits, 0);
        // A later choice of the scale (the chart's, once its drawings stand) keeps the lines.
        ASSERT_EQ(fit.texts.size(), 1U);
        const bool wraps = c.then == Then::Wraps;
        EXPECT_EQ(fit.texts.front().shrinkSlack, wraps ? kNarrowerFitSlack : 1.0);
        EXPECT_EQ(cell.wrapText(), wraps);
        EXPECT_EQ(cell.shrinkToFit(), c.then == Then::Shrinks);
        if (c.then == Then::Shrinks) {
            EXPECT_EQ(cell.font().size(), 36);
        }
        if (c.then == Then::KeepsItsSize) {
            EXPECT_GE(cell.font().size(), least(c.name));
            EXPECT_LE(cell.font().size(), oneLineSize(*sheet, kLine, c.text));
            EXPECT_EQ(sheet->rowHeight(2), 20);
        }
        if (!wraps)
            continue;
        const double size = cell.font().size();
        EXPECT_GE(size, least(c.name));
        EXPECT_LT(size, least(c.name) + 0.5);
        EXPECT_GE(sheet->rowHeight(2), 2 * size) << "the row holds two lines";
    }
}

// Where the lines cost a page at the scale chosen, the scale is chosen again with the texts that
// need them allowing for the narrower room (and only those); where that costs a page too, no row
// or line changes, and the text keeps its one line at the size the estimate gives it (changed
// 2026-12-30: it shrank as before, and printed under its least size).
TEST_F(NarrowerFit, WhereTheLinesCostAPageTheScaleIsChosenAgainOrNothingChanges) {
    xl::Range cell = sheet->range(u"B2"_s);
    cell.setValue(u"山田 山田  様"_s);
    sheet->range(u"B10"_s).setValue(u"山"_s);
    sheet->columns(u"B:F"_s).setColumnWidth(4 * 1.05 / fitOver(cell.text(), true));
    ASSERT_GE(fitOver(cell.text(), true), 1.0);
    ASSERT_LT(fitOver(cell.text(), true), kNarrowerFitSlack);
    const std::vector<ShownText> texts = shownTexts(*sheet, blocks);
    ASSERT_EQ(texts.size(), 2U);
    for (const bool refitHolds : {true, false}) {
        SCOPED_TRACE(refitHolds);
        std::vector<double> slacks;
        // The texts' rows grown cost a page at the scale chosen; the scale chosen again, 20,
        // holds the sheet on one page, or not.
        const auto pages = [&](int zoom) {
            const bool grown = sheet->rowHeight(2) > 20;
            return std::size_t(zoom == kZoom ? (grown ? 2 : 1) : (refitHolds ? 1 : 2));
        };
        const NarrowerFitResult fit = allowForNarrowerFit(
            *sheet, texts, {kLine}, kZoom, pages, [&](const std::vector<ShownText>& allowing) {
                for (const ShownText& t : allowing)
                    slacks.push_back(t.shrinkSlack);
                EXPECT_FALSE(cell.wrapText()) << "chosen again from the cells as they stood";
                return 20;
            });
        EXPECT_EQ(slacks, (std::vector<double>{kNarrowerFitSlack, 1.0}));
        EXPECT_EQ(fit.zoom, refitHolds ? 20 : kZoom);
        // The texts a later choice of the scale takes: those chosen with, or as they were.
        std::vector<double> returned;
        for (const ShownText& t : fit.texts)
            returned.push_back(t.shrinkSlack);
        EXPECT_EQ(returned, refitHolds ? (std::vector<double>{kNarrowerFitSlack, 1.0})
                                       : (std::vector<double>{1.0, 1.0}));
        EXPECT_EQ(cell.shrinkToFit(), refitHolds);
        EXPECT_FALSE(cell.wrapText());
        if (refitHolds) {
            EXPECT_EQ(cell.font().size(), 36);
        } else {
            EXPECT_GE(cell.font().size(), least(true));
            EXPECT_LE(cell.font().size(), oneLineSize(*sheet, kLine, cell.text()));
        }
        EXPECT_EQ(sheet->rowHeight(2), 20);
    }
}

// Where the lines of every such text cost a page even at the scale chosen again, each text takes
// its lines where they alone cost no page, the one printing furthest under its least size first:
// gen-31-97's one page printed eight titles at 5.8 points, none taking its lines, where a row or
// two had room for them. Changed 2026-12-30: the names went first, whatever their fit, and took
// the room gen-71-156's two titles (5.8 points) needed from names printing at 8.
TEST_F(NarrowerFit, WhereAllTheLinesCostAPageEachTakesItsOwnWhereThatCostsNone) {
    // A title in B2:F2 and a name in H4:L4, each reading at its least size only by the estimate.
    xl::Range title = sheet->range(u"B2"_s);
    title.setValue(u"営業部長代理兼務"_s);
    xl::Range nameLine = sheet->range(u"H4:L4"_s);
    nameLine.merge();
    xl::Range name = sheet->range(u"H4"_s);
    name.setValue(u"山田 山田  様"_s);
    const xl::Rect nameArea{4, 8, 4, 12};
    const auto fitOverIn = [&](const xl::Rect& area, const QString& text, bool isName) {
        return oneLineSize(*sheet, area, text) / least(isName);
    };
    struct Case {
        double titleOver; // the estimate's one-line size over the least size
        double nameOver;
        bool nameFirst;
    };
    for (const Case& c : {Case{1.08, 1.03, true}, Case{1.03, 1.08, false}}) {
        SCOPED_TRACE(c.nameFirst ? "the name prints smaller" : "the title prints smaller");
        for (xl::Range cell : {title, nameLine}) {
            cell.setShrinkToFit(true);
            cell.setWrapText(false);
        }
        title.font().setSize(36);
        name.font().setSize(36);
        sheet->rows(u"1:30"_s).setRowHeight(20);
        for (const auto& [area, columns, text, isName, over] :
             {std::tuple{kLine, u"B:F"_s, title.text(), false, c.titleOver},
              std::tuple{nameArea, u"H:L"_s, name.text(), true, c.nameOver}}) {
            double width = 4;
            for (int i = 0; i < 4; ++i) {
                sheet->columns(columns).setColumnWidth(width);
                width *= over / fitOverIn(area, text, isName);
            }
            sheet->columns(columns).setColumnWidth(width);
            ASSERT_NEAR(fitOverIn(area, text, isName), over, 0.01);
        }
        const std::vector<ShownText> texts = shownTexts(*sheet, blocks);
        ASSERT_EQ(texts.size(), 2U);
        // One row grown holds the page at the scale chosen, two do not; the scale chosen again,
        // 20, takes two pages.
        const auto pages = [&](int zoom) {
            const bool bothGrown = sheet->rowHeight(2) > 20 && sheet->rowHeight(4) > 20;
            return std::size_t(zoom != kZoom || bothGrown ? 2 : 1);
        };
        const NarrowerFitResult fit =
            allowForNarrowerFit(*sheet, texts, {nameArea}, kZoom, pages,
                                [](const std::vector<ShownText>&) { return 20; });
        EXPECT_EQ(fit.zoom, kZoom);
        xl::Range first = c.nameFirst ? name : title;
        xl::Range second = c.nameFirst ? title : name;
        const int firstRow = c.nameFirst ? 4 : 2;
        EXPECT_TRUE(first.wrapText()) << "the text printing smaller takes its lines first";
        EXPECT_GE(first.font().size(), least(c.nameFirst));
        EXPECT_GT(sheet->rowHeight(firstRow), 20);
        EXPECT_FALSE(second.wrapText()) << "the other's lines would cost a page";
        EXPECT_FALSE(second.shrinkToFit()) << "it keeps its one line at the estimated size";
        EXPECT_GE(second.font().size(), least(!c.nameFirst));
        EXPECT_LE(second.font().size(),
                  oneLineSize(*sheet, c.nameFirst ? kLine : nameArea, second.text()));
        EXPECT_EQ(sheet->rowHeight(6 - firstRow), 20);
        // A later choice of the scale keeps the first's lines, and the other's one line.
        std::vector<double> slacks;
        for (const ShownText& t : fit.texts)
            slacks.push_back(t.text == first.text() ? t.shrinkSlack : -t.shrinkSlack);
        const std::vector<double> expected = c.nameFirst
                                                 ? std::vector<double>{-1.0, kNarrowerFitSlack}
                                                 : std::vector<double>{kNarrowerFitSlack, -1.0};
        EXPECT_EQ(slacks, expected);
    }
}

// Where the scale is chosen again, lower, a text that read in the narrower room at the scale
// before may read at the lower one only by the estimate: it takes its lines too, where they cost
// no page (gen-71-156's titles at 5.8 points on the chart's page at 27 %, chosen again from 30 %).
TEST_F(NarrowerFit, AtTheScaleChosenAgainTheTextsReadingOnlyByTheEstimateTakeTheirLines) {
    constexpr int kChosen = 22;
    // A name in B2:F2 reading only by the estimate at kZoom; a title in H4:L4 reading in the
    // narrower room at kZoom, and only by the estimate at kChosen.
    xl::Range name = sheet->range(u"B2"_s);
    name.setValue(u"山田 山田  様"_s);
    xl::Range titleLine = sheet->range(u"H4:L4"_s);
    titleLine.merge();
    titleLine.setShrinkToFit(true);
    xl::Range title = sheet->range(u"H4"_s);
    title.font().setSize(36);
    title.setValue(u"営業部長代理兼務"_s);
    const xl::Rect titleArea{4, 8, 4, 12};
    for (const auto& [area, columns, text, isName, over] :
         {std::tuple{kLine, u"B:F"_s, name.text(), true, 1.05},
          std::tuple{titleArea, u"H:L"_s, title.text(), false, 1.2}}) {
        double width = 4;
        for (int i = 0; i < 4; ++i) {
            sheet->columns(columns).setColumnWidth(width);
            width *= over / (oneLineSize(*sheet, area, text) / least(isName));
        }
        sheet->columns(columns).setColumnWidth(width);
        ASSERT_NEAR(oneLineSize(*sheet, area, text) / least(isName), over, 0.02);
    }
    const double titleOverAtChosen =
        oneLineSize(*sheet, titleArea, title.text()) / least(false) * kChosen / kZoom;
    ASSERT_GE(titleOverAtChosen, 1.0);
    ASSERT_LT(titleOverAtChosen, kNarrowerFitSlack);
    // The name's row grown costs a page at kZoom; at kChosen the sheet holds one page whatever
    // its rows.
    const auto pages = [&](int zoom) {
        return std::size_t(zoom == kZoom && sheet->rowHeight(2) > 20 ? 2 : 1);
    };
    const NarrowerFitResult fit =
        allowForNarrowerFit(*sheet, shownTexts(*sheet, blocks), {kLine}, kZoom, pages,
                            [](const std::vector<ShownText>&) { return kChosen; });
    EXPECT_EQ(fit.zoom, kChosen);
    EXPECT_TRUE(title.wrapText());
    EXPECT_FALSE(title.shrinkToFit());
    EXPECT_GE(title.font().size(), kSizeMargin * printing::kSmallestPrintedPoints * 100 / kChosen);
    EXPECT_GT(sheet->rowHeight(4), 20);
    // A later choice of the scale keeps the title's lines and the name's allowance.
    ASSERT_EQ(fit.texts.size(), 2U);
    for (const ShownText& t : fit.texts)
        EXPECT_EQ(t.shrinkSlack, kNarrowerFitSlack) << t.text.toStdString();
}

// A sheet of several pages places its drawings after, which may part its pages anew: its texts
// keep their lines.
TEST_F(NarrowerFit, ASheetOfSeveralPagesKeepsItsLines) {
    xl::Range cell = sheet->range(u"B2"_s);
    cell.setValue(u"山田 山田  様"_s);
    sheet->columns(u"B:F"_s).setColumnWidth(4 * 1.05 / fitOver(cell.text(), true));
    const NarrowerFitResult fit = allowForNarrowerFit(
        *sheet, shownTexts(*sheet, blocks), {kLine}, kZoom, [](int) { return std::size_t(3); },
        [](const std::vector<ShownText>&) { return 10; });
    EXPECT_EQ(fit.zoom, kZoom);
    EXPECT_EQ(fit.texts.front().shrinkSlack, 1.0);
    EXPECT_TRUE(cell.shrinkToFit());
    EXPECT_EQ(cell.font().size(), 36);
}

// A line of the sides form, merged over the rows its text takes, reads only by the estimate
// (gen-59-169: 長宗我部 喜三郎 printed at 7.7 points, shrinking on one line of two rows' room): it
// takes its lines at its least size in its rows, none of which grows, where they hold them; else it
// keeps its one line at the size the estimate gives it (decisions.md, "A chart of one page's tables
// allows for the narrower fit once its scale is chosen", amended 2026-12-30).
TEST_F(NarrowerFit, ANameHeldByItsMergedRowsTakesItsLinesInThem) {
    struct Case {
        const char* what;
        double rowHeight; // each of rows 2 to 5
        bool wraps;
    };
    const Case cases[] = {
        {"four rows of 25 points hold two lines of 33 points", 25, true},
        {"four rows of 20 points hold one", 20, false},
    };
    sheet->range(u"B2:F2"_s).unmerge();
    xl::Range line = sheet->range(u"B2:F5"_s);
    line.merge();
    line.setShrinkToFit(true);
    const xl::Rect held{2, 2, 5, 6};
    xl::Range cell = sheet->range(u"B2"_s);
    cell.setValue(u"長宗我部 喜三郎"_s);
    double width = 4;
    for (int i = 0; i < 4; ++i) {
        sheet->columns(u"B:F"_s).setColumnWidth(width);
        width *= 1.05 / fitOver(cell.text(), true);
    }
    sheet->columns(u"B:F"_s).setColumnWidth(width);
    ASSERT_GE(fitOver(cell.text(), true), 1.0);
    ASSERT_LT(fitOver(cell.text(), true), kNarrowerFitSlack);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cell.setShrinkToFit(true);
        cell.setWrapText(false);
        cell.font().setSize(36);
        sheet->rows(u"2:5"_s).setRowHeight(c.rowHeight);
        std::vector<ShownText> texts = shownTexts(*sheet, blocks);
        ASSERT_EQ(texts.size(), 1U);
        ASSERT_EQ(texts.front().area, held);
        texts.front().heldByItsRows = true;
        const NarrowerFitResult fit = allowForNarrowerFit(
            *sheet, texts, {held}, kZoom, [](int) { return std::size_t(1); },
            [](const std::vector<ShownText>&) { return kZoom; });
        EXPECT_EQ(fit.zoom, kZoom);
        EXPECT_EQ(fit.texts.front().shrinkSlack, c.wraps ? kNarrowerFitSlack : 1.0);
        EXPECT_EQ(cell.wrapText(), c.wraps);
        EXPECT_FALSE(cell.shrinkToFit());
        EXPECT_GE(cell.font().size(), least(true));
        for (int row = 2; row <= 5; ++row)
            EXPECT_EQ(sheet->rowHeight(row), c.rowHeight) << row;
    }
}

} // namespace
} // namespace printsheets
