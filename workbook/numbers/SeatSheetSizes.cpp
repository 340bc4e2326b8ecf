#include "workbook/numbers/SeatSheetSizes.h"

#include <cmath>

namespace numbers {

namespace {

// The length of the number at the start of the trimmed text; 0 when it holds no digit.
qsizetype leadingNumberLength(const QString& trimmed) {
    qsizetype end = 0;
    bool seenDigit = false;
    bool seenPoint = false;
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    for (; end < trimmed.size(); ++end) {
        const QChar c = trimmed[end];
        if (c.isDigit() && c.unicode() < 128)
            seenDigit = true;
        else if (c == u'.' && !seenPoint)
            seenPoint = true;
        else
            break;
    }
    return seenDigit ? end : 0;
}

} // namespace

double stepUp(double value, float step, SizeLimits limits) {
    if (value < limits.lower)
        value = limits.lower;
    if (value < limits.upper)
        value += double(step);
    return value;
}

double stepDown(double value, float step, SizeLimits limits) {
    if (value > limits.upper)
        value = limits.upper;
    if (value > limits.lower)
        value -= double(step);
    return value;
}

QString sizeText(double value) {
    // Two decimals of the value as a single-precision number holds it, halves away from zero.
    const double hundredths =
        std::round(double(float(value)) * 100.0 + (value >= 0 ? 1e-7 : -1e-7));
    return QString::number(hundredths / 100.0, 'f', 2);
}

double leadingNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype length = leadingNumberLength(trimmed);
    return length > 0 ? trimmed.left(length).toDouble() : 0.0;
}

} // namespace numbers
