#pragma once

// The table names of "6.式場・料理他" as the installed master lays them out beyond the planner's
// list: the block of every table number up to 625 in the hidden columns BA:BB, named ﾃｰﾌﾞﾙ名2
// (tables 1 to 135 by the name in column R, higher tables by their number), and the lists that
// column R holds below row 138, which the tables of the large grid must never take for their names.

#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QString>

namespace testsupport {

// Lays the block out on `venue` and writes the payee terms into column R as the master holds them:
// their caption in the row of table 252, the first term in the row of table 254.
inline void layMasterTableNames(xl::Worksheet& venue) {
    using namespace Qt::StringLiterals;
    venue.range(u"R255"_s).setLiteral(u"支払条件"_s);
    venue.range(u"R257"_s).setLiteral(u"当日現金"_s);
    venue.range(u"R258"_s).setLiteral(u"請求書"_s);
    venue.range(u"R259"_s).setLiteral(u"カード"_s);
    venue.range(u"BA3"_s).setLiteral(u"No"_s);
    venue.range(u"BB3"_s).setLiteral(u"ﾃｰﾌﾞﾙ名"_s);
    for (int t = 1; t <= 625; ++t)
        venue.cells(t + 3, 53).setValue(double(t));
    venue.range(u"BB4:BB138"_s).setFormulaR1C1(u"=RC18"_s);
    venue.range(u"BB139:BB628"_s).setFormulaR1C1(u"=TEXT(RC[-1],\"0\")"_s);
    venue.parent().names().add(u"ﾃｰﾌﾞﾙ名2"_s, u"='"_s + venue.name() + u"'!$BA$4:$BB$628"_s);
}

} // namespace testsupport
