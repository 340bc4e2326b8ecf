#include "workbook/numbers/LengthUnits.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace workbook {
namespace {

constexpr int kMaximumMillimetres = 25000;
constexpr int kPositionsPerLength = 10;

} // namespace

std::optional<int> millimetresPerUnit(int unitIndex) {
    switch (unitIndex) {
    case 0:
        return 1;
    case 1:
        return 10;
    case 2:
        return 1000;
    default:
        return std::nullopt;
    }
}

QString unitName(int unitIndex) {
    switch (unitIndex) {
    case 0:
        return u"mm"_s;
    case 1:
        return u"cm"_s;
    case 2:
        return u"m"_s;
    default:
        return {};
    }
}

std::optional<int> unitIndexOf(QStringView name) {
    for (int index = 0; index < 3; ++index)
        if (name == unitName(index))
            return index;
    return std::nullopt;
}

float roundToUnitPrecision(double value, int unitIndex) {
    const std::optional<int> perUnit = millimetresPerUnit(unitIndex);
    if (!perUnit)
        return 0;
    // Steps of one millimetre, one tenth of a centimetre or one millimetre in metres.
    const double steps = unitIndex == 1 ? 10.0 : double(*perUnit);
    // The value's single-precision form decides: 1.2345f is a little above 1.2345 and rounds
    // up, as the value typed does.
    return float(std::floor(double(float(value)) * steps + 0.5) / steps);
}

float convertLength(float value, int from, int to) {
    const std::optional<int> fromFactor = millimetresPerUnit(from);
    const std::optional<int> toFactor = millimetresPerUnit(to);
    if (!fromFactor || !toFactor)
        return value;
    return float(double(value) * *fromFactor / *toFactor);
}

int lengthMaximum(int unitIndex) {
    const std::optional<int> perUnit = millimetresPerUnit(unitIndex);
    return perUnit ? kMaximumMillimetres / *perUnit : 0;
}

int positionMaximum(int unitIndex) {
    return lengthMaximum(unitIndex) * kPositionsPerLength;
}

} // namespace workbook
