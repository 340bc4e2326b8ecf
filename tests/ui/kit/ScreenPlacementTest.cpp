#include "ui/kit/ScreenPlacement.h"

#include "support/Patience.h"
#include "ui/kit/WidgetServices.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ui;

// Two screens side by side, the right one lower and smaller.
TEST(ScreenPlacement, AFrameIsKeptWhollyOnTheScreenThatHoldsMostOfIt) {
    const QList<QRect> screens{{0, 0, 1920, 1040}, {1920, 200, 1280, 984}};
    const QSize frame(350, 450);
    const struct {
        QPoint wanted;
        QPoint kept;
    } cases[] = {
        {{100, 100}, {100, 100}},    // on the first screen: stays
        {{2000, 300}, {2000, 300}},  // on the second: stays
        {{1700, 100}, {1570, 100}},  // astride, mostly on the first: pulled back onto it
        {{2185, 50}, {2185, 200}},   // above the second: brought down onto it
        {{32775, 100}, {2850, 200}}, // far beyond the right edge: onto the nearest screen
        {{-5000, -5000}, {0, 0}},    // far to the top left
        {{100, 900}, {100, 590}},    // below the first screen's bottom
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptOnScreens(c.wanted, frame, screens), c.kept)
            << c.wanted.x() << "," << c.wanted.y();
}

TEST(ScreenPlacement, ALargerFrameKeepsItsTitleBarOnTheScreenAndNoScreenKeepsTheWish) {
    const QList<QRect> screens{{0, 0, 800, 600}};
    EXPECT_EQ(keptOnScreens({300, 200}, {1000, 900}, screens), QPoint(0, 0));
    EXPECT_EQ(keptOnScreens({5000, 5000}, {100, 100}, {}), QPoint(5000, 5000));
}

TEST(ScreenPlacement, AWindowMovedBeyondTheScreensIsBroughtBack) {
    QWidget window;
    window.resize(200, 150);
    moveTwipsOnScreen(window, 32775 * 2.0, 100000);
    const QRect frame = window.frameGeometry();
    bool onScreen = false;
    for (const QRect& area : visibleScreenAreas())
        onScreen |= area.contains(frame);
    EXPECT_TRUE(onScreen) << frame.x() << "," << frame.y();
}

// A window manager's frame arrives after the window is shown; placed by its client area alone,
// the main window's frame overhung the screen's right edge. A change of the frame's size (here the
// window's own) places it again, its right edge on the screen's.
TEST(ScreenPlacement, AWindowAtTheTopRightStaysThereWhenItsFrameChanges) {
    QWidget window;
    window.resize(300, 200);
    window.show();
    ui::placeAtTopRight(window);
    const QRect screen = window.screen()->geometry();
    EXPECT_EQ(window.frameGeometry().right(), screen.right());
    window.resize(320, 200);
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().right(), screen.right());
    EXPECT_EQ(window.frameGeometry().top(), screen.top());
}

// On an X display under a window manager (as the program is walked end to end), a window placed
// at the top right as soon as it is shown, before the window manager has framed it (as the main
// window at the first start), ends with its whole frame on the screen: the window manager that
// keeps the client where it was put framed it 20 pixels above the screen's top before. Offscreen,
// or with no window manager, there is no frame.
TEST(ScreenPlacement, AWindowPlacedBeforeItIsFramedEndsWithItsFrameAtTheTopRight) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display with a window manager";
    QWidget window;
    window.resize(300, 200);
    window.show();
    ui::placeAtTopRight(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testsupport::kWindowManagerMs));
    if (window.frameGeometry() == window.geometry())
        GTEST_SKIP() << "no window manager frames the window";
    const QRect screen = window.screen()->geometry();
    const auto atTopRight = [&] {
        return window.frameGeometry().top() == screen.top() &&
               window.frameGeometry().right() == screen.right();
    };
    EXPECT_TRUE(QTest::qWaitFor(atTopRight, testsupport::kWindowManagerMs))
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
}
