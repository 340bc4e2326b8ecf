// The per-table settings window offscreen: edits on three pages, an attribute copy through its
// window, and the commit compared with "8.ﾃｰﾌﾞﾙ属性" cell for cell.

#include "features/tabledesign/FrmTblPlanEX1.h"

#include "TableDesignFixture.h"
#include "features/tabledesign/FrmTblPlanEXsub.h"
#include "features/tabledesign/TableFamilies.h"
#include "ui/kit/ControlNames.h"
#include "ui/kit/InputMarks.h"
#include "ui/kit/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace tabledesign;
using ui::Answer;

namespace {

class FrmTblPlanEX1Test : public tabledesign_testing::PerTableTest {
protected:
    FrmTblPlanEX1& window() {
        if (!window_) {
            window_ = &ui::windows().load<FrmTblPlanEX1>(
                PerTableSheets{tables().shared_from_this(), summary().shared_from_this(), nullptr},
                shared, context);
            EXPECT_TRUE(window_->loadSettings());
            window_->show();
        }
        return *window_;
    }
    ~FrmTblPlanEX1Test() override {
        if (window_)
            window_->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename W> W* cell(const QString& array, int row) {
        W* w = ui::findIndexed<W>(window(), array, row);
        EXPECT_NE(w, nullptr) << array.toStdString() << row;
        return w;
    }
    void type(const QString& array, int row, const QString& text) {
        if (auto* box = ui::findIndexed<QLineEdit>(window(), array, row))
            box->setText(text);
        else if (auto* combo = ui::findIndexed<QComboBox>(window(), array, row))
            combo->setEditText(text);
        else
            ADD_FAILURE() << "no control " << array.toStdString();
    }
    void click(const QString& name) {
        auto* button = window().findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }

    FrmTblPlanEX1* window_ = nullptr;
};

TEST_F(FrmTblPlanEX1Test, EditsOnThreePagesAndACopyReachTheStoreCellForCell) {
    giveTables(40);
    FrmTblPlanEX1& w = window();
    EXPECT_EQ(cell<QLineEdit>(u"TextNo"_s, 15)->text(), u"15");

    type(u"ComboTableType"_s, 2, u"2.矩形テーブル"_s);
    type(u"TextX"_s, 2, u"1800"_s);
    type(u"TextY"_s, 2, u"900"_s);
    click(u"CmdNext"_s);
    EXPECT_EQ(cell<QLineEdit>(u"TextNo"_s, 1)->text(), u"16");
    type(u"TextChairCnt"_s, 5, u"12"_s); // table 20
    click(u"CmdNext"_s);
    type(u"TextChairCnt"_s, 3, u"6"_s); // table 33
    w.model().setCurrentRow(3);

    // The copy: table 33's attributes as a rectangle to tables 35 to 40.
    prompt.answer(Answer::Ok).answer(Answer::Ok);
    QTimer::singleShot(0, [] {
        auto* sub = ui::windows().find<FrmTblPlanEXsub>();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->findChild<QLineEdit*>(u"TextCopyMotoNo"_s)->text(), u"33");
        ui::findIndexed<QRadioButton>(*sub, u"OptionTable"_s, 2)->click();
        sub->findChild<QLineEdit*>(u"TextX"_s)->setText(u"1500"_s);
        sub->findChild<QLineEdit*>(u"TextY"_s)->setText(u"800"_s);
        ui::findIndexed<QRadioButton>(*sub, u"OptionChair"_s, 5)->click();
        sub->findChild<QLineEdit*>(u"TextStartNo"_s)->setText(u"35"_s);
        sub->findChild<QLineEdit*>(u"TextEndNo"_s)->setText(u"40"_s);
        sub->findChild<QPushButton*>(u"CommandGo"_s)->click();
        sub->findChild<QPushButton*>(u"CommandCancel"_s)->click();
    });
    click(u"CommandAllCommon"_s);
    EXPECT_EQ(cell<QComboBox>(u"ComboTableType"_s, 5)->currentText(), u"2.矩形テーブル"); // 35
    EXPECT_EQ(cell<QComboBox>(u"ComboChairType"_s, 5)->currentText(), u"5.上側のみ");

    click(u"CommandEnd"_s);
    EXPECT_TRUE(w.committed());
    window_ = nullptr; // unloaded by its commit

    std::vector<tables::TableAttributes> expected(41);
    for (int n = 1; n <= 40; ++n) {
        tables::TableAttributes& a = expected[std::size_t(n)];
        a.name = u"卓%1"_s.arg(n);
        a.chairTotal = 8;
        a.shape = u"1.丸テーブル"_s;
        a.width = a.depth = 1200;
        a.chairArrangement = u"1.時計回り"_s;
        a.tableColor = u"H80FFFF"_s;
        a.chairColor = u"H00FF00"_s;
    }
    expected[2].shape = u"2.矩形テーブル"_s;
    expected[2].width = 1800;
    expected[2].depth = 900;
    expected[2].chairArrangement = u"1.左→右"_s; // its own family's list
    expected[20].chairTotal = 12;
    expected[33].chairTotal = 6;
    for (int n = 35; n <= 40; ++n) {
        tables::TableAttributes& a = expected[std::size_t(n)];
        a.shape = u"2.矩形テーブル"_s;
        a.width = 1500;
        a.depth = 800;
        a.chairTotal = 6;
        a.chairsOnShortSides = 0;
        a.chairArrangement = u"5.上側のみ"_s;
    }
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const tables::TableAttributes& a = expected[std::size_t(n)];
        const int row = n + 5;
        EXPECT_EQ(tables().cellValue(row, 12), xl::Value(a.name));
        EXPECT_EQ(tables().cellValue(row, 100), xl::Value(double(a.chairTotal)));
        EXPECT_EQ(tables().cellValue(row, 101), xl::Value(double(a.chairsOnShortSides)));
        EXPECT_EQ(tables().cellValue(row, 102), xl::Value(a.shape));
        EXPECT_EQ(tables().cellValue(row, 103), xl::Value(double(a.width)));
        EXPECT_EQ(tables().cellValue(row, 104), xl::Value(double(a.depth)));
        EXPECT_EQ(tables().cellValue(row, 105), xl::Value(double(a.angle)));
        EXPECT_EQ(tables().cellValue(row, 106), xl::Value(a.chairArrangement));
        EXPECT_EQ(tables().cellValue(row, 107), xl::Value(a.tableColor));
        EXPECT_EQ(tables().cellValue(row, 108), xl::Value(a.chairColor));
    }
}

// The column headings by name: a group heading over the two size, seat and colour columns, and
// one heading "ﾃｰﾌﾞﾙ/椅子" over both colour columns.
TEST_F(FrmTblPlanEX1Test, TheGroupHeadingsStandOverTheirColumns) {
    giveTables(2);
    FrmTblPlanEX1& w = window();
    QCoreApplication::processEvents();
    const auto heading = [&w](const QString& name) -> QLabel& {
        auto* label = w.findChild<QLabel*>(name);
        if (!label)
            throw std::runtime_error("no heading " + name.toStdString());
        return *label;
    };
    const struct {
        QString heading;
        QString caption;
        QString first, last; // the columns it stands over
    } cases[] = {
        {u"LabelSizeHeading"_s, u"（ﾃｰﾌﾞﾙｻｲｽﾞ）"_s, u"TextX"_s, u"TextY"_s},
        {u"LabelChairHeading"_s, u"（椅子の数）"_s, u"TextChairCnt"_s, u"TextChairRightCnt"_s},
        {u"LabelColorHeading"_s, u"（色）"_s, u"TextTableCol"_s, u"TextChairCol"_s},
        {u"LabelColorsHeading"_s, u"ﾃｰﾌﾞﾙ/椅子"_s, u"TextTableCol"_s, u"TextChairCol"_s},
        {u"LabelXHeading"_s, u"Ｘ"_s, u"TextX"_s, u"TextX"_s},
        {u"LabelSideHeading"_s, u"Ｙ側"_s, u"TextChairRightCnt"_s, u"TextChairRightCnt"_s},
    };
    const QWidget* frame = w.findChild<QWidget*>(u"Frame1"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        const QLabel& label = heading(c.heading);
        EXPECT_EQ(label.text(), c.caption);
        const QRect first = cell<QWidget>(c.first, 1)->geometry();
        const QRect last = cell<QWidget>(c.last, 1)->geometry();
        const QRect over = label.geometry();
        EXPECT_LT(over.bottom(), first.top()) << "above the first row";
        EXPECT_GE(over.center().x(), first.left());
        EXPECT_LE(over.center().x(), last.right());
        EXPECT_EQ(label.parentWidget(), frame);
    }
    EXPECT_LT(heading(u"LabelSizeHeading"_s).geometry().bottom(),
              heading(u"LabelXHeading"_s).geometry().top())
        << "the group heading above its columns' headings";
    for (const QString& gone : {u"ﾃｰﾌﾞﾙ"_s, u"椅子"_s})
        for (const QLabel* label : frame->findChildren<QLabel*>())
            EXPECT_NE(label->text(), gone) << "the colour columns share one heading";
}

TEST_F(FrmTblPlanEX1Test, CancelWritesNothingAndTheCloseBoxIsRefused) {
    giveTables(3);
    FrmTblPlanEX1& w = window();
    type(u"TextChairCnt"_s, 1, u"20"_s);
    prompt.answer(Answer::Ok);
    w.close(); // the close box
    EXPECT_TRUE(ui::windows().isLoaded<FrmTblPlanEX1>());
    prompt.answer(Answer::Ok);
    click(u"CommandCancel"_s);
    window_ = nullptr;
    EXPECT_FALSE(ui::windows().isLoaded<FrmTblPlanEX1>());
    EXPECT_EQ(tables().range(u"CV6").value(), xl::Value(8.0));
    EXPECT_EQ(shared.tables[1].chairTotal, 8);
    EXPECT_EQ(prompt.messageTexts().front(), u"[X}ボタンは使用できません。");
}

} // namespace

namespace {

TEST_F(FrmTblPlanEX1Test, LeavingASeatBoxByTabChecksItAndMarksItsRow) {
    giveTables(3);
    FrmTblPlanEX1& w = window();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QLineEdit* seats = cell<QLineEdit>(u"TextChairCnt"_s, 2);
    seats->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ui::boxColor(*cell<QLineEdit>(u"TextNo"_s, 2)), kFailedColor); // the row's mark
    seats->selectAll();
    QTest::keyClicks(seats, u"1"_s);
    prompt.answer(Answer::Ok);
    QTest::keyClick(seats, Qt::Key_Tab);
    EXPECT_EQ(prompt.messageTexts(), QStringList{u"椅子の数は　２以上　に設定してください。"_s});
    EXPECT_EQ(ui::boxColor(*seats), kFailedColor);
    // The focus went on to the row's next box, which keeps the row marked.
    EXPECT_EQ(QApplication::focusWidget(), cell<QLineEdit>(u"TextChairRightCnt"_s, 2));
    EXPECT_EQ(ui::boxColor(*cell<QLineEdit>(u"TextNo"_s, 2)), kFailedColor);
    EXPECT_EQ(w.model().currentRow(), 2);
}

} // namespace
