// The editor's window offscreen: its controls by their names, typing, clicks and the layout.

#include "features/seatplan/FrmSeatPlan.h"

#include "SeatPlanFixture.h"
#include "ui/kit/WindowRegistry.h"
#include "ui/testing/LayoutFaults.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace seatplan_testing;

namespace {

class FrmSeatPlanTest : public SeatPlanTest {
protected:
    seatplan::FrmSeatPlan& shown() {
        seatplan::FrmSeatPlan& window =
            ui::windows().load<seatplan::FrmSeatPlan>(bindings.edited, columns);
        window.show();
        return window;
    }
    ~FrmSeatPlanTest() override {
        if (auto* window = ui::windows().find<seatplan::FrmSeatPlan>())
            window->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename W> W& child(QWidget& window, const QString& name) {
        W* w = window.findChild<W*>(name);
        if (!w)
            throw std::runtime_error("no control " + name.toStdString());
        return *w;
    }
};

TEST_F(FrmSeatPlanTest, OpeningShowsTable1WithItsGuestsAndTheListOfTables) {
    seatplan::FrmSeatPlan& window = shown();
    const std::vector<int> seated = guestsAt(1);
    auto& list = child<QComboBox>(window, u"ComboBoxTblCnt"_s);
    EXPECT_EQ(list.count(), 8);
    EXPECT_EQ(list.currentText(), u"1. 桜");
    EXPECT_EQ(child<QLabel>(window, u"LabelTblName"_s).text(), u"1. 桜");
    EXPECT_EQ(child<QLineEdit>(window, u"TextBoxChairCnt"_s).text(), u"12");
    EXPECT_EQ(child<QLineEdit>(window, u"TextBoxGuestID01"_s).text(), QString::number(seated[1]));
    EXPECT_FALSE(child<QLabel>(window, u"LabelGuestName01"_s).text().isEmpty());
    for (int seat = 1; seat <= 12; ++seat) {
        const QString kk = u"%1"_s.arg(seat, 2, 10, QChar(u'0'));
        for (const QString& name :
             {u"LabelGuestRelate"_s, u"LabelGuestMW"_s, u"LabelGuestChild"_s, u"LabelGuestGift"_s})
            EXPECT_NE(window.findChild<QLabel*>(name + kk), nullptr) << (name + kk).toStdString();
        EXPECT_EQ(child<QLineEdit>(window, u"TextBoxGuestID"_s + kk).maxLength(), 4);
    }
    EXPECT_TRUE(child<QFrame>(window, u"Frame6"_s).isEnabled());
}

TEST_F(FrmSeatPlanTest, TypedNumbersAreRegisteredByTheButtonsAndTheWindowClosesAtTheEnd) {
    seatplan::FrmSeatPlan& window = shown();
    QTest::mouseClick(&child<QPushButton>(window, u"CommandNext"_s), Qt::LeftButton);
    EXPECT_EQ(child<QComboBox>(window, u"ComboBoxTblCnt"_s).currentIndex(), 1);
    auto& box = child<QLineEdit>(window, u"TextBoxGuestID09"_s);
    box.clear();
    QTest::keyClicks(&box, u"15"_s);
    EXPECT_TRUE(window.controller().isChanged());
    QTest::mouseClick(&child<QPushButton>(window, u"CommandRegist"_s), Qt::LeftButton);
    EXPECT_EQ(sheet1().range(u"L73").value(), xl::Value(15.0));
    QTest::mouseClick(&child<QPushButton>(window, u"CommandEnd"_s), Qt::LeftButton);
    EXPECT_FALSE(ui::windows().isLoaded<seatplan::FrmSeatPlan>());
    EXPECT_TRUE(prompt.records().empty());
}

TEST_F(FrmSeatPlanTest, TenSeatTablesDisableSeats6And12AndTheCloseBoxIsRefused) {
    store().range(u"L2").setValue(10);
    seatplan::FrmSeatPlan& window = shown();
    EXPECT_FALSE(child<QFrame>(window, u"Frame6"_s).isEnabled());
    EXPECT_FALSE(child<QFrame>(window, u"Frame12"_s).isEnabled());
    EXPECT_TRUE(child<QFrame>(window, u"Frame6"_s).isVisible());
    prompt.answer(ui::Answer::Ok);
    window.close();
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"[X}ボタンは使用できません"_s});
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FrmSeatPlanTest, NoControlOverlapsAndNoCaptionIsCutAtTheDefaultAndALargerFont) {
    for (double scale : {1.0, 1.25}) {
        const ui::testing::ScaledApplicationFont font(scale);
        seatplan::FrmSeatPlan& window = shown();
        QCoreApplication::processEvents(); // the layout follows the texts the opening set
        const QString faults = ui::testing::layoutFaults(window).join(u'\n');
        EXPECT_TRUE(faults.isEmpty()) << scale << faults.toStdString();
        window.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
