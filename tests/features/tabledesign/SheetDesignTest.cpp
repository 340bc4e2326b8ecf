// The seat-input sheet's design dialog: its loading, presets and 決定.

#include "features/tabledesign/SheetDesign.h"

#include "ui/kit/Services.h"
#include "ui/testing/ScriptedPrompt.h"
#include "xl/model/Application.h"
#include "xl/model/Range.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tabledesign;
using ui::Answer;

namespace {

// Builds the sheets the dialog reads and writes: three in one workbook and the settings sheet in a
// second one. The starting values are a consistent design of 3 tables with 8 chairs, so a test
// changes just what it is about.
class SheetDesignTest : public ::testing::Test {
protected:
    SheetDesignTest() {
        auto book = app.addWorkbook();
        sheets.kihon = book->sheet(1);
        sheets.kihon->setName(u"1.ご婚礼情報"_s);
        sheets.shikijo = book->addSheet(nullptr, sheets.kihon.get(), u"6.式場・料理他"_s);
        sheets.tables = book->addSheet(nullptr, sheets.shikijo.get(), u"8.ﾃｰﾌﾞﾙ属性"_s);
        auto environment = app.addWorkbook();
        sheets.settings = environment->sheet(1);
        sheets.settings->setName(u"環境設定"_s);
        // I18 is the number of tables and I19 the chairs per table. Refused input is recognised by
        // these two still being 3 and 8.
        sheets.kihon->range(u"I18").setValue(3);
        sheets.kihon->range(u"I19").setValue(8);
        // Column 28 lists the chair counts on offer: rows 4 to 7 give 2 * row - 2, that is 6, 8,
        // 10 and 12.
        for (int row = 4; row <= 7; ++row)
            sheets.shikijo->cells(row, 28).setValue(2 * row - 2);
        // C4 is the size of the dish font, C15 that of the quantity font and K34 that of the title
        // font. Loading also picks the preset by C15.
        sheets.shikijo->range(u"C4").setValue(11);
        sheets.shikijo->range(u"C15").setValue(12);
        sheets.shikijo->range(u"C21").setValue(12);
        sheets.shikijo->range(u"K34").setValue(9);
        sheets.tables->range(u"Q2").setValue(3.5);
        sheets.tables->range(u"R2").setValue(13.47);
        // D201 is the colour and D202 the rows per name; they differ here, so a mix-up of the two
        // would show on loading.
        sheets.settings->range(u"D201").setValue(3);
        sheets.settings->range(u"D202").setValue(2);
        shared.tableCount = 3;
        shared.defaultColumnWidth = u"3.5"_s;
        shared.defaultRowHeight = u"13.47"_s;
    }

    xl::Value at(const std::shared_ptr<xl::Worksheet>& sheet, QStringView address) {
        return sheet->range(address).value();
    }

    // The prompt has to be declared before the override that refers to it: members are built in
    // this order and destroyed in reverse.
    ui::testing::ScriptedPrompt prompt;
    ui::ServiceOverride services{prompt};
    xl::Application app;
    DesignSheets sheets;
    tables::SharedArrangement shared;
    DesignChoice choice;
    // Built on first use, so a test can still alter the sheets or the shared values beforehand.
    // Later calls return the same object.
    SheetDesign& design() {
        if (!design_)
            design_ = std::make_unique<SheetDesign>(sheets, shared, choice);
        return *design_;
    }

private:
    // Declared last and therefore destroyed first, while the shared values and the choice that
    // decide() writes to still exist.
    std::unique_ptr<SheetDesign> design_;
};

TEST_F(SheetDesignTest, LoadingShowsTheWorkbooksNotThePreset) {
    const DesignForm form = design().load();
    EXPECT_EQ(form.tableCount, u"3");
    EXPECT_EQ(form.chairCount, u"8");
    EXPECT_EQ(form.chairChoices, (QStringList{u"6"_s, u"8"_s, u"10"_s, u"12"_s}));
    EXPECT_EQ(form.color, 3);
    EXPECT_EQ(form.rowsPerName, 2);
    EXPECT_EQ(form.summaryWidth, 1);
    EXPECT_EQ(form.fontPreset, 1); // C15 = 12
    EXPECT_EQ(form.quantityFont, u"12");
    EXPECT_EQ(form.columnWidth, u"3.5");
    // load() reads the sheets afresh on each call, so the same dialog object sees the new size. 16
    // selects preset 2, and so does an empty cell.
    sheets.shikijo->range(u"C15").setValue(16);
    EXPECT_EQ(design().load().fontPreset, 2);
    sheets.shikijo->range(u"C15").clearContents();
    EXPECT_EQ(design().load().fontPreset, 2);
}

TEST_F(SheetDesignTest, PresetsFillTheSizesWithTwoDecimals) {
    DesignForm form = design().load();
    // The presets hold no title size. This 10 must come through unchanged, while the other five
    // boxes are overwritten.
    form.titleFont = u"10"_s;
    design().applyPreset(form, 2);
    EXPECT_EQ((QStringList{form.columnWidth, form.rowHeight, form.dishFont, form.quantityFont,
                           form.giftFont, form.titleFont}),
              (QStringList{u"3.40"_s, u"14.50"_s, u"14"_s, u"16"_s, u"14"_s, u"10"_s}));
    design().applyPreset(form, 1);
    EXPECT_EQ((QStringList{form.columnWidth, form.rowHeight, form.dishFont, form.quantityFont,
                           form.giftFont}),
              (QStringList{u"3.50"_s, u"13.47"_s, u"11"_s, u"12"_s, u"12"_s}));
}

// One refused input with the messages it must raise, in order. The inputs not under test are
// valid, so the message can come from just one box.
struct Refusal {
    const char* name;
    QString tables;
    QString chairs;
    QString dishFont;
    QStringList messages;
};

TEST_F(SheetDesignTest, RefusedInputsWriteNothing) {
    // Chairs must be even and from 2 to 40. 0 and 42 are both even, so they get past that rule and
    // reach the limit meant for them. The font case uses 5 tables and 10 chairs, unlike the
    // workbook's 3 and 8, so counts written too early would be noticed.
    const Refusal cases[] = {
        {"tables abc", u"abc"_s, u"8"_s, u"11"_s, {u"テーブルの数を正しく設定してください。"_s}},
        {"chairs 7", u"3"_s, u"7"_s, u"11"_s, {u"椅子の数は偶数に設定してください。"_s}},
        {"chairs 0", u"3"_s, u"0"_s, u"11"_s, {u"椅子の数は２以上に設定してください。"_s}},
        {"chairs 42", u"3"_s, u"42"_s, u"11"_s, {u"椅子の数は４０以下に設定してください。"_s}},
        {"chairs empty", u"3"_s, u""_s, u"11"_s, {u"椅子の数を正しく設定してください。"_s}},
        {"font 1a",
         u"5"_s,
         u"10"_s,
         u"1a"_s,
         {u"フォントのサイズの値（２桁の数値）を正しく設定してください。"_s}},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up over the loop, so they are cleared to compare those of one case alone.
        prompt.clear();
        DesignForm form = design().load();
        form.tableCount = c.tables;
        form.chairCount = c.chairs;
        form.dishFont = c.dishFont;
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            prompt.answer(Answer::Ok);
        EXPECT_FALSE(design().decide(form));
        EXPECT_EQ(prompt.messageTexts(), c.messages);
        // A font failure comes before anything is written (a recorded mend): the counts stay as
        // they were.
        EXPECT_EQ(at(sheets.kihon, u"I18"), xl::Value(3.0));
        EXPECT_EQ(at(sheets.kihon, u"I19"), xl::Value(8.0));
        // The fixture leaves P2 empty and an accepted design fills it, so an empty cell shows that
        // the writing never began.
        EXPECT_TRUE(at(sheets.tables, u"P2").isEmpty());
        EXPECT_EQ(shared.tableCount, 3);
        EXPECT_FALSE(shared.designedSizes) << "nothing returned to the opener";
    }
}

TEST_F(SheetDesignTest, DecideWritesTheDesignAndAlwaysTheFirstTemplateSet) {
    DesignForm form = design().load();
    // A negative number of tables is not refused but raised to 1. decide() also puts the 1 back
    // into the form it was given.
    form.tableCount = u"-3"_s;
    form.chairCount = u"10"_s;
    form.color = 2;
    form.rowsPerName = 2;
    form.summaryWidth = 2;
    design().applyPreset(form, 2);
    form.titleFont = u"99"_s;
    // Set after the preset, which would otherwise replace it with 14. The fraction tells the typed
    // size in the cell from the whole number kept in the shared values.
    form.dishFont = u"10.5"_s;
    form.seatNumbers = true;
    ASSERT_TRUE(design().decide(form));
    EXPECT_TRUE(prompt.records().empty()); // CV6 empty: no question
    EXPECT_EQ(form.tableCount, u"1");
    EXPECT_EQ(at(sheets.kihon, u"I18"), xl::Value(1.0));
    EXPECT_EQ(at(sheets.kihon, u"I19"), xl::Value(10.0));
    EXPECT_EQ(shared.tableCount, 1);
    EXPECT_EQ(shared.seatsPerTable, 10);
    EXPECT_EQ(choice.chairsPerTable, 10);
    EXPECT_EQ(choice.design, 12);
    // The largest preset fills the boxes but chooses no template set of its own.
    EXPECT_EQ(choice.templateSet, 1);
    EXPECT_EQ(shared.templateSet, 1);
    EXPECT_EQ(shared.summaryWidth, 2);
    EXPECT_EQ(shared.titleFontSize, 99);
    EXPECT_EQ(at(sheets.tables, u"P2"), xl::Value(1.0));
    EXPECT_EQ(at(sheets.tables, u"Q2"), xl::Value(3.4));
    EXPECT_EQ(at(sheets.tables, u"R2"), xl::Value(14.5));
    // The opener's size boxes get the texts of this dialog's boxes.
    ASSERT_TRUE(shared.designedSizes);
    EXPECT_EQ(shared.designedSizes->columnWidth, u"3.40");
    EXPECT_EQ(shared.designedSizes->rowHeight, u"14.50");
    EXPECT_EQ(at(sheets.tables, u"S1"), xl::Value(u"席次ｶﾗｰ"_s));
    EXPECT_EQ(at(sheets.tables, u"S2"), xl::Value(2.0));
    EXPECT_EQ(at(sheets.tables, u"T2"), xl::Value(1.0));
    EXPECT_EQ(at(sheets.tables, u"DB2"), xl::Value(14.0));
    // The font cells keep what was typed; the program counts the whole number.
    EXPECT_EQ(at(sheets.shikijo, u"C4"), xl::Value(10.5));
    EXPECT_EQ(shared.dishFontSize, 10);
    EXPECT_EQ(at(sheets.shikijo, u"C15"), xl::Value(16.0));
    EXPECT_EQ(at(sheets.shikijo, u"K34"), xl::Value(99.0));
    EXPECT_EQ(at(sheets.settings, u"D201"), xl::Value(2.0));
    EXPECT_EQ(at(sheets.settings, u"D202"), xl::Value(2.0));
    EXPECT_EQ(at(sheets.settings, u"D203"), xl::Value(2.0));
    EXPECT_EQ(at(sheets.settings, u"D204"), xl::Value(1.0));
    // Whatever happens to the calculation mode during the writing, it must be automatic at the
    // end.
    EXPECT_EQ(app.calculation(), xl::Calculation::Automatic);
}

TEST_F(SheetDesignTest, ChangedChairsMayRewriteThePerTableSeats) {
    // Column 100 of row table + 5 holds a table's own seats. With these filled, a changed chair
    // count leads to a question before they are overwritten.
    for (int table = 1; table <= 3; ++table)
        sheets.tables->cells(table + 5, 100).setValue(8);
    DesignForm form = design().load();
    form.chairCount = u"12"_s;
    prompt.answer(Answer::Yes);
    ASSERT_TRUE(design().decide(form));
    EXPECT_EQ(prompt.records().at(0).buttons, ui::Buttons::YesNo);
    for (int table = 1; table <= 3; ++table)
        EXPECT_EQ(sheets.tables->cellValue(table + 5, 100), xl::Value(12.0));

    // Answering No is not a refusal: decide() still succeeds, and just the per-table seats keep
    // the 12 from the first round instead of taking the 6.
    form = design().load();
    form.chairCount = u"6"_s;
    prompt.answer(Answer::No);
    ASSERT_TRUE(design().decide(form));
    EXPECT_EQ(sheets.tables->cellValue(6, 100), xl::Value(12.0));
}

TEST_F(SheetDesignTest, TypedSizesNeverBecomeFormulas) {
    DesignForm form = design().load();
    // Entered as a formula this would turn into 3. The size must arrive as the typed text, and
    // hasFormula() confirms that the cell holds no formula behind its value.
    form.columnWidth = u"=1+2"_s;
    ASSERT_TRUE(design().decide(form));
    EXPECT_EQ(at(sheets.tables, u"Q2"), xl::Value(u"=1+2"_s));
    EXPECT_FALSE(sheets.tables->range(u"Q2").hasFormula());
}

} // namespace
