#include "features/guestcheck/Tallies.h"

#include "features/guestcheck/CellValues.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace guestcheck {
namespace {

bool matchesSymbol(const xl::Value& cell, const QString& symbol) {
    return !symbol.isEmpty() && equalsText(cell, symbol);
}

} // namespace

std::optional<int> SideNames::invitationSide(const xl::Value& side) const {
    const std::optional<QString> text = textOf(side);
    if (!text)
        return std::nullopt;
    if (*text == u"新郎側")
        return 1;
    if (*text == u"新婦側")
        return 2;
    if (text->isEmpty())
        return 3;
    if (*text == classification1)
        return 1;
    if (*text == classification2)
        return 2;
    return std::nullopt;
}

std::optional<int> SideNames::tallySide(const xl::Value& side) const {
    const std::optional<QString> text = textOf(side);
    if (!text)
        return std::nullopt;
    if (*text == u"新郎側" || *text == classification1)
        return 1;
    if (*text == u"新婦側" || *text == classification2)
        return 2;
    if (text->isEmpty())
        return 3;
    return std::nullopt;
}

Symbols Symbols::read(xl::Worksheet& venue, xl::Worksheet& summary) {
    Symbols s;
    s.extendedGifts = cellText(venue, 30, 3) == u"使用する";
    for (int k = 1; k <= kDishSymbols; ++k) {
        s.dishes[std::size_t(k)] = cellText(venue, k + 3, 2);
        s.gifts[std::size_t(k)] = cellText(venue, k + 20, 2);
    }
    const int lastSymbol = s.extendedGifts ? kGiftSymbols : 10;
    for (int k = 11; k <= lastSymbol; ++k)
        s.gifts[std::size_t(k)] = cellText(venue, k + 341, 2);

    std::array<QString, kGiftItems + 1> itemNames;
    for (int i = 1; i <= kGiftItems; ++i)
        itemNames[std::size_t(i)] = cellText(summary, i + 25, 11);
    for (int k = 1; k <= lastSymbol; ++k) {
        const int row = k <= 10 ? k + 6 : k + 74;
        for (int p = 1; p <= kItemsPerGift; ++p) {
            const QString item = cellText(summary, row, p + 8);
            for (int i = 1; i <= kGiftItems && !item.isEmpty(); ++i)
                if (itemNames[std::size_t(i)] == item) {
                    s.giftItems[std::size_t(k)][std::size_t(p - 1)] = i;
                    break;
                }
        }
    }
    return s;
}

void Tallies::tallyAttendee(int side, bool child, const xl::Value& dish, const xl::Value& gift,
                            const Symbols& symbols) {
    const auto s = std::size_t(side);
    countUp(attendees[child ? 2 : 1][s]);
    for (int k = 1; k <= kDishSymbols; ++k)
        if (matchesSymbol(dish, symbols.dishes[std::size_t(k)])) {
            countUp(dishes[std::size_t(k)][s]);
            break;
        }
    const int lastSymbol = symbols.extendedGifts ? kGiftSymbols : 10;
    for (int k = 1; k <= lastSymbol; ++k) {
        if (!matchesSymbol(gift, symbols.gifts[std::size_t(k)]))
            continue;
        countUp(gifts[std::size_t(k)][s]);
        for (int item : symbols.giftItems[std::size_t(k)])
            if (item != 0)
                countUp(items[std::size_t(item)][s]);
    }
}

int Tallies::attendeesTotal() const {
    int total = 0;
    for (int kind = 1; kind <= 2; ++kind)
        for (int side = 1; side <= kSides; ++side)
            total += attendees[std::size_t(kind)][std::size_t(side)];
    return total;
}

} // namespace guestcheck
