// Format 2.220: the display options of four sheets on "6.式場・料理他" (rows 151 to 154: 表示 or
// 非表示 when the workbook is saved) and the honorific list 敬称文字 (block ⑦, rows 156 to
// 167), offered as a drop-down in the honorific column of both guest lists.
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

constexpr QStringView kHonorificStep = u"Conv2210to2220";
constexpr QStringView kHonorificMarker = u"敬称文字";
constexpr int kLastListRow = 1003;

bool honorificNeeded(const UpgradeBook& book) {
    return !book.hasName(kHonorificMarker);
}

int honorificColumn(const UpgradeBook& book) {
    return book.layout().column(guests::standardcol::kHonorific);
}

xl::Range honorificEntries(const UpgradeBook& book, xl::Worksheet& list) {
    const int column = honorificColumn(book);
    return list.range(list.cells(4, column), list.cells(kLastListRow, column));
}

void keepHonorific(const UpgradeBook& book, StepUnit& unit) {
    unit.keepArea(book.sheet(Sheet::Shikijo), u"A151:F167"_s);
    for (Sheet role : {Sheet::Syoutai, Sheet::Sample})
        if (xl::Worksheet* list = book.find(role))
            unit.keepArea(*list, honorificEntries(book, *list).address(false, false));
}

// Every sheet starts shown: the rows are new in this format, whatever they held before.
void displayOption(const UpgradeBook& book, xl::Worksheet& settings, int row, QStringView sheet) {
    xl::Range choice = settings.range(u"E%1:F%1"_s.arg(row));
    styling::inputBox(choice, true);
    book.whileUnprotected(settings, Sheet::Shikijo, [&] {
        styling::listValidation(choice, u"表示,非表示"_s, u"シートの　表示/非表示　設定"_s,
                                u"非表示にして保存するときは\n非表示　を選択してください。\n"_s);
    });
    styling::font(settings.cells(row, 2), styling::kMincho, 12);
    settings.cells(row, 2).setValue(sheet.toString());
    settings.cells(row, 5).setValue(u"表示"_s);
}

void honorificBlock(xl::Worksheet& settings) {
    styling::font(settings.range(u"A156:B156"), styling::kMincho, 12);
    settings.range(u"A156").setValue(u"⑦"_s);
    settings.range(u"B156").setValue(kHonorificMarker.toString());
    settings.range(u"A156").setHorizontalAlignment(xl::HAlign::Center);
    xl::Range box = settings.range(u"B157:C167");
    box.borders(xl::BorderIndex::DiagonalDown).setLineStyle(xl::LineStyle::None);
    box.borders(xl::BorderIndex::DiagonalUp).setLineStyle(xl::LineStyle::None);
    styling::thinFrame(box);
    xl::RangeBorder rows = box.borders(xl::BorderIndex::InsideHorizontal);
    rows.setLineStyle(xl::LineStyle::Continuous);
    rows.setWeight(xl::BorderWeight::Thin);
    rows.setColorIndex(xl::xlAutomatic);
    styling::inputFill(settings.range(u"B158:C167"));
    styling::plainFont(settings.range(u"B157:B167"));
    xl::Range entries = settings.range(u"B158:B167");
    entries.setLocked(false);
    entries.setFormulaHidden(false);
    const QStringView honorifics[] = {u"様", u"くん", u"ちゃん"};
    for (int i = 0; i < 3; ++i)
        settings.cells(158 + i, 2).setValue(honorifics[i].toString());
}

void honorificDropDown(const UpgradeBook& book, xl::Worksheet& list, Sheet role) {
    list.activate();
    book.whileUnprotected(
        list, role, [&] { styling::listValidation(honorificEntries(book, list), u"=敬称文字"_s); });
    list.range(u"C8").select();
}

void runHonorific(const UpgradeBook& book) {
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    settings.activate();
    const QStringView sheets[] = {u"7.集計表", u"10.ご親族リスト", u"11.受付名簿", u"12.宿泊名簿"};
    for (int i = 0; i < 4; ++i)
        displayOption(book, settings, 151 + i, sheets[i]);
    book.point(kHonorificStep, 1);
    honorificBlock(settings);
    // The lists read the name, so it comes before them; the unit keeps it out of a workbook
    // whose lists fail.
    book.defineName(kHonorificMarker, Sheet::Shikijo, u"B157:B167");
    honorificDropDown(book, book.sheet(Sheet::Syoutai), Sheet::Syoutai);
    book.point(kHonorificStep, 2);
    if (xl::Worksheet* sample = book.find(Sheet::Sample))
        honorificDropDown(book, *sample, Sheet::Sample);
}

} // namespace

const UpgradeStep kHonorifics{kHonorificStep, honorificNeeded, keepHonorific, runHonorific};

} // namespace formatupgrade::steps
