// The serving table's and the gift order's summaries on demo events after ⑥ and ⑧: each figure
// they link from "7.集計表" is the dish or gift line it is meant to be, the symbol over the number
// of attending guests who have it, counted here from the guest list itself.

#include "PrintedPages.h"
#include "support/InstalledWorkbooks.h"
#include "tools/printdemos/SheetCommands.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace n = binding::names;

namespace testing_pages {
namespace {

// The attending guests (reception "○" or any ceremony entry) whose guest-list field under the
// workbook name `field` is `symbol`.
int attendingWith(xl::Workbook& book, const QString& field, const QString& symbol) {
    const xl::Range values = book.names().find(field)->refersToRange();
    const xl::Range attends = book.names().find(u"出欠"_s)->refersToRange();
    const xl::Range ceremony = book.names().find(u"挙式"_s)->refersToRange();
    xl::Worksheet& guests = values.worksheet();
    int count = 0;
    for (int row = values.row() + 1; row < values.row() + values.rowCount(); ++row) {
        const bool attending = guests.cells(row, attends.column()).value().toString() == u"○" ||
                               !guests.cells(row, ceremony.column()).value().toString().isEmpty();
        if (attending && guests.cells(row, values.column()).value().toString() == symbol)
            ++count;
    }
    return count;
}

class SummaryLinks : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        session = demoSession(QString::fromUtf8(GetParam()));
        QDir().mkpath(reports.path());
        printdemos::makePrintedSheets(*session, printdemos::Road::Standard, reports.path());
    }

    xl::Worksheet& sheet(QStringView name) const {
        return *session->edited().sheet(name.toString());
    }

    std::unique_ptr<benchmarks::ProgramSession> session;
    QTemporaryDir reports;
};

// M4:V7: the dish symbols 1 to 10 over their counts, the gift symbols 1 to 10 over theirs, each
// the cell of "7.集計表" it links; a count of 0 shows nothing (the block's number format "#").
TEST_P(SummaryLinks, TheServingTableShowsEachDishAndGiftSymbolOverItsAttendingGuests) {
    xl::Workbook& book = session->edited();
    xl::Worksheet& summary = sheet(n::kSyukei);
    xl::Worksheet& settings = sheet(n::kShikijo);
    xl::Worksheet& serving = sheet(n::kHaizen);
    int symbolsSet = 0;
    for (const bool gifts : {false, true}) {
        const int summaryRow = gifts ? 30 : 15;
        const int settingsRow = gifts ? 20 : 3;
        const int servingRow = gifts ? 6 : 4;
        const QString field = gifts ? u"一覧引出物"_s : u"一覧料理"_s;
        for (int line = 1; line <= 10; ++line) {
            const QString symbol = settings.cells(settingsRow + line, 2).value().toString();
            xl::Range symbolCell = summary.cells(summaryRow + line, 20);
            xl::Range countCell = summary.cells(summaryRow + line, 21);
            const std::string where = (gifts ? "gift " : "dish ") + std::to_string(line);
            EXPECT_EQ(symbolCell.value().toString(), symbol) << where;
            if (!symbol.isEmpty()) {
                ++symbolsSet;
                EXPECT_EQ(countCell.value().number(), attendingWith(book, field, symbol)) << where;
            }
            xl::Range shownSymbol = serving.cells(servingRow, 12 + line);
            xl::Range shownCount = serving.cells(servingRow + 1, 12 + line);
            EXPECT_EQ(shownSymbol.text(), symbolCell.text()) << where;
            EXPECT_EQ(shownCount.value(), countCell.value()) << where;
            const double count = countCell.value().number();
            EXPECT_EQ(shownCount.text(), count == 0 ? QString() : QString::number(count)) << where;
        }
    }
    EXPECT_GT(symbolsSet, 0) << "the demo sets no dish or gift symbol";
}

// The tables' blocks: a guest without a dish or gift, whose look-up gives 0, shows nothing.
TEST_P(SummaryLinks, TheServingTablePrintsNoZeroForAGuestWithoutADishOrGift) {
    // Guests without a gift: the first ten guests after the principals.
    const xl::Range gifts = session->edited().names().find(u"一覧引出物"_s)->refersToRange();
    xl::Worksheet& guests = gifts.worksheet();
    guests.unprotect(
        testsupport::installedSheetPasswords().password(installation::SheetRole::GuestLists));
    guests
        .range(guests.cells(gifts.row() + 5, gifts.column()),
               guests.cells(gifts.row() + 14, gifts.column()))
        .clearContents();
    xl::Worksheet& serving = sheet(n::kHaizen);
    const xl::Range used = serving.usedRange();
    int zeros = 0;
    for (int row = 10; row < used.row() + used.rowCount(); ++row)
        for (int column = 1; column < used.column() + used.columnCount(); ++column) {
            const xl::Range cell = serving.cells(row, column);
            if (cell.value().isNumber() && cell.value().number() == 0) {
                ++zeros;
                EXPECT_EQ(cell.text(), QString())
                    << serving.cells(row, column).address(false, false).toStdString();
            }
        }
    EXPECT_GT(zeros, 0) << "no seat shows a guest without a gift";
}

// The gift order: each combination row is the gift set of "7.集計表" with the number of attending
// guests who receive it in W; the product totals in P34:V34 add up those numbers for every set
// that holds the product column's item; product rows without a product show no "0".
TEST_P(SummaryLinks, TheGiftOrderShowsEachSetWithItsGuestsAndTotalsTheItemsToOrder) {
    xl::Workbook& book = session->edited();
    xl::Worksheet& summary = sheet(n::kSyukei);
    xl::Worksheet& settings = sheet(n::kShikijo);
    xl::Worksheet& order = sheet(n::kHikiOrder);
    double items[7] = {};
    for (int set = 1; set <= 10; ++set) {
        const int row = 3 + set;
        const std::string where = "set " + std::to_string(set);
        // As printed: a link to an empty item cell gives 0, which shows as the empty cell.
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(order.cells(row, 13 + j).text(), summary.cells(6 + set, 6 + j).text())
                << where << " column " << j;
        const QString symbol = settings.cells(20 + set, 2).value().toString();
        const double guests = order.cells(row, 23).value().number();
        if (!symbol.isEmpty()) {
            EXPECT_EQ(guests, attendingWith(book, u"一覧引出物"_s, symbol)) << where;
        }
        EXPECT_EQ(guests, summary.cells(6 + set, 7).value().number()) << where;
        for (int j = 0; j < 7; ++j)
            if (!summary.cells(6 + set, 9 + j).value().toString().isEmpty())
                items[j] += guests;
    }
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(order.cells(34, 16 + j).value().number(), items[j]) << "item column " << j + 1;
    for (int product = 1; product <= 30; ++product) {
        const QString name = summary.cells(25 + product, 11).value().toString();
        EXPECT_EQ(order.cells(3 + product, 3).text(), name) << "product " << product;
    }
}

INSTANTIATE_TEST_SUITE_P(WeddingDemos, SummaryLinks,
                         ::testing::Values("Demo-婚礼-配列型.xlsx", "Demo-婚礼-連結サンプル.xlsx"),
                         [](const ::testing::TestParamInfo<const char*>& demo) {
                             return std::string(demo.index == 0 ? "GridWedding" : "LinkedWedding");
                         });

} // namespace
} // namespace testing_pages
