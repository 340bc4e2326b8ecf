#include "features/layout/Units.h"

#include "workbook/numbers/LengthUnits.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

// Points per millimetre (72 / 25.4) and the scale, single-precision as the drawing multiplies.
constexpr float kPointsPerMillimetre = 2.8346457f;
constexpr float kScale = 0.01f;
constexpr double kOriginMillimetres = 500.0;

} // namespace

std::optional<Unit> unitAt(int listIndex) {
    switch (listIndex) {
    case 0:
        return Unit::Millimetre;
    case 1:
        return Unit::Centimetre;
    case 2:
        return Unit::Metre;
    default:
        return std::nullopt;
    }
}

int unitFactor(Unit unit) {
    switch (unit) {
    case Unit::Millimetre:
        return 1;
    case Unit::Centimetre:
        return 10;
    case Unit::Metre:
        return 1000;
    }
    return 1;
}

QString unitName(Unit unit) {
    switch (unit) {
    case Unit::Millimetre:
        return u"mm"_s;
    case Unit::Centimetre:
        return u"cm"_s;
    case Unit::Metre:
        return u"m"_s;
    }
    return {};
}

float toPoints(float length, Unit unit) {
    return length * kPointsPerMillimetre * kScale * float(unitFactor(unit));
}

float edgeToPoints(float centre, float size, Unit unit) {
    const double factor = unitFactor(unit);
    return float(factor * ((kOriginMillimetres / factor + centre - size / 2.0) *
                           double(kPointsPerMillimetre) * double(kScale)));
}

float gapToPoints(int millimetres) {
    return float(millimetres * double(kPointsPerMillimetre) * double(kScale));
}

float recordedCentre(float edgePoints, float size, Unit unit) {
    const double factor = unitFactor(unit);
    const double pointsPerUnit = factor * double(kPointsPerMillimetre) * double(kScale);
    return float(
        std::floor(edgePoints / pointsPerUnit + size / 2.0 - kOriginMillimetres / factor + 0.5));
}

float roundToUnit(float value, int listIndex) {
    return numbers::roundToUnitPrecision(value, listIndex);
}

float convertLength(float value, Unit from, Unit to) {
    return float(double(value) * unitFactor(from) / unitFactor(to));
}

} // namespace layout
