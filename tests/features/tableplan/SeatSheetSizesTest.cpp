/*
 * Checks where the sizes of the seat-sheet arrangement end up: the text of a box, the table
 * store's cells (Q2 column width, R2 row height, DA2 head rows, DB2 summary font) and the rows and
 * columns of the seat sheet. The dialog tests queue answers for the messages they expect and then
 * call the commands directly. Sizes stepped or typed in the boxes are stored as text, so the
 * comparisons tell "13.97" from a number. The place-card tests follow the widest link across to a
 * settings row and from there to the page setup.
 */
#include "ArrangementFixture.h"
#include "features/tableplan/ArrangementTexts.h"
#include "features/tableplan/ColumnAdjustment.h"
#include "ui/kit/WindowTexts.h"
#include "xl/model/Names.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;
using binding::names::kKihonWedding;
using binding::names::kShikijo;
using binding::names::kTblZokusei;
using ui::Answer;

// The store gets the box's own text, decimals included: one step of 0.5 takes 13.47 to "13.97",
// one step down takes 3.50 to "3.00".
TEST_F(ArrangementTest, SizeButtonsApplyAndStoreTheirText) {
    Arrangement& a = loaded();
    a.setAdjustStep(0.5f);
    a.rowHeightStep(true);
    EXPECT_EQ(a.rowHeightText(), u"13.97");
    EXPECT_EQ(at(kTblZokusei, u"R2"), xl::Value(u"13.97"_s));
    EXPECT_NEAR(sheet(binding::names::kSekiji).rowHeight(100), 13.97, 0.1);
    a.columnWidthStep(false);
    EXPECT_EQ(at(kTblZokusei, u"Q2"), xl::Value(u"3.00"_s));

    prompt.answer(Answer::Ok);
    a.sizeDefaults();
    EXPECT_EQ(a.columnWidthText(), u"3.50");
    EXPECT_EQ(a.rowHeightText(), u"13.47");
}

// A bad value in either box stops both from being applied. With 24 and 4 the height alone would
// pass, yet DA2 keeps the number 20 until the font is acceptable too; then it becomes the text
// "24".
TEST_F(ArrangementTest, HeadRowChangeChecksBothBoxesBeforeApplying) {
    Arrangement& a = loaded();
    prompt.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
    a.setHeadRowsText(u"9.9"_s);
    a.headRowsChange();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kHeadRowsTooLow);
    a.setHeadRowsText(u"abc"_s);
    a.headRowsChange();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kHeadRowsNotANumber);
    a.setHeadRowsText(u"24"_s);
    a.setSummaryFontText(u"4"_s);
    a.headRowsChange();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kSummaryFontTooLow);
    EXPECT_EQ(at(kTblZokusei, u"DA2"), xl::Value(20));
    a.setSummaryFontText(u"10"_s);
    a.headRowsChange();
    EXPECT_EQ(at(kTblZokusei, u"DA2"), xl::Value(u"24"_s));
    EXPECT_NEAR(sheet(binding::names::kSekiji).rowHeight(18), 24, 0.1);
}

TEST_F(ArrangementTest, PlaceCardPageFollowsThePageTableRowOfTheWidestLink) {
    xl::Worksheet& settings = sheet(kShikijo);
    settings.range(u"A84").setValue(1);
    // Row 97 serves a widest link of three and fills columns C to H: top margin in C, left margin
    // in F, zoom in G, orientation in H. Margins are centimetres here and points on the page, so
    // 2.0 becomes 2.0 / 2.54 * 72, about 56.7.
    const xl::Value row97[] = {2.0, 2.5, 1.0, 1.2, 80, u"横"_s};
    for (int k = 0; k < 6; ++k)
        settings.cells(97, 3 + k).setValue(row97[k]);
    Arrangement& a = loaded();
    a.raiseWidestAcrossLink(3);
    a.placeCardPageSetup();
    xl::PageSetup page = sheet(binding::names::kSekifuda).pageSetup();
    EXPECT_NEAR(page.topMargin(), 2.0 / 2.54 * 72, 1e-9);
    EXPECT_NEAR(page.leftMargin(), 1.2 / 2.54 * 72, 1e-9);
    EXPECT_EQ(page.zoom(), 80);
    EXPECT_EQ(page.orientation(), xl::PageOrientation::Landscape);

    settings.range(u"A84").setValue(0);
    // The zoom must differ from the 80 already applied, or a second application would go
    // unnoticed.
    settings.cells(97, 7).setValue(50);
    a.placeCardPageSetup();
    EXPECT_EQ(sheet(binding::names::kSekifuda).pageSetup().zoom(), 80) << "A84 not 1: untouched";
}

namespace {

// A generator that does what the seat-input command does for the place cards: it saves, raises
// the widest link from the tables linked across and sets the place-card page up.
struct PlaceCardGenerator : SeatSheetGenerator {
    // The page is set up after the loop because it depends on the widest link of all tables. A
    // failing ASSERT leaves this method but not the test that called it.
    void generate(Arrangement& dialog) override {
        ASSERT_TRUE(dialog.save());
        for (int t = 1; t <= dialog.grid().tableCount(); ++t)
            if (dialog.grid().table(t).link == tables::LinkType::Across)
                dialog.raiseWidestAcrossLink(dialog.grid().table(t).count);
        dialog.placeCardPageSetup();
    }
};

} // namespace

// The widest link has to start afresh with each generation: carried over, the first one's 3 would
// keep the zoom at 80 after the wide link is gone. Different zooms in G87 and G97 show which row
// was used.
TEST_F(ArrangementTest, EachGenerationSetsThePlaceCardPageFromItsOwnWidestLink) {
    xl::Worksheet& settings = sheet(kShikijo);
    settings.range(u"A84").setValue(1);
    settings.range(u"G87").setValue(60); // 10 seats, one table across
    settings.range(u"G97").setValue(80); // 10 seats, three tables across
    // Cards narrow enough for the portrait page at 80 %, as the master's are: wider cards would
    // lower the zoom to their width.
    sheet(binding::names::kSekifuda).columns(u"A:M").setColumnWidth(4);
    // Declared before the arrangement, which reaches it through a plain pointer, so that it is
    // destroyed later.
    PlaceCardGenerator generator3;
    Collaborators parts = collaborators();
    parts.generator = &generator3;
    Arrangement a(standardPlan(), bindings, shared, parts);
    a.setView(&view);
    ASSERT_TRUE(a.load());
    a.panel().linkType = tables::LinkType::Across;
    a.panel().linkCountText = u"3"_s;
    a.clickBox(1);
    a.generateSeatSheet();
    EXPECT_EQ(a.widestAcrossLink(), 3);
    EXPECT_EQ(sheet(binding::names::kSekifuda).pageSetup().zoom(), 80);

    // The wide link removed, the next generation in the same opening uses one table across.
    view.moveAnswer = [this] {
        shared.move = {false, false, false};
    };
    // The first click takes the table off its box, the callback above answering for the move
    // dialog; the second places it again as a single table.
    a.clickBox(1);
    a.panel().linkType = tables::LinkType::Single;
    a.clickBox(1);
    a.generateSeatSheet();
    EXPECT_EQ(a.widestAcrossLink(), 1);
    EXPECT_EQ(sheet(binding::names::kSekifuda).pageSetup().zoom(), 60);
}

TEST_F(ArrangementTest, AutoAdjustWidensForTheLongestTitleOfASeatedGuest) {
    shared.titleColumn = 12;
    xl::Worksheet& guests = sheet(binding::names::kSyoutai);
    Arrangement& a = loaded();
    const struct {
        int length;
        const char* width;
        const char* height;
    } cases[] = {
        {10, "3.50", "13.47"}, {11, "3.50", "13.60"}, {23, "3.79", "13.60"}, {25, "4.08", "13.60"}};
    for (const auto& c : cases) {
        guests.range(u"B4").setLiteral(u"田中"_s);
        guests.range(u"L4").setLiteral(QString(c.length, u'長'));
        guests.range(u"L5").setLiteral(QString(40, u'長')); // no name in B: not measured
        // The adjustment writes R2, so the starting height is put back for each case; length 10
        // then shows that it stays 13.47, while 11 raises it to 13.60.
        store().range(u"R2").setLiteral(u"13.47"_s);
        a.setAdjustStep(0.05f);
        a.autoAdjust();
        EXPECT_EQ(a.columnWidthText(), QString::fromLatin1(c.width)) << c.length;
        EXPECT_EQ(at(kTblZokusei, u"R2"), xl::Value(QString::fromLatin1(c.height))) << c.length;
    }
}

// The guest-information check runs the adjustment with the bound workbook alone, no dialog open.
TEST_F(ArrangementTest, ColumnAdjustmentOfTheCheckWorksOnTheBoundWorkbookWithoutTheDialog) {
    bindings.hensyuuFileSet();
    xl::Worksheet& seatSheet = sheet(binding::names::kSekiji);
    const struct {
        int length;
        const char* width;
        const char* height; // empty: the row height is left as it was
    } cases[] = {{10, "3.50", ""},
                 {22, "3.50", "13.60"},
                 {23, "3.79", "13.60"},
                 {41, "6.40", "13.60"},
                 {61, "9.25", "13.60"}}; // at 7.5 or more the step is not added back
    for (const auto& c : cases) {
        store().range(u"R2").setLiteral(u"13.47"_s);
        // The row height comes back as an optional, without a value when the height needs no
        // change. It is compared as an empty string, and R2 must then still hold the 13.47 set
        // above.
        const AppliedSizes applied = adjustSeatSheetColumns(bindings.edited, c.length);
        const QString height = QString::fromLatin1(c.height);
        EXPECT_EQ(applied.columnWidth, QString::fromLatin1(c.width)) << c.length;
        EXPECT_EQ(applied.rowHeight.value_or(QString()), height) << c.length;
        EXPECT_EQ(at(kTblZokusei, u"Q2"), xl::Value(applied.columnWidth)) << c.length;
        EXPECT_EQ(at(kTblZokusei, u"R2"), xl::Value(height.isEmpty() ? u"13.47"_s : height));
        // Columns 3 and 256 are the two ends checked for the adjusted width; column 2, just before
        // them, keeps the standard width.
        for (int column : {3, 256})
            EXPECT_NEAR(seatSheet.columnWidth(column), applied.columnWidth.toDouble(), 0.01);
        EXPECT_NEAR(seatSheet.columnWidth(2), seatSheet.standardWidth(), 1e-9) << "B untouched";
    }

    // A sheet that is not bound fails to the caller before anything is written.
    store().range(u"Q2").clearContents();
    bindings.hensyuuFileNothing();
    EXPECT_THROW(adjustSeatSheetColumns(bindings.edited, 30), std::exception);
    EXPECT_TRUE(at(kTblZokusei, u"Q2").isEmpty());
}

TEST_F(ArrangementTest, GuestRowsTakeTheirHeightWithinRows19To65536) {
    Arrangement& a = loaded();
    a.openAdjustPanel();
    EXPECT_EQ(a.headRowsText(), u"20");
    EXPECT_EQ(a.guestRowText(), u"13.47");
    a.presetGuestRow(2);
    // Row 18 still belongs to the head rows, so a range starting there is refused. The reversed
    // range 1000 to 19 is accepted and put in order, and row 1001 just past it keeps the same
    // height as row 2000.
    a.setGuestRangeTexts(u"18"_s, u"1000"_s);
    prompt.answer(Answer::Ok);
    a.guestRowsChange();
    EXPECT_EQ(prompt.messageTexts().back(), texts::kRowTooLow[0]);
    a.setGuestRangeTexts(u"1000"_s, u"19"_s);
    a.guestRowsChange();
    EXPECT_NEAR(sheet(binding::names::kSekiji).rowHeight(19), 21.5, 0.1);
    EXPECT_NEAR(sheet(binding::names::kSekiji).rowHeight(1000), 21.5, 0.1);
    EXPECT_NEAR(sheet(binding::names::kSekiji).rowHeight(1001),
                sheet(binding::names::kSekiji).rowHeight(2000), 1e-9);
}

TEST_F(ArrangementTest, TheDesignDialogsSizesReachTheSizeBoxes) {
    Collaborators withDesign = collaborators();
    // Stands in for the design dialog by writing its sizes to the store as numbers. The
    // arrangement has to read them back after the call, which is why the boxes show "3.4" and not
    // "3.40".
    withDesign.openDesignDialog = [this] {
        store().range(u"Q2").setValue(3.4);
        store().range(u"R2").setValue(14.5);
        store().range(u"DB2").setValue(14);
    };
    Arrangement a(standardPlan(), bindings, shared, withDesign);
    a.setView(&view);
    ASSERT_TRUE(a.load());
    const int refreshes = view.refreshes;
    a.openDesign();
    EXPECT_EQ(a.columnWidthText(), u"3.4");
    EXPECT_EQ(a.rowHeightText(), u"14.5");
    EXPECT_EQ(a.summaryFontText(), u"14");
    EXPECT_GT(view.refreshes, refreshes);
}
