// A write that leaves a cell as it was keeps the change number of its sheet's cells, by which a
// save copies the sheet's part; a clear and the same cells written again under a checkpoint do
// too, and leave the formulas as current as they were.
#include "ModelFixture.h"
#include "xl/model/CellsCheckpoint.h"
#include "xl/model/SortOptions.h"
#include "xl/model/WorkbookCalculation.h"

#include <functional>

using namespace xl;

namespace {

struct WriteCase {
    const char* name;
    std::function<void(Worksheet&)> write; // run twice: the second run changes nothing
    std::function<void(Worksheet&)> other; // a write that changes the cell
};

const std::vector<WriteCase>& writeCases() {
    static const std::vector<WriteCase> cases = {
        {"number", [](Worksheet& s) { s.range(u"B2").setValue(Value(5.0)); },
         [](Worksheet& s) {
             s.range(u"B2").setValue(Value(6.0));
         }},
        {"typed text", [](Worksheet& s) { s.range(u"B2").setValue(Value(u"田中"_s)); },
         [](Worksheet& s) {
             s.range(u"B2").setValue(Value(u"山田"_s));
         }},
        {"typed date, with its implied format",
         [](Worksheet& s) { s.range(u"B2").setValue(Value(u"2026/12/24"_s)); },
         [](Worksheet& s) {
             s.range(u"B2").setValue(Value(u"2026/12/25"_s));
         }},
        {"nothing over an empty formatted cell",
         [](Worksheet& s) {
             s.range(u"B2").setNumberFormat(u"0.00"_s);
             s.range(u"B2").setValue(Value());
         },
         [](Worksheet& s) {
             s.range(u"B2").setValue(Value(1.0));
         }},
        {"A1 formula", [](Worksheet& s) { s.range(u"B2:B4").setFormula(u"=A2*2"_s); },
         [](Worksheet& s) {
             s.range(u"B3").setFormula(u"=A3*3"_s);
         }},
        {"R1C1 formula", [](Worksheet& s) { s.range(u"C2").setFormulaR1C1(u"=RC[-2]+1"_s); },
         [](Worksheet& s) {
             s.range(u"C2").setFormulaR1C1(u"=RC[-1]+1"_s);
         }},
        {"number format", [](Worksheet& s) { s.range(u"B2:C3").setNumberFormat(u"0.00"_s); },
         [](Worksheet& s) {
             s.range(u"C3").setNumberFormat(u"0.0"_s);
         }},
        {"bold", [](Worksheet& s) { s.range(u"B2").font().setBold(true); },
         [](Worksheet& s) {
             s.range(u"B2").font().setBold(false);
         }},
        {"unlocked", [](Worksheet& s) { s.range(u"A1:D4").setLocked(false); },
         [](Worksheet& s) {
             s.range(u"D4").setLocked(true);
         }},
        {"formula hidden", [](Worksheet& s) { s.range(u"A1:B2").setFormulaHidden(true); },
         [](Worksheet& s) {
             s.range(u"A1").setFormulaHidden(false);
         }},
        {"row height", [](Worksheet& s) { s.rows(u"2:3"_s).setRowHeight(20); },
         [](Worksheet& s) {
             s.rows(u"3:3"_s).setRowHeight(21);
         }},
        {"clear of cleared cells", [](Worksheet& s) { s.range(u"A1:C3").clear(); },
         [](Worksheet& s) {
             s.range(u"A1").setValue(Value(1.0));
         }},
        {"sort of rows in order",
         [](Worksheet& s) {
             SortOptions o;
             o.key1 = s.range(u"A2");
             s.range(u"A2:B4").sort(o);
         },
         [](Worksheet& s) {
             SortOptions o;
             o.key1 = s.range(u"B2");
             o.order1 = SortOrder::Descending;
             s.range(u"B2").setValue(Value(-1.0));
             s.range(u"B3").setValue(Value(2.0));
             s.range(u"A2:B4").sort(o);
         }},
    };
    return cases;
}

} // namespace

TEST_F(ModelTest, AWriteThatLeavesTheCellsAsTheyWereKeepsTheirChangeNumber) {
    for (const WriteCase& c : writeCases()) {
        auto s = book->addSheet(nullptr, sheet.get());
        s->range(u"A2:A4").setValue(Value(1.0));
        c.write(*s);
        const std::uint64_t before = s->storedCells().revision();
        c.write(*s);
        EXPECT_EQ(s->storedCells().revision(), before) << c.name;
        c.other(*s);
        EXPECT_NE(s->storedCells().revision(), before) << c.name << ": the change not marked";
    }
}

TEST_F(ModelTest, AFormulaWrittenAgainKeepsItsComputedValue) {
    sheet->range(u"A1").setValue(Value(2.0));
    sheet->range(u"B1").setFormula(u"=A1*10"_s);
    EXPECT_EQ(sheet->range(u"B1").value(), Value(20.0));
    sheet->range(u"B1").setFormula(u"=A1*10"_s);
    EXPECT_FALSE(book->calculation().calculator().isDirty(formulaSheetId(*sheet), {1, 2}));
    EXPECT_EQ(sheet->storedCells().find(1, 2)->value, Value(20.0));
    sheet->range(u"A1").setValue(Value(3.0));
    EXPECT_EQ(sheet->range(u"B1").value(), Value(30.0));
}

namespace {

// A command as a generator runs it: every cell of B2:D6 cleared, then written again from a
// list, with `changed` written into D6 in the place of its old value when given.
void clearAndWriteAgain(Worksheet& s, std::optional<double> changed = {}) {
    s.range(u"B2:D6").clear();
    for (int r = 2; r <= 6; ++r) {
        s.cells(r, 2).setValue(Value(double(r)));
        s.cells(r, 3).setFormula(u"=B"_s + QString::number(r) + u"*Data!A1"_s);
        s.cells(r, 4).setValue(Value(r == 6 && changed ? *changed : double(r * 100)));
        s.cells(r, 4).setNumberFormat(u"0.0"_s);
        s.cells(r, 2).setLocked(false);
    }
}

} // namespace

TEST_F(ModelTest, ACheckpointKeepsTheNumberOfCellsClearedAndWrittenAsTheyWere) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Data"_s); // read by the formulas
    other->range(u"A1").setValue(Value(3.0));
    other->range(u"B1").setFormula(u"=SUM('"_s + sheet->name() + u"'!C2:C6)"_s);
    other->range(u"C1").setFormula(u"='"_s + sheet->name() + u"'!D6+1"_s);
    clearAndWriteAgain(*sheet);
    EXPECT_EQ(other->range(u"B1").value(), Value(60.0));
    EXPECT_EQ(other->range(u"C1").value(), Value(601.0));
    const std::uint64_t sheetBefore = sheet->storedCells().revision();
    const std::uint64_t otherBefore = other->storedCells().revision();

    CellsCheckpoint same(*book, {sheet.get()});
    clearAndWriteAgain(*sheet);
    const CellsCheckpoint::Outcome kept = same.settle();
    EXPECT_EQ(kept.unchanged, 1);
    EXPECT_TRUE(kept.nothingChanged);
    EXPECT_EQ(sheet->storedCells().revision(), sheetBefore);
    EXPECT_EQ(book->calculation().calculator().dirtyCount(), 0u); // nothing to compute again
    EXPECT_EQ(sheet->storedCells().find(2, 3)->value, Value(6.0));
    EXPECT_EQ(other->range(u"B1").value(), Value(60.0));
    EXPECT_EQ(other->storedCells().revision(), otherBefore);

    // One value differs: the sheet is marked, and only the formula that reads it is due.
    CellsCheckpoint differing(*book, {sheet.get()});
    clearAndWriteAgain(*sheet, 7.0);
    const CellsCheckpoint::Outcome marked = differing.settle();
    EXPECT_EQ(marked.unchanged, 0);
    EXPECT_EQ(marked.changedValues, 1);
    EXPECT_FALSE(marked.nothingChanged);
    EXPECT_NE(sheet->storedCells().revision(), sheetBefore);
    EXPECT_EQ(book->calculation().calculator().dirtyCount(), 1u);
    EXPECT_EQ(sheet->range(u"D6").value(), Value(7.0));
    EXPECT_EQ(other->range(u"C1").value(), Value(8.0));
    EXPECT_EQ(other->range(u"B1").value(), Value(60.0));
}

TEST_F(ModelTest, ACheckpointOverSameCellsLeavesFormulasDueWhereAnInputChanged) {
    // The sheet's own cells come out as they were, but another sheet they read changed during
    // the command: their results are computed again, and stored only where they differ.
    auto other = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    other->range(u"A1").setValue(Value(3.0));
    clearAndWriteAgain(*sheet);
    EXPECT_EQ(sheet->range(u"C2").value(), Value(6.0));
    CellsCheckpoint checkpoint(*book, {sheet.get()});
    clearAndWriteAgain(*sheet);
    other->range(u"A1").setValue(Value(4.0));
    const CellsCheckpoint::Outcome outcome = checkpoint.settle();
    EXPECT_EQ(outcome.unchanged, 1);
    EXPECT_FALSE(outcome.nothingChanged);
    EXPECT_EQ(sheet->range(u"C2").value(), Value(8.0));
    EXPECT_EQ(sheet->range(u"C6").value(), Value(24.0));
}

TEST_F(ModelTest, ACheckpointTellsEachCellThatChangedWhereRowsCameAndWent) {
    // The command writes the cells again and then edits them: rows with records before it and
    // none after it, or the other way round, must not shift the comparison of the rows after
    // them, which come out as they were.
    struct Edit {
        const char* name;
        std::function<void(Worksheet&)> edit;
        int changedValues;
    };
    const std::vector<Edit> edits = {
        {"nothing", [](Worksheet&) {}, 0},
        {"a middle row's cells taken away", [](Worksheet& s) { s.range(u"B3:D3").clear(); }, 3},
        {"the first row's cells taken away", [](Worksheet& s) { s.range(u"B2:D2").clear(); }, 3},
        {"a row added between", [](Worksheet& s) { s.range(u"C8").setValue(Value(1.0)); }, 1},
        {"a row added above",
         [](Worksheet& s) {
             s.range(u"A1").setValue(Value(u"見出し"_s));
             s.range(u"B1").setNumberFormat(u"0.0"_s);
         },
         1},
        {"a format alone", [](Worksheet& s) { s.range(u"D4").setNumberFormat(u"0.00"_s); }, 0},
        {"a row's height alone", [](Worksheet& s) { s.range(u"B5").setRowHeight(30); }, 0},
        {"a cell of a row emptied, its format kept",
         [](Worksheet& s) { s.range(u"C4").clearContents(); }, 1},
    };
    auto data = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    data->range(u"A1").setValue(Value(3.0));
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        auto edited = book->addSheet(nullptr, data.get(), u"E"_s + QString::number(&e - &edits[0]));
        clearAndWriteAgain(*edited);
        edited->range(u"D9").setValue(Value(u"下"_s)); // a row below every edit, kept
        CellsCheckpoint checkpoint(*book, {edited.get()});
        clearAndWriteAgain(*edited);
        e.edit(*edited);
        const CellsCheckpoint::Outcome outcome = checkpoint.settle();
        const bool same = std::string(e.name) == "nothing";
        EXPECT_EQ(outcome.unchanged, same ? 1 : 0);
        EXPECT_EQ(outcome.changedValues, e.changedValues);
        EXPECT_EQ(outcome.nothingChanged, same);
        EXPECT_EQ(edited->range(u"C5").value(), Value(15.0)); // a kept formula's result
    }
}
