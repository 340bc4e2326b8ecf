#include "ModelFixture.h"
#include "xl/model/ConditionalAppearance.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/PageBreaks.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/Validation.h"
#include "xl/model/ValidationCheck.h"

using namespace xl;
using formula::StructuralEdit;

namespace {

class SheetFeatureEditsTest : public ModelTest {
protected:
    formula::SheetId id(const Worksheet& s) const { return static_cast<formula::SheetId>(s.id()); }
    // Applies an edit to the features of every sheet, as inserting and deleting cells does.
    void edit(const StructuralEdit& e) {
        for (const auto& s : book->sheets())
            s->features().adjustAreas(e, id(*s));
    }
    std::vector<Rect> validated(const Worksheet& s) const {
        std::vector<Rect> rects;
        for (const ValidationArea& e : s.features().validations.entries())
            rects.insert(rects.end(), e.cells.rects().begin(), e.cells.rects().end());
        std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) {
            return std::pair(a.left, a.top) < std::pair(b.left, b.top);
        });
        return rects;
    }
    QString listAt(const QString& address) { return sheet->range(address).validation().formula1(); }
};

Rect rect(int top, int left, int bottom, int right) {
    return {top, left, bottom, right};
}

} // namespace

TEST_F(SheetFeatureEditsTest, ValidationFollowsInsertedAndDeletedRowsAndItsListWithIt) {
    sheet->range(u"A2:A5").validation().add(ValidationType::List, {}, {}, u"=$C$1:$C$3"_s);
    const struct {
        StructuralEdit edit;
        std::vector<Rect> cells;
        QString list;
    } steps[] = {
        {StructuralEdit::insertRows(id(*sheet), 3, 2), {rect(2, 1, 7, 1)}, u"=$C$1:$C$5"_s},
        {StructuralEdit::deleteRows(id(*sheet), 1, 2), {rect(1, 1, 5, 1)}, u"=$C$1:$C$3"_s},
        {StructuralEdit::insertColumns(id(*sheet), 1, 1), {rect(1, 2, 5, 2)}, u"=$D$1:$D$3"_s},
        {StructuralEdit::deleteColumns(id(*sheet), 4, 1), {rect(1, 2, 5, 2)}, u"=#REF!"_s},
        {StructuralEdit::deleteRows(id(*sheet), 1, 5), {}, {}},
    };
    for (const auto& s : steps) {
        edit(s.edit);
        EXPECT_EQ(validated(*sheet), s.cells);
        if (!s.cells.empty()) {
            EXPECT_EQ(Range(sheet, s.cells[0]).validation().formula1(), s.list);
        }
    }
    EXPECT_TRUE(sheet->features().validations.isEmpty());
}

TEST_F(SheetFeatureEditsTest, CellsInsertedIntoPartOfAnAreaCarryTheirPartAlong) {
    sheet->range(u"A2:D6").validation().add(ValidationType::InputOnly);
    edit(StructuralEdit::insertCells(id(*sheet), rect(3, 2, 4, 3), true)); // B3:C4, shifted down
    EXPECT_EQ(validated(*sheet),
              (std::vector<Rect>{rect(2, 1, 6, 1), rect(2, 2, 8, 3), rect(2, 4, 6, 4)}));
    edit(StructuralEdit::deleteCells(id(*sheet), rect(1, 1, 10, 1),
                                     false)); // column A, shifted left
    EXPECT_EQ(validated(*sheet), (std::vector<Rect>{rect(2, 1, 8, 2), rect(2, 3, 6, 3)}));
}

TEST_F(SheetFeatureEditsTest, FeaturesFollowEditsOfOtherSheetsTheyReferTo) {
    auto other = book->addSheet(nullptr, sheet.get(), u"Other"_s);
    sheet->range(u"A1").validation().add(ValidationType::List, {}, {}, u"=Other!$A$1:$A$3"_s);
    sheet->range(u"B1").formatConditions().add(FormatConditionType::Expression, {},
                                               u"=Other!$B$1>0"_s);
    edit(StructuralEdit::insertRows(id(*other), 1, 1));
    EXPECT_EQ(listAt(u"A1"_s), u"=Other!$A$2:$A$4");
    EXPECT_EQ(sheet->range(u"B1").formatConditions().item(1).formula1(), u"=Other!$B$2>0");
    EXPECT_EQ(validated(*sheet), std::vector<Rect>{rect(1, 1, 1, 1)});
}

TEST_F(SheetFeatureEditsTest, RulesPhoneticTextAndBreaksMoveWithTheirCells) {
    sheet->range(u"C3:C4").formatConditions().add(FormatConditionType::Expression, {}, u"=TRUE"_s);
    sheet->range(u"E5").setValue(Value(u"山田"_s));
    sheet->range(u"E5").characters(1, 2).setPhoneticCharacters(u"ヤマダ"_s);
    sheet->hPageBreaks().add(sheet->range(u"A21"_s));
    edit(StructuralEdit::insertRows(id(*sheet), 1, 2));
    // The cells move as the lead's insertion moves them; here only the features move.
    sheet->range(u"E7").setValue(Value(u"山田"_s));
    EXPECT_EQ(sheet->range(u"C5:C6").formatConditions().count(), 1);
    EXPECT_EQ(sheet->range(u"C3:C4").formatConditions().count(), 0);
    EXPECT_NE(sheet->features().phonetics.find(7, 5, u"山田"_s), nullptr);
    EXPECT_EQ(sheet->hPageBreaks().location(1).row(), 23);
    edit(StructuralEdit::deleteRows(id(*sheet), 5, 20));
    EXPECT_EQ(sheet->range(u"C1:C100").formatConditions().count(), 0);
    EXPECT_TRUE(sheet->features().phonetics.isEmpty());
    EXPECT_EQ(sheet->hPageBreaks().count(), 0);
}

TEST_F(SheetFeatureEditsTest, AMoveWithinTheSheetCarriesTheRulesAndReplacesThoseItCovers) {
    sheet->range(u"A1:A2").validation().add(ValidationType::List, {}, {}, u"X,Y"_s);
    sheet->range(u"C5:C6").validation().add(ValidationType::InputOnly);
    edit(StructuralEdit::moveCells(id(*sheet), rect(1, 1, 2, 1), id(*sheet), {5, 3}));
    EXPECT_EQ(validated(*sheet), std::vector<Rect>{rect(5, 3, 6, 3)});
    EXPECT_EQ(listAt(u"C6"_s), u"X,Y");
}

TEST_F(SheetFeatureEditsTest, CopiedValidationAndFormatsReplaceTheDestinations) {
    sheet->range(u"B1").setValue(Value(u"梅"_s));
    sheet->range(u"D10").setValue(Value(u"竹"_s));
    sheet->range(u"A1").select();
    sheet->range(u"A1:A3").validation().add(ValidationType::List, {}, {}, u"=B1"_s); // relative
    sheet->range(u"C11").validation().add(ValidationType::InputOnly);
    sheet->range(u"C13").validation().add(ValidationType::InputOnly);
    sheet->range(u"A2")
        .formatConditions()
        .add(FormatConditionType::Expression, {}, u"=TRUE"_s)
        .interior()
        .setColorIndex(6);
    copyFeatures(*sheet, rect(1, 1, 3, 1), *sheet, {10, 3}, true, true);
    EXPECT_EQ(validated(*sheet),
              (std::vector<Rect>{rect(1, 1, 3, 1), rect(10, 3, 12, 3), rect(13, 3, 13, 3)}));
    const ValidationRule* copied = validationAt(*sheet, {10, 3});
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(validationListItems(*sheet, *copied, {10, 3}), QStringList{u"竹"_s});
    EXPECT_EQ(sheet->range(u"C11").formatConditions().count(), 1);
    EXPECT_EQ(conditionalFormatAt(*sheet, {11, 3}).fill->color, Color::fromColorIndex(6));
    // Only validation: the formats stay where they are.
    copyFeatures(*sheet, rect(5, 1, 7, 1), *sheet, {10, 3}, true, false);
    EXPECT_EQ(validationAt(*sheet, {10, 3}), nullptr);
    EXPECT_EQ(sheet->range(u"C11").formatConditions().count(), 1);
}

TEST_F(SheetFeatureEditsTest, FeaturesCopiedToAnotherWorkbookBindItsSheetsAndFormats) {
    auto data = book->addSheet(nullptr, sheet.get(), u"Data"_s);
    sheet->range(u"A1").validation().add(ValidationType::List, {}, {}, u"=Data!$A$1:$A$2"_s);
    FormatCondition c = sheet->range(u"A1").formatConditions().add(FormatConditionType::Expression,
                                                                   {}, u"=Data!$B$1"_s);
    c.font().setBold(true);
    sheet->range(u"A1").setValue(Value(u"佐藤"_s));
    sheet->range(u"A1").characters(1, 2).setPhoneticCharacters(u"サトウ"_s);

    auto target = app.addWorkbook();
    auto into = target->sheet(1);
    auto targetData = target->addSheet(nullptr, into.get(), u"Data"_s);
    targetData->range(u"A1").setValue(Value(u"別"_s));
    targetData->range(u"B1").setValue(Value(true));
    into->range(u"A1").setValue(Value(u"佐藤"_s));
    copyFeatures(*sheet, rect(1, 1, 1, 1), *into, {1, 1}, true, true);
    copyPhonetics(*sheet, rect(1, 1, 1, 1), *into, {1, 1});
    const ValidationRule* rule = validationAt(*into, {1, 1});
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(validationListItems(*into, *rule, {1, 1}).front(), u"別");
    EXPECT_TRUE(conditionalFormatAt(*into, {1, 1}).bold.value_or(false));
    EXPECT_EQ(into->range(u"A1").phonetics().text(), u"サトウ");
}

TEST_F(SheetFeatureEditsTest, ASheetCopyTakesEveryFeature) {
    sheet->range(u"A1:A3").validation().add(ValidationType::List, {}, {}, u"A,B"_s);
    sheet->range(u"B1")
        .formatConditions()
        .add(FormatConditionType::Expression, {}, u"=TRUE"_s)
        .font()
        .setBold(true);
    sheet->range(u"C1").setValue(Value(u"山田"_s));
    sheet->range(u"C1").characters(1, 2).setPhoneticCharacters(u"ヤマダ"_s);
    sheet->hPageBreaks().add(sheet->range(u"A20"_s));
    auto other = app.addWorkbook();
    auto copy = sheet->copy(nullptr, other->sheet(1).get());
    EXPECT_EQ(copy->range(u"A3").validation().formula1(), u"A,B");
    EXPECT_TRUE(conditionalFormatAt(*copy, {1, 2}).bold.value_or(false));
    EXPECT_EQ(copy->range(u"C1").phonetics().text(), u"ヤマダ");
    EXPECT_EQ(copy->hPageBreaks().count(), 1);
}

TEST_F(SheetFeatureEditsTest, ValidationSurvivesPasteInsertAndDeleteThroughRanges) {
    sheet->range(u"A1:BA1").validation().add(ValidationType::List, {}, {}, u"A,B"_s);
    sheet->range(u"A1").formatConditions().add(FormatConditionType::Expression, {}, u"=TRUE"_s);
    sheet->range(u"A1:BA1").copy();
    Range rows = sheet->range(u"A5:A7");
    rows.pasteSpecial(PasteType::Validation);
    EXPECT_EQ(sheet->range(u"BA7").validation().formula1(), u"A,B");
    EXPECT_EQ(sheet->range(u"A7").formatConditions().count(), 0);
    rows.pasteSpecial(PasteType::Formats);
    EXPECT_EQ(sheet->range(u"A7").formatConditions().count(), 1);
    sheet->rows(u"2:3").insert();
    EXPECT_EQ(sheet->range(u"BA9").validation().formula1(), u"A,B");
    EXPECT_EQ(sheet->range(u"A9").formatConditions().count(), 1);
    sheet->rows(u"7:9").deleteCells();
    EXPECT_XL_ERROR(sheet->range(u"BA7").validation().formula1(), ErrorNumber::ApplicationDefined);
    EXPECT_EQ(sheet->range(u"A1").validation().formula1(), u"A,B");
}
