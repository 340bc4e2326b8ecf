#include "xl/model/Window.h"

#include "ModelFixture.h"
#include "xl/model/Names.h"

using namespace xl;

TEST_F(ModelTest, ASecondWindowIsCaptionedWithItsNumberAndKeepsItsSheet) {
    auto second = book->addSheet(nullptr, sheet.get(), u"2.2新婦側"_s);
    sheet->activate();
    EXPECT_EQ(app.windows().size(), 1u);
    EXPECT_EQ(app.activeWindow()->caption(), u"Book1");

    Window bride = app.activeWindow()->newWindow();
    EXPECT_EQ(book->windowCount(), 2);
    EXPECT_EQ(bride.caption(), u"Book1:2");
    EXPECT_EQ(book->window(1).caption(), u"Book1:1");
    EXPECT_TRUE(bride.isActive());
    second->activate(); // the active window shows the sheet
    EXPECT_EQ(bride.activeSheet(), second);

    Window groom = app.window(u"book1:1"_s); // captions compare without regard to case
    groom.activate();
    EXPECT_EQ(app.activeSheet(), sheet); // it kept showing Sheet1
    EXPECT_EQ(bride.activeSheet(), second);
    EXPECT_FALSE(app.findWindow(u"Book1:3"_s).has_value());
    EXPECT_XL_ERROR(app.window(u"Book1:3"_s), ErrorNumber::SubscriptOutOfRange);

    bride.activate();
    bride.close(); // the other window becomes active and takes the workbook's name again
    EXPECT_EQ(app.windows().size(), 1u);
    EXPECT_EQ(groom.caption(), u"Book1");
    EXPECT_EQ(app.activeSheet(), sheet);
    EXPECT_XL_ERROR(bride.caption(), ErrorNumber::ObjectDisconnected);
    groom.close(); // the only window stays: the workbook is closed by the program
    EXPECT_EQ(book->windowCount(), 1);
}

TEST_F(ModelTest, AWindowShowsItsSheetsZoomPanesAndScrollPosition) {
    Window window = book->activeWindow();
    window.setZoom(85);
    window.setView(WindowView::PageBreakPreview);
    window.setDisplayGridlines(false);
    window.setDisplayHeadings(false);
    EXPECT_EQ(sheet->view().zoom, 85);
    EXPECT_EQ(sheet->view().viewMode, u"pageBreakPreview");
    EXPECT_EQ(window.view(), WindowView::PageBreakPreview);
    EXPECT_FALSE(sheet->view().showGridlines);
    EXPECT_FALSE(window.displayHeadings());
    EXPECT_XL_ERROR(window.setZoom(401), ErrorNumber::ApplicationDefined);

    // The side sheet: C4 selected and the panes frozen, then scrolled to column D.
    sheet->range(u"C4").select();
    window.setFreezePanes(true);
    EXPECT_TRUE(window.freezePanes());
    EXPECT_EQ(window.splitRow(), 3);
    EXPECT_EQ(window.splitColumn(), 2);
    EXPECT_EQ(window.scrollColumn(), 3);
    window.setScrollColumn(4);
    EXPECT_EQ(sheet->view().topLeftCell.column, 4);
    window.setScrollColumn(1); // the frozen columns stay in view
    EXPECT_EQ(window.scrollColumn(), 3);
    window.setScrollRow(100);
    EXPECT_EQ(window.visibleRange().row(), 100);
    window.setFreezePanes(false);
    EXPECT_EQ(window.splitRow() + window.splitColumn(), 0);
    EXPECT_EQ(window.scrollRow(), 1);
}

TEST_F(ModelTest, GotoActivatesAndSelectsANameOrAnR1C1Reference) {
    auto guests = book->addSheet(nullptr, sheet.get(), u"2.招待者一覧"_s);
    book->names().add(u"締日設定"_s, u"='2.招待者一覧'!$C$70:$F$78"_s);
    sheet->activate();

    app.goTo(u"締日設定"_s);
    EXPECT_EQ(app.activeSheet(), guests);
    EXPECT_EQ(app.selection().address(), u"$C$70:$F$78");
    EXPECT_EQ(app.activeCell().address(), u"$C$70");
    // The window scrolled to bring the cell into view.
    EXPECT_TRUE(app.activeWindow()->visibleRange().rect().contains(70, 3));

    app.goTo(u"R10000C1"_s);
    EXPECT_EQ(app.activeCell().address(), u"$A$10000");
    EXPECT_EQ(app.activeWindow()->scrollRow(), 10000);

    app.goTo(u"R2C2"_s, true); // in view, but put at the top left when asked
    EXPECT_EQ(app.activeWindow()->scrollRow(), 2);
    EXPECT_EQ(app.activeWindow()->scrollColumn(), 2);
    app.goTo(u"R1C1"_s);
    EXPECT_EQ(app.activeWindow()->scrollRow(), 1); // out of view again: scrolled to it
    app.goTo(u"R3C3"_s);
    EXPECT_EQ(app.activeWindow()->scrollRow(), 1); // in view: no scroll

    app.goTo(u"Sheet1!R5C5:R6C6"_s);
    EXPECT_EQ(app.activeSheet(), sheet);
    EXPECT_EQ(app.selection().address(), u"$E$5:$F$6");
    EXPECT_XL_ERROR(app.goTo(u"無い名前"_s), ErrorNumber::ApplicationDefined);
}

TEST_F(ModelTest, AMinimizedWindowTakesNoPlaceWhenWindowsAreArranged) {
    app.setUsableArea(1000, 600);
    Window environment = book->activeWindow();
    environment.setWindowState(WindowState::Minimized);
    auto edited = app.addWorkbook();
    Window first = edited->activeWindow();
    Window second = first.newWindow();
    app.arrangeWindows(ArrangeStyle::Vertical);
    EXPECT_DOUBLE_EQ(first.left(), 0);
    EXPECT_DOUBLE_EQ(first.width(), 500);
    EXPECT_DOUBLE_EQ(second.left(), 500);
    EXPECT_EQ(environment.windowState(), WindowState::Minimized);
    second.close();
    app.arrangeWindows(ArrangeStyle::Vertical); // the one window left fills the area
    EXPECT_DOUBLE_EQ(first.left(), 0);
    EXPECT_DOUBLE_EQ(first.width(), 1000);
}

TEST_F(ModelTest, WindowsArrangeOverTheUsableArea) {
    app.setUsableArea(1000, 600);
    Window first = book->activeWindow();
    Window second = first.newWindow();
    Window third = second.newWindow();
    const struct {
        ArrangeStyle style;
        double left, top, width, height; // of the third window
    } cases[] = {
        {ArrangeStyle::Vertical, 2000.0 / 3, 0, 1000.0 / 3, 600},
        {ArrangeStyle::Horizontal, 0, 400, 1000, 200},
        {ArrangeStyle::Tiled, 0, 300, 500, 300},
    };
    for (const auto& c : cases) {
        app.arrangeWindows(c.style);
        EXPECT_DOUBLE_EQ(third.left(), c.left);
        EXPECT_DOUBLE_EQ(third.top(), c.top);
        EXPECT_DOUBLE_EQ(third.width(), c.width);
        EXPECT_DOUBLE_EQ(third.height(), c.height);
        EXPECT_EQ(first.left(), 0);
    }
    first.setWindowState(WindowState::Minimized);
    EXPECT_EQ(first.windowState(), WindowState::Minimized);
    first.setLeft(0); // placing a window makes it a normal window
    EXPECT_EQ(first.windowState(), WindowState::Normal);
}
