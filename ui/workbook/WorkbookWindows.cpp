#include "ui/workbook/WorkbookWindows.h"

#include "ui/workbook/SheetGrid.h"
#include "ui/workbook/WindowArea.h"
#include "ui/workbook/WorkbookWindow.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Window.h"
#include "xl/model/Workbook.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace ui {

WorkbookWindows::WorkbookWindows(xl::Application& app)
    : app_(app) {
    listenerId_ = app_.addChangeListener([this] { scheduleSync(); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setArea(screen->availableGeometry());
}

WorkbookWindows::~WorkbookWindows() {
    // The widgets listen to the engine: they go before it does.
    app_.removeChangeListener(listenerId_);
    for (BookWidgets& entry : books_) {
        for (WorkbookWindow* widget : entry.widgets)
            delete widget;
    }
    for (const QPointer<WorkbookWindow>& widget : discarded_)
        delete widget.data();
}

void WorkbookWindows::placeBeside(const QWidget& mainWindow) {
    const QScreen* screen =
        mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    if (screen)
        setArea(workbookArea(screen->availableGeometry(), mainWindow.frameGeometry()));
}

void WorkbookWindows::setArea(const QRect& area) {
    area_ = area;
    app_.setUsableArea(pointsFromPixels(area.width()), pointsFromPixels(area.height()));
    for (BookWidgets& entry : books_) {
        for (WorkbookWindow* widget : entry.widgets)
            widget->sync();
    }
}

void WorkbookWindows::show() {
    shown_ = true;
    sync();
}

void WorkbookWindows::hide() {
    shown_ = false;
    showOrHide();
}

WorkbookWindow* WorkbookWindows::widgetOf(const xl::Window& window) const {
    for (const BookWidgets& entry : books_) {
        for (WorkbookWindow* widget : entry.widgets) {
            if (widget->window() == window)
                return widget;
        }
    }
    return nullptr;
}

WorkbookWindow* WorkbookWindows::activeWidget() const {
    const auto window = app_.activeWindow();
    return window ? widgetOf(*window) : nullptr;
}

std::vector<WorkbookWindow*> WorkbookWindows::widgetsOf(const xl::Workbook& book) const {
    for (const BookWidgets& entry : books_) {
        if (entry.book.get() == &book)
            return entry.widgets;
    }
    return {};
}

void WorkbookWindows::scheduleSync() {
    if (syncPending_)
        return;
    syncPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (syncPending_)
            sync();
    });
}

void WorkbookWindows::discard(WorkbookWindow* widget) {
    // A widget may be in the middle of its own event: it goes once that is over.
    if (widget == raised_)
        raised_ = nullptr;
    widget->hide();
    widget->deleteLater();
    std::erase_if(discarded_, [](const QPointer<WorkbookWindow>& w) { return w.isNull(); });
    discarded_.emplace_back(widget);
}

void WorkbookWindows::sync() {
    syncPending_ = false;
    const auto& open = app_.workbooks();
    for (auto it = books_.begin(); it != books_.end();) {
        if (it->book->isAlive() && std::find(open.begin(), open.end(), it->book) != open.end()) {
            ++it;
            continue;
        }
        for (WorkbookWindow* widget : it->widgets)
            discard(widget);
        it = books_.erase(it);
    }
    if (const auto book = app_.activeWorkbook()) {
        auto entry = std::find_if(books_.begin(), books_.end(),
                                  [&](const BookWidgets& e) { return e.book == book; });
        if (entry == books_.end())
            entry = books_.insert(books_.end(), BookWidgets{book, {}});
        syncWorkbook(*entry);
    }
    showOrHide();
}

void WorkbookWindows::syncWorkbook(BookWidgets& entry) {
    const std::vector<xl::Window> windows = entry.book->windows();
    std::vector<WorkbookWindow*> widgets;
    for (const xl::Window& window : windows) {
        auto it = std::find_if(entry.widgets.begin(), entry.widgets.end(),
                               [&](WorkbookWindow* w) { return w->window() == window; });
        if (it != entry.widgets.end()) {
            widgets.push_back(*it);
            entry.widgets.erase(it);
        } else {
            auto* widget = new WorkbookWindow(*this, window, context_);
            // Shown by the program, a window does not take the focus from the user's window.
            widget->setAttribute(Qt::WA_ShowWithoutActivating);
            widgets.push_back(widget);
        }
    }
    // What is left belongs to windows that were closed.
    for (WorkbookWindow* widget : entry.widgets)
        discard(widget);
    entry.widgets = std::move(widgets);
    for (WorkbookWindow* widget : entry.widgets)
        widget->sync();
}

namespace {

// The program's dialogs stand in front of the workbook windows, as a spreadsheet application's
// forms stand over its windows: a window that a command shows or tiles comes up in front of
// the others and would cover the dialog (the simulation wizard under its side sheets' windows).
void keepDialogsInFront() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QDialog*>(window) != nullptr)
            window->raise();
    }
}

} // namespace

void WorkbookWindows::showOrHide() {
    const auto activeBook = app_.activeWorkbook();
    WorkbookWindow* active = activeWidget();
    bool cameToFront = false;
    for (BookWidgets& entry : books_) {
        const bool bookShown = shown_ && entry.book == activeBook;
        for (WorkbookWindow* widget : entry.widgets) {
            // A minimized window stays out of sight: the program minimizes the workbooks the
            // user is not to work in (the environment workbook at start), and a minimized
            // top-level window without a task bar would stand as a sliver at the screen's corner.
            const bool visible =
                bookShown && widget->window().windowState() != xl::WindowState::Minimized;
            if (visible && !widget->isVisible()) {
                widget->show();
                raised_ = widget; // a window shown comes up in front of the others
                cameToFront = true;
            } else if (!visible && widget->isVisible())
                widget->hide();
        }
    }
    // The active window comes to the front of the others when it changes.
    if (active && active->isVisible() && active != raised_) {
        active->raise();
        raised_ = active;
        cameToFront = true;
    }
    if (cameToFront)
        keepDialogsInFront();
}

void WorkbookWindows::windowActivated(WorkbookWindow& widget) {
    const xl::Window& window = widget.window();
    try {
        if (!window.isActive() || app_.activeWorkbook() != widget.workbook())
            window.activate();
    } catch (const xl::Error&) {
        // The window was closed while the user acted in it: the next reading drops it.
    }
}

} // namespace ui
