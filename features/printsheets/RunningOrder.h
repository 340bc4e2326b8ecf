#pragma once

// The running order's check as a pure rule: the thirty slot texts of "6.式場・料理他" B257:B286
// against the running-order entries of the whole guest list. The slots from slot 1 up to the
// first empty one take part; the first guest whose entry names a slot holds it, every further one
// is a duplicate, and a guest whose entry names no slot taking part is listed as unmatched.

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace printsheets {

inline constexpr int kSlots = 30;
// The entry at which the check warns that guests' speeches overlap: thirty entries fill the
// thirty slots.
inline constexpr int kEntriesWarned = 30;
inline constexpr int kFirstSlotRow = 257; // slot n stands in row 256 + n

struct GuestEntry {
    int row = 0; // the guest's row on "2.招待者一覧"
    int id = 0;
    QString name;
    QString side;
    QString title;
    QString entry; // the running-order entry, compared with the slot texts exactly
    friend bool operator==(const GuestEntry&, const GuestEntry&) = default;
};

struct SlotState {
    QString text;
    std::optional<GuestEntry> guest;
    bool duplicated = false;
};

struct RunningOrderCheck {
    std::array<SlotState, kSlots> slots;
    int consideredSlots = 0;  // slot 1 up to the slot before the first empty one
    bool noSlots = false;     // slot 1 is empty: no slot takes part
    bool manyEntries = false; // the guest list holds thirty entries or more
    std::vector<GuestEntry> duplicates;
    std::vector<GuestEntry> unmatched;

    // The lines of the error frame: "ID:name　 title　(entry)" each ending in CR LF.
    QString duplicateText() const;
    QString unmatchedText() const;
    // The guest ID each slot stores: its holder's, an empty text for a slot without a guest.
    std::array<QString, kSlots> storedIds() const;
};

RunningOrderCheck checkRunningOrder(const std::array<QString, kSlots>& slotTexts,
                                    const std::vector<GuestEntry>& entries);

// One line of the error frame.
QString entryLine(const GuestEntry& guest);

} // namespace printsheets
