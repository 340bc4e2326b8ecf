#include "features/guestlist/TableDestinations.h"

#include "features/guestlist/GuestListTexts.h"

#include <algorithm>
#include <cmath>

namespace guestlist {

// A layout of more tables than the dialog's pages show keeps a destination for each: the tables
// beyond the pages keep their own numbers.
TableDestinations::TableDestinations(int tableCount)
    : tableCount_(tableCount)
    , destinations_(std::size_t(std::max(tableCount, int(kMaxTables))) + 1, 0)
    , marks_(destinations_.size(), false) {}

int TableDestinations::destination(int table) const {
    if (table < 1 || table > tableCount_)
        return 0;
    return destinations_[std::size_t(table)];
}

void TableDestinations::setDestination(int table, int destination) {
    if (table >= 1 && table <= tableCount_)
        destinations_[std::size_t(table)] = destination;
}

bool TableDestinations::check() {
    std::vector<bool> taken(marks_.size(), false);
    marks_.assign(marks_.size(), false);
    bool found = false;
    for (int n = 1; n <= tableCount_; ++n) {
        int& d = destinations_[std::size_t(n)];
        if (d == 0)
            d = n;
        if (taken[std::size_t(d)]) {
            marks_[std::size_t(d)] = true;
            found = true;
        } else {
            taken[std::size_t(d)] = true;
        }
    }
    return found;
}

bool TableDestinations::isMarked(int destination) const {
    return destination >= 1 && std::size_t(destination) < marks_.size() &&
           marks_[std::size_t(destination)];
}

std::vector<int> TableDestinations::mapping() const {
    return {destinations_.begin(), destinations_.begin() + tableCount_ + 1};
}

TypedDestination typedDestination(const QString& text, int tableCount) {
    if (text.isEmpty())
        return {};
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::trunc(number) < -32768 || std::trunc(number) > 32767)
        return {std::nullopt, texts::kDestinationNotANumber.toString()};
    const int whole = static_cast<int>(std::trunc(number));
    if (whole > tableCount)
        return {std::nullopt, texts::kDestinationAboveCount.toString()};
    if (whole < 1)
        return {std::nullopt, texts::kDestinationBelowOne.toString()};
    return {whole, {}};
}

} // namespace guestlist
