// Format 2.204: "7.集計表" D22 counts the guests with a lodging entry (the name 宿泊). The step
// has no marker of its own: it runs whenever D22 holds anything else.
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kLodgingCountStep = u"Conv2203to2204";
constexpr QStringView kLodgingCount = u"=COUNTA(宿泊)";

bool lodgingCountNeeded(const UpgradeBook& book) {
    return book.sheet(Sheet::Syukei).range(u"D22").formula() != kLodgingCount;
}

void keepLodgingCount(const UpgradeBook& book, StepUnit& unit) {
    unit.keepArea(book.sheet(Sheet::Syukei), u"D22"_s);
}

void runLodgingCount(const UpgradeBook& book) {
    book.sheet(Sheet::Syukei).range(u"D22").setFormulaR1C1(kLodgingCount.toString());
    book.point(kLodgingCountStep, 1);
}

} // namespace

const UpgradeStep kLodgingCount{kLodgingCountStep, lodgingCountNeeded, keepLodgingCount,
                                runLodgingCount};

} // namespace formatupgrade::steps
