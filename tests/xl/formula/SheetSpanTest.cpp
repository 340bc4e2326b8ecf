// References across sheets ("Jan:Mar!A1"): the same cells on every sheet from the first to the
// last in tab order, read by the functions that take them, #REF! anywhere else, and kept current
// when a cell of any sheet of the span changes or the sheets between the ends change.

#include "xl/formula/support/WorkbookFixture.h"

using namespace xl;
using namespace xl::formula;
using namespace xl::formula::fixtures;
using namespace Qt::StringLiterals;

namespace {

class SheetSpan : public WorkbookFixture {
protected:
    void SetUp() override {
        put(jan, u"A1", 1);
        put(feb, u"A1", 2);
        put(mar, u"A1", 3);
        put(feb, u"B1", u"two"_s);
        put(mar, u"B1", true);
        put(jan, u"C5", 10);
        put(mar, u"C9", 30);
        put(after, u"A1", 100); // outside the span
    }
    void put(SheetId s, QStringView a1, const Value& v) { book.setValue(s, at(a1), v); }

    SheetId jan = book.addSheet(u"Jan"_s);
    SheetId feb = book.addSheet(u"Feb"_s);
    SheetId mar = book.addSheet(u"Mar"_s);
    SheetId after = book.addSheet(u"After"_s);
};

} // namespace

TEST_F(SheetSpan, FunctionsThatTakeReferencesReadEverySheetOfTheSpan) {
    expectFormulas({
        {u"=SUM(Jan:Mar!A1)"_s, 6},
        {u"=COUNT(Jan:Mar!A$1)"_s, 3},
        {u"=COUNTA(Jan:Mar!A1:B1)"_s, 5},
        {u"=AVERAGE(Jan:Mar!A1)"_s, 2},
        {u"=MIN(Jan:Mar!A1)"_s, 1},
        {u"=MAX(Jan:Mar!A1)"_s, 3},
        {u"=PRODUCT(Jan:Mar!A1)"_s, 6},
        {u"=SUM(Jan:Mar!C:C)"_s, 40},
        {u"=SUM(Jan:After!A1)"_s, 106},
        {u"=SUM(Feb:After!A1,Jan:Jan!A1)"_s, 106},
        // The ends in either order, a span of one sheet, parentheses, values beside it.
        {u"=SUM(Mar:Jan!A1)"_s, 6},
        {u"=SUM((Jan:Mar!A1))"_s, 6},
        {u"=SUM(Jan:Mar!A1,10,\"5\")"_s, 21},
        {u"=Jan:Jan!A1+1"_s, 2},
        // Texts and booleans in the cells are not numbers; no number averages to #DIV/0!.
        {u"=SUM(Jan:Mar!B1)"_s, 0},
        {u"=AVERAGE(Jan:Mar!B1)"_s, ErrorValue::Div0},
        {u"=PRODUCT(Jan:Mar!B1)"_s, 0},
    });
}

TEST_F(SheetSpan, ElsewhereASpanIsARefError) {
    put(feb, u"C1", ErrorValue::NA);
    expectFormulas({
        {u"=Jan:Mar!A1"_s, ErrorValue::Ref},
        {u"=Jan:Mar!A1+1"_s, ErrorValue::Ref},
        {u"=INDEX(Jan:Mar!A1:B1,1,1)"_s, ErrorValue::Ref},
        {u"=VLOOKUP(1,Jan:Mar!A1:B1,2)"_s, ErrorValue::Ref},
        {u"=COUNTIF(Jan:Mar!A1,1)"_s, ErrorValue::Ref},
        {u"=SUMPRODUCT(Jan:Mar!A1)"_s, ErrorValue::Ref},
        {u"=AND(Jan:Mar!A1)"_s, ErrorValue::Ref},
        {u"=SUM(Jan:Mar!A1 Jan:Mar!A1:B1)"_s, ErrorValue::Ref},
        {u"=ISERROR(Jan:Mar!A1)"_s, true},
        // An error in a cell of the span is the sum's.
        {u"=SUM(Jan:Mar!C1)"_s, ErrorValue::NA},
        {u"=COUNT(Jan:Mar!C1)"_s, 0},
    });
}

TEST_F(SheetSpan, ANameCanStandForASpan) {
    ASSERT_FALSE(book.defineName(u"Quarter"_s, u"=Jan:Mar!R1C1"_s));
    formula(u"A1", u"=SUM(Quarter)*2"_s);
    EXPECT_EQ(value(u"A1"), Value(12));
    put(feb, u"A1", 20);
    EXPECT_EQ(value(u"A1"), Value(48));
}

TEST_F(SheetSpan, AChangeOnAnySheetOfTheSpanRecalculates) {
    formula(u"A1", u"=SUM(Jan:Mar!A1)"_s);
    formula(u"A2", u"=COUNT(Jan:Mar!A1:A2)"_s);
    formula(u"A3", u"=A1*10"_s);
    EXPECT_EQ(value(u"A3"), Value(60));
    put(feb, u"A1", 5);
    EXPECT_EQ(value(u"A1"), Value(9));
    EXPECT_EQ(value(u"A3"), Value(90));
    put(mar, u"A2", 7);
    EXPECT_EQ(value(u"A2"), Value(4));
    // A formula on a sheet of the span is read through it too.
    ASSERT_FALSE(book.setFormula(mar, at(u"A1"), u"=Jan!A1*100"_s, Notation::A1));
    EXPECT_EQ(value(u"A1"), Value(106));
    put(jan, u"A1", 2);
    EXPECT_EQ(value(u"A1"), Value(207));
    // Outside the span nothing counts.
    EXPECT_FALSE(book.calculator().isDirty(sheet, at(u"A1")));
    put(after, u"A1", 1);
    EXPECT_FALSE(book.calculator().isDirty(sheet, at(u"A1")));
}

TEST_F(SheetSpan, TheSpanFollowsTheTabOrder) {
    formula(u"A1", u"=SUM(Jan:Mar!A1)"_s);
    EXPECT_EQ(value(u"A1"), Value(6));
    // After moves in: the span reads it, and sees its changes.
    book.moveSheet(after, 2);
    EXPECT_EQ(value(u"A1"), Value(106));
    put(after, u"A1", 200);
    EXPECT_EQ(value(u"A1"), Value(206));
    // Feb moves out.
    book.moveSheet(feb, 5);
    EXPECT_EQ(value(u"A1"), Value(204));
    put(feb, u"A1", 1000);
    EXPECT_EQ(value(u"A1"), Value(204));
    // A sheet of the middle goes; an end going makes the reference #REF!.
    book.removeSheet(after);
    EXPECT_EQ(value(u"A1"), Value(4));
    book.removeSheet(mar);
    EXPECT_EQ(value(u"A1"), Value(ErrorValue::Ref));
    EXPECT_EQ(book.formulaText(sheet, at(u"A1"), Notation::A1), u"=SUM(#REF!A1)"_s);
}

TEST_F(SheetSpan, StructuralEditsLeaveTheSpanOnItsCells) {
    formula(u"B2", u"=SUM(Jan:Mar!A1)"_s);
    // Rows inserted on one sheet of the span do not move the span's cells.
    book.applyStructuralEdit(StructuralEdit::insertRows(feb, 1, 2));
    EXPECT_EQ(book.formulaText(sheet, at(u"B2"), Notation::A1), u"=SUM(Jan:Mar!A1)"_s);
    EXPECT_EQ(book.value(sheet, at(u"B2")), Value(4)); // Feb's 2 is in A3 now
    // Its own cell moves, and its relative references are written from there.
    book.applyStructuralEdit(StructuralEdit::insertRows(sheet, 1, 1));
    EXPECT_EQ(book.formulaText(sheet, at(u"B3"), Notation::A1), u"=SUM(Jan:Mar!A1)"_s);
    EXPECT_EQ(book.formulaText(sheet, at(u"B3"), Notation::R1C1), u"=SUM(Jan:Mar!R[-2]C[-1])"_s);
    EXPECT_EQ(book.value(sheet, at(u"B3")), Value(4));
}

TEST_F(SheetSpan, ASpanOfHundredsOfSheetsStillSeesEveryChange) {
    std::vector<SheetId> many;
    for (int i = 1; i <= 300; ++i) {
        many.push_back(book.addSheet(u"S%1"_s.arg(i)));
        put(many.back(), u"A1", 1);
    }
    formula(u"A1", u"=SUM('S1:S300'!A1)"_s); // quoted: S1 reads as a cell
    EXPECT_EQ(value(u"A1"), Value(300));
    put(many[149], u"A1", 101);
    EXPECT_EQ(value(u"A1"), Value(400));
    book.removeSheet(many[299]);
    EXPECT_EQ(value(u"A1"), Value(ErrorValue::Ref));
}

TEST_F(SheetSpan, ACellLinkedAfterTheTabOrderChangedReadsTheSpanAsItIsNow) {
    // Both cells share one record, the second linked after After moved into the span.
    formula(u"A1", u"=SUM(Jan:Mar!$A$1)"_s);
    EXPECT_EQ(value(u"A1"), Value(6));
    book.moveSheet(after, 2);
    formula(u"A2", u"=SUM(Jan:Mar!$A$1)"_s);
    EXPECT_EQ(value(u"A2"), Value(106));
    put(after, u"A1", 200);
    EXPECT_EQ(value(u"A1"), Value(206));
    EXPECT_EQ(value(u"A2"), Value(206));
}
