/*
 * Follows values from the cells of sheet 1 into the boxes of the summary panel:
 * readSourceSummary() collects them and fill() displays them, its flag choosing between the
 * wedding and banquet captions. The fixture gives the cells distinct contents, so a box fed from
 * the wrong cell shows up. Boxes and labels are found by their object names.
 */
#include "features/imports/SourceSummaryPanel.h"
#include "ui/kit/ControlNames.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace imports;
using namespace Qt::StringLiterals;

namespace {

class SourceSummaryTest : public ::testing::Test {
protected:
    SourceSummaryTest() {
        sheet1.range(u"C2").setLiteral(u"創立記念"_s);
        sheet1.range(u"C3").setStoredValue(xl::Value(1234.0));
        sheet1.range(u"D6").setLiteral(u"山田"_s);
        sheet1.range(u"E5").setLiteral(u"ﾀﾛｳ"_s);
        sheet1.range(u"I9").setLiteral(u"花子"_s);
        sheet1.range(u"D15").setStoredValue(xl::Value(46174.0)); // 2026/6/1
        // The master's own date format, which shows the Japanese era.
        sheet1.range(u"D15").setNumberFormat(u"[$-411]ggge\"年\"m\"月\"d\"日\""_s);
        sheet1.range(u"E16").setStoredValue(xl::Value(30.0));
        sheet1.range(u"D20").setLiteral(u"abcdefgh"_s);
        sheet1.range(u"H20").setLiteral(u"佐藤"_s);
    }
    // The name has to exist in the panel, since the found box is used without a null check.
    QString box(const QString& name) const { return panel.findChild<QLineEdit*>(name)->text(); }
    QString boxAt(const QString& array, int i) const {
        return ui::findIndexed<QLineEdit>(panel, array, i)->text();
    }

    xl::Application app;
    // The pointer returned by addWorkbook() is temporary; the reference lasts because `app` keeps
    // the workbook, so `app` has to be declared first.
    xl::Worksheet& sheet1 = *app.addWorkbook()->sheet(1);
    SourceSummaryPanel panel;
};

TEST_F(SourceSummaryTest, TheBoxesShowTheCellsAndThePasswordMasked) {
    panel.fill(readSourceSummary(sheet1, u"元.xlsx"_s), false);
    EXPECT_EQ(box(u"TextFileName"_s), u"元.xlsx"_s);
    EXPECT_EQ(box(u"TextKID"_s), u"1234"_s);
    EXPECT_EQ(boxAt(u"TextSei"_s, 0), u"山田"_s);
    EXPECT_EQ(boxAt(u"TextMeiFuri"_s, 0), u"ﾀﾛｳ"_s);
    // Index 3 is fed from I9, while index 0 above belongs to D6 and E5.
    EXPECT_EQ(boxAt(u"TextMei"_s, 3), u"花子"_s);
    // Makes sure the cell really shows the era text; only then does the next check prove that the
    // box is built from the stored date.
    ASSERT_EQ(sheet1.range(u"D15").text(), u"令和8年6月1日"_s);
    EXPECT_EQ(boxAt(u"TextYMD"_s, 1), u"2026/06/01"_s) << "the short date, not the shown text";
    EXPECT_EQ(boxAt(u"TextMinu"_s, 1), u"30"_s);
    EXPECT_EQ(box(u"TextPW"_s), u"********"_s);
    EXPECT_EQ(box(u"TextTantousya"_s), u"佐藤"_s);
    sheet1.range(u"D20").clearContents();
    // Refilling the same panel has to remove the earlier asterisks, not just leave the box alone.
    panel.fill(readSourceSummary(sheet1, u"元.xlsx"_s), false);
    EXPECT_TRUE(box(u"TextPW"_s).isEmpty());
}

TEST_F(SourceSummaryTest, TheCaptionsAndTheEventNameFollowTheMode) {
    panel.fill(readSourceSummary(sheet1, u"元.xlsx"_s), false);
    EXPECT_EQ(panel.findChild<QLabel*>(u"LabelName1"_s)->text(), u"新郎様"_s);
    EXPECT_EQ(panel.findChild<QLabel*>(u"LabelShiki"_s)->text(), u"挙式"_s);
    // isHidden() reports the explicit state. The panel itself is never shown here, so isVisible()
    // would be false in both modes.
    EXPECT_TRUE(panel.findChild<QLineEdit*>(u"TextEnkaiName"_s)->isHidden());
    // Switches the mode on a panel already filled, so captions and hidden state have to be set by
    // each fill.
    panel.fill(readSourceSummary(sheet1, u"元.xlsx"_s), true);
    EXPECT_EQ(panel.findChild<QLabel*>(u"LabelName4"_s)->text(), u"芳名４"_s);
    EXPECT_EQ(panel.findChild<QLabel*>(u"LabelEnkai"_s)->text(), u"宴会"_s);
    EXPECT_FALSE(panel.findChild<QLineEdit*>(u"TextEnkaiName"_s)->isHidden());
    EXPECT_EQ(box(u"TextEnkaiName"_s), u"創立記念"_s);
}

} // namespace
