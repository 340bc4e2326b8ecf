#include "app/wiring/SimLayoutCommand.h"

#include "MainWindowFixture.h"
#include "app/wiring/CommandState.h"
#include "features/simlayout/FrmTblSimInfo.h"
#include "features/simlayout/FrmTblSimLayoutSave.h"
#include "features/simlayout/FrmTblSimTbllayoutV4.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "workbook/binding/Bindings.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;
using namespace testing_mainwindow;
using binding::Sheet;

namespace {

void pressGridBox(QWidget& box) {
    const QPointF inside(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, inside, box.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

// Step ③ on the wedding demo, whose arrangement the build made: the design dialog's 決定 opens
// the simulation's arrangement dialog, whose 次へ opens the ranking window, every table is ranked
// by clicks, the layout is drawn by the main window's seating-chart drawing with each table's
// side, and 作成しないで終了 ends the layout work.
class SimLayoutCommandTest : public MainWindowFixture {};

TEST_F(SimLayoutCommandTest, RankedTablesAreDrawnWithTheirSidesAndStored) {
    start();
    openThroughDialog(demoCopy(kWeddingDemo));
    prompt.clear();
    binding::Bindings& bindings = state.bindings;
    ASSERT_TRUE(bindings.hensyuuFileSet());
    xl::Worksheet& store = bindings.edited.sheet(Sheet::TblZokusei);
    const int tables = int(store.range(u"K2").value().number());
    ASSERT_GT(tables, 1);
    const int groom = tables / 2;
    store.range(u"DE3").setValue(groom); // as step ② leaves them
    store.range(u"DF3").setValue(tables - groom);
    app::wiring::CommandState commandState = app::wiring::initialCommandState(state);
    ASSERT_TRUE(app::wiring::loadDrawingDefaults(state, commandState, false));
    bindings.hensyuuFileNothing();

    bool drawn = false;
    bool arrangementShown = false;
    whenShown<simlayout::FrmTblSimInfo>([&](simlayout::FrmTblSimInfo& info) {
        whenShown<tableplan::FrmTblPlan1V4>([&](tableplan::FrmTblPlan1V4& arrangement) {
            arrangementShown = arrangement.objectName() == u"FrmTblSimSekijiV4";
            arrangement.findChild<QAbstractButton*>(u"CommandEnd"_s)->click(); // 次へ
        });
        whenShown<simlayout::FrmTblSimTbllayoutV4>([&](simlayout::FrmTblSimTbllayoutV4& window) {
            for (int box = 1; box <= 135; ++box)
                pressGridBox(window.box(box));
            window.findChild<QAbstractButton*>(u"CommandTblLayout"_s)->click();
            drawn = edited()->sheet(u"5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ"_s)->shapes().find(u"Smb1"_s).has_value();
            whenShown<simlayout::FrmTblSimLayoutSave>([](simlayout::FrmTblSimLayoutSave& choice) {
                choice.findChild<QAbstractButton*>(u"CommandNoSave"_s)->click();
            });
            window.findChild<QAbstractButton*>(u"CommandEnd"_s)->click();
        });
        info.findChild<QAbstractButton*>(u"FrmTblSettingOk"_s)->click();
    });
    prompt.answer(ui::Answer::Ok).answer(ui::Answer::Ok); // the groom's side done; the drawing
    const int left = app::wiring::simulationLayout(state, commandState, mainWindow,
                                                   {8, groom, tables - groom, 1});
    EXPECT_EQ(left, tables);
    EXPECT_TRUE(arrangementShown);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(prompt.pendingAnswers(), 0u) << prompt.messageTexts().join(u'\n').toStdString();
    EXPECT_FALSE(ui::windows().isLoaded<simlayout::FrmTblSimTbllayoutV4>());
    EXPECT_FALSE(ui::windows().isLoaded<simlayout::FrmTblSimInfo>());
    EXPECT_FALSE(ui::windows().isLoaded<tableplan::FrmTblPlan1V4>());
    xl::Worksheet& stored = *edited()->sheet(u"8.ﾃｰﾌﾞﾙ属性"_s);
    int groomRows = 0;
    int brideRows = 0;
    for (int t = 1; t <= tables; ++t) {
        const QString side = stored.cells(t + 5, 109).text();
        groomRows += side == u"新郎";
        brideRows += side == u"新婦";
    }
    EXPECT_EQ(groomRows, groom);
    EXPECT_EQ(brideRows, tables - groom);
    EXPECT_EQ(stored.range(u"DF6").value().number(), 1);
}

} // namespace
