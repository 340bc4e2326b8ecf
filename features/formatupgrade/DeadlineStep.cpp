// Format 2.10: the deadline settings. The planner sets on "6.式場・料理他" how many days before the
// reception the deadline falls and whether to warn; past it, sheet 1, the guest list and the
// summary show a warning in red.
#include "features/formatupgrade/CellStyling.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kDeadlineStep = u"Conv203to210";

const QString kSheetWarning =
    u"=IF(締日警告=\"ＯＮ\",IF(システム日>=締日,\"締日を過ぎましたので変更は行わないでください。\",\"\"),\"\")"_s;
const QString kGuestListWarning =
    u"=IF(締日警告=\"ＯＮ\",IF(システム日>=締日,\"締日を過ぎましたので変更しないでください。\",\"\"),\"\")"_s;

bool deadlineNeeded(const UpgradeBook& book) {
    return book.openingStamp() == u"V2.03";
}

void keepDeadline(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    for (const QString& area : {u"A1"_s, u"B2:E2"_s, u"I2:J2"_s, u"I20:J20"_s})
        unit.keepArea(sheet1, area);
    unit.keepArea(book.sheet(Sheet::Syoutai), u"A1:C2"_s);
    unit.keepArea(book.sheet(Sheet::Shikijo), u"A69:H80"_s);
    unit.keepArea(book.sheet(Sheet::Syukei), u"C2:F2"_s);
    unit.keepArea(book.sheet(Sheet::TblZokusei), u"J2"_s);
}

// The red warning line of sheet 1 and of the summary.
void warningLine(xl::Worksheet& sheet, QStringView cells, xl::HAlign alignment) {
    xl::Range line = sheet.range(cells);
    line.setHorizontalAlignment(alignment);
    line.setVerticalAlignment(xl::VAlign::Center);
    line.setShrinkToFit(true);
    line.setMergeCells(true);
    xl::RangeFont font = line.font();
    font.setName(styling::kMincho.toString());
    font.setFontStyle(styling::kBold.toString());
    font.setSize(12);
    font.setColorIndex(styling::kRed);
    styling::redWhenNotEmpty(line, true);
    line.cells(1, 1).setFormula(kSheetWarning);
}

void writeDeadlineBlock(xl::Worksheet& settings) {
    const auto put = [&](QStringView cell, const QString& text) {
        settings.range(cell).setValue(text);
    };
    put(u"A69", u"Ⅶ　締日の設定　と　日付の書式設定"_s);
    put(u"C70", u"入力編集を制限する締日を設定してください。"_s);
    put(u"A71", u"①"_s);
    put(u"B71", u"披露宴日："_s);
    settings.range(u"D71").setFormulaR1C1(u"=IF(披露宴日<>\"\",披露宴日,\"\")"_s);
    put(u"A73", u"②"_s);
    put(u"B73", u"締日："_s);
    put(u"C73", u"披露宴日の"_s);
    settings.range(u"D73").setValue(xl::Value(7.0));
    put(u"E73", u"日前"_s);
    settings.range(u"F73").setFormulaR1C1(u"=IF(R[-2]C[-2]<>\"\",R[-2]C[-2]-RC[-2],\"\")"_s);
    put(u"A75", u"③"_s);
    put(u"B75", u"警告メッセージを："_s);
    settings.range(u"D75").setFormulaR1C1(u"ＯＮ"_s);
    put(u"A77", u"④"_s);
    put(u"B77", u"日付の書式を："_s);
    settings.range(u"D77").setFormulaR1C1(u"④平成yy年m月d日"_s);
    put(u"H77", u"にする"_s);
    put(u"C78", u"※日付の書式はMarivelSeatから変更してください｡"_s);
}

void runDeadline(const UpgradeBook& book) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    xl::Worksheet& guests = book.sheet(Sheet::Syoutai);
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    xl::Worksheet& summary = book.sheet(Sheet::Syukei);
    xl::Worksheet& attributes = book.sheet(Sheet::TblZokusei);

    book.defineName(u"システム日", Sheet::Kihon, u"I20");
    book.defineName(u"挙式曜日六曜", Sheet::Kihon, u"F12");
    book.defineName(u"披露宴曜日六曜", Sheet::Kihon, u"F15");
    book.defineName(u"締日警告", Sheet::Shikijo, u"D75");
    book.defineName(u"締日", Sheet::Shikijo, u"F73");
    book.defineName(u"締日設定", Sheet::Shikijo, u"A69:H80");
    book.point(kDeadlineStep, 1);

    sheet1.activate();
    warningLine(sheet1, u"B2:E2", xl::HAlign::General);

    xl::Range deadline = sheet1.range(u"I2:J2");
    deadline.setHorizontalAlignment(xl::HAlign::Right);
    deadline.setVerticalAlignment(xl::VAlign::Center);
    deadline.setShrinkToFit(true);
    deadline.setMergeCells(true);
    styling::font(deadline, styling::kMincho, 10, styling::kBold);
    deadline.setNumberFormatLocal(u"\"入\"\"力\"\"締\"\"日\"ggge\"年\"m\"月\"d\"日\""_s);
    sheet1.range(u"I2").setFormula(u"=IF(締日<>\"\",締日,\"\")"_s);

    xl::Range today = sheet1.range(u"I20:J20");
    today.setLocked(true);
    today.setHorizontalAlignment(xl::HAlign::Right);
    today.setVerticalAlignment(xl::VAlign::Center);
    today.setShrinkToFit(true);
    today.setMergeCells(true);
    sheet1.range(u"I20").setFormula(u"=NOW()"_s);
    today.setNumberFormatLocal(u"ggge\"年\"m\"月\"d\"日\" \"現\"\"在\""_s);
    book.point(kDeadlineStep, 2);

    guests.activate();
    xl::Range guestWarning = guests.range(u"A1:C2");
    guestWarning.setHorizontalAlignment(xl::HAlign::Left);
    guestWarning.setVerticalAlignment(xl::VAlign::Center);
    guestWarning.setWrapText(true);
    guestWarning.setMergeCells(true);
    styling::font(guestWarning, styling::kMincho, 10, styling::kBold);
    styling::redWhenNotEmpty(guestWarning, false);
    guests.range(u"A1").setFormula(kGuestListWarning);

    settings.activate();
    writeDeadlineBlock(settings);

    summary.activate();
    warningLine(summary, u"C2:F2", xl::HAlign::Left);

    attributes.activate();
    attributes.range(u"J2").setValue(u"V2.03"_s);
    book.point(kDeadlineStep, 3);

    // The step's own stamp, last: a workbook stamped 2.10 has the whole step.
    sheet1.activate();
    sheet1.range(u"A1").setValue(u"V2.10"_s);
}

} // namespace

const UpgradeStep kDeadline{kDeadlineStep, deadlineNeeded, keepDeadline, runDeadline};

} // namespace formatupgrade::steps
