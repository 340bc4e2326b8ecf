#include "xl/formula/Evaluator.h"

#include "xl/formula/support/WorkbookFixture.h"

using namespace xl;
using namespace xl::formula;
using namespace xl::formula::fixtures;
using namespace Qt::StringLiterals;

namespace {

class Evaluation : public WorkbookFixture {
protected:
    void SetUp() override {
        set(u"A1", 1);
        set(u"A2", 2);
        set(u"A3", u"3"_s);
        set(u"A4", true);
        // A5 stays empty.
        set(u"A6", u"abc"_s);
        set(u"A7", ErrorValue::NA);
        set(u"B1", 10);
        set(u"B2", 20);
        set(u"B3", 30);
    }
};

} // namespace

TEST_F(Evaluation, ArithmeticCoercesTextBooleansAndEmptyCells) {
    expectFormulas({
        {u"=1+2*3-4/2"_s, 5},
        {u"=A3+1"_s, 4}, // text that reads as a number
        {u"=\"1,234\"+1"_s, 1235},
        {u"=\"50%\"*2"_s, 1},
        {u"=\"2024/1/5\"+0"_s, 45296}, // a date
        {u"=A4+1"_s, 2},               // TRUE is 1
        {u"=A5+1"_s, 1},               // empty is 0
        {u"=A6+1"_s, ErrorValue::Value},
        {u"=\"\"+1"_s, ErrorValue::Value},
        {u"=-A3"_s, -3},
        {u"=-2^2"_s, 4},   // negation binds tighter than ^
        {u"=2^3^2"_s, 64}, // ^ is left-associative
        {u"=2^-1"_s, 0.5},
        {u"=50%"_s, 0.5},
        {u"=10%%"_s, 0.001},
        {u"=+A6"_s, u"abc"_s},
        {u"=1/0"_s, ErrorValue::Div0},
        {u"=A5/A5"_s, ErrorValue::Div0},
        {u"=0^0"_s, ErrorValue::Num},
        {u"=0^-1"_s, ErrorValue::Div0},
        {u"=(-8)^(1/3)"_s, ErrorValue::Num},
        {u"=1E308*10"_s, ErrorValue::Num},
    });
}

TEST_F(Evaluation, ConcatenationWritesValuesAsText) {
    expectFormulas({
        {u"=A1&A6"_s, u"1abc"_s},
        {u"=A4&\"/\"&A5&\"/\""_s, u"TRUE//"_s},
        {u"=0.1+0.2&\"\""_s, u"0.3"_s},
        {u"=1/3&\"\""_s, u"0.333333333333333"_s},
        {u"=A7&\"x\""_s, ErrorValue::NA},
    });
}

TEST_F(Evaluation, ComparisonsOrderNumbersTextsBooleans) {
    expectFormulas({
        {u"=\"abc\"=\"ABC\""_s, true}, // without regard to case
        {u"=\"a\"<\"B\""_s, true},
        {u"=1<\"0\""_s, true},       // any number is less than any text
        {u"=\"zzz\"<FALSE"_s, true}, // any text is less than any boolean
        {u"=A3=3"_s, false},         // text "3" is not the number 3
        {u"=A5=0"_s, true},          // empty is 0 against a number
        {u"=A5=\"\""_s, true},       // and "" against a text
        {u"=A5=FALSE"_s, true},
        {u"=A5<>\"\""_s, false},
        {u"=0.1+0.2=0.3"_s, true}, // compared at 15 significant digits
        {u"=1=1.0000000001"_s, false},
        {u"=A7=1"_s, ErrorValue::NA},
        {u"=1<>A7"_s, ErrorValue::NA},
    });
}

TEST_F(Evaluation, ErrorsPropagateLeftFirst) {
    expectFormulas({
        {u"=A7+1/0"_s, ErrorValue::NA},
        {u"=1/0+A7"_s, ErrorValue::Div0},
        {u"=-A7"_s, ErrorValue::NA},
        {u"=#REF!+1"_s, ErrorValue::Ref},
        {u"=Undefined+1"_s, ErrorValue::Name},
        {u"=unknownfunction(1)"_s, ErrorValue::Name},
    });
}

TEST_F(Evaluation, TheLongestFormulasEvaluateAndPrint) {
    const QString sum = u"=1"_s + QString(u"+1"_s).repeated(4095);
    EXPECT_EQ(eval(sum), Value(4096));
    EXPECT_EQ(book.formulaText(sheet, at(u"Z100"), Notation::R1C1), sum);
    const QString signs = u"="_s + QString(8000, u'-') + u"1"_s;
    EXPECT_EQ(eval(signs), Value(1));
}

TEST_F(Evaluation, AnEmptyCellReadsAsZeroAtTheTopLevel) {
    EXPECT_EQ(eval(u"=A5"_s), Value(0));
    EXPECT_EQ(eval(u"=IF(TRUE,A5)"_s), Value(0));
    EXPECT_EQ(eval(u"=A6"_s), Value(u"abc"_s));
}

TEST_F(Evaluation, RangesUsedAsOneValueIntersectTheHostRowOrColumn) {
    formula(u"C2", u"=A1:A10"_s);
    EXPECT_EQ(value(u"C2"), Value(2));
    formula(u"C3", u"=$A:$A"_s);
    EXPECT_EQ(value(u"C3"), Value(u"3"_s));
    formula(u"B5", u"=A1:C1"_s);
    EXPECT_EQ(value(u"B5"), Value(10));
    formula(u"C20", u"=A1:A10"_s); // row 20 is outside the range
    EXPECT_EQ(value(u"C20"), Value(ErrorValue::Value));
    formula(u"D2", u"=A1:B3"_s); // two columns, column D outside both
    EXPECT_EQ(value(u"D2"), Value(ErrorValue::Value));
    formula(u"D3", u"=A1:A10+1"_s);
    EXPECT_EQ(value(u"D3"), Value(4));
}

TEST_F(Evaluation, ReferenceOperatorsCombineAreas) {
    expectFormulas({
        {u"=SUM(A1:A2:B3)"_s, 63},    // range of two ranges: A1:B3
        {u"=SUM((A1,B1:B3))"_s, 61},  // union
        {u"=SUM(A1:B3 B2:B9)"_s, 50}, // intersection: B2:B3
        {u"=A1:B3 B2"_s, 20},
        {u"=SUM(A1:A2 B1:B2)"_s, ErrorValue::Null},
        {u"=SUM(INDEX(B1:B3,2):B3)"_s, 50},
        {u"=SUM(A1:1)"_s, ErrorValue::Value},
    });
}

TEST_F(Evaluation, ArrayConstantsWorkElementByElement) {
    expectFormulas({
        {u"={1,2;3,4}"_s, 1},
        {u"=SUM({1,2;3,4}*2)"_s, 20},
        {u"=SUM({1,2}+{10;20})"_s, 66},
        {u"=SUM({1,\"x\",TRUE})"_s, 1}, // texts and booleans of an array are skipped
        {u"=INDEX({1,2;3,4},2,1)"_s, 3},
    });
}

TEST_F(Evaluation, NamesResolveToTheirDefinitionsWithSheetScopeFirst) {
    const SheetId other = book.addSheet(u"Other"_s);
    book.setValue(other, {1, 1}, 100);
    ASSERT_FALSE(book.defineName(u"Rate"_s, u"=Data!R1C2"_s));
    ASSERT_FALSE(book.defineName(u"Rate"_s, u"=Other!R1C1"_s, other)); // local to Other
    ASSERT_FALSE(book.defineName(u"List"_s, u"=Data!R1C2:R3C2"_s));
    ASSERT_FALSE(book.defineName(u"Twice"_s, u"=Rate*2"_s));
    ASSERT_FALSE(book.defineName(u"Loop"_s, u"=Loop+1"_s));
    ASSERT_FALSE(book.defineName(u"Pair"_s, u"=Data!R1C2,Data!R3C2"_s)); // two areas
    expectFormulas({
        {u"=Rate"_s, 10},
        {u"=rate+1"_s, 11},
        {u"=Other!Rate"_s, 100},
        {u"=SUM(List)"_s, 60},
        {u"=INDEX(List,3)"_s, 30},
        {u"=Twice"_s, 20},
        {u"=Loop"_s, ErrorValue::Name},
        {u"=SUM(Pair)"_s, 40},
        {u"=INDEX(Pair,1,1,2)"_s, 30},
    });
    ASSERT_FALSE(book.setFormula(other, {2, 2}, u"=Rate"_s));
    EXPECT_EQ(book.value(other, {2, 2}), Value(100)) << "the sheet's own name wins";
}

TEST_F(Evaluation, ReferencesToADeletedSheetGiveRefErrors) {
    const SheetId gone = book.addSheet(u"Gone"_s);
    book.setValue(gone, {1, 1}, 5);
    ASSERT_FALSE(book.defineName(u"Local"_s, u"=Gone!R1C1"_s, gone));
    ASSERT_FALSE(book.defineName(u"Local"_s, u"=7"_s)); // a workbook name of the same spelling
    formula(u"C1", u"=Gone!A1+1"_s);
    formula(u"C2", u"=Gone!Local"_s);
    EXPECT_EQ(value(u"C1"), Value(6));
    EXPECT_EQ(value(u"C2"), Value(5));
    book.removeSheet(gone);
    EXPECT_EQ(value(u"C1"), Value(ErrorValue::Ref));
    EXPECT_EQ(value(u"C2"), Value(ErrorValue::Ref));
    EXPECT_EQ(book.formulaText(sheet, at(u"C1"), Notation::A1), u"=#REF!A1+1"_s);
}

// A call repeated within one formula is computed once: each repetition still gives what its own
// call gives, in the context it stands in (inside an argument SUMPRODUCT takes as an array,
// B1:B3*2 is the range doubled; outside it, the host's row of it, and Z100 meets none), and calls
// that differ by one argument or one reference are not taken for each other.
TEST_F(Evaluation, ACallRepeatedInAFormulaGivesWhatEachOfItsCallsGives) {
    ASSERT_FALSE(book.defineName(u"Twin"_s, u"=SUM(Data!R1C2:R2C2)+SUM(Data!R1C2:R2C2)"_s));
    expectFormulas({
        {u"=IF(ISERROR(VLOOKUP(2,A1:B3,2,FALSE)),\"\",VLOOKUP(2,A1:B3,2,FALSE))"_s, 20},
        {u"=IF(ISERROR(VLOOKUP(9,A1:B3,2,FALSE)),\"none\",VLOOKUP(9,A1:B3,2,FALSE))"_s, u"none"_s},
        {u"=SUM(B1:B2)+SUM(B1:B2)*SUM(B1:B2)"_s, 930},
        {u"=SUM(B1:B2)&\"/\"&SUM(B1:B3)&\"/\"&SUM(B1:B2)"_s, u"30/60/30"_s},
        {u"=VLOOKUP(1,A1:B3,2,FALSE)&VLOOKUP(2,A1:B3,2,FALSE)"_s, u"1020"_s},
        {u"=SUMPRODUCT(SUM(B1:B3*2))&\"/\"&ISERROR(SUM(B1:B3*2))"_s, u"120/TRUE"_s},
        {u"=ISERROR(SUM(B1:B3*2))&\"/\"&SUMPRODUCT(SUM(B1:B3*2))"_s, u"TRUE/120"_s},
        {u"=Twin+Twin"_s, 120},
        {u"=SUM(INDEX(B1:B3,2):B3)+SUM(INDEX(B1:B3,2):B3)"_s, 100},
    });
}

// Arguments and operators read a literal, a reference or a name straight as one value: a range
// there gives the host's row or column of it, a reference a function returns is read beside an
// operator as its cell's value, an operator beside an array still works element by element, and
// a name defined anew is read anew by the formulas that read it before.
TEST_F(Evaluation, OperandsReadAsOneValueGiveWhatTheirReferencesHold) {
    ASSERT_FALSE(book.defineName(u"Rate"_s, u"=Data!R1C2"_s));
    ASSERT_FALSE(book.defineName(u"Column"_s, u"=Data!R1C2:R3C2"_s));
    struct AtHost {
        QStringView host;
        QString formula;
        Value expected;
    };
    for (const AtHost& c : std::initializer_list<AtHost>{
             {u"C2", u"=ABS(A1:A10)"_s, Value(2)},
             {u"C20", u"=ABS(A1:A10)"_s, Value(ErrorValue::Value)},
             {u"C3", u"=LEN(Column)&\"|\"&Column"_s, Value(u"2|30"_s)},
             {u"C2", u"=A1:A10&\"|\"&A1:C1&\"|\""_s, Value(u"2||"_s)},
             {u"C2", u"=IF(A1:A10=2,\"two\",\"other\")"_s, Value(u"two"_s)},
             {u"C4", u"=INDEX(B1:B3,2)&\"x\""_s, Value(u"20x"_s)},
             {u"C4", u"=SUM(INDEX(B1:B3,2)+{1,2})"_s, Value(43)},
             {u"C4", u"=SUM(B1+{1,2})"_s, Value(23)},
             {u"C2", u"=SUM(B1:B2*{1,2})"_s, Value(60)},
             {u"C20", u"=SUM(B1:B2*{1,2})"_s, Value(ErrorValue::Value)},
             {u"C4", u"=Rate+Rate*2"_s, Value(30)},
         }) {
        SCOPED_TRACE(c.formula.toStdString());
        formula(c.host, c.formula);
        EXPECT_EQ(value(c.host), c.expected);
    }
    ASSERT_FALSE(book.defineName(u"Rate"_s, u"=Data!R2C2"_s));
    EXPECT_EQ(value(u"C4"), Value(60)) << "the name read as it is defined now";
}
