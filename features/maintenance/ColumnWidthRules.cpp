#include "features/maintenance/ColumnWidthRules.h"

#include "workbook/numbers/PanelNumbers.h"
#include "workbook/numbers/SeatSheetSizes.h"
#include "xl/core/CellAddress.h"

using namespace Qt::StringLiterals;

namespace maintenance {

QString widthColumnLabel(int column) {
    return xl::columnLetters(column) + u"("_s + QString::number(column) + u")列"_s;
}

QString widthText(float width) {
    return workbook::sizeText(double(width));
}

std::optional<float> typedWidth(QStringView text) {
    return workbook::singleLength(text);
}

WidthRefusal widthRefusal(float width) {
    if (width < 0)
        return WidthRefusal::Negative;
    if (width > 100)
        return WidthRefusal::OverLimit;
    return WidthRefusal::None;
}

QString steppedSize(const QString& boxText, SeatSheetSize size, StepDirection direction,
                    float step) {
    const workbook::SizeLimits limits = size == SeatSheetSize::ColumnWidth
                                            ? workbook::kColumnWidthLimits
                                            : workbook::kRowHeightLimits;
    const double value = workbook::leadingNumber(boxText);
    return workbook::sizeText(direction == StepDirection::Up
                                  ? workbook::stepUp(value, step, limits)
                                  : workbook::stepDown(value, step, limits));
}

} // namespace maintenance
