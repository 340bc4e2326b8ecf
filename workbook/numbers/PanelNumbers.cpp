#include "workbook/numbers/PanelNumbers.h"

#include "workbook/numbers/LengthUnits.h"

#include <QString>
#include <cmath>
#include <limits>

namespace numbers {
namespace {

std::optional<double> parsed(QStringView text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::optional<int> wholeNumber16(double number) {
    if (!std::isfinite(number))
        return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(number);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(rounded);
}

std::optional<int> wholeNumber16(QStringView text) {
    const std::optional<double> number = parsed(text);
    return number ? wholeNumber16(*number) : std::nullopt;
}

float singleLength(double number) {
    return float(number);
}

std::optional<float> singleLength(QStringView text) {
    const std::optional<double> number = parsed(text);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return singleLength(*number);
}

float wholeMillimetres(double length, int unitIndex) {
    const std::optional<int> perUnit = millimetresPerUnit(unitIndex);
    if (!perUnit)
        return float(length);
    // The value's single-precision form decides, as it does for the value typed; nearbyint
    // rounds a half to the even neighbour.
    return float(std::nearbyint(double(float(length)) * *perUnit) / *perUnit);
}

} // namespace numbers
