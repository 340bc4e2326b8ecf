// Format 3.008: the guidance note D18:F18 of sheet 1 takes any entry (its validation accepts any
// value and leaves the input method alone), centred and wrapped in its merged area; the revision
// is recorded in AX1 of "6.式場・料理他" and by the name 修正V3.0.0.8.
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/model/Range.h"
#include "xl/model/Validation.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;

constexpr QStringView kNoteStep = u"Conv3007to3008";
constexpr QStringView kNoteMarker = u"修正V3.0.0.8";

// The name is defined near the end of runNote, after the cells are done, so a run that fails
// before that point leaves the step due again.
bool noteNeeded(const UpgradeBook& book) {
    return !book.hasName(kNoteMarker);
}

void keepNote(const UpgradeBook& book, StepUnit& unit) {
    unit.keepArea(book.sheet(Sheet::Kihon), u"D18:F18"_s);
    unit.keepArea(book.sheet(Sheet::Shikijo), u"AX1"_s);
}

// The merge state is set last and differs between the two calls: runNote passes false to split
// D18:F18 into single cells, then true to join them again once the validation is in place.
void noteAlignment(xl::Range cells, bool merged) {
    cells.setHorizontalAlignment(xl::HAlign::Center);
    cells.setVerticalAlignment(xl::VAlign::Center);
    cells.setWrapText(true);
    cells.setOrientation(0);
    cells.setAddIndent(false);
    cells.setIndentLevel(0);
    cells.setShrinkToFit(false);
    cells.setReadingOrder(xl::ReadingOrder::Context);
    cells.setMergeCells(merged);
}

void runNote(const UpgradeBook& book) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    sheet1.activate();
    book.whileUnprotected(sheet1, Sheet::Kihon, [&] {
        noteAlignment(sheet1.range(u"D18:F18"), false);
        // With the area split, D18 is a cell of its own here and the rule is set on it alone;
        // joining keeps the upper-left cell, which is this one.
        xl::Validation any = sheet1.range(u"D18").validation();
        any.deleteValidation();
        // InputOnly tests nothing, so the Stop style and the Between operator have no entry to act
        // on.
        any.add(xl::ValidationType::InputOnly, xl::ValidationAlertStyle::Stop,
                xl::ConditionOperator::Between);
        any.setIgnoreBlank(false);
        any.setInCellDropdown(false);
        any.setInputTitle(QString());
        any.setErrorTitle(QString());
        any.setInputMessage(QString());
        any.setErrorMessage(QString());
        any.setImeMode(xl::ImeMode::NoControl);
        any.setShowInput(true);
        any.setShowError(true);
        noteAlignment(sheet1.range(u"D18:F18"), true);
        sheet1.range(u"D18").setHorizontalAlignment(xl::HAlign::Center);
    });
    book.point(kNoteStep, 1);
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    settings.range(u"AX1").setValue(kNoteMarker.toString());
    book.defineName(kNoteMarker, Sheet::Shikijo, u"AX1");
    // Selecting works here because sheet 1 is still the active sheet: the settings sheet is
    // written to without being activated.
    sheet1.range(u"D6").select();
}

} // namespace

const UpgradeStep kGuidanceNote{kNoteStep, noteNeeded, keepNote, runNote};

} // namespace formatupgrade::steps
