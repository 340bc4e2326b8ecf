// Format 3.112: the display control character, O36 of "6.式場・料理他" named 制御文字 (by default
// "（"), at which the seat and roster formulas cut a guest's texts while 続柄表示 is "非表示";
// the caption N35 quotes it. The revision is recorded in GR1 and by the name 修正V3.1.1.2.
// An O36 that already holds something is left as it is and unnamed: the formulas then show the
// whole texts, and the step runs again at the next upgrade of the workbook.
#include "features/formatupgrade/CellStyling.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Validation.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kControlStep = u"Conv3010to3112";
constexpr QStringView kControlName = u"制御文字";
constexpr QStringView kControlMarker = u"修正V3.1.1.2";

bool controlNeeded(const UpgradeBook& book) {
    return !book.hasName(kControlName);
}

void keepControl(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    unit.keepArea(settings, u"N35:O36"_s);
    unit.keepArea(settings, u"GR1"_s);
}

void controlCell(xl::Worksheet& settings) {
    xl::Range caption = settings.range(u"N35");
    caption.setFormulaR1C1(u"=\"全角の\"\"\" & R[1]C[1] & \"\"\"以降を\""_s);
    caption.setLocked(true);
    caption.setFormulaHidden(true);
    xl::Range cell = settings.range(u"O36");
    cell.setValue(u"（"_s);
    cell.setHorizontalAlignment(xl::HAlign::Center);
    cell.setVerticalAlignment(xl::VAlign::Center);
    cell.setMergeCells(true);
    styling::font(cell, styling::kMincho, 12, styling::kBold);
    using Weight = xl::BorderWeight;
    styling::edges(cell, {Weight::Medium, Weight::Medium, Weight::Medium, Weight::Medium});
    cell.borders(xl::BorderIndex::InsideVertical).setLineStyle(xl::LineStyle::None);
    styling::inputFill(cell);
    cell.setLocked(false);
    cell.setFormulaHidden(false);
    xl::Validation any = cell.validation();
    any.deleteValidation();
    any.add(xl::ValidationType::InputOnly, xl::ValidationAlertStyle::Stop,
            xl::ConditionOperator::Between);
    any.setIgnoreBlank(true);
    any.setInCellDropdown(true);
    any.setInputTitle(u"表示制御文字"_s);
    any.setErrorTitle(QString());
    any.setInputMessage(u"一文字だけ指定してください。\n\n例：\n　（　：全角括弧\n"
                        u"　｛　：全角中括弧\n　【　：\nなど"_s);
    any.setErrorMessage(QString());
    any.setImeMode(xl::ImeMode::NoControl);
    any.setShowInput(true);
    any.setShowError(true);
}

void runControl(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    settings.activate();
    // The sheet is protected again only after the cell was set up; a planner's own character
    // leaves it unprotected.
    if (settings.range(u"O36").text().isEmpty()) {
        book.whileUnprotected(settings, Sheet::Shikijo, [&] { controlCell(settings); });
        book.defineName(kControlName, Sheet::Shikijo, u"O36");
    } else {
        book.unprotect(settings, Sheet::Shikijo);
    }
    book.point(kControlStep, 1);
    settings.range(u"GR1").setValue(kControlMarker.toString());
    book.defineName(kControlMarker, Sheet::Shikijo, u"GR1");
    settings.range(u"A1").select();
}

} // namespace

const UpgradeStep kControlCharacter{kControlStep, controlNeeded, keepControl, runControl};

} // namespace formatupgrade::steps
