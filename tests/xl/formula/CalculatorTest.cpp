#include "xl/formula/Calculator.h"

#include "xl/formula/support/WorkbookFixture.h"

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>

using namespace xl;
using namespace xl::formula;
using namespace xl::formula::fixtures;
using namespace Qt::StringLiterals;

namespace {
using Calculation = WorkbookFixture;
} // namespace

TEST_F(Calculation, AValueReadRightAfterAWriteIsCurrent) {
    set(u"A1", 1);
    formula(u"B1", u"=A1*2"_s);
    formula(u"C1", u"=B1+A1"_s);
    EXPECT_EQ(value(u"C1"), Value(3));
    set(u"A1", 5);
    EXPECT_EQ(value(u"C1"), Value(15));
    formula(u"B1", u"=A1*3"_s);
    EXPECT_EQ(value(u"C1"), Value(20));
    set(u"B1", u"x"_s);
    EXPECT_EQ(value(u"C1"), Value(ErrorValue::Value));
}

TEST_F(Calculation, OnlyWhatAReadNeedsIsEvaluated) {
    set(u"A1", 1);
    formula(u"B1", u"=A1+1"_s);
    formula(u"B2", u"=A1+2"_s);
    formula(u"B3", u"=B1+1"_s);
    book.calculator().recalculateAll();
    EXPECT_EQ(book.calculator().dirtyCount(), 0u);
    set(u"A1", 10);
    EXPECT_EQ(book.calculator().dirtyCount(), 3u);
    EXPECT_EQ(value(u"B3"), Value(12));
    EXPECT_TRUE(book.calculator().isDirty(sheet, at(u"B2"))) << "B3 does not need B2";
    EXPECT_FALSE(book.calculator().isDirty(sheet, at(u"B1")));
    book.calculator().recalculateAll();
    EXPECT_EQ(value(u"B2"), Value(12));
}

TEST_F(Calculation, CirclesGiveZeroAndAreReported) {
    formula(u"A1", u"=B1+1"_s);
    formula(u"B1", u"=A1+1"_s);
    formula(u"C1", u"=C1"_s);
    formula(u"D1", u"=SUM(D1:D5)+1"_s);
    formula(u"E1", u"=A1+100"_s); // reads a circle without being part of it
    EXPECT_EQ(value(u"A1"), Value(0));
    EXPECT_EQ(value(u"B1"), Value(0));
    EXPECT_EQ(value(u"C1"), Value(0));
    EXPECT_EQ(value(u"D1"), Value(0));
    EXPECT_EQ(value(u"E1"), Value(100));
    const auto& circular = book.calculator().circularCells();
    EXPECT_EQ(circular.size(), 4u);
    EXPECT_EQ(std::count(circular.begin(), circular.end(), CellKey(sheet, at(u"E1"))), 0);
}

// Under iterative calculation a circle is computed in passes from its last values, up to the
// number of passes, or until no value changes by the maximum change or more; what reads the
// circle takes its final values, and no circle is reported.
TEST_F(Calculation, IterationComputesCirclesInPasses) {
    book.calculator().setIteration({.enabled = true, .maxIterations = 10, .maxChange = 0.001});
    formula(u"A1", u"=A1+1+E1"_s); // never settles: ten passes from blank
    formula(u"B1", u"=C1/2+1"_s);  // settles at 2
    formula(u"C1", u"=B1"_s);
    formula(u"D1", u"=B1*10"_s);
    EXPECT_EQ(value(u"A1"), Value(10));
    EXPECT_NEAR(value(u"B1").number(), 2 - 1.0 / 512, 1e-12); // after ten passes
    EXPECT_EQ(value(u"C1"), value(u"B1"));
    EXPECT_NEAR(value(u"D1").number(), 20 - 10.0 / 512, 1e-9);
    EXPECT_TRUE(book.calculator().circularCells().empty());
    // Computed again, a circle goes on from its last values.
    set(u"E1", 0);
    EXPECT_EQ(value(u"A1"), Value(20));
    // The maximum change ends the passes early: 1, 1.5, 1.75, … until a step is below 0.01.
    book.calculator().setIteration({.enabled = true, .maxIterations = 100, .maxChange = 0.01});
    formula(u"C1", u"=B1+0"_s);
    EXPECT_NEAR(value(u"B1").number(), 2 - 1.0 / 128, 1e-12);
}

TEST_F(Calculation, LongChainsEvaluateWithoutDeepRecursion) {
    set(u"A1", 0);
    for (int row = 2; row <= 5000; ++row)
        ASSERT_FALSE(book.setFormula(sheet, {row, 1}, u"=R[-1]C+1"_s));
    EXPECT_EQ(book.value(sheet, {5000, 1}), Value(4999));
    EXPECT_EQ(book.formulaRecordCount(), 1u) << "one shared record for the filled column";
    set(u"A1", 1);
    EXPECT_EQ(book.value(sheet, {5000, 1}), Value(5000));
}

TEST_F(Calculation, LookupIndexesFollowChangesToTheirRange) {
    for (int row = 1; row <= 1000; ++row) {
        book.setValue(sheet, {row, 1}, row);
        book.setValue(sheet, {row, 2}, u"v%1"_s.arg(row));
    }
    for (int row = 1; row <= 200; ++row)
        ASSERT_FALSE(book.setFormula(sheet, {row, 4}, u"=VLOOKUP(ROW()*5,R1C1:R1000C2,2,FALSE)"_s));
    EXPECT_EQ(book.value(sheet, {7, 4}), Value(u"v35"_s));
    book.calculator().recalculateAll();
    EXPECT_EQ(book.calculator().blockCache().lookupCount(), 1u) << "one index for all 200 lookups";

    set(u"A35", 9999); // the key is gone
    EXPECT_EQ(book.value(sheet, {7, 4}), Value(ErrorValue::NA));
    set(u"A36", 35); // and found again further down
    EXPECT_EQ(book.value(sheet, {7, 4}), Value(u"v36"_s));
    EXPECT_EQ(book.value(sheet, {8, 4}), Value(u"v40"_s));
}

TEST_F(Calculation, LookupsSeeCurrentValuesOfFormulasInTheirRange) {
    set(u"Z1", 100);
    for (int row = 1; row <= 100; ++row)
        ASSERT_FALSE(book.setFormula(sheet, {row, 1}, u"=ROW()+R1C26"_s));
    formula(u"C1", u"=MATCH(150,A1:A100,0)"_s);
    EXPECT_EQ(value(u"C1"), Value(50));
    set(u"Z1", 140);
    EXPECT_EQ(value(u"C1"), Value(10));
}

// A change inside a list that many look-ups read whole walks their readers once until one of
// them is computed again; every read must still see every write.
TEST_F(Calculation, WritesIntoAListManyLookupsReadAreAllSeen) {
    for (int row = 1; row <= 100; ++row) {
        book.setValue(sheet, {row, 1}, row);
        book.setValue(sheet, {row, 2}, row * 10);
    }
    ASSERT_FALSE(book.defineName(u"List"_s, u"=Data!R1C1:R100C2"_s));
    for (int row = 1; row <= 60; ++row)
        ASSERT_FALSE(book.setFormula(sheet, {row, 4}, u"=VLOOKUP(ROW(),List,2,FALSE)"_s));
    formula(u"E1", u"=D2+D3"_s);                                 // reads two look-ups
    formula(u"E2", u"=IF(NOW()>0,D4,0)"_s);                      // a clock formula reading one
    formula(u"E3", u"=SUM(B1:B3)+VLOOKUP(2,A1:B100,2,FALSE)"_s); // the list by reference
    EXPECT_EQ(value(u"D1"), Value(10));
    EXPECT_EQ(value(u"E1"), Value(50));

    set(u"B2", 7); // every reader marked
    set(u"B3", 8); // the list's readers are all dirty: passed over
    EXPECT_EQ(value(u"E1"), Value(15));
    set(u"B2", 70); // E1 and its look-ups were computed between the writes
    EXPECT_EQ(value(u"D3"), Value(8));
    set(u"B3", 80);
    EXPECT_EQ(value(u"E1"), Value(150));
    EXPECT_EQ(value(u"D2"), Value(70));

    book.calculator().recalculateAll();
    set(u"B4", 4);
    set(u"A5", 999); // the key of row 5 gone
    EXPECT_EQ(value(u"E2"), Value(4));
    EXPECT_EQ(value(u"D5"), Value(ErrorValue::NA));
    EXPECT_EQ(value(u"E3"), Value(10 + 70 + 80 + 70));
    set(u"B1", 1);
    EXPECT_EQ(value(u"E3"), Value(1 + 70 + 80 + 70));

    // A look-up written after the list's readers were marked is a reader too.
    set(u"B6", 6);
    ASSERT_FALSE(book.setFormula(sheet, {61, 4}, u"=VLOOKUP(7,List,2,FALSE)"_s));
    EXPECT_EQ(value(u"D61"), Value(70));
    set(u"B7", 77);
    EXPECT_EQ(value(u"D61"), Value(77));
    EXPECT_EQ(value(u"D6"), Value(6));
    EXPECT_EQ(book.calculator().graph().formulaCount(), 64u);
}

// SUMIF and AVERAGEIF take their cells to add up from the given reference's top-left cell in
// their range's size, so a change anywhere in that block, beyond the cell written, reaches them:
// whether the range's size is fixed or, with a mixed reference, grows with the host's row.
TEST_F(Calculation, SumIfCellsToAddUpBeyondTheCellWrittenAreFollowed) {
    for (int row = 1; row <= 11; ++row) {
        book.setValue(sheet, {row, 1}, 1);
        book.setValue(sheet, {row, 2}, row);
    }
    formula(u"D1", u"=SUMIF(A1:A11,1,B1)"_s);
    formula(u"D2", u"=AVERAGEIF(A1:A11,1,B1)"_s);
    formula(u"D3", u"=SUMIF($A$1:$A$11,1,B$1:B3)"_s); // B1:B11 too
    for (int row = 4; row <= 11; ++row) // one shared record reading A$1:A<row>, so B1:B<row>
        ASSERT_FALSE(book.setFormula(sheet, {row, 5}, u"=SUMIF(R1C1:RC1,1,R1C2)"_s));
    EXPECT_EQ(value(u"D1"), Value(66));
    EXPECT_EQ(value(u"D2"), Value(6));
    EXPECT_EQ(value(u"D3"), Value(66));
    EXPECT_EQ(value(u"E4"), Value(10));
    EXPECT_EQ(value(u"E11"), Value(66));

    set(u"B5", 16); // 11 more
    EXPECT_EQ(value(u"D1"), Value(77));
    EXPECT_EQ(value(u"D2"), Value(7));
    EXPECT_EQ(value(u"D3"), Value(77));
    EXPECT_EQ(value(u"E4"), Value(10));
    EXPECT_EQ(value(u"E5"), Value(26));
    EXPECT_EQ(value(u"E11"), Value(77));
    EXPECT_FALSE(book.calculator().isDirty(sheet, at(u"E4"))) << "E4 adds up B1:B4 only";
}

TEST_F(Calculation, NamesAndTheirRedefinitionReachTheirReaders) {
    set(u"A1", 1);
    set(u"A2", 2);
    ASSERT_FALSE(book.defineName(u"Pick"_s, u"=Data!R1C1"_s));
    formula(u"B1", u"=Pick*10"_s);
    EXPECT_EQ(value(u"B1"), Value(10));
    set(u"A1", 3);
    EXPECT_EQ(value(u"B1"), Value(30));
    ASSERT_FALSE(book.defineName(u"Pick"_s, u"=Data!R2C1"_s));
    EXPECT_EQ(value(u"B1"), Value(20));
    ASSERT_FALSE(book.defineName(u"Pick"_s, QString()));
    EXPECT_EQ(value(u"B1"), Value(ErrorValue::Name));
    ASSERT_FALSE(book.defineName(u"Later"_s, u"=Data!R2C1"_s));
    formula(u"B2", u"=Missing+1"_s);
    EXPECT_EQ(value(u"B2"), Value(ErrorValue::Name));
    ASSERT_FALSE(book.defineName(u"Missing"_s, u"=5"_s));
    EXPECT_EQ(value(u"B2"), Value(6)) << "a name defined after its reader";
}

TEST_F(Calculation, ClockFormulasRecalculateOnEveryChange) {
    book.setNow(QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    formula(u"A1", u"=TODAY()"_s);
    formula(u"A2", u"=IF(A1>=45300,\"late\",\"ok\")"_s);
    EXPECT_EQ(value(u"A2"), Value(u"ok"_s));
    book.setNow(QDateTime(QDate(2024, 1, 10), QTime(0, 0)));
    set(u"Z9", 1); // any change
    EXPECT_EQ(value(u"A2"), Value(u"late"_s));
}

// Values a file stored for its formulas are kept (here deliberately other than what the
// formulas compute, to show which are kept) unless the formula is volatile, has none, or reads
// one of those; after that every change reaches its readers as ever.
TEST_F(Calculation, StoredValuesAreKeptUntilWhatTheyReadChanges) {
    book.setNow(QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    set(u"A1", 1);
    ASSERT_FALSE(book.defineName(u"Clock"_s, u"=NOW()"_s));
    ASSERT_FALSE(book.defineName(u"First"_s, u"=Data!R1C1"_s));
    struct Stored {
        const char16_t* cell;
        QString formula;
        std::optional<double> stored; // none: the file gave no value
        double expected;              // right after reading
    };
    const std::vector<Stored> cells{
        {u"B1", u"=A1*2"_s, 20, 20},
        {u"C1", u"=B1+1"_s, 30, 30},
        {u"D1", u"=SUM(B1:C1)"_s, 40, 40},
        {u"E1", u"=First+B1"_s, 50, 50},
        {u"F1", u"=TODAY()-TODAY()+6"_s, 60, 6}, // volatile
        {u"G1", u"=F1+1"_s, 70, 7},              // reads a volatile formula
        {u"H1", u"=Clock*0+8"_s, 80, 8},         // reads a volatile name
        {u"I1", u"=A1+8"_s, std::nullopt, 9},    // no stored value
        {u"J1", u"=SUM(H1:I1)+1"_s, 100, 18},    // reads those through a block
        {u"K1", u"=VLOOKUP(1,A1:J1,10,FALSE)"_s, 110, 18},
    };
    for (const Stored& c : cells)
        formula(c.cell, c.formula);
    for (const Stored& c : cells)
        if (c.stored)
            book.storeResult(sheet, at(c.cell), Value(*c.stored));
    book.calculator().keepStoredValues();
    EXPECT_EQ(book.calculator().dirtyCount(), 6u);
    for (const Stored& c : cells)
        EXPECT_EQ(value(c.cell), Value(c.expected)) << QString::fromUtf16(c.cell).toStdString();

    set(u"A1", 2);
    EXPECT_EQ(value(u"D1"), Value(4 + 5));
    EXPECT_EQ(value(u"E1"), Value(2 + 4));
    EXPECT_EQ(value(u"J1"), Value(8 + 10 + 1));
    ASSERT_FALSE(book.defineName(u"First"_s, u"=Data!R1C3"_s));
    EXPECT_EQ(value(u"E1"), Value(5 + 4));
}

TEST_F(Calculation, ClearingABlockRemovesItsFormulas) {
    set(u"A1", 2);
    formula(u"B1", u"=A1*2"_s);
    formula(u"C1", u"=B1+1"_s);
    EXPECT_EQ(value(u"C1"), Value(5));
    book.clearRange(sheet, {1, 1, 1, 2});
    EXPECT_EQ(value(u"C1"), Value(1));
    EXPECT_FALSE(book.calculator().graph().hasFormula({sheet, at(u"B1")}));
}

TEST_F(Calculation, StructuralEditsKeepFormulasOnTheirCells) {
    set(u"A1", 1);
    set(u"A2", 2);
    set(u"A3", 3);
    formula(u"B1", u"=SUM(A1:A3)"_s);
    formula(u"C5", u"=A3*10"_s);
    ASSERT_FALSE(book.defineName(u"Total"_s, u"=Data!R1C1:R3C1"_s));
    formula(u"D1", u"=SUM(Total)"_s);
    EXPECT_EQ(value(u"D1"), Value(6));

    book.applyStructuralEdit(StructuralEdit::insertRows(sheet, 2, 1));
    EXPECT_EQ(book.formulaText(sheet, at(u"B1"), Notation::A1), u"=SUM(A1:A4)"_s);
    EXPECT_EQ(book.formulaText(sheet, at(u"C6"), Notation::A1), u"=A4*10"_s);
    EXPECT_EQ(value(u"C6"), Value(30));
    set(u"A2", 10);
    EXPECT_EQ(value(u"B1"), Value(16));
    EXPECT_EQ(value(u"D1"), Value(16)) << "the name grew with its range";

    book.applyStructuralEdit(StructuralEdit::deleteRows(sheet, 4, 1));
    EXPECT_EQ(book.formulaText(sheet, at(u"C5"), Notation::A1), u"=#REF!*10"_s);
    EXPECT_EQ(value(u"C5"), Value(ErrorValue::Ref));
    EXPECT_EQ(value(u"B1"), Value(13));
}

// A block like a seating chart's: the remainder cell P20 lies inside the named block it picks
// its total from, and subtracts the counts above it.
TEST_F(Calculation, PickingFromARangeThatHoldsTheFormulaIsNoCircle) {
    ASSERT_FALSE(book.defineName(u"Block"_s, u"=Data!R10C3:R30C20"_s));
    for (int row = 12; row <= 19; ++row)
        book.setValue(sheet, {row, 15}, 1.0);
    book.setValue(sheet, {21, 15}, 10.0);
    formula(u"O20", u"=INDEX(Block,12,13)-SUM(R[-8]C:R[-1]C)"_s, Notation::R1C1);
    formula(u"D1", u"=INDEX(A1:D9,1,1)+ROW(D1)+COLUMN(D1:D3)"_s);
    set(u"A1", 5);
    EXPECT_EQ(value(u"O20"), Value(2));
    EXPECT_EQ(value(u"D1"), Value(10)) << "ROW and COLUMN read no cell of their argument";
    EXPECT_TRUE(book.calculator().circularCells().empty());

    book.setValue(sheet, {21, 15}, 12.0);
    EXPECT_EQ(value(u"O20"), Value(4)) << "a change in the picked cell reaches the formula";
    formula(u"O21", u"=7+SUM(Block)*0"_s);
    EXPECT_EQ(value(u"O20"), Value(0)) << "the picked cell reads the whole block: a circle";
    EXPECT_EQ(value(u"O21"), Value(0));
}

TEST_F(Calculation, APickedCellThatIsBeingComputedClosesACircle) {
    struct Circle {
        std::vector<std::pair<QStringView, QString>> formulas;
        std::vector<QStringView> circular;
    };
    const std::vector<Circle> circles{
        {{{u"A1", u"=INDEX(A1:A3,1)+5"_s}}, {u"A1"}},
        {{{u"A1", u"=INDEX(B1:B2,1)+5"_s}, {u"B1", u"=A1+1"_s}}, {u"A1", u"B1"}},
        {{{u"A1", u"=INDEX(B1:B2,2)+5"_s}, {u"B2", u"=SUM(A1:A2)"_s}}, {u"A1", u"B2"}},
        {{{u"A1", u"=INDEX(B1:B2,1)+5"_s}, {u"B1", u"=INDEX(A1:A2,1)"_s}}, {u"A1", u"B1"}},
    };
    const auto sorted = [](std::vector<CellKey> cells) {
        std::sort(cells.begin(), cells.end(), [](const CellKey& a, const CellKey& b) {
            return std::tie(a.row, a.column) < std::tie(b.row, b.column);
        });
        return cells;
    };
    for (const Circle& circle : circles) {
        SCOPED_TRACE(circle.formulas.front().second.toStdString());
        MemoryWorkbook fresh;
        const SheetId data = fresh.addSheet(u"Data"_s);
        for (const auto& [cell, text] : circle.formulas)
            ASSERT_FALSE(fresh.setFormula(data, at(cell), text, Notation::A1));
        for (const auto& [cell, text] : circle.formulas)
            EXPECT_EQ(fresh.value(data, at(cell)), Value(0)) << cell.toString().toStdString();
        std::vector<CellKey> expected;
        for (QStringView cell : circle.circular)
            expected.emplace_back(data, at(cell));
        EXPECT_EQ(sorted(fresh.calculator().circularCells()), sorted(expected));
    }
}

// Picked cells computed one inside another: column A's first `lead` cells each pick the next,
// then `circle` cells pick one another round. The circle is closed wherever it starts, a few
// computations deep or many (the cells being computed are searched in place up to a depth, by a
// hash below it); it gives 0 and is reported, and each cell leading to it counts on from it.
TEST_F(Calculation, ACircleOfPickedCellsIsClosedAtAnyDepth) {
    struct Chain {
        int lead;
        int circle;
    };
    for (const Chain chain : {Chain{0, 3}, Chain{0, 12}, Chain{7, 3}, Chain{8, 1}, Chain{9, 2}}) {
        SCOPED_TRACE(testing::Message() << "lead " << chain.lead << ", circle " << chain.circle);
        MemoryWorkbook fresh;
        const SheetId data = fresh.addSheet(u"Data"_s);
        const int last = chain.lead + chain.circle;
        for (int row = 1; row <= last; ++row) {
            const int picked = row < last ? row + 1 : chain.lead + 1;
            ASSERT_FALSE(fresh.setFormula(data, {row, 1},
                                          u"=INDEX(A%1:A%2,1)+1"_s.arg(picked).arg(picked + 1),
                                          Notation::A1));
        }
        EXPECT_EQ(fresh.value(data, {1, 1}), Value(double(chain.lead)));
        std::vector<CellKey> expected;
        for (int row = 1; row <= last; ++row) {
            EXPECT_EQ(fresh.value(data, {row, 1}),
                      Value(double(row <= chain.lead ? chain.lead - row + 1 : 0)))
                << "row " << row;
            if (row > chain.lead)
                expected.emplace_back(data, CellPos{row, 1});
        }
        std::vector<CellKey> circular = fresh.calculator().circularCells();
        std::sort(circular.begin(), circular.end(),
                  [](const CellKey& a, const CellKey& b) { return a.row < b.row; });
        EXPECT_EQ(circular, expected);
    }
}

// A block read as an array (SUMPRODUCT over a list) is kept between evaluations: a change of any
// of its cells, and a formula of it computing anew, read it again.
TEST_F(Calculation, ABlockReadAsAnArrayIsReadAgainOnceOneOfItsCellsChanges) {
    for (int row = 1; row <= 40; ++row) {
        set(u"A%1"_s.arg(row), row % 3);
        set(u"B%1"_s.arg(row), row % 2 ? u"子"_s : u""_s);
    }
    formula(u"C1", u"=SUMPRODUCT((A1:A40=1)*(B1:B40=\"\"))"_s);
    formula(u"C2", u"=SUMPRODUCT((A1:A40=2)*(B1:B40<>\"\"))"_s);
    formula(u"A41", u"=C1"_s);
    formula(u"C3", u"=SUMPRODUCT((A1:A41>6)*1)"_s);
    EXPECT_EQ(value(u"C1"), Value(7));
    EXPECT_EQ(value(u"C2"), Value(6));
    EXPECT_EQ(value(u"C3"), Value(1));
    set(u"A2", 1); // its B is empty
    EXPECT_EQ(value(u"C1"), Value(8));
    EXPECT_EQ(value(u"C2"), Value(6));
    set(u"B4", u"子"_s);
    EXPECT_EQ(value(u"C1"), Value(7));
    set(u"A10", 5); // A41 computes anew inside the block C3 reads
    EXPECT_EQ(value(u"C3"), Value(0));
}

// A look-up links only its table's searched column and the column its result comes from. Random
// writes into every column of the table (keys, values, and formulas computing from other cells)
// must still reach exactly the look-ups whose values they change: each read is compared with the
// table searched by hand.
TEST_F(Calculation, LookupsFollowEveryWriteIntoTheColumnsTheyRead) {
    constexpr int kRows = 30;
    std::mt19937 random(23);
    const auto pick = [&random](int n) {
        return int(std::uniform_int_distribution<int>(1, n)(random));
    };
    ASSERT_FALSE(book.defineName(u"Table"_s, u"=Data!R1C1:R30C4"_s));
    for (int row = 1; row <= kRows; ++row) {
        book.setValue(sheet, {row, 1}, row);
        book.setValue(sheet, {row, 2}, row * 10);
        ASSERT_FALSE(book.setFormula(sheet, {row, 3}, u"=RC[-1]+RC6"_s, Notation::R1C1));
        book.setValue(sheet, {row, 4}, u"d%1"_s.arg(row));
    }
    // Look-ups of keys 1…12 into columns 2…4, by reference and by name.
    for (int key = 1; key <= 12; ++key) {
        for (int column = 2; column <= 4; ++column) {
            const QString table = key % 2 ? u"Table"_s : u"R1C1:R30C4"_s;
            ASSERT_FALSE(book.setFormula(
                sheet, {key, 7 + column},
                u"=VLOOKUP(%1,%2,%3,FALSE)"_s.arg(key).arg(table).arg(column), Notation::R1C1));
        }
    }
    const auto expected = [&](int key, int column) -> Value {
        for (int row = 1; row <= kRows; ++row) {
            if (sameValue(book.value(sheet, {row, 1}), Value(key)))
                return book.value(sheet, {row, column});
        }
        return ErrorValue::NA;
    };
    for (int step = 0; step < 400; ++step) {
        const int row = pick(kRows);
        switch (pick(5)) {
        case 1:
            book.setValue(sheet, {row, 1}, pick(15));
            break; // a key moved or duplicated
        case 2:
            book.setValue(sheet, {row, 2}, pick(1000));
            break;
        case 3:
            book.setValue(sheet, {row, 6}, pick(9));
            break; // what column 3 computes from
        case 4:
            book.setValue(sheet, {row, 4}, u"e%1"_s.arg(pick(99)));
            break;
        case 5:
            ASSERT_FALSE(book.setFormula(sheet, {row, 3}, u"=RC[-1]*2+RC6"_s, Notation::R1C1));
            break;
        }
        if (step % 3)
            continue; // several writes between reads
        for (int key = 1; key <= 12; ++key) {
            for (int column = 2; column <= 4; ++column) {
                ASSERT_TRUE(sameValue(book.value(sheet, {key, 7 + column}), expected(key, column)))
                    << "step " << step << ", key " << key << ", column " << column;
            }
        }
    }
}

// INDEX with a literal row and column links the one cell it names. Random writes into the range
// (values, and formulas computing from other cells of it and from outside), and the range's name
// moved to other cells, must still reach exactly the INDEXes whose values they change: each read
// is compared with the cell read by hand.
TEST_F(Calculation, IndexesOfLiteralsFollowEveryWriteAndTheirRangesName) {
    constexpr int kRows = 12;
    constexpr int kColumns = 4;
    std::mt19937 random(29);
    const auto pick = [&random](int n) {
        return int(std::uniform_int_distribution<int>(1, n)(random));
    };
    int top = 1; // the range's name moves between rows 1 and 3
    const auto nameRange = [&] {
        return book.defineName(u"Block"_s,
                               u"=Data!R%1C1:R%2C%3"_s.arg(top).arg(top + kRows - 1).arg(kColumns));
    };
    ASSERT_FALSE(nameRange());
    for (int row = 1; row <= kRows + 2; ++row)
        for (int column = 1; column <= kColumns; ++column)
            book.setValue(sheet, {row, column}, row * 10 + column);
    // Every cell of the range, through the name and through a reference, in three forms.
    struct Reader {
        CellPos at;
        int row, column;
        bool byName;
    };
    std::vector<Reader> readers;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const bool byName = (row + column) % 2 == 0;
            const QString range = byName ? u"Block"_s : u"R1C1:R12C4"_s;
            const QString forms[] = {u"=INDEX(%1,%2,%3)"_s,
                                     u"=IF(ISERROR(INDEX(%1,%2,%3)),\"\",INDEX(%1,%2,%3))"_s,
                                     u"=INDEX((%1),%2,%3)&\"\""_s};
            const CellPos at{row, 10 + column};
            ASSERT_FALSE(book.setFormula(
                sheet, at, forms[(row * kColumns + column) % 3].arg(range).arg(row).arg(column)));
            readers.push_back({at, row, column, byName});
        }
    }
    const auto expected = [&](const Reader& r) -> Value {
        const Value v = book.value(sheet, {(r.byName ? top : 1) + r.row - 1, r.column});
        return v.isEmpty() ? Value(0.0) : v;
    };
    const auto same = [](const Value& read, const Value& cell) {
        return sameValue(read, cell) || (read.isText() && read.text() == cell.toString());
    };
    for (int step = 0; step < 400; ++step) {
        const CellPos cell{pick(kRows + 2), pick(kColumns)};
        switch (pick(5)) {
        case 1:
        case 2:
            book.setValue(sheet, cell, pick(1000));
            break;
        case 3: // a formula of the range reading another of its cells, or a cell outside it
            ASSERT_FALSE(book.setFormula(sheet, cell,
                                         pick(2) == 1
                                             ? u"=R%1C%2+1"_s.arg(pick(kRows)).arg(pick(kColumns))
                                             : u"=R20C1*2"_s));
            break;
        case 4:
            book.setValue(sheet, {20, 1}, pick(50));
            break;
        case 5:
            top = pick(3);
            ASSERT_FALSE(nameRange());
            break;
        }
        if (step % 3)
            continue; // several writes between reads
        for (const Reader& r : readers) {
            const Value read = book.value(sheet, r.at);
            ASSERT_TRUE(same(read, expected(r)))
                << "step " << step << ", row " << r.row << ", column " << r.column << ": "
                << read.toString().toStdString() << " for " << expected(r).toString().toStdString();
        }
    }
}
