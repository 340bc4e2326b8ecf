// A window shown right before work that keeps the event loop waiting is on the screen, painted,
// when the work starts. On an X display with a window manager (ui_kit_tests_on_x11) the screen is
// read back from the X server, with no event processed between the show and the reading: that is
// what the user sees during the work.

#include "ui/kit/WindowPainting.h"

#include "ui/kit/StatusWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QColor kFill(255, 230, 0); // no window system's own colour

// A status window filled with kFill.
class FilledWindow : public QWidget {
public:
    FilledWindow() {
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, kFill);
        setPalette(palette);
        resize(280, 80);
        ui::markAsStatusWindow(*this);
    }
};

// The colour the screen shows at the window's centre, as the X server holds it now; on a platform
// without a screen to read, the colour the window painted.
QColor shownAtCentre(QWidget& window) {
    if (QGuiApplication::platformName() != u"xcb")
        return window.grab().toImage().pixelColor(window.rect().center());
    const QPoint centre = window.mapToGlobal(window.rect().center());
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
    return screen.pixelColor(0, 0);
}

} // namespace

TEST(WindowPainting, AWindowShownBeforeWorkIsOnTheScreenPainted) {
    const struct {
        const char* road;
        std::function<void(QWidget&)> show;
    } cases[] = {
        {"shown",
         [](QWidget& window) {
             ui::showPainted(window);
         }},
        // A status window stepped aside for a message and shown again where the work goes on.
        {"shown again after a message",
         [](QWidget& window) {
             ui::showPainted(window);
             const ui::StatusWindowsAside aside;
             ASSERT_FALSE(window.isVisible());
             QApplication::processEvents();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        FilledWindow window;
        c.show(window);
        ASSERT_TRUE(window.isVisible());
        EXPECT_TRUE(window.windowHandle()->isExposed());
        EXPECT_EQ(shownAtCentre(window), kFill);
    }
}
