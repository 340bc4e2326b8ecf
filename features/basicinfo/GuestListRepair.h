#pragma once

#include <QString>

namespace xl {
class Application;
class Worksheet;
} // namespace xl

namespace basicinfo {

// The rows whose formats the protection repair gives back: guest Nos. 5 to 400, columns A to AS.
inline constexpr int kRepairFirstRow = 8;
inline constexpr int kRepairLastRow = 403;

// Gives the edited guest list its standard cell formats back, and with them the lock flags of its
// cells: the formats of the master's first ordinary guest row A8:AS8 pasted over A8:AS403. Values
// and formulas stay; rows above and below keep their formats.
void repairGuestListFormats(xl::Worksheet& masterGuests, xl::Worksheet& editedGuests);

} // namespace basicinfo
