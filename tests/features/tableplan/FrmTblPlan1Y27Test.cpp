// The window of the 27-column dialog: its three pages behind one grid, the page buttons and the
// page-gap window of the drawing.

#include "ArrangementFixture.h"
#include "features/tableplan/FrmTblMultiType.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;

namespace {

// Loads the window on the fixture's own bindings and shared state, so each test sets the store and
// the collaborators first and then reads back what the widgets show.
class FrmTblPlan1Y27Test : public ArrangementTest {
protected:
    // The body runs before the base fixture's members are destroyed, so the windows go while the
    // bindings and shared state they were loaded with still exist. Qt deletes a deleteLater()
    // object only when its event is delivered, and no event loop runs between tests, hence the
    // explicit flush.
    ~FrmTblPlan1Y27Test() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmTblPlan1V4& loadedWindow() {
        auto& w =
            ui::windows().load<FrmTblPlan1V4>(threePagePlan(), bindings, shared, collaborators());
        // EXPECT rather than ASSERT: a fatal assertion returns void and would not compile in a
        // function that returns a reference.
        EXPECT_TRUE(w.loadArrangement());
        return w;
    }
    // Boxes are numbered through all pages, 135 to a page in rows of 9: index = 135 * (page - 1) +
    // 9 * (row - 1) + column. The result is dereferenced unchecked, so the index must lie in 1 to
    // 405.
    static QWidget& box(FrmTblPlan1V4& w, int index) {
        return *ui::findIndexed<QWidget>(w, u"Text1"_s, index);
    }
};

} // namespace

TEST_F(FrmTblPlan1Y27Test, ThePageButtonsShowOnePageOfBoxesAtATime) {
    // The table has to be in the store before loadedWindow() reads the arrangement.
    storeTable(1, 140); // page 2, row 1, column 5
    FrmTblPlan1V4& w = loadedWindow();
    EXPECT_EQ(w.objectName(), u"FrmTblPlan1Y27");
    EXPECT_EQ(w.windowTitle(), u"テーブルの配置設定　（２７列対応）");
    EXPECT_NEAR(ui::heightTwips(w), 9150, ui::kTwipsPerPixel);
    // 405 = 3 * 135, the last box of page 3.
    EXPECT_NE(ui::findIndexed<QWidget>(w, u"Text1"_s, 405), nullptr);
    auto& label = *w.findChild<QLabel*>(u"LabelPageNo"_s);
    auto& previous = *w.findChild<QPushButton*>(u"CommandPrePage"_s);
    auto& next = *w.findChild<QPushButton*>(u"CommandNextPage"_s);
    EXPECT_EQ(label.text(), u"１頁　（1 ～ 9列）");
    EXPECT_FALSE(previous.isEnabled());
    // The window is never shown here, so isVisible() would be false for every box; isHidden()
    // still tells which boxes the page change hid.
    EXPECT_FALSE(box(w, 1).isHidden());
    EXPECT_TRUE(box(w, 140).isHidden());

    next.click();
    EXPECT_EQ(w.pageInView(), 2);
    EXPECT_EQ(label.text(), u"２頁　（10 ～ 18列）");
    EXPECT_TRUE(box(w, 1).isHidden());
    EXPECT_FALSE(box(w, 140).isHidden());
    // 140 - 135 = 5: both are row 1, column 5 of their page.
    EXPECT_EQ(ui::leftTwips(box(w, 140)), ui::leftTwips(box(w, 5))) << "pages share their places";
    EXPECT_TRUE(box(w, 140).property("text").toString().startsWith(u"1\n"));
    next.click();
    EXPECT_EQ(label.text(), u"３頁　（19 ～ 27列 ）");
    EXPECT_FALSE(next.isEnabled());
    // 271 = 2 * 135 + 1, the first box of page 3.
    EXPECT_FALSE(box(w, 271).isHidden());
    // QAbstractButton::click() does nothing on a disabled button, so the page stays at 3.
    next.click(); // reachable only by code: nothing changes
    EXPECT_EQ(w.pageInView(), 3);
    previous.click();
    previous.click();
    EXPECT_EQ(w.pageInView(), 1);
    EXPECT_FALSE(previous.isEnabled());
}

// Unlike the other dialogs of the family, this one shows its numbers without the blank of their
// sign, until the design dialog's 決定 writes the seats per table with one.
TEST_F(FrmTblPlan1Y27Test, NumbersShowWithoutTheBlankOfTheirSignAndEachPageNamesItsColumns) {
    storeTable(1, 140);
    Collaborators c = collaborators();
    // Stands in for the design dialog: it writes only the two sizes into the shared state and
    // leaves the seats per table alone.
    c.openDesignDialog = [this] {
        shared.designedSizes = tables::DesignedSizes{u"2.5"_s, u"13.5"_s};
    };
    auto& w = ui::windows().load<FrmTblPlan1V4>(threePagePlan(), bindings, shared, c);
    ASSERT_TRUE(w.loadArrangement());
    // Reading the "text" property serves labels, edit boxes and buttons alike, without a cast to
    // each class.
    const auto text = [&w](const QString& name) {
        return w.findChild<QWidget*>(name)->property("text").toString();
    };
    EXPECT_EQ(text(u"LabelTblChair"_s), u"(10人掛)");
    EXPECT_EQ(text(u"TextTblCnt"_s), u"1");
    EXPECT_EQ(text(u"TextChairCnt"_s), u"10");
    EXPECT_TRUE(box(w, 140).property("text").toString().startsWith(u"1\n(")) << "table 1";
    EXPECT_EQ(text(u"CommandPrePage"_s), u"<<前頁");
    EXPECT_EQ(text(u"CommandNextPage"_s), u"次頁>>");

    // LabelNo(1..3): the page in view names its columns over them; the others lie outside.
    const auto numbers = [&w](int page) {
        return ui::findIndexed<QLabel>(w, u"LabelNo"_s, page);
    };
    EXPECT_EQ(numbers(1)->text(), u"1 2 3 4 5 6 7 8 9");
    EXPECT_EQ(numbers(2)->text(), u"10 11 12 13 14 15 16 17 18");
    EXPECT_EQ(numbers(3)->text(), u"19 20 21 22 23 24 25 26 27");
    // Judges by position alone: a label pushed outside the window's rectangle counts as out of
    // view even if it is not hidden.
    const auto inView = [&w, &numbers](int page) {
        return w.rect().intersects(numbers(page)->geometry());
    };
    EXPECT_NEAR(ui::leftTwips(*numbers(1)), 720, ui::kTwipsPerPixel);
    EXPECT_NEAR(ui::topTwips(*numbers(1)), 630, ui::kTwipsPerPixel);
    EXPECT_TRUE(inView(1));
    EXPECT_FALSE(inView(2));
    w.findChild<QPushButton*>(u"CommandNextPage"_s)->click();
    EXPECT_FALSE(inView(1));
    EXPECT_TRUE(inView(2));
    // The label of page 2 now stands where that of page 1 stood, 720 twips from the left.
    EXPECT_NEAR(ui::leftTwips(*numbers(2)), 720, ui::kTwipsPerPixel);

    w.findChild<QPushButton*>(u"CommandDesignChange"_s)->click();
    EXPECT_EQ(text(u"LabelTblChair"_s), u"( 10人掛)") << "as the design dialog writes it";
}

TEST_F(FrmTblPlan1Y27Test, ARowShiftMovesTheRowOnEveryPage) {
    FrmTblPlan1V4& w = loadedWindow();
    // 9 + 135 * 2 + 1 = 280 is page 3, row 2, column 1. It can serve as the starting place for all
    // three pages because they share their places.
    const int before = ui::leftTwips(box(w, 9 + 135 * 2 + 1));
    ui::findIndexed<QPushButton>(w, u"CommandRight"_s, 2)->click();
    // Checks boxes 10, 145 and 280, the first of row 2 on each page, although only page 1 is in
    // view. Both positions are rounded to whole pixels, so the tolerance is two pixels.
    for (int page = 0; page < 3; ++page)
        EXPECT_NEAR(ui::leftTwips(box(w, 135 * page + 10)), before + 415, 2 * ui::kTwipsPerPixel)
            << page;
}

TEST_F(FrmTblPlan1Y27Test, ThePageGapWindowOpensOnTheStoredTypeAndReturnsTheChoice) {
    FrmTblPlan1V4& w = loadedWindow();
    // Has to be queued before choosePageGap(), which returns only once the gap window is done; the
    // timer fires while that call is waiting. An ASSERT in here leaves the lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* gap = ui::windows().find<FrmTblMultiType>();
        ASSERT_NE(gap, nullptr);
        EXPECT_TRUE(ui::testing::layoutFaults(*gap).isEmpty())
            << ui::testing::layoutFaults(*gap).join(u'\n').toStdString();
        EXPECT_TRUE(ui::findIndexed<QRadioButton>(*gap, u"OptionTblKankaku"_s, 2)->isChecked());
        ui::findIndexed<QRadioButton>(*gap, u"OptionTblKankaku"_s, 3)->setChecked(true);
        gap->findChild<QPushButton*>(u"CommandTblLayoutGo"_s)->click();
    });
    EXPECT_EQ(w.choosePageGap(2), 3);
    // Delivers any pending deletion of the first gap window, so that the next find() cannot meet
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QTimer::singleShot(0, [] {
        auto* gap = ui::windows().find<FrmTblMultiType>();
        ASSERT_NE(gap, nullptr);
        // Option 3 is chosen but not confirmed, so the 1 returned below shows that closing drops
        // the choice.
        ui::findIndexed<QRadioButton>(*gap, u"OptionTblKankaku"_s, 3)->setChecked(true);
        gap->close(); // closed otherwise: the type it opened with
    });
    EXPECT_EQ(w.choosePageGap(1), 1);
}

TEST_F(FrmTblPlan1Y27Test, InsertModeSwitchedOffKeepsTheInsertNumber) {
    FrmTblPlan1V4& w = loadedWindow();
    w.arrangement().panel().insertMode = true;
    // An insert number of 0 names no table; it must survive as typed, neither refused nor reset,
    // when the mode goes off.
    w.arrangement().panel().insertNumberText = u"0"_s;
    w.refresh();
    auto* check = w.findChild<QAbstractButton*>(u"CheckInsert"_s);
    ASSERT_NE(check, nullptr);
    check->setChecked(false);
    // setChecked() emits toggled() but not clicked(), so the click handler is called by hand.
    w.checkInsertClicked();
    EXPECT_FALSE(w.arrangement().panel().insertMode);
    EXPECT_EQ(w.arrangement().panel().insertNumberText, u"0");
}
