#pragma once

#include <algorithm>
#include <cmath>

namespace xl {

// Numbers read from files become integers only through these: converting a double that is NaN or
// outside the integer's range is undefined behaviour, so the range is checked first.

// Whether d converts to an int (truncated toward zero) with a defined result.
constexpr bool fitsInt(double d) {
    return d > -2147483649.0 && d < 2147483648.0; // false for NaN
}

// d truncated toward zero and held to [low, high]; NaN gives low.
inline int clampedInt(double d, int low, int high) {
    if (std::isnan(d))
        return low;
    return static_cast<int>(std::clamp(d, double(low), double(high)));
}

// d held to [low, high]; NaN gives low.
inline double clampedDouble(double d, double low, double high) {
    return std::isnan(d) ? low : std::clamp(d, low, high);
}

} // namespace xl
