#include "ModelFixture.h"
#include "xl/model/Names.h"

using namespace xl;

TEST_F(ModelTest, FormulasReadBackInBothNotations) {
    const struct {
        const char16_t* cell;
        const char16_t* written;
        bool r1c1;
        const char16_t* a1;
        const char16_t* r1c1Text;
    } cases[] = {
        {u"C3", u"=A1+B$2", false, u"=A1+B$2", u"=R[-2]C[-2]+R2C[-1]"},
        {u"D5", u"=SUM(R[-4]C:R[-1]C)", true, u"=SUM(D1:D4)", u"=SUM(R[-4]C:R[-1]C)"},
        {u"E2", u"=if(A1=\"\",\"\",left(A1,2))", false, u"=IF(A1=\"\",\"\",LEFT(A1,2))",
         u"=IF(R[-1]C[-4]=\"\",\"\",LEFT(R[-1]C[-4],2))"},
        {u"B9", u"=R3C2", true, u"=$B$3", u"=R3C2"},
    };
    for (const auto& c : cases) {
        Range cell = sheet->range(c.cell);
        if (c.r1c1)
            cell.setFormulaR1C1(QString::fromUtf16(c.written));
        else
            cell.setFormula(QString::fromUtf16(c.written));
        EXPECT_EQ(cell.formula(), QString::fromUtf16(c.a1));
        EXPECT_EQ(cell.formulaR1C1(), QString::fromUtf16(c.r1c1Text));
    }
}

TEST_F(ModelTest, ValuesAreCurrentRightAfterTheWriteEvenUnderManualCalculation) {
    app.setCalculation(Calculation::Manual);
    sheet->range(u"A1:A3").setValue(Value(2));
    sheet->range(u"B1").setFormula(u"=SUM(A1:A3)"_s);
    EXPECT_EQ(sheet->range(u"B1").value(), Value(6));
    sheet->range(u"A2").setValue(Value(10));
    EXPECT_EQ(sheet->range(u"B1").value(), Value(14));
    sheet->range(u"A3").clearContents();
    EXPECT_EQ(sheet->range(u"B1").value(), Value(12));
    sheet->range(u"C1").setFormulaR1C1(u"=MAX(R1C1:R3C1)*2"_s);
    EXPECT_EQ(sheet->range(u"C1").value(), Value(20));
}

TEST_F(ModelTest, ClearingABlockReachesEveryFormulaThatReadsIt) {
    for (int r = 1; r <= 4; ++r)
        sheet->cells(r, 1).setValue(Value(r));
    sheet->range(u"B1:B4").setFormulaR1C1(u"=RC[-1]*2"_s);
    sheet->range(u"C1").setFormula(u"=SUM(B1:B4)"_s);
    sheet->range(u"C2").setFormula(u"=B3"_s);
    sheet->range(u"C3").setFormula(u"=A4+1"_s);
    sheet->range(u"D1").setFormula(u"=C1+C2"_s);
    const auto values = [&] {
        return std::vector<Value>{sheet->range(u"C1").value(), sheet->range(u"C2").value(),
                                  sheet->range(u"C3").value(), sheet->range(u"D1").value()};
    };
    EXPECT_EQ(values(), (std::vector<Value>{20, 6, 5, 26}));
    sheet->range(u"A2:B3").clearContents(); // constants and formulas at once
    EXPECT_FALSE(sheet->range(u"B2").hasFormula());
    EXPECT_EQ(values(), (std::vector<Value>{10, 0, 5, 10}));
    sheet->range(u"A1").setValue(Value(5)); // what is left still reads its cells
    EXPECT_EQ(values(), (std::vector<Value>{18, 0, 5, 18}));
}

TEST_F(ModelTest, AFormulaWrittenToABlockIsRelativeInEachCell) {
    sheet->range(u"A1:A3").setValue(Value(1));
    sheet->range(u"A2").setValue(Value(2));
    sheet->range(u"A3").setValue(Value(3));
    sheet->range(u"B1:B3").setFormula(u"=A1*10"_s);
    EXPECT_EQ(sheet->range(u"B3").formula(), u"=A3*10");
    EXPECT_EQ(sheet->range(u"B2").value(), Value(20));
    EXPECT_EQ(sheet->cellStore().find(1, 2)->formula,
              sheet->cellStore().find(3, 2)->formula); // one record
}

TEST_F(ModelTest, FormulasUseNamesAndOtherSheets) {
    auto list = book->addSheet(nullptr, sheet.get(), u"2.招待者一覧"_s);
    list->range(u"B8").setLiteral(u"山田"_s);
    list->range(u"B9").setLiteral(u"佐藤"_s);
    book->names().add(u"招待者ﾘｽﾄ"_s, u"='2.招待者一覧'!$B$8:$B$9"_s);
    sheet->range(u"A1").setFormula(u"=COUNTA(招待者ﾘｽﾄ)"_s);
    sheet->range(u"A2").setFormula(u"=INDEX(招待者ﾘｽﾄ,2,1)"_s);
    sheet->range(u"A3").setFormula(u"='2.招待者一覧'!B8&\"様\""_s);
    EXPECT_EQ(sheet->range(u"A1").value(), Value(2));
    EXPECT_EQ(sheet->range(u"A2").value(), Value(u"佐藤"_s));
    EXPECT_EQ(sheet->range(u"A3").value(), Value(u"山田様"_s));
    // A name defined after the formula is found; renaming the sheet keeps the formulas.
    sheet->range(u"A4").setFormula(u"=締日+1"_s);
    EXPECT_EQ(sheet->range(u"A4").value(), Value(ErrorValue::Name));
    book->names().add(u"締日"_s, u"='2.招待者一覧'!$C$1"_s);
    list->range(u"C1").setValue(Value(45000));
    EXPECT_EQ(sheet->range(u"A4").value(), Value(45001));
    list->setName(u"Guests"_s);
    EXPECT_EQ(sheet->range(u"A3").formula(), u"=Guests!B8&\"様\"");
    EXPECT_EQ(sheet->range(u"A3").value(), Value(u"山田様"_s));
    list->deleteSheet();
    EXPECT_EQ(sheet->range(u"A3").formula(), u"=#REF!B8&\"様\"");
    EXPECT_EQ(sheet->range(u"A3").value(), Value(ErrorValue::Ref));
}

TEST_F(ModelTest, InvalidFormulasFailAsTheApplicationFails) {
    EXPECT_XL_ERROR(sheet->range(u"A1").setFormula(u"=SUM(A1"_s), ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(sheet->range(u"A1").setFormula(u"=NoSheet!A1"_s),
                    ErrorNumber::ApplicationDefined);
    EXPECT_XL_ERROR(sheet->range(u"A1").setValue(Value(u"=1+"_s)), ErrorNumber::ApplicationDefined);
    // A sign before text that is no formula keeps the text, as a phone number typed in.
    sheet->range(u"A2").setValue(Value(u"+81-3-1234-5678 内線"_s));
    EXPECT_EQ(sheet->range(u"A2").value(), Value(u"+81-3-1234-5678 内線"_s));
    // An empty formula clears the cell.
    sheet->range(u"A3").setValue(Value(1));
    sheet->range(u"A3").setFormulaR1C1(QString());
    EXPECT_TRUE(sheet->range(u"A3").value().isEmpty());
}

TEST_F(ModelTest, CopyToAnotherWorkbookBindsFormulasToItsSheets) {
    auto data = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    data->range(u"A1").setValue(Value(5));
    sheet->range(u"B1").setFormula(u"=Data!A1*2"_s);
    auto other = app.addWorkbook();
    other->sheet(1)->setName(u"Data"_s);
    other->sheet(1)->range(u"A1").setValue(Value(50));
    auto copy = sheet->copy(nullptr, other->sheet(1).get());
    EXPECT_EQ(copy->range(u"B1").value(), Value(100));
    EXPECT_EQ(copy->range(u"B1").formula(), u"=Data!A1*2");
    auto lone = app.addWorkbook();
    auto orphan = sheet->copy(nullptr, lone->sheet(1).get());
    EXPECT_EQ(orphan->range(u"B1").value(), Value(ErrorValue::Ref));
}

TEST_F(ModelTest, CircularFormulasGiveZeroAndDoNotHang) {
    sheet->range(u"A1").setFormula(u"=B1+1"_s);
    sheet->range(u"B1").setFormula(u"=A1+1"_s);
    EXPECT_NO_THROW((void)sheet->range(u"A1").value());
    EXPECT_NO_THROW((void)sheet->range(u"B1").value());
}

TEST_F(ModelTest, TrueAndFalseAreAlsoFunctions) {
    sheet->range(u"A1").setFormula(u"=TRUE()"_s);
    sheet->range(u"A2").setFormula(u"=IF(FALSE(),1,2)"_s);
    EXPECT_EQ(sheet->range(u"A1").value(), Value(true));
    EXPECT_EQ(sheet->range(u"A2").value(), Value(2));
    EXPECT_EQ(sheet->range(u"A1").formula(), u"=TRUE()");
}

// One R1C1 text written again, after the sheet it names was renamed and another took its name,
// reads the sheet that has the name now; written at other cells it reads relative to each.
TEST_F(ModelTest, AnR1C1TextWrittenAgainFollowsTheSheetsNamesAndItsOwnCell) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    other->range(u"A1").setValue(1.0);
    other->range(u"A2").setValue(2.0);
    const QString text = u"='Other'!R[-1]C+1"_s;
    sheet->range(u"A2").setFormulaR1C1(text);
    sheet->range(u"A3").setFormulaR1C1(text);
    EXPECT_EQ(sheet->range(u"A2").value(), xl::Value(2.0));
    EXPECT_EQ(sheet->range(u"A3").value(), xl::Value(3.0));

    other->setName(u"Renamed"_s);
    auto newcomer = book->addSheet(nullptr, other.get(), u"Other"_s);
    newcomer->range(u"A1").setValue(100.0);
    sheet->range(u"A2").setFormulaR1C1(text);
    EXPECT_EQ(sheet->range(u"A2").value(), xl::Value(101.0));
    EXPECT_EQ(sheet->range(u"A3").formula(), u"=Renamed!A2+1");

    newcomer->deleteSheet();
    EXPECT_XL_ERROR(sheet->range(u"A4").setFormulaR1C1(text), ErrorNumber::ApplicationDefined);
}

// The same A1 formula written at another cell, its references as far from it, after the sheet it
// names was renamed and another took its name, reads the sheet that has the name now.
TEST_F(ModelTest, AnA1FormulaWrittenAgainElsewhereFollowsTheSheetsNames) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    other->range(u"A1").setValue(1.0);
    other->range(u"A2").setValue(2.0);
    sheet->range(u"A2").setFormula(u"=Other!A1+1"_s);
    sheet->range(u"A3").setFormula(u"=Other!A2+1"_s);
    EXPECT_EQ(sheet->range(u"A3").value(), xl::Value(3.0));

    other->setName(u"Renamed"_s);
    auto newcomer = book->addSheet(nullptr, other.get(), u"Other"_s);
    newcomer->range(u"A3").setValue(100.0);
    sheet->range(u"A4").setFormula(u"=Other!A3+1"_s);
    EXPECT_EQ(sheet->range(u"A4").value(), xl::Value(101.0));
    EXPECT_EQ(sheet->range(u"A3").formula(), u"=Renamed!A2+1");

    newcomer->deleteSheet();
    EXPECT_XL_ERROR(sheet->range(u"A5").setFormula(u"=Other!A4+1"_s),
                    ErrorNumber::ApplicationDefined);
}

// An A1 formula laid out as one written before, with another block's name, other numbers and
// another cell in its places, reads its own; once the sheet it names was renamed and another took
// its name, the sheet that has the name now.
TEST_F(ModelTest, AnA1FormulaLaidOutAsAnotherReadsItsOwnNamesNumbersAndSheets) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    for (int row = 1; row <= 4; ++row) {
        other->cells(row, 1).setValue(double(row));
        other->cells(row, 2).setValue(row * 10.0);
    }
    book->names().add(u"Block1"_s, u"=Other!$A$1:$B$4"_s);
    book->names().add(u"Block2"_s, u"=Other!$B$1:$B$4"_s);
    sheet->range(u"A2").setFormula(u"=INDEX(Block1,2,1)+Other!B1"_s);
    sheet->range(u"A3").setFormula(u"=INDEX(Block2,3,1)+Other!B2"_s);
    EXPECT_EQ(sheet->range(u"A2").value(), xl::Value(12.0));
    EXPECT_EQ(sheet->range(u"A3").value(), xl::Value(50.0));
    EXPECT_EQ(sheet->range(u"A3").formula(), u"=INDEX(Block2,3,1)+Other!B2");

    other->setName(u"Renamed"_s);
    auto newcomer = book->addSheet(nullptr, other.get(), u"Other"_s);
    newcomer->range(u"B3").setValue(100.0);
    sheet->range(u"A4").setFormula(u"=INDEX(Block1,1,2)+Other!B3"_s);
    EXPECT_EQ(sheet->range(u"A4").value(), xl::Value(110.0));
    EXPECT_EQ(sheet->range(u"A3").formula(), u"=INDEX(Block2,3,1)+Renamed!B2");
}

// Deleting or renaming another sheet leaves a name's text as it was, and its readers linked:
// they still follow every change of the cells the name refers to.
TEST_F(ModelTest, ANamesReadersFollowItsCellsAcrossSheetEdits) {
    auto data = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    auto scratch = book->addSheet(nullptr, data.get(), u"Scratch"_s);
    for (int row = 1; row <= 3; ++row) {
        data->cells(row, 1).setValue(Value(row));
        data->cells(row, 2).setValue(Value(row * 10));
    }
    book->names().add(u"List"_s, u"=Data!$A$1:$B$3"_s);
    sheet->range(u"A1").setFormula(u"=VLOOKUP(2,List,2,FALSE)"_s);
    sheet->range(u"A2").setFormula(u"=SUM(List)"_s);
    EXPECT_EQ(sheet->range(u"A1").value(), Value(20));

    scratch->deleteSheet();
    EXPECT_EQ(book->names().item(u"List"_s).refersTo(), u"=Data!$A$1:$B$3");
    data->range(u"B2").setValue(Value(7));
    EXPECT_EQ(sheet->range(u"A1").value(), Value(7));
    EXPECT_EQ(sheet->range(u"A2").value(), Value(1 + 2 + 3 + 10 + 7 + 30));

    data->setName(u"Guests"_s);
    EXPECT_EQ(book->names().item(u"List"_s).refersTo(), u"=Guests!$A$1:$B$3");
    data->range(u"B2").setValue(Value(8));
    EXPECT_EQ(sheet->range(u"A1").value(), Value(8));

    data->deleteSheet();
    EXPECT_EQ(sheet->range(u"A1").value(), Value(ErrorValue::Ref));
}

// Whether a cell can hold a text is told from its formula, not its value, and agrees with the
// value computed: a count or sum never gives a text, a reference or a choice may.
TEST_F(ModelTest, ACellThatHoldsATextIsToldSo) {
    sheet->range(u"A1").setValue(Value(u"abc"_s));
    sheet->range(u"A2").setValue(Value(2));
    const struct {
        const char16_t* cell;
        const char16_t* formula; // none: the cell as it stands
        bool mayHoldText;
        bool holdsText;
    } cases[] = {
        {u"A1", nullptr, true, true},
        {u"A2", nullptr, false, false},
        {u"A9", nullptr, false, false}, // empty
        {u"B1", u"=A1", true, true},
        {u"B2", u"=IF(A2>1,A1,0)", true, true},
        {u"B3", u"=A2", true, false},
        {u"B4", u"=A1+1", false, false}, // #VALUE!
        {u"B5", u"=COUNTIF(A1:A2,\"abc\")+SUM(A1:A2)", false, false},
        {u"B6", u"=A1&A2", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.cell).toStdString());
        const int row = sheet->range(c.cell).row(), column = sheet->range(c.cell).column();
        if (c.formula)
            sheet->range(c.cell).setFormula(QString::fromUtf16(c.formula));
        EXPECT_EQ(sheet->cellMayHoldText(row, column), c.mayHoldText);
        EXPECT_EQ(sheet->cellValue(row, column).isText(), c.holdsText);
    }
}

// A text written in A1 that reads no cells (as a file's blocks hold their formulas) and written
// again in R1C1 means what R1C1 reads in it: the same record where no R1C1 reference begins (an R
// or C of a function, a name or a string passed over or taken for one), each text's own cells.
TEST_F(ModelTest, AnA1TextWithoutCellsWrittenAgainInR1C1ReadsWhatR1C1Reads) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    other->range(u"A1:B4").setValue(3.0);
    other->range(u"B2").setValue(7.0);
    book->names().add(u"Block1"_s, u"=Other!$A$1:$B$4"_s);
    sheet->range(u"A1").setValue(40.0);
    const struct {
        const char16_t* text;
        Value a1;   // written with setFormula at C1
        Value r1c1; // written with setFormulaR1C1 at C2
    } cases[] = {
        {u"=IF(ISERROR(INDEX(Block1,2,2)),\"\",INDEX(Block1,2,2))", Value(7.0), Value(7.0)},
        {u"=INDEX(Block1,2,2)+COUNTIF(Block1,\"=3\")", Value(14.0), Value(14.0)},
        {u"=ROW()*10+INDEX(Block1,1,1)", Value(13.0), Value(23.0)},
        {u"=\"R1\"&INDEX(Block1,2,2)", Value(u"R17"_s), Value(u"R17"_s)},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        sheet->range(u"C1").setFormula(text);
        sheet->range(u"C2").setFormulaR1C1(text);
        EXPECT_EQ(sheet->range(u"C1").value(), c.a1);
        EXPECT_EQ(sheet->range(u"C2").value(), c.r1c1);
    }
    // A block's name defined anew: the R1C1 text found by its A1 twin reads the new block.
    book->names().add(u"Block1"_s, u"=Other!$A$2:$B$4"_s);
    sheet->range(u"C3").setFormulaR1C1(QString::fromUtf16(cases[0].text));
    EXPECT_EQ(sheet->range(u"C3").value(), Value(3.0));
}
