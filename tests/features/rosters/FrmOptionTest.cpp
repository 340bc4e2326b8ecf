#include "features/rosters/FrmOption.h"

#include "RosterFixture.h"
#include "ui/testing/LayoutFaults.h"
#include "workbook/binding/SheetNames.h"
#include "xl/model/Range.h"
#include "xl/model/Worksheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace workbook::names;

namespace rosters::testing {
namespace {

class FrmOptionTest : public RosterTest {
protected:
    FrmOption& shown() {
        window = std::make_unique<FrmOption>([this](RostersView& windowView) {
            return std::make_unique<Rosters>(bindings, settings, windowView, questions, prompt,
                                             runningOrder);
        });
        window->show();
        return *window;
    }
    template <typename W> W& control(const QString& name) {
        W* w = window->findChild<W*>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return *w;
    }
    std::unique_ptr<FrmOption> window;
};

TEST_F(FrmOptionTest, LoadAppliesTheEnablingRulesAndAClickBuildsTheRoster) {
    sheet(kShikijo).range(u"E253").setValue(1);
    settings.formKanriNo = u"200"_s;
    addSide(1, 3, u"新郎側"_s);
    FrmOption& form = shown();
    EXPECT_EQ(form.windowTitle(), u"名簿・帳票の作成"_s);
    EXPECT_TRUE(control<QPushButton>(u"TyouhyouCmd21"_s).isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"TyouhyouCmd22"_s).isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"TyouhyouCmd23"_s).isEnabled());
    EXPECT_FALSE(control<QPushButton>(u"TyouhyouCmd24"_s).isEnabled());
    EXPECT_FALSE(control<QCheckBox>(u"CheckSortAdj"_s).isVisible()) << "a wedding";
    // A real click, as a window system delivers it.
    QTest::mouseClick(&control<QPushButton>(u"UketsukeListCmd"_s), Qt::LeftButton);
    EXPECT_EQ(control<QLabel>(u"LabelMess1"_s).text(), u"ご列席者５０音順名簿作成処理"_s);
    EXPECT_EQ(control<QLabel>(u"LabelMess2"_s).text(), u"完了！！"_s);
    EXPECT_EQ(sheet(kUketsuke).range(u"C12").value().number(), 3);
    EXPECT_TRUE(control<QPushButton>(u"UketsukeListCmd"_s).isEnabled());
}

TEST_F(FrmOptionTest, TheCloseBoxIsRefusedAndEndUnloads) {
    FrmOption& form = shown();
    prompt.answer(ui::Answer::Ok);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"[X}ボタンは使用できません。"_s});
    const QString faults = ui::testing::layoutFaults(form).join(u'\n');
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    QTest::mouseClick(&control<QPushButton>(u"CommandEnd"_s), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace rosters::testing
