#include "xl/formula/ReferenceAdjuster.h"

#include "xl/formula/Parser.h"
#include "xl/formula/Printer.h"
#include "xl/formula/support/FixedSheets.h"
#include "xl/formula/support/WorkbookFixture.h"

#include <gtest/gtest.h>

using namespace xl;
using namespace xl::formula;
using namespace xl::formula::fixtures;
using namespace Qt::StringLiterals;

namespace {

constexpr SheetId kSheet1 = 1;
constexpr SheetId kSheet2 = 2;

const FixedSheets& adjusterSheets() {
    static const FixedSheets s{{kSheet1, u"Sheet1"_s}, {kSheet2, u"Sheet2"_s}, {3, u"Other"_s}};
    return s;
}

Formula parseA1(const QString& text, CellPos host,
                const SheetDirectory& directory = adjusterSheets()) {
    ParseError error;
    const auto f = parseFormula(text, {Notation::A1, host, &directory}, &error);
    EXPECT_TRUE(f) << text.toStdString() << ": " << error.message.toStdString();
    return f.value_or(Formula{});
}

struct Adjustment {
    QString host;   // on Sheet1
    QString before; // A1 notation at the host
    QString after;  // at the host's new place
    QString newHost;
};

void expectAdjustments(const StructuralEdit& edit, std::initializer_list<Adjustment> cases) {
    for (const Adjustment& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        const auto adjusted =
            adjustFormula(parseA1(c.before, at(c.host)), kSheet1, at(c.host), edit);
        EXPECT_FALSE(adjusted.hostDeleted);
        EXPECT_EQ(adjusted.host.cell, at(c.newHost));
        EXPECT_EQ(
            printFormula(adjusted.formula, Notation::A1, adjusted.host.cell, &adjusterSheets())
                .toStdString(),
            c.after.toStdString());
    }
}

} // namespace

TEST(ReferenceAdjustment, InsertedRowsMoveReferencesAndGrowRangesAcrossThem) {
    expectAdjustments(StructuralEdit::insertRows(kSheet1, 3, 2),
                      {
                          {u"E10"_s, u"=A1+A3+A5:A6+SUM(A2:A4)+$B$10+Other!A5"_s,
                           u"=A1+A5+A7:A8+SUM(A2:A6)+$B$12+Other!A5"_s, u"E12"_s},
                          {u"E10"_s, u"=SUM(1:2)+SUM(2:3)+SUM(A:A)+Sheet1!A3"_s,
                           u"=SUM(1:2)+SUM(2:5)+SUM(A:A)+Sheet1!A5"_s, u"E12"_s},
                          {u"E1"_s, u"=A1048575+A1:A1048575"_s, u"=#REF!+A1:A1048576"_s, u"E1"_s},
                          {u"E10"_s, u"=SUM(A5:A5)+A2:A2"_s, u"=SUM(A7:A7)+A2:A2"_s, u"E12"_s},
                      });
    // On another sheet only references into the edited sheet move.
    const auto other = adjustFormula(parseA1(u"=A5+Sheet1!A5"_s, {10, 5}), kSheet2, {10, 5},
                                     StructuralEdit::insertRows(kSheet1, 3, 2));
    EXPECT_EQ(other.host.cell, (CellPos{10, 5}));
    EXPECT_EQ(printFormula(other.formula, Notation::A1, other.host.cell, &adjusterSheets()),
              u"=A5+Sheet1!A7"_s);
}

TEST(ReferenceAdjustment, DeletedRowsTurnReferencesIntoRefErrorsAndShrinkRanges) {
    expectAdjustments(
        StructuralEdit::deleteRows(kSheet1, 3, 2),
        {
            {u"E10"_s, u"=A1+A3+A5+SUM(A2:A6)+SUM(A3:A4)+SUM(A4:A8)"_s,
             u"=A1+#REF!+A3+SUM(A2:A4)+SUM(#REF!)+SUM(A3:A6)"_s, u"E8"_s},
            {u"E10"_s, u"=SUM(3:4)+A$4+SUM(2:9)+Other!A3+Sheet1!A4"_s,
             u"=SUM(#REF!)+#REF!+SUM(2:7)+Other!A3+Sheet1!#REF!"_s, u"E8"_s},
            // A block shrunk to one cell keeps showing both ends.
            {u"E10"_s, u"=SUM(A2:A4)+SUM(C3:C5)"_s, u"=SUM(A2:A2)+SUM(C3:C3)"_s, u"E8"_s},
        });
    const auto gone = adjustFormula(parseA1(u"=A1"_s, {3, 1}), kSheet1, {3, 1},
                                    StructuralEdit::deleteRows(kSheet1, 3, 1));
    EXPECT_TRUE(gone.hostDeleted);
}

TEST(ReferenceAdjustment, InsertedAndDeletedColumns) {
    expectAdjustments(
        StructuralEdit::insertColumns(kSheet1, 2, 1),
        {
            {u"D1"_s, u"=A1+B1+C1:D1+$B:$B+SUM(1:1)"_s, u"=A1+C1+D1:E1+$C:$C+SUM(1:1)"_s, u"E1"_s},
        });
    expectAdjustments(StructuralEdit::deleteColumns(kSheet1, 2, 1),
                      {
                          {u"D1"_s, u"=A1+B1+C1+SUM(A1:C1)+SUM(B:B)"_s,
                           u"=A1+#REF!+B1+SUM(A1:B1)+SUM(#REF!)"_s, u"C1"_s},
                      });
}

TEST(ReferenceAdjustment, BlockEditsMoveOnlyReferencesWithinTheBlocksColumnsOrRows) {
    expectAdjustments(StructuralEdit::insertCells(kSheet1, {3, 2, 4, 3}, true),
                      {
                          {u"A10"_s, u"=B5+D5+SUM(B2:C6)+SUM(B1:D9)+A5"_s,
                           u"=B7+D5+SUM(B2:C8)+SUM(B1:D9)+A5"_s, u"A10"_s},
                          {u"B10"_s, u"=B9"_s, u"=B11"_s, u"B12"_s},
                      });
    expectAdjustments(StructuralEdit::deleteCells(kSheet1, {3, 2, 4, 3}, true),
                      {
                          {u"A10"_s, u"=B3+B5+C6+SUM(B1:C9)+SUM(B3:C4)+D3"_s,
                           u"=#REF!+B3+C4+SUM(B1:C7)+SUM(#REF!)+D3"_s, u"A10"_s},
                      });
    expectAdjustments(StructuralEdit::insertCells(kSheet1, {2, 2, 3, 3}, false),
                      {
                          {u"A10"_s, u"=B2+B4+SUM(B2:D3)+SUM(A2:D3)"_s,
                           u"=D2+B4+SUM(D2:F3)+SUM(A2:F3)"_s, u"A10"_s},
                      });
    expectAdjustments(StructuralEdit::deleteCells(kSheet1, {2, 2, 3, 3}, false),
                      {
                          {u"A10"_s, u"=B2+E2+SUM(A2:F3)"_s, u"=#REF!+C2+SUM(A2:D3)"_s, u"A10"_s},
                      });
}

TEST(ReferenceAdjustment, MovedCellsTakeTheirReferencesAlong) {
    const StructuralEdit move = StructuralEdit::moveCells(kSheet1, {2, 2, 3, 3}, kSheet1, {5, 5});
    expectAdjustments(
        move, {
                  // Cells inside the block move with it; cells the paste covers are lost.
                  {u"A1"_s, u"=B2+C3+SUM(B2:C3)+SUM(B2:D3)+F6+G7"_s,
                   u"=E5+F6+SUM(E5:F6)+SUM(B2:D3)+#REF!+G7"_s, u"A1"_s},
                  // The formula's own cell moves; what it reads outside the block stays put.
                  {u"B2"_s, u"=C3+A1+$A$1"_s, u"=F6+A1+$A$1"_s, u"E5"_s},
              });
    const StructuralEdit across = StructuralEdit::moveCells(kSheet1, {2, 2, 3, 3}, kSheet2, {5, 5});
    expectAdjustments(across,
                      {{u"A1"_s, u"=B2+Sheet2!E5"_s, u"=Sheet2!E5+Sheet2!#REF!"_s, u"A1"_s}});
    const auto moved = adjustFormula(parseA1(u"=C3+A1"_s, {2, 2}), kSheet1, {2, 2}, across);
    EXPECT_EQ(moved.host.sheet, kSheet2);
    EXPECT_EQ(printFormula(moved.formula, Notation::A1, moved.host.cell, &adjusterSheets()),
              u"=F6+Sheet1!A1"_s);
}

TEST(ReferenceAdjustment, RelativeOffsetsAreReexpressedFromTheMovedHost) {
    const Formula f = parseA1(u"=A2+A9"_s, {10, 1}); // R[-8]C+R[-1]C
    const auto a = adjustFormula(f, kSheet1, {10, 1}, StructuralEdit::insertRows(kSheet1, 5, 1));
    EXPECT_EQ(printFormula(a.formula, Notation::R1C1, a.host.cell, &adjusterSheets()),
              u"=R[-9]C+R[-1]C"_s);
    EXPECT_FALSE(a.formula == f);
    // Unaffected formulas keep an equal record, so shared records stay shared.
    const auto b = adjustFormula(f, kSheet1, {10, 1}, StructuralEdit::insertRows(kSheet1, 20, 1));
    EXPECT_TRUE(b.formula == f);
}

TEST(ReferenceAdjustment, NameDefinitionsFollowTheirCells) {
    const Formula list = parseA1(u"=Sheet1!$A$1:$C$10"_s, {1, 1});
    const struct {
        StructuralEdit edit;
        QString after;
    } cases[] = {
        {StructuralEdit::insertRows(kSheet1, 5, 2), u"=Sheet1!$A$1:$C$12"_s},
        {StructuralEdit::deleteRows(kSheet1, 1, 10), u"=Sheet1!#REF!"_s},
        {StructuralEdit::deleteColumns(kSheet1, 2, 1), u"=Sheet1!$A$1:$B$10"_s},
        {StructuralEdit::insertRows(kSheet2, 1, 5), u"=Sheet1!$A$1:$C$10"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printFormula(adjustNameDefinition(list, kThisSheet, c.edit), Notation::A1, {1, 1},
                               &adjusterSheets()),
                  c.after);
}

TEST(ReferenceAdjustment, PastingIntoAnotherWorkbookBindsSheetsByName) {
    const FixedSheets source{{1, u"Guests"_s}, {2, u"Tables"_s}};
    const FixedSheets target{{7, u"tables"_s}, {8, u"Extra"_s}};
    const Formula f = parseA1(u"=Guests!A1+Tables!B2+Tables!Total+C3"_s, {1, 1}, source);
    const Formula rebound = rebindSheets(f, source, target);
    EXPECT_EQ(printFormula(rebound, Notation::A1, {1, 1}, &target),
              u"=#REF!A1+tables!B2+tables!Total+C3"_s);
}

TEST(ReferenceAdjustment, ForgettingASheetKeepsItsReferencesAsRefErrors) {
    const Formula f = parseA1(u"=Sheet2!A1+Sheet2!Total+A1"_s, {1, 1});
    const Formula forgotten = forgetSheet(f, kSheet2);
    EXPECT_EQ(printFormula(forgotten, Notation::A1, {1, 1}, &adjusterSheets()),
              u"=#REF!A1+#REF!Total+A1"_s);
    const auto reparsed =
        parseFormula(u"=#REF!A1+#REF!Total+A1"_s, {Notation::A1, {1, 1}, &adjusterSheets()});
    ASSERT_TRUE(reparsed);
    EXPECT_TRUE(*reparsed == forgotten);
}
