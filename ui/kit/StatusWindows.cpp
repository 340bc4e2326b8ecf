#include "ui/kit/StatusWindows.h"

#include "ui/kit/WindowPainting.h"

#include <QApplication>

namespace ui {

namespace {

constexpr const char* kStatusWindow = "festeriaStatusWindow";
constexpr const char* kWorkWindow = "festeriaWorkWindow";

// Keeps, at each show of a status window, the window that was active then.
class WorkWindowKeeper : public QObject {
public:
    explicit WorkWindowKeeper(QWidget& window)
        : QObject(&window)
        , window_(window) {
        setObjectName(QString::fromLatin1(kWorkWindow));
        window.installEventFilter(this);
    }
    QPointer<QWidget> workWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            QWidget* active = QApplication::activeWindow();
            if (active != nullptr && !isStatusWindow(*active))
                workWindow = active;
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

QWidget* workWindowOf(const QWidget& status) {
    const auto* keeper = status.findChild<WorkWindowKeeper*>(QString::fromLatin1(kWorkWindow),
                                                             Qt::FindDirectChildrenOnly);
    return keeper != nullptr ? keeper->workWindow.data() : nullptr;
}

void markAsStatusWindow(QWidget& window) {
    if (isStatusWindow(window))
        return;
    window.setProperty(kStatusWindow, true);
    new WorkWindowKeeper(window);
    // The window the user works in stays the active one, over which the command's messages show.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
}

bool isStatusWindow(const QWidget& window) {
    return window.property(kStatusWindow).toBool();
}

StatusWindowsAside::StatusWindowsAside() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && isStatusWindow(*window)) {
            window->hide();
            hidden_.emplace_back(window);
        }
    }
}

StatusWindowsAside::~StatusWindowsAside() {
    for (const QPointer<QWidget>& window : hidden_) {
        if (window && !window->isVisible())
            showPainted(*window); // the work goes on at once
    }
}

} // namespace ui
