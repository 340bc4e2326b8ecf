// The formal-dinner arrangement's seat-input sheet and place cards, made by its window's
// 「席次入力シート」 over the wedding demo's tables and printed by LibreOffice as the standard
// sheet prints: every word at 6 points or more, the guests' names at 8 (16 on the cards), every
// table on one page, no "###" and no blank page.

#include "GuestNames.h"
#include "PrintedPages.h"
#include "app/wiring/ArrangementDialog.h"
#include "app/wiring/FormalDinnerCommand.h"
#include "install/DemoEvents.h"
#include "workbook/binding/SheetNames.h"

#include <QSet>
#include <map>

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

testsupport::NameWords namesOf(const PrintedPages& printed) {
    return testsupport::nameWords(printed.pages, testsupport::guestNameParts(weddingDemo()));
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
    tableplan::FormalDinnerCollaborators c;
    c.buildSeatSheet = seatsheet::formalDinnerSeatSheet(
        s.state.bindings, s.state.sheetPasswords, s.commands.arrangement, [&s] {
            // The main window's design, with the case's design code.
            seatsheet::SeatSheetSettings settings =
                app::wiring::seatSheetSettings(s.state, s.commands);
            settings.designCode = GetParam();
            return settings;
        });
    tableplan::FormalDinner formal(s.state.bindings, s.commands.arrangement, c);
    ASSERT_TRUE(formal.load());
    ASSERT_EQ(formal.tableCount(), 8) << "the demo's tables on the formal-dinner grid";
    s.planner.answer(ui::Answer::Ok);
    formal.generateSeatSheet();
    formal.end();
    ASSERT_TRUE(s.planner.warnings.isEmpty()) << s.planner.warnings.join(u'\n').toStdString();

    const PrintedPages seats = print(s, workbook::names::kSekiji.toString());
    ASSERT_FALSE(seats.pages.isEmpty());
    EXPECT_EQ(seats.wordsUnder(6), 0) << "the smallest " << seats.smallest() << " pt";
    const testsupport::NameWords seatNames = namesOf(seats);
    EXPECT_EQ(seatNames.under(8), 0) << "of " << seatNames.count << " names";
    EXPECT_GT(seatNames.count, 0);
    EXPECT_EQ(hashesOf(seats), 0);
    EXPECT_EQ(seats.blankPages(), 0);
    const std::map<int, QSet<int>> pages = tablePages(seats);
    EXPECT_GE(pages.size(), 5u) << "the tables with a guest whose given name no other has";
    for (const auto& [table, on] : pages)
        EXPECT_EQ(on.size(), 1) << "table " << table << " is cut by a page edge";

    const PrintedPages cards = print(s, workbook::names::kSekifuda.toString());
    ASSERT_FALSE(cards.pages.isEmpty());
    EXPECT_EQ(cards.wordsUnder(6), 0) << "the smallest " << cards.smallest() << " pt";
    const testsupport::NameWords cardNames = namesOf(cards);
    EXPECT_EQ(cardNames.under(16), 0) << "of " << cardNames.count << " names";
    EXPECT_GT(cardNames.count, 0);
    EXPECT_EQ(hashesOf(cards), 0);
    EXPECT_EQ(cards.blankPages(), 0);
    for (const auto& [table, on] : tablePages(cards))
        EXPECT_EQ(on.size(), 1) << "the cards of table " << table << " are parted";
}

INSTANTIATE_TEST_SUITE_P(Designs, FormalDinnerPrint, ::testing::Values(0, 1, 11, 4),
                         [](const ::testing::TestParamInfo<int>& design) {
                             return "design" + std::to_string(design.param);
                         });

} // namespace
} // namespace testing_pages
