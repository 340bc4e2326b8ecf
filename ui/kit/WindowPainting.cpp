#include "ui/kit/WindowPainting.h"

#include "ui/kit/ScreenPicture.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// Ends `loop` at the watched window's first exposure.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow& window, QEventLoop& loop)
        : window_(window)
        , loop_(loop) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Expose) {
            // Checked once the exposure is handled (and painted): an exposure can also be a loss.
            QTimer::singleShot(0, &loop_, [this] {
                if (window_.isExposed())
                    loop_.quit();
            });
        }
        return false;
    }

private:
    QWindow& window_;
    QEventLoop& loop_;
};

constexpr int kLongestWaitMs = 2000;

} // namespace

void showPainted(QWidget& window) {
    window.show();
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !window.isVisible())
        return;
    if (!handle->isExposed()) {
        QEventLoop loop;
        const ExposureWatch watch(*handle, loop);
        QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    window.repaint();            // what changed since the exposure
    keepPictureOnScreen(window); // for the exposures during the work, which nothing paints
}

} // namespace ui
