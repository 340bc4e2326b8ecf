#pragma once

#include <QString>
#include <array>
#include <optional>

namespace xl {
class Value;
class Worksheet;
} // namespace xl

namespace guestcheck {

// Sides of the totals: 1 the groom's side or classification 1, 2 the bride's or classification
// 2, 3 no side.
inline constexpr int kSides = 3;
inline constexpr int kDishSymbols = 10;
inline constexpr int kGiftSymbols = 30;
inline constexpr int kGiftItems = 30;
inline constexpr int kItemsPerGift = 7;

// The side of a guest row by its side cell, as the invitation counts and the attendance tallies
// each take it; a side text that is none of theirs is no side at all (nullopt), as is an error
// value.
struct SideNames {
    QString classification1; // "6.式場・料理他" B326
    QString classification2; // B327
    // "新郎側", "新婦側", empty (3), then the two captions, in this order.
    std::optional<int> invitationSide(const xl::Value& side) const;
    // "新郎側" or caption 1, then "新婦側" or caption 2, then empty (3): an empty caption takes the
    // rows with an empty side.
    std::optional<int> tallySide(const xl::Value& side) const;
};

// The dish and gift symbols and gift sets of the event, as "6.式場・料理他" and "7.集計表"
// hold them.
struct Symbols {
    std::array<QString, kDishSymbols + 1> dishes; // 1 to 10
    std::array<QString, kGiftSymbols + 1> gifts;  // 1 to 30; 11 to 30 only when in use
    bool extendedGifts = false;                   // "6.式場・料理他" C30 is "使用する"
    // For each gift symbol, the item numbers (1 to 30) of its up to seven items; 0 for none.
    std::array<std::array<int, kItemsPerGift>, kGiftSymbols + 1> giftItems{};

    static Symbols read(xl::Worksheet& venue, xl::Worksheet& summary);
};

// The attendance tallies of the check: attendees by side as adults and children, by dish symbol,
// gift symbol and gift item. An empty symbol never matches: a guest without a dish or gift is
// counted under none.
struct Tallies {
    using Counts = std::array<int, kSides + 1>;
    std::array<Counts, 3> attendees{}; // [1] adults, [2] children
    std::array<Counts, kDishSymbols + 1> dishes{};
    std::array<Counts, kGiftSymbols + 1> gifts{};
    std::array<Counts, kGiftItems + 1> items{};
    Counts invited{};
    Counts invitedRelatives{};

    void tallyAttendee(int side, bool child, const xl::Value& dish, const xl::Value& gift,
                       const Symbols& symbols);
    int attendeesTotal() const;
};

} // namespace guestcheck
