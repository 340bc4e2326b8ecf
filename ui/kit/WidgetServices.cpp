#include "ui/kit/WidgetServices.h"

#include "platform/WindowPlacement.h"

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
    if (QWindow* handle = window.windowHandle())
        platform::bringToFront(*handle);
}

namespace {

// A window manager frames a window only after it is shown: a window placed before then was placed
// by its client area, and its frame overhung the screen's right edge by the frame's border. The
// window is placed again whenever its frame's size changes, so that the frame ends at the edge.
class TopRightAnchor : public QObject {
public:
    static constexpr const char* kName = "festeriaTopRightAnchor";

    explicit TopRightAnchor(QWidget& window)
        : QObject(&window) {
        setObjectName(QString::fromLatin1(kName));
        window.installEventFilter(this);
    }

    void place(QWidget& window) {
        const QScreen* screen = window.screen();
        if (!screen)
            return;
        placedFrame_ = window.frameGeometry().size();
        window.move(platform::topRightPosition(screen->geometry(), placedFrame_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            auto& window = static_cast<QWidget&>(*watched);
            if (window.frameGeometry().size() != placedFrame_)
                place(window);
        }
        return false;
    }

private:
    QSize placedFrame_;
};

} // namespace

void placeAtTopRight(QWidget& window) {
    QObject* found = window.findChild<QObject*>(QString::fromLatin1(TopRightAnchor::kName),
                                                Qt::FindDirectChildrenOnly);
    auto* anchor =
        found != nullptr ? static_cast<TopRightAnchor*>(found) : new TopRightAnchor(window);
    anchor->place(window);
}

} // namespace ui
