// The cells' places measured once stand where the sheet itself places them, to the last bit:
// a chart's drawings and copy marks are placed by them.

#include "features/printsheets/SheetPositions.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

// Every area up to row 40 and column 20 of the sheet, against the sheet's own measures; exact,
// since a box placed a fraction off stands over another cell at its edge.
void expectTheSheetsPlaces(xl::Worksheet& sheet, const char* what) {
    SCOPED_TRACE(what);
    const SheetPositions positions(sheet);
    for (int top = 1; top <= 40; top += 3)
        for (int left = 1; left <= 20; left += 2)
            for (const auto& [rows, columns] : {std::pair{1, 1}, {7, 3}, {30, 12}}) {
                const xl::Rect area{top, left, top + rows - 1, left + columns - 1};
                const xl::Range range(sheet.shared_from_this(), area);
                ASSERT_EQ(positions.left(area), range.left()) << top << "," << left;
                ASSERT_EQ(positions.top(area), range.top()) << top << "," << left;
                ASSERT_EQ(positions.width(area), range.width()) << top << "," << left;
                ASSERT_EQ(positions.height(area), range.height()) << top << "," << left;
            }
}

TEST(SheetPositions, StandWhereTheSheetPlacesItsCells) {
    xl::Application app;
    auto book = app.addWorkbook();
    xl::Worksheet& sheet = *book->sheet(1);
    expectTheSheetsPlaces(sheet, "a sheet of standard rows and columns");

    // Heights that no binary fraction holds, added up in another order, would part by a bit.
    sheet.rows(u"3:5"_s).setRowHeight(13.47);
    sheet.rows(u"9:9"_s).setRowHeight(40.1);
    sheet.rows(u"12:13"_s).setHidden(true);
    sheet.range(u"B20:D22"_s).setValue(u"text"_s); // rows with a record of standard height
    sheet.rows(u"25:25"_s).font().setBold(true);
    sheet.columns(u"B:C"_s).setColumnWidth(3.17);
    sheet.columns(u"F:F"_s).setHidden(true);
    sheet.columns(u"J:J"_s).setColumnWidth(21.5);
    sheet.setStandardHeight(15.3);
    sheet.setStandardWidth(9.1);
    expectTheSheetsPlaces(sheet, "rows and columns of their own sizes, hidden and standard");

    sheet.setRowsHiddenByDefaultUnchecked(true);
    expectTheSheetsPlaces(sheet, "rows hidden unless shown one by one");
}

} // namespace
} // namespace printsheets
