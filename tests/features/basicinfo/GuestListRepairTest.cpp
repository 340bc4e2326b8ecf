#include "features/basicinfo/GuestListRepair.h"

#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace basicinfo;
using namespace Qt::StringLiterals;

namespace {

TEST(GuestListRepair, GivesRowsEightTo403TheMastersGuestRowFormatsAndKeepsTheirEntries) {
    xl::Application app;
    auto master = app.addWorkbook();
    auto edited = app.addWorkbook();
    xl::Worksheet& from = *master->sheet(1);
    xl::Worksheet& to = *edited->sheet(1);
    from.range(u"A8:AS8").setLocked(false);
    from.range(u"A8").setLocked(true); // the guest number stays locked
    from.range(u"C8").setNumberFormat(u"@"_s);
    to.range(u"A1:AS500").setLocked(true);
    to.range(u"C8").setLiteral(u"山田"_s);
    to.range(u"C403").setLiteral(u"最後"_s);
    to.range(u"D7").setLocked(false); // a principal's row keeps its own

    repairGuestListFormats(from, to);

    for (int row : {8, 200, 403}) {
        EXPECT_TRUE(to.cells(row, 1).locked()) << row;
        EXPECT_FALSE(to.cells(row, 3).locked()) << row;
        EXPECT_FALSE(to.cells(row, 45).locked()) << row;
        EXPECT_EQ(to.cells(row, 3).numberFormat(), u"@"_s) << row;
    }
    EXPECT_TRUE(to.cells(404, 3).locked()) << "rows below 403 keep their formats";
    EXPECT_TRUE(to.cells(8, 46).locked()) << "columns right of AS keep theirs";
    EXPECT_FALSE(to.range(u"D7").locked());
    EXPECT_EQ(to.range(u"C8").value(), xl::Value(u"山田"_s));
    EXPECT_EQ(to.range(u"C403").value(), xl::Value(u"最後"_s));
}

} // namespace
