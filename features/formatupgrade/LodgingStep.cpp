// Format 2.124: lodging categories. The planner keeps a short list of lodging kinds on
// "6.式場・料理他" (宿泊分類), and the lodging column of both guest lists offers it as a
// drop-down, with a hint on its caption.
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

constexpr QStringView kLodgingStep = u"Conv2123to2124";
constexpr QStringView kLodgingName = u"宿泊分類";
constexpr double kLodgingWidth = 10.3;

bool lodgingNeeded(const UpgradeBook& book) {
    return !book.hasName(kLodgingName);
}

int lodgingColumn(const UpgradeBook& book) {
    return book.layout().column(guests::standardcol::kLodging);
}

void keepLodging(const UpgradeBook& book, StepUnit& unit) {
    unit.keepArea(book.sheet(Sheet::Shikijo), u"A121:C133"_s);
    const int column = lodgingColumn(book);
    for (Sheet role : {Sheet::Syoutai, Sheet::Sample})
        if (xl::Worksheet* list = book.find(role)) {
            unit.keepArea(*list,
                          xl::Range(list->shared_from_this(), xl::Rect{3, column, 1003, column})
                              .address(false, false));
            unit.keepColumns(*list, column, column);
        }
}

void categoryBlock(xl::Worksheet& settings) {
    settings.activate();
    styling::font(settings.range(u"A121:B121"), styling::kMincho, 12);
    settings.range(u"A121").setValue(u"③"_s);
    settings.range(u"B121").setValue(u"宿泊分類記号"_s);
    settings.range(u"A121").setHorizontalAlignment(xl::HAlign::Center);
    const xl::Range box = settings.range(u"B122:C132");
    box.borders(xl::BorderIndex::DiagonalDown).setLineStyle(xl::LineStyle::None);
    box.borders(xl::BorderIndex::DiagonalUp).setLineStyle(xl::LineStyle::None);
    styling::thinFrame(box);
    xl::RangeBorder rows = box.borders(xl::BorderIndex::InsideHorizontal);
    rows.setLineStyle(xl::LineStyle::Continuous);
    rows.setWeight(xl::BorderWeight::Thin);
    rows.setColorIndex(xl::xlAutomatic);
    styling::inputFill(settings.range(u"B123:C132"));
    styling::plainFont(settings.range(u"B122:B133"));
    xl::Range entries = settings.range(u"B123:B132");
    entries.setLocked(false);
    entries.setFormulaHidden(false);
    const QStringView kinds[] = {u"a.前日泊", u"b.当日泊", u"c.前、当日泊", u"d.当日、後泊",
                                 u"e.３連泊"};
    for (int i = 0; i < 5; ++i)
        settings.cells(123 + i, 2).setValue(kinds[i].toString());
    settings.range(u"B133").setValue(u"※分類記号にはソート用の記号を先頭に付けてください｡"_s);
}

void lodgingDropDown(const UpgradeBook& book, xl::Worksheet& list, Sheet role) {
    const int column = lodgingColumn(book);
    list.activate();
    book.whileUnprotected(list, role, [&] {
        xl::Validation hint = list.cells(3, column).validation();
        hint.deleteValidation();
        hint.add(xl::ValidationType::InputOnly, xl::ValidationAlertStyle::Stop,
                 xl::ConditionOperator::Between);
        hint.setIgnoreBlank(true);
        hint.setInCellDropdown(true);
        hint.setInputTitle(u"宿泊"_s);
        hint.setErrorTitle(QString());
        hint.setInputMessage(u"宿泊をご希望の方は下記より選択してください。\n\n"
                             u"a.前日泊：前日の宿泊\n"
                             u"b.当日泊：当日の宿泊\n"
                             u"c.前、当：前日と当日の宿泊\n"
                             u"d.当、後：当日と次の日の宿泊\n"
                             u"e.３連泊：前日から３泊"_s);
        hint.setErrorMessage(QString());
        hint.setImeMode(xl::ImeMode::NoControl);
        hint.setShowInput(true);
        hint.setShowError(true);
        list.columns(column).setColumnWidth(kLodgingWidth);
        xl::Validation choice =
            list.range(list.cells(4, column), list.cells(1003, column)).validation();
        choice.deleteValidation();
        choice.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
                   xl::ConditionOperator::Between, u"=宿泊分類"_s);
        choice.setIgnoreBlank(true);
        choice.setInCellDropdown(true);
        choice.setInputTitle(QString());
        choice.setErrorTitle(QString());
        choice.setInputMessage(QString());
        choice.setErrorMessage(QString());
        choice.setImeMode(xl::ImeMode::NoControl);
        choice.setShowInput(true);
        choice.setShowError(true);
    });
    list.range(u"C8").select();
}

void runLodging(const UpgradeBook& book) {
    categoryBlock(book.sheet(Sheet::Shikijo));
    book.point(kLodgingStep, 1);
    // The lists read the name, so it comes before them; the unit keeps it out of a workbook
    // whose lists fail.
    book.defineName(kLodgingName, Sheet::Shikijo, u"B122:B132");
    lodgingDropDown(book, book.sheet(Sheet::Syoutai), Sheet::Syoutai);
    book.point(kLodgingStep, 2);
    if (xl::Worksheet* sample = book.find(Sheet::Sample))
        lodgingDropDown(book, *sample, Sheet::Sample);
}

} // namespace

const UpgradeStep kLodgingClasses{kLodgingStep, lodgingNeeded, keepLodging, runLodging};

} // namespace formatupgrade::steps
