#include "ui/workbook/WorkbookWindows.h"

#include "WorkbookFixture.h"
#include "support/Patience.h"
#include "ui/workbook/SheetGrid.h"
#include "ui/workbook/SheetTabs.h"
#include "ui/workbook/WindowArea.h"
#include "ui/workbook/WorkbookTexts.h"
#include "ui/workbook/WorkbookWindow.h"
#include "xl/model/Names.h"
#include "xl/model/Window.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>

using namespace ui;
using namespace ui::testing;
using namespace Qt::StringLiterals;

namespace {

class WorkbookWindowsTest : public WorkbookFixture {
protected:
    WorkbookWindowsTest() {
        windows.setArea(kArea);
        windows.show();
        settle();
    }
    static void settle() { QApplication::processEvents(); }
    // The engine's active window, and its widget.
    xl::Window window() const { return *app.activeWindow(); }
    WorkbookWindow& widget() const { return *windows.activeWidget(); }
    static QImage picture(WorkbookWindow& widget) {
        return widget.grid().viewport()->grab().toImage();
    }

    static inline const QRect kArea{0, 0, 1000, 700};
    WorkbookWindows windows{app};
};

} // namespace

TEST_F(WorkbookWindowsTest, ShowsTheActiveWorkbookWhereItsWindowStands) {
    ASSERT_NE(windows.activeWidget(), nullptr);
    EXPECT_TRUE(widget().isVisible());
    EXPECT_EQ(widget().windowTitle(), book->name());
    EXPECT_EQ(widget().sheet(), guests);
    EXPECT_EQ(widget().tabs().count(), 2);
    EXPECT_EQ(widget().tabs().tabText(1), u"3.席次入力"_s);
    EXPECT_EQ(widget().frameGeometry(),
              QRect(pixelsFromPoints(window().left()), pixelsFromPoints(window().top()),
                    pixelsFromPoints(window().width()), pixelsFromPoints(window().height())));

    window().setWindowState(xl::WindowState::Maximized);
    settle();
    EXPECT_EQ(widget().frameGeometry(), kArea);
    EXPECT_DOUBLE_EQ(app.usableWidth(), pointsFromPixels(kArea.width()));
}

TEST_F(WorkbookWindowsTest, AMinimizedWindowStaysOutOfSightUntilItIsRestored) {
    // As the program's start minimizes the environment workbook: no sliver of it anywhere.
    window().setWindowState(xl::WindowState::Minimized);
    settle();
    EXPECT_FALSE(widget().isVisible());
    window().setWindowState(xl::WindowState::Normal);
    settle();
    EXPECT_TRUE(widget().isVisible());
    EXPECT_FALSE(widget().isMinimized());
}

TEST_F(WorkbookWindowsTest, ACommandThatChangesTheActiveSheetAndZoomShowsAtOnce) {
    seats->activate();
    window().setZoom(75);
    settle();
    EXPECT_EQ(widget().sheet(), seats);
    EXPECT_EQ(widget().grid().zoom(), 75);
    EXPECT_EQ(widget().tabs().currentIndex(), 1);

    // A command may also set the sheet's view in the engine directly.
    const int width = widget().grid().cellRect({1, 2}).width();
    guests->activate();
    guests->view().zoom = 150;
    app.notifyChanged();
    settle();
    EXPECT_EQ(widget().sheet(), guests);
    EXPECT_NEAR(widget().grid().cellRect({1, 2}).width(), width * 150 / 75, 2);
}

TEST_F(WorkbookWindowsTest, SelectionAndScrollShowAndTheUsersScrollReachesTheEngine) {
    guests->range(u"C10"_s).select();
    settle();
    EXPECT_EQ(widget().findChild<QLineEdit*>(u"NameBox"_s)->text(), u"C10"_s);
    window().setScrollRow(200);
    window().setScrollColumn(3);
    settle();
    EXPECT_EQ(widget().grid().scrollPosition(), (xl::CellPos{200, 3}));
    EXPECT_EQ(widget().grid().cellAt(widget().grid().cellRect({200, 3}).center()),
              (xl::CellPos{200, 3}));
    widget().grid().scrollTo(50, 3);
    EXPECT_EQ(window().scrollRow(), 50);
}

TEST_F(WorkbookWindowsTest, ASecondWindowShowsItsOwnSheetBesideTheFirst) {
    // The side-by-side display of the guest list and the seat input, as the command does it.
    window().newWindow();
    settle();
    ASSERT_EQ(windows.widgetsOf(*book).size(), 2u);
    xl::Window first = app.window(book->name() + u":1"_s);
    xl::Window second = app.window(book->name() + u":2"_s);
    EXPECT_EQ(windows.activeWidget(), windows.widgetOf(second));

    first.activate();
    first.setWindowState(xl::WindowState::Maximized);
    const double width = first.width(), height = first.height();
    first.setWindowState(xl::WindowState::Normal);
    first.setWidth(width / 2 - 5);
    first.setHeight(height - 25);
    first.setTop(0);
    first.setLeft(0);
    guests->activate();
    second.activate();
    second.setWindowState(xl::WindowState::Normal);
    second.setWidth(width / 2 - 5);
    second.setHeight(height - 25);
    second.setTop(0);
    second.setLeft(width / 2);
    seats->activate();
    settle();

    WorkbookWindow& left = *windows.widgetOf(first);
    WorkbookWindow& right = *windows.widgetOf(second);
    EXPECT_EQ(left.windowTitle(), book->name() + u":1"_s);
    EXPECT_EQ(left.sheet(), guests);
    EXPECT_EQ(right.sheet(), seats);
    EXPECT_EQ(left.frameGeometry(),
              QRect(0, 0, pixelsFromPoints(width / 2 - 5), pixelsFromPoints(height - 25)));
    EXPECT_EQ(right.frameGeometry().left(), pixelsFromPoints(width / 2));

    // A click in the left window makes it and its sheet the active ones.
    QTest::mouseClick(left.grid().viewport(), Qt::LeftButton, {},
                      left.grid().cellRect({2, 2}).center());
    settle();
    EXPECT_EQ(*app.activeWindow(), first);
    EXPECT_EQ(book->activeSheet(), guests);
    EXPECT_EQ(right.sheet(), seats);

    second.close();
    settle();
    ASSERT_EQ(windows.widgetsOf(*book).size(), 1u);
    EXPECT_EQ(windows.widgetsOf(*book).front(), &left);
    EXPECT_EQ(left.windowTitle(), book->name());
}

TEST_F(WorkbookWindowsTest, AWindowCountSetInTheEngineOpensTheSecondWindow) {
    book->setWindowCount(2);
    app.notifyChanged();
    settle();
    ASSERT_EQ(windows.widgetsOf(*book).size(), 2u);
    EXPECT_EQ(windows.widgetsOf(*book)[1]->windowTitle(), book->name() + u":2"_s);
}

TEST_F(WorkbookWindowsTest, NothingIsDrawnAnewWhileScreenUpdatingIsOff) {
    // Under a window manager the window is placed again once framed: the picture is taken after.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget(), testsupport::kWindowManagerMs));
    QTest::qWait(100);
    const QImage before = picture(widget());
    app.setScreenUpdating(false);
    guests->range(u"A1:C3"_s).interior().setColor(0x0000FF);
    seats->range(u"A1:C3"_s).interior().setColor(0xFF0000);
    seats->activate();
    settle();
    widget().grid().viewport()->repaint();
    EXPECT_EQ(widget().sheet(), guests);
    EXPECT_EQ(picture(widget()), before);

    app.setScreenUpdating(true);
    settle();
    EXPECT_EQ(widget().sheet(), seats);
    EXPECT_NE(picture(widget()), before);
}

TEST_F(WorkbookWindowsTest, TabsChooseTheSheetOfTheirWindow) {
    SheetTabs& tabs = widget().tabs();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    settle();
    EXPECT_EQ(book->activeSheet(), seats);
    EXPECT_EQ(widget().sheet(), seats);
    seats->setVisible(xl::SheetVisibility::Hidden);
    settle();
    EXPECT_EQ(widget().tabs().count(), 1);
    EXPECT_EQ(widget().sheet(), guests);
}

TEST_F(WorkbookWindowsTest, WidgetsFollowTheActiveWorkbookAndGoWithIt) {
    WorkbookWindow* first = windows.activeWidget();
    auto other = app.addWorkbook();
    settle();
    ASSERT_NE(windows.activeWidget(), first);
    EXPECT_EQ(windows.activeWidget()->workbook(), other);
    EXPECT_FALSE(first->isVisible());
    other->close();
    settle();
    EXPECT_EQ(windows.activeWidget(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(windows.widgetsOf(*other).empty());
}

TEST_F(WorkbookWindowsTest, WindowsStandBesideTheMainWindow) {
    QWidget mainWindow;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    mainWindow.setGeometry(screen.right() - 345, screen.top(), 346, 413);
    windows.placeBeside(mainWindow);
    window().setWindowState(xl::WindowState::Maximized);
    settle();
    EXPECT_EQ(windows.area(), workbookArea(screen, mainWindow.frameGeometry()));
    EXPECT_EQ(widget().frameGeometry(), windows.area());
    EXPECT_LT(widget().frameGeometry().right(), mainWindow.frameGeometry().left());
}

// The simulation wizard stood under its side sheets' windows, which the wizard opens and tiles
// while it is open: a program's dialog stays in front of workbook windows shown after it.
TEST_F(WorkbookWindowsTest, AProgramsDialogStaysInFrontOfWindowsShownOrTiledAfterIt) {
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "the order of windows shows on a window system only";
    QDialog wizard;
    wizard.setGeometry(200, 150, 300, 200);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, testsupport::kWindowManagerMs));
    xl::Window second = window().newWindow();
    app.arrangeWindows(xl::ArrangeStyle::Vertical);
    second.activate();
    settle();
    QTest::qWait(200);
    EXPECT_TRUE(windows.widgetsOf(*book).size() == 2);
    EXPECT_EQ(QApplication::topLevelAt(wizard.geometry().center()), &wizard);
}

// On an X display under a window manager (as the program is walked end to end), a window placed
// as it shows, before the window manager has framed it, ends with its whole frame in its area:
// placed by its client area, its frame overhung the area by the frame's border and title bar
// (under load a workbook window reached below the screen). Offscreen, or with no window manager,
// there is no frame.
TEST_F(WorkbookWindowsTest, AWindowPlacedBeforeItIsFramedEndsWithItsFrameInItsArea) {
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "needs an X display with a window manager";
    window().setWindowState(xl::WindowState::Maximized);
    settle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget(), testsupport::kWindowManagerMs));
    if (!QTest::qWaitFor([&] { return widget().frameGeometry() != widget().geometry(); }, 2000))
        GTEST_SKIP() << "no window manager frames the window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget().frameGeometry() == kArea; },
                                testsupport::kWindowManagerMs))
        << widget().frameGeometry().x() << "," << widget().frameGeometry().y() << " "
        << widget().frameGeometry().width() << "×" << widget().frameGeometry().height();
}

// The address box at the window's top left, as planners know it from the spreadsheet
// application: clicked and typed into, Return goes to the cell, block or name typed, on its sheet;
// nothing typed there ever reaches a cell of the sheet (it once went into the active cell;
// docs/decisions.md, "The workbook window's address box goes to what is typed").
TEST_F(WorkbookWindowsTest, TheAddressBoxGoesWhereTypedAndNeverWritesIntoTheSheet) {
    book->names().add(u"席次枠"_s, u"='3.席次入力'!$B$4:$D$9"_s);
    guests->range(u"AP28"_s).select();
    settle();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget(), testsupport::kWindowManagerMs));
    auto* box = widget().findChild<QLineEdit*>(u"NameBox"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u"AP28"_s);
    // Typed as the user types: letters and digits as keys, Japanese through the input method.
    const auto typeIntoBox = [&](const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QInputMethodEvent committed;
        committed.setCommitString(text);
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
            QTest::keyClicks(box, text);
        else
            QApplication::sendEvent(box, &committed);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    };

    typeIntoBox(u"C8:F27"_s);
    EXPECT_EQ(guests->usedRange().address(), u"$A$1"_s) << "nothing written into the sheet";
    EXPECT_TRUE(guests->range(u"AP28"_s).value().isEmpty());
    EXPECT_EQ(guests->view().activeCell, (xl::CellPos{8, 3}));
    ASSERT_EQ(guests->view().selection.size(), 1u);
    EXPECT_EQ(guests->view().selection.front(), (xl::Rect{8, 3, 27, 6}));
    EXPECT_EQ(box->text(), u"C8"_s);
    EXPECT_EQ(widget().focusWidget(), &widget().grid()) << "the keys go back to the sheet";
    EXPECT_TRUE(widget().grid().cellRect({8, 3}).isValid()) << "the block in sight";

    typeIntoBox(u"席次枠"_s); // a name of another sheet's block
    EXPECT_EQ(widget().sheet(), seats);
    EXPECT_EQ(seats->view().activeCell, (xl::CellPos{4, 2}));
    EXPECT_EQ(seats->view().selection.front(), (xl::Rect{4, 2, 9, 4}));

    typeIntoBox(u"'2.招待者一覧'!$B$3"_s);
    EXPECT_EQ(widget().sheet(), guests);
    EXPECT_EQ(guests->view().activeCell, (xl::CellPos{3, 2}));

    prompt.answer(Answer::Ok);
    typeIntoBox(u"どこでもない"_s);
    EXPECT_EQ(prompt.messageTexts(), QStringList{kUnknownAddress.toString()});
    EXPECT_EQ(guests->view().activeCell, (xl::CellPos{3, 2}));
    QTest::keyClick(box, Qt::Key_Escape);
    settle();
    EXPECT_EQ(box->text(), u"B3"_s) << "Escape leaves the box as the active cell gives it";
    EXPECT_EQ(guests->usedRange().address(), u"$A$1"_s);
}
