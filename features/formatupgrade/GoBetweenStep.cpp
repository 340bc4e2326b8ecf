// The go-between's notation: 媒酌 or 媒妁, chosen once on "6.式場・料理他" E106 and followed by
// every label and principal row that names the go-between.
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

constexpr QStringView kGoBetweenStep = u"ConvBaisyaku";
constexpr QStringView kGoBetweenName = u"媒酌人表記";

bool goBetweenNeeded(const UpgradeBook& book) {
    return !book.hasName(kGoBetweenName);
}

void keepGoBetween(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    unit.keepArea(sheet1, u"B7"_s);
    unit.keepArea(sheet1, u"C9"_s);
    for (Sheet list : {Sheet::Sample, Sheet::Syoutai})
        if (xl::Worksheet* sheet = book.find(list))
            unit.keepArea(
                *sheet,
                u"C6:%1"_s.arg(sheet->cells(7, book.layout().column(guests::standardcol::kRelation))
                                   .address(false, false)));
    unit.keepArea(book.sheet(Sheet::Shikijo), u"A105:F106"_s);
}

// The principals' names and, in the relationship column, their titles.
void principalLabels(const UpgradeBook& book, xl::Worksheet& list) {
    const int relation = book.layout().column(guests::standardcol::kRelation);
    list.activate();
    list.range(u"C6").setFormula(
        u"=IF(媒酌人姓<>\"\",媒酌人姓&\" \"&媒酌人名,\"ご\" & 媒酌人表記 & \"人\")"_s);
    list.range(u"C7").setFormula(
        u"=IF(媒酌令夫人姓<>\"\",媒酌令夫人姓&\" \"&媒酌令夫人名,\"ご\" & 媒酌人表記 & \"令夫人\")"_s);
    list.cells(6, relation).setFormula(u"=\"ご\" & 媒酌人表記 & \"人\""_s);
    list.cells(7, relation).setFormula(u"=\"ご\" & 媒酌人表記 & \"令夫人\""_s);
    list.range(u"C8").select();
}

void runGoBetween(const UpgradeBook& book) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    // A banquet has no go-between: its principals keep their own labels on sheet 1 and in the
    // guest lists, and only the notation setting is added.
    if (!book.settings().banquetMode) {
        sheet1.activate();
        sheet1.range(u"B7").setFormula(u"= \"ご\" & 媒酌人表記"_s);
        sheet1.range(u"C9").setFormula(u"=媒酌人表記 & \"人\""_s);
        sheet1.range(u"D6").select();
        // A workbook without the sample list misses only the sample's labels.
        if (xl::Worksheet* sample = book.find(Sheet::Sample))
            principalLabels(book, *sample);
        principalLabels(book, book.sheet(Sheet::Syoutai));
    }
    book.point(kGoBetweenStep, 1);

    settings.activate();
    styling::font(settings.range(u"A105"), styling::kMincho, 12, styling::kBold);
    styling::font(settings.range(u"A106:B106"), styling::kMincho, 12);
    settings.range(u"A105").setValue(u"Ⅸ　その他"_s);
    settings.range(u"A106").setValue(u"①"_s);
    settings.range(u"B106").setValue(u"媒酌 or 媒妁　の表記選択："_s);
    const xl::Range choice = settings.range(u"E106:F106");
    styling::inputBox(choice, true);
    book.whileUnprotected(settings, Sheet::Shikijo, [&] {
        xl::Validation list = choice.validation();
        list.deleteValidation();
        list.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                 xl::ConditionOperator::Between, u"媒酌,媒妁"_s);
        list.setIgnoreBlank(true);
        list.setInCellDropdown(true);
        list.setInputTitle(u"媒酌 or 媒妁"_s);
        list.setErrorTitle(QString());
        list.setInputMessage(u"表記を\n\n媒酌　か　媒妁\n\nのどちらかを選択してください。\n"_s);
        list.setErrorMessage(QString());
        list.setImeMode(xl::ImeMode::NoControl);
        list.setShowInput(true);
        list.setShowError(true);
    });
    settings.range(u"A106").setHorizontalAlignment(xl::HAlign::Center);
    settings.range(u"E106").setValue(u"媒酌"_s);
    book.point(kGoBetweenStep, 2);
    settings.range(u"A1").select();

    // The marker last: a workbook that has it has the whole notation.
    book.defineName(kGoBetweenName, Sheet::Shikijo, u"E106");
    sheet1.activate();
}

} // namespace

const UpgradeStep kGoBetween{kGoBetweenStep, goBetweenNeeded, keepGoBetween, runGoBetween};

} // namespace formatupgrade::steps
