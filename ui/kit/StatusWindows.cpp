#include "ui/kit/StatusWindows.h"

#include "ui/kit/WindowPainting.h"

#include <QApplication>

namespace ui {

namespace {
constexpr const char* kStatusWindow = "festeriaStatusWindow";
} // namespace

void markAsStatusWindow(QWidget& window) {
    window.setProperty(kStatusWindow, true);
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
