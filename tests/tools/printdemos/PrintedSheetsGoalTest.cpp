// What a planner holds on paper, on the wedding demo and the banquet of 200 tables: each event is
// taken through the commands that make its printed sheets (③, ⑥, ⑧, ④: tools/printdemos'
// SheetCommands) and each printed sheet is printed by LibreOffice to a PDF of its own, whose
// pages are measured (tests/support/PdfMeasures.h). Every sheet a planner prints is read on
// paper: no word under 6 pt, the guests' names on the chart, the serving table and the gift order
// at 8 pt or more, the place cards' names at 16 pt or more (a card is read across a table), no
// number printed as "###", no blank page, and a small wedding's chart filling its one page.
//
// The events are printed once (PrintedSheetsGoalMain.cpp: `--print`, which ctest runs first as
// the fixture printed_sheets) into the test folder, and each test reads their PDFs.

#include "PrintedEvents.h"
#include "support/PdfMeasures.h"
#include "tools/printdemos/PrintedSheets.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

using namespace Qt::StringLiterals;
using printdemos::SheetKind;

namespace {

using testing_printed::kBanquet;
using testing_printed::kWedding;
using testing_printed::PrintedSheet;

struct GoalEvent {
    const char* label;
    QString name;
};

void PrintTo(const GoalEvent& event, std::ostream* out) {
    *out << event.label;
}

class PrintedSheetsGoal : public ::testing::TestWithParam<GoalEvent> {
protected:
    void SetUp() override {
        if (!testing_printed::toolsAvailable())
            GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
        sheets = &testing_printed::printedSheets(event());
        ASSERT_FALSE(sheets->empty()) << "nothing printed";
    }

    const QString& event() const { return GetParam().name; }

    const PrintedSheet* sheetOfKind(SheetKind kind) const {
        for (const PrintedSheet& s : *sheets)
            if (s.kind == kind)
                return &s;
        return nullptr;
    }

    const std::vector<PrintedSheet>* sheets = nullptr;
};

// How a sheet printed, for the report of a failed goal.
std::string printedAs(const PrintedSheet& sheet) {
    int words = 0, small = 0;
    for (const testsupport::PdfPage& page : sheet.pages) {
        words += int(page.words.size());
        small += page.wordsUnderType(6);
    }
    return (u"%1: %2 pages, %3 words, %4 under 6 pt, median %5 pt"_s.arg(sheet.name)
                .arg(sheet.pages.size())
                .arg(words)
                .arg(small)
                .arg(testsupport::medianTypeSize(sheet.pages), 0, 'f', 1))
        .toStdString();
}

TEST_P(PrintedSheetsGoal, TheCommandsMakeEverySheetAPlannerPrintsWithoutAWarning) {
    std::set<SheetKind> kinds;
    for (const PrintedSheet& s : *sheets)
        kinds.insert(s.kind);
    for (SheetKind kind :
         {SheetKind::GuestList, SheetKind::SeatInput, SheetKind::Chart, SheetKind::Serving,
          SheetKind::GiftOrder, SheetKind::PlaceCards, SheetKind::Layout, SheetKind::Totals,
          SheetKind::Roster, SheetKind::RunningOrder})
        EXPECT_TRUE(kinds.contains(kind)) << "no printed sheet of kind " << int(kind);
    EXPECT_EQ(testing_printed::warnings(event()), QStringList())
        << testing_printed::warnings(event()).join(u'\n').toStdString();
}

TEST_P(PrintedSheetsGoal, NoSheetAPlannerPrintsPrintsAWordUnderSixPoints) {
    for (const PrintedSheet& s : *sheets) {
        int small = 0;
        for (const testsupport::PdfPage& page : s.pages)
            small += page.wordsUnderType(6);
        EXPECT_EQ(small, 0) << printedAs(s);
    }
}

// The chart and the serving table name every guest; the gift order is a table of products and
// gift combinations, and any name it prints reads as well.
TEST_P(PrintedSheetsGoal, TheGuestsNamesOnTheChartServingTableAndGiftOrderPrintAtEightPoints) {
    const QStringList nameParts = testing_printed::guestNameParts(event());
    for (SheetKind kind : {SheetKind::Chart, SheetKind::Serving, SheetKind::GiftOrder}) {
        const PrintedSheet* s = sheetOfKind(kind);
        ASSERT_NE(s, nullptr) << "no printed sheet of kind " << int(kind);
        const printdemos::NameWords names = testing_printed::nameWords(*s, nameParts);
        if (kind != SheetKind::GiftOrder) {
            EXPECT_GT(names.count, 0) << s->name.toStdString() << " prints no guest's name";
        }
        // The goal is 8 pt type (a word box of 10.4 pt).
        EXPECT_EQ(names.under(8), 0)
            << s->name.toStdString() << ": " << names.under(8) << " of " << names.count
            << " names under 8 pt, median " << names.median() << " pt";
    }
}

TEST_P(PrintedSheetsGoal, ThePlaceCardsPrintTheGuestsNamesAtSixteenPoints) {
    const PrintedSheet* cards = sheetOfKind(SheetKind::PlaceCards);
    ASSERT_NE(cards, nullptr);
    const printdemos::NameWords names =
        testing_printed::nameWords(*cards, testing_printed::guestNameParts(event()));
    EXPECT_GT(names.count, 0) << "the place cards print no guest's name";
    EXPECT_EQ(names.under(16), 0) << names.under(16) << " of " << names.count
                                  << " names under 16 pt, median " << names.median() << " pt";
}

// A title or a header that its margin clips prints its text for poppler and no ink for the
// reader: the words of every page's head print ink.
TEST_P(PrintedSheetsGoal, TheTitlesAndHeadersOfEveryPagePrintInk) {
    for (const PrintedSheet& s : *sheets) {
        QStringList uninked;
        for (const testsupport::PdfPage& page : s.pages)
            for (const testsupport::PdfWord& word : page.headWordsWithoutInk())
                uninked << u"page %1: %2"_s.arg(page.number).arg(word.text);
        EXPECT_TRUE(uninked.isEmpty())
            << s.name.toStdString() << ": " << uninked.join(u", "_s).toStdString();
    }
}

TEST_P(PrintedSheetsGoal, NoSheetPrintsANumberAsHashes) {
    for (const PrintedSheet& s : *sheets) {
        int hashes = 0;
        for (const testsupport::PdfPage& page : s.pages)
            hashes += page.hashes();
        EXPECT_EQ(hashes, 0) << s.name.toStdString();
    }
}

TEST_P(PrintedSheetsGoal, NoSheetPrintsABlankPage) {
    for (const PrintedSheet& s : *sheets) {
        QList<int> blank;
        for (const testsupport::PdfPage& page : s.pages)
            if (page.blank())
                blank << page.number;
        EXPECT_EQ(blank, QList<int>())
            << s.name.toStdString() << " of " << s.pages.size() << " pages";
    }
}

INSTANTIATE_TEST_SUITE_P(Events, PrintedSheetsGoal,
                         ::testing::Values(GoalEvent{"Wedding", kWedding},
                                           GoalEvent{"Banquet", kBanquet}),
                         [](const ::testing::TestParamInfo<GoalEvent>& goal) {
                             return std::string(goal.param.label);
                         });

// The wedding demo's eight tables: its chart on one page, which it fills.
TEST(PrintedSheetsGoalOfTheSmallWedding, TheChartPrintsOnOnePageThatItsInkSpansHalfOf) {
    if (!testing_printed::toolsAvailable())
        GTEST_SKIP() << "LibreOffice or poppler's tools are not installed";
    const std::vector<PrintedSheet>& sheets = testing_printed::printedSheets(kWedding);
    const auto chart = std::find_if(sheets.begin(), sheets.end(), [](const PrintedSheet& s) {
        return s.kind == SheetKind::Chart;
    });
    ASSERT_NE(chart, sheets.end());
    ASSERT_FALSE(chart->pages.isEmpty());
    EXPECT_EQ(chart->pages.size(), 1);
    EXPECT_GE(chart->pages.front().inkSpan, 0.5)
        << "the ink spans " << chart->pages.front().inkSpan * 100 << " % of the page";
}

} // namespace
