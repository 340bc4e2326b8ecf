#pragma once

#include <QStringView>
#include <optional>

namespace seatplan {

// The guest number typed into a seat's ID box, read the same way by the lookup and the
// registration: blanks around it are ignored, full-width digits, sign and decimal point count as
// their half-width forms, and the number is taken to the nearest whole number, a half going to the
// even neighbour (2.5 is guest 2, 3.5 guest 4). Nullopt when the text names no guest: empty, not a
// number, below 1 or beyond 32767.
std::optional<int> guestNumberOf(QStringView text);

} // namespace seatplan
