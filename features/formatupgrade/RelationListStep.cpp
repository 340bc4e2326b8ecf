// Format 2.123: the relationship and title column of both guest lists offers the entries of
// 続柄名 as a drop-down, with a hint on breaking lines and correcting typed text.
#include "features/formatupgrade/FormatStamp.h"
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

constexpr QStringView kRelationStep = u"Conv2122to2123";

// No name marks this step as done: the decision rests on the text in A2 of sheet 1, which no
// function here changes.
bool relationNeeded(const UpgradeBook& book) {
    return predatesRelationList(book.sheet(Sheet::Kihon).range(u"A2").text());
}

// The address is relative and carries no sheet, so one string serves both lists; the Range is
// built on the guest list merely to format it. A relation column of 5 would give E8:E1003, which
// is 996 rows.
QString relationArea(const UpgradeBook& book) {
    const int column = book.layout().column(guests::standardcol::kRelation);
    return xl::Range(book.sheet(Sheet::Syoutai).shared_from_this(),
                     xl::Rect{8, column, 1003, column})
        .address(false, false);
}

void keepRelation(const UpgradeBook& book, StepUnit& unit) {
    // Covers the same cells that relationDropDown rewrites, so widening one means widening the
    // other. A list that find() does not return is passed over.
    for (Sheet role : {Sheet::Syoutai, Sheet::Sample})
        if (xl::Worksheet* list = book.find(role))
            unit.keepArea(*list, relationArea(book));
}

void relationDropDown(const UpgradeBook& book, xl::Worksheet& list, Sheet role) {
    list.activate();
    book.whileUnprotected(list, role, [&] {
        xl::Validation v = list.range(relationArea(book)).validation();
        // In Excel, add() fails on cells that already have a rule, so the old rule has to go
        // first.
        v.deleteValidation();
        v.add(xl::ValidationType::List, xl::ValidationAlertStyle::Stop,
              xl::ConditionOperator::Between, u"=続柄名"_s);
        // In Excel this also loosens the list: if the named range contains an empty cell, typed
        // text outside the list is accepted despite the Stop style.
        v.setIgnoreBlank(true);
        v.setInCellDropdown(true);
        v.setInputTitle(u"続柄/肩書"_s);
        v.setErrorTitle(QString());
        v.setInputMessage(u"途中で改行したいときは、改行したい場所で\n"
                          u"Altキー　を押した状態で　Enterキー　を押してください。\n\n"
                          u"※入力した文字を修正したいときは\n"
                          u"　・「F2」キー　を押す\n"
                          u"　・数式バー(Excelメニューの最下段）\n"
                          u"　　に表示された文字をクリック\n"
                          u"のいずれかを実行してください。"_s);
        v.setErrorMessage(QString());
        v.setImeMode(xl::ImeMode::NoControl);
        v.setShowInput(true);
        v.setShowError(true);
    });
}

void runRelation(const UpgradeBook& book) {
    relationDropDown(book, book.sheet(Sheet::Syoutai), Sheet::Syoutai);
    book.point(kRelationStep, 1);
    if (xl::Worksheet* sample = book.find(Sheet::Sample))
        relationDropDown(book, *sample, Sheet::Sample);
}

} // namespace

const UpgradeStep kRelationList{kRelationStep, relationNeeded, keepRelation, runRelation};

} // namespace formatupgrade::steps
