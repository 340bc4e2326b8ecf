#include "xl/formula/DependencyGraph.h"

#include "xl/formula/Parser.h"
#include "xl/formula/support/FixedSheets.h"
#include "xl/formula/support/WorkbookFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace xl;
using namespace xl::formula;
using namespace xl::formula::fixtures;
using namespace Qt::StringLiterals;

namespace {

constexpr SheetId kSheet = 1;
constexpr SheetId kOther = 2;

// Workbook-level names only, kept as compiled definitions.
class Names : public NameResolver {
public:
    FormulaPtr definedName(QStringView name, SheetId, SheetId) const override {
        const auto it = names_.find(nameKey(name));
        return it == names_.end() ? nullptr : it->second;
    }
    void define(const QString& name, FormulaPtr definition) {
        names_[nameKey(name)] = std::move(definition);
    }

private:
    std::map<QString, FormulaPtr> names_;
};

class DependencyTracking : public ::testing::Test {
protected:
    FormulaPtr compile(const QString& text, CellPos host, Notation notation = Notation::A1) {
        static const FixedSheets sheets{{kSheet, u"Sheet1"_s}, {kOther, u"Sheet2"_s}};
        auto f = parseFormula(text, {notation, host, &sheets});
        EXPECT_TRUE(f) << text.toStdString();
        return std::make_shared<const Formula>(f.value_or(Formula{}));
    }
    CellKey key(QStringView a1) { return {kSheet, at(a1)}; }
    void put(QStringView a1, const QString& formula) {
        graph.setFormula(key(a1), compile(formula, at(a1)));
    }
    void cleanAll() {
        for (const CellKey& c : graph.dirtyCells())
            graph.markClean(c);
    }
    std::vector<CellKey> dirty() {
        auto cells = graph.dirtyCells();
        std::sort(cells.begin(), cells.end(), [](const CellKey& a, const CellKey& b) {
            return std::tie(a.row, a.column) < std::tie(b.row, b.column);
        });
        return cells;
    }
    std::vector<CellKey> keys(std::initializer_list<QStringView> a1s) {
        std::vector<CellKey> out;
        for (QStringView a1 : a1s)
            out.push_back(key(a1));
        return out;
    }

    // A formula and the cells whose change must reach it, and must not.
    struct ReachCase {
        QString formula;
        std::vector<QString> reaching;
        std::vector<QString> notReaching;
    };
    // Puts the formula alone in G1 and changes each cell of `c` in turn.
    void expectReachedOnlyBy(const ReachCase& c) {
        SCOPED_TRACE(c.formula.toStdString());
        graph.clear();
        put(u"G1", c.formula);
        for (const auto& [cells, reached] :
             {std::pair{&c.reaching, true}, std::pair{&c.notReaching, false}}) {
            for (const QString& cell : *cells) {
                cleanAll();
                graph.cellChanged(key(cell));
                EXPECT_EQ(graph.isDirty(key(u"G1")), reached) << cell.toStdString();
            }
        }
    }

    Names names;
    DependencyGraph graph{names};
};

} // namespace

TEST_F(DependencyTracking, AChangeDirtiesExactlyItsTransitiveDependents) {
    names.define(u"Rate"_s, compile(u"=Sheet1!$A$1"_s, {1, 1}));
    put(u"B1", u"=A1+1"_s);
    put(u"C1", u"=B1*2"_s);
    put(u"D1", u"=A2"_s);
    put(u"E1", u"=SUM(C1:C3)"_s);
    put(u"F1", u"=Rate"_s);
    put(u"G1", u"=F1&D1"_s);
    cleanAll();
    graph.cellChanged(key(u"A1"));
    EXPECT_EQ(dirty(), keys({u"B1", u"C1", u"E1", u"F1", u"G1"}));
    cleanAll();
    graph.cellChanged(key(u"A3"));
    EXPECT_TRUE(dirty().empty());
    graph.cellChanged(key(u"C3"));
    EXPECT_EQ(dirty(), keys({u"E1"}));
}

TEST_F(DependencyTracking, DirtyCellsComeInTheOrderTheirFormulasWereSetFewOrMany) {
    // 300 formulas on two sheets, set in an order that is neither by row nor by column; every
    // fiftieth reads A1. Few dirty among many are found through the index of dirty cells, many by
    // a walk over every formula: both list them as the formulas were set.
    std::vector<CellKey> set, readersOfA1;
    for (int i = 0; i < 300; ++i) {
        const CellKey cell{i % 3 ? kSheet : kOther, {(i * 37) % 101 + 2, (i * 7) % 13 + 2}};
        if (std::find(set.begin(), set.end(), cell) != set.end())
            continue;
        const bool readsA1 = i % 50 == 0;
        graph.setFormula(cell,
                         compile(readsA1 ? u"=Sheet1!A1+1"_s : u"=Sheet1!A2+1"_s, cell.pos()));
        set.push_back(cell);
        if (readsA1)
            readersOfA1.push_back(cell);
    }
    cleanAll();
    graph.cellChanged(key(u"A1"));
    ASSERT_LT(readersOfA1.size() * 16, set.size());
    EXPECT_EQ(graph.dirtyCells(), readersOfA1);
    graph.markAllDirty();
    EXPECT_EQ(graph.dirtyCells(), set);
}

TEST_F(DependencyTracking, RangeDependenciesFindOnlyTheRangesHoldingTheChange) {
    // Many overlapping small ranges, one large one and a whole column.
    const FormulaPtr eightAbove =
        compile(u"=SUM(R[-8]C[-2]:R[-1]C[-2])"_s, {10, 3}, Notation::R1C1);
    for (int row = 10; row <= 2000; ++row)
        graph.setFormula({kSheet, {row, 3}}, eightAbove);
    put(u"D1", u"=SUM(A1:B5000)"_s);
    put(u"E1", u"=COUNTA(A:A)"_s);
    cleanAll();
    graph.cellChanged(key(u"A100"));
    // The sums of rows 101…108 read A100, and so do the block and the column.
    std::vector<CellKey> expected = keys({u"D1", u"E1"});
    for (int row = 101; row <= 108; ++row)
        expected.push_back({kSheet, {row, 3}});
    std::sort(expected.begin(), expected.end(), [](const CellKey& a, const CellKey& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    EXPECT_EQ(dirty(), expected);
    cleanAll();
    graph.cellChanged(key(u"B6000"));
    EXPECT_TRUE(dirty().empty());
}

TEST_F(DependencyTracking, NamesAreFollowedAndRedefinitionsRewireTheirReaders) {
    names.define(u"Target"_s, compile(u"=Sheet1!$A$5"_s, {1, 1}));
    names.define(u"Outer"_s, compile(u"=Target*2"_s, {1, 1}));
    put(u"B1", u"=Outer"_s);
    cleanAll();
    graph.cellChanged(key(u"A5"));
    EXPECT_EQ(dirty(), keys({u"B1"}));
    cleanAll();
    names.define(u"Target"_s, compile(u"=Sheet1!$A$6"_s, {1, 1}));
    graph.nameChanged(u"TARGET");
    EXPECT_EQ(dirty(), keys({u"B1"})) << "a reader of a redefined name must be recomputed";
    cleanAll();
    graph.cellChanged(key(u"A5"));
    EXPECT_TRUE(dirty().empty());
    graph.cellChanged(key(u"A6"));
    EXPECT_EQ(dirty(), keys({u"B1"}));
}

TEST_F(DependencyTracking, EvaluationOrderPutsPrecedentsFirstAndMarksCircles) {
    put(u"B1", u"=A1"_s);
    put(u"C1", u"=B1+SUM(B1:B2)"_s);
    put(u"D1", u"=C1"_s);
    const auto order = graph.evaluationOrder(key(u"D1"));
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].cell, key(u"B1"));
    EXPECT_EQ(order[1].cell, key(u"C1"));
    EXPECT_EQ(order[2].cell, key(u"D1"));
    EXPECT_FALSE(order[0].circular || order[1].circular || order[2].circular);

    put(u"F1", u"=G1+1"_s);
    put(u"G1", u"=H1+F1"_s);
    put(u"H1", u"=1"_s);
    put(u"A9", u"=SUM(A1:A10)"_s); // reads itself
    const auto circle = graph.evaluationOrder(key(u"F1"));
    ASSERT_EQ(circle.size(), 3u);
    EXPECT_EQ(circle[0].cell, key(u"H1"));
    EXPECT_FALSE(circle[0].circular);
    EXPECT_TRUE(circle[1].circular && circle[2].circular);
    const auto self = graph.evaluationOrder(key(u"A9"));
    ASSERT_EQ(self.size(), 1u);
    EXPECT_TRUE(self[0].circular);
}

// Many formulas reading one block with formulas in it (lookups into a list): the block's formulas
// come once, before every reader; a formula inside a block it reads is circular, its readers not.
TEST_F(DependencyTracking, ABlockReadByManyFormulasIsOrderedOnceBeforeThem) {
    const int listRows = 200, readers = 300;
    const FormulaPtr itemOfRow = compile(u"=RC[-1]*2"_s, {1, 2}, Notation::R1C1);
    for (int row = 1; row <= listRows; ++row)
        graph.setFormula({kSheet, {row, 2}}, itemOfRow);
    const FormulaPtr lookup =
        compile(u"=VLOOKUP(RC[-1],R1C1:R200C2,2,FALSE)"_s, {1, 5}, Notation::R1C1);
    std::vector<CellKey> all;
    for (int row = 1; row <= readers; ++row) {
        graph.setFormula({kSheet, {row, 5}}, lookup);
        all.push_back({kSheet, {row, 5}});
    }
    const auto order = graph.evaluationOrder(all);
    ASSERT_EQ(order.size(), std::size_t(listRows + readers));
    for (int i = 0; i < listRows; ++i)
        EXPECT_EQ(order[std::size_t(i)].cell.column, 2) << i;
    EXPECT_TRUE(std::none_of(order.begin(), order.end(), [](const auto& s) { return s.circular; }));

    put(u"B7", u"=SUM(B1:B200)"_s); // inside the block the lookups read
    const auto circle = graph.evaluationOrder(key(u"E1"));
    const auto b7 = std::find_if(circle.begin(), circle.end(),
                                 [&](const auto& s) { return s.cell == key(u"B7"); });
    ASSERT_NE(b7, circle.end());
    EXPECT_TRUE(b7->circular);
    EXPECT_EQ(circle.back().cell, key(u"E1"));
    EXPECT_FALSE(circle.back().circular);
}

TEST_F(DependencyTracking, LongChainsAreOrderedWithoutRecursion) {
    const int length = 20000;
    const FormulaPtr previousPlusOne = compile(u"=R[-1]C+1"_s, {2, 1}, Notation::R1C1);
    for (int row = 2; row <= length; ++row)
        graph.setFormula({kSheet, {row, 1}}, previousPlusOne);
    const auto order = graph.evaluationOrder({kSheet, {length, 1}});
    ASSERT_EQ(order.size(), std::size_t(length - 1));
    EXPECT_EQ(order.front().cell, (CellKey{kSheet, {2, 1}}));
    EXPECT_EQ(order.back().cell, (CellKey{kSheet, {length, 1}}));
}

TEST_F(DependencyTracking, RemovingFormulasAndSheetsUnwiresThem) {
    put(u"B1", u"=A1"_s);
    put(u"C1", u"=B1"_s);
    cleanAll();
    graph.cellChanged(key(u"B1")); // B1 becomes a constant
    EXPECT_FALSE(graph.hasFormula(key(u"B1")));
    EXPECT_EQ(dirty(), keys({u"C1"}));
    cleanAll();
    graph.cellChanged(key(u"A1"));
    EXPECT_TRUE(dirty().empty());

    graph.setFormula({kOther, {1, 1}}, compile(u"=Sheet1!A1+A1"_s, {1, 1}));
    graph.setFormula({kOther, {2, 1}}, compile(u"=B5"_s, {2, 1}));
    cleanAll();
    graph.sheetRemoved(kSheet);
    EXPECT_EQ(graph.formulaCount(), 2u) << "the removed sheet's formulas are forgotten";
    EXPECT_EQ(dirty(), (std::vector<CellKey>{{kOther, {1, 1}}})) << "its readers must recompute";
}

TEST_F(DependencyTracking, RewritingABlockWiresAndDirtiesAsSettingEachFormulaDoes) {
    // The block A1:C4 is rewritten at once (as a sort does) in `graph`, and cleared and given
    // its formulas one by one in `oneByOne`; both must read and dirty the same afterwards.
    DependencyGraph oneByOne{names};
    // Records as a filled column shares them: relative to whichever cell holds them.
    const FormulaPtr twice = compile(u"=RC[-2]*2"_s, {1, 3}, Notation::R1C1),
                     thrice = compile(u"=RC[-2]*3"_s, {1, 3}, Notation::R1C1),
                     rowBelow = compile(u"=R[1]C[-1]"_s, {2, 2}, Notation::R1C1),
                     countInBlock =
                         compile(u"=COUNTIF(R1C1:R4C1,RC[-1])"_s, {4, 2}, Notation::R1C1);
    const auto setBoth = [&](const CellKey& cell, const FormulaPtr& f) {
        graph.setFormula(cell, f);
        oneByOne.setFormula(cell, f);
    };
    for (int row = 1; row <= 4; ++row)
        setBoth({kSheet, {row, 3}}, twice);
    setBoth(key(u"B2"), rowBelow);
    setBoth(key(u"B4"), countInBlock);
    setBoth(key(u"E1"), compile(u"=VLOOKUP(1,A1:C4,3,FALSE)"_s, at(u"E1")));
    setBoth(key(u"E2"), compile(u"=E1+1"_s, at(u"E2")));
    setBoth(key(u"E3"), compile(u"=C2"_s, at(u"E3")));
    setBoth(key(u"E4"), compile(u"=NOW()"_s, at(u"E4")));
    setBoth(key(u"E5"), compile(u"=A10"_s, at(u"E5")));
    setBoth(key(u"E6"), compile(u"=B1"_s, at(u"E6")));
    setBoth({kOther, {1, 1}}, compile(u"=Sheet1!B3+1"_s, {1, 1}));
    const auto cleanBoth = [&] {
        cleanAll();
        for (const CellKey& c : oneByOne.dirtyCells())
            oneByOne.markClean(c);
    };
    cleanBoth();

    // Column C keeps its record but in C4; B2's formula moves to B3, B4's to B1.
    const Rect block{1, 1, 4, 3};
    const std::vector<DependencyGraph::PlacedFormula> after = {
        {{1, 2}, countInBlock}, {{1, 3}, twice}, {{2, 3}, twice},
        {{3, 2}, rowBelow},     {{3, 3}, twice}, {{4, 3}, thrice}};
    graph.blockRewritten(kSheet, block, after);
    oneByOne.rangeChanged(kSheet, block);
    for (const auto& [cell, formula] : after)
        oneByOne.setFormula({kSheet, cell}, formula);

    const auto sorted = [](std::vector<CellKey> cells) {
        std::sort(cells.begin(), cells.end(), [](const CellKey& a, const CellKey& b) {
            return std::tie(a.sheet, a.row, a.column) < std::tie(b.sheet, b.row, b.column);
        });
        return cells;
    };
    EXPECT_EQ(graph.formulaCount(), oneByOne.formulaCount());
    EXPECT_EQ(sorted(graph.dirtyCells()), sorted(oneByOne.dirtyCells()));
    EXPECT_FALSE(graph.isDirty(key(u"E5"))) << "nothing it reads moved";
    EXPECT_FALSE(graph.hasFormula(key(u"B2")) || graph.hasFormula(key(u"B4")));
    // Each cell of the sheet's corner changed on its own reaches the same formulas.
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 6; ++column) {
            const CellKey cell{kSheet, {row, column}};
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            EXPECT_EQ(graph.directDependents(cell), oneByOne.directDependents(cell));
            if (graph.hasFormula(cell))
                continue;
            cleanBoth();
            graph.cellChanged(cell);
            oneByOne.cellChanged(cell);
            EXPECT_EQ(sorted(graph.dirtyCells()), sorted(oneByOne.dirtyCells()));
        }
}

// A clear while cleared formulas are kept, then some of them written again: every formula is
// reached by what it reads now, exactly as had the clear forgotten them and the writes linked them
// anew; a kept formula neither is dirty nor is reached while it is out of its cell.
TEST_F(DependencyTracking, ClearedFormulasKeptAreReachedAsIfLinkedAnew) {
    names.define(u"Target"_s, compile(u"=Sheet1!$A$5"_s, {1, 1}));
    const auto record = [&](QStringView a1, const QString& text) {
        return std::pair{key(a1), compile(text, at(a1))};
    };
    const auto same = record(u"B1", u"=A1+1"_s);        // written again as it was
    const auto reader = record(u"C1", u"=B1*2"_s);      // reads the one above, written again
    const auto named = record(u"D1", u"=Target+1"_s);   // its name changes while it is cleared
    const auto block = record(u"E1", u"=SUM(A2:A4)"_s); // reads a block, written again
    const auto replaced = record(u"F1", u"=A7"_s);      // another record written in its place
    const auto gone = record(u"G1", u"=A8"_s);          // never written again
    for (const auto& [cell, formula] : {same, reader, named, block, replaced, gone})
        graph.setFormula(cell, formula);
    put(u"H1", u"=F1+G1"_s); // outside the clear
    cleanAll();

    graph.keepClearedFormulas(true);
    graph.rangeChanged(kSheet, Rect{1, 2, 1, 7}); // B1:G1
    EXPECT_EQ(dirty(), keys({u"H1"})) << "the kept formulas are not dirty, their reader is";
    EXPECT_EQ(graph.formulaCount(), 1u);
    cleanAll();
    graph.cellChanged(key(u"A1"));
    graph.cellChanged(key(u"A3"));
    EXPECT_TRUE(dirty().empty()) << "a kept formula is reached by nothing";
    names.define(u"Target"_s, compile(u"=Sheet1!$A$6"_s, {1, 1}));
    graph.nameChanged(u"Target");
    for (const auto& [cell, formula] : {same, reader, named, block})
        graph.setFormula(cell, formula);
    graph.setFormula(replaced.first, compile(u"=A9"_s, at(u"F1")));
    graph.keepClearedFormulas(false);
    EXPECT_EQ(graph.formulaCount(), 6u);

    const struct {
        const char* changed;
        std::vector<CellKey> reached;
    } cases[] = {
        {"A1", keys({u"B1", u"C1"})},
        {"A3", keys({u"E1"})},
        {"A6", keys({u"D1"})},
        {"A5", {}}, // the name's old cell
        {"A9", keys({u"F1", u"H1"})},
        {"A7", {}}, // the replaced record's cell
        {"A8", {}}, // the formula never written again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changed);
        cleanAll();
        graph.cellChanged(key(QString::fromLatin1(c.changed)));
        EXPECT_EQ(dirty(), c.reached);
    }
    // The dropped formula's cell takes a formula as any cell does.
    graph.setFormula(gone.first, compile(u"=A10"_s, at(u"G1")));
    cleanAll();
    graph.cellChanged(key(u"A10"));
    EXPECT_EQ(dirty(), keys({u"G1", u"H1"}));
}

// A kept formula taken back leaves its readers as the change that kept it marked them, dirty,
// unless one was computed since: then it is marked again, also where another change kept
// formulas after that computation.
TEST_F(DependencyTracking, AFormulaTakenBackMarksAgainAReaderComputedSinceItWasKept) {
    for (const bool keptAgainAfter : {false, true}) {
        SCOPED_TRACE(keptAgainAfter ? "formulas kept again after the reader was computed" : "");
        graph.clear();
        const FormulaPtr kept = compile(u"=A1+1"_s, at(u"B1"));
        graph.setFormula(key(u"B1"), kept);
        put(u"C1", u"=A2+1"_s);
        put(u"H1", u"=B1*2"_s);
        put(u"H2", u"=A3"_s);
        cleanAll();
        graph.keepClearedFormulas(true);
        graph.rangeChanged(kSheet, Rect::cell(1, 2)); // B1
        EXPECT_EQ(dirty(), keys({u"H1"}));
        graph.markClean(key(u"H1")); // computed while B1 holds nothing
        if (keptAgainAfter)
            graph.rangeChanged(kSheet, Rect::cell(1, 3)); // C1
        graph.setFormula(key(u"B1"), kept);
        EXPECT_EQ(dirty(), keys({u"B1", u"H1"}));
        graph.keepClearedFormulas(false);
    }
}

TEST_F(DependencyTracking, AReaderJoiningABlockWhoseReadersAreAllDirtyIsStillReached) {
    put(u"B1", u"=SUM(A1:A3)"_s);
    cleanAll();
    graph.cellChanged(key(u"A1")); // B1 dirty: the block's readers are all dirty
    put(u"B2", u"=SUM(A1:A3)+1"_s);
    put(u"B3", u"=A2+B2"_s);
    EXPECT_EQ(dirty(), keys({u"B1", u"B2", u"B3"}));
    graph.markClean(key(u"B2"));
    graph.markClean(key(u"B3"));
    graph.cellChanged(key(u"A2"));
    EXPECT_EQ(dirty(), keys({u"B1", u"B2", u"B3"})) << "B2 joined while the others were dirty";
    cleanAll();
    graph.cellChanged(key(u"A3"));
    EXPECT_EQ(dirty(), keys({u"B1", u"B2", u"B3"}));
}

TEST_F(DependencyTracking, ARecordSharedByManyCellsReadsAtEachCellItsOwnCells) {
    // One record down two columns of two sheets, reading the cell to its left (directly and
    // through a name relative to the cell that uses it), the block above it on its own sheet and
    // a fixed cell of the other sheet.
    names.define(u"Left"_s, compile(u"=RC[-2]"_s, {1, 1}, Notation::R1C1));
    const FormulaPtr shared =
        compile(u"=RC[-1]+Left+SUM(R1C1:R[-1]C1)+Sheet2!R1C5"_s, {2, 3}, Notation::R1C1);
    for (const SheetId sheet : {kSheet, kOther})
        for (int row = 2; row <= 400; ++row)
            graph.setFormula({sheet, {row, 3}}, shared);
    cleanAll();
    const auto dirtyAfter = [&](const CellKey& changed) {
        cleanAll();
        graph.cellChanged(changed);
        return graph.dirtyCells().size();
    };
    for (const SheetId sheet : {kSheet, kOther})
        for (const int row : {2, 57, 400}) {
            SCOPED_TRACE(testing::Message() << "sheet " << sheet << ", row " << row);
            EXPECT_EQ(graph.directDependents({sheet, {row, 2}}),
                      std::vector<CellKey>{CellKey(sheet, {row, 3})});
            // The name's cell: the host's row, two columns to the left.
            EXPECT_EQ(graph.directDependents({sheet, {row, 1}}).front(), CellKey(sheet, {row, 3}));
            // A1 of a row is in the blocks of every row below it, and read through the name
            // by the formula on its own row.
            EXPECT_EQ(dirtyAfter({sheet, {row, 1}}), std::size_t(400 - row + 1));
        }
    EXPECT_EQ(dirtyAfter({kOther, {1, 5}}), std::size_t(2 * 399));
    EXPECT_EQ(dirtyAfter({kSheet, {1, 5}}), 0u);
}

TEST_F(DependencyTracking, CellsLinkedAfterANameChangesFollowItsNewDefinition) {
    const FormulaPtr readsTarget = compile(u"=Target+1"_s, {1, 2});
    // Used before it is defined, then defined, then redefined: each cell linked at any time
    // reads what the name refers to now.
    graph.setFormula(key(u"B1"), readsTarget);
    names.define(u"Target"_s, compile(u"=Sheet1!$A$5"_s, {1, 1}));
    graph.nameChanged(u"Target");
    graph.setFormula(key(u"B2"), readsTarget);
    cleanAll();
    graph.cellChanged(key(u"A5"));
    EXPECT_EQ(dirty(), keys({u"B1", u"B2"}));
    names.define(u"Target"_s, compile(u"=Sheet1!$A$6"_s, {1, 1}));
    graph.namesChanged({u"Target"_s});
    graph.setFormula(key(u"B3"), readsTarget);
    cleanAll();
    graph.cellChanged(key(u"A5"));
    EXPECT_TRUE(dirty().empty());
    graph.cellChanged(key(u"A6"));
    EXPECT_EQ(dirty(), keys({u"B1", u"B2", u"B3"}));
}

// The patterns kept for records no cell holds any longer (a block cleared and written again) stay
// while names they never read change, and are dropped when one they read does, however it is
// spelled, through another name or before it was defined; through each of the three calls.
TEST_F(DependencyTracking, AFormulaWrittenAgainAfterANameItReadsChangedFollowsTheNewDefinition) {
    enum class Call { One, Several, Local };
    struct Case {
        const char* what;
        QString formula;
        QString changed; // the name redefined while the formula is away, as the change names it
        Call call;
    };
    const Case cases[] = {
        {"read directly", u"=Target+1"_s, u"Target"_s, Call::One},
        {"spelled otherwise", u"=target+1"_s, u"TARGET"_s, Call::Several},
        {"through another name", u"=Outer+1"_s, u"Target"_s, Call::Local},
        {"undefined when read", u"=Later+1"_s, u"Later"_s, Call::One},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graph.clear();
        names = Names{};
        names.define(u"Target"_s, compile(u"=Sheet1!$A$5"_s, {1, 1}));
        names.define(u"Outer"_s, compile(u"=Target*2"_s, {1, 1}));
        names.define(u"Unread"_s, compile(u"=Sheet1!$A$9"_s, {1, 1}));
        const FormulaPtr record = compile(c.formula, at(u"B1"));
        graph.setFormula(key(u"B1"), record);
        graph.removeFormula(key(u"B1"));
        // A name no pattern read: the kept patterns stay, and must still be right.
        names.define(u"Unread"_s, compile(u"=Sheet1!$A$8"_s, {1, 1}));
        graph.nameChanged(u"Unread");
        names.define(c.changed, compile(u"=Sheet1!$A$6"_s, {1, 1}));
        switch (c.call) {
        case Call::One:
            graph.nameChanged(c.changed);
            break;
        case Call::Several:
            graph.namesChanged({u"Unread"_s, c.changed});
            break;
        case Call::Local:
            graph.localNamesChanged(kSheet, {c.changed});
            break;
        }
        graph.setFormula(key(u"B1"), record);
        cleanAll();
        graph.cellChanged(key(u"A6"));
        EXPECT_EQ(dirty(), keys({u"B1"})) << "the new definition's cell must reach it";
        cleanAll();
        graph.cellChanged(key(u"A5"));
        EXPECT_TRUE(dirty().empty()) << "the old definition's cell must not";
    }
}

TEST_F(DependencyTracking, FormulasSetWhileAllAreDirtyAreReachedAsWhenSetOneByOne) {
    // A workbook being read sets every formula while all are dirty, readers before and after
    // what they read; then its values are taken as current. Every later change must reach what
    // it reaches in a graph whose formulas were each set among clean ones.
    DependencyGraph amongClean{names};
    const CellKey sentinel{kOther, {1, 1}};
    amongClean.setFormula(sentinel, compile(u"=1"_s, {1, 1}));
    amongClean.markClean(sentinel);
    const FormulaPtr runningTotal = compile(u"=R[-1]C+RC[-2]"_s, {2, 3}, Notation::R1C1);
    const auto setBoth = [&](const CellKey& cell, const FormulaPtr& f) {
        graph.setFormula(cell, f);
        amongClean.setFormula(cell, f);
        amongClean.markClean(cell);
    };
    setBoth(key(u"E1"), compile(u"=SUM(C1:C20)+D3"_s, at(u"E1")));
    setBoth(key(u"E2"), compile(u"=VLOOKUP(E1,A1:C20,3,FALSE)"_s, at(u"E2")));
    for (int row = 2; row <= 20; ++row)
        setBoth({kSheet, {row, 3}}, runningTotal);
    setBoth(key(u"D3"), compile(u"=C20*2"_s, at(u"D3")));
    setBoth(key(u"E3"), compile(u"=INDEX(C1:C20,2)"_s, at(u"E3")));
    EXPECT_EQ(graph.dirtyCount(), graph.formulaCount());
    cleanAll();
    for (const CellKey& c : amongClean.dirtyCells())
        amongClean.markClean(c);
    for (int row = 1; row <= 21; ++row)
        for (int column = 1; column <= 5; ++column) {
            const CellKey cell{kSheet, {row, column}};
            if (graph.hasFormula(cell))
                continue;
            SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
            graph.cellChanged(cell);
            amongClean.cellChanged(cell);
            EXPECT_EQ(dirty(), [&] {
                auto cells = amongClean.dirtyCells();
                std::erase(cells, sentinel);
                std::sort(cells.begin(), cells.end(), [](const CellKey& a, const CellKey& b) {
                    return std::tie(a.row, a.column) < std::tie(b.row, b.column);
                });
                return cells;
            }());
            cleanAll();
            for (const CellKey& c : amongClean.dirtyCells())
                amongClean.markClean(c);
        }
}

TEST_F(DependencyTracking, RelinkingOverAndOverLeavesExactlyWhatTheLastFormulasRead) {
    // Cells get records reading more or fewer areas and names than before, lose them, and the
    // names they read are redefined, many times over; then every cell must reach exactly the
    // formulas it reaches in a graph given only the last formulas.
    names.define(u"Span"_s, compile(u"=Sheet1!$A$1:$A$3"_s, {1, 1}));
    names.define(u"One"_s, compile(u"=Sheet1!$B$2"_s, {1, 1}));
    const std::vector<FormulaPtr> records = {
        compile(u"=RC[-1]"_s, {5, 4}, Notation::R1C1),
        compile(u"=SUM(R[-2]C[-1]:RC[-1])+R1C1"_s, {5, 4}, Notation::R1C1),
        compile(u"=Span+One+RC[-2]"_s, {5, 4}, Notation::R1C1),
        compile(u"=INDEX(R1C1:R20C2,2,1)+SUM(R1C2:R5C2)+RC[1]+R[1]C+Sheet2!R3C3"_s, {5, 4},
                Notation::R1C1),
        compile(u"=SUM(R1C1:R3C1)+One"_s, {5, 4}, Notation::R1C1),
        compile(u"=1"_s, {5, 4}, Notation::R1C1)};
    const std::vector<FormulaPtr> spans = {compile(u"=Sheet1!$A$1:$A$3"_s, {1, 1}),
                                           compile(u"=Sheet1!$A$5:$B$9"_s, {1, 1}),
                                           compile(u"=One+Sheet1!$C$1"_s, {1, 1})};
    std::mt19937 random(17);
    std::map<std::tuple<SheetId, int, int>, FormulaPtr> last;
    for (int step = 0; step < 6000; ++step) {
        const SheetId sheet = random() % 4 == 0 ? kOther : kSheet;
        const CellKey cell{sheet, {int(random() % 40) + 3, int(random() % 4) + 3}};
        const unsigned what = random() % 20;
        if (what < 15) {
            const FormulaPtr& record = records[random() % records.size()];
            graph.setFormula(cell, record);
            last[{cell.sheet, cell.row, cell.column}] = record;
        } else if (what < 18) {
            graph.removeFormula(cell);
            last.erase({cell.sheet, cell.row, cell.column});
        } else if (what < 19) {
            names.define(u"Span"_s, spans[random() % spans.size()]);
            graph.nameChanged(u"SPAN");
        } else {
            names.define(u"One"_s,
                         compile(random() % 2 ? u"=Sheet1!$B$2"_s : u"=Sheet2!$D$4"_s, {1, 1}));
            names.define(u"Span"_s, spans[random() % spans.size()]);
            graph.namesChanged({u"One"_s, u"Span"_s});
        }
        if (step % 500 == 0)
            cleanAll();
    }
    DependencyGraph fresh{names};
    for (const auto& [cell, record] : last)
        fresh.setFormula({std::get<0>(cell), {std::get<1>(cell), std::get<2>(cell)}}, record);
    ASSERT_EQ(graph.formulaCount(), fresh.formulaCount());
    const auto cleanBoth = [&] {
        cleanAll();
        for (const CellKey& c : fresh.dirtyCells())
            fresh.markClean(c);
    };
    const auto sorted = [](std::vector<CellKey> cells) {
        std::sort(cells.begin(), cells.end(), [](const CellKey& a, const CellKey& b) {
            return std::tie(a.sheet, a.row, a.column) < std::tie(b.sheet, b.row, b.column);
        });
        return cells;
    };
    for (const SheetId sheet : {kSheet, kOther})
        for (int row = 1; row <= 44; ++row)
            for (int column = 1; column <= 7; ++column) {
                const CellKey cell{sheet, {row, column}};
                SCOPED_TRACE(testing::Message()
                             << "sheet " << sheet << ", row " << row << ", column " << column);
                ASSERT_EQ(graph.directDependents(cell), fresh.directDependents(cell));
                if (graph.hasFormula(cell))
                    continue;
                cleanBoth();
                graph.cellChanged(cell);
                fresh.cellChanged(cell);
                ASSERT_EQ(sorted(graph.dirtyCells()), sorted(fresh.dirtyCells()));
            }
    cleanBoth();
    graph.sheetRemoved(kOther);
    fresh.sheetRemoved(kOther);
    EXPECT_EQ(graph.formulaCount(), fresh.formulaCount());
    EXPECT_EQ(sorted(graph.dirtyCells()), sorted(fresh.dirtyCells()));
}

TEST(NameKeys, AreTheCaseFoldedNames) {
    // Every character said to keep its case folding does.
    for (char32_t u = 0; u < 0x10000; ++u) {
        const QString c{QChar(char16_t(u))};
        if (keepsCaseFolded(c.front())) {
            ASSERT_EQ(c.toCaseFolded(), c) << std::hex << unsigned(u);
        }
    }
    for (const QString& name : {u"招待者ID"_s, u"TblArea12"_s, u"修正V3.0.0.8"_s,
                                u"_xlnm.Print_Area"_s, u"ｻﾝﾌﾟﾙ"_s, u"ＡＢＣ表"_s, u"ΣΑΣ"_s,
                                u"İstanbul"_s, u"Straße"_s, u"𐐀x"_s, u"already_folded"_s, u""_s}) {
        EXPECT_EQ(nameKey(name), name.toCaseFolded()) << name.toStdString();
        EXPECT_EQ(nameKey(QStringView(name)), name.toCaseFolded()) << name.toStdString();
    }
}

TEST_F(DependencyTracking, RecordsThatReadAlikeShareAPatternAndNoOthers) {
    // Every pair: the records differ, and only those differing in their literals alone read
    // alike. Patterns are kept also after formulas were computed, so each pair is set between
    // computations, the second finding the first's pattern when they read alike.
    names.define(u"Tables"_s, compile(u"=Sheet1!$H$1:$I$40"_s, {1, 1}));
    names.define(u"Other"_s, compile(u"=Sheet1!$J$1"_s, {1, 1}));
    struct Case {
        QString first, second;
        bool alike;
    };
    const Case cases[] = {
        {u"=INDEX(Tables,37,2)"_s, u"=INDEX(Tables,38,2)"_s, true},
        {u"=IF($A$1<>\"\",\"x\",\"\")"_s, u"=IF($A$1<>\"\",\"y\",\"\")"_s, true},
        {u"=$A$1+1"_s, u"=$A$2+1"_s, false},
        {u"=Tables"_s, u"=Other"_s, false},
        {u"=SUM($A$1:$A$3)"_s, u"=ROWS($A$1:$A$3)"_s, false},
        {u"=$A$1+$A$2"_s, u"=$A$1:$A$2"_s, false},
        {u"=$A$1+1"_s, u"=$A$1+TRUE"_s, false},
        {u"=NOW()+1"_s, u"=TODAY()+1"_s, false},
        // VLOOKUP's column number decides which column of the table it reads.
        {u"=VLOOKUP($A$1,Tables,2,FALSE)"_s, u"=VLOOKUP($A$1,Tables,1,FALSE)"_s, false},
        {u"=VLOOKUP($A$1,Tables,2,FALSE)"_s, u"=VLOOKUP($A$2,Tables,2,FALSE)"_s, false},
        {u"=VLOOKUP($A$1,Tables,2,FALSE)"_s, u"=VLOOKUP($A$1,Tables,2,TRUE)"_s, true},
        // INDEX's literal row and column name one cell of each record's own; a 0 reads it all.
        {u"=INDEX(Tables,37,2)"_s, u"=INDEX(Tables,0,2)"_s, false},
        {u"=INDEX(Tables,2,1)&INDEX(Tables,3,2)"_s, u"=INDEX(Tables,38,1)&INDEX(Tables,40,2)"_s,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + " / " + c.second.toStdString());
        const FormulaPtr first = compile(c.first, {1, 3});
        const FormulaPtr second = compile(c.second, {2, 3});
        EXPECT_EQ(readsAlike(*first, *second), c.alike);
        EXPECT_TRUE(readsAlike(*first, *first));
        if (c.alike) {
            EXPECT_EQ(readingHash(*first), readingHash(*second));
        }
        graph.clear();
        graph.setFormula(key(u"C1"), first);
        cleanAll();
        graph.setFormula(key(u"C2"), second);
        // Each cell reads what its own record names, as a graph linking it alone has it.
        for (const auto& [cell, record] : {std::pair{u"C1"_s, first}, std::pair{u"C2"_s, second}}) {
            DependencyGraph alone{names};
            alone.setFormula(key(cell), record);
            for (const QStringView read : {u"A1", u"A2", u"A3", u"H1", u"I40", u"J1", u"I37",
                                           u"I38", u"H2", u"H38", u"I3"}) {
                const auto dependents = graph.directDependents(key(read));
                const bool reads = std::count(dependents.begin(), dependents.end(), key(cell)) > 0;
                EXPECT_EQ(reads, !alone.directDependents(key(read)).empty())
                    << cell.toStdString() << " reading " << read.toString().toStdString();
            }
        }
    }
}

TEST_F(DependencyTracking, ALookupIsReachedOnlyByItsTablesSearchedAndResultColumns) {
    // The table B1:E20 (keys in B), also as names, one defined through the other; which of its
    // cells changing reaches each look-up.
    names.define(u"Guests"_s, compile(u"=Sheet1!$B$1:$E$20"_s, {1, 1}));
    names.define(u"Everyone"_s, compile(u"=Guests"_s, {1, 1}));
    const ReachCase cases[] = {
        {u"=VLOOKUP(A1,$B$1:$E$20,3,FALSE)"_s, {u"B7"_s, u"D20"_s, u"A1"_s}, {u"C7"_s, u"E7"_s}},
        {u"=VLOOKUP(A1,Guests,3,FALSE)"_s, {u"B7"_s, u"D1"_s}, {u"C7"_s, u"E20"_s}},
        {u"=VLOOKUP(A1,Everyone,4)"_s, {u"B20"_s, u"E3"_s}, {u"C3"_s, u"D3"_s}},
        {u"=VLOOKUP(A1,(Guests),2.9,FALSE)"_s, {u"B2"_s, u"C2"_s}, {u"D2"_s}},
        {u"=VLOOKUP(A1,Guests,1,FALSE)"_s, {u"B5"_s}, {u"C5"_s, u"E5"_s}},
        // Several look-ups into one table read the columns of each.
        {u"=VLOOKUP(A1,Guests,2,FALSE)&VLOOKUP(A1,Guests,4,FALSE)"_s,
         {u"B9"_s, u"C9"_s, u"E9"_s},
         {u"D9"_s}},
        // Read as a whole: a column number that is not a literal, or past the table, or the
        // table read as a whole elsewhere in the formula.
        {u"=VLOOKUP(A1,Guests,A2,FALSE)"_s, {u"C4"_s, u"D4"_s, u"E4"_s, u"A2"_s}, {}},
        {u"=VLOOKUP(A1,Guests,5,FALSE)"_s, {u"C4"_s, u"E4"_s}, {}},
        {u"=VLOOKUP(A1,Guests,2,FALSE)+COUNTA(Guests)"_s, {u"D4"_s, u"E4"_s}, {}},
        {u"=VLOOKUP(A1,$B$1:$C$20 $C$1:$E$20,2,FALSE)"_s, {u"D4"_s, u"E4"_s}, {}},
    };
    for (const ReachCase& c : cases)
        expectReachedOnlyBy(c);
}

TEST_F(DependencyTracking, AnIndexOfLiteralsIsReachedOnlyByTheCellItNames) {
    // The range B1:E20, also as names, one defined through the other; which of its cells
    // changing reaches the formula in G1.
    names.define(u"Seats"_s, compile(u"=Sheet1!$B$1:$E$20"_s, {1, 1}));
    names.define(u"Block"_s, compile(u"=Seats"_s, {1, 1}));
    names.define(u"Picked"_s, compile(u"=INDEX(Sheet1!$B$1:$E$20,4,2)"_s, {1, 1}));
    const ReachCase cases[] = {
        {u"=INDEX($B$1:$E$20,3,2)"_s, {u"C3"_s}, {u"B3"_s, u"C4"_s, u"E20"_s}},
        {u"=INDEX(Seats,22,4)"_s, {}, {u"E20"_s, u"B1"_s}}, // beyond the range: #REF!
        {u"=INDEX(Block,20,4)"_s, {u"E20"_s}, {u"D20"_s, u"E19"_s}},
        {u"=INDEX((Seats),2.9,1.5)"_s, {u"B2"_s}, {u"B3"_s, u"C2"_s}},
        {u"=IF(ISERROR(INDEX(Seats,5,3)),\"\",INDEX(Seats,6,3))"_s,
         {u"D5"_s, u"D6"_s},
         {u"D7"_s, u"C5"_s}},
        {u"=Picked&\"\""_s, {u"C4"_s}, {u"C5"_s, u"B4"_s}},
        // The whole range where the cell is not named by literals, or the result stands as a
        // reference that reaches beyond it, or more than one area could be meant.
        {u"=INDEX(Seats,A1,2)"_s, {u"C9"_s, u"E1"_s, u"A1"_s}, {}},
        {u"=INDEX(Seats,0,2)"_s, {u"C9"_s, u"E1"_s}, {}},
        {u"=INDEX(Seats,3,2,1)"_s, {u"C9"_s, u"E1"_s}, {}},
        {u"=SUM(INDEX(Seats,3,2):$E$20)"_s, {u"D9"_s, u"E20"_s}, {}},
        {u"=SUM(IF(TRUE,INDEX(Seats,3,2)):$E$20)"_s, {u"D9"_s}, {}},
        {u"=ROW(INDEX(Seats,3,2))"_s, {u"C9"_s}, {}},
        {u"=INDEX(INDEX(Seats,3,2),1,1)"_s, {u"D9"_s}, {}},
        {u"=INDEX(($B$1:$C$2,$D$1:$E$2),1,1)"_s, {u"B1"_s, u"E2"_s}, {}},
    };
    for (const ReachCase& c : cases)
        expectReachedOnlyBy(c);
}

TEST_F(DependencyTracking, TheCellAnIndexNamesIsComputedFirstAndMayCloseACircle) {
    // The cell named is a precedent like any other: computed before the formula, not on demand.
    put(u"B2", u"=A1*2"_s);
    put(u"C1", u"=INDEX(A1:B2,2,2)+1"_s);
    const auto order = graph.evaluationOrder(key(u"C1"));
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].cell, key(u"B2"));
    EXPECT_EQ(order[1].cell, key(u"C1"));
    EXPECT_FALSE(order[0].circular || order[1].circular);
    // Inside its own range a formula is circular only where it names its own cell (the
    // application reports the rest as circles too: docs/decisions.md, "An INDEX of literals reads
    // the one cell it names").
    put(u"E1", u"=INDEX(E1:G3,2,2)"_s);
    put(u"G3", u"=INDEX(E1:G3,3,3)"_s);
    EXPECT_FALSE(graph.evaluationOrder(key(u"E1")).back().circular);
    EXPECT_TRUE(graph.evaluationOrder(key(u"G3")).back().circular);
}

// A write to any cell dirties every volatile formula and what reads it, whether the write puts a
// value or a formula; a computed value that changed reaches only its own readers.
TEST_F(DependencyTracking, EveryWriteDirtiesTheVolatileFormulasAndTheirReaders) {
    put(u"A1", u"=NOW()"_s);
    put(u"B1", u"=A1+1"_s);
    put(u"C1", u"=D1*2"_s);
    cleanAll();
    graph.cellChanged(key(u"E5"));
    EXPECT_EQ(dirty(), keys({u"A1", u"B1"}));
    graph.cellChanged(key(u"E6")); // the volatile formula dirty already: the same
    EXPECT_EQ(dirty(), keys({u"A1", u"B1"}));
    cleanAll();
    put(u"F1", u"=D1"_s);
    EXPECT_EQ(dirty(), keys({u"A1", u"B1", u"F1"}));
    cleanAll();
    graph.valueChanged(key(u"D1"));
    EXPECT_EQ(dirty(), keys({u"C1", u"F1"}));
    cleanAll();
    put(u"G1", u"=NOW()+1"_s);
    cleanAll();
    put(u"H1", u"=5"_s);
    EXPECT_EQ(dirty(), keys({u"A1", u"B1", u"G1", u"H1"}));
}
