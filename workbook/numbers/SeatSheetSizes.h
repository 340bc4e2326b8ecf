#pragma once

#include <QString>

// The column width and row height of the seat-input sheet "3.席次入力" as the ▲/▼ buttons of
// the arrangement and column-width dialogs step them: the limits, one step, the boxes' text.
namespace numbers {

struct SizeLimits {
    double lower;
    double upper;
};
inline constexpr SizeLimits kColumnWidthLimits{1.5, 7.5};
inline constexpr SizeLimits kRowHeightLimits{10, 30};
// A value below the lower limit starts from it; one below the upper limit moves one whole step,
// even past the limit (▼ alike, from above).
double stepUp(double value, float step, SizeLimits limits);
double stepDown(double value, float step, SizeLimits limits);
// A size as the boxes and the store write it: two decimals.
QString sizeText(double value);
// The numeric value of a size box's text, as the leading number of the text; 0 when none.
double leadingNumber(const QString& text);

} // namespace numbers
