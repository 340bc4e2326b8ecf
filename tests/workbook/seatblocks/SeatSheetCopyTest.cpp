#include "workbook/seatblocks/SeatSheetCopy.h"

#include "workbook/seatblocks/EmptyRows.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace seatblocks {
namespace {

// The copy stands before the given sheet, unprotected, with the seat-input sheet's cells; the
// sheet-level copies of names go, so that formulas on it read the seat-input sheet's blocks, and
// its page setup stays.
TEST(SeatSheetCopy, TheCopyIsOpenAndReadsTheSeatInputSheetsBlocks) {
    xl::Application app;
    auto book = app.addWorkbook();
    auto seats = book->sheet(1);
    seats->setName(u"3.席次入力"_s);
    auto settings = book->addSheet(nullptr, seats.get(), u"6.式場・料理他"_s);
    seats->range(u"C20").setValue(u"桜"_s);
    book->names().add(u"TblArea1"_s, u"='3.席次入力'!$C$20:$AA$31"_s);
    book->names().add(u"'3.席次入力'!Print_Area"_s, u"='3.席次入力'!$A$1:$Z$40"_s);
    xl::ProtectOptions options;
    options.password = u"pw"_s;
    options.userInterfaceOnly = true;
    seats->protect(options);

    const auto copy = copySeatInputSheet(*seats, *settings, u"pw"_s);
    EXPECT_EQ(copy->index() + 1, settings->index());
    EXPECT_FALSE(copy->protectContents());
    EXPECT_EQ(copy->range(u"C20").value().toString(), u"桜"_s);
    EXPECT_EQ(book->names().find(u"TblArea1"_s, copy.get()), nullptr);
    EXPECT_NE(book->names().find(u"Print_Area"_s, copy.get()), nullptr);
    EXPECT_NE(book->names().find(u"TblArea1"_s), nullptr);
    EXPECT_TRUE(seats->protectContents());
}

// The blocks' merged seat lines do not come with the copy: its users clear columns that end
// inside some of them (the seat-named layout C:GA, the print sheets strip by strip), which a
// merged area would refuse ("Cannot change part of a merged cell").
TEST(SeatSheetCopy, TheCopyLeavesTheBlocksMergedAreasBehind) {
    xl::Application app;
    auto book = app.addWorkbook();
    auto seats = book->sheet(1);
    seats->setName(u"3.席次入力"_s);
    auto settings = book->addSheet(nullptr, seats.get(), u"6.式場・料理他"_s);
    seats->range(u"FZ22:GG22"_s).merge();
    seats->range(u"FZ22"_s).setValue(u"山田　太郎  様"_s);
    const auto copy = copySeatInputSheet(*seats, *settings, QString());
    EXPECT_TRUE(copy->merges().empty());
    EXPECT_NO_THROW(copy->range(u"C:GA"_s).clear());
    EXPECT_EQ(seats->range(u"FZ22"_s).mergeArea().address(), u"$FZ$22:$GG$22"_s);
}

// The rows the seat-input sheet's print hides between its blocks come back on the copy, whose
// users lay out rows of their own; a hidden row that holds something stays hidden. The report
// workbook's copy of the cells hides the rows the sheet hides, as its pages gather the blocks.
TEST(SeatSheetCopy, TheCopyShowsTheEmptyRowsTheSeatSheetHides) {
    xl::Application app;
    auto book = app.addWorkbook();
    auto seats = book->sheet(1);
    seats->setName(u"3.席次入力"_s);
    auto settings = book->addSheet(nullptr, seats.get(), u"6.式場・料理他"_s);
    seats->range(u"C20"_s).setValue(u"桜"_s);
    seats->range(u"C40"_s).setValue(u"梅"_s);
    seats->range(u"C30"_s).setValue(u"メモ"_s);
    seats->rows(u"22:38"_s).setHidden(true);
    const auto copy = copySeatInputSheet(*seats, *settings, QString());
    EXPECT_FALSE(copy->rowHidden(25));
    EXPECT_FALSE(copy->rowHidden(38));
    EXPECT_TRUE(copy->rowHidden(30));
    EXPECT_TRUE(seats->rowHidden(25));

    // A copy made without the cells, whose users write every cell anew, shows and keeps hidden
    // the rows a whole copy does: judged by the seat-input sheet's cells, not its own.
    const auto frame = copySeatInputSheet(*seats, *settings, QString(), false);
    for (int row = 1; row <= 40; ++row)
        EXPECT_EQ(frame->rowHidden(row), copy->rowHidden(row)) << row;

    auto report = app.addWorkbook();
    auto target = report->sheet(1);
    target->rows(u"5"_s).setHidden(true);
    copyHiddenRows(*seats, *target);
    for (int row = 1; row <= 40; ++row)
        EXPECT_EQ(target->rowHidden(row), seats->rowHidden(row)) << row;
}

TEST(SeatSheetCopy, AWrongPasswordLeavesNoCopy) {
    xl::Application app;
    auto book = app.addWorkbook();
    auto seats = book->sheet(1);
    auto settings = book->addSheet(nullptr, seats.get(), u"6.式場・料理他"_s);
    xl::ProtectOptions options;
    options.password = u"pw"_s;
    seats->protect(options);
    EXPECT_ANY_THROW(copySeatInputSheet(*seats, *settings, u"other"_s));
    EXPECT_EQ(book->sheets().size(), 2u);
}

} // namespace
} // namespace seatblocks
