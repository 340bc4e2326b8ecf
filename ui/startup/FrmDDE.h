#pragma once

#include "platform/OpenRequestProtocol.h"
#include "platform/OpenRequestStore.h"
#include "ui/kit/Form.h"

#include <functional>

class QLineEdit;

namespace ui {

// The hidden window through which the partner system has the running program open a workbook.
// An "execute" with a workbook path becomes a new open request once the user agrees, and the
// main window opens it at once; a path set into the box
// SetFileName replaces the path of the current request once the user agrees. At most
// OpenRequestStore::kMaxRequests requests are taken in one run. The main window loads this window
// when it starts and never shows it.
class FrmDDE : public Form {
    Q_OBJECT
public:
    explicit FrmDDE(platform::OpenRequestStore& store = platform::openRequests());

    // The main window's guest-file open (FrmMainCmdGuestFileOpen_Click), which opens the current
    // request's workbook.
    void setGuestFileOpen(std::function<void()> open) { guestFileOpen_ = std::move(open); }

    // A request as it arrives on the program's request socket.
    void handle(const platform::OpenRequest& request);
    // An "execute" whose command text is `path`.
    void linkExecute(const QString& path);
    // Sets the text of one of the window's items; only SetFileName exists.
    void poke(const QString& item, const QString& text);

private:
    void setFileNameChanged(const QString& text);
    void splitRequestFileName();

    platform::OpenRequestStore& store_;
    QLineEdit* setFileName_;
    std::function<void()> guestFileOpen_;
};

} // namespace ui
