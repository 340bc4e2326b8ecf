#pragma once

#include "features/maintenance/SymbolRules.h"

#include <QString>
#include <array>
#include <optional>

namespace installation {
class SheetPasswords;
}
namespace binding {
class BoundBook;
} // namespace binding

// The writers of the comparison windows: the right-hand column carried into the target workbook
// ("6.式場・料理他" column B) with the validations that depend on it. They never save, bind or
// release; a failure of the engine goes to the caller as xl::Error.
namespace maintenance {

struct SymbolTarget {
    const binding::BoundBook& book;
    const installation::SheetPasswords& passwords;
    int firstGuestRow = 4;
};

// Dish symbols 1-10 into B4:B13 and the dish column's validations on both guest lists (the
// sample list best effort). The columns are those of the target's own guest-list header. Returns
// the refusal shown instead of writing (no column found, a comma, a list or guidance too long).
std::optional<QString> writeDishSymbols(const SymbolTarget& target,
                                        const std::array<QString, 10>& symbols,
                                        const QString& typedGuidance);
// Gift symbols 1-10 into B21:B30 and the gift column's validations; the list keeps symbols 11 to
// 30 of a thirty-symbol target (B352:B371).
std::optional<QString> writeGiftSymbols(const SymbolTarget& target,
                                        const std::array<QString, 10>& symbols,
                                        const QString& typedGuidance);
// Venue names 1-30 into B37:B66 and the venue list of sheet 1's D14 and D17.
void writeVenueNames(const SymbolTarget& target, const std::array<QString, 30>& venues);

// The target's dish and gift columns, told by its own guest-list header; nullopt when unknown.
std::optional<SymbolColumns> targetSymbolColumns(const binding::BoundBook& book);

} // namespace maintenance
