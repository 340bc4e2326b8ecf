// The drawing on the small event, for the design families and both pitches of the two-row
// designs: every box's name, text, fonts and cell, each table's boxes beside its own group, with
// and without a head table and after a head table that could not be drawn; the clean-up of a
// second run; long texts; a table without its group; the title and the guidance panel.

#include "SeatNamedFixture.h"
#include "features/seatnamedlayout/NameBoxes.h"
#include "features/seatnamedlayout/SeatNamedTexts.h"
#include "workbook/binding/SheetNames.h"
#include "workbook/printing/PrintedPage.h"
#include "workbook/seatblocks/DrawingPrint.h"
#include "xl/core/Value.h"
#include "xl/drawing/Color.h"
#include "xl/drawing/GridGeometry.h"
#include "xl/drawing/Shape.h"
#include "xl/drawing/ShapeRange.h"
#include "xl/drawing/Shapes.h"
#include "xl/drawing/TextFrame.h"
#include "xl/model/Constants.h"
#include "xl/model/Names.h"
#include "xl/model/PageLayout.h"
#include "xl/model/PageSetup.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace seatnamedlayout::testing {
namespace {

namespace names = binding::names;
namespace d = xl::drawing;

struct DesignCase {
    EventDesign design;
    int groupRow; // the first grid row's group row: block row 20 + pair rows − 4 seats
};

// Where table n's shapes go, by its block and the pair rows: C20, AC20, C50, AC50.
struct Expected {
    QString group, left, right;
};
Expected expectedPlaces(int table, int groupRow) {
    const bool second = table % 2 == 0;
    const int rowShift = table >= 3 ? 30 : 0;
    const QString row = QString::number(20 + rowShift);
    return {(second ? u"AM"_s : u"M"_s) + QString::number(groupRow + rowShift),
            (second ? u"AF"_s : u"F"_s) + row, (second ? u"AS"_s : u"S"_s) + row};
}

const QString kTableTexts[4][2] = {
    {u"部長\n佐藤　五郎\n\n\n\n\n"_s, u"課長(総務)\n鈴木　六子\n\n来賓12\n招待12\n\n"_s},
    {u"\n\n\n\n\n\n"_s, u"\n\n\n\n\n\n"_s},
    {u"来賓7\n招待7\n\n来賓8\n招待8\n\n"_s, u"来賓9\n招待9\n\n来賓10\n招待10\n\n"_s},
    {u"\n\n\n来賓11\n招待11\n\n"_s, u"\n\n\n\n\n\n"_s},
};

class DrawingTest : public SeatNamedFixture {
protected:
    d::Font fontAt(const QString& shape, int position) {
        return seatNamed().shapes().item(shape).textFrame().characters(position, 1).font();
    }
    double blockHeight(int table) const {
        return book->names().find(u"TblArea%1"_s.arg(table))->refersToRange().height();
    }
    // The member that names the table a pasted group was copied from.
    QString groupTable(const QString& shape) {
        return seatNamed().shapes().item(shape).groupItems().item(1).name();
    }
    void expectTables(int groupRow, bool headTable) {
        for (int n = 1; n <= 4; ++n) {
            const int k = headTable ? n + 1 : n;
            const Expected e = expectedPlaces(n, groupRow);
            SCOPED_TRACE("table " + std::to_string(n));
            EXPECT_EQ(groupTable(tableGroupName(k)), u"Tbl%1"_s.arg(n));
            EXPECT_EQ(anchorOf(tableGroupName(k)), e.group);
            EXPECT_EQ(anchorOf(leftBoxName(k)), e.left);
            EXPECT_EQ(anchorOf(rightBoxName(k)), e.right);
            EXPECT_EQ(boxText(leftBoxName(k)), kTableTexts[n - 1][0]);
            EXPECT_EQ(boxText(rightBoxName(k)), kTableTexts[n - 1][1]);
        }
    }
};

class DrawingByDesign : public DrawingTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(DrawingByDesign, EveryTableTakesItsOwnGroupAndItsGuestsAtTheWorkedCells) {
    makeEvent(GetParam().design);
    loaded();
    EXPECT_TRUE(drawConfirmed());
    EXPECT_EQ(anchorOf(u"SekijiMainTbl"_s), u"X11"_s);
    EXPECT_EQ(groupTable(u"SekijiMainTbl"_s), u"Tbl0"_s);
    expectTables(GetParam().groupRow, true);
    // Font 1 over the box, font 2 over each name and over a free seat's last two line feeds: the
    // window's 12 and 18 points, smaller where the box's lines would run past its block's rows.
    const BoxFonts fonts = fittedBoxFonts({12, 18}, kSeats / 2, blockHeight(1));
    const QString left = leftBoxName(2);
    EXPECT_EQ(fontAt(left, 1).size(), fonts.upper);
    EXPECT_EQ(fontAt(left, 1).name(), u"ＭＳ Ｐ明朝"_s);
    EXPECT_EQ(fontAt(left, 3).size(), fonts.upper);  // the line feed after the title
    EXPECT_EQ(fontAt(left, 4).size(), fonts.name);   // 佐
    EXPECT_EQ(fontAt(left, 8).size(), fonts.name);   // 郎
    EXPECT_EQ(fontAt(left, 9).size(), fonts.upper);  // the line feed after the name
    EXPECT_EQ(fontAt(left, 11).size(), fonts.upper); // the free seat's first line feed
    EXPECT_EQ(fontAt(left, 12).size(), fonts.name);  // its second
    EXPECT_EQ(fontAt(left, 13).size(), fonts.name);  // its third
    const d::Shape box = seatNamed().shapes().item(left);
    EXPECT_FALSE(box.fill().visible());
    EXPECT_FALSE(box.line().visible());
    EXPECT_TRUE(box.textFrame().autoSize());
}

INSTANTIATE_TEST_SUITE_P(Designs, DrawingByDesign,
                         ::testing::Values(DesignCase{{1, false, true}, 19},
                                           DesignCase{{11, false, true}, 21},
                                           DesignCase{{11, true, true}, 22},
                                           DesignCase{{0, false, true}, 19},
                                           DesignCase{{4, false, true}, 21}),
                         [](const ::testing::TestParamInfo<DesignCase>& designCase) {
                             return "design" + std::to_string(designCase.param.design.designCode) +
                                    (designCase.param.design.readingRow ? "sixRows" : "");
                         });

// Three rows a seat pair hold a box's lines only in smaller fonts (a deviation: the window's
// fonts ran into the boxes of the tables below; docs/decisions.md, "The seat-named layout's boxes
// fit their blocks and the sheet prints its own pages"); five rows hold them in the window's own.
TEST_F(DrawingTest, TableBoxesTooTallForTheirBlocksTakeSmallerFontsThatFit) {
    for (const int code : {1, 11}) {
        SCOPED_TRACE(code);
        makeEvent({code, false, true});
        loaded();
        ASSERT_TRUE(drawConfirmed());
        const QString right = rightBoxName(2);
        const BoxFonts drawn{int(fontAt(right, 1).size()), int(fontAt(right, 12).size())};
        if (code == 1) {
            EXPECT_LT(drawn.upper, 12);
            EXPECT_LT(drawn.name, 18);
        } else {
            EXPECT_EQ(drawn, (BoxFonts{12, 18}));
        }
        EXPECT_LE(tableBoxHeight(drawn, kSeats / 2), blockHeight(1));
        EXPECT_EQ(fontAt(u"ShinroName"_s, 1).size(), 12) << "the principals keep the window's";
    }
}

TEST_F(DrawingTest, ThePrincipalsBoxesShowTitleAndNameAroundTheHeadTable) {
    makeEvent({});
    loaded();
    ASSERT_TRUE(drawConfirmed());
    EXPECT_EQ(anchorOf(u"ShinroName"_s), u"W6"_s);
    EXPECT_EQ(anchorOf(u"ShinpuName"_s), u"AE6"_s);
    EXPECT_EQ(anchorOf(u"BaisyakuName1"_s), u"T9"_s);
    EXPECT_EQ(anchorOf(u"BaisyakuName2"_s), u"AH9"_s);
    EXPECT_EQ(boxText(u"ShinroName"_s), u"新郎\n新郎　太郎\n\n"_s);
    EXPECT_EQ(boxText(u"BaisyakuName1"_s), u"会社員\n媒酌　一郎\n\n"_s);
    EXPECT_EQ(boxText(u"BaisyakuName2"_s), u"\n媒酌　和子\n\n"_s);
    EXPECT_EQ(fontAt(u"BaisyakuName2"_s, 1).size(), 12);
    EXPECT_EQ(fontAt(u"BaisyakuName2"_s, 2).size(), 18);

    // Without a go-between's surname no go-between boxes; the reading instead of the title.
    sheet(names::kKihonWedding).range(u"D9").clearContents();
    controller->settings().upperLine = UpperLine::Reading;
    ASSERT_TRUE(drawConfirmed());
    EXPECT_EQ(shapesNamed(u"BaisyakuName1"_s), 0);
    EXPECT_EQ(shapesNamed(u"BaisyakuName2"_s), 0);
    EXPECT_EQ(boxText(u"ShinroName"_s), u"ﾖﾐ1\n新郎　太郎\n\n"_s);
}

TEST_F(DrawingTest, WithoutAHeadTableTheFirstTableIsTheFirstGroup) {
    makeEvent({1, false, false});
    loaded();
    ASSERT_TRUE(drawConfirmed());
    EXPECT_EQ(shapesNamed(u"SekijiMainTbl"_s), 0);
    EXPECT_EQ(shapesNamed(u"ShinroName"_s), 0);
    expectTables(19, false);
}

TEST_F(DrawingTest, TheDrawingRecordsSayWhetherTheLayoutDrewAHeadTable) {
    makeEvent({1, false, false});
    // The switch was turned on after the layout was drawn without a head table.
    sheet(names::kTblZokusei).range(u"DC2").setValue(1.0);
    loaded();
    ASSERT_TRUE(drawConfirmed());
    expectTables(19, false);
}

TEST_F(DrawingTest, AHeadTableThatFailsIsReportedAndTheTablesKeepTheirOwnGroups) {
    makeEvent({});
    // The groom's name cannot be read: the step fails after the head table's group was pasted.
    const guests::GuestColumns columns = guests::standardGuestColumns();
    sheet(names::kSyoutai).cells(columns.firstRow(), columns.name()).setFormula(u"=NA()"_s);
    loaded();
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(drawConfirmed());
    EXPECT_EQ(prompt.messageTexts().back(), texts::kHeadTableFailure.toString());
    EXPECT_EQ(shapesNamed(u"SekijiMainTbl"_s), 1);
    EXPECT_EQ(shapesNamed(u"ShinroName"_s), 0);
    EXPECT_TRUE(controller->lastOutcome().headTableFailed);
    EXPECT_FALSE(controller->lastOutcome().tablesFailed);
    expectTables(19, true);
}

TEST_F(DrawingTest, ASecondRunLeavesOneOfEveryShape) {
    makeEvent({});
    loaded();
    ASSERT_TRUE(drawConfirmed());
    const int shapes = seatNamed().shapes().count();
    ASSERT_TRUE(drawConfirmed());
    EXPECT_EQ(seatNamed().shapes().count(), shapes);
    for (const QString& name : {u"MainTitle"_s, u"SekijiMainTbl"_s, u"ShinroName"_s,
                                tableGroupName(5), leftBoxName(3), rightBoxName(5)})
        EXPECT_EQ(shapesNamed(name), 1) << name.toStdString();
}

// A mend (decisions.md: "The seat-named layout's clean-up removes the boxes of every table").
TEST_F(DrawingTest, TheCleanUpRemovesTheBoxesOfTablesBeyondTheDrawnCount) {
    makeEvent({});
    loaded();
    for (const QString& name : {u"SekijiTbl99"_s, u"SekijiNameL99"_s, u"SekijiNameR99"_s})
        seatNamed().shapes().addTextbox(1, 10, 10, 40, 20).setName(name);
    seatNamed().shapes().addTextbox(1, 10, 10, 40, 20).setName(u"SekijiTblX"_s);
    ASSERT_TRUE(drawConfirmed());
    for (const QString& name : {u"SekijiTbl99"_s, u"SekijiNameL99"_s, u"SekijiNameR99"_s})
        EXPECT_EQ(shapesNamed(name), 0) << name.toStdString();
    EXPECT_EQ(shapesNamed(u"SekijiTblX"_s), 1) << "a shape of another name stays";
}

TEST_F(DrawingTest, LongTextsAreWrittenOnceAndWhole) {
    makeEvent({});
    const guests::GuestColumns columns = guests::standardGuestColumns();
    xl::Worksheet& guests = sheet(names::kSyoutai);
    // Table 1's left half: guest 5 and a free seat, 6 characters besides guest 5's name.
    guests.cells(columns.firstRow() + 4, columns.title()).setValue(u""_s);
    loaded();
    for (const int length : {200, 201, 801}) {
        QString name;
        for (int i = 0; name.size() < length - 6; ++i)
            name += QString::number(i % 10);
        guests.cells(columns.firstRow() + 4, columns.name()).setLiteral(name);
        ASSERT_TRUE(drawConfirmed());
        const QString text = boxText(leftBoxName(2));
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(text, u"\n"_s + name + u"\n\n\n\n\n"_s);
    }
}

TEST_F(DrawingTest, ATableWithoutItsGroupStopsTheTablesWithTheWarning) {
    makeEvent({});
    sheet(names::kLayout).shapes().item(u"Smb4"_s).remove();
    loaded();
    controller->settings().whiteGuidance = true;
    prompt.answer(ui::Answer::Ok);
    EXPECT_FALSE(drawConfirmed());
    EXPECT_EQ(prompt.messageTexts().back(), texts::kTableFailureLine1.toString() + u"\r\n\r\n"_s +
                                                texts::kTableFailureLine2.toString());
    EXPECT_EQ(shapesNamed(tableGroupName(3)), 1);
    EXPECT_EQ(shapesNamed(leftBoxName(3)), 1);
    EXPECT_EQ(shapesNamed(tableGroupName(4)), 0);
    EXPECT_EQ(shapesNamed(tableGroupName(5)), 0);
    // The guidance frame is not drawn: the panel keeps the colour it was copied with.
    EXPECT_EQ(seatNamed().range(u"D7").interior().colorIndex(), 38);
}

TEST_F(DrawingTest, TheTitleAndTheGuidancePanelStandWhereTheSeatInputSheetHasThem) {
    makeEvent({});
    loaded();
    ASSERT_TRUE(drawConfirmed());
    // No title area: made from the head-table block at R, rows 3 and 4 from column H.
    EXPECT_EQ(book->names().find(u"式名タイトル３"_s)->refersToR1C1(),
              u"='3.席次入力'!R3C8:R4C50"_s);
    EXPECT_EQ(anchorOf(u"MainTitle"_s), u"H3"_s);
    const d::Shape title = seatNamed().shapes().item(u"MainTitle"_s);
    EXPECT_EQ(boxText(u"MainTitle"_s), u"両家結婚披露宴 御着席名簿"_s);
    EXPECT_DOUBLE_EQ(title.width(), 750);
    EXPECT_DOUBLE_EQ(title.height(), 33);
    EXPECT_EQ(fontAt(u"MainTitle"_s, 1).size(), 26);
    EXPECT_TRUE(fontAt(u"MainTitle"_s, 1).bold());
    EXPECT_EQ(title.fill().foreColor().schemeColor(), 41); // light blue, as the seat-input sheet
    EXPECT_EQ(seatNamed().range(u"C6").value().toString(), u"ご案内"_s);
    EXPECT_EQ(seatNamed().range(u"D7").interior().colorIndex(), 38);

    // White title and panel: the title outlined, the panel framed and white.
    controller->settings().whiteTitle = true;
    controller->settings().whiteGuidance = true;
    ASSERT_TRUE(drawConfirmed());
    const d::Shape white = seatNamed().shapes().item(u"MainTitle"_s);
    EXPECT_EQ(white.fill().foreColor().schemeColor(), 9);
    EXPECT_EQ(white.line().foreColor().rgb(), d::kBlack);
    EXPECT_EQ(seatNamed().range(u"D7").interior().colorIndex(), 2);
    EXPECT_EQ(seatNamed().range(u"C6:Q17").borders(xl::BorderIndex::EdgeLeft).lineStyle(),
              xl::LineStyle::Continuous);
    EXPECT_EQ(seatNamed().range(u"C6:Q17").borders(xl::BorderIndex::InsideHorizontal).lineStyle(),
              xl::LineStyle::None);
    EXPECT_EQ(seatNamed().range(u"C6").value().toString(), u"ご案内"_s);
}

TEST_F(DrawingTest, ACancelledConfirmationChangesNothing) {
    makeEvent({});
    loaded();
    prompt.answer(ui::Answer::Cancel);
    EXPECT_FALSE(controller->draw());
    EXPECT_EQ(seatNamed().shapes().count(), 0);
}

// The seat-input sheet's blocks reach beyond GA: the new sheet keeps none of their cells there
// (a deviation: C to GA alone were cleared, and the blocks' cells beyond printed under the boxes;
// docs/decisions.md, "The seat-named layout's sheet keeps no cell of the seat-input sheet from C
// on").
TEST_F(DrawingTest, ANewSheetKeepsNoCellOfTheSeatInputSheetFromCOnwards) {
    makeEvent({});
    xl::Worksheet& seats = sheet(names::kSekiji);
    seats.range(u"GM30"_s).setValue(u"様"_s);
    seats.range(u"GN31"_s)
        .borders(xl::BorderIndex::EdgeBottom)
        .setLineStyle(xl::LineStyle::Continuous);
    loaded();
    xl::Worksheet& made = seatNamed();
    EXPECT_TRUE(made.range(u"GM30"_s).value().isEmpty());
    EXPECT_EQ(made.range(u"GN31"_s).borders(xl::BorderIndex::EdgeBottom).lineStyle(),
              xl::LineStyle::None);
}

// The seat-input sheet's print areas do not hold the boxes: the drawing lays the sheet's own print
// out over every shape and the guidance panel, at a scale its words read at (a deviation:
// docs/decisions.md, "The seat-named layout's boxes fit their blocks and the sheet prints its own
// pages").
TEST_F(DrawingTest, TheDrawnSheetPrintsEveryBoxAndThePanelWhole) {
    makeEvent({});
    // The master's page of the seat-input sheet, which the copy takes.
    xl::PageSetup seatPage = sheet(names::kSekiji).pageSetup();
    seatPage.setPrintArea(u"$C$2:$Y$17,$AC$20:$BA$33"_s);
    seatPage.setOrientation(xl::PageOrientation::Landscape);
    for (auto margin : {&xl::PageSetup::setLeftMargin, &xl::PageSetup::setRightMargin,
                        &xl::PageSetup::setTopMargin, &xl::PageSetup::setBottomMargin})
        (seatPage.*margin)(21.6);
    loaded();
    ASSERT_TRUE(drawConfirmed());
    xl::Worksheet& drawn = seatNamed();
    const xl::PageSetup setup = drawn.pageSetup();
    std::vector<xl::Rect> areas;
    for (const QString& area : setup.printArea().split(u','))
        areas.push_back(drawn.range(area).rect());
    std::vector<xl::Rect> pieces = seatblocks::shapePieces(drawn);
    pieces.push_back(book->names().find(u"式ご案内"_s)->refersToRange().rect());

    for (const xl::Rect& piece : pieces)
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                [&](const xl::Rect& area) { return area.contains(piece); }))
            << piece.top << ',' << piece.left;
    if (const std::optional<int> zoom = setup.zoom()) {
        EXPECT_GE(*zoom * fontAt(leftBoxName(2), 1).size(), 600);
    }
}

// The title box, 750 points wide, printed over two pages where the names at 8 points print the
// sheet at 100 %: its cells, as another application prints them, are wider than a landscape A4
// page. The box takes the width the widest page holds at that scale, its type in proportion
// (decisions: "The seat-named layout's title fits the page it prints on").
TEST_F(DrawingTest, TheTitleFitsThePageItsSheetPrintsOnAtTheNamesScale) {
    makeEvent({});
    loaded().settings().nameFont.size = u"8"_s;
    ASSERT_TRUE(drawConfirmed());
    xl::Worksheet& drawn = seatNamed();
    const std::optional<d::Shape> title = drawn.shapes().find(u"MainTitle"_s);
    ASSERT_TRUE(title);
    const printing::PrintedPage page = *printing::printedPage(drawn.pageSetup());
    EXPECT_LE(title->width() * printing::kWiderColumns, std::max(page.width, page.height));
    const double size = title->textFrame().characters().font().size();
    EXPECT_LT(size, 26);
    EXPECT_GE(size, 6);
}

// Names larger than 8 points let the print scale down to where they still print at 8 points,
// but the print takes the largest scale up to 100 % that needs no more pages, and may take the
// upright page: the title's cells must fit the page the sheet prints on at the scale it prints
// at, not the widest page at the smallest scale (its last words printed without ink on the next
// page; decisions: "The seat-named layout's title fits the page it prints on").
class TitleByNameSize : public DrawingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleByNameSize, TheTitlesCellsFitAPageAtTheScaleTheSheetPrintsAt) {
    makeEvent({});
    loaded().settings().nameFont.size = QString::fromLatin1(GetParam());
    ASSERT_TRUE(drawConfirmed());
    xl::Worksheet& drawn = seatNamed();
    const std::optional<d::Shape> title = drawn.shapes().find(u"MainTitle"_s);
    ASSERT_TRUE(title);
    const xl::PageSetup setup = drawn.pageSetup();
    const printing::PrintedPage page = *printing::printedPage(setup);
    // A print fitted to one page holds the title whole.
    if (!setup.zoom())
        return;
    const int scale = *setup.zoom();
    const int first = drawn.geometry().columnAt(title->left()).index;
    const int last = drawn.geometry().columnAt(title->left() + title->width()).index;
    double width = 0;
    for (int column = first; column <= last; ++column)
        width += printing::printedColumnWidth(drawn, column);
    EXPECT_LE(width * scale / 100, page.width) << "at " << scale << " %";
    EXPECT_GE(title->textFrame().characters().font().size(), 6);
}

INSTANTIATE_TEST_SUITE_P(NameSizes, TitleByNameSize, ::testing::Values("8", "10", "12"));

} // namespace
} // namespace seatnamedlayout::testing
