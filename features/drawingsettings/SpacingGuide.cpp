#include "features/drawingsettings/SpacingGuide.h"

#include "features/drawingsettings/DrawingPanels.h"
#include "ui/kit/Prompt.h"
#include "ui/kit/Services.h"
#include "ui/kit/WindowTexts.h"
#include "workbook/binding/Bindings.h"
#include "workbook/colors/ColorTexts.h"
#include "workbook/numbers/LengthUnits.h"
#include "workbook/numbers/PanelNumbers.h"
#include "workbook/tables/StoredLengths.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/CalculationScope.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;
using binding::Sheet;

namespace drawingsettings {
namespace {

// Columns of "8.ﾃｰﾌﾞﾙ属性": the spacing on row 2, the head table on row 5.
constexpr int kStartY = 100;     // CV
constexpr int kGap = 101;        // CW
constexpr int kStartX = 102;     // CX
constexpr int kSpaceX = 103;     // CY
constexpr int kSpaceY = 104;     // CZ
constexpr int kChairs = 100;     // CV5
constexpr int kWidth = 103;      // CY5
constexpr int kDepth = 104;      // CZ5
constexpr int kTableColor = 107; // DC5
constexpr int kChairColor = 108; // DD5
constexpr int kSpacingRow = 2;
constexpr int kHeadRow = 5;

// A stored value other than 0 as its text; nothing for an empty cell or 0.
std::optional<QString> stored(const xl::Worksheet& sheet, int row, int column) {
    const xl::Value value = sheet.cellValue(row, column);
    if (value.isEmpty() || (value.isNumber() && value.number() == 0) ||
        (value.isText() && value.text().isEmpty()))
        return std::nullopt;
    return value.toString();
}

} // namespace

SpacingGuide::SpacingGuide(binding::Bindings& bindings, DrawingPanels& panels,
                           HeadTableSpacing& shared, Context context)
    : bindings_(bindings)
    , panels_(panels)
    , shared_(shared)
    , context_(std::move(context)) {}

std::optional<SpacingGuideForm> SpacingGuide::activate() {
    try {
        if (!bindings_.hensyuuFileSet())
            xl::fail(binding::kObjectVariableNotSet, u"No edited workbook."_s);
        const binding::BoundBook& edited = bindings_.edited;
        edited.sheet(Sheet::Layout).activate();
        xl::Worksheet& store = edited.sheet(Sheet::TblZokusei);
        tables::store::bringStoredLengthsToUnit(store, panels_.variables().unitNo);
        using F = PanelField;
        const auto fill = [&](int row, int column, F field) {
            return stored(store, row, column).value_or(panels_.text(field));
        };
        SpacingGuideForm form;
        form.startY = fill(kSpacingRow, kStartY, F::TakasagoYorg);
        form.gap = fill(kSpacingRow, kGap, F::TakasagoSpYA);
        form.startX = fill(kSpacingRow, kStartX, F::CopyXorgA);
        form.spaceX = fill(kSpacingRow, kSpaceX, F::CopyXspA);
        form.spaceY = fill(kSpacingRow, kSpaceY, F::CopyYspA);
        form.width = fill(kHeadRow, kWidth, F::TakasagoW);
        form.depth = fill(kHeadRow, kDepth, F::TakasagoH);
        shared_.tableColor = stored(store, kHeadRow, kTableColor)
                                 .value_or(colors::tableTextOfPalette(context_.headTablePalette));
        shared_.chairColor = stored(store, kHeadRow, kChairColor)
                                 .value_or(colors::tableTextOfPalette(context_.headChairPalette));
        form.centreX = panels_.text(F::TakasagoXorg);
        edited.workbook().application().setScreenUpdating(true);
        return form;
    } catch (const xl::Error&) {
        ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
        if (xl::Application* engine = bindings_.mainInstance)
            engine->setScreenUpdating(true);
        return std::nullopt;
    }
}

std::optional<GuideRefusal> SpacingGuide::check(const SpacingGuideForm& f, int unit) {
    const int length = numbers::lengthMaximum(unit);
    // Every position is stored as a 16-bit whole number: its maximum never lets a value pass
    // that the write-back could not store.
    const int position = storablePositionMaximum(unit);
    const auto value = [](const QString& text, std::optional<int> maximum, bool zero = false) {
        return GuideValue{text, false, zero, false, false, maximum};
    };
    return checkGuide(
        {
            {u"(高砂テーブルサイズ)"_s, {value(f.width, length), value(f.depth, length)}},
            {u"(高砂中央ＸorＹ)"_s,
             {GuideValue{f.centreX, false, false, false, false, std::nullopt},
              value(f.startY, position)}},
            {u"(高砂との距離)"_s, {value(f.gap, position, true)}},
            {u"(開始Ｘ)"_s, {value(f.startX, position)}},
            {u"(テーブルの間隔)"_s, {value(f.spaceX, length), value(f.spaceY, length)}},
        },
        unit);
}

bool SpacingGuide::decide(const SpacingGuideForm& form) {
    if (const std::optional<GuideRefusal> refusal = check(form, panels_.variables().unitNo)) {
        processCode_ = refusal->code;
        ui::prompt().message({refusal->message, ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    try {
        writeBack(form);
    } catch (const xl::Error&) {
        ui::prompt().message({ui::fileClosedMessage(), ui::Buttons::Ok, ui::Icon::Exclamation});
        return false;
    }
    return true;
}

// SetMainParam: the main window's simple set as typed; the shared values and the sheet rounded
// as whole numbers round, halves to even, in whole millimetres (a length in metres keeps its
// millimetres rather than becoming a whole number of metres). The checks have made sure every
// value is a number within the stored range.
void SpacingGuide::writeBack(const SpacingGuideForm& form) {
    const int unit = panels_.variables().unitNo;
    const auto length = [unit](const QString& text) {
        return numbers::wholeMillimetres(*numbers::singleLength(text), unit);
    };
    HeadTableSpacing values = shared_;
    values.startY = length(form.startY);
    values.gap = length(form.gap);
    values.startX = length(form.startX);
    values.spaceX = length(form.spaceX);
    values.spaceY = length(form.spaceY);
    values.width = length(form.width);
    values.depth = length(form.depth);

    xl::Worksheet& store = bindings_.edited.sheet(Sheet::TblZokusei);
    {
        const xl::ManualCalculation manual(bindings_.edited.workbook().application());
        const std::pair<int, float> cells[] = {
            {kStartY, values.startY}, {kGap, values.gap},       {kStartX, values.startX},
            {kSpaceX, values.spaceX}, {kSpaceY, values.spaceY},
        };
        for (const auto& [column, number] : cells)
            store.cells(kSpacingRow, column).setValue(double(number));
        store.cells(kHeadRow, kWidth).setValue(double(values.width));
        store.cells(kHeadRow, kDepth).setValue(double(values.depth));
        store.cells(kHeadRow, kChairs).setValue(values.chairs);
        store.cells(kHeadRow, kTableColor).setLiteral(values.tableColor);
        store.cells(kHeadRow, kChairColor).setLiteral(values.chairColor);
    }
    shared_ = values;

    using F = PanelField;
    panels_.setText(F::TakasagoW, form.width);
    panels_.setText(F::TakasagoH, form.depth);
    panels_.setText(F::TakasagoXorg, form.centreX);
    panels_.setText(F::TakasagoYorg, form.startY);
    panels_.setText(F::TakasagoSpYA, form.gap);
    panels_.setText(F::CopyXorgA, form.startX);
    panels_.setText(F::CopyXspA, form.spaceX);
    panels_.setText(F::CopyYspA, form.spaceY);
}

} // namespace drawingsettings
