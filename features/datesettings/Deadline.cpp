#include "features/datesettings/Deadline.h"

#include "workbook/numbers/PanelNumbers.h"

#include <cmath>

namespace datesettings {
namespace {

// 1900-01-01 and 9999-12-31, the first and last days a date cell shows.
constexpr double kFirstSerialDay = 1;
constexpr double kLastSerialDay = 2958465;

} // namespace

std::optional<int> dayCountOf(QStringView text) {
    return numbers::wholeNumber16(text);
}

std::optional<double> deadlineOf(double receptionSerial, int days) {
    const double deadline = std::floor(receptionSerial) - days;
    if (!std::isfinite(deadline) || deadline < kFirstSerialDay || deadline > kLastSerialDay)
        return std::nullopt;
    return deadline;
}

} // namespace datesettings
