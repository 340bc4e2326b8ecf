/*
 * Writes fixed sets of font, border, fill and validation settings straight to the cells of a given
 * range. The functions keep no state, and inputBox() is built from font(), thinFrame() and
 * inputFill(). None of them lifts a sheet's protection, so the caller has to see to that where it
 * matters.
 */
#include "features/formatupgrade/CellStyling.h"

#include "xl/model/Constants.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Validation.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace formatupgrade::styling {

void font(const xl::Range& cells, QStringView name, double size, QStringView style) {
    xl::RangeFont f = cells.font();
    f.setName(name.toString());
    // Without a style the cells keep theirs, so bold text stays bold.
    if (!style.isEmpty())
        f.setFontStyle(style.toString());
    f.setSize(size);
    f.setColorIndex(xl::xlAutomatic);
}

void plainFont(const xl::Range& cells) {
    xl::RangeFont f = cells.font();
    f.setName(kMincho.toString());
    f.setFontStyle(kRegular.toString());
    f.setSize(12);
    // font() leaves these effects alone; here leftovers of earlier formatting are cleared.
    f.setStrikethrough(false);
    f.setSuperscript(false);
    f.setSubscript(false);
    f.setOutlineFont(false);
    f.setShadow(false);
    f.setUnderline(xl::Underline::None);
    f.setColorIndex(xl::xlAutomatic);
}

void thinFrame(const xl::Range& cells) {
    for (xl::BorderIndex edge : {xl::BorderIndex::EdgeLeft, xl::BorderIndex::EdgeTop,
                                 xl::BorderIndex::EdgeBottom, xl::BorderIndex::EdgeRight}) {
        xl::RangeBorder border = cells.borders(edge);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(xl::BorderWeight::Thin);
        border.setColorIndex(xl::xlAutomatic);
    }
    // Lines between rows are left as they are; a caller that wants them sets them itself.
    cells.borders(xl::BorderIndex::InsideVertical).setLineStyle(xl::LineStyle::None);
}

void inputFill(const xl::Range& cells) {
    xl::RangeInterior interior = cells.interior();
    interior.setColorIndex(kLightYellow);
    interior.setPattern(xl::Pattern::Solid);
    interior.setPatternColorIndex(xl::xlAutomatic);
}

void inputBox(const xl::Range& cells, bool formulaHidden) {
    xl::Range box = cells;
    box.setHorizontalAlignment(xl::HAlign::Center);
    box.setVerticalAlignment(xl::VAlign::Center);
    // Excel keeps only the upper-left value when it merges cells.
    box.setMergeCells(true);
    font(box, kMincho, 12, kBold);
    thinFrame(box);
    inputFill(box);
    // Both settings take effect only while the sheet is protected.
    box.setLocked(false);
    box.setFormulaHidden(formulaHidden);
}

void redWhenNotEmpty(const xl::Range& cells, bool automaticFont) {
    const xl::FormatConditions conditions = cells.formatConditions();
    // Deleting first keeps a second call from stacking a further condition.
    conditions.deleteAll();
    // The condition compares with an empty string, so a formula that returns "" is not filled
    // either.
    xl::FormatCondition condition = conditions.add(xl::FormatConditionType::CellValue,
                                                   xl::ConditionOperator::NotEqual, u"=\"\""_s);
    if (automaticFont)
        condition.font().setColorIndex(xl::xlAutomatic);
    condition.interior().setColorIndex(kRed);
}

void edges(const xl::Range& cells, const EdgeWeights& weights) {
    // The weights arrive in the order left, top, bottom, right, which a braced list at the call
    // must follow.
    const std::pair<xl::BorderIndex, xl::BorderWeight> sides[] = {
        {xl::BorderIndex::EdgeLeft, weights.left},
        {xl::BorderIndex::EdgeTop, weights.top},
        {xl::BorderIndex::EdgeBottom, weights.bottom},
        {xl::BorderIndex::EdgeRight, weights.right}};
    for (const auto& [edge, weight] : sides) {
        xl::RangeBorder border = cells.borders(edge);
        border.setLineStyle(xl::LineStyle::Continuous);
        border.setWeight(weight);
        border.setColorIndex(xl::xlAutomatic);
    }
}

void listValidation(const xl::Range& cells, const QString& formula1, const QString& inputTitle,
                    const QString& inputMessage) {
    xl::Validation v = cells.validation();
    // Excel refuses to add a validation to cells that already have one, so the old one goes first.
    // The operator has no meaning for a list.
    v.deleteValidation();
    v.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop, xl::ConditionOperator::Between,
          formula1);
    v.setIgnoreBlank(true);
    v.setInCellDropdown(true);
    v.setInputTitle(inputTitle);
    v.setErrorTitle(QString());
    v.setInputMessage(inputMessage);
    v.setErrorMessage(QString());
    v.setImeMode(xl::ImeMode::NoControl);
    v.setShowInput(true);
    v.setShowError(true);
}

} // namespace formatupgrade::styling
