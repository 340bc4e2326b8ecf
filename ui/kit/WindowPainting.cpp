#include "ui/kit/WindowPainting.h"

#include "ui/kit/ScreenPicture.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// Whether the window is on the screen: exposed for Qt and mapped for the window system. Qt alone
// can be behind: a window hidden and shown again counts as exposed until the window system's
// answer to the hiding is handled, while a window manager has yet to map it again.
bool isOnScreen(const QWidget& window) {
    return window.windowHandle()->isExposed() && isMappedOnScreen(window);
}

// Ends `loop` once an exposure of the watched window leaves it on the screen, or when it hides.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWidget& widget, QEventLoop& loop)
        : widget_(widget)
        , window_(widget.windowHandle())
        , loop_(loop) {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Hide)
            loop_.quit();
        if (event->type() == QEvent::Expose) {
            // Checked once the exposure is handled (and painted): an exposure can also be a loss.
            QTimer::singleShot(0, &loop_, [this] {
                if (window_ != nullptr && isOnScreen(widget_))
                    loop_.quit();
            });
        }
        return false;
    }

private:
    QWidget& widget_;
    QPointer<QWindow> window_;
    QEventLoop& loop_;
};

// Reached only by a window system that never shows the window: the wait ends at the exposure,
// which a loaded machine brings within a second or two.
constexpr int kLongestWaitMs = 20000;

} // namespace

void showPainted(QWidget& window) {
    window.show();
    if (window.windowHandle() == nullptr || !window.isVisible())
        return;
    if (!isOnScreen(window)) {
        QEventLoop loop;
        const ExposureWatch watch(window, loop);
        QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    window.repaint();            // what changed since the exposure
    keepPictureOnScreen(window); // for the exposures during the work, which nothing paints
}

} // namespace ui
