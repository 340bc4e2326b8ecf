#pragma once

#include "features/guestcheck/GuestCheck.h"

#include <QString>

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
// Column D of the history line: the completion text, the valid guests, the attendees and every
// check's label and count but the shared-seat check's.
QString historyText(const std::array<int, kFaultCount>& faults, int validGuests, int attendees);

} // namespace guestcheck
