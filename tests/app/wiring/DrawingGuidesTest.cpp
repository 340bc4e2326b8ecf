// The guide dialogs and the arrangement pickers opened by the main window's drawing panels, as
// the user reaches them: the panels' own buttons, the dialogs answered through their controls, and
// the panels' boxes showing what a decided dialog wrote and what a cancelled one left.

#include "MainWindowFixture.h"
#include "app/wiring/GuidePictures.h"
#include "app/wiring/ProgramCommands.h"
#include "features/drawingsettings/DrawingPanels.h"
#include "features/drawingsettings/FrmTblArr.h"
#include "features/drawingsettings/FrmTblGuide.h"
#include "features/drawingsettings/FrmTblGuideTaka.h"
#include "ui/testing/LayoutFaults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using drawingsettings::PanelField;
using drawingsettings::PanelList;

namespace {

// Every test begins with the program started and the wedding demo open. The messages of that
// opening are cleared, so a count of messages covers the test's own steps alone.
class DrawingGuidesTest : public MainWindowFixture {
protected:
    DrawingGuidesTest() {
        commands = app::wiring::programCommands(state);
        start();
        openThroughDialog(demoCopy(kWeddingDemo));
        prompt.clear();
    }
    // Presses the button in code. QAbstractButton::click() does not need the button to be in view,
    // so tests using it are independent of the page shown, unlike those using userClick.
    void click(const QString& button) {
        auto* b = control<QAbstractButton>(button);
        ASSERT_NE(b, nullptr) << button.toStdString();
        b->click();
    }
    QString panelText(PanelField field) {
        return control<QLineEdit>(drawingsettings::controlName(field))->text();
    }
    // The general-purpose page laid over the main page with `shape` chosen in its list.
    void generalPageWithShape(int shape) {
        click(u"CommandHanyouON"_s);
        auto* pages = control<QTabWidget>(u"MultiPageKakutyou"_s);
        ASSERT_NE(pages, nullptr);
        pages->setCurrentWidget(pages->findChild<QWidget*>(u"PageHanyou"_s));
        auto* shapes = control<QComboBox>(drawingsettings::controlName(PanelList::TblShpB));
        ASSERT_NE(shapes, nullptr);
        // Setting the index alone would not emit activated, so the signal is sent as a choice by
        // the user would send it.
        shapes->setCurrentIndex(shape);
        Q_EMIT shapes->activated(shape);
    }
    // A click as the user makes it: a mouse click on a control that its window shows.
    static void userClick(QWidget* control) {
        ASSERT_NE(control, nullptr);
        const std::string name = control->objectName().toStdString();
        ASSERT_TRUE(control->isVisible()) << name << " is out of sight";
        const QWidget& window = *control->window();
        // QTest delivers the event straight to the widget, even where a user could not point at
        // it. The centre is therefore mapped into window coordinates first, and a control cut off
        // by the window's edge fails here instead of passing unnoticed.
        const QPoint centre = control->mapTo(&window, control->rect().center());
        ASSERT_TRUE(window.rect().contains(centre)) << name << " lies beyond its window's edge";
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    // The `template` keyword is needed in the body because the type of `window` depends on W;
    // without it the `<` after findChild would be parsed as a comparison.
    template <typename W> static void typeInto(W& window, const QString& box, const QString& text) {
        auto* edit = window.template findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box.toStdString();
        edit->setText(text);
    }
};

} // namespace

TEST_F(DrawingGuidesTest, TheShapeGuideOfTheChosenShapeWritesThePanelsOnDecide) {
    generalPageWithShape(3);
    QString shown;
    // A default QSize is -1 by -1 and counts as empty, so a guide without Image1, or one with no
    // picture in it, fails the isEmpty check at the end.
    QSize picture;
    whenShown<drawingsettings::FrmTblGuide>([&](drawingsettings::FrmTblGuide& guide) {
        shown = guide.objectName();
        if (auto* image = guide.findChild<QLabel*>(u"Image1"_s))
            picture = image->pixmap().size();
        for (const QString& name : {u"Image2"_s, u"Image4"_s, u"Image6"_s}) {
            auto* sketch = guide.findChild<QLabel*>(name);
            ASSERT_NE(sketch, nullptr) << name.toStdString();
            EXPECT_FALSE(sketch->pixmap().isNull()) << name.toStdString();
        }
        // The faults are joined and compared with an empty text rather than counted, so that a
        // failure prints which faults were found.
        EXPECT_EQ(ui::testing::layoutFaults(guide).join(u'\n').toStdString(), "");
        guide.findChild<QRadioButton*>(u"OptionChairArr3"_s)->click();
        typeInto(guide, u"TextBoxFrmTblW"_s, u"2400"_s);
        guide.findChild<QAbstractButton*>(u"FrmTblSettingOk"_s)->click();
    });
    click(u"FrmMainCmdTblDisp"_s);
    // The number in the guide's name follows the index chosen in the shape list: shape 3 opens
    // FrmTblGuide3.
    EXPECT_EQ(shown, u"FrmTblGuide3");
    EXPECT_FALSE(picture.isEmpty()) << "the guide shows its table drawn with its chairs";
    EXPECT_EQ(panelText(PanelField::TblWB), u"2400");
    // The option buttons are numbered from one and the list from zero, so OptionChairArr3 becomes
    // index 2.
    EXPECT_EQ(
        control<QComboBox>(drawingsettings::controlName(PanelList::ChairArrB))->currentIndex(), 2);
}

TEST_F(DrawingGuidesTest, ACancelledOrRefusedGuideLeavesThePanelsAsTheyWere) {
    // Both widths are read from the panels before any guide opens, so the test compares with what
    // the demo holds and needs no fixed numbers.
    const QString headWidth = panelText(PanelField::TakasagoW);
    const QString guestWidth = panelText(PanelField::TblWA);
    whenShown<drawingsettings::FrmTblGuideTaka>([](drawingsettings::FrmTblGuideTaka& guide) {
        for (const QString& name : {u"Image11"_s, u"Image6"_s}) {
            auto* picture = guide.findChild<QLabel*>(name);
            ASSERT_NE(picture, nullptr) << name.toStdString();
            EXPECT_FALSE(picture->pixmap().isNull()) << name.toStdString();
        }
        EXPECT_EQ(ui::testing::layoutFaults(guide).join(u'\n').toStdString(), "");
        typeInto(guide, u"TextBoxFrmTakasagoW"_s, u"1234"_s);
        guide.findChild<QAbstractButton*>(u"FrmTblSettingCancel"_s)->click();
    });
    click(u"FrmMainCmdTakasagoDisp"_s);
    EXPECT_EQ(panelText(PanelField::TakasagoW), headWidth);

    // A head-table width that is not a number is refused with its message, before the guest
    // table's width is written; then キャンセル.
    whenShown<drawingsettings::FrmTblGuideTaka>([this](drawingsettings::FrmTblGuideTaka& guide) {
        typeInto(guide, u"TextBoxFrmTakasagoW"_s, u"幅"_s);
        // 1500 would be acceptable by itself. Typed beside the bad head-table width, it shows that
        // a refusal writes neither of the two values.
        typeInto(guide, u"TextBoxFrmTblW"_s, u"1500"_s);
        prompt.answer(ui::Answer::Ok);
        guide.findChild<QAbstractButton*>(u"FrmTblSettingOk"_s)->click();
        EXPECT_TRUE(guide.isVisible()) << "a refused guide stays open";
        guide.findChild<QAbstractButton*>(u"FrmTblSettingCancel"_s)->click();
    });
    click(u"FrmMainCmdTakasagoDisp"_s);
    // One message for both openings together: the refusal. The guide cancelled first must not have
    // told the user anything.
    EXPECT_EQ(prompt.messageTexts().size(), 1);
    EXPECT_EQ(panelText(PanelField::TakasagoW), headWidth);
    EXPECT_EQ(panelText(PanelField::TblWA), guestWidth);
}

TEST_F(DrawingGuidesTest, TheArrangementPickerSetsItsSetsArrangement) {
    const auto arrangement = [this](PanelList list) {
        return control<QComboBox>(drawingsettings::controlName(list))->currentIndex();
    };
    // The B set's arrangement is kept from before the dialog, so the last check compares it with
    // its own earlier value and not with a constant.
    const int generalBefore = arrangement(PanelList::CopyArrB);
    whenShown<drawingsettings::FrmTblArr>([](drawingsettings::FrmTblArr& picker) {
        EXPECT_EQ(picker.objectName(), u"FrmTblArrA");
        EXPECT_EQ(ui::testing::layoutFaults(picker).join(u'\n').toStdString(), "");
        EXPECT_FALSE(picker.findChild<QToolButton*>(u"ImageArr3"_s)->icon().isNull())
            << "the option's picture is drawn";
        picker.findChild<QRadioButton*>(u"OptionTblArr2"_s)->click();
        picker.findChild<QAbstractButton*>(u"FrmTblSettingOk"_s)->click();
    });
    click(u"FrmMainCmdTblArrA"_s);
    // OptionTblArr2 is the second option, index 1 in the panel's list.
    EXPECT_EQ(arrangement(PanelList::CopyArrA), 1);
    EXPECT_EQ(arrangement(PanelList::CopyArrB), generalBefore) << "the other set keeps its own";
}

// The general-purpose page as the user works it, with mouse clicks and typed keys only, on
// controls that the windows show: 旧汎用ﾚｲｱｳﾄＯＮ, the shape list, 詳細設定 and its guide, the
// arrangement's ▼ and its picker.
TEST_F(DrawingGuidesTest, TheGeneralPageAndItsDialogsAnswerRealClicks) {
    userClick(control<QWidget>(u"CommandHanyouON"_s));
    auto* pages = control<QTabWidget>(u"MultiPageKakutyou"_s);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), u"PageHanyou");
    auto* shapes = control<QComboBox>(drawingsettings::controlName(PanelList::TblShpB));
    shapes->setFocus();
    // Real keys move the list here, and QComboBox emits activated for them itself, so no signal is
    // sent by hand. The loop stops at index 1 and presses nothing if the list already stands
    // there; index 1 is what makes FrmTblGuide1 the expected guide.
    while (shapes->currentIndex() < 1)
        QTest::keyClick(shapes, Qt::Key_Down);

    QString shown;
    whenShown<drawingsettings::FrmTblGuide>([&shown](drawingsettings::FrmTblGuide& guide) {
        shown = guide.objectName();
        userClick(guide.findChild<QWidget*>(u"OptionChairArr2"_s));
        auto* width = guide.findChild<QLineEdit*>(u"TextBoxFrmTblW"_s);
        userClick(width);
        // Selects the text already in the box so that the typed digits replace it. Without this,
        // 1950 would be inserted into the old width and the panel would show a longer number.
        QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(width, u"1950"_s);
        userClick(guide.findChild<QWidget*>(u"FrmTblSettingOk"_s));
    });
    userClick(control<QWidget>(u"FrmMainCmdTblDisp"_s));
    EXPECT_EQ(shown, u"FrmTblGuide1");
    EXPECT_EQ(panelText(PanelField::TblWB), u"1950");

    whenShown<drawingsettings::FrmTblArr>([](drawingsettings::FrmTblArr& picker) {
        EXPECT_EQ(picker.objectName(), u"FrmTblArrB");
        userClick(picker.findChild<QWidget*>(u"OptionTblArr3"_s));
        userClick(picker.findChild<QWidget*>(u"FrmTblSettingOk"_s));
    });
    userClick(control<QWidget>(u"FrmMainCmdTblArr"_s));
    // This button belongs to the B set: its picker is FrmTblArrB, and the third option arrives as
    // index 2 in CopyArrB. The picker test above covers the A set.
    EXPECT_EQ(control<QComboBox>(drawingsettings::controlName(PanelList::CopyArrB))->currentIndex(),
              2);
    userClick(control<QWidget>(u"CommandHanyouOFF"_s));
}

// The simple set's page is reached as the user reaches it: the general-purpose page's button, the
// page's tab, the page scrolled to the guest-table frame, and "詳細設定" opens its guide.
TEST_F(DrawingGuidesTest, TheSimpleSetsDetailButtonAnswersARealClick) {
    userClick(control<QWidget>(u"CommandHanyouON"_s));
    auto* pages = control<QTabWidget>(u"MultiPageKakutyou"_s);
    auto* simplePage = control<QScrollArea>(u"ScrollKonrei"_s);
    ASSERT_NE(simplePage, nullptr);
    QTabBar* tabs = pages->tabBar();
    // The tab is clicked at the centre of its rectangle, which tabRect gives in the tab bar's own
    // coordinates. indexOf finds the tab because the scroll area is itself a page of the tab
    // widget.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pages->indexOf(simplePage)).center());
    ASSERT_EQ(pages->currentWidget(), simplePage);

    auto* detail = control<QWidget>(u"FrmMainCmdTakasagoDisp"_s);
    ASSERT_NE(detail, nullptr);
    simplePage->ensureWidgetVisible(detail);
    QWidget* viewport = simplePage->viewport();
    // Measured against the viewport, which is narrower than the window check in userClick: a
    // button scrolled out of the page can still lie within the window's rectangle.
    EXPECT_TRUE(viewport->rect().contains(detail->mapTo(viewport, detail->rect().center())))
        << "scrolled into the page's view";
    QString title;
    whenShown<drawingsettings::FrmTblGuideTaka>([&title](drawingsettings::FrmTblGuideTaka& guide) {
        title = guide.windowTitle();
        userClick(guide.findChild<QWidget*>(u"FrmTblSettingCancel"_s));
    });
    userClick(detail);
    EXPECT_EQ(title, u"2.簡易モード用　詳細設定画面");
    EXPECT_EQ(ui::windows().find<drawingsettings::FrmTblGuideTaka>(), nullptr) << "closed";
    userClick(control<QWidget>(u"CommandHanyouOFF"_s));
}

// The guides' picture is the layout's table and chairs drawn by the engine: the chairs widen it
// beyond the table, as many as asked.
TEST(GuideTablePicture, TheChairsStandAroundTheTable) {
    // The two pictures differ in the last argument alone, 0 chairs against 8, so whatever is added
    // to the second one comes from the chairs.
    for (int shape : {0, 1, 3}) {
        SCOPED_TRACE(shape);
        const QImage bare = app::wiring::guideTablePicture(shape, 0, 0);
        const QImage seated = app::wiring::guideTablePicture(shape, 0, 8);
        ASSERT_FALSE(bare.isNull());
        EXPECT_GT(seated.height(), bare.height());
        // Counts pixels with a grey value below 128. Height alone could grow by an empty margin;
        // more dark pixels show that something was drawn there.
        const auto darkPixels = [](const QImage& image) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            return dark;
        };
        EXPECT_GT(darkPixels(seated), darkPixels(bare)) << "the chairs' outlines";
    }
}

// The pickers' pictures: the placement rules number the tables, and the staggered arrangements
// leave out the short rows' last places.
TEST(ArrangementPicture, EachArrangementIsDrawnByItsOwnPlacement) {
    QList<QImage> pictures;
    for (int placement = 0; placement < 4; ++placement) {
        pictures << app::wiring::arrangementPicture(placement);
        ASSERT_FALSE(pictures.back().isNull()) << placement;
    }
    // With equal sizes established, the inequality on the next line has to come from what is
    // drawn. QImage compares contents, not just dimensions.
    EXPECT_EQ(pictures[0].size(), pictures[1].size()) << "rows and columns fill the same grid";
    EXPECT_NE(pictures[0], pictures[1]) << "numbered in another order";
    EXPECT_NE(pictures[2], pictures[0]) << "short rows stand half a pitch right";
    EXPECT_NE(pictures[2], pictures[3]) << "the short row first";
}
