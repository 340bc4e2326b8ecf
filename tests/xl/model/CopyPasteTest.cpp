#include "ModelFixture.h"
#include "xl/model/Names.h"
#include "xl/model/Paste.h"

using namespace xl;

class PasteTest : public ModelTest {
protected:
    PasteTest() {
        sheet->range(u"A1").setValue(Value(1));
        sheet->range(u"A2").setValue(Value(2));
        sheet->range(u"A3").setValue(Value(3));
        sheet->range(u"B1").setFormulaR1C1(u"=RC[-1]*10"_s);
        sheet->range(u"B1").font().setBold(true);
    }
    Range at(const char16_t* a) { return sheet->range(a); }
};

TEST_F(PasteTest, FormulasAreRebasedWhereTheyArePasted) {
    at(u"B1").copy();
    EXPECT_TRUE(app.cutCopyMode());
    at(u"B2:B3").pasteSpecial(PasteType::Formulas);
    EXPECT_EQ(at(u"B3").formula(), u"=A3*10");
    EXPECT_EQ(at(u"B3").value(), Value(30));
    EXPECT_FALSE(at(u"B3").font().bold()); // formulas only
    app.setCutCopyMode(false);
    EXPECT_FALSE(app.cutCopyMode());
    EXPECT_XL_ERROR(at(u"C1").pasteSpecial(PasteType::All), ErrorNumber::ApplicationDefined);
}

TEST_F(PasteTest, EachPasteTypeTakesItsOwnPart) {
    at(u"B1").copy();
    at(u"D1").setValue(Value(u"x"_s));
    at(u"D1").pasteSpecial(PasteType::Formats);
    EXPECT_EQ(at(u"D1").value(), Value(u"x"_s));
    EXPECT_TRUE(at(u"D1").font().bold());
    at(u"E1").pasteSpecial(PasteType::Values);
    EXPECT_EQ(at(u"E1").value(), Value(10));
    EXPECT_FALSE(at(u"E1").hasFormula());
    at(u"F1").pasteSpecial(PasteType::All);
    EXPECT_EQ(at(u"F1").formula(), u"=E1*10");
    EXPECT_TRUE(at(u"F1").font().bold());
    at(u"A1:A3").copy();
    at(u"G1:G3").setValue(Value(100));
    at(u"G1:G3").pasteSpecial(PasteType::Values, PasteOperation::Add);
    EXPECT_EQ(at(u"G2").value(), Value(102));
}

TEST_F(PasteTest, SkipBlanksKeepsWhatIsUnderTheBlanks) {
    at(u"A2").clearContents();
    at(u"A1:A3").copy();
    at(u"C1:C3").setValue(Value(9));
    at(u"C1").pasteSpecial(PasteType::Values, PasteOperation::None, true);
    EXPECT_EQ(at(u"C1").value(), Value(1));
    EXPECT_EQ(at(u"C2").value(), Value(9));
    at(u"D1").pasteSpecial(PasteType::Values, PasteOperation::None, false, true); // transposed
    EXPECT_EQ(at(u"F1").value(), Value(3));
}

TEST_F(PasteTest, ABlockRepeatsOverADestinationOfAMultipleOfItsSize) {
    at(u"A1:B1").copy();
    at(u"D1:G2").pasteSpecial(PasteType::All);
    EXPECT_EQ(at(u"F2").value(), Value(1));
    EXPECT_EQ(at(u"G2").formula(), u"=F2*10");
}

TEST(PastedArea, RepeatsInEachDirectionWhereTheSelectionIsAMultiple) {
    struct Case {
        Rect selected;
        int rows, columns;
        Rect covered;
    };
    const Case cases[] = {
        {Rect::cell(5, 1), 2, 3, {5, 1, 6, 3}}, // a single cell takes the block once
        {{5, 1, 7, 1}, 1, 53, {5, 1, 7, 53}},   // a row pasted down a column of three
        {{1, 4, 2, 7}, 1, 2, {1, 4, 2, 7}},     // both directions
        {{1, 1, 3, 5}, 2, 2, {1, 1, 2, 2}},     // a selection of another size: once
        {{1, 1, 4, 3}, 2, 2, {1, 1, 4, 2}},     // rows fit twice, columns once
    };
    for (const Case& c : cases)
        EXPECT_EQ(pastedArea(c.selected, c.rows, c.columns), c.covered)
            << c.selected.top << "," << c.selected.left << " " << c.rows << "x" << c.columns;
}

TEST_F(PasteTest, MergedAreasAndColumnWidthsComeAlong) {
    at(u"A5:B6").merge();
    sheet->columns(1).setColumnWidth(20);
    at(u"A5:B6").copy();
    at(u"D5").pasteSpecial(PasteType::Formats);
    EXPECT_EQ(at(u"E6").mergeArea().address(), u"$D$5:$E$6");
    at(u"A1").copy();
    at(u"H1").pasteSpecial(PasteType::ColumnWidths);
    EXPECT_DOUBLE_EQ(sheet->columns(8).columnWidth(), 20);
}

TEST_F(PasteTest, BetweenWorkbooksReferencesBindToTheDestinationsSheetsAndNames) {
    auto data = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    data->range(u"A1").setValue(Value(5));
    book->names().add(u"締日"_s, u"=Data!$B$1"_s);
    data->range(u"B1").setValue(Value(1));
    sheet->range(u"C1").setFormula(u"=Data!A1+締日"_s);
    sheet->range(u"C1").copy();
    auto other = app.addWorkbook();
    auto otherData = other->addSheet(nullptr, other->sheet(1).get(), u"Data"_s);
    otherData->range(u"A1").setValue(Value(50));
    otherData->range(u"B1").setValue(Value(7));
    other->names().add(u"締日"_s, u"=Data!$B$1"_s);
    other->sheet(1)->range(u"C1").pasteSpecial(PasteType::Formulas);
    EXPECT_EQ(other->sheet(1)->range(u"C1").value(), Value(57));
    EXPECT_EQ(other->names().count(), 1); // no names or links brought along
}

TEST_F(PasteTest, CutAndPasteMovesTheCellsAndTheReferencesFollow) {
    at(u"C1").setFormula(u"=A1*2"_s);
    at(u"A1").cut();
    pasteOnSheet(*sheet, at(u"E5"));
    EXPECT_TRUE(at(u"A1").value().isEmpty());
    EXPECT_EQ(at(u"E5").value(), Value(1));
    EXPECT_EQ(at(u"C1").formula(), u"=E5*2");
    EXPECT_EQ(at(u"B1").formula(), u"=E5*10");
    EXPECT_FALSE(app.cutCopyMode());
}

TEST_F(PasteTest, CopyWithADestinationPastesEverything) {
    at(u"A1:B1").copy(at(u"A10"));
    EXPECT_EQ(at(u"B10").formula(), u"=A10*10");
    EXPECT_TRUE(at(u"B10").font().bold());
    EXPECT_FALSE(app.cutCopyMode());
}

// Formats and then formulas in turn give the cells of one PasteSpecial after the other, on
// another sheet (the copied cells read once) and over the copied cells themselves.
TEST_F(PasteTest, PastesInTurnLeaveWhatOnePasteAfterAnotherLeaves) {
    at(u"A5:B6").merge();
    at(u"A5").setValue(Value(u"x"_s));
    const auto sequential = [&](Worksheet& to, const QString& cell) {
        to.range(cell).pasteSpecial(PasteType::Formats);
        to.range(cell).pasteSpecial(PasteType::Formulas);
    };
    const auto inTurn = [&](Worksheet& to, const QString& cell) {
        pasteSpecialInTurn(to.range(cell), {PasteType::Formats, PasteType::Formulas});
    };
    auto byOne = book->addSheet();
    auto together = book->addSheet();
    const struct Case {
        Worksheet& one;
        Worksheet& other;
        QString cell;
    } cases[] = {{*byOne, *together, u"C3"_s}, {*sheet, *sheet, u"B2"_s}};
    for (const Case& c : cases) {
        at(u"A1:B6").copy();
        sequential(c.one, c.cell);
        const auto before = [&](Worksheet& s) {
            QStringList cells;
            for (int row = 1; row <= 8; ++row)
                for (int column = 1; column <= 4; ++column) {
                    const Range cell = s.cells(row, column);
                    cells << cell.formulaR1C1() + u'|' + cell.value().toString() + u'|' +
                                 (cell.font().bold() ? u"b"_s : u""_s) + u'|' +
                                 (cell.mergeCells() ? cell.mergeArea().address() : QString());
                }
            return cells;
        };
        const QStringList one = before(c.one);
        if (&c.one == &c.other) { // the same sheet again from the cells as they were
            at(u"B2:E8").clear();
            at(u"A1").setValue(Value(1));
            at(u"A2").setValue(Value(2));
            at(u"A3").setValue(Value(3));
            at(u"B1").setFormulaR1C1(u"=RC[-1]*10"_s);
            at(u"B1").font().setBold(true);
            at(u"A5:B6").merge();
            at(u"A5").setValue(Value(u"x"_s));
            at(u"A1:B6").copy();
        }
        inTurn(c.other, c.cell);
        EXPECT_EQ(before(c.other), one) << c.cell.toStdString();
    }
}

TEST_F(PasteTest, ProtectedDestinationsRefuseThePaste) {
    at(u"B1").copy();
    auto locked = book->addSheet();
    locked->protect();
    EXPECT_XL_ERROR(locked->range(u"A1").pasteSpecial(PasteType::All),
                    ErrorNumber::ApplicationDefined);
}

// Whole columns carry their cells and, below the last row either sheet uses, their columns'
// formats; the destination gains no record per row for it.
TEST_F(PasteTest, WholeColumnsTakeTheirColumnsFormatsBelowTheUsedRows) {
    auto to = book->addSheet();
    sheet->columns(u"C").font().setBold(true);
    sheet->range(u"D3").setValue(Value(4));
    sheet->range(u"D3").setNumberFormat(u"0.00"_s);
    sheet->range(u"D7").font().setItalic(true);
    to->columns(u"B").font().setItalic(true);
    to->range(u"B5").setValue(Value(u"kept?"_s));
    to->range(u"A900").setValue(Value(u"below the source's rows"_s));
    to->rows(50).font().setUnderline(Underline::Single);

    sheet->columns(u"A:D").copy();
    to->range(u"A1").pasteSpecial(PasteType::All);
    EXPECT_EQ(to->range(u"B1").formula(), u"=A1*10");
    EXPECT_TRUE(to->range(u"B1").font().bold());
    EXPECT_TRUE(to->range(u"B5").value().isEmpty()) << "the source's empty cell came along";
    EXPECT_FALSE(to->range(u"B5").font().italic());
    EXPECT_FALSE(to->range(u"B300000").font().italic()) << "the column's own format went";
    EXPECT_TRUE(to->range(u"A900").value().isEmpty());
    for (const char16_t* cell : {u"C1", u"C50", u"C900", u"C1048576"})
        EXPECT_TRUE(to->range(cell).font().bold()) << QString::fromUtf16(cell).toStdString();
    EXPECT_EQ(to->range(u"D3").numberFormat(), u"0.00"_s);
    EXPECT_TRUE(to->range(u"D7").font().italic());
    EXPECT_FALSE(to->range(u"D8").font().italic());
    EXPECT_FALSE(to->range(u"E50").font().underline() == Underline::None)
        << "the row's format stays outside the pasted columns";
    EXPECT_LT(to->cellStore().cellCount(), 100u);

    // Number formats alone keep the rest of each destination cell's and column's format.
    to->columns(u"F").font().setBold(true);
    sheet->columns(u"F").setNumberFormat(u"0.0%"_s);
    sheet->columns(u"F").copy();
    to->range(u"F1").pasteSpecial(PasteType::ValuesAndNumberFormats);
    for (const char16_t* cell : {u"F1", u"F50", u"F500000"}) {
        EXPECT_TRUE(to->range(cell).font().bold()) << QString::fromUtf16(cell).toStdString();
        EXPECT_EQ(to->range(cell).numberFormat(), u"0.0%"_s);
    }
    EXPECT_LT(to->cellStore().cellCount(), 100u);
}

// A block copied once and pasted again and again gives each destination what a copy of the
// block and pastes of the same types in turn give it: into two workbooks, one after the other
// and back (each with its own formats), and over the copied cells' own sheet.
TEST_F(PasteTest, CellsCopiedOncePasteAsACopyBeforeEachPaste) {
    at(u"A5:B6").merge();
    at(u"A5").setValue(Value(u"x"_s));
    at(u"A2").font().setItalic(true);
    at(u"A3").interior().setColor(0x00FF00);
    const auto cells = [](Worksheet& s, int top, int left) {
        QStringList texts; // each cell's merged area as rows and columns from the block's corner
        for (int row = top; row < top + 6; ++row)
            for (int column = left; column < left + 2; ++column) {
                const Range cell = s.cells(row, column);
                texts << cell.formulaR1C1() + u'|' + cell.value().toString() + u'|' +
                             (cell.font().bold() ? u"b"_s : u""_s) +
                             (cell.font().italic() ? u"i"_s : u""_s) + u'|' +
                             QString::number(cell.interior().color()) + u'|' +
                             (cell.mergeCells()
                                  ? QString::number(cell.mergeArea().row() - top) + u',' +
                                        QString::number(cell.mergeArea().column() - left) + u',' +
                                        QString::number(cell.mergeArea().rowCount())
                                  : QString());
            }
        return texts.join(u' ').toStdString();
    };
    auto first = app.addWorkbook();
    auto second = app.addWorkbook();
    second->sheet(1)->range(u"Z1").font().setUnderline(Underline::Single); // formats of its own
    const Range source = at(u"A1:B6");
    for (const auto& types : {std::vector<PasteType>{PasteType::Formats, PasteType::Formulas},
                              std::vector<PasteType>{PasteType::Formats}}) {
        const bool formulas = types.size() == 2;
        const CopiedCells copied =
            formulas ? CopiedCells(source, {PasteType::Formats, PasteType::Formulas})
                     : CopiedCells(source, {PasteType::Formats});
        const auto expected = [&](Worksheet& to, const char16_t* cell) {
            source.copy();
            if (formulas)
                pasteSpecialInTurn(to.range(cell), {PasteType::Formats, PasteType::Formulas});
            else
                to.range(cell).pasteSpecial(PasteType::Formats);
        };
        const struct Case {
            Worksheet& to;
            int row;
        } cases[] = {{*first->sheet(1), 1},
                     {*second->sheet(1), 1},
                     {*first->sheet(1), 11},
                     {*second->sheet(1), 11},
                     {*sheet, 21}};
        for (const Case& c : cases) {
            copied.pasteInTurn(c.to.cells(c.row, 3));
            expected(c.to, c.row == 21 ? u"F21" : c.row == 1 ? u"F1" : u"F11");
            EXPECT_EQ(cells(c.to, c.row, 3), cells(c.to, c.row, 6))
                << c.to.name().toStdString() << " row " << c.row << (formulas ? " formulas" : "");
        }
    }
    // The copy holds the cells as they were: whoever changes them makes it again.
    const CopiedCells copied(at(u"A1"), {PasteType::Formats, PasteType::Formulas});
    at(u"A1").setValue(Value(7));
    copied.pasteInTurn(first->sheet(1)->range(u"J1"));
    EXPECT_EQ(first->sheet(1)->range(u"J1").value(), Value(1));
}

// A kept block's formats and formulas pasted over cells that already hold things leave every
// record as the two pastes one after the other do: a constant the cell holds already, another
// constant, a formula under a constant and a constant under a formula, an empty copied cell over
// a value, formatted empty cells, records beside the block in its rows, and a row's own format;
// on an unprotected sheet, on one protected for the user only, and on one that guards its locked
// cells (where both refuse the contents after pasting the formats).
TEST_F(PasteTest, CellsCopiedOnceOverFilledCellsLeaveTheRecordsOfTwoPastes) {
    at(u"A1:C4").clearContents();
    at(u"A1").setValue(Value(1));
    at(u"B1").font().setBold(true);
    at(u"C1").setValue(Value(u"x"_s));
    at(u"A2").setFormulaR1C1(u"=R[-1]C+1"_s);
    at(u"C2").setValue(Value(2));
    at(u"C2").font().setItalic(true);
    at(u"A4").setValue(Value(u"y"_s));
    at(u"A4").setLocked(false);
    at(u"B4").font().setBold(true); // a record made before a cell that holds a value
    at(u"B3:C3").merge();
    const Range source = at(u"A1:C4");
    const CopiedCells copied(source, {PasteType::Formats, PasteType::Formulas});
    const auto fill = [](Worksheet& s) {
        s.range(u"E2").setValue(Value(1));            // the copied constant already
        s.range(u"G2").setValue(Value(u"z"_s));       // another constant
        s.range(u"E3").setValue(Value(5));            // under the copied formula
        s.range(u"F3").setFormulaR1C1(u"=1"_s);       // under an empty copied cell
        s.range(u"G5").setValue(Value(3));            // under an empty copied cell
        s.range(u"E4").interior().setColor(0xFF0000); // formatted, empty
        s.range(u"D2").setValue(Value(u"left"_s));
        s.range(u"H2").setValue(Value(u"right"_s));
        s.range(u"H3").font().setBold(true);
        s.rows(4).font().setUnderline(Underline::Single);
        s.range(u"D12").setValue(Value(u"left"_s)); // rows with no record under the block
        s.range(u"H12").setValue(Value(u"right"_s));
        s.rows(13).font().setUnderline(Underline::Single);
    };
    const auto records = [](const Worksheet& s) {
        QStringList texts;
        for (int row = 1; row <= 16; ++row)
            for (int column = 3; column <= 9; ++column) {
                const Cell* c = s.storedCells().find(row, column);
                texts << (c ? QString::number(c->format) + u'|' + c->value.toString() + u'|' +
                                  s.formulaText(row, column, true)
                            : u"-"_s);
            }
        for (const Rect& m : s.merges())
            texts << QString::number(m.top) + u',' + QString::number(m.left);
        return texts.join(u' ').toStdString();
    };
    enum class Guard { None, UserOnly, LockedCells };
    for (const Guard guard : {Guard::None, Guard::UserOnly, Guard::LockedCells}) {
        auto into = app.addWorkbook();
        Worksheet& once = *into->sheet(1);
        Worksheet& twice = *into->addSheet();
        for (Worksheet* s : {&once, &twice}) {
            fill(*s);
            if (guard != Guard::None) {
                ProtectOptions options;
                options.userInterfaceOnly = guard == Guard::UserOnly;
                options.allowFormattingCells = true;
                s->protect(options);
            }
        }
        const auto refused = [](const auto& paste) {
            try {
                paste();
            } catch (const Error&) {
                return true;
            }
            return false;
        };
        const bool onceRefused = refused([&] {
            for (const char16_t* cell : {u"E2", u"E12"})
                copied.pasteInTurn(once.range(cell));
        });
        source.copy();
        const bool twiceRefused = refused([&] {
            for (const char16_t* cell : {u"E2", u"E12"})
                pasteSpecialInTurn(twice.range(cell), {PasteType::Formats, PasteType::Formulas});
        });
        EXPECT_EQ(onceRefused, guard == Guard::LockedCells);
        EXPECT_EQ(onceRefused, twiceRefused);
        EXPECT_EQ(records(once), records(twice)) << int(guard);
        EXPECT_EQ(once.storedCells().cellCount(), twice.storedCells().cellCount()) << int(guard);
        if (guard == Guard::None) {
            EXPECT_EQ(once.range(u"E3").value(), Value(2)) << "the pasted formula reads E2";
            EXPECT_EQ(once.range(u"E13").value(), Value(2)) << "the pasted formula reads E12";
        }
    }
}
