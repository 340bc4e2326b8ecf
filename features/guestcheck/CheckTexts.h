#pragma once

#include "features/guestcheck/GuestCheck.h"

#include <QString>
#include <vector>

namespace guestcheck {

// How the check names the side classifications in line 7 of its result.
struct SideWording {
    bool banquetMode = false;
    bool classificationInUse = false; // the cell 分類利用 holds "利用する"
    QString classification1;
    QString classification2;
};

// "****　エラーチェックの結果　****", an empty line and one line per check, each ending with CR LF.
QString resultMessage(const std::array<int, kFaultCount>& faults, const SideWording& sides,
                      const QString& controlCharacter);
// The warning of the control character used outside the kinship labels; empty for none.
QString bracketWarning(int count, const QString& controlCharacter);
// The mark of such a guest in the check-mark column: "新郎/新婦以外", "ご主催/ご来賓以外".
QString uncountedMark(const SideWording& sides);
// The note below the seat-input sheet's dish summary: what it does not count.
QString uncountedNote(int count, const SideWording& sides);
// The warning after the result: how many, the first of them by number and name, what to do.
QString uncountedWarning(const std::vector<UncountedGuest>& guests, const SideWording& sides);

// Column D of the history line: the completion text, the valid guests, the attendees and every
// check's label and count but the shared-seat check's.
QString historyText(const std::array<int, kFaultCount>& faults, int validGuests, int attendees);

} // namespace guestcheck
