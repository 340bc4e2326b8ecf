// Long work on the event loop's thread shows the hourglass, and the clicks given while it lasts
// are dropped rather than answered once it ends: the window system's own clicks (xdotool) under a
// window manager in ui_kit_tests_on_x11, clicks queued by the test on any platform.

#include "ui/kit/BusyWork.h"

#include "support/Patience.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace ui;
using namespace Qt::StringLiterals;

namespace {

bool busyPointerShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// A click on `button` waiting in the program's queue, as the window system leaves one given
// while the loop is busy.
void queueClick(QPushButton& button) {
    const QPointF centre = QPointF(button.rect().center());
    const QPointF global = QPointF(button.mapToGlobal(button.rect().center()));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &button,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

// A click through the X server, as the planner's mouse gives it; it has reached the server when
// the tool ends.
bool xClick(QPushButton& button) {
    const QPoint centre = button.mapToGlobal(button.rect().center());
    QProcess tool;
    tool.start(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, QString::number(centre.x()),
                              QString::number(centre.y()), u"click"_s, u"1"_s});
    return testsupport::waitForExit(tool) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

struct ClickedButton {
    ClickedButton() {
        button.resize(200, 60);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++clicks; });
        button.show();
        button.activateWindow();
    }
    QPushButton button{u"印刷…"_s};
    int clicks = 0;
};

} // namespace

TEST(BusyWork, ShowsTheHourglassWhileItLasts) {
    {
        BusyWork work;
        EXPECT_TRUE(busyPointerShown());
        EXPECT_TRUE(BusyPointer::isBusy());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The same click given during the work is answered once the work ends without the hold, and
// never with it; a click after the work is answered.
TEST(BusyWork, ClicksGivenDuringTheWorkAreNotAnsweredAfterIt) {
    const bool x11 = QGuiApplication::platformName() == u"xcb" &&
                     !QStandardPaths::findExecutable(u"xdotool"_s).isEmpty();
    ClickedButton shown;
    if (x11) {
        ASSERT_TRUE(testsupport::spinUntil([&] { return shown.button.isActiveWindow(); }));
    }
    const std::function<void()> click = [&] {
        if (x11) {
            ASSERT_TRUE(xClick(shown.button));
        } else {
            queueClick(shown.button);
        }
    };
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        shown.clicks = 0;
        {
            std::optional<BusyWork> work;
            if (held)
                work.emplace();
            click(); // while the loop answers nothing
            EXPECT_EQ(shown.clicks, 0);
        }
        // Whatever was still to come of the click.
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        if (held) {
            EXPECT_EQ(shown.clicks, 0) << "the click given during the work was answered";
        } else {
            EXPECT_TRUE(testsupport::spinUntil([&] { return shown.clicks == 1; }))
                << "the click never reached the button: the test gives none";
        }
    }
    click();
    EXPECT_TRUE(testsupport::spinUntil([&] { return shown.clicks == 1; }))
        << "a click after the work";
}
