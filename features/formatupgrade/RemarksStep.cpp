// Format 3.000: the remarks block of sheet 1, a framed input area B22:J27 (備考欄) under the label
// B21, made room for by shifting columns B to J down six rows, which moves the change history to
// its header row 29 and its lines from B30.
#include "features/formatupgrade/CellStyling.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "workbook/firstsheet/HistoryRows.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kRemarksStep = u"Conv2310to3000";
constexpr QStringView kRemarksMarker = u"備考欄";
constexpr QStringView kRemarks = u"B22:J27";

bool remarksNeeded(const UpgradeBook& book) {
    return !book.hasName(kRemarksMarker);
}

void keepRemarks(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    unit.keepArea(sheet1, u"B21"_s);
    unit.keepRows(sheet1, 21, firstsheet::lastUpperHistoryRow());
}

// The history already stands six rows lower (a block made before, whose name went missing): the
// rows are not shifted a second time.
bool alreadyShifted(xl::Worksheet& sheet1) {
    return sheet1.range(u"B28").text() == u"変更履歴" && sheet1.range(u"B22").text() != u"変更履歴";
}

void runRemarks(const UpgradeBook& book) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    sheet1.activate();
    xl::Range block = sheet1.range(kRemarks.toString());
    if (!alreadyShifted(sheet1)) {
        // The history's rows keep their heights where its cells go.
        const int shift = 6, last = firstsheet::lastUpperHistoryRow();
        std::vector<double> heights;
        for (int row = 22; row <= last - shift; ++row)
            heights.push_back(sheet1.rowHeight(row));
        block.insert(xl::Shift::Down);
        book.onRollBack(
            [&sheet1] { sheet1.range(kRemarks.toString()).deleteCells(xl::Shift::Up); });
        for (int row = 22 + shift; row <= last; ++row)
            sheet1.rows(row).setRowHeight(heights[std::size_t(row - 22 - shift)]);
    }
    book.point(kRemarksStep, 1);
    block.setVerticalAlignment(xl::VAlign::Center);
    styling::edges(block, {xl::BorderWeight::Medium, xl::BorderWeight::Medium,
                           xl::BorderWeight::Medium, xl::BorderWeight::Medium});
    styling::inputFill(block);
    // The remarks are typed on the protected sheet.
    block.setLocked(false);
    sheet1.rows(u"21:27").setRowHeight(20);
    xl::Range label = sheet1.range(u"B21");
    label.setFormulaR1C1(kRemarksMarker.toString());
    xl::RangeFont font = label.font();
    font.setBold(true);
    font.setName(styling::kMincho.toString());
    font.setSize(14);
    book.point(kRemarksStep, 2);
    // The name names the mode's own sheet 1.
    book.defineName(kRemarksMarker, Sheet::Kihon, kRemarks);
    sheet1.range(u"D6").select();
}

} // namespace

const UpgradeStep kRemarks{kRemarksStep, remarksNeeded, keepRemarks, runRemarks};

} // namespace formatupgrade::steps
