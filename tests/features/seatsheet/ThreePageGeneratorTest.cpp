// The three pages of the 27-column layout: every table's block stands on its page's sheet under
// its name, equal to the standard generator's block of the same table; each page in use gets its
// head band at columns of its own; a failure ends the run before its closing.

#include "ThreePageFixture.h"
#include "workbook/seatblocks/GeometryRecord.h"
#include "workbook/tables/ArrangementGrid.h"
#include "workbook/tables/SeatIdCopy.h"
#include "workbook/tables/TableStore.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
namespace record = seatblocks::record;
using seatblocks::BlockGeometry;
using seatblocks::LinkType;
using seatblocks::TableLink;

namespace seatsheet::testing {
namespace {

SheetSettings pageSettings(int design, int seats) {
    SheetSettings settings;
    settings.designCode = design;
    settings.seatsPerTable = seats;
    return settings;
}

QString referenceOf(xl::Workbook& book, const QString& name) {
    const xl::Name* found = book.names().find(name);
    return found ? found->refersToR1C1() : QString();
}

// Golden addresses --------------------------------------------------------------------------------

struct Golden {
    const char* what;
    int design;
    int seats;
    std::vector<ArrangedTable> tables;
    bool headTable;
    QString name;
    // Holds the sheet as well as the cells, so a block at the right address on the wrong page does
    // not match.
    QString reference;
};

// Grid columns are 26 sheet columns apart, so the second part of table 3 starts at column 3 + 26 =
// 29. With nine grid columns the title starts at 9 * 13 - 19 = 98; with three the head table
// starts at 3 * 13 - 19 + 10 = 30, whatever the nine columns of page 2.
TEST_F(ThreePageFixture, BlocksHeadTableAndTitleStandAtTheirGoldenAddresses) {
    const std::vector<Golden> goldens{
        {"two-row table 7 at grid row 1, column 1 of page 1",
         11,
         8,
         {{1, {2, 2, false}, {}, 1},
          {2, {1, 1, false}, {}, 2},
          {3, {1, 2, false}, {}, 2},
          {4, {1, 1, false}, {}, 3},
          {5, {2, 1, false}, {}, 3},
          {6, {3, 2, false}, {}, 1},
          {7, {1, 1, false}, {}, 1}},
         false,
         u"TblArea7"_s,
         u"='3.席次入力'!R19C3:R41C27"_s},
        {"second part of table 3, side by side at grid row 2 of page 2",
         1,
         6,
         {{1, {1, 1, false}, {}, 1},
          {2, {1, 2, false}, {}, 1},
          {3, {2, 1, false}, {LinkType::Across, 2}, 2}},
         false,
         u"TblArea3.2"_s,
         u"='3.席次入力(P2)'!R32C29:R43C53"_s},
        {"head table of page 1 with three grid columns",
         1,
         8,
         {{1, {1, 1, false}, {}, 1}, {2, {1, 3, false}, {}, 1}, {3, {1, 9, false}, {}, 2}},
         true,
         u"高砂"_s,
         u"='3.席次入力'!R6C30:R17C52"_s},
        {"title of page 1 with nine grid columns, design 13",
         13,
         8,
         {{1, {1, 1, false}, {}, 1}, {2, {1, 9, false}, {}, 1}, {3, {1, 2, false}, {}, 3}},
         false,
         u"式名タイトル３"_s,
         u"='3.席次入力'!R3C98:R4C140"_s},
    };
    // All cases run in one workbook, one after the other, so each has to come out right on top of
    // what the case before it left.
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(golden.what);
        SheetSettings settings = pageSettings(golden.design, golden.seats);
        settings.headTable = golden.headTable;
        generatePages(golden.tables, settings);
        EXPECT_EQ(referenceOf(*event, golden.name), golden.reference);
    }
}

// Every page, design and link against the standard generator -------------------------------------

struct PageCase {
    int page;
    int design;
    TableLink link;
};

// Three pages, four designs and five links make 60 cases.
std::vector<PageCase> pageCases() {
    std::vector<PageCase> cases;
    for (int page : {1, 2, 3})
        for (int design : {0, 1, 11, 4})
            for (TableLink link :
                 {TableLink{}, TableLink{LinkType::Across, 2}, TableLink{LinkType::Across, 3},
                  TableLink{LinkType::Across, 4}, TableLink{LinkType::Down, 2}})
                cases.push_back({page, design, link});
    return cases;
}

class ThreePageCase : public ThreePageFixture, public ::testing::WithParamInterface<PageCase> {};

// Runs both generators on the same guests in the same workbook: the standard one first, whose
// blocks of table 1 are kept as text, then the three-page one, whose blocks are compared with them
// part by part.
TEST_P(ThreePageCase, TheBlockStandsOnItsPageSheetAsTheStandardGeneratorBuildsIt) {
    const PageCase c = GetParam();
    // Spreads the reading-row setting and the template set over the cases without multiplying
    // them. The same design and link on the next page is 17 further: an odd step flips the reading
    // row, and as 17 is no multiple of 3 the template set can change too.
    const int index = c.page * 17 + c.design * 5 + c.link.count * 3 + int(c.link.type);
    SheetSettings settings = pageSettings(c.design, 8);
    settings.readingRow = index % 2 == 0;
    settings.templateSet = index % 3 == 0 ? 2 : 1;
    const BlockGeometry geometry(c.design, 8, settings.readingRow);
    std::vector<Guest> guests;
    // The seat count takes the link into account, so the linked parts have guests to show as well.
    // Table 1's IDs start at 101 and stay clear of guest 7 at table 2.
    for (int seat = 1; seat <= geometry.seatsOfTable(c.link); ++seat) {
        storeGuest(1, seat, double(100 + seat));
        guests.push_back({100 + seat, u"客"_s, {}, {}, {}, {}, {}});
    }
    guests.push_back({7, u"七"_s, {}, {}, {}, {}, {}});
    addGuests(guests);
    storeGuest(2, 1, 7.0);
    // Table 1 in grid column 2, clear of the single-column rule on every page.
    const std::vector<ArrangedTable> tables{{1, {1, 2, false}, c.link, c.page},
                                            {2, {2 + c.link.tablesStacked(), 1, false}, {}, 1}};

    const SheetPlan standard = generate(tables, settings);
    // The texts must be taken before the second run, which clears the seat-input sheet and draws
    // it anew.
    std::vector<std::vector<std::string>> expected;
    for (const PartPlan& part : standard.parts)
        if (part.table == 1)
            expected.push_back(blockCells(*sheets.seatInput, part));

    const SheetPlan plan = generatePages(tables, settings);
    std::size_t k = 0;
    for (const PartPlan& part : plan.parts) {
        if (part.table != 1)
            continue;
        SCOPED_TRACE(part.name.toStdString());
        ASSERT_EQ(part.page, c.page);
        EXPECT_EQ(referenceOf(*event, part.name),
                  part.refersToR1C1(settings.pageSheetName(c.page)));
        EXPECT_EQ(&event->names().find(part.name)->refersToRange().worksheet(), &page(c.page));
        // Stops before an index past the end if the new plan has more parts; the check after the
        // loop catches fewer.
        ASSERT_LT(k, expected.size());
        EXPECT_EQ(blockCells(page(c.page), part), expected[k++]);
        // Nothing of the table stands on the other pages.
        for (int other = 1; other <= 3; ++other) {
            if (other == c.page)
                continue;
            // Table 2 is on page 1 in every case, but in grid column 1 and a lower row, so it does
            // not cover the probed cell.
            EXPECT_TRUE(
                page(other).cellValue(part.origin.row + 2, part.origin.column + 1).isEmpty())
                << "page " << other;
        }
    }
    EXPECT_EQ(k, expected.size());
    // Row 10 holds a table's guest count in column 22 + its number: table 1 in W, table 2 with its
    // one guest in X.
    EXPECT_EQ(sheets.summary->range(u"W10").value().number(), geometry.seatsOfTable(c.link));
    EXPECT_EQ(sheets.summary->range(u"X10").value().number(), 1);
}

// Googletest wants each name once and made of plain letters and digits; the link's type and count
// keep the cases of a page and design apart, as in Page2Design11Across3.
std::string pageCaseName(const ::testing::TestParamInfo<PageCase>& info) {
    const PageCase& c = info.param;
    const char* link = c.link.type == LinkType::Single   ? "Single"
                       : c.link.type == LinkType::Across ? "Across"
                                                         : "Down";
    return "Page" + std::to_string(c.page) + "Design" + std::to_string(c.design) + link +
           std::to_string(c.link.count);
}

INSTANTIATE_TEST_SUITE_P(PagesDesignsAndLinks, ThreePageCase, ::testing::ValuesIn(pageCases()),
                         pageCaseName);

// The head band ----------------------------------------------------------------------------------

TEST_F(ThreePageFixture, OnlyThePagesInUseGetTheHeadBandEachAtItsOwnColumns) {
    SheetSettings settings = pageSettings(1, 8);
    settings.headTable = true;
    // Page 1 one grid column wide, page 2 two, page 3 five: titles at 17, 17 and 46, head tables at
    // 27, 27 and 56, gift summaries (normal width) at 52, 52 and 111.
    generatePages({{1, {1, 1, false}, {}, 1},
                   {2, {1, 2, false}, {}, 2},
                   {3, {1, 5, false}, {}, 3},
                   {4, {2, 1, false}, {}, 3}},
                  settings);
    struct Band {
        int title;
        int headTable;
        int gift;
    };
    // The title stands at 13 times the page's grid columns less 19, but not left of 17: five
    // columns give 46, while one and two would give -6 and 7. The head table follows 10 columns
    // further.
    const Band bands[] = {{17, 27, 52}, {17, 27, 52}, {46, 56, 111}};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        xl::Worksheet& sheet = page(p);
        const Band& band = bands[p - 1];
        EXPECT_EQ(formula(sheet, 3, band.title), "=タイトル３");
        EXPECT_EQ(formula(sheet, 7, band.headTable + 7), "=新郎姓&\"　\"&新郎名");
        EXPECT_EQ(formula(sheet, 6, 19), "=INDEX(料理集計,1,1)");
        EXPECT_EQ(formula(sheet, 6, band.gift), "=INDEX(引出物集計,1,1)");
        // The head table's counts are page 1's block, pasted with it.
        EXPECT_EQ(formula(sheet, 17, band.headTable + 12),
                  "=COUNTA(新郎姓,新婦姓,媒酌人姓,媒酌令夫人姓)");
    }
    // The deadline box, the guidance and the names stay with page 1.
    EXPECT_EQ(referenceOf(*event, u"高砂"_s), u"='3.席次入力'!R6C27:R17C49"_s);
    // Both names point at page 1, although the other two pages were given a title and a head table
    // in the same run.
    EXPECT_EQ(referenceOf(*event, u"式名タイトル３"_s), u"='3.席次入力'!R3C17:R4C59"_s);
    EXPECT_EQ(formula(page(1), 7, 9), "=挙式日");
    EXPECT_EQ(formula(page(2), 7, 9), "");
    EXPECT_TRUE(formula(page(1), 3, 3).starts_with("=IF(締日警告"));
    EXPECT_EQ(formula(page(3), 3, 3), "");

    // A later run on page 1 alone leaves the page sheets without a band.
    generatePages({{1, {1, 1, false}, {}, 1}, {2, {1, 4, false}, {}, 1}}, settings);
    for (int p = 2; p <= 3; ++p) {
        SCOPED_TRACE(p);
        xl::Worksheet& sheet = page(p);
        // The used range limits the search to cells that can hold anything. Row 1 is left out, and
        // row 2 is looked at even when the range ends above it.
        const xl::Range used = sheet.usedRange();
        for (int row = 2; row <= std::max(used.rect().bottom, 2); ++row)
            for (int column = 1; column <= used.rect().right; ++column)
                ASSERT_EQ(formula(sheet, row, column), "") << "R" << row << "C" << column;
    }
    // Four grid columns on page 1 give 4 * 13 - 19 = 33, so the title has moved there from column
    // 17.
    EXPECT_EQ(formula(page(1), 3, 4 * 13 - 19), "=タイトル３");
}

// In banquet mode the later pages keep the wedding captions and the principals' count, while the
// adults' row comes with page 1's block.
TEST_F(ThreePageFixture, LaterPagesCopyTheHeadTableWithTheWeddingCaptionsAndCount) {
    SheetSettings settings = pageSettings(1, 8);
    settings.headTable = true;
    settings.banquetMode = true;
    generatePages({{1, {1, 1, false}, {}, 1}, {2, {1, 1, false}, {}, 2}}, settings);
    // Column of the head table on a page one grid column wide; the offsets below count from it,
    // and AK is 27 + 10.
    constexpr int x = 27;
    EXPECT_TRUE(formula(page(1), 7, x + 1).starts_with("=IF('2.招待者一覧'!"));
    EXPECT_EQ(formula(page(2), 7, x + 1), "=IF(RC[2]=\"　\",\"\",媒酌人表記 & \"人\")");
    EXPECT_EQ(formula(page(2), 7, x + 5), formula(page(1), 7, x + 5));
    EXPECT_EQ(formula(page(2), 17, x + 12), "=COUNTA(新郎姓,新婦姓,媒酌人姓,媒酌令夫人姓)");
    EXPECT_EQ(value(page(2), u"AK16").toString(), u"大人："_s);
    EXPECT_EQ(formula(page(2), 6, x), formula(page(1), 6, x)) << "the first dish count";
}

TEST_F(ThreePageFixture, PageOnesWidestColumnOnAShiftedRowShiftsEveryPagesBand) {
    SheetSettings settings = pageSettings(13, 8);
    // Page 1 reaches grid column 9; a page-3 table in column 9 stands on a shifted row.
    const SheetPlan plan = generatePages(
        {{1, {1, 9, false}, {}, 1}, {2, {1, 4, false}, {}, 2}, {3, {3, 9, true}, {}, 3}}, settings);
    // 13 is half a grid column. The flag set by page 3's table counts for page 1 as well, whose
    // own table is not shifted: the title goes from 98 to 111.
    EXPECT_EQ(plan.fixed.shiftColumns, 13);
    EXPECT_EQ(referenceOf(*event, u"式名タイトル３"_s), u"='3.席次入力'!R3C111:R4C153"_s);
    // Page 2's own table is not on a shifted row, and its title still moves, from 33 to 46.
    EXPECT_EQ(formula(page(2), 3, 4 * 13 - 19 + 13), "=タイトル３");
}

// The place-card page takes its settings row from the widest link across among page 1's tables:
// a link of four on page 2 leaves it at page 1's one table.
TEST(ThreePagePlanTest, ThePlaceCardPageFollowsTheWidestLinkOnPageOne) {
    const SheetSettings settings = pageSettings(1, 8);
    const PageColumns pages{{4, 4, 1}, 0, 2};
    const SheetPlan wideOnTwo = planPages(
        {{1, {1, 1, false}, {}, 1}, {2, {1, 1, false}, {LinkType::Across, 4}, 2}}, pages, settings);
    EXPECT_EQ(wideOnTwo.maxPartsAcross, 1);
    const SheetPlan wideOnOne = planPages({{1, {1, 1, false}, {LinkType::Across, 2}, 1},
                                           {2, {1, 1, false}, {LinkType::Across, 4}, 2}},
                                          pages, settings);
    // Two from table 1, though page 2 has a link of four in this plan as well.
    EXPECT_EQ(wideOnOne.maxPartsAcross, 2);
}

// The summary sheet
// --------------------------------------------------------------------------------

TEST_F(ThreePageFixture, UnusedGiftSlotsAndInitialsNeverReachTheSummarySheet) {
    // Slots are numbered from 1: slot 2 has an empty symbol and slots 4 and up have none, so both
    // kinds of unused slot occur.
    choices.giftSymbols = {u"A"_s, QString(), u"C"_s};
    choices.dishSymbols = {u"和"_s};
    choices.initials = true;
    addGuests({{1, u"新郎"_s, u"田中"_s, {}, u"和"_s, u"A"_s, {}},
               {2, u"新婦"_s, u"佐藤"_s, {}, u"和"_s, u"C"_s, {}},
               {3, u"友人"_s, u"鈴木"_s, {}, u"和"_s, u"A"_s, {}}});
    // The second design runs on the summary sheet filled by the first, so leftovers of that run
    // would show as well.
    for (int design : {1, 11}) {
        SCOPED_TRACE(design);
        // Puts one guest at seat 1 of each table, the guest's number equal to the table's; the
        // other seats get nobody, also in the second part of table 2.
        for (int table = 1; table <= 3; ++table)
            storeGuest(table, 1, double(table));
        generatePages({{1, {1, 1, false}, {}, 1},
                       {2, {1, 2, false}, {LinkType::Across, 2}, 2},
                       {3, {2, 1, false}, {}, 3}},
                      pageSettings(design, 8));
        for (int table = 1; table <= 3; ++table) {
            SCOPED_TRACE(table);
            const int column = table + 22;
            const auto gift = [&](int slot) {
                return sheets.summary->cells(30 + slot, column).value();
            };
            // Tables 1 and 3 have gift A and table 2 has gift C, so just one of the two slots
            // counts the table's one guest.
            EXPECT_EQ(gift(1).number() + gift(3).number(), 1);
            for (int slot : {2, 4, 5, 10})
                EXPECT_TRUE(gift(slot).isEmpty() || gift(slot).number() == 0) << slot;
            EXPECT_EQ(sheets.summary->cells(42, column).value().number(), 1);
            EXPECT_EQ(sheets.summary->cells(16, column).value().number(), 1);
            EXPECT_EQ(sheets.summary->cells(26, column).value().number(), 1);
            EXPECT_EQ(sheets.summary->cells(10, column).value().number(), 1);
            // No symbol or initial, only counts.
            for (int row = 8; row <= 42; ++row) {
                // A formula may yield an empty text; any other text would be a symbol or an
                // initial that reached the sheet.
                const xl::Value shown = sheets.summary->cells(row, column).value();
                EXPECT_TRUE(shown.isEmpty() || shown.isNumber() || shown.toString().isEmpty())
                    << "R" << row << ": " << shown.toString().toStdString();
            }
        }
    }
}

// The seat-ID collection
// ---------------------------------------------------------------------------

// Tables of the three pages in the same grid cell: only the sheet of each block's name tells
// their seats apart.
TEST_F(ThreePageFixture, TheSeatIdCollectionReadsEveryGuestOfEveryPageOnce) {
    const SheetSettings settings = pageSettings(11, 4);
    const std::vector<ArrangedTable> tables{{1, {1, 1, false}, {}, 1},
                                            {2, {1, 1, false}, {LinkType::Across, 2}, 2},
                                            {3, {1, 1, false}, {LinkType::Down, 2}, 3}};
    // Has to match the design and seat count of the settings, as the seats are located with it
    // after the run too.
    const BlockGeometry geometry(11, 4, false);
    std::vector<Guest> guests;
    for (const ArrangedTable& t : tables)
        for (int seat = 1; seat <= geometry.seatsOfTable(t.link); ++seat) {
            // The ID tells table and seat, as 23 for seat 3 of table 2. It stays unique while no
            // table has more than ten seats: seat 11 of table 1 would be 21, the same as seat 1 of
            // table 2.
            storeGuest(t.number, seat, double(10 * t.number + seat));
            guests.push_back({10 * t.number + seat, u"客"_s, {}, {}, {}, {}, {}});
        }
    addGuests(guests);
    generatePages(tables, settings);

    tables::TableStore store(sheets.tableAttributes);
    tables::ArrangementGrid grid;
    grid.load({{1, tables::LinkType::Single, 1},
               {2, tables::LinkType::Across, 2},
               {3, tables::LinkType::Down, 2}},
              std::vector<bool>(15, false));
    // Empties the stored seats first; without this the last loop could find the IDs stored before
    // the run and pass without any copying.
    for (const ArrangedTable& t : tables)
        for (int seat = 1; seat <= geometry.seatsOfTable(t.link); ++seat)
            store.setSeat(t.number, seat, xl::Value());
    EXPECT_EQ(tables::copySeatIds(*sheets.seatInput, tables::RecordedSeatBlocks(*event, geometry),
                                  grid, store),
              3);
    for (const ArrangedTable& t : tables)
        for (int seat = 1; seat <= geometry.seatsOfTable(t.link); ++seat)
            EXPECT_EQ(store.seat(t.number, seat).toString(), QString::number(10 * t.number + seat))
                << "table " << t.number << " seat " << seat;
}

// What a run clears before it builds ------------------------------------------------------------

int unlockedCells(xl::Worksheet& sheet, const xl::Rect& area) {
    int open = 0;
    for (int row = area.top; row <= area.bottom; ++row)
        for (int column = area.left; column <= area.right; ++column)
            open += !sheet.cells(row, column).locked();
    return open;
}

// The 27-column layout empties its seat-input sheets from B2 (column A stays), opens only
// "3.席次入力" to the user, and clears the place cards to the last cell an earlier run used,
// beyond column M too. Its cards start in column A, whose old guest-number formulas are cleared
// as well (a mend: the original cleared from B5 and left them beside the new cards).
TEST_F(ThreePageFixture, AGenerationClearsItsSheetsAsTheThreePageLayoutDoes) {
    // Row 300 lies far below the blocks of one table a page, so whatever is gone there was cleared
    // and not drawn over.
    for (int p = 1; p <= 3; ++p) {
        page(p).range(u"A300"_s).setValue(u"列A"_s);
        xl::Range old = page(p).range(u"E300"_s);
        old.setValue(u"古い"_s);
        // Unlocked on all three pages at the start, so a cell found locked afterwards was locked
        // by the run.
        old.setLocked(false);
    }
    xl::Worksheet& cards = *sheets.placeCards;
    cards.range(u"P40"_s).setValue(u"古い札"_s);
    cards.range(u"A60"_s).setFormula(u"=1+1"_s);

    // One unlinked table a page, all of the same design and seats, so the first part's count of
    // open cells can serve as the measure for the others.
    const SheetPlan plan = generatePages(
        {{1, {1, 1, false}, {}, 1}, {2, {1, 1, false}, {}, 2}, {3, {1, 1, false}, {}, 3}},
        pageSettings(11, 8));

    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(value(page(p), u"A300").toString(), u"列A"_s) << "page " << p;
        EXPECT_TRUE(value(page(p), u"E300").isEmpty()) << "page " << p;
    }
    EXPECT_FALSE(page(1).range(u"E300"_s).locked()) << "the seat-input sheet is opened";
    EXPECT_TRUE(page(2).range(u"E300"_s).locked()) << "the page sheets stay locked";
    EXPECT_TRUE(page(3).range(u"E300"_s).locked());
    EXPECT_TRUE(value(cards, u"P40").isEmpty()) << "beyond column M";
    EXPECT_FALSE(cards.range(u"A60"_s).hasFormula());
    // The blocks bring their own open cells to every page.
    for (const PartPlan& part : plan.parts)
        EXPECT_EQ(unlockedCells(page(part.page), part.area),
                  unlockedCells(page(1), plan.parts[0].area))
            << "table " << part.table;
}

// Failures ----------------------------------------------------------------------------------------

TEST_F(ThreePageFixture, AFailureInTheTableLoopEndsTheRunBeforeItsClosing) {
    // Runs inside the generator with the number of the table at hand; throwing from it stands for
    // a failure in the middle of the loop.
    onTable = [](int table) {
        if (table == 2)
            xl::fail(xl::ErrorNumber::SubscriptOutOfRange, u"injected"_s);
    };
    EXPECT_THROW(
        generatePages(
            {{1, {1, 1, false}, {}, 1}, {2, {1, 2, false}, {}, 2}, {3, {1, 1, false}, {}, 3}},
            pageSettings(1, 8)),
        xl::Error);
    // The callback comes after the table's block has been named, so table 2 still has its name.
    EXPECT_TRUE(event->names().find(u"TblArea2"_s)) << "drawn before the failure";
    EXPECT_FALSE(event->names().find(u"TblArea3"_s)) << "no table after the failure";
    // Cell C3 shows the progress text with the last table's number until the closing puts the
    // deadline formula there.
    EXPECT_EQ(formula(page(1), 3, 3), "　テーブル描画中！　→　2") << "no deadline formula";
    EXPECT_TRUE(
        sheets.tableAttributes->cells(record::kRow, record::kDesignColumn).value().isEmpty())
        << "no geometry record";
}

TEST_F(ThreePageFixture, AFillerThatCannotWriteEndsTheRunAtItsTable) {
    xl::ProtectOptions full;
    full.password = u"other"_s;
    // Protected with a password other than the one the fixture uses for the templates, the sheet
    // refuses the run's writes.
    sheets.placeCards->protect(full); // the place cards of table 1 cannot be written
    EXPECT_THROW(
        generatePages({{1, {1, 1, false}, {}, 2}, {2, {1, 2, false}, {}, 3}}, pageSettings(11, 8)),
        xl::Error);
    // Table 1 is drawn and named before its cards are written; table 2 is never named.
    EXPECT_TRUE(event->names().find(u"TblArea1"_s));
    EXPECT_FALSE(event->names().find(u"TblArea2"_s));
    EXPECT_FALSE(formula(page(1), 3, 3).starts_with("=IF(締日警告"));
}

TEST_F(ThreePageFixture, ATableOnNoPageOfTheLayoutGetsNoBlockAndTheOthersAreBuilt) {
    // The fixture stores pages 0 and 4 as they are and clamps just the choice of the
    // rightmost-column cell, so the generator does meet page numbers outside 1 to 3.
    const SheetPlan plan = generatePages({{1, {1, 1, false}, {}, 1},
                                          {2, {1, 2, false}, {}, 0},
                                          {3, {1, 3, false}, {}, 4},
                                          {4, {1, 1, false}, {}, 2}},
                                         pageSettings(11, 8));
    std::vector<int> tables;
    for (const PartPlan& part : plan.parts)
        tables.push_back(part.table);
    EXPECT_EQ(tables, (std::vector<int>{1, 4}));
    EXPECT_TRUE(event->names().find(u"TblArea1"_s));
    EXPECT_FALSE(event->names().find(u"TblArea2"_s)) << "page 0";
    EXPECT_FALSE(event->names().find(u"TblArea3"_s)) << "page 4";
    EXPECT_TRUE(event->names().find(u"TblArea4"_s));
}

TEST_F(ThreePageFixture, AMissingPageSheetFailsBeforeAnythingIsCleared) {
    // A mark that clearing the seat-input sheet would remove, read again at the very end.
    page(1).range(u"C30").setValue(u"earlier"_s);
    const SheetSettings settings = pageSettings(1, 8);
    const std::vector<ArrangedTable> tables{{1, {1, 1, false}, {}, 1}, {2, {1, 2, false}, {}, 3}};
    EventSheets bare = sheets;
    bare.laterPages = {};
    // Built by hand, since generatePages would supply the page sheets that have to be missing
    // here.
    ThreePageGenerator missing(bare, TemplateSheet(kanri, kPassword.toString()), choices);
    EXPECT_THROW(missing.generate(tables, {{1, 2, 2}, 0, 3}, settings), std::invalid_argument)
        << "the page sheets were never looked up";
    // Grid row 0 stands for a missing one. The table is left unshifted, as the flag's column is
    // computed from the row.
    storeArrangement({{1, {0, 1, false}, {}, 1}});
    EXPECT_THROW(readPagedTables(tables::TableStore(sheets.tableAttributes), 1),
                 std::invalid_argument)
        << "a table without its grid row";
    EXPECT_EQ(value(page(1), u"C30").toString(), u"earlier"_s);
}

} // namespace
} // namespace seatsheet::testing
