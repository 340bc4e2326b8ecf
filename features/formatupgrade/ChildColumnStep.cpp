// Format 3.120: on sheet 1 the calligraphy choice (G21:H21) and the principals' column E of the
// guest list beside their names (F5, J5, F8, J8); on "6.式場・料理他" the child-mark choices
// 子供列選択 (block ⑬), the input guidance C23:C25, the table-name column option ⑭ (B318) and the
// seat-input size defaults 22 to 25; the child and invitation columns of the guest list get their
// lists; "7.集計表" breaks the children down by the first four choices. The revision is recorded
// in GR2 and by the name 修正V3.1.2.0.
#include "features/formatupgrade/CellStyling.h"
#include "features/formatupgrade/StepUnit.h"
#include "features/formatupgrade/UpgradeBook.h"
#include "features/formatupgrade/UpgradeSteps.h"
#include "xl/core/Error.h"
#include "xl/model/Application.h"
#include "xl/model/Names.h"
#include "xl/model/Range.h"
#include "xl/model/RangeFormat.h"
#include "xl/model/Workbook.h"
#include "xl/model/Worksheet.h"

using namespace Qt::StringLiterals;

namespace formatupgrade::steps {

namespace {

using binding::Sheet;
using W = xl::BorderWeight;

constexpr QStringView kChildStep = u"Conv3112to3120";
// This name serves twice: the guest list's drop-down refers to it, and its absence tells
// childNeeded() that the step has to run.
constexpr QStringView kChildChoices = u"子供列選択";
constexpr QStringView kChildMarker = u"修正V3.1.2.0";
constexpr int kRed = 3;

bool childNeeded(const UpgradeBook& book) {
    return !book.hasName(kChildChoices);
}

// The guest-list cells of a name the guest-row commands keep (子供, 招待状); a workbook without it
// fails the step.
xl::Range namedCells(const UpgradeBook& book, QStringView name) {
    xl::Name* found = book.workbook().names().find(name.toString());
    if (!found)
        throw xl::Error(1004, u"The workbook has no name "_s + name.toString());
    return found->refersToRange();
}

// Lists what runChild() goes on to change, sheet by sheet; a new cell written there needs an entry
// here. The two guest-list columns are found through their names, so their position and length may
// differ between workbooks.
void keepChild(const UpgradeBook& book, StepUnit& unit) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    for (QStringView area : {u"G21:H21", u"F5", u"J5", u"F8", u"J8"})
        unit.keepArea(sheet1, area.toString());
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    for (QStringView area : {u"A304:C315", u"C23:C25", u"A317:D318", u"A222:F225", u"GR2"})
        unit.keepArea(settings, area.toString());
    unit.keepArea(book.sheet(Sheet::Syukei), u"E25:H27"_s);
    for (QStringView name : {u"子供", u"招待状"}) {
        const xl::Range cells = namedCells(book, name);
        unit.keepArea(cells.worksheet(), cells.address(false, false));
    }
}

void calligraphyChoice(const UpgradeBook& book, xl::Worksheet& sheet1) {
    xl::Range label = sheet1.range(u"G21");
    label.setLocked(true);
    label.setHorizontalAlignment(xl::HAlign::Center);
    label.setVerticalAlignment(xl::VAlign::Center);
    label.interior().setColorIndex(styling::kLabelRose);
    label.setValue(u"筆耕指定"_s);
    styling::font(label, styling::kMincho, 11, styling::kBold);
    // The edge shared with H21 is thin and the others are medium, so label and choice look like
    // one box divided in two.
    styling::edges(label, {W::Medium, W::Medium, W::Medium, W::Thin});
    xl::Range choice = sheet1.range(u"H21");
    choice.setLocked(false);
    choice.setHorizontalAlignment(xl::HAlign::Left);
    choice.setVerticalAlignment(xl::VAlign::Center);
    choice.interior().setColorIndex(styling::kLightYellow);
    styling::font(choice, styling::kMincho, 11, styling::kBold);
    styling::edges(choice, {W::Thin, W::Medium, W::Medium, W::Medium});
    book.whileUnprotected(sheet1, Sheet::Kihon,
                          [&] { styling::listValidation(choice, u"ホテル筆耕,先方筆耕"_s); });
}

// Column E of the four principals' guest rows, beside their names, in red.
void principalNotes(const UpgradeBook& book, xl::Worksheet& sheet1) {
    // The name is read from the sheet itself, so the formulas point to it whatever it is called.
    const QString list = book.sheet(Sheet::Syoutai).name();
    // The offsets lead to E4 to E7 in turn: from F5, one row up and one column left is E4; from
    // J5, five columns left is E5; F8 gives E6 and J8 gives E7.
    const std::pair<QStringView, QStringView> notes[] = {
        {u"F5", u"R[-1]C[-1]"}, {u"J5", u"RC[-5]"}, {u"F8", u"R[-2]C[-1]"}, {u"J8", u"R[-1]C[-5]"}};
    for (const auto& [cell, reference] : notes)
        sheet1.range(cell.toString())
            .setFormulaR1C1(u"='"_s + list + u"'!"_s + reference.toString());
    for (const auto& [cell, reference] : notes) {
        xl::Range note = sheet1.range(cell.toString());
        // A reference to an empty cell yields 0, which this format shows as nothing; text is shown
        // unchanged.
        note.setNumberFormatLocal(u"#"_s);
        xl::RangeFont f = note.font();
        f.setName(styling::kMincho.toString());
        f.setFontStyle(styling::kBold.toString());
        f.setSize(10);
        f.setColorIndex(kRed);
    }
}

void childChoices(xl::Worksheet& settings) {
    styling::font(settings.range(u"A304:B304"), styling::kMincho, 12);
    settings.range(u"A304").setValue(u"⑬"_s);
    settings.range(u"B304").setValue(u"子供列の選択項目"_s);
    settings.range(u"A304").setHorizontalAlignment(xl::HAlign::Center);
    xl::Range box = settings.range(u"B305:C315");
    box.borders(xl::BorderIndex::DiagonalDown).setLineStyle(xl::LineStyle::None);
    box.borders(xl::BorderIndex::DiagonalUp).setLineStyle(xl::LineStyle::None);
    // thinFrame() removes the line between B and C, so each row reads as one box; the lines
    // between rows have to be added separately.
    styling::thinFrame(box);
    xl::RangeBorder rows = box.borders(xl::BorderIndex::InsideHorizontal);
    rows.setLineStyle(xl::LineStyle::Continuous);
    rows.setWeight(W::Thin);
    rows.setColorIndex(xl::xlAutomatic);
    // Row 305 gets the frame but neither the input fill nor unlocking. The name defined in
    // runChild() starts there, so its cell comes first in the drop-down.
    styling::inputFill(settings.range(u"B306:C315"));
    xl::Range entries = settings.range(u"B306:B315");
    styling::plainFont(entries);
    entries.setLocked(false);
    entries.setFormulaHidden(false);
    // A first choice, which E26 of the summary picks up; the other nine cells keep their contents.
    settings.range(u"B306").setValue(u"子"_s);
}

void guestListChoices(const UpgradeBook& book) {
    xl::Worksheet& list = book.sheet(Sheet::Syoutai);
    list.activate();
    book.whileUnprotected(list, Sheet::Syoutai, [&] {
        // The equals sign makes the list refer to the named cells, while the second list is
        // spelled out in place.
        styling::listValidation(namedCells(book, u"子供"), u"=子供列選択"_s);
        styling::listValidation(namedCells(book, u"招待状"), u"○,連名,×"_s);
    });
    list.range(u"C8").select();
}

void childBreakdown(const UpgradeBook& book) {
    xl::Worksheet& summary = book.sheet(Sheet::Syukei);
    summary.activate();
    book.whileUnprotected(summary, Sheet::Syukei, [&] {
        // The leading apostrophe marks the entry as text; Excel would otherwise try to read the
        // leading dashes as a formula.
        summary.range(u"E25").setFormulaR1C1(u"'--- 子供内訳「2.招待者一覧」ｼｰﾄ ---"_s);
        for (int i = 0; i < 4; ++i) {
            // Column E takes B306, F takes B307, up to H with B309. The sheet name is fixed text
            // here, unlike in principalNotes(), and has to match the settings sheet.
            summary.cells(26, 5 + i).setFormulaR1C1(u"='6.式場・料理他'!R%1C2"_s.arg(306 + i));
        }
        // E27 counts the cells of 子供 that equal E26. A blank choice arrives as 0, so COUNTIF looks
        // for 0 and does not count blank cells.
        for (int i = 0; i < 4; ++i)
            summary.cells(27, 5 + i).setFormulaR1C1(u"=COUNTIF(子供,R[-1]C)"_s);
        xl::Range frame = summary.range(u"E26:H27");
        styling::edges(frame, {W::Medium, W::Medium, W::Medium, W::Medium});
        xl::RangeBorder columns = frame.borders(xl::BorderIndex::InsideVertical);
        columns.setLineStyle(xl::LineStyle::Continuous);
        columns.setWeight(W::Thin);
        columns.setColorIndex(xl::xlAutomatic);
        xl::RangeBorder between = frame.borders(xl::BorderIndex::InsideHorizontal);
        between.setLineStyle(xl::LineStyle::Dot);
        between.setWeight(W::Thin);
        between.setColorIndex(xl::xlAutomatic);
    });
    summary.range(u"A1").select();
}

// An option cell of the settings sheet: bold, framed, filled, unlocked, with its list.
void optionCell(xl::Range cells, const QString& list) {
    // Unlike inputBox(), this neither merges nor centres the cells, and it leaves unprotecting the
    // sheet to the caller.
    styling::font(cells, styling::kMincho, 12, styling::kBold);
    styling::thinFrame(cells);
    styling::inputFill(cells);
    cells.setLocked(false);
    cells.setFormulaHidden(false);
    styling::listValidation(cells, list);
}

void settingsOptions(const UpgradeBook& book, xl::Worksheet& settings) {
    settings.activate();
    settings.range(u"C23").setValue(u"入力ｶﾞｲﾀﾞﾝｽ"_s);
    settings.range(u"C24").setValue(u"組合せ表自動ｾｯﾄ"_s);
    optionCell(settings.range(u"C25"), u"使用しない,使用する"_s);
    // Excel does not check values set by code against the list, so this text has to match an entry
    // exactly.
    settings.range(u"C25").setValue(u"使用する"_s);
    styling::font(settings.range(u"A317:B317"), styling::kMincho, 12);
    settings.range(u"A317").setValue(u"⑭"_s);
    settings.range(u"B317").setValue(u"「2.招待者一覧」ｼｰﾄ　にテーブル名列を追加"_s);
    settings.range(u"D317").setValue(QString());
    settings.range(u"A317").setHorizontalAlignment(xl::HAlign::Center);
    optionCell(settings.range(u"B318:C318"), u"追加,追加しない"_s);
    // What the guest list carries, as the import reads it.
    settings.range(u"B318").setValue(book.layout().tableNameColumn ? u"追加"_s : u"追加しない"_s);
}

void seatInputSizes(xl::Worksheet& settings) {
    // Row 221 serves as the pattern: the one row is repeated over the four below it. The paste
    // brings its contents too, so number, label and size are overwritten afterwards and columns C
    // to E keep what was copied.
    settings.range(u"A221:F221").copy();
    settings.range(u"A222:F225").pasteSpecial(xl::PasteType::All);
    settings.application().setCutCopyMode(false);
    const QStringView labels[] = {u"席次入力列幅初期値", u"席次入力行高初期値",
                                  u"席次入力列幅最大値", u"席次入力行最大値"};
    const QStringView sizes[] = {u"3.50", u"13.47", u"6.00", u"30.00"};
    for (int i = 0; i < 4; ++i) {
        settings.cells(222 + i, 1).setValue(xl::Value(double(22 + i)));
        settings.cells(222 + i, 2).setValue(labels[i].toString());
        // As a number, 3.50 would lose its final zero under the general format.
        settings.cells(222 + i, 6).setLiteral(sizes[i].toString()); // kept as text
    }
}

void runChild(const UpgradeBook& book) {
    xl::Worksheet& sheet1 = book.sheet(Sheet::Kihon);
    sheet1.activate();
    calligraphyChoice(book, sheet1);
    principalNotes(book, sheet1);
    xl::Worksheet& settings = book.sheet(Sheet::Shikijo);
    settings.activate();
    book.whileUnprotected(settings, Sheet::Shikijo, [&] { childChoices(settings); });
    // The drop-down set in guestListChoices() refers to this name, so it has to be defined first.
    book.defineName(kChildChoices, Sheet::Shikijo, u"B305:B315");
    book.point(kChildStep, 1);
    guestListChoices(book);
    childBreakdown(book);
    book.point(kChildStep, 2);
    // guestListChoices() and childBreakdown() have activated other sheets; settingsOptions() makes
    // this one active again.
    book.whileUnprotected(settings, Sheet::Shikijo, [&] {
        settingsOptions(book, settings);
        seatInputSizes(settings);
    });
    settings.range(u"GR2").setValue(kChildMarker.toString());
    book.defineName(kChildMarker, Sheet::Shikijo, u"GR2");
    // Leaves the first sheet in front; it must be active before D6 can be selected.
    sheet1.activate();
    sheet1.range(u"D6").select();
}

} // namespace

// The order is the step's name, the test whether it is needed, the areas it keeps and the work
// itself.
const UpgradeStep kChildColumn{kChildStep, childNeeded, keepChild, runChild};

} // namespace formatupgrade::steps
