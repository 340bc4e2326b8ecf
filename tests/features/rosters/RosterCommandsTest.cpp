#include "RosterFixture.h"
#include "support/VenueTableNames.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/guests/GuestListNames.h"
#include "workbook/guests/RosterFormulas.h"
#include "workbook/printing/PrintedPage.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using namespace binding::names;

namespace rosters::testing {
namespace {

QString text(const xl::Value& v) {
    return v.isText() ? v.text() : QString();
}

// The page on which a side's first entry stands, for a groom side of n listed guests.
int secondSidePage(int firstSideGuests, int entriesPerPage) {
    return firstSideGuests / entriesPerPage + 2;
}

TEST_F(RosterTest, ReceptionRosterPagesEachSideWithItsHeadings) {
    for (const int groom : {0, 1, 35, 36}) {
        SCOPED_TRACE(groom);
        guestCount = 0;
        sheet(kSyoutai).range(u"A4:AJ200").clear();
        addSide(1, groom, u"新郎側"_s);
        addSide(101, 2, u"新婦側"_s);
        controller().receptionRoster();
        xl::Worksheet& roster = sheet(kUketsuke);
        EXPECT_EQ(text(roster.cellValue(3, 6)), u"（ご新郎側－１）"_s);
        const int page = secondSidePage(groom, 35);
        const int top = (page - 1) * 45;
        EXPECT_EQ(text(roster.cellValue(top + 3, 6)), u"（ご新婦側－１）"_s);
        EXPECT_EQ(roster.cellValue(top + 10, 1).number(), 1);
        EXPECT_EQ(roster.cellValue(top + 10, 3).number(), 101);
        EXPECT_EQ(roster.cellValue(top + 10, 4).number(), 1010) << "the template's formula";
        EXPECT_EQ(text(roster.cellValue(top + 45, 1)), u"以上"_s);
        if (groom == 35) {
            EXPECT_EQ(text(roster.cellValue(45 + 3, 6)), u"（ご新郎側－２）"_s);
        }
        if (groom == 36) {
            EXPECT_EQ(roster.cellValue(55, 1).number(), 36);
            EXPECT_EQ(roster.cellValue(55, 3).number(), 36);
        }
        EXPECT_TRUE(roster.cellValue(top + 12, 3).isEmpty());
        EXPECT_EQ(view.progress, u"完了！！"_s);
        const QList<int> order = guestNumbersInOrder();
        EXPECT_EQ(order.size(), groom + 2);
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        unprotectAll();
    }
}

// The rows at which the roster's printed pages start after the first.
QList<int> pageBreakRows(xl::Worksheet& roster) {
    QList<int> rows;
    xl::PageBreaks breaks = roster.hPageBreaks();
    for (int i = 1; i <= breaks.count(); ++i)
        rows.append(breaks.location(i).row());
    return rows;
}

// Each page the command adds prints on a page of its own, and a rebuild with fewer pages keeps
// no break of the pages it removed. (The page breaks are this program's own; see
// docs/decisions.md.)
TEST_F(RosterTest, EveryAddedRosterPageStartsAPrintedPageAndARebuildDropsTheOldBreaks) {
    addSide(1, 36, u"新郎側"_s);
    addSide(101, 2, u"新婦側"_s);
    controller().receptionRoster();
    EXPECT_EQ(pageBreakRows(sheet(kUketsuke)), (QList<int>{46, 91}));
    unprotectAll();
    guestCount = 0;
    sheet(kSyoutai).range(u"A4:AJ200").clear();
    addSide(1, 2, u"新郎側"_s);
    addSide(101, 2, u"新婦側"_s);
    controller().receptionRoster();
    EXPECT_EQ(pageBreakRows(sheet(kUketsuke)), (QList<int>{46}));
}

TEST_F(RosterTest, ReceptionRosterHeadsEachKanaRowOncePerSide) {
    const struct {
        int number;
        QString reading;
        QString side;
    } guests[] = {{1, u"かとう"_s, u"新郎側"_s},
                  {2, u"あべ"_s, u"新郎側"_s},
                  {3, u"がもう"_s, u"新郎側"_s},
                  {4, u"ーの"_s, u"新郎側"_s},
                  {5, u"かわい"_s, u"新婦側"_s}};
    for (const auto& g : guests)
        addGuest(Guest(g.number, u"客%1"_s.arg(g.number), g.side, g.reading));
    controller().receptionRoster();
    xl::Worksheet& roster = sheet(kUketsuke);
    // Side 1 in reading order; the first guest of a kana row carries its heading.
    QMap<int, QString> headings;
    QList<int> listed;
    for (int row = 10; row < 14; ++row) {
        listed << int(roster.cellValue(row, 3).number());
        headings[listed.back()] = text(roster.cellValue(row, 2));
    }
    EXPECT_LT(listed.indexOf(2), listed.indexOf(1)) << "あべ before かとう";
    EXPECT_LT(listed.indexOf(1), listed.indexOf(3)) << "かとう before がもう";
    EXPECT_EQ(headings[2], u"ア"_s);
    EXPECT_EQ(headings[1], u"カ"_s);
    EXPECT_EQ(headings[3], QString()) << "がもう files under カ, already headed";
    EXPECT_EQ(headings[4], QString());
    EXPECT_EQ(text(roster.cellValue(45 + 10, 2)), u"カ"_s) << "marks restart on the second side";
}

TEST_F(RosterTest, ReceptionRosterLookupsShowTheirGuestsOnEveryPage) {
    // The list out of guest-number order, so that the build's restore moves its rows; the
    // pages' lookups read the whole list, as the installation's do.
    addSide(101, 3, u"新婦側"_s);
    addSide(1, 40, u"新郎側"_s);
    const guests::GuestColumns& c = settings.columns;
    guests::defineGuestListNames(*edited, c, c.firstRow() + guestCount - 1);
    const RosterLayout layout = rosterLayout(Roster::Reception, {});
    xl::Worksheet& roster = sheet(kUketsuke);
    for (int r = layout.firstEntryRow; r < layout.firstEntryRow + layout.entriesPerPage; ++r)
        roster.cells(r, layout.idColumn + 2).setFormulaR1C1(guests::plainLookupR1C1(2, c.name()));
    controller().receptionRoster();
    int entries = 0;
    for (int page = 0; page < 3; ++page)
        for (int line = 0; line < layout.entriesPerPage; ++line) {
            const int row = page * layout.pageLength + layout.firstEntryRow + line;
            const xl::Value guest = roster.cellValue(row, layout.idColumn);
            if (!guest.isNumber())
                continue;
            ++entries;
            EXPECT_EQ(text(roster.cellValue(row, layout.idColumn + 2)),
                      u"客%1"_s.arg(int(guest.number())))
                << "row " << row;
        }
    EXPECT_EQ(entries, 43);
    const QList<int> order = guestNumbersInOrder();
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(RosterTest, LodgingRosterTakesTheLayoutOfTheFormNumber) {
    for (const QString& form : {u"1"_s, u"200"_s, u"110"_s}) {
        const RosterLayout layout = rosterLayout(Roster::Lodging, form);
        for (const int groom : {0, 1, layout.entriesPerPage, layout.entriesPerPage + 1, 35, 36}) {
            SCOPED_TRACE(form.toStdString() + " " + std::to_string(groom));
            unprotectAll();
            useForm(form);
            guestCount = 0;
            sheet(kSyoutai).range(u"A4:AJ300").clear();
            addSide(1, groom, u"新郎側"_s, u"宿泊"_s);
            addGuest(Guest(60, u"泊まらない客"_s));
            addSide(101, 1, u"新婦側"_s, u"宿泊"_s);
            controller().lodgingRoster();
            xl::Worksheet& roster = sheet(kSyukuhaku);
            const int l = layout.pageLength;
            EXPECT_EQ(text(roster.cellValue(3, layout.headingColumn)), u"（ご新郎側－１）"_s);
            const int top = (secondSidePage(groom, layout.entriesPerPage) - 1) * l;
            EXPECT_EQ(text(roster.cellValue(top + 3, layout.headingColumn)), u"（ご新婦側－１）"_s);
            EXPECT_EQ(roster.cellValue(top + layout.firstEntryRow, 2).number(), 101);
            EXPECT_EQ(text(roster.cellValue(l, 1)), u"以上"_s)
                << "page 1's last row belongs to the template";
            EXPECT_FALSE(roster.range(layout.dateCell).formula().isEmpty());
            EXPECT_EQ(text(roster.range(layout.captionCell).value()), u"挙　式　日"_s);
            const xl::Range used = roster.usedRange();
            EXPECT_EQ(used.row() + used.rowCount() - 1, top + l) << "no page left from before";
        }
    }
}

// A reading, name or relationship wider than its cell printed cut at the cell's edge where the
// next cell holds a text: it shrinks to fit its own cell; one that fits, one that would print too
// small so, a centred text, a merged one, a number and the page's headings keep their size.
TEST_F(RosterTest, AnEntryTextWiderThanItsCellShrinksToFitIt) {
    const RosterLayout layout = rosterLayout(Roster::Lodging, u"1"_s);
    xl::Worksheet& roster = sheet(kSyukuhaku);
    const int first = layout.firstEntryRow;
    const int readingColumn = layout.idColumn + 2;
    roster.columns(readingColumn).setColumnWidth(16.625);
    roster.columns(readingColumn + 1).setColumnWidth(16.625);
    for (int r = first; r < first + layout.entriesPerPage; ++r) {
        // Nine full-width kana and a blank: wider than the 16.6 characters of the cell.
        roster.cells(r, readingColumn)
            .setFormulaR1C1(
                u"=IF(RC[-2]=1,\"カデノコウジ カオル\",IF(RC[-2]=2,\"モリ オサム\",IF(RC[-2]<>\"\",REPT(\"カ\",30),\"\")))"_s);
        roster.cells(r, readingColumn + 1).setFormulaR1C1(u"=IF(RC[-3]<>\"\",\"兼務\",\"\")"_s);
    }
    const int centred = first + 2, merged = first + 3;
    roster.cells(centred, readingColumn + 1).setLiteral(u"センタリングされた長い見出しです"_s);
    roster.cells(centred, readingColumn + 1).setHorizontalAlignment(xl::HAlign::Center);
    roster.range(roster.cells(merged, readingColumn + 1), roster.cells(merged, readingColumn + 2))
        .merge();
    roster.cells(merged, readingColumn + 1).setLiteral(u"結合された二つのセルに立つ長い文字"_s);
    addSide(1, 3, u"新郎側"_s, u"宿泊"_s);
    controller().lodgingRoster();
    ASSERT_EQ(roster.cellValue(first, layout.idColumn).number(), 1);
    EXPECT_TRUE(roster.cells(first, readingColumn).shrinkToFit()) << "the long reading";
    EXPECT_FALSE(roster.cells(first + 1, readingColumn).shrinkToFit()) << "a reading that fits";
    ASSERT_EQ(roster.cellValue(first + 2, layout.idColumn).number(), 3);
    EXPECT_FALSE(roster.cells(first + 2, readingColumn).shrinkToFit())
        << "thirty kana, which would shrink under the least printed size";
    EXPECT_FALSE(roster.cells(3, layout.headingColumn).shrinkToFit()) << "the side heading";
    EXPECT_FALSE(roster.cells(first, readingColumn + 1).shrinkToFit()) << "a short text";
    EXPECT_FALSE(roster.cells(centred, readingColumn + 1).shrinkToFit()) << "a centred text";
    EXPECT_FALSE(roster.cells(merged, readingColumn + 1).shrinkToFit()) << "a merged text";
    EXPECT_FALSE(roster.cells(first, layout.idColumn + 1).shrinkToFit()) << "a number";
}

// A reading too long to shrink readably in its cell ("ヒガシサンジョウイン キサブロウ4" printed cut
// at 4.4 points on a large event's lodging roster) widens its column as far as it then shrinks to
// the least printed size; the roster, fitted to its page's width, prints a little smaller, every
// entry still at that size or more. A reading that even so would not read (thirty kana) keeps
// its column's width and is cut as before, whether or not another one widens it (decisions.md:
// "A roster's entry text too long to shrink readably widens its column").
TEST_F(RosterTest, AReadingTooLongToShrinkReadablyWidensItsColumnAsFarAsItNeeds) {
    const RosterLayout layout = rosterLayout(Roster::Lodging, u"1"_s);
    xl::Worksheet& roster = sheet(kSyukuhaku);
    const int first = layout.firstEntryRow;
    const int readingColumn = layout.idColumn + 2;
    // The installed roster's columns and page: A4 portrait with 0.3-inch margins, fitted to one
    // page's width (78 %).
    const std::vector<double> installed{4.625, 5.625,  18.625, 16.625, 16.625,
                                        8.625, 12.625, 8.625,  8.625};
    for (std::size_t c = 0; c < installed.size(); ++c)
        roster.columns(int(c) + 1).setColumnWidth(installed[c]);
    xl::PageSetup setup = roster.pageSetup();
    setup.setPaperSize(xl::paper::kA4);
    setup.setOrientation(xl::PageOrientation::Portrait);
    setup.setZoom(std::nullopt);
    setup.setFitToPagesWide(1);
    setup.setFitToPagesTall(std::nullopt);
    setup.setLeftMargin(21.6);
    setup.setRightMargin(21.6);
    struct Case {
        const char* what;
        QString readings; // the formula's readings of guests 1 and 2
        bool widens;
    };
    const std::vector<Case> cases{
        {"eleven kana", u"IF(RC[-2]=1,\"ヒガシサンジョウイン キサブロウ4\",\"モリ オサム\")"_s,
         true},
        {"thirty kana", u"IF(RC[-2]=1,REPT(\"カ\",30),\"モリ オサム\")"_s, false},
        {"both", u"IF(RC[-2]=1,\"ヒガシサンジョウイン キサブロウ4\",REPT(\"カ\",30))"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unprotectAll();
        roster.columns(readingColumn).setColumnWidth(installed[std::size_t(readingColumn - 1)]);
        for (int r = first; r < first + layout.entriesPerPage; ++r) {
            roster.cells(r, readingColumn)
                .setFormulaR1C1(u"=IF(RC[-2]<>\"\","_s + c.readings + u",\"\")"_s);
            roster.cells(r, readingColumn).setShrinkToFit(false);
            roster.cells(r, readingColumn + 1).setFormulaR1C1(u"=IF(RC[-3]<>\"\",\"兼務\",\"\")"_s);
        }
        sheet(kSyoutai).range(u"A4:AJ300").clear();
        guestCount = 0;
        addSide(1, 2, u"新郎側"_s, u"宿泊"_s);
        controller().lodgingRoster();
        ASSERT_EQ(roster.cellValue(first, layout.idColumn).number(), 1);
        const double width = roster.columnWidth(readingColumn);
        if (!c.widens) {
            EXPECT_EQ(width, installed[std::size_t(readingColumn - 1)]);
            EXPECT_FALSE(roster.cells(first, readingColumn).shrinkToFit());
            continue;
        }
        EXPECT_GT(width, installed[std::size_t(readingColumn - 1)]);
        EXPECT_TRUE(roster.cells(first, readingColumn).shrinkToFit());
        // Shrunk into its widened cell at the roster's scale, the reading prints at 6 points or
        // more: 32 character widths of 11 points into the cell's width less its margins.
        const xl::Range used = roster.usedRange();
        double columns = 0;
        for (int col = 1; col < used.column() + used.columnCount(); ++col)
            columns += printing::printedColumnWidth(roster, col);
        const double scale =
            std::min(1.0, printing::printedPage(roster.pageSetup())->width / columns);
        EXPECT_GE(11.0 * (width - 0.25) / 32 * scale, 6.0) << width;
        EXPECT_GE(11.0 * scale, 6.0) << "every entry still reads";
        EXPECT_FALSE(roster.cells(first + 1, readingColumn).shrinkToFit()) << "thirty kana";
    }
}

// A roster that lists nobody (guests on both sides, none of them lodging) keeps page 1 alone,
// its side heading saying so, and prints its headings without the empty entry rows; the next
// build that lists guests prints its pages whole again (decisions.md: "A roster that lists
// nobody prints one page that says so").
TEST_F(RosterTest, ARosterThatListsNobodyPrintsOnePageThatSaysSo) {
    const RosterLayout layout = rosterLayout(Roster::Lodging, u"200"_s);
    useForm(u"200"_s);
    addSide(1, 3, u"新郎側"_s);
    addSide(101, 3, u"新婦側"_s);
    controller().lodgingRoster();
    xl::Worksheet& roster = sheet(kSyukuhaku);
    EXPECT_EQ(text(roster.cellValue(3, layout.headingColumn)), u"（該当するお客様はいません）"_s);
    EXPECT_EQ(roster.hPageBreaks().count(), 0);
    const xl::Range used = roster.usedRange();
    EXPECT_EQ(used.row() + used.rowCount() - 1, layout.pageLength) << "page 1 alone";
    const QString area = roster.pageSetup().printArea();
    EXPECT_TRUE(area.endsWith(u"$"_s + QString::number(layout.firstEntryRow - 1)))
        << area.toStdString();

    unprotectAll();
    sheet(kSyoutai).range(u"A4:AJ300").clear();
    guestCount = 0;
    addSide(1, 2, u"新郎側"_s, u"宿泊"_s);
    controller().lodgingRoster();
    EXPECT_EQ(text(roster.cellValue(3, layout.headingColumn)), u"（ご新郎側－１）"_s);
    EXPECT_TRUE(roster.pageSetup().printArea().isEmpty());
}

TEST_F(RosterTest, BanquetRostersHeadTheirSidesByTheClassifications) {
    settings.banquetMode = true;
    sheet(kShikijo).range(u"B327").setLiteral(u"ご来賓"_s);
    addSide(1, 2, u"ご来賓"_s);
    addSide(11, 2, QString());
    controller().receptionRoster();
    xl::Worksheet& roster = sheet(kUketsuke);
    EXPECT_EQ(text(roster.cellValue(3, 6)), u"（１）"_s) << "an unnamed first classification";
    EXPECT_EQ(roster.cellValue(3, 6).isText(), true);
    EXPECT_EQ(text(roster.cellValue(48, 6)), u"（ご来賓－１）"_s);
    // Guests without a side sort after both sides and stand under the second side's headings.
    EXPECT_TRUE(roster.cellValue(10, 3).isEmpty());
    EXPECT_EQ(roster.cellValue(55, 3).number(), 1);
    EXPECT_EQ(roster.cellValue(57, 3).number(), 11);
}

TEST_F(RosterTest, RelativesRosterFollowsTheRelationshipList) {
    addGuest(Guest(1, u"客1"_s).relative(u"親族"_s, u"叔父"_s));
    addGuest(Guest(2, u"客2"_s).relative(u"親戚"_s, u"父"_s));
    addGuest(Guest(3, u"客3"_s).relative({}, u"友人"_s));
    addGuest(Guest(4, u"客4"_s).relative(u"親族"_s, u"母"_s).absent());
    addGuest(Guest(5, u"客5"_s, u"新婦側"_s).relative(u"親族"_s, u"祖父"_s));
    controller().relativesRoster();
    xl::Worksheet& roster = sheet(kShinzoku);
    EXPECT_EQ(roster.cellValue(10, 2).number(), 2);
    EXPECT_EQ(roster.cellValue(11, 2).number(), 1);
    EXPECT_TRUE(roster.cellValue(12, 2).isEmpty()) << "a non-relative and an absentee stay out";
    EXPECT_EQ(text(roster.cellValue(48, 4)), u"（ご新婦側－１）"_s);
    EXPECT_EQ(roster.cellValue(55, 2).number(), 5);
    EXPECT_EQ(at(kSyoutai, 4, settings.columns[27]).number(), 5) << "叔父 ranks after the caption";
    EXPECT_EQ(guestNumbersInOrder(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

// The whole list is a mend (decisions.md: "The guest list's scans and sorts reach its last guest").
TEST_F(RosterTest, Form110PicksRelativesByTheCeremonyColumnOverTheWholeList) {
    useForm(u"110"_s);
    addGuest(Guest(1, u"客1"_s).relative(u"親族"_s, u"父"_s));
    addGuest(Guest(2, u"客2"_s).relative({}, u"母"_s).absent());
    addSide(3, 41, u"新郎側"_s);
    sheet(kSyoutai).cells(5, settings.columns.ceremony()).setLiteral(u"親紹"_s);
    sheet(kSyoutai).cells(46, settings.columns.ceremony()).setLiteral(u"親紹"_s);
    sheet(kSyoutai).cells(46, settings.columns.title()).setLiteral(u"祖父"_s);
    sheet(kSyukei).range(u"D7").setValue(0);
    questions.relatives = {RelativesOrder::ByRelationship, RelativesColumn::Ceremony};
    controller().relativesRoster();
    EXPECT_TRUE(questions.askedForm110);
    EXPECT_EQ(questions.askedColumn, RelativesColumn::Ceremony);
    xl::Worksheet& roster = sheet(kShinzoku);
    EXPECT_EQ(roster.cellValue(10, 2).number(), 2)
        << "母 ranks before 祖父; 親紹 lets an absentee in";
    EXPECT_EQ(roster.cellValue(11, 2).number(), 43) << "a row far below the summary's count";
    EXPECT_TRUE(roster.cellValue(12, 2).isEmpty());
    EXPECT_EQ(controller().rememberedColumn(), RelativesColumn::Ceremony);
}

TEST_F(RosterTest, AFailureInTheBuildStopsReportsAndRestoresTheGuestOrder) {
    addSide(1, 3, u"新婦側"_s);
    addSide(10, 3, u"新郎側"_s);
    view.onProgress = [this](const QString& progress) {
        if (progress.startsWith(u"データ並べ替え中"_s))
            edited->sheet(kUketsuke.toString())->deleteSheet();
    };
    prompt.answer(ui::Answer::Ok);
    controller().receptionRoster();
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(prompt.messageTexts().front().startsWith(u"席次表作成可能なファイルではない"_s));
    EXPECT_NE(view.progress, u"完了！！"_s);
    EXPECT_EQ(guestNumbersInOrder(), (QList<int>{1, 2, 3, 10, 11, 12}));
    EXPECT_TRUE(sheet(kKihonWedding).range(u"D8:D100").value().isEmpty()) << "no history line";
    EXPECT_TRUE(view.states.rosters);
}

TEST_F(RosterTest, AWorkbookWithoutTheRosterSheetEndsOnTheRoadsMessage) {
    edited->sheet(kShinzoku.toString())->deleteSheet();
    prompt.answer(ui::Answer::Ok);
    controller().relativesRoster();
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(
        prompt.messageTexts().front().contains(u"再度、ファイルを新規作成してください。"_s));
}

TEST_F(RosterTest, LoadEnablesTheReportCommandsByTheirRules) {
    const struct {
        xl::Value e253;
        QString form;
        bool hikkou;
        CommandStates states;
    } cases[] = {{xl::Value(), u"200"_s, false, {true, false, false}},
                 {1.0, u"200"_s, false, {true, true, false}},
                 {1.0, u"110"_s, false, {true, true, true}},
                 {0.0, u"200"_s, true, {true, false, true}}};
    for (const auto& c : cases) {
        unprotectAll();
        sheet(kShikijo).range(u"E253").setStoredValue(c.e253);
        settings.formKanriNo = c.form;
        settings.hikkouOption = c.hikkou;
        Rosters rosters(bindings, settings, view, questions, prompt, runningOrder);
        rosters.load();
        EXPECT_EQ(view.states, c.states) << c.form.toStdString();
        EXPECT_FALSE(view.sortAdjustVisible);
    }
}

// The whole list is a mend (decisions.md: "The guest list's scans and sorts reach its last guest").
TEST_F(RosterTest, PlaceCardsListSeatedGuestsByTableAndSeatFromTheWholeList) {
    addGuest(Guest(1, u"客1"_s).seatedAt(2.0, 3.0));
    addGuest(Guest(2, u"客2"_s).seatedAt(u"高砂"_s, 1.0));
    addGuest(Guest(3, u"客3"_s).seatedAt(1.0, 5.0));
    addGuest(Guest(4, u"客4"_s));
    addGuest(Guest(5, u"客5"_s).seatedAt(2.0, 1.0));
    // A seated guest far below what the summary's count covers is still listed.
    sheet(kSyoutai).range(u"A400").setValue(400);
    sheet(kSyoutai).cells(400, settings.columns.name()).setLiteral(u"客400"_s);
    sheet(kSyoutai).cells(400, settings.columns.table()).setValue(3);
    sheet(kSyukei).range(u"D7").setValue(0);
    prompt.answer(ui::Answer::Ok);
    controller().placeCardOutput();
    xl::Worksheet& cards = sheet(kSekifudaOut);
    EXPECT_EQ(cards.index(), sheet(kLayout).index() - 1);
    const QStringList names = {u"客3"_s, u"客5"_s, u"客1"_s, u"客400"_s};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(text(cards.cellValue(i + 1, 2)), names[i]) << i;
    EXPECT_EQ(text(cards.cellValue(1, 1)), u"卓1"_s);
    EXPECT_EQ(text(cards.cellValue(4, 1)), u"卓3"_s);
    EXPECT_TRUE(cards.cellValue(5, 2).isEmpty());
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"「4.1席札(出力用)」シートを　追加しました。"_s});
    EXPECT_EQ(at(kSyoutai, 4, 1).number(), 1) << "guest-number order again";
}

// A mend: the original took a card's table name from column R of "6.式場・料理他" at row t + 3, so
// that the guests of the large grid's tables from 252 on got the payee terms below the planner's
// list. A card names its table as the guest list's table-name column does, through ﾃｰﾌﾞﾙ名2.
TEST_F(RosterTest, PlaceCardsNameTheLargeGridsTablesAsTheGuestListDoes) {
    testsupport::layMasterTableNames(sheet(kShikijo));
    const int tables[] = {1, 136, 252, 254, 625};
    for (int i = 0; i < 5; ++i)
        addGuest(Guest(i + 1, u"客%1"_s.arg(i + 1)).seatedAt(double(tables[i]), 1.0));
    prompt.answer(ui::Answer::Ok);
    controller().placeCardOutput();
    xl::Worksheet& cards = sheet(kSekifudaOut);
    const QStringList names = {u"卓1"_s, u"136"_s, u"252"_s, u"254"_s, u"625"_s};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(text(cards.cellValue(i + 1, 1)), names[i]) << "table " << tables[i];
}

// The largest event a hall plans, as the rosters' benchmark takes it: 10,000 guests typed in a
// mixed order, seated at the large grid's 625 tables of 16. Every guest gets a card, by table
// and seat, and each card names its table as the master does (tables 136 to 625 by number):
// the benchmark's check, which gave table 625 the name "卓625" in column R where the master keeps
// its payee terms, took the right cards for a fault.
TEST_F(RosterTest, PlaceCardsOfTenThousandGuestsAtSixHundredTwentyFiveTablesHoldEveryGuest) {
    testsupport::layMasterTableNames(sheet(kShikijo));
    constexpr int kTables = 625, kSeats = 16, kGuests = kTables * kSeats;
    for (int g = 1; g <= kGuests; ++g) {
        const int number = (g * 7919) % kGuests + 1;
        addGuest(
            Guest(number, u"客%1"_s.arg(number))
                .seatedAt(double((number - 1) / kSeats + 1), double((number - 1) % kSeats + 1)));
    }
    prompt.answer(ui::Answer::Ok);
    controller().placeCardOutput();
    xl::Worksheet& cards = sheet(kSekifudaOut);
    const xl::Range used = cards.usedRange();
    ASSERT_EQ(used.row() + used.rowCount() - 1, kGuests);
    for (int table : {1, 20, 136, 252, 625}) {
        const int row = table * kSeats; // the table's last seat
        EXPECT_EQ(text(cards.cellValue(row, 2)), u"客%1"_s.arg(row)) << table;
        EXPECT_EQ(text(cards.cellValue(row, 1)),
                  table <= 20 ? u"卓%1"_s.arg(table) : QString::number(table));
    }
    EXPECT_EQ(guestNumbersInOrder().first(), 1);
}

TEST_F(RosterTest, PlaceCardsStopOnATableNumberThatIsNoNumberAndRestoreTheOrder) {
    addGuest(Guest(2, u"客2"_s).seatedAt(2.0, 1.0));
    addGuest(Guest(1, u"客1"_s).seatedAt(u"ABC"_s, 1.0));
    prompt.answer(ui::Answer::Ok);
    controller().placeCardOutput();
    ASSERT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_TRUE(prompt.messageTexts().front().startsWith(u"席次表作成可能なファイルではない"_s));
    EXPECT_EQ(guestNumbersInOrder(), (QList<int>{1, 2}));
}

TEST_F(RosterTest, CancelledPlaceCardOrderAddsNothing) {
    questions.placeCardAnswer = false;
    controller().placeCardOutput();
    EXPECT_FALSE(edited->findSheet(kSekifudaOut.toString()));
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

class RunningOrderTest : public RosterTest {
protected:
    RunningOrderTest() {
        master = masterApp.addWorkbook();
        std::shared_ptr<xl::Worksheet> first = master->sheet(1);
        first->setName(kKihonWedding.toString());
        auto venue = master->addSheet(nullptr, first.get(), kShikijo.toString());
        auto order = master->addSheet(nullptr, venue.get(), kShinkou.toString());
        order->range(u"B3").setLiteral(u"会場："_s);
        order->range(u"C3").setFormula(u"='6.式場・料理他'!B289&\"\""_s);
        order->columns(u"C").setColumnWidth(30);
        order->rows(5).setRowHeight(40);
        settings.masterPath = QString::fromUtf8(FESTERIA_SOURCE_DIR) + u"/CMakeLists.txt"_s;
        runningOrder.openMaster = [this](const QString&) {
            return master;
        };
        runningOrder.showRunningOrderDialog = [this] {
            ++dialogs;
        };
        sheet(kShikijo).range(u"B289").setLiteral(u"ホール"_s);
        sheet(kShikijo).range(u"D257").setValue(12);
    }
    xl::Application masterApp;
    std::shared_ptr<xl::Workbook> master;
    int dialogs = 0;
};

// Every build fills the running order's parts: an empty one is refused where the rosters'
// controller is built.
TEST_F(RunningOrderTest, AnEmptyPartIsRefusedWhereTheRostersAreBuilt) {
    EXPECT_NO_THROW(Rosters(bindings, settings, view, questions, prompt, runningOrder));
    for (int part = 0; part < 3; ++part) {
        RunningOrderParts parts = runningOrder;
        if (part == 0)
            parts.openMaster = {};
        else if (part == 1)
            parts.masterInUse = {};
        else
            parts.showRunningOrderDialog = {};
        EXPECT_THROW(Rosters(bindings, settings, view, questions, prompt, parts),
                     std::invalid_argument)
            << part;
    }
}

TEST_F(RunningOrderTest, ThePlaceholderTakesTheMastersTemplateAndLinksToItsOwnSheets) {
    settings.formKanriSetting = u"200"_s;
    prompt.answer(ui::Answer::Yes);
    controller().runningOrder();
    xl::Worksheet& order = sheet(kShinkou);
    EXPECT_EQ(order.index(), edited->sheetCount());
    EXPECT_EQ(text(order.range(u"C3").value()), u"ホール"_s);
    EXPECT_DOUBLE_EQ(order.columnWidth(3), 30);
    EXPECT_DOUBLE_EQ(order.rowHeight(5), 40);
    EXPECT_EQ(order.range(u"D13").value().number(), 12);
    EXPECT_EQ(order.range(u"C9").formulaR1C1(), u"=IF(媒酌人姓<>\"\",'1.ご婚礼情報'!RC,\"\")"_s);
    EXPECT_TRUE(order.protection().isProtected());
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(master->isAlive()) << "the master is closed";
}

TEST_F(RunningOrderTest, NoLeavesTheWorkbookUnchangedAndAMasterWithoutTheSheetChangesNothing) {
    prompt.answer(ui::Answer::No);
    controller().runningOrder();
    EXPECT_TRUE(edited->findSheet(u"13."_s));
    master->sheet(kShinkou.toString())->deleteSheet();
    prompt.answer(ui::Answer::Yes).answer(ui::Answer::Ok);
    controller().runningOrder();
    EXPECT_TRUE(edited->findSheet(u"13."_s));
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(u"マスタファイルにも"_s));
    EXPECT_EQ(dialogs, 0);
}

TEST_F(RunningOrderTest, AWorkbookWithoutThePlaceholderIsLeftUnchangedAndTheMasterClosed) {
    edited->sheet(u"13."_s)->deleteSheet();
    const int sheets = edited->sheetCount();
    prompt.answer(ui::Answer::Yes).answer(ui::Answer::Ok);
    controller().runningOrder();
    EXPECT_TRUE(prompt.messageTexts().last().startsWith(u"マスタファイルが他で使用中"_s));
    EXPECT_EQ(edited->sheetCount(), sheets);
    EXPECT_FALSE(master->isAlive());
    EXPECT_EQ(dialogs, 0);
}

TEST_F(RunningOrderTest, AnExistingSheetOpensTheDialogWithoutAQuestion) {
    edited->sheet(u"13."_s)->setName(kShinkou.toString());
    controller().runningOrder();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(prompt.messageTexts().isEmpty());
}

} // namespace
} // namespace rosters::testing
