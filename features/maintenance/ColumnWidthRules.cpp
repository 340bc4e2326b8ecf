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
    return numbers::sizeText(double(width));
}

std::optional<float> typedWidth(QStringView text) {
    return numbers::singleLength(text);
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
    const numbers::SizeLimits limits = size == SeatSheetSize::ColumnWidth
                                           ? numbers::kColumnWidthLimits
                                           : numbers::kRowHeightLimits;
    const double value = numbers::leadingNumber(boxText);
    return numbers::sizeText(direction == StepDirection::Up
                                 ? numbers::stepUp(value, step, limits)
                                 : numbers::stepDown(value, step, limits));
}

} // namespace maintenance
