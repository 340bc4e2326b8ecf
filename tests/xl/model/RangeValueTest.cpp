#include "ModelFixture.h"

using namespace xl;

TEST_F(ModelTest, TypedTextConvertsAsTypedInput) {
    const struct {
        const char16_t* typed;
        Value stored;
        const char16_t* format;
    } cases[] = {
        {u"123", Value(123), u"General"},
        {u"１２３", Value(123), u"General"},
        {u"1,234", Value(1234), u"#,##0"},
        {u"12%", Value(0.12), u"0%"},
        {u"TRUE", Value(true), u"General"},
        {u"#N/A", Value(ErrorValue::NA), u"General"},
        {u"2024/1/5", Value(45296), u"yyyy/m/d"},
        {u"'123", Value(u"123"_s), u"General"},
        {u"山田 太郎", Value(u"山田 太郎"_s), u"General"},
        {u"No.5", Value(u"No.5"_s), u"General"},
    };
    int row = 1;
    for (const auto& c : cases) {
        Range cell = sheet->cells(row++, 1);
        cell.setValue(Value(QString::fromUtf16(c.typed)));
        EXPECT_EQ(cell.value(), c.stored) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(cell.numberFormat(), QString::fromUtf16(c.format))
            << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST_F(ModelTest, ADateTypedWithoutItsYearTakesTheYearOfTheApplicationsClock) {
    int asked = 0;
    app.setClock([&] {
        ++asked;
        return QDateTime(QDate(2031, 3, 1), QTime(9, 0));
    });
    sheet->range(u"A1:A3").setValue(Value(u"12/24"_s));
    EXPECT_EQ(sheet->range(u"A3").value(),
              Value(double(QDate(1899, 12, 30).daysTo(QDate(2031, 12, 24)))));
    sheet->range(u"B1").setValue(Value(u"山田 太郎"_s));
    EXPECT_EQ(asked, 1) << "once for the block, never for a text that cannot be a date";
}

TEST_F(ModelTest, ApostropheTextKeepsItsPrefixInTheFormula) {
    Range cell = sheet->range(u"B2");
    cell.setValue(Value(u"'=A1"_s));
    EXPECT_EQ(cell.value(), Value(u"=A1"_s));
    EXPECT_FALSE(cell.hasFormula());
    EXPECT_EQ(cell.formula(), u"'=A1");
}

TEST_F(ModelTest, TextFormattedCellKeepsTypedTextAsText) {
    Range cell = sheet->range(u"C3");
    cell.setNumberFormat(u"@"_s);
    cell.setValue(Value(u"00123"_s));
    EXPECT_EQ(cell.value(), Value(u"00123"_s));
}

TEST_F(ModelTest, LiteralSetterNeverMakesNumbersOrFormulas) {
    for (const QString& text :
         {u"=1+2"_s, u"123"_s, u"TRUE"_s, u"#N/A"_s, u"'x"_s, u"2024/1/5"_s, u"+A1"_s}) {
        Range cell = sheet->range(u"A1");
        cell.setLiteral(text);
        EXPECT_EQ(cell.value(), Value(text)) << text.toStdString();
        EXPECT_FALSE(cell.hasFormula());
    }
    sheet->range(u"A1").setLiteral(QString());
    EXPECT_TRUE(sheet->range(u"A1").value().isEmpty());
    EXPECT_FALSE(sheet->cellStore().extent());
}

TEST_F(ModelTest, EqualsTextBecomesAFormula) {
    Range cell = sheet->range(u"D4");
    cell.setValue(Value(u"=1+2"_s));
    EXPECT_TRUE(cell.hasFormula());
    EXPECT_EQ(cell.formula(), u"=1+2");
}

TEST_F(ModelTest, ValueOfABlockAndAssignmentOfAGrid) {
    ValueGrid grid(2, 3);
    grid.at(1, 1) = Value(1);
    grid.at(1, 3) = Value(u"x"_s);
    grid.at(2, 2) = Value(true);
    sheet->range(u"B2").setValues(grid);
    const ValueGrid back = sheet->range(u"B2:D3").values();
    ASSERT_EQ(back.rows(), 2);
    ASSERT_EQ(back.columns(), 3);
    EXPECT_EQ(back.at(1, 1), Value(1));
    EXPECT_TRUE(back.at(1, 2).isEmpty());
    EXPECT_EQ(back.at(1, 3), Value(u"x"_s));
    EXPECT_EQ(back.at(2, 2), Value(true));
}

TEST_F(ModelTest, ValueAssignedToABlockFillsEveryCell) {
    sheet->range(u"A1:C2,E5").setValue(Value(7));
    for (const char16_t* a : {u"A1", u"B1", u"C2", u"E5"})
        EXPECT_EQ(sheet->range(a).value(), Value(7));
    EXPECT_TRUE(sheet->range(u"D1").value().isEmpty());
}

TEST_F(ModelTest, ClearContentsKeepsFormatsAndClearRemovesThem) {
    Range cell = sheet->range(u"A1");
    cell.setValue(Value(5));
    cell.font().setBold(true);
    cell.clearContents();
    EXPECT_TRUE(cell.value().isEmpty());
    EXPECT_TRUE(cell.font().bold());
    cell.setValue(Value(5));
    cell.clear();
    EXPECT_FALSE(cell.font().bold());
    EXPECT_FALSE(sheet->cellStore().extent());
}

TEST_F(ModelTest, ClearContentsRefusesPartOfAMergedCell) {
    sheet->range(u"A1:B2").merge();
    EXPECT_XL_ERROR(sheet->range(u"A1").clearContents(), ErrorNumber::ApplicationDefined);
    sheet->range(u"A1:C3").clearContents();
}

TEST_F(ModelTest, MergeKeepsTheTopLeftValueOnly) {
    sheet->range(u"A1").setValue(Value(1));
    sheet->range(u"B2").setValue(Value(2));
    sheet->range(u"A1:B2").setMergeCells(true);
    EXPECT_TRUE(sheet->range(u"B2").mergeCells());
    EXPECT_EQ(sheet->range(u"B2").mergeArea().address(), u"$A$1:$B$2");
    EXPECT_EQ(sheet->range(u"A1").value(), Value(1));
    EXPECT_TRUE(sheet->range(u"B2").value().isEmpty());
    sheet->range(u"B1").unmerge();
    EXPECT_FALSE(sheet->range(u"A1").mergeCells());
    sheet->range(u"A1:C3").merge(true);
    EXPECT_EQ(sheet->merges().size(), 3u);
}

TEST_F(ModelTest, ColumnWidthsRowHeightsAndHiding) {
    EXPECT_DOUBLE_EQ(sheet->range(u"C1").columnWidth(), 8.38);
    EXPECT_DOUBLE_EQ(sheet->range(u"C1").rowHeight(), 13.5);
    sheet->columns(u"B:C").setColumnWidth(20);
    sheet->rows(3).setRowHeight(30);
    EXPECT_DOUBLE_EQ(sheet->range(u"C9").columnWidth(), 20);
    EXPECT_DOUBLE_EQ(sheet->range(u"Z3").rowHeight(), 30);
    EXPECT_DOUBLE_EQ(sheet->range(u"A1").width(), 54); // 72 px
    EXPECT_DOUBLE_EQ(sheet->range(u"B1").left(), 54);
    EXPECT_DOUBLE_EQ(sheet->range(u"A4").top(), 13.5 * 2 + 30);
    sheet->rows(u"5:6").setHidden(true);
    EXPECT_TRUE(sheet->rows(5).hidden());
    EXPECT_DOUBLE_EQ(sheet->range(u"A6").rowHeight(), 0);
    EXPECT_XL_ERROR(sheet->range(u"A1").hidden(), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(sheet->range(u"A1").setColumnWidth(256), ErrorNumber::ApplicationDefined);
}

TEST_F(ModelTest, WritingCellsMarksTheWorkbookChanged) {
    const std::function<void(Range)> writes[] = {
        [](Range r) { r.setValue(Value(u"山田"_s)); },
        [](Range r) { r.setFormulaR1C1(u"=1+1"_s); },
        [](Range r) { r.clearContents(); },
    };
    sheet->range(u"A1").setValue(Value(1));
    for (const auto& write : writes) {
        book->setSaved(true);
        write(sheet->range(u"A1"));
        EXPECT_FALSE(book->saved());
    }
    book->setSaved(true);
    sheet->range(u"B5").clearContents(); // nothing there: nothing changes
    EXPECT_TRUE(book->saved());
}
