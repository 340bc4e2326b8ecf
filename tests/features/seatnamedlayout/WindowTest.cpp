// The window offscreen over its controller, and the seat-named sheet that the load binds or
// makes.

#include "SeatNamedFixture.h"
#include "features/seatnamedlayout/FrmSekijiTblLayout.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Protection.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace seatnamedlayout::testing {
namespace {

namespace names = binding::names;

class WindowTest : public SeatNamedFixture {
protected:
    WindowTest() { makeEvent({}); }
    ~WindowTest() override {
        if (auto* window = ui::windows().find<FrmSekijiTblLayout>())
            window->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmSekijiTblLayout& shown() {
        FrmSekijiTblLayout& window = ui::windows().load<FrmSekijiTblLayout>(*controller);
        window.show();
        return window;
    }
    template <typename W> W& child(QWidget& window, const QString& name) {
        W* w = window.findChild<W*>(name);
        if (!w)
            throw std::runtime_error("no control " + name.toStdString());
        return *w;
    }
};

TEST_F(WindowTest, TheLoadMakesTheSheetOnceBeforeTheSettingsSheet) {
    loaded();
    xl::Worksheet& made = seatNamed();
    EXPECT_EQ(made.index() + 1, sheet(names::kShikijo).index());
    EXPECT_FALSE(made.protectContents());
    EXPECT_TRUE(made.range(u"C6").value().isEmpty()); // C to GA cleared
    EXPECT_EQ(book->activeSheet().get(), &sheet(names::kLayout));
    EXPECT_EQ(book->names().find(u"TblArea1"_s, &made), nullptr);
    const int sheets = int(book->sheets().size());
    loaded();
    EXPECT_EQ(int(book->sheets().size()), sheets);
    EXPECT_EQ(book->activeSheet().get(), &made);
}

TEST_F(WindowTest, TheControlsShowTheStoredSettingsAndTheEndStoresThem) {
    sheet(names::kTblZokusei).range(u"DK5").setValue(-2.0);
    sheet(names::kTblZokusei).range(u"DN5").setValue(4.0);
    sheet(names::kShikijo).range(u"D341").setValue(u"フリガナ"_s);
    loaded();
    FrmSekijiTblLayout& window = shown();
    EXPECT_EQ(child<QLineEdit>(window, u"TextCntLeft"_s).text(), u"-2"_s);
    EXPECT_EQ(child<QLineEdit>(window, u"TextCntV"_s).text(), u"4"_s);
    EXPECT_EQ(child<QPushButton>(window, u"CommandFont1"_s).text(), u"フリガナ"_s);
    EXPECT_TRUE(child<QRadioButton>(window, u"OptionKatagaki2"_s).isChecked());
    child<QRadioButton>(window, u"OptionKatagaki1"_s).click();
    EXPECT_EQ(child<QPushButton>(window, u"CommandFont1"_s).text(), u"肩書き"_s);
    child<QScrollBar>(window, u"HScroll3"_s).setValue(5);
    EXPECT_EQ(child<QLineEdit>(window, u"TextCntH"_s).text(), u"5"_s);
    child<QLineEdit>(window, u"TextFontSize2"_s).setText(u"20"_s);
    child<QRadioButton>(window, u"OptionAnnai2"_s).click();
    child<QPushButton>(window, u"CommandEnd"_s).click();
    EXPECT_EQ(ui::windows().find<FrmSekijiTblLayout>(), nullptr);
    const Settings stored = loadSettings(*book, sheet(names::kShikijo), sheet(names::kTblZokusei));
    EXPECT_EQ(stored.upperLine, UpperLine::Title);
    EXPECT_EQ(stored.offsets, (Offsets{-2, 0, 5, 4}));
    EXPECT_EQ(stored.nameFont.size, u"20"_s);
    EXPECT_TRUE(stored.whiteGuidance);
}

TEST_F(WindowTest, TheCloseBoxIsRefusedAndCancelDropsTheSettings) {
    loaded();
    FrmSekijiTblLayout& window = shown();
    prompt.answer(ui::Answer::Ok);
    window.close();
    EXPECT_EQ(prompt.messageTexts().back(), ui::kCloseBoxRefused.toString());
    EXPECT_TRUE(window.isVisible());
    child<QScrollBar>(window, u"HScroll1"_s).setValue(7);
    child<QPushButton>(window, u"CommandCancel"_s).click();
    EXPECT_TRUE(sheet(names::kTblZokusei).range(u"DK5").value().isEmpty());
}

TEST_F(WindowTest, TheDrawButtonDrawsAndGivesTheButtonsBack) {
    loaded();
    FrmSekijiTblLayout& window = shown();
    prompt.answer(ui::Answer::Ok);
    child<QPushButton>(window, u"CommandGo"_s).click();
    EXPECT_EQ(shapesNamed(leftBoxName(2)), 1);
    EXPECT_TRUE(child<QPushButton>(window, u"CommandGo"_s).isEnabled());
    EXPECT_TRUE(child<QPushButton>(window, u"CommandFont2"_s).isEnabled());
}

// Image1 pictures the name boxes moved sideways beside the name-shift bars, Image2 the tables'
// spacing beside the spacing bars.
TEST_F(WindowTest, EachAdjustmentFrameShowsItsPicture) {
    loaded();
    FrmSekijiTblLayout& window = shown();
    for (const auto& [picture, frame] :
         {std::pair{u"Image1"_s, u"FrameShift"_s}, std::pair{u"Image2"_s, u"FrameSpacing"_s}}) {
        auto& image = child<QLabel>(window, picture);
        EXPECT_EQ(image.parentWidget(), &child<QWidget>(window, frame));
        EXPECT_FALSE(image.pixmap().isNull()) << picture.toStdString();
        EXPECT_TRUE(image.isVisible());
    }
}

TEST_F(WindowTest, NoControlOverlapsAndNoCaptionIsCutAtTheDefaultAndALargerFont) {
    loaded();
    for (double scale : {1.0, 1.25}) {
        const ui::testing::ScaledApplicationFont font(scale);
        FrmSekijiTblLayout& window = shown();
        QCoreApplication::processEvents();
        const QString faults = ui::testing::layoutFaults(window).join(u'\n');
        EXPECT_TRUE(faults.isEmpty()) << scale << faults.toStdString();
        window.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace seatnamedlayout::testing
