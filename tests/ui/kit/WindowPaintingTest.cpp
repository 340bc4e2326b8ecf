// A window shown right before work that keeps the event loop waiting is on the screen, painted,
// when the work starts. On an X display with a window manager (ui_kit_tests_on_x11) the screen is
// read back from the X server, with no event processed between the show and the reading: that is
// what the user sees during the work.

#include "ui/kit/WindowPainting.h"

#include "ui/kit/Progress.h"
#include "ui/kit/StatusWindows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#ifdef FESTERIA_X11_PICTURES
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

using namespace Qt::StringLiterals;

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
        // Hidden and shown again before the window system's answer to the hiding is handled: the
        // window still counts as exposed from its first show.
        {"shown again at once after it hid",
         [](QWidget& window) {
             ui::showPainted(window);
             window.hide();
             ui::showPainted(window);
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

#ifdef FESTERIA_X11_PICTURES

namespace {

void waitForTheServer(xcb_connection_t* connection) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Maps a black window of no window manager's over `window` and takes it away again, with no event
// of the program processed: the exposure that a window manager or another program causes while
// the program works, and that nothing in the program paints until the work ends.
void coverAndUncover(const QWidget& window) {
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const xcb_window_t cover = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen->black_pixel, 1}; // background, override-redirect
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen->root,
                      std::int16_t(origin.x()), std::int16_t(origin.y()),
                      std::uint16_t(window.width()), std::uint16_t(window.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, cover);
    waitForTheServer(connection);
    xcb_destroy_window(connection, cover);
    waitForTheServer(connection);
}

} // namespace

// The status window "処理中..." went black inside where the window manager exposed it again
// during the work: the screen shows the window's picture after an exposure the program never
// answered.
TEST(WindowPainting, AWindowShownBeforeWorkStaysPaintedWhereItIsExposedDuringTheWork) {
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X display: ui_kit_tests_on_x11";
    FilledWindow window;
    auto* text = new QLabel(u"処理中..."_s, &window);
    text->move(8, 8);
    ui::showPainted(window);
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    coverAndUncover(window); // the work blocks: no event is processed from here on
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QImage shown =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), window.width(), window.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(shown.rect().center()), kFill);
    EXPECT_EQ(shown, painted) << "the text shows as painted";
}

#endif

// A long command shows its progress in a label of its window once its question is answered: the
// box is gone and the label's new text is on the screen when the work goes on, with no event
// processed after the progress was shown (on an X display under a window manager the screen is
// read back from the X server; elsewhere the window's own picture is read).
TEST(WindowPainting, TheProgressShownAfterAQuestionIsOnTheScreenWhenTheWorkGoesOn) {
    QWidget window;
    window.resize(480, 320);
    auto* label = new QLabel(u"未作成"_s, &window);
    label->setGeometry(20, 20, 200, 30);
    ui::showPainted(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        // The question, away from the label, answered.
        QMessageBox question(QMessageBox::Information, u"確認"_s, u"作成してよろしいですか？"_s,
                             QMessageBox::Ok, &window);
        question.move(window.mapToGlobal(QPoint(200, 150)));
        question.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
        question.hide();
        ui::showProgress(*label, u"作成中．．．"_s);
        EXPECT_FALSE(question.isVisible());
    }
    const QImage painted = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage shown = painted;
    if (QGuiApplication::platformName() == u"xcb") {
        const QPoint origin = label->mapToGlobal(QPoint(0, 0));
        shown = QGuiApplication::primaryScreen()
                    ->grabWindow(0, origin.x(), origin.y(), label->width(), label->height())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
    }
    ASSERT_EQ(shown.size(), painted.size());
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            differing += shown.pixel(x, y) != painted.pixel(x, y) ? 1 : 0;
    EXPECT_LT(differing, painted.width() * painted.height() / 100)
        << "the screen still shows the label before the progress";
}
