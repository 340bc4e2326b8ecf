#include "PassThroughEdits.h"

#include "xl/core/Error.h"
#include "xl/drawing/Shapes.h"
#include "xl/model/FormatConditions.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/RangePhonetics.h"
#include "xl/model/SortOptions.h"
#include "xl/model/Validation.h"
#include "xl/model/Worksheet.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;
using namespace xl;

namespace passthrough {

namespace {

int pick(std::mt19937& random, int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random);
}

Worksheet& anySheet(Workbook& book, std::mt19937& random) {
    return *book.sheets()[std::size_t(pick(random, 0, book.sheetCount() - 1))];
}

// A cell near the top left, where the workbooks hold most of what they hold.
Range anyCell(Workbook& book, std::mt19937& random) {
    return anySheet(book, random).cells(pick(random, 1, 40), pick(random, 1, 12));
}

Range anyBlock(Workbook& book, std::mt19937& random) {
    const Range first = anyCell(book, random);
    return first.resize(pick(random, 1, 6), pick(random, 1, 4));
}

QString anyText(std::mt19937& random) {
    static const QStringList known{u"山田 花子"_s, u"ご親族"_s, u"A"_s, u"引出物"_s, u""_s};
    if (pick(random, 0, 2) == 0) // a text no cell held before
        return u"新しい文字 %1"_s.arg(pick(random, 0, 1'000'000));
    return known[pick(random, 0, int(known.size()) - 1)];
}

QString quotedName(const Worksheet& sheet) {
    QString name = sheet.name();
    return u'\'' + name.replace(u'\'', u"''"_s) + u'\'';
}

void setAnyValue(Workbook& book, std::mt19937& random) {
    Range cell = anyCell(book, random);
    switch (pick(random, 0, 3)) {
    case 0:
        cell.setValue(Value(double(pick(random, -500, 500)) / 4));
        break;
    case 1:
        cell.setLiteral(anyText(random));
        break;
    case 2:
        cell.setValue(Value(pick(random, 0, 1) == 1));
        break;
    default:
        cell.clearContents();
    }
}

void setAnyFormula(Workbook& book, std::mt19937& random) {
    Range cell = anyCell(book, random);
    const Worksheet& other = anySheet(book, random);
    const QStringList formulas{
        u"=SUM(A1:C3)"_s,
        u"=A1*2+B2"_s,
        u"=IF(A2>0,\"正\",\"負\")"_s,
        u"=COUNTA(B:B)"_s,
        u"=%1!B2&\"様\""_s.arg(quotedName(other)),
        u"=SUM(%1!A1:D9)"_s.arg(quotedName(other)),
        u"=VLOOKUP(A1,%1!A1:C40,2,FALSE)"_s.arg(quotedName(other)),
        u"=IFERROR(INDEX(A1:D20,3,2),\"\")"_s,
        u"=テスト名+1"_s,
    };
    cell.setFormula(formulas[pick(random, 0, int(formulas.size()) - 1)]);
}

void formatAny(Workbook& book, std::mt19937& random) {
    Range block = anyBlock(book, random);
    switch (pick(random, 0, 4)) {
    case 0:
        block.font().setBold(pick(random, 0, 1) == 1);
        break;
    case 1:
        block.interior().setColorIndex(pick(random, 3, 20));
        break;
    case 2:
        block.setNumberFormat(pick(random, 0, 1) ? u"0.00"_s : u"yyyy/m/d"_s);
        break;
    case 3:
        block.setWrapText(pick(random, 0, 1) == 1);
        break;
    default:
        block.clearFormats();
    }
}

void resizeAny(Workbook& book, std::mt19937& random) {
    Range cell = anyCell(book, random);
    switch (pick(random, 0, 2)) {
    case 0:
        cell.entireRow().setRowHeight(pick(random, 8, 40));
        break;
    case 1:
        cell.entireColumn().setColumnWidth(pick(random, 2, 30));
        break;
    default:
        cell.entireRow().setHidden(pick(random, 0, 1) == 1);
    }
}

void insertOrDelete(Workbook& book, std::mt19937& random) {
    Range cell = anyCell(book, random);
    switch (pick(random, 0, 3)) {
    case 0:
        cell.entireRow().insert();
        break;
    case 1:
        cell.entireRow().deleteCells();
        break;
    case 2:
        cell.entireColumn().insert();
        break;
    default:
        cell.entireColumn().deleteCells();
    }
}

void changeSheets(Workbook& book, std::mt19937& random) {
    Worksheet& sheet = anySheet(book, random);
    switch (pick(random, 0, 4)) {
    case 0:
        book.addSheet(nullptr, &sheet, u"追加 %1"_s.arg(pick(random, 0, 1'000'000)));
        break;
    case 1:
        sheet.setName(u"名前 %1"_s.arg(pick(random, 0, 1'000'000)));
        break;
    case 2:
        if (book.sheetCount() > 1)
            sheet.deleteSheet();
        break;
    case 3:
        sheet.move(book.sheets().front().get());
        break;
    default:
        sheet.copy(nullptr, &sheet);
    }
}

void changeNames(Workbook& book, std::mt19937& random) {
    Worksheet& sheet = anySheet(book, random);
    Names& names = book.names();
    switch (pick(random, 0, 2)) {
    case 0:
        names.add(u"テスト名"_s,
                  u"=%1!$A$1:$B$%2"_s.arg(quotedName(sheet)).arg(pick(random, 1, 9)));
        break;
    case 1:
        if (Name* name = names.find(u"テスト名"_s))
            names.remove(*name);
        break;
    default:
        if (names.count() > 0)
            names.item(pick(random, 1, names.count())).setVisible(pick(random, 0, 1) == 1);
    }
}

void changeShapes(Workbook& book, std::mt19937& random) {
    drawing::Shapes& shapes = anySheet(book, random).shapes();
    const int count = shapes.count();
    switch (count == 0 ? 0 : pick(random, 0, 3)) {
    case 0:
        shapes.addShape(1, pick(random, 0, 300), pick(random, 0, 300), 40, 20);
        break;
    case 1:
        shapes.item(pick(random, 1, count)).incrementLeft(pick(random, -20, 20));
        break;
    case 2:
        shapes.item(pick(random, 1, count)).setName(u"図形 %1"_s.arg(pick(random, 0, 1000)));
        break;
    default:
        shapes.item(pick(random, 1, count)).remove();
    }
}

void sortAny(Workbook& book, std::mt19937& random) {
    const Range block = anyCell(book, random).resize(pick(random, 2, 12), pick(random, 1, 4));
    SortOptions options;
    options.key1 = block.columns(1);
    options.order1 = pick(random, 0, 1) ? SortOrder::Ascending : SortOrder::Descending;
    block.sort(options);
}

void mergeAny(Workbook& book, std::mt19937& random) {
    Range block = anyBlock(book, random);
    if (pick(random, 0, 1))
        block.merge();
    else
        block.unmerge();
}

void copyAny(Workbook& book, std::mt19937& random) {
    anyBlock(book, random).copy(anyCell(book, random));
}

void addFeature(Workbook& book, std::mt19937& random) {
    Range block = anyBlock(book, random);
    if (pick(random, 0, 1)) {
        block.validation().deleteValidation();
        block.validation().add(ValidationType::WholeNumber, ValidationAlertStyle::Stop,
                               ConditionOperator::Between, u"1"_s,
                               u"%1"_s.arg(pick(random, 2, 99)));
    } else {
        block.formatConditions()
            .add(FormatConditionType::CellValue, ConditionOperator::Greater,
                 u"=%1"_s.arg(pick(random, 0, 9)))
            .interior()
            .setColorIndex(pick(random, 3, 9));
    }
}

void changePhonetics(Workbook& book, std::mt19937& random) {
    Range cell = anyCell(book, random);
    if (pick(random, 0, 1))
        cell.phonetics().setVisible(pick(random, 0, 1) == 1);
    else
        cell.phonetics().setCharacterType(pick(random, 0, 1) ? PhoneticCharacterType::Hiragana
                                                             : PhoneticCharacterType::Katakana);
}

void changeProtection(Workbook& book, std::mt19937& random) {
    Worksheet& sheet = anySheet(book, random);
    if (sheet.protectContents())
        sheet.unprotect();
    else {
        ProtectOptions options;
        options.userInterfaceOnly = pick(random, 0, 1) == 1;
        sheet.protect(options);
    }
}

void changeView(Workbook& book, std::mt19937& random) {
    Worksheet& sheet = anySheet(book, random);
    if (sheet.visible() == SheetVisibility::Visible)
        sheet.activate();
    sheet.view().activeCell = {pick(random, 1, 40), pick(random, 1, 12)};
    sheet.view().selection = {Rect::cell(sheet.view().activeCell)};
    if (pick(random, 0, 3) == 0)
        sheet.view().zoom = pick(random, 50, 150);
}

} // namespace

const std::vector<NamedEdit>& edits() {
    static const std::vector<NamedEdit> all{
        {"value", setAnyValue},
        {"value", setAnyValue},
        {"formula", setAnyFormula},
        {"format", formatAny},
        {"size", resizeAny},
        {"rows and columns", insertOrDelete},
        {"sheets", changeSheets},
        {"names", changeNames},
        {"shapes", changeShapes},
        {"sort", sortAny},
        {"merge", mergeAny},
        {"copy", copyAny},
        {"feature", addFeature},
        {"phonetics", changePhonetics},
        {"protection", changeProtection},
        {"view", changeView},
        {"nothing",
         [](Workbook&, std::mt19937&) {
         }},
    };
    return all;
}

QString applyRandomEdit(Workbook& book, std::mt19937& random) {
    const NamedEdit& edit = edits()[std::size_t(pick(random, 0, int(edits().size()) - 1))];
    try {
        edit.apply(book, random);
        return QString::fromLatin1(edit.name);
    } catch (const Error& e) {
        return QString::fromLatin1(edit.name) + u" (refused: "_s + e.message() + u')';
    }
}

int caseCount(int fallback) {
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("FESTERIA_PASS_THROUGH_CASES", &ok);
    return ok && asked > 0 ? asked : fallback;
}

} // namespace passthrough
