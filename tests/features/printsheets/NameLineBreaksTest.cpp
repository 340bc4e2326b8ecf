// A guest's name line that its cell wraps breaks at its blanks, before the honorific or after the
// surname, never inside the surname or the given name (decisions.md, "A guest's name that takes two
// lines of its cell breaks at its blanks").

#include "features/printsheets/NameLineBreaks.h"

#include "features/printsheets/PrintPages.h"
#include "workbook/printing/PrintedPage.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// A cell 100 points wide at 14 points (a blank is 0.3 em): a line of up to 7.1 ems fits, as the
// application fits a line; a part below a break that does not is counted 15 % wider, up to 6.2
// ems a line.
TEST(NameLineBreaks, ANameLineBreaksAtItsBlanksWhereItsPartsFitTheLinesItsRowHolds) {
    struct Case {
        const char* what;
        QString line;
        int heldLines;
        NameBreak at;
    };
    const Case cases[] = {
        {"OneLineKeepsItsWrap", u"林 愛  様"_s, 2, NameBreak::None},
        {"NameFitsHonorificBelow", u"長谷川 愛  ちゃん"_s, 2, NameBreak::BeforeHonorific},
        // gen-23-50: "勘解由小路 喜三" printed, the rest cut.
        {"LongNameBreaksAfterItsSurname", u"勘解由小路 喜三郎  くん"_s, 2, NameBreak::AfterSurname},
        {"TheRowHoldsFewerLines", u"勘解由小路 喜三郎  くん"_s, 1, NameBreak::None},
        {"GivenNameAndHonorificOnTwoLinesMore", u"勘解由小路 喜三郎兵衛  ちゃん"_s, 3,
         NameBreak::AfterSurname},
        {"ThreeLinesInARowOfTwo", u"勘解由小路 喜三郎兵衛  ちゃん"_s, 2, NameBreak::None},
        {"SurnameWiderThanALine", u"左衛門三郎衛門尉 翔  様"_s, 2, NameBreak::None},
        {"NameWithoutABlank", u"八月一日宮美咲子  様"_s, 2, NameBreak::None},
    };
    const OneLineSize oneLine = [](const QString& text) {
        return 100 / printing::textEms(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nameLineBreak(c.line, 14, c.heldLines, oneLine), c.at);
    }
}

class NameLineCells : public ::testing::Test {
protected:
    NameLineCells() {
        book = app.addWorkbook();
        sheet = book->sheet(1);
        sheet->columns(u"A:J"_s).setColumnWidth(4);
    }

    // B2:J2 as a chart's seat line, reading A2 at 36 points, wrapped or shrinking in a row of
    // `rowLines` lines.
    xl::Range seatLine(const QString& name, bool wraps, int rowLines) {
        sheet->range(u"A2"_s).setValue(name);
        xl::Range line = sheet->range(u"B2:J2"_s);
        line.merge();
        xl::Range cell = sheet->range(u"B2"_s);
        cell.setFormulaR1C1(u"=RC[-1]"_s);
        cell.setWrapText(wraps);
        cell.setShrinkToFit(!wraps);
        cell.font().setSize(36);
        sheet->rows(u"2:2"_s).setRowHeight(textLineHeight(36) * rowLines);
        return cell;
    }

    xl::Application app;
    std::shared_ptr<xl::Workbook> book;
    std::shared_ptr<xl::Worksheet> sheet;
    const std::vector<xl::Rect> lines{{2, 2, 2, 10}};
};

// The broken line is a formula of the line's own, so that it follows the seat-input sheet's edits;
// a line without the blanks shows as it stands.
TEST_F(NameLineCells, AWrappedNameLineShowsItsBreakAndFollowsItsSeat) {
    xl::Range cell = seatLine(u"勘解由小路 喜三郎  くん"_s, true, 2);
    breakWrappedNameLines(*sheet, lines);
    EXPECT_EQ(cell.text(), u"勘解由小路\n喜三郎  くん"_s);
    sheet->range(u"A2"_s).setValue(u"長谷川 愛  ちゃん"_s);
    EXPECT_EQ(cell.text(), u"長谷川\n愛  ちゃん"_s);
    sheet->range(u"A2"_s).setValue(u"林"_s);
    EXPECT_EQ(cell.text(), u"林"_s);
}

TEST_F(NameLineCells, ALineThatShrinksOrFitsKeepsItsFormula) {
    struct Case {
        const char* what;
        QString name;
        bool wraps;
    };
    const Case cases[] = {
        {"Shrinking", u"勘解由小路 喜三郎  くん"_s, false},
        {"WrappedOnOneLine", u"林 愛  様"_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xl::Range cell = seatLine(c.name, c.wraps, 2);
        breakWrappedNameLines(*sheet, lines);
        EXPECT_EQ(cell.formulaR1C1(), u"=RC[-1]"_s);
        EXPECT_EQ(cell.text(), c.name);
    }
}

// A name line without an honorific shows its name without the two blanks it ends in, which
// LibreOffice fits a shrinking line with and the page fitting did not measure (its names printed
// at 7.2 to 7.5 points: docs/decisions.md, "The chart's long names allow for LibreOffice's
// narrower fit", amended 2026-12-30); a line with one shows as it is, and breaks as before.
TEST_F(NameLineCells, ANameLineWithoutAnHonorificEndsWithTheName) {
    struct Case {
        const char* what;
        QString seat;
        QString shown;
    };
    const Case cases[] = {
        {"NoHonorific", u"四十八願 佐和子  "_s, u"四十八願 佐和子"_s},
        {"WithHonorific", u"四十八願 佐和子  様"_s, u"四十八願 佐和子  様"_s},
        {"Surname alone, an honorific", u"武者小路  殿"_s, u"武者小路  殿"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xl::Range cell = seatLine(c.seat, false, 1);
        cell.setFormulaR1C1(unpaddedNameFormula(u"=RC[-1]"_s));
        EXPECT_EQ(cell.text(), c.shown);
    }
    // Wrapped, it breaks at its blanks as a line of its own formula does.
    xl::Range cell = seatLine(u"勘解由小路 喜三郎  くん"_s, true, 2);
    cell.setFormulaR1C1(unpaddedNameFormula(u"=RC[-1]"_s));
    breakWrappedNameLines(*sheet, lines);
    EXPECT_EQ(cell.text(), u"勘解由小路\n喜三郎  くん"_s);
}

// A line that took its lines allowing for LibreOffice's narrower fit, whose whole line fits one
// line only by the estimate, breaks after its surname: LibreOffice fits it narrower and would
// wrap it wherever the line ends. Another line that fits so keeps the application's wrap
// (decisions.md, "A chart of one page's tables allows for the narrower fit once its scale is
// chosen", amended 2026-12-30).
TEST_F(NameLineCells, ALineTakingItsLinesInTheNarrowerRoomBreaksThere) {
    const QString name = u"長宗我部 喜三郎"_s;
    for (const bool narrower : {false, true}) {
        SCOPED_TRACE(narrower);
        xl::Range cell = seatLine(name, true, 2);
        const double size = oneLineSize(*sheet, lines.front(), name) / 1.05;
        cell.font().setSize(size);
        sheet->rows(u"2:2"_s).setRowHeight(textLineHeight(size) * 2);
        breakWrappedNameLines(*sheet, lines, narrower ? lines : std::vector<xl::Rect>{});
        EXPECT_EQ(cell.text(), narrower ? u"長宗我部\n喜三郎"_s : name);
    }
}

TEST(NameLineBreaks, TheBrokenFormulaPutsALineFeedInPlaceOfTheBlanks) {
    EXPECT_EQ(brokenNameFormula(u"='3.席次入力'!R[2]C"_s, NameBreak::BeforeHonorific),
              u"=IFERROR(LEFT('3.席次入力'!R[2]C,FIND(\"  \",'3.席次入力'!R[2]C)-1)&\"\n\"&"
              "MID('3.席次入力'!R[2]C,FIND(\"  \",'3.席次入力'!R[2]C)+2,LEN('3.席次入力'!R[2]C)),"
              "'3.席次入力'!R[2]C)"_s);
    EXPECT_EQ(brokenNameFormula(u"=RC[-1]"_s, NameBreak::None), u"=RC[-1]"_s);
}

} // namespace
} // namespace printsheets
