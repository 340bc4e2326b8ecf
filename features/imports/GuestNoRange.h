#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace imports {

// Guest No. n stands in row n + 3 of the guest list.
inline constexpr int kRowOfNo = 3;

// The range of guest Nos. an import takes: both at least 5 (Nos. 1 to 4 are the principals), the
// start not after the end; equal Nos. take one guest.
struct GuestNoRange {
    int start = 0;
    int end = 0;
    int count() const { return end - start + 1; }
};

// A typed No.: a decimal number cut to its whole part, within 16 bits; nullopt otherwise (an
// empty box included).
std::optional<int> parseGuestNo(const QString& text);

// The range the two boxes give, or the message that refuses them (start checked before end).
std::variant<GuestNoRange, QString> guestNoRange(const QString& startText, const QString& endText);

} // namespace imports
