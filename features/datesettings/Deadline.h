#pragma once

#include <QStringView>
#include <optional>

namespace datesettings {

// A day count as typed into the dialog: a 16-bit whole number, a fraction rounded with halves to
// the even neighbour (1.5 is 2); nothing for an empty or non-numeric text or one out of range.
std::optional<int> dayCountOf(QStringView text);

// The deadline `days` days before the reception date (a serial day); a negative count gives a
// day after it. Nothing when the day falls outside the calendar the workbooks can show.
std::optional<double> deadlineOf(double receptionSerial, int days);

} // namespace datesettings
