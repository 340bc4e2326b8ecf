#include "workbook/numbers/LengthUnits.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace numbers {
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
    // The value's single-precision form decides, as the box holds it.
    const double x = double(float(value));
    switch (unitIndex) {
    case 0: // whole millimetres, halves up
        return float(std::floor(x + 0.5));
    case 1: // tenths of a centimetre, halves up
        return float(std::floor(x * 10.0 + 0.5) / 10.0);
    case 2: // thousandths of a metre, cut to the millimetre below: 0.005 mm only absorbs the
            // single-precision error of a value typed exactly (1.8 is a little below 1.8)
        return float(std::floor(x * 1000.0 + 0.005) / 1000.0);
    default:
        return 0;
    }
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

} // namespace numbers
