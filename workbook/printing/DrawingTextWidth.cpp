/*
 * Estimates a text's width by sorting each UTF-16 unit into one of three widths and adding them
 * up, so a surrogate pair counts two ems.
 */
#include "workbook/printing/DrawingTextWidth.h"

namespace printing {
namespace {

constexpr double kNarrowEms = 0.65;
constexpr double kHalfWidthKanaEms = 0.5;

} // namespace

double drawingTextEms(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x2E80)
        return kNarrowEms;
    return u >= 0xFF61 && u <= 0xFF9F ? kHalfWidthKanaEms : 1.0;
}

double drawingTextEms(QStringView text) {
    double ems = 0;
    for (QChar c : text)
        ems += drawingTextEms(c);
    return ems;
}

} // namespace printing
