#pragma once

#include "ui/kit/Form.h"

#include <functional>

class QPushButton;

namespace guestlist {

// The commands of the import-and-editing assistant. Every build fills each but the hidden
// bride-and-groom entry, and the window refuses an empty one where it is built
// (std::invalid_argument); that entry, which no build fills, answers that it is not available.
struct AssistantCommands {
    std::function<void()> guestListSort;    // (1-1) FrmGuestListSort
    std::function<void()> seatNumberImport; // (1-2) SekijiNoGetCmd_Click
    std::function<void()> guestRows;        // (1-3) FrmGuestRowAdd
    std::function<void()> guestListImport;  // (2-1), which hides the assistant itself
    std::function<void()> layoutImport;     // (2-2)
    std::function<void()> basicInfoImport;  // (2-3)
    std::function<void()> exportList;       // (2-4) the export sheet
    std::function<void()> protectionRepair; // (3-1)
    std::function<void()> bookRecreation;   // (3-2)
    std::function<void()> guestOnlyFile; // (2-4) 「招待者取込専用ﾌｧｲﾙ」の作成
    std::function<void()> columnFormats; // (9-1) with the extended maintenance rights
    std::function<void()> membersPut;    // the bride-and-groom list entry, hidden as designed
};

// "インポート　＆　編集補助": the menu of the guest-list editing and import commands for the
// edited file. Every command it shows lies inside the window: the repairs, the guest-import-only
// file and, with the extended maintenance rights, the column formats too.
class FrmHensyuuHojo : public ui::Form {
    Q_OBJECT
public:
    FrmHensyuuHojo(AssistantCommands commands, bool extendedRights);

    // How a command's dialogs stand to the assistant: above it, or with the assistant out of
    // sight, hidden before the command runs or by the command itself (the guest import hides it
    // once its first question is answered).
    enum class Hiding { Stays, BeforeCommand, ByCommand };

    // Runs a command that works with the assistant hidden, which the command's end shows again.
    void runHidden(const std::function<void()>& command, Hiding hiding);

    // Shows the assistant modally until "終了". A command that hides the assistant while it works
    // (the export behind its status window) ends one modal show; the assistant comes back modal
    // when the command shows it again.
    void showUntilEnded();

private:
    QPushButton* button(const QString& caption, const QString& name,
                        const std::function<void()>& command, Hiding hiding,
                        const QString& toolTip = {});

    AssistantCommands commands_;
    bool ended_ = false;
};

} // namespace guestlist
