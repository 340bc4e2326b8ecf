#pragma once

#include <functional>

namespace app {
struct ProgramState;
}

namespace app::wiring {

// What the guest-list import runs once guests came in: the seat-number import (true when the
// numbers were carried into the layout) and then the guest-information check; and, once its
// question is answered, what puts the window it was started from out of sight.
struct GuestImportFollowUps {
    std::function<bool()> seatNumbers;
    std::function<void()> guestCheck;
    std::function<void()> hideOpener;
};

// The assistant's (2-1) 招待者リストのインポート: after the question, the user chooses source
// workbooks one after the other; each that passes its check and whose guest list agrees with the
// edited file's goes to the import dialog (FrmGuestListGet), one that disagrees is closed and the
// choice starts again. After an import the follow-ups run.
void guestListImportCommand(ProgramState& state, const GuestImportFollowUps& followUps);

// (2-2) レイアウト情報のインポート: a chosen seating plan to the layout import dialog
// (FrmLayoutGet); after an import the user is sent on to ③, `seatInputLayout`.
void layoutImportCommand(ProgramState& state, const std::function<void()>& seatInputLayout);

// (2-4) 「招待者取込専用ﾌｧｲﾙ」の作成: a chosen seating plan to the copy dialog
// (FrmGuestListOnly), which makes the copy from the file on disk.
void guestOnlyFileCommand(ProgramState& state);

} // namespace app::wiring
