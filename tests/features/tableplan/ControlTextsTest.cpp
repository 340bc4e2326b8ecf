// The captions and tips of the arrangement dialogs' controls, found by their names: a table of
// cases over every dialog of the family and the formal-dinner window.

#include "ArrangementFixture.h"
#include "features/tableplan/FrmTblPlan1V4.h"
#include "features/tableplan/FrmTblPlan2.h"
#include "ui/kit/Twips.h"
#include "ui/kit/WindowRegistry.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace tableplan;
using namespace tableplan_testing;

namespace {

// Decides where expectTexts looks: a caption is read through captionOf, a tip from the widget's
// toolTip().
enum class Shown { Caption, Tip };

// `control` is the Qt object name, by which the widget is found at any depth of the window.
struct ControlText {
    QString control;
    Shown shown;
    QString text;
};

// What a control shows as its caption: a label's or button's text, a frame's title.
QString captionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    // A frame's title is a separate label named after the frame, as Frame9Caption for Frame9. Only
    // direct children are searched, so a label inside a nested frame is not taken for the title.
    if (const auto* title = control.findChild<QLabel*>(control.objectName() + u"Caption"_s,
                                                       Qt::FindDirectChildrenOnly))
        return title->text();
    // A control of another kind yields a null string, which QString compares as equal to an empty
    // text.
    return {};
}

void expectTexts(const QWidget& window, const std::vector<ControlText>& cases) {
    for (const ControlText& c : cases) {
        // Adds the control's name to each failure in this round, since the line number is the same
        // for all cases.
        SCOPED_TRACE(c.control.toStdString());
        const auto* control = window.findChild<QWidget*>(c.control);
        // A missing control ends this function, because the next line dereferences the pointer.
        // The cases after it are not checked, but the calling test goes on.
        ASSERT_TRUE(control);
        EXPECT_EQ(c.shown == Shown::Caption ? captionOf(*control) : control->toolTip(), c.text);
    }
}

// The texts every dialog of the family shows, with the step label and head-table frame its own.
std::vector<ControlText> familyTexts(const QString& stepLabel, const QString& headRows) {
    return {
        {u"CommandRenketsu"_s, Shown::Tip, u"ﾃｰﾌﾞﾙを横や縦に複数連結することができます。"_s},
        {u"CommandInsert"_s, Shown::Tip, u"追加/挿入　モードの切り替え"_s},
        {u"CommandRecover"_s, Shown::Tip, u"レイアウトを最初の状態に戻します。"_s},
        {u"Label4"_s, Shown::Caption, stepLabel},
        {u"Label7"_s, Shown::Caption, u"列幅"_s},
        {u"Label8"_s, Shown::Caption, u"行の高さ"_s},
        {u"FrameRowAdjust"_s, Shown::Caption, u"行の高さの調整（数値を直接入力して下さい）"_s},
        {u"Frame9"_s, Shown::Caption, headRows},
        {u"Frame10"_s, Shown::Caption, u"招待者"_s},
    };
}

// The size frame's tips, which only the 27-column dialog shows.
const std::vector<ControlText> kSizeTips = {
    {u"CmdColummUp"_s, Shown::Tip, u"列幅を増分量ずつ広げます。"_s},
    {u"CmdColummDown"_s, Shown::Tip, u"列幅を増分量ずつ狭くします。"_s},
    {u"TextRowHight"_s, Shown::Tip,
     u"肩書を３行表示したいときは　２１．０　以上に設定してください。"_s},
    {u"CmdRowUp"_s, Shown::Tip, u"行の高さを増分量ずつ広げます。"_s},
    {u"CmdRowDown"_s, Shown::Tip, u"行の高さを増分量ずつ狭くします。"_s},
    {u"CommandAdjust"_s, Shown::Tip,
     u"肩書きが全部表示されるように文字数に応じて列幅を自動調整します。"_s},
    {u"CommandAutoDefault"_s, Shown::Tip, u"列幅と行の高さを初期値に戻します。"_s},
};

struct PlanCase {
    const char* name;
    // A function and not a finished value: the parameters are made when the test calls it, not
    // when the cases are registered.
    PlanParameters (*plan)();
    QString stepLabel;
    QString headRows;
    bool sizeTips;
};

// ArrangementTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ControlTextsTest : public ArrangementTest, public ::testing::WithParamInterface<PlanCase> {
protected:
    // Runs before the members of ArrangementTest are destroyed. The windows must go here, since
    // their collaborators' callbacks capture the fixture and they were given its bindings and
    // shared data.
    ~ControlTextsTest() override {
        ui::windows().unloadAll();
        // Deletions posted by deleteLater() wait for an event loop, which the test does not run.
        // This carries them out now, for all objects, so that none is left for the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(ControlTextsTest, CaptionsAndTipsAreTheDialogsOwn) {
    const PlanCase& c = GetParam();
    auto& w = ui::windows().load<FrmTblPlan1V4>(c.plan(), bindings, shared, collaborators());
    expectTexts(w, familyTexts(c.stepLabel, c.headRows));
    if (c.sizeTips) {
        expectTexts(w, kSizeTips);
    } else {
        // The other dialogs have these controls too, so the check is that each one exists without
        // a tip.
        for (const ControlText& tip : kSizeTips)
            EXPECT_TRUE(w.findChild<QWidget*>(tip.control)->toolTip().isEmpty())
                << tip.control.toStdString();
    }
    // The two row-height groups stand in their frame, the column adjustment beside it.
    auto* rows = w.findChild<QWidget*>(u"FrameRowAdjust"_s);
    // Has to hold before going on, as the parent of `rows` is read below.
    ASSERT_TRUE(rows);
    EXPECT_EQ(w.findChild<QWidget*>(u"Frame9"_s)->parentWidget(), rows);
    EXPECT_EQ(w.findChild<QWidget*>(u"Frame10"_s)->parentWidget(), rows);
    EXPECT_EQ(rows->parentWidget(), w.findChild<QWidget*>(u"FrameAdjust"_s));
    EXPECT_EQ(w.findChild<QWidget*>(u"Frame3"_s)->parentWidget(), rows->parentWidget());
}

// ThreePages is the one case with size tips. The names become part of the test names, so they must
// be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ControlTextsTest,
    ::testing::Values(PlanCase{"Standard", &standardPlan, u"増分"_s, u"高砂（ﾒｲﾝ)"_s, false},
                      PlanCase{"LargeGrid", &largeGridPlan, u"増分"_s, u"高砂（ﾒｲﾝ)"_s, false},
                      PlanCase{"Simulation", &simulationPlan, u"増分=>"_s, u"高砂（ﾒｲﾝ)"_s, false},
                      PlanCase{"Older", &olderPlan, u"増分"_s, u"高砂"_s, false},
                      PlanCase{"ThreePages", &threePagePlan, u"増分"_s, u"高砂"_s, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

class FormalDinnerTextsTest : public ArrangementTest {
protected:
    // The same order as in ControlTextsTest: here the window's collaborators hold the address of
    // the fixture's `drawing`, which still exists at this point.
    ~FormalDinnerTextsTest() override {
        ui::windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormalDinnerTextsTest, CommandsCarryTheirTipsAndPlaces) {
    // The collaborators do nothing, which suffices because the test reads tips and places and
    // presses no button.
    auto& w = ui::windows().load<FrmTblPlan2>(bindings, shared, formalCollaborators(drawing));
    expectTexts(
        w,
        {
            {u"CommandAllClear"_s, Shown::Tip,
             u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」ｼｰﾄと「3.席次入力」ｼｰﾄをｸﾘｱします。"_s},
            {u"CommandTblLayout"_s, Shown::Tip,
             u"「5.ﾃｰﾌﾞﾙﾚｲｱｳﾄ」ｼｰﾄにテーブルと椅子の図形を描画します。"_s},
            {u"CommandLayoutCreate2"_s, Shown::Tip, u"「3.席次入力」ｼｰﾄに席次表を作成します。"_s},
            {u"CommandTblLayoutDisp"_s, Shown::Tip,
             u"ﾃｰﾌﾞﾙと椅子の形状、ｻｲｽﾞ、色などを変更することができます。"_s},
            {u"CommandDesignChange"_s, Shown::Tip, u"「3.席次入力」ｼｰﾄのﾃﾞｻﾞｲﾝを変更できます。"_s},
            {u"CmdColummUp"_s, Shown::Tip, u"列幅を0.01ﾎﾟｲﾝﾄずつ広げます。"_s},
            {u"CmdColummDown"_s, Shown::Tip, u"列幅を0.01ﾎﾟｲﾝﾄずつ狭くします。"_s},
            {u"CmdRowUp"_s, Shown::Tip, u"行の高さを0.01ﾎﾟｲﾝﾄずつ広げます。"_s},
            {u"CmdRowDown"_s, Shown::Tip, u"行の高さを0.01ﾎﾟｲﾝﾄずつ狭くします。"_s},
        });
    // Places in twips at the default font: the clear button lower than the row beside it.
    const struct {
        // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and these places are
        // whole pixels: 135 is 9, 7110 is 474 and 7155 is 477.
        const char* name;
        int left, top;
    } places[] = {{"CommandAllClear", 135, 7155},
                  {"CommandTblLayout", 900, 7110},
                  {"CommandEnd", 7110, 7110}};
    for (const auto& p : places) {
        const auto& button = *w.findChild<QWidget*>(QString::fromLatin1(p.name));
        EXPECT_EQ(ui::leftTwips(button), p.left) << p.name;
        EXPECT_EQ(ui::topTwips(button), p.top) << p.name;
    }
}

} // namespace
