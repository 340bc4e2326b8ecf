#include "features/printsheets/RunningOrder.h"

using namespace Qt::StringLiterals;

namespace printsheets {
namespace {

QString lines(const std::vector<GuestEntry>& guests) {
    QString text;
    for (const GuestEntry& g : guests)
        text += entryLine(g);
    return text;
}

} // namespace

QString entryLine(const GuestEntry& g) {
    return QString::number(g.id) + u":"_s + g.name + u"　 "_s + g.title + u"　("_s + g.entry +
           u")\r\n"_s;
}

QString RunningOrderCheck::duplicateText() const {
    return lines(duplicates);
}

QString RunningOrderCheck::unmatchedText() const {
    return lines(unmatched);
}

std::array<QString, kSlots> RunningOrderCheck::storedIds() const {
    std::array<QString, kSlots> ids;
    for (int n = 0; n < kSlots; ++n) {
        if (slots[n].guest)
            ids[n] = QString::number(slots[n].guest->id);
    }
    return ids;
}

RunningOrderCheck checkRunningOrder(const std::array<QString, kSlots>& slotTexts,
                                    const std::vector<GuestEntry>& entries) {
    RunningOrderCheck check;
    for (int n = 0; n < kSlots; ++n)
        check.slots[std::size_t(n)].text = slotTexts[std::size_t(n)];
    while (check.consideredSlots < kSlots &&
           !slotTexts[std::size_t(check.consideredSlots)].isEmpty())
        ++check.consideredSlots;
    check.noSlots = check.consideredSlots == 0;
    check.manyEntries = entries.size() >= std::size_t(kEntriesWarned);
    // Slot by slot, the guests in guest-list order: the first guest naming a slot holds it.
    std::vector<bool> matched(entries.size(), false);
    for (int n = 0; n < check.consideredSlots; ++n) {
        SlotState& slot = check.slots[std::size_t(n)];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].entry != slot.text)
                continue;
            matched[i] = true;
            if (!slot.guest) {
                slot.guest = entries[i];
            } else {
                slot.duplicated = true;
                check.duplicates.push_back(entries[i]);
            }
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!matched[i])
            check.unmatched.push_back(entries[i]);
    }
    return check;
}

} // namespace printsheets
