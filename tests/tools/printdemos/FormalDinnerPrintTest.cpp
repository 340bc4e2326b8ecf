// The formal-dinner arrangement's seat-input sheet and place cards, made by its window's
// 「席次入力シート」 over the wedding demo's tables and printed by LibreOffice as the standard
// sheet prints: every word at 6 points or more, the guests' names at 8 (16 on the cards), every
// table on one page, no "###" and no blank page.

#include "PrintedPages.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/FormalDinnerCommand.h"
#include "install/DemoEvents.h"
#include "tools/printdemos/GuestNames.h"
#include "workbook/binding/SheetNames.h"

#include <QSet>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace testing_pages {
namespace {

const QString kWedding = u"Demo-婚礼-配列型.xlsx"_s;

const install::DemoEvent& weddingDemo() {
    return demoEvent(kWedding);
}

// The pages on which the guests of each table print, by the given names no other guest has.
std::map<int, QSet<int>> tablePages(const PrintedPages& printed) {
    std::map<QString, int> given;
    for (const install::DemoGuest& guest : weddingDemo().guests)
        if (guest.table > 0 && guest.name.givenName.size() >= 2)
            given[guest.name.givenName] = given.contains(guest.name.givenName) ? 0 : guest.table;
    std::map<int, QSet<int>> pages;
    for (const testsupport::PdfPage& page : printed.pages)
        for (const testsupport::PdfWord& word : page.words) {
            const auto found = given.find(word.text);
            if (found != given.end() && found->second > 0)
                pages[found->second].insert(page.number);
        }
    return pages;
}

printdemos::NameWords namesOf(const PrintedPages& printed) {
    return printdemos::nameWords(printed.pages, printdemos::guestNameParts(weddingDemo()));
}

int hashesOf(const PrintedPages& printed) {
    int hashes = 0;
    for (const testsupport::PdfPage& page : printed.pages)
        hashes += page.hashes();
    return hashes;
}

class FormalDinnerPrint : public PrintedPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(FormalDinnerPrint, TheSeatInputSheetAndThePlaceCardsReadOnPagesOfWholeTables) {
    auto session = demoSession(kWedding);
    benchmarks::ProgramSession& s = *session;
    // The main window's design, with the case's design code.
    s.commands.design.design = GetParam();
    app::wiring::WindowlessFormalDinner windowless(s.state, s.commands, {});
    tableplan::FormalDinner& formal = windowless.formalDinner();
    ASSERT_TRUE(formal.load());
    ASSERT_EQ(formal.tableCount(), 8) << "the demo's tables on the formal-dinner grid";
    s.planner.answer(ui::Answer::Ok);
    formal.generateSeatSheet();
    formal.end();
    ASSERT_TRUE(s.planner.warnings.isEmpty()) << s.planner.warnings.join(u'\n').toStdString();

    // Each sheet with the size its names print at least at.
    for (const auto& [sheet, namePoints] :
         {std::pair{binding::names::kSekiji, 8.0}, std::pair{binding::names::kSekifuda, 16.0}}) {
        SCOPED_TRACE(sheet.toString().toStdString());
        const PrintedPages printed = print(s, sheet.toString());
        ASSERT_FALSE(printed.pages.isEmpty());
        EXPECT_EQ(printed.wordsUnderType(6), 0)
            << "the smallest " << printed.smallestTypeSize() << " pt";
        const printdemos::NameWords names = namesOf(printed);
        EXPECT_EQ(names.under(namePoints), 0) << "of " << names.count << " names";
        EXPECT_GT(names.count, 0);
        EXPECT_EQ(hashesOf(printed), 0);
        EXPECT_EQ(printed.blankPages(), 0);
        const std::map<int, QSet<int>> pages = tablePages(printed);
        EXPECT_GE(pages.size(), 5u) << "the tables with a guest whose given name no other has";
        for (const auto& [table, on] : pages)
            EXPECT_EQ(on.size(), 1) << "table " << table << " is parted by a page edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, FormalDinnerPrint, ::testing::Values(0, 1, 11, 4),
                         [](const ::testing::TestParamInfo<int>& design) {
                             return "design" + std::to_string(design.param);
                         });

} // namespace
} // namespace testing_pages
