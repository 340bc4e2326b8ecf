#include "ui/kit/WidgetServices.h"

#include "platform/WindowPlacement.h"
#include "ui/kit/StatusWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ui {

void switchInputMethodOn(QWidget& widget) {
    widget.setAttribute(Qt::WA_InputMethodEnabled, true);
    widget.setInputMethodHints(Qt::ImhNone);
    if (widget.hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
        QGuiApplication::inputMethod()->show();
    }
}

void warningBeep() {
    QApplication::beep();
}

void bringToFront(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr)
        return;
    if (isStatusWindow(window))
        handle->raise(); // never the active window: see markAsStatusWindow
    else
        platform::bringToFront(*handle);
}

namespace {

// A window manager frames a window only after it is shown: a window placed before then was placed
// by its client area, and its frame overhung the screen's edges by the frame's border and title
// bar. The window is placed again whenever its frame's size changes, so that the frame ends at the
// edge. Under a window manager that keeps the client where the program put it, framing moves and
// resizes nothing the widget sees: the first exposure of the framed window is then the one sign.
class TopRightAnchor : public QObject {
public:
    static constexpr const char* kName = "festeriaTopRightAnchor";

    explicit TopRightAnchor(QWidget& window)
        : QObject(&window)
        , window_(window) {
        setObjectName(QString::fromLatin1(kName));
        window.installEventFilter(this);
        watchHandle();
    }

    void place() {
        const QScreen* screen = window_.screen();
        if (!screen)
            return;
        placedFrame_ = window_.frameGeometry().size();
        window_.move(platform::topRightPosition(screen->geometry(), placedFrame_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WinIdChange:
        case QEvent::Show:
            if (watched == &window_)
                watchHandle();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            if (window_.frameGeometry().size() != placedFrame_)
                place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watchHandle() {
        if (QWindow* handle = window_.windowHandle())
            handle->installEventFilter(this); // once: a second install replaces the first
    }

    QWidget& window_;
    QSize placedFrame_;
};

} // namespace

void placeAtTopRight(QWidget& window) {
    QObject* found = window.findChild<QObject*>(QString::fromLatin1(TopRightAnchor::kName),
                                                Qt::FindDirectChildrenOnly);
    auto* anchor =
        found != nullptr ? static_cast<TopRightAnchor*>(found) : new TopRightAnchor(window);
    anchor->place();
}

} // namespace ui
