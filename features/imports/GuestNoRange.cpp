#include "features/imports/GuestNoRange.h"

#include "features/imports/ImportTexts.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace imports {

namespace {
constexpr int kFirstOrdinaryNo = 5;
}

std::optional<int> parseGuestNo(const QString& text) {
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double whole = std::trunc(number);
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return int(whole);
}

std::variant<GuestNoRange, QString> guestNoRange(const QString& startText, const QString& endText) {
    const std::optional<int> start = parseGuestNo(startText);
    if (!start)
        return texts::kBadStartNo.toString();
    const std::optional<int> end = parseGuestNo(endText);
    if (!end)
        return texts::kBadEndNo.toString();
    if (*start < kFirstOrdinaryNo || *end < kFirstOrdinaryNo)
        return texts::kNoBelowFive.toString();
    if (*start > *end)
        return texts::kStartAfterEnd.toString();
    return GuestNoRange{*start, *end};
}

} // namespace imports
