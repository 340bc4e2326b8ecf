// The table names of the large grid: "ﾃｰﾌﾞﾙ名2", through which the guest list's table-name
// column and the rosters name a guest's table, covers every table number up to the large grid's
// 625, in a block of hidden columns BA:BB of "6.式場・料理他": tables 1 to 135 by the planner's
// names in column R, the others by their numbers. The list in column R cannot grow down to table
// 625: its rows 255 to 286 hold the optional fields' lists.
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "workbook/tables/TableNames.h"
#include "xl/core/Error.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kTableNamesStep = u"ConvTblName625";
using tables::kListedTables;
constexpr QStringView kNamesName = tables::kTableNamesName;
constexpr int kTables = 625;
constexpr int kNumberColumn = 53; // BA
constexpr int kFirstRow = 4;

bool tableNamesNeeded(const UpgradeBook& book) {
    const xl::Name* name = book.workbook().names().find(kNamesName.toString());
    if (!name)
        return true;
    try {
        return name->refersToRange().rowCount() < kTables;
    } catch (const xl::Error&) {
        return true; // a name that refers to no cells
    }
}

void keepTableNames(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    unit.keepArea(settings, u"BA3:BB%1"_s.arg(kFirstRow + kTables - 1));
    unit.keepColumns(settings, kNumberColumn, kNumberColumn + 1);
}

void runTableNames(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    const int last = kFirstRow + kTables - 1;
    const int lastListed = kFirstRow + kListedTables - 1;
    settings.range(u"BA3").setValue(u"No"_s);
    settings.range(u"BB3").setValue(u"ﾃｰﾌﾞﾙ名"_s);
    for (int t = 1; t <= kTables; ++t)
        settings.cells(kFirstRow + t - 1, kNumberColumn).setValue(double(t));
    settings.range(u"BB%1:BB%2"_s.arg(kFirstRow).arg(lastListed)).setFormulaR1C1(u"=RC18"_s);
    settings.range(u"BB%1:BB%2"_s.arg(lastListed + 1).arg(last))
        .setFormulaR1C1(u"=TEXT(RC[-1],\"0\")"_s);
    // Hiding is no size the unit keeps: a roll-back shows the columns as they were.
    const bool shown = !settings.columns(u"BA:BB").hidden();
    settings.columns(u"BA:BB").setHidden(true);
    book.onRollBack([&settings, shown] {
        if (shown)
            settings.columns(u"BA:BB").setHidden(false);
    });
    book.point(kTableNamesStep, 1);
    book.defineName(kNamesName, Sheet::Shikijo, u"BA%1:BB%2"_s.arg(kFirstRow).arg(last));
}

} // namespace

const UpgradeStep kTableNames{kTableNamesStep, tableNamesNeeded, keepTableNames, runTableNames};

} // namespace formatupgrade::steps
