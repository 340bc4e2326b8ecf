#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace ui {

// A status window ("処理中...") shows while a command works and stays on top of the windows. A
// message or dialog that the command shows must never lie under it, so every dialog of the prompt
// steps the status windows aside while it is open.
void markAsStatusWindow(QWidget& window);
bool isStatusWindow(const QWidget& window);
// The window that was active when the status window last showed, which a window system may have
// made active in its place: the window over which the command's messages show.
QWidget* workWindowOf(const QWidget& status);

// Hides every visible status window for its scope and shows them again at its end, where the
// command's work goes on; a window hidden or destroyed meanwhile stays so.
class StatusWindowsAside {
public:
    StatusWindowsAside();
    ~StatusWindowsAside();
    StatusWindowsAside(const StatusWindowsAside&) = delete;
    StatusWindowsAside& operator=(const StatusWindowsAside&) = delete;

private:
    std::vector<QPointer<QWidget>> hidden_;
};

} // namespace ui
